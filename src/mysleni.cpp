#include "mysleni.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// --- how every seat plays in a sampled deal: quick rules of thumb, each from its own hand ---

// The card of a set picked by a random tie-break among those that score best.
template <typename F> TCard Best(TMask cards, TRng &rng, F score)
{
    TCard best = NoCard;
    int bestScore = 0, ties = 0;
    for (TMask m = cards; m; m &= m - 1) {
        const TCard c = LowestIn(m);
        const int v = score(c);
        if (best == NoCard || v > bestScore) {
            best = c;
            bestScore = v;
            ties = 1;
        } else if (v == bestScore && rng.Below(++ties) == 0) {
            best = c;
        }
    }
    return best;
}

// The card a computer at "střední" lays: the one it weighs most, of those alike the one it holds
// first.
template <typename F> TCard Chosen(TMask cards, bool lowFirst, F score)
{
    TCard best = NoCard;
    int bestScore = 0;
    for (TMask m = cards; m;) {
        const TCard c = lowFirst ? LowestIn(m) : HighestIn(m);
        m &= ~Bit(c);
        const int v = score(c);
        if (best == NoCard || v > bestScore) best = c, bestScore = v;
    }
    return best;
}

// The cards that cost points when taken in a trick.
TMask PenaltyCards(int contract)
{
    switch (contract) {
    case Cervene: return RedCards;
    case Filky: return Bit(5) | Bit(13) | Bit(21) | Bit(29);
    case CervenyKral: return Bit(6);
    default: return 0;
    }
}

TCard TrickPolicy(const TStav &s, TMask legal, TRng &rng)
{
    const TMask penalty = PenaltyCards(s.contract);
    const int position = s.play % 4;
    if (position == 0)  // lead low, and no penalty card while another will do
        return Best(legal, rng, [&](TCard c) { return -Rank(c) - ((Bit(c) & penalty) ? 8 : 0); });
    const TCard led = s.trick[s.leader];
    TCard top = led;
    for (TCard c : s.trick)
        if (c != NoCard && Suit(c) == Suit(led) && c > top) top = c;
    const TMask suit = legal & SuitMask(Suit(led));
    if (!suit)  // discard: a penalty card first, else the highest card
        return Best(legal, rng, [&](TCard c) { return Rank(c) + ((Bit(c) & penalty) ? 16 : 0); });
    const TMask under = suit & (Bit(top) - 1);
    if (under)  // stay under the trick's best card, as high as possible, a penalty card gladly
        return Best(under, rng, [&](TCard c) { return Rank(c) + ((Bit(c) & penalty) ? 16 : 0); });
    if (position == 3)  // the trick is ours anyway: take it with the highest card that costs nothing
        return Best(suit, rng, [&](TCard c) { return Rank(c) - ((Bit(c) & penalty) ? 16 : 0); });
    return Best(suit, rng, [&](TCard c) { return -Rank(c) - ((Bit(c) & penalty) ? 16 : 0); });
}

// Kvarty: the lead that sheds most of the leader's own cards, keeping the lead where it can.
TCard KvartyPolicy(const TStav &s, TMask legal, TRng &rng)
{
    return Best(legal, rng, [&](TCard c) {
        TStav t = s;
        Apply(t, c);
        return 2 * (CardsIn(s.hands[s.toMove]) - CardsIn(t.hands[s.toMove])) + (t.toMove == s.toMove ? 1 : 0);
    });
}

// Desítky: the card with most of its suit close by; the turn ends unless the rest of the hand can
// follow by itself.
TCard DesitkyPolicy(const TStav &s, TMask legal, bool mayEnd, TRng &rng)
{
    const TMask hand = s.hands[s.toMove];
    if (mayEnd && !KeepsTurn(hand, s.played)) return KonecTahu;
    return Best(legal, rng, [&](TCard c) { return DesitkyPreference(c, hand); });
}

bool HasWeights(int contract) { return contract == Cervene || contract == Filky; }

