/*
 * Rules of the contracts, worked on 32-bit card masks with one bit per card code. Hands and played
 * flags become masks. The functions below judge a trick's winner and points, when a contract ends,
 * which cards a player may lay, and the weights by which a computer ranks the cards it may lay.
 * Every function reads only its arguments, so callers keep the table state and pass it in.
 */
#include "pravidla.h"

#include <algorithm>
#include <cstdlib>

TMask MaskOf(const TCard hand[8])
{
    // Slots at or above NoCard are skipped, so a partly played hand gives only the cards still
    // held.
    TMask m = 0;
    for (int i = 0; i < 8; ++i)
        if (hand[i] < NoCard) m |= Bit(hand[i]);
    return m;
}

TMask MaskOf(const bool played[32])
{
    TMask m = 0;
    for (int c = 0; c < 32; ++c)
        if (played[c]) m |= Bit(TCard(c));
    return m;
}

int TrickWinner(const TCard cards[4], int leader)
{
    // Only a card of the led suit with a higher code overtakes, so a higher card of another suit
    // never wins the trick.
    int winner = leader;
    for (int i = 0; i < 4; ++i)
        if (Suit(cards[i]) == Suit(cards[winner]) && cards[i] > cards[winner])
            winner = i;
    return winner;
}

int TrickPoints(int contract, const TCard cards[4], int k)
{
    int points = 0;
    // Contracts without a case score 0 for every trick.
    switch (contract) {
    case Cervene:
        for (int i = 0; i < 4; ++i) points += IsRed(cards[i]) ? 1 : 0;
        break;
    case Filky:
        for (int i = 0; i < 4; ++i) points += (cards[i] != NoCard && Rank(cards[i]) == Filek) ? 2 : 0;
        break;
    case PrPo:
        points = (k == 3 || k == 31) ? 4 : 0;
        break;
    case Vsechny:
        points = 1;
        break;
    case CervenyKral:
        for (int i = 0; i < 4; ++i) points += cards[i] == 6 ? 8 : 0;
        break;
    }
    return points;
}

bool ContractOver(int contract, TMask played)
{
    constexpr TMask filky = Bit(5) | Bit(13) | Bit(21) | Bit(29);
    // Cervene, Filky and CervenyKral end as soon as every card of their mask is played; any other
    // contract returns false, leaving its end to the caller.
    switch (contract) {
    case Cervene:
        return (played & RedCards) == RedCards;
    case Filky:
        return (played & filky) == filky;
    case CervenyKral:
        return played & Bit(6);
    default:
        return false;
    }
}

bool ContractOver(int contract, const bool played[32]) { return ContractOver(contract, MaskOf(played)); }

TMask AdmissibleTrickCards(int contract, TMask hand, TCard led)
{
    // A player holding the led suit must follow it; without it, any card may be laid. Leading in
    // Cervene or CervenyKral bars red cards while another card is held.
    if (led != NoCard) {
        const TMask suit = hand & SuitMask(Suit(led));
        return suit ? suit : hand;
    }
    if ((contract == Cervene || contract == CervenyKral) && (hand & ~RedCards))
        return hand & ~RedCards;
    return hand;
}

TMask KvartyLeads(TMask hand)
{
    if (CardsIn(hand) != 8)
        return hand;
    // With a full hand, the allowed band of lowest ranks in each suit grows from 5 to 8 until it
    // meets a held card; only those held cards may lead.
    for (int bound = 5; bound <= 8; ++bound) {
        TMask low = 0;
        for (int s = 0; s < 4; ++s) low |= (TMask(0xFF) >> (8 - bound)) << (8 * s);
        if (hand & low) return hand & low;
    }
    return hand;
}

TCard NextInRun(TCard prev) { return prev < NoCard && Rank(prev) < Eso ? TCard(prev + 1) : NoCard; }

int FollowWeight(int highestTableRank, int rank)
{
    // Example with top 5: rank 4 gives 18 and rank 3 gives 17, so the card just under the top
    // weighs most. Rank 5 gives 11. Above the top, rank 6 gives 4 and rank 12 gives 10.
    const int d = highestTableRank - rank;
    const int sign = (d > 0) - (d < 0);
    return 8 * sign - d + 11;
}

namespace {
// Cards of the card's suit that are neither played nor in this hand, above (n) and below (m) it.
void Outstanding(TCard c, TMask hand, TMask played, int &n, int &m)
{
    // c itself is excluded; n counts the outstanding cards above c and m those below it.
    const TMask out = SuitMask(Suit(c)) & ~hand & ~played & ~Bit(c);
    n = CardsIn(out & ~(Bit(c) | (Bit(c) - 1)));
    m = CardsIn(out & (Bit(c) - 1));
}
}  // namespace

