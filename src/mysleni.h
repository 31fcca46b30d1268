#pragma once
// The thinking computer of strength "vysoká". It decides from what one seat sees and nothing
// more: it deals the cards it cannot see many times, in every way that agrees with what the
// play so far has shown and best explains what the computers of known strength laid; plays
// each deal out to the end of the contract, those computers by their own rules, everybody else
// by rules of thumb, and the last cards exactly; and takes the move that costs it the fewest
// penalty points on average. It knows nothing of the board.
#include "stul.h"

#include <atomic>
#include <cstdint>

// What the thinking found of the moves it weighed: the move it takes, and for each move the cost
// on average over the deals played (penalty points; in a Maturita, for the chooser its failure,
// for the others 1 and their points unless the chooser fails) and in how many it cost nothing.
struct TUvaha {
    TCard move = NoCard;
    int count = 0;
    TCard moves[9] = {};
    double mean[9] = {};
    int clean[9] = {};
    int deals = 0;  // 0 where there was nothing to weigh
};
// The thinking of the seat, among the moves of allowed (and KonecTahu where the rules let it).
TUvaha Uvaz(const TPohled &view, std::uint64_t seed, const std::atomic<bool> *cancel = nullptr, TMask allowed = AllCards);
// The move of the seat: a card of its hand, or KonecTahu. The same view and seed give the same
// move; a set cancel flag stops the thinking early (the move is then any legal one).
TCard Rozhodni(const TPohled &view, std::uint64_t seed, const std::atomic<bool> *cancel = nullptr);
// A Maturita chooser's contract: of the contracts offered, the one it most likely comes through
// without a point with this hand, leading as the round's starter; the seats play as levels says,
// holding their cards as lowCodesFirst says (TStav).
int VyberMaturitu(TMask hand, int seat, const int *offered, int count, std::uint64_t seed,
                  const std::atomic<bool> *cancel = nullptr, const std::uint8_t *levels = nullptr,
                  bool lowCodesFirst = false);