// The weights of "střední" for the seat on move in Červené or Filky.
void StredniWeights(const TStav &s, int w[32])
{
    const TCard led = s.play % 4 ? s.trick[s.leader] : NoCard;
    int top = 0;
    for (TCard c : s.trick)
        if (led != NoCard && c != NoCard && Suit(c) == Suit(led)) top = std::max(top, Rank(c));
    (s.contract == Cervene ? CerveneWeights : FilkyWeights)(s.hands[s.toMove], s.played, led, top, w);
}

// A computer at "nízká" or "střední" plays a sampled deal as it does at the table: "střední" by
// its weights where it has them (Červené, Filky, Desítky), of cards alike the one it holds first;
// else any card the rules allow. In Desítky it ends its turn unless the rest of its hand can follow
// by itself.
TCard ComputerPolicy(const TStav &s, TMask legal, bool mayEnd, int level, TRng &rng)
{
    if (s.contract == Desitky && mayEnd && !KeepsTurn(s.hands[s.toMove], s.played)) return KonecTahu;
    if (level == Stredni && s.contract == Desitky) {
        const TMask hand = s.hands[s.toMove];
        return Chosen(legal, s.lowCodesFirst, [&](TCard c) { return DesitkyPreference(c, hand); });
    }
    if (level == Stredni && HasWeights(s.contract)) {
        int w[32];
        StredniWeights(s, w);
        return Chosen(legal, s.lowCodesFirst, [&](TCard c) { return w[c]; });
    }
    return Best(legal, rng, [](TCard) { return 0; });
}

TCard Policy(const TStav &s, TRng &rng, const std::uint8_t *levels)
{
    bool mayEnd;
    const TMask legal = StateMoves(s, mayEnd);
    if (levels[s.toMove] != Vysoka) return ComputerPolicy(s, legal, mayEnd, levels[s.toMove], rng);
    if (IsTrickContract(s.contract)) return TrickPolicy(s, legal, rng);
    if (s.contract == Kvarty) return KvartyPolicy(s, legal, rng);
    return DesitkyPolicy(s, legal, mayEnd, rng);
}

// Whether a computer of that level could have made the move where it stood, by its rules.
bool MayMake(const TStav &t, TCard m, int level)
{
    bool mayEnd;
    const TMask legal = StateMoves(t, mayEnd);
    TRng unused(0);
    const TCard rule = ComputerPolicy(t, legal, mayEnd, level, unused);
    // A card its rules leave to chance may be any they allow; whether its turn ends never is.
    const bool weighed = level == Stredni && (HasWeights(t.contract) || t.contract == Desitky);
    return (weighed || rule == KonecTahu) ? rule == m : m != KonecTahu;
}

// How many moves of the other computers at "nízká" and "střední" a sampled deal leaves
// unexplained: they play by known rules, so a deal in which they would have moved otherwise is
// unlikely.
int Unexplained(const TPohled &v, const TStav &world, const std::uint8_t *levels, int enough)
{
    const THistorie &h = v.history;
    TMask hands[4];
    std::copy(world.hands, world.hands + 4, hands);
    for (int k = 0; k < h.count; ++k)
        if (h.moves[k] != KonecTahu) hands[h.by[k]] |= Bit(h.moves[k]);
    TStav t = NewTable(v.contract, hands, h.first);
    t.lowCodesFirst = v.lowCodesFirst;
    int unexplained = 0;
    for (int k = 0; k < h.count && !t.over; ++k) {
        // A turn that ended where the seat had nothing left to lay in this deal ended by itself.
        if (h.moves[k] == KonecTahu && !(t.toMove == h.by[k] && t.playedThisTurn)) continue;
        if (t.toMove != h.by[k]) break;  // a history that does not replay tells nothing more
        if (t.toMove != v.seat && levels[t.toMove] != Vysoka) unexplained += !MayMake(t, h.moves[k], levels[t.toMove]);
        if (unexplained >= enough) break;
        Apply(t, h.moves[k]);
    }
    return unexplained;
}

TCard NthIn(TMask m, int n)
{
    while (n-- > 0) m &= m - 1;
    return LowestIn(m);
}