void CerveneWeights(TMask hand, TMask played, TCard led, int top, int w[32])
{
    std::fill(w, w + 32, 0);
    int n, m;
    if (led == NoCard) {
        bool any = false;
        for (TMask h = hand & ~RedCards; h; h &= h - 1) {
            Outstanding(LowestIn(h), hand, played, n, m);
            w[LowestIn(h)] = n + 1;
            any = true;
        }
        if (!any)  // only červené cards left: lead the lowest
            for (TMask h = hand; h; h &= h - 1) w[LowestIn(h)] = 8 - Rank(LowestIn(h));
        return;
    }
    if (const TMask suit = hand & SuitMask(Suit(led))) {
        for (TMask h = suit; h; h &= h - 1) w[LowestIn(h)] = FollowWeight(top, Rank(LowestIn(h)));
        return;
    }
    for (TMask h = hand; h; h &= h - 1) {  // discarding
        const TCard c = LowestIn(h);
        Outstanding(c, hand, played, n, m);
        // A discard gets 14-2n when some outstanding card lies below it and 1 otherwise; a red
        // card gets 1 more.
        w[c] = (m > 0 ? 14 - 2 * n : 1) + ((Bit(c) & RedCards) ? 1 : 0);
    }
}

void FilkyWeights(TMask hand, TMask played, TCard led, int top, int w[32])
{
    std::fill(w, w + 32, 0);
    int n, m;
    if (led == NoCard) {
        for (TMask h = hand; h; h &= h - 1) {
            const TCard c = LowestIn(h);
            Outstanding(c, hand, played, n, m);
            // A filek weighs 9 when higher cards are still out and no lower ones are; otherwise it
            // weighs 1.
            w[c] = Rank(c) == Filek ? ((n > 0 && m == 0) ? 9 : 1) : n + 1;
        }
        return;
    }
    if (const TMask suit = hand & SuitMask(Suit(led))) {
        TCard filek = NoCard;
        bool any = false;
        for (TMask h = suit; h; h &= h - 1) {
            const TCard c = LowestIn(h);
            if (Rank(c) == Filek) filek = c;
            if (Rank(c) == Filek && top > Filek) w[c] = 9;
            else w[c] = FollowWeight(top, Rank(c)) - ((Rank(c) > Spodek && top < Filek) ? 4 : 0);
            any = any || w[c] > 0;
        }
        // A filek under a spodek drops to 0; when it is the only card of the suit it must
        // still be layable, or nobody could follow suit.
        if (!any && filek != NoCard) w[filek] = FollowWeight(top, Filek);
        return;
    }
    for (TMask h = hand; h; h &= h - 1) {  // discarding
        const TCard c = LowestIn(h);
        Outstanding(c, hand, played, n, m);
        w[c] = (m > 0 ? 9 - n : 1) + (Rank(c) == Filek ? 2 : 0);
    }
}

bool IsLayable(TCard c, TMask played)
{
    if (c >= NoCard) return false;
    const int r = Rank(c);
    // A 10 is always layable. A higher card needs the code just below it played; a lower card
    // needs the code just above it played.
    return r == R10 || (r > R10 && (played & Bit(c - 1))) || (r < R10 && (played & Bit(c + 1)));
}

bool IsLayable(TCard c, const bool played[32]) { return IsLayable(c, MaskOf(played)); }

TMask LayableCards(TMask hand, TMask played)
{
    TMask m = 0;
    for (TMask h = hand; h; h &= h - 1)
        if (IsLayable(LowestIn(h), played)) m |= Bit(LowestIn(h));
    return m;
}

bool KeepsTurn(TMask hand, TMask played)
{
    for (TMask h = hand; h; h &= h - 1) {
        const TCard c = LowestIn(h);
        if (Rank(c) == R10 || IsLayable(c, played)) continue;
        const TCard towardsTen = TCard(Rank(c) > R10 ? c - 1 : c + 1);
        // The result is false as soon as a card can neither be laid now nor has its neighbour
        // towards the 10 in the same hand.
        if (!(hand & Bit(towardsTen))) return false;
    }
    return true;
}

int DesitkyPreference(TCard c, TMask hand)
{
    int weight = 0;
    for (TMask h = hand & SuitMask(Suit(c)); h; h &= h - 1) {
        const TCard d = LowestIn(h);
        // The card itself adds 1; each other card of its suit adds DistanceWeight of 4 minus the
        // code distance.
        weight += d == c ? 1 : DistanceWeight(4 - std::abs(int(d) - int(c)));
    }
    return weight;
}

void FinalPlaces(const int totals[4], int places[4])
{
    // A place is 1 plus the number of lower totals, so ties share a place. For example, totals
    // {10,10,5,20} give places {2,2,1,4}.
    for (int p = 0; p < 4; ++p) {
        places[p] = 1;
        for (int q = 0; q < 4; ++q)
            if (totals[q] < totals[p]) ++places[p];
    }
}
