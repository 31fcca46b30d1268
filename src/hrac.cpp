/*
 * Keeps a player's hand of eight slots, its card count and, for seats 1 to 3, the label that shows
 * that count, and gives each card of a trick contract a weight by contract and level. ChooseCard
 * fills the weights, then waits for the human or lets a computer take the highest-weighted slot,
 * which a "vysoká" computer replaces with its thought-out card only where that card's weight is
 * positive. LayCard then puts the card on its place on the table, marks it played, empties its
 * slot and slides it there. Emptied slots stay as NoCard holes in the hand.
 */
#include "hrac.h"

#include "hra.h"
#include "plocha.h"
#include "pohyb.h"

#include <QLabel>

THrac::THrac(bool isComputer, int seat, bool startsRound)
    : StartsRound(startsRound), OnMove(startsRound), IsComputer(isComputer), Seat(seat)
{
    // Without the main window no seat gets a count label, and ShowCount then shows nothing.
    if (Form1) {
        if (seat == 1) CountLabel = Form1->StaticText1;
        if (seat == 2) CountLabel = Form1->StaticText2;
        if (seat == 3) CountLabel = Form1->StaticText3;
    }
}

void THrac::ShowCount()
{
    if (CountLabel)
        CountLabel->setText(QString::number(CardCount));
}

void THrac::AddCard(TCard card)
{
    // Fills the slot at the count, so it relies on the slots before it being filled.
    Hand[CardCount] = card;
    if (!IsComputer && HandImages[CardCount]) {
        HandImages[CardCount]->LoadPicture(CardResourceName(card));
        HandImages[CardCount]->setVisible(true);
    }
    ++CardCount;
    ShowCount();
}

void THrac::ResetHand()
{
    CardCount = 0;
    ShowCount();
}

TCard THrac::RemoveCard(int slot)
{
    const TCard c = Hand[slot];
    Hand[slot] = NoCard;
    --CardCount;
    ShowCount();
    return c;
}

TCard LedCard(int seat, const TCard table[4])
{
    TCard led = NoCard;
    // Goes back from the seat before this one to the one after it, keeping the last card found:
    // the earliest card of the trick. With seat 2 and cards only at seats 0 and 1, seat 3 is
    // empty, so the card of seat 0 is the led one.
    for (int i = 3; i >= 1; --i) {
        const TCard c = table[(seat + i) % 4];
        if (c != NoCard)
            led = c;
    }
    return led;
}

int HighestTableRank(int ledSuit, const TCard table[4])
{
    // 0 when no card of the led suit lies on the table.
    int best = 0;
    for (int s = 0; s < 4; ++s)
        if (table[s] != NoCard && Suit(table[s]) == ledSuit && Rank(table[s]) > best)
            best = Rank(table[s]);
    return best;
}

int PickSlot(const int weights[8])
{
    int best = 0, slot = -1;
    // Only a strictly higher weight wins, so ties go to the lowest slot: weights 0, 5, 5 give slot
    // 1. If no weight is positive, the result is -1.
    for (int i = 0; i < 8; ++i)
        if (weights[i] > best) {
            best = weights[i];
            slot = i;
        }
    return slot;
}

int RandomWeight() { return Random(20) + 1; }

namespace {
// Every real card gets a fresh random weight, empty slots 0.
void AllCardsRandom(THrac &p)
{
    for (int i = 0; i < 8; ++i)
        p.Weights[i] = p.Hand[i] == NoCard ? 0 : RandomWeight();
}

bool AnyPositive(const int w[8])
{
    for (int i = 0; i < 8; ++i)
        if (w[i] > 0) return true;
    return false;
}
}  // namespace

void FollowSuitWeights(THrac &p)
{
    const int ledSuit = Suit(LedCard(p.Seat, TrickCards));
    int count = 0;
    for (int i = 0; i < 8; ++i) {
        const TCard c = p.Hand[i];
        if (c != NoCard && Suit(c) == ledSuit) {
            p.Weights[i] = RandomWeight();
            ++count;
        } else {
            p.Weights[i] = 0;
        }
    }
    // A player holding none of the led suit may lay any card.
    if (count == 0)
        AllCardsRandom(p);
}

void RandomWeights(THrac &p)
{
    if (p.OnMove)
        AllCardsRandom(p);
    else
        FollowSuitWeights(p);
}

void NoRedLeadWeights(THrac &p)
{
    if (!p.OnMove) {
        RandomWeights(p);
        return;
    }
    // A leader avoids red cards, unless it holds nothing else.
    for (int i = 0; i < 8; ++i)
        p.Weights[i] = (p.Hand[i] == NoCard || IsRed(p.Hand[i])) ? 0 : RandomWeight();
    if (!AnyPositive(p.Weights))
        AllCardsRandom(p);
}

// The weights of "střední", card by card, given to the hand's slots.
static void StredniTrickWeights(THrac &p, void (*weigh)(TMask, TMask, TCard, int, int *))
{
    int w[32];
    const TCard led = p.OnMove ? NoCard : LedCard(p.Seat, TrickCards);
    weigh(MaskOf(p.Hand), MaskOf(PlayedCards), led, led == NoCard ? 0 : HighestTableRank(Suit(led), TrickCards), w);
    for (int i = 0; i < 8; ++i) p.Weights[i] = p.Hand[i] == NoCard ? 0 : w[p.Hand[i]];
}

void CerveneWeightsLevel1(THrac &p) { StredniTrickWeights(p, CerveneWeights); }

void FilkyWeightsLevel1(THrac &p) { StredniTrickWeights(p, FilkyWeights); }

void TrickWeights(THrac &p, int contract)
{
    // The human at "vysoká" may lay what the rules allow, as at "nízká"; a thinking computer is
    // held to the same.
    const bool strong = p.GetLevel() == Stredni;
    // These weights also mark which cards are allowed, since ThinkingSlot accepts only a slot with
    // a positive weight.
    switch (contract) {
    case Cervene:
        strong ? CerveneWeightsLevel1(p) : NoRedLeadWeights(p);
        break;
    case Filky:
        strong ? FilkyWeightsLevel1(p) : RandomWeights(p);
        break;
    case CervenyKral:
        NoRedLeadWeights(p);
        break;
    default:  // Pr-Po, Všechny
        RandomWeights(p);
        break;
    }
}

void ChooseCard(THrac &p, int contract)
{
    TrickWeights(p, contract);
    if (!p.IsComputer) {
        AwaitHumanMove(p, contract);
        return;
    }
    int slot = PickSlot(p.Weights);
    if (p.GetLevel() == Vysoka) slot = ThinkingSlot(p, contract, slot);
    LayCard(p, slot, TrickImages[p.Seat]);
}

TCard LayCard(THrac &p, int slot, TImage *place, bool slide)
{
    if (slot < 0)
        return NoCard;  // cannot happen: every hand asked for a card has an admissible one
    const TCard k = p.Hand[slot];
    TellCard(p.Name, k, place);
    place->LoadPicture(CardResourceName(k));
    // Only a card laid in a trick is recorded in TrickCards; a Desítky layout place matches none
    // of them.
    for (int s = 0; s < 4; ++s)
        if (place == TrickImages[s]) TrickCards[s] = k;
    PlayedCards[k] = true;
    p.RemoveCard(slot);
    // The slide starts at the computer's count label, or at the human's emptied hand slot.
    QWidget *from = p.IsComputer ? static_cast<QWidget *>(p.CountLabel) : HandImages[slot];
    if (!p.IsComputer) HandImages[slot]->LoadPicture(CardResourceName(NoCard));
    if (slide) Form1->Pohyb1->Slide(place, from);
    return k;
}