// A deal that agrees with what the seat sees and, as far as a short search finds one, with how the
// other computers played: cards are swapped between two hidden hands while that explains as much.
TStav ExplainedWorld(const TPohled &v, TRng &rng, const std::uint8_t *levels, bool infer)
{
    TStav world = SampleWorld(v, rng);
    constexpr int steps = 60;
    int worst = infer ? Unexplained(v, world, levels, 64) : 0;
    for (int step = 0; worst > 0 && step < steps; ++step) {
        const int a = (v.seat + 1 + rng.Below(3)) % 4;
        int b = (v.seat + 1 + rng.Below(2)) % 4;
        if (b == a) b = (v.seat + 3) % 4;
        const TMask fromA = world.hands[a] & ~world.lacks[b], fromB = world.hands[b] & ~world.lacks[a];
        if (!fromA || !fromB) continue;
        const TCard x = NthIn(fromA, rng.Below(CardsIn(fromA))), y = NthIn(fromB, rng.Below(CardsIn(fromB)));
        TStav other = world;
        other.hands[a] ^= Bit(x) | Bit(y);
        other.hands[b] ^= Bit(x) | Bit(y);
        const int unexplained = Unexplained(v, other, levels, worst + 1);
        if (unexplained <= worst) world = other, worst = unexplained;
    }
    return world;
}

// --- exact play of a deal whose hands are all known ---

// The penalty points each seat takes from a position to the end of the contract.
struct TZbytek {
    std::int16_t p[4] = {};
};

// Every thinking seat plays a deal as well as it can, the other computers by their rules: maxⁿ,
// the seat on move taking the move that leaves it the least, with a table of the positions met. In a Maturita the chooser plays to
// take no point, the others to make it take one; its first point ends the play.
class THledani
{
public:
    THledani(int chooser, const std::uint8_t *levels) : chooser_(chooser), levels_(levels), table_(1 << 15) {}
    // A new deal: what the table holds was found for other hands.
    void NewDeal() { ++deal_; }
    TZbytek Value(const TStav &s)
    {
        if (s.over || (chooser_ >= 0 && s.points[chooser_] > 0)) return {};
        // Within a trick the cards on the table matter too; only whole tricks are remembered.
        const bool kept = !IsTrickContract(s.contract) || s.play % 4 == 0;
        const std::uint64_t key = s.played | std::uint64_t(s.toMove) << 32 | std::uint64_t(s.playedThisTurn) << 34;
        TUlozene &slot = table_[(key * 0x9E3779B97F4A7C15ull) >> 49];
        if (kept && slot.deal == deal_ && slot.key == key) return slot.value;
        bool mayEnd;
        TCard moves[9];
        int count = 0;
        if (levels_[s.toMove] != Vysoka) {
            // A computer that plays by its rules makes the same move wherever the search meets it.
            TRng rng(key * 0xD1B54A32D192ED03ull + deal_);
            moves[count++] = Policy(s, rng, levels_);
        } else {
            for (TMask m = StateMoves(s, mayEnd); m; m &= m - 1) moves[count++] = LowestIn(m);
            if (mayEnd) moves[count++] = KonecTahu;
        }
        TZbytek best;
        const int seat = s.toMove;
        for (int i = 0; i < count; ++i) {
            TStav t = s;
            Apply(t, moves[i]);
            TZbytek v = Value(t);
            for (int p = 0; p < 4; ++p) v.p[p] += t.points[p] - s.points[p];
            if (i == 0 || Better(seat, v, best)) best = v;
            if (Settled(seat, best)) break;
        }
        if (kept) slot = {key, deal_, best};
        return best;
    }
private:
    // Whether a leaves the seat better off than b: fewer points; at a tie more for the others.
    bool Better(int seat, const TZbytek &a, const TZbytek &b) const
    {
        if (chooser_ >= 0) {
            const bool failA = a.p[chooser_] > 0, failB = b.p[chooser_] > 0;
            if (failA != failB) return seat == chooser_ ? failB : failA;
            if (seat == chooser_) return false;
        }
        if (a.p[seat] != b.p[seat]) return a.p[seat] < b.p[seat];
        return a.p[0] + a.p[1] + a.p[2] + a.p[3] > b.p[0] + b.p[1] + b.p[2] + b.p[3];
    }
    // Whether no other move can do better for the seat.
    bool Settled(int seat, const TZbytek &v) const
    {
        if (chooser_ >= 0) return seat == chooser_ ? v.p[chooser_] == 0 : v.p[chooser_] > 0;
        return v.p[seat] == 0;
    }
    struct TUlozene {
        std::uint64_t key = 0;
        std::uint32_t deal = 0;
        TZbytek value;
    };
    int chooser_;
    const std::uint8_t *levels_;
    std::uint32_t deal_ = 1;
    std::vector<TUlozene> table_;
};

