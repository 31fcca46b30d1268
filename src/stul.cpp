#include "stul.h"

#include <algorithm>

bool operator==(const TPohled &a, const TPohled &b)
{
    return a.contract == b.contract && a.seat == b.seat && a.hand == b.hand && a.played == b.played &&
           std::equal(a.lacks, a.lacks + 4, b.lacks) && std::equal(a.counts, a.counts + 4, b.counts) &&
           std::equal(a.points, a.points + 4, b.points) && std::equal(a.trick, a.trick + 4, b.trick) &&
           a.leader == b.leader && a.play == b.play && a.history.count == b.history.count &&
           a.history.first == b.history.first && std::equal(a.history.moves, a.history.moves + a.history.count, b.history.moves) &&
           std::equal(a.history.by, a.history.by + a.history.count, b.history.by) && a.playedThisTurn == b.playedThisTurn &&
           a.chooser == b.chooser && a.deals == b.deals && std::equal(a.levels, a.levels + 4, b.levels) &&
           a.lowCodesFirst == b.lowCodesFirst;
}

namespace {

// The moves a hand may make, where s is a seat's view or a whole table.
template <typename S> TMask Moves(const S &s, TMask hand, bool &mayEnd)
{
    mayEnd = false;
    if (IsTrickContract(s.contract))
        return AdmissibleTrickCards(s.contract, hand, s.play % 4 ? s.trick[s.leader] : NoCard);
    if (s.contract == Kvarty)
        return KvartyLeads(hand);
    mayEnd = s.playedThisTurn;
    return LayableCards(hand, s.played);
}

// At the end of Kvarty and Desítky every card left in a hand costs a point.
void ChargeCardsLeft(TStav &s)
{
    s.over = true;
    for (int p = 0; p < 4; ++p) s.points[p] += CardsIn(s.hands[p]);
}

void Lay(TStav &s, int seat, TCard c)
{
    s.hands[seat] &= ~Bit(c);
    s.played |= Bit(c);
}

void ApplyTrick(TStav &s, TCard c)
{
    const int p = s.toMove;
    if (s.play % 4 == 0) {
        // A červené lead where the rules forbid it while other cards are in hand.
        if ((s.contract == Cervene || s.contract == CervenyKral) && (Bit(c) & RedCards)) s.lacks[p] |= ~RedCards;
    } else if (Suit(c) != Suit(s.trick[s.leader])) {
        s.lacks[p] |= SuitMask(Suit(s.trick[s.leader]));
    }
    Lay(s, p, c);
    s.trick[p] = c;
    if (s.play % 4 != 3) {
        ++s.play;
        s.toMove = (p + 1) % 4;
        return;
    }
    const int winner = TrickWinner(s.trick, s.leader);
    s.points[winner] += TrickPoints(s.contract, s.trick, s.play);
    std::fill(s.trick, s.trick + 4, NoCard);
    s.leader = s.toMove = winner;
    ++s.play;
    s.over = s.play == 32 || ContractOver(s.contract, s.played);
}

// The lead, then the run as far as the next cards lie in the hands, whoever holds them.
void ApplyKvarty(TStav &s, TCard c)
{
    int last = s.toMove;
    Lay(s, last, c);
    if (s.hands[last]) {
        TCard prev = c;
        for (int k = 1; k < 4; ++k) {
            const TCard next = NextInRun(prev);
            int owner = -1;
            for (int p = 0; p < 4 && next != NoCard; ++p)
                if (s.hands[p] & Bit(next)) owner = p;
            if (owner < 0) break;
            Lay(s, owner, next);
            last = owner;
            prev = next;
        }
    }
    s.toMove = last;
    if (!s.hands[0] || !s.hands[1] || !s.hands[2] || !s.hands[3]) ChargeCardsLeft(s);
}

// Players without a layable card pass, a point each unless they laid a card in their turn. Only
// the point shows that a player had nothing to lay: after a card, a turn that ends by itself looks
// as one ended by choice.
void PassWhileStuck(TStav &s)
{
    while (!LayableCards(s.hands[s.toMove], s.played)) {
        if (s.playedThisTurn) {
            s.history.Add(s.toMove, KonecTahu);
        } else {
            ++s.points[s.toMove];
            s.lacks[s.toMove] |= LayableCards(AllCards, s.played);
        }
        s.playedThisTurn = false;
        s.toMove = (s.toMove + 1) % 4;
    }
}

void ApplyDesitky(TStav &s, TCard m)
{
    if (m == KonecTahu) {
        s.playedThisTurn = false;
        s.toMove = (s.toMove + 1) % 4;
    } else {
        Lay(s, s.toMove, m);
        s.playedThisTurn = true;
        if (!s.hands[s.toMove]) {
            ChargeCardsLeft(s);
            return;
        }
    }
    PassWhileStuck(s);
}

}  // namespace

