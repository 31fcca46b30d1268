#pragma once
// The table of one deal with every hand known, played move by move by the rules: the thinking
// plays its sampled deals on it, and the rule tests and benchmarks play whole contracts on it.
// Also what one seat sees of such a table, and the deals that agree with what it sees.
#include "pravidla.h"

#include <cstdint>

// In Desítky, the move that ends the turn after at least one card.
constexpr TCard KonecTahu = NoCard;

// A small, fast generator of its own: the thinking draws millions of numbers, and every draw
// depends only on the seed it was given, whichever thread makes it.
struct TRng {
    std::uint64_t s;
    explicit TRng(std::uint64_t seed) : s(seed) {}
    std::uint64_t Next()
    {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int n) { return int((Next() >> 32) * std::uint64_t(n) >> 32); }
};
inline std::uint64_t Mix(std::uint64_t seed, std::uint64_t n) { return TRng(seed ^ (n * 0xD1B54A32D192ED03ull)).Next(); }

// A player's strength in the settings: the first two weigh the cards one move ahead, "vysoká" thinks.
enum TLevel : std::uint8_t { Nizka = 0, Stredni = 1, Vysoka = 2 };

// The moves of a contract so far in their order and by whom: every card laid by choice, and in
// Desítky the ends of turn (KonecTahu); and who was first on move.
struct THistorie {
    TCard moves[64] = {};
    std::uint8_t by[64] = {};
    int count = 0;
    int first = 0;
    void Add(int seat, TCard m)
    {
        if (count == 64) return;
        moves[count] = m;
        by[count++] = std::uint8_t(seat);
    }
};

// A whole table: every hand, and what the play has shown of each hand to the others.
struct TStav {
    int contract = Cervene;
    TMask hands[4] = {};
    TMask played = 0;      // every card laid in this contract
    TMask lacks[4] = {};   // cards each seat has shown it does not hold
    TCard trick[4] = {NoCard, NoCard, NoCard, NoCard};
    int leader = 0, play = 0, toMove = 0;
    int points[4] = {};
    THistorie history;
    bool playedThisTurn = false;
    bool over = false;
    // A computer holds its cards in the order they are shown, highest code first unless the
    // settings show the larger ones right; of two cards it weighs alike it lays the one held first.
    bool lowCodesFirst = false;
};

// What one seat sees at the moment it decides.
struct TPohled {
    int contract = Cervene;  // the contract played, 0..6
    int seat = 0;            // the seat that decides
    TMask hand = 0;          // its own cards
    TMask played = 0;        // every card laid in this contract (the table and the Desítky grid too)
    TMask lacks[4] = {};     // cards each seat has shown it does not hold
    int counts[4] = {};      // cards in each hand
    int points[4] = {};      // penalty points each seat has taken in this contract so far
    // Trick contracts: the table by seat, who led to it, and the cards laid before it.
    TCard trick[4] = {NoCard, NoCard, NoCard, NoCard};
    int leader = 0;
    int play = 0;
    THistorie history;
    // Desítky: whether the seat has laid a card in this turn, so that it may end it.
    bool playedThisTurn = false;
    // Maturita: the seat that must come through without a point, -1 outside a Maturita.
    int chooser = -1;
    // How many deals are played out for a decision (fewer for quick checks).
    int deals = 0;
    // How each seat plays, as the settings show it: a computer at "nízká" or "střední" by its
    // known rules; a person, or a computer at "vysoká", counts as "vysoká".
    std::uint8_t levels[4] = {Vysoka, Vysoka, Vysoka, Vysoka};
    bool lowCodesFirst = false;  // the order the computers hold their cards in, as in TStav
};

bool operator==(const TPohled &a, const TPohled &b);

inline bool IsTrickContract(int contract) { return contract <= CervenyKral; }
// A contract's table as it starts: the leader on move; in Desítky the first who can lay, the
// seats before it passing.
TStav NewTable(int contract, const TMask hands[4], int leader);
// The moves of the seat on move: the cards the rules allow, and mayEnd where it may end its turn.
TMask StateMoves(const TStav &s, bool &mayEnd);
TMask LegalMoves(const TPohled &view, bool &mayEnd);
// Plays a move of the seat on move, with all that follows by itself: a trick taken, a Kvarty
// run, Desítky passes, the cards left charged at the end. It notes what the move shows.
void Apply(TStav &s, TCard m);
// What a seat sees of the table.
TPohled SeatView(const TStav &s, int seat);
// A table that agrees with what the seat sees: the cards it cannot see dealt to the other
// hands, each hand its size, no card to a hand that has shown it lacks it.
TStav SampleWorld(const TPohled &v, TRng &rng);