// How many cards may be left for a deal to be played exactly, by contract, within a decision's
// time: beyond that the seats play by their rules until so few are left. Where more than one
// seat thinks, the search branches at each of them, and starts later.
int Thinking(const std::uint8_t *levels) { return int(std::count(levels, levels + 4, Vysoka)); }

int ExactFrom(int contract, const std::uint8_t *levels)
{
    const int thinking = Thinking(levels);
    if (contract == Kvarty) return 32;
    if (IsTrickContract(contract)) return thinking > 1 ? 12 : 16;
    // Desítky: where only the thinking seat branches, searching the whole contract takes less
    // time than playing it out by rules of thumb, and plays as well.
    return thinking > 1 ? 12 : 32;
}

// Plays a deal to its end: by the rules of thumb while too many cards are left, then exactly.
void PlayOut(TStav &s, TRng &rng, const std::uint8_t *levels, THledani *exact)
{
    while (!s.over && (!exact || CardsIn(~s.played) > ExactFrom(s.contract, levels))) Apply(s, Policy(s, rng, levels));
    if (exact && !s.over) {
        const TZbytek v = exact->Value(s);
        for (int p = 0; p < 4; ++p) s.points[p] += v.p[p];
        s.over = true;
    }
}
// What the end of a contract costs a seat. In a Maturita the chooser pays for any point at all,
// and the others gain from its failure, which takes their own points away too.
int Cost(const TStav &s, int seat, int chooser)
{
    if (chooser < 0) return s.points[seat];
    const bool failed = s.points[chooser] > 0;
    if (seat == chooser) return failed ? 1 : 0;
    return failed ? 0 : 1 + s.points[seat];
}

// Runs work(part) for parts 0 and 1, the second on a thread of its own where the machine has
// another core; each part's result depends only on its number, not on the threads.
template <typename F> void OnBothCores(F work)
{
    if (std::thread::hardware_concurrency() < 2) {
        work(0);
        work(1);
        return;
    }
    std::thread helper(work, 1);
    work(0);
    helper.join();
}

// Deals for a decision: about the same work for each, fewer where the deals are played exactly.
int DefaultDeals(const TPohled &v, int moves, const std::uint8_t *levels)
{
    const int cardsLeft = CardsIn(~v.played);
    if (cardsLeft <= ExactFrom(v.contract, levels)) return std::clamp(480 / moves, 40, 160);
    return std::clamp(16000 / moves * 32 / std::max(cardsLeft, 8), 200, 4000);
}

}  // namespace