TStav NewTable(int contract, const TMask hands[4], int leader)
{
    TStav s;
    s.contract = contract;
    std::copy(hands, hands + 4, s.hands);
    s.leader = s.toMove = s.history.first = leader;
    if (contract == Desitky) PassWhileStuck(s);
    return s;
}

TMask StateMoves(const TStav &s, bool &mayEnd) { return Moves(s, s.hands[s.toMove], mayEnd); }

TMask LegalMoves(const TPohled &view, bool &mayEnd) { return Moves(view, view.hand, mayEnd); }

void Apply(TStav &s, TCard m)
{
    s.history.Add(s.toMove, m);
    if (IsTrickContract(s.contract)) ApplyTrick(s, m);
    else if (s.contract == Kvarty) ApplyKvarty(s, m);
    else ApplyDesitky(s, m);
}

TPohled SeatView(const TStav &s, int seat)
{
    TPohled v;
    v.contract = s.contract;
    v.seat = seat;
    v.hand = s.hands[seat];
    v.played = s.played;
    for (int p = 0; p < 4; ++p) {
        v.lacks[p] = s.lacks[p];
        v.counts[p] = CardsIn(s.hands[p]);
        v.points[p] = s.points[p];
        v.trick[p] = s.trick[p];
    }
    v.leader = s.leader;
    v.play = s.play;
    v.history = s.history;
    v.playedThisTurn = s.playedThisTurn;
    v.lowCodesFirst = s.lowCodesFirst;
    return v;
}

// The most constrained cards go first; where the constraints still meet a dead end, the deal is
// tried again, and at last made without them.
TStav SampleWorld(const TPohled &v, TRng &rng)
{
    TStav s;
    s.contract = v.contract;
    s.played = v.played;
    std::copy(v.trick, v.trick + 4, s.trick);
    std::copy(v.points, v.points + 4, s.points);
    std::copy(v.lacks, v.lacks + 4, s.lacks);
    s.leader = v.leader;
    s.play = v.play;
    s.history = v.history;
    s.toMove = v.seat;
    s.playedThisTurn = v.playedThisTurn;
    s.lowCodesFirst = v.lowCodesFirst;
    const TMask unseen = ~(v.hand | v.played);
    TCard cards[32];
    int n = 0;
    for (TMask m = unseen; m; m &= m - 1) cards[n++] = LowestIn(m);
    for (int attempt = 0; attempt < 24; ++attempt) {
        const bool constrained = attempt < 23;
        for (int i = n - 1; i > 0; --i) std::swap(cards[i], cards[rng.Below(i + 1)]);
        auto holders = [&](TCard c) {
            int k = 0;
            for (int p = 0; p < 4; ++p) k += p != v.seat && !(constrained && (v.lacks[p] & Bit(c)));
            return k;
        };
        std::stable_sort(cards, cards + n, [&](TCard a, TCard b) { return holders(a) < holders(b); });
        int need[4];
        for (int p = 0; p < 4; ++p) {
            need[p] = p == v.seat ? 0 : v.counts[p];
            s.hands[p] = p == v.seat ? v.hand : 0;
        }
        bool ok = true;
        for (int i = 0; i < n && ok; ++i) {
            const TCard c = cards[i];
            int room = 0;
            for (int p = 0; p < 4; ++p)
                if (need[p] > 0 && !(constrained && (v.lacks[p] & Bit(c)))) room += need[p];
            if (room == 0) {
                ok = false;
                break;
            }
            // A hand is picked in proportion to the cards it still needs: every deal alike likely.
            int pick = rng.Below(room);
            for (int p = 0; p < 4; ++p) {
                if (need[p] <= 0 || (constrained && (v.lacks[p] & Bit(c)))) continue;
                if (pick < need[p]) {
                    s.hands[p] |= Bit(c);
                    --need[p];
                    break;
                }
                pick -= need[p];
            }
        }
        if (ok) break;
    }
    return s;
}
