#pragma once
// The player record and the computer's card choice in the five trick contracts.
#include "karty.h"
#include "stul.h"

#include <QString>
#include <cstdint>

class QLabel;

class THrac
{
public:
    THrac(bool IsComputer, int Seat, bool StartsRound);

    std::uint8_t Level = Nizka;    // 0 "nízká", 1 "střední", 2 "vysoká"
    QString Name;
    bool StartsRound = false;      // forehand of the current round
    bool OnMove = false;           // leads the trick / has the turn
    bool IsComputer = false;
    int Weights[8] = {};           // preference per hand slot; 0 = may not be laid
    QLabel *CountLabel = nullptr;  // the board's card-count label, none for the human
    bool Marked = false;           // its count is marked as on turn
    bool PlayedThisTurn = false;   // has laid a card in the current Desítky turn
    int Seat = 0;
    int Score = 0;
    int CardCount = 0;
    TCard Hand[8] = {};

    void AddCard(TCard card);
    void ResetHand();
    void SetLevel(std::uint8_t level) { Level = level; }
    std::uint8_t GetLevel() const { return Level; }

    // Takes the card in a hand slot out of the hand and keeps the count label in step.
    TCard RemoveCard(int slot);
    void ShowCount();
};

// --- rule computations on plain data ---

// The card led to the current trick, seen from a seat: the leader's card.
TCard LedCard(int seat, const TCard table[4]);
// Highest rank of the led suit lying on the table, 0 when none (an empty table).
int HighestTableRank(int ledSuit, const TCard table[4]);
// The slot a computer lays: the largest positive weight, ties to the lowest slot; -1 if none.
int PickSlot(const int weights[8]);

// --- weight rules (they read TrickCards and PlayedCards of the table) ---
int RandomWeight();
void RandomWeights(THrac &p);
void FollowSuitWeights(THrac &p);
void NoRedLeadWeights(THrac &p);
void CerveneWeightsLevel1(THrac &p);
void FilkyWeightsLevel1(THrac &p);
void TrickWeights(THrac &p, int contract);

// A player lays the card of a hand slot onto a place (a table slot or a Desítky cell): told to a
// screen reader, shown there (on the table also in TrickCards), marked played and taken out of
// the hand; the board shows it sliding there from its player unless `slide` is false. Returns
// the card; NoCard for slot -1 (no card may be laid).
TCard LayCard(THrac &p, int slot, class TImage *place, bool slide = true);

// One play of a trick contract: a computer lays at once, the human is asked.
void ChooseCard(THrac &p, int contract);