TUvaha Uvaz(const TPohled &view, std::uint64_t seed, const std::atomic<bool> *cancel, TMask allowed)
{
    TUvaha u;
    bool mayEnd;
    for (TMask m = LegalMoves(view, mayEnd) & allowed; m; m &= m - 1) u.moves[u.count++] = LowestIn(m);
    if (mayEnd) u.moves[u.count++] = KonecTahu;
    // A view of a seat that is not on move in its trick has nothing to think about.
    const bool onMove = !IsTrickContract(view.contract) ||
                        (view.seat == (view.leader + view.play % 4) % 4 && (view.play % 4 == 0) == (view.trick[view.leader] == NoCard));
    u.move = u.count ? u.moves[0] : NoCard;
    if (u.count <= 1 || !onMove) return u;

    std::uint8_t levels[4];
    std::copy(view.levels, view.levels + 4, levels);
    levels[view.seat] = Vysoka;  // its own later moves are thought out too
    const int deals = view.deals > 0 ? view.deals : DefaultDeals(view, u.count, levels);
    // Where several seats think, exact play waits until the decision itself is within its reach:
    // at the end of every play-out of an earlier one it would cost much and, measured, gain nothing.
    const bool exactly = Thinking(levels) == 1 || CardsIn(~view.played) <= ExactFrom(view.contract, levels);
    // Where the others play by known rules, what they did tells what they held.
    bool infer = false;
    for (int k = 0; k < view.history.count; ++k) infer = infer || levels[view.history.by[k]] != Vysoka;
    long long sums[2][9] = {};
    int clean[2][9] = {}, played[2] = {};
    OnBothCores([&](int part) {
        THledani exact(view.chooser, levels);
        for (int w = part; w < deals; w += 2) {
            if (cancel && cancel->load(std::memory_order_relaxed)) return;
            TRng rng(Mix(seed, std::uint64_t(w)));
            const TStav world = ExplainedWorld(view, rng, levels, infer);
            const std::uint64_t playSeed = rng.Next();
            exact.NewDeal();
            for (int i = 0; i < u.count; ++i) {
                // Every move is played out with the same draws, so the moves differ by themselves.
                TRng play(playSeed);
                TStav s = world;
                Apply(s, u.moves[i]);
                PlayOut(s, play, levels, exactly ? &exact : nullptr);
                const int cost = Cost(s, view.seat, view.chooser);
                sums[part][i] += cost;
                clean[part][i] += cost == 0;
            }
            ++played[part];
        }
    });
    u.deals = played[0] + played[1];
    int best = 0;
    for (int i = 0; i < u.count; ++i) {
        u.mean[i] = double(sums[0][i] + sums[1][i]) / std::max(u.deals, 1);
        u.clean[i] = clean[0][i] + clean[1][i];
        if (sums[0][i] + sums[1][i] < sums[0][best] + sums[1][best]) best = i;
    }
    u.move = u.moves[best];
    return u;
}

TCard Rozhodni(const TPohled &view, std::uint64_t seed, const std::atomic<bool> *cancel)
{
    return Uvaz(view, seed, cancel).move;
}
int VyberMaturitu(TMask hand, int seat, const int *offered, int count, std::uint64_t seed,
                  const std::atomic<bool> *cancel, const std::uint8_t *seen, bool lowCodesFirst)
{
    std::uint8_t levels[4] = {Vysoka, Vysoka, Vysoka, Vysoka};
    for (int p = 0; p < 4 && seen; ++p) levels[p] = p == seat ? std::uint8_t(Vysoka) : seen[p];
    constexpr int deals = 600;
    int clean[2][8] = {};
    OnBothCores([&](int part) {
        for (int w = part; w < deals; w += 2) {
            if (cancel && cancel->load(std::memory_order_relaxed)) return;
            TRng rng(Mix(seed, std::uint64_t(w)));
            TPohled v;
            v.seat = seat;
            v.hand = hand;
            for (int p = 0; p < 4; ++p) v.counts[p] = 8;
            const TStav world = SampleWorld(v, rng);
            const std::uint64_t playSeed = rng.Next();
            for (int i = 0; i < count && i < 8; ++i) {
                TRng play(playSeed);
                TStav s = NewTable(offered[i], world.hands, seat);
                s.lowCodesFirst = lowCodesFirst;
                PlayOut(s, play, levels, nullptr);
                clean[part][i] += s.points[seat] == 0;
            }
        }
    });
    int best = 0;
    for (int i = 1; i < count && i < 8; ++i)
        if (clean[0][i] + clean[1][i] > clean[0][best] + clean[1][best]) best = i;
    return offered[best];
}
