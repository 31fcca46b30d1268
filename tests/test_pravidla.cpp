// The rules as plain functions, and the thinking computer that plays by them: no window needed.
#include "mysleni.h"
#include "stych_f.h"
#include "tabule.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

namespace {
// First card of each suit; add a rank (R7..Eso) to name a card.
constexpr int Cer = 0, Zal = 8, Kul = 16, Zel = 24;

// A contract dealt at random, its leader drawn too.
TStav Deal(int contract, std::mt19937 &rng)
{
    std::vector<int> deck(32);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), rng);
    TMask hands[4] = {};
    for (int i = 0; i < 32; ++i) hands[i / 8] |= Bit(TCard(deck[i]));
    return NewTable(contract, hands, int(rng() % 4));
}

// A position late in a contract, as the table holds it: the cards laid, the hands, what the seats
// have shown they lack, the seat 0 on move (a trick contract's leader, with three cards each).
struct Position {
    int contract;
    TMask played, hands[4], lacks[4];
    int points[4];
    bool playedThisTurn;
};
// A trick contract replayed from its first leader and the cards laid in order, to the hands now.
TStav Replay(int contract, const TMask now[4], int first, std::initializer_list<int> laid)
{
    TStav order = NewTable(contract, std::array<TMask, 4>{}.data(), first);
    std::array<TMask, 4> hands;
    std::copy(now, now + 4, hands.begin());
    for (int c : laid) hands[order.toMove] |= Bit(TCard(c)), Apply(order, TCard(c));
    TStav t = NewTable(contract, hands.data(), first);
    for (int c : laid) Apply(t, TCard(c));
    return t;
}
TPohled ViewOf(const Position &p, int chooser)
{
    TStav t;
    t.contract = p.contract;
    t.played = p.played;
    std::copy(p.hands, p.hands + 4, t.hands);
    std::copy(p.lacks, p.lacks + 4, t.lacks);
    std::copy(p.points, p.points + 4, t.points);
    t.play = 32 - CardsIn(~p.played);
    t.playedThisTurn = p.playedThisTurn;
    TPohled v = SeatView(t, 0);
    v.chooser = chooser;
    return v;
}
}  // namespace

class TestPravidla : public QObject
{
    Q_OBJECT

private slots:
    void trickWinner()
    {
        // Nobody follows: the leader's 7 beats three esa.
        const TCard lone[4] = {Cer + Eso, Zal + Eso, Kul + R7, Zel + Eso};
        QCOMPARE(TrickWinner(lone, 2), 2);
        // Two followers above the lead: the higher wins wherever it sits.
        const TCard a[4] = {Zel + Kral, Zel + R10, Kul + Eso, Zel + R8};
        QCOMPARE(TrickWinner(a, 3), 0);
        const TCard b[4] = {Zel + R10, Zel + Kral, Kul + Eso, Zel + R8};
        QCOMPARE(TrickWinner(b, 3), 1);
        const TCard c[4] = {Zal + R7, Zal + Eso, Zal + R9, Cer + Eso};
        QCOMPARE(TrickWinner(c, 0), 1);
        QCOMPARE(TrickWinner(c, 3), 3);
    }

    void trickPointsAndEnds()
    {
        const TCard reds[4] = {Cer + R7, Zal + Filek, Cer + Kral, Cer + Filek};
        const TCard plain[4] = {Zal + R7, Zal + R8, Kul + Eso, Zel + R10};
        const TCard filky[4] = {Kul + Filek, Zal + R8, Zel + Filek, Zel + R10};
        QCOMPARE(TrickPoints(Cervene, reds, 3), 3);
        QCOMPARE(TrickPoints(Cervene, plain, 3), 0);
        QCOMPARE(TrickPoints(Filky, reds, 7), 4);
        QCOMPARE(TrickPoints(Filky, filky, 7), 4);
        QCOMPARE(TrickPoints(Filky, plain, 7), 0);
        QCOMPARE(TrickPoints(CervenyKral, reds, 11), 8);
        QCOMPARE(TrickPoints(CervenyKral, filky, 11), 0);
        for (int k = 3; k < 32; k += 4) {
            QCOMPARE(TrickPoints(PrPo, plain, k), k == 3 || k == 31 ? 4 : 0);
            QCOMPARE(TrickPoints(Vsechny, plain, k), 1);
        }

        bool played[32] = {};
        for (int c = 0; c < 7; ++c) played[c] = true;
        played[Cer + Eso] = false;
        played[Cer + Kral] = true;
        for (int c : {Zal + Filek, Kul + Filek, Zel + Filek}) played[c] = true;
        QVERIFY(!ContractOver(Cervene, played));  // the eso is still out
        QVERIFY(ContractOver(CervenyKral, played));
        QVERIFY(ContractOver(Filky, played));
        played[Cer + Filek] = false;
        QVERIFY(!ContractOver(Filky, played));
        played[Cer + Eso] = true;
        played[Cer + Filek] = true;
        QVERIFY(ContractOver(Cervene, played));
        played[Cer + Kral] = false;
        QVERIFY(!ContractOver(CervenyKral, played));
        std::fill(played, played + 32, true);
        QVERIFY(!ContractOver(PrPo, played));
        QVERIFY(!ContractOver(Vsechny, played));

        // The aim a contract tells as it starts names what its penalty card or trick costs.
        const TCard one[4] = {Cer + Kral, Zal + Filek, Kul + R7, Zel + R7};
        for (int c = Cervene; c <= CervenyKral; ++c)
            QVERIFY2(ContractAim(c).contains(PointsWords(TrickPoints(c, one, 3))), qPrintable(ContractAim(c)));
        // "se" before a number spoken from a sibilant or a cluster, "s" otherwise.
        const QList<QPair<int, QString>> with = {{0, "bez bodu"}, {1, "s 1 bodem"}, {2, "se 2 body"}, {5, "s 5 body"},
                                                 {17, "se 17 body"}, {47, "se 47 body"}, {54, "s 54 body"}, {105, "se 105 body"}};
        for (const auto &[n, words] : with) QCOMPARE(WithPoints(n), words);
    }

    // Four thinking computers play whole contracts: every move they make is one the rules allow,
    // and the same view with the same seed gives the same move.
    void thinkingPlaysByTheRules()
    {
        std::mt19937 rng(4242);
        int decisions = 0, endedTurns = 0;
        for (int contract = Cervene; contract <= Desitky; ++contract)
            for (int deal = 0; deal < 60; ++deal) {
                TStav t = Deal(contract, rng);
                while (!t.over) {
                    bool mayEnd;
                    const TMask allowed = StateMoves(t, mayEnd);
                    TPohled view = SeatView(t, t.toMove);
                    view.deals = 6;
                    // What the play has shown is so, and the deals the thinking plays agree with it.
                    TRng draw(rng());
                    const TStav sampled = SampleWorld(view, draw);
                    for (int p = 0; p < 4; ++p)
                        if ((t.lacks[p] & t.hands[p]) || (t.lacks[p] & sampled.hands[p]) || CardsIn(sampled.hands[p]) != CardsIn(t.hands[p]))
                            QFAIL(qPrintable(QStringLiteral("%1: seat %2 lacks %3").arg(ContractName(contract)).arg(p).arg(t.lacks[p], 8, 16)));
                    const std::uint64_t seed = rng();
                    const TCard m = Rozhodni(view, seed);
                    if (!(m == KonecTahu ? mayEnd : bool(allowed & Bit(m))))
                        QFAIL(qPrintable(QStringLiteral("%1: move %2 not allowed from %3").arg(ContractName(contract)).arg(m).arg(allowed, 8, 16)));
                    if (++decisions % 16 == 0) QCOMPARE(Rozhodni(view, seed), m);
                    endedTurns += m == KonecTahu;
                    // Only a pass's point shows what a Desítky hand lacks: a turn that ends by
                    // itself after a card looks as one ended by choice.
                    const TStav before = t;
                    Apply(t, m);
                    for (int p = 0; p < 4; ++p)
                        if (contract == Desitky && t.lacks[p] != before.lacks[p] && t.points[p] == before.points[p]) QFAIL("a turn's end told a hand");
                }
            }
        QVERIFY(decisions > 7000 && endedTurns > 0);
    }

    // Last to a trick of Červené with the eso and the 7 of the led suit: the 7 leaves the red
    // cards to the král, the eso would take them.
    void thinkingDucks()
    {
        TPohled v;
        v.contract = Cervene;
        v.seat = 3;
        v.leader = 0;
        v.play = 3;
        v.trick[0] = Cer + Kral;  // it must follow: the eso takes two red cards, the 7 none
        v.trick[1] = Cer + R9;
        v.trick[2] = Zal + R7;
        v.hand = Bit(Cer + Eso) | Bit(Cer + R7) | Bit(Kul + R8) | Bit(Kul + R9) | Bit(Zel + R8) | Bit(Zel + R9) | Bit(Zal + Eso) | Bit(Zal + R8);
        v.played = Bit(Cer + Kral) | Bit(Cer + R9) | Bit(Zal + R7);
        v.counts[0] = v.counts[1] = v.counts[2] = 7;
        v.counts[3] = 8;
        v.lacks[2] = RedCards;
        QCOMPARE(Rozhodni(v, 1), TCard(Cer + R7));
    }

    // Positions where the right move follows only from what the play has shown or from what a
    // Maturita costs: the move without that knowledge or with the plain cost is another, and worse.
    void thinkingUsesWhatItKnows()
    {
        struct Case {
            const char *what;
            Position at;
            int chooser;
            TCard right, unaware;
        };
        const Case cases[] = {
            // Seat 2 has not followed žaludy: leading them would let it shed a red card on us.
            {"a void", {Cervene, 0x8f6fceaa, {0x20001010, 0x00002101, 0x40800004, 0x10100040}, {0, 0, 0x0000ff00, 0}, {}, false},
             -1, Zel + Filek, Zal + Spodek},
            // A chooser takes no point at all or fails, however many: a sure point is the worst.
            {"the chooser's cost", {Cervene, 0x63dff13c, {0x80000280, 0x00000c01, 0x04200040, 0x18000002}, {}, {}, false},
             0, Zal + R8, Zel + Eso},
            // The others want the chooser to fail, and their own points count only if it does not.
            {"the others' cost", {Filky, 0xafc37795, {0x10100002, 0x00048040, 0x40000028, 0x00280800}, {}, {}, false},
             1, Kul + Spodek, Zel + Spodek},
            // The others have passed on most of what lies open now: another card only opens the way
            // for them, while ending the turn leaves them to pass again.
            {"the passes", {Desitky, 0xfeff7c08, {0x00000282, 0x01000055, 0x00008020, 0x00000100}, {0, 0x7eff7c08, 0xfeff7c1c, 0xfffffc1c}, {0, 2, 0, 0}, true},
             -1, KonecTahu, Zal + R8},
        };
        for (const Case &c : cases) {
            const TPohled knowing = ViewOf(c.at, c.chooser);
            TPohled unaware = knowing;
            std::fill(unaware.lacks, unaware.lacks + 4, TMask(0));
            if (c.chooser >= 0) unaware.chooser = -1;
            QVERIFY2(Rozhodni(knowing, 1) == c.right && Rozhodni(unaware, 1) == c.unaware, c.what);
        }
        // Three computers at "střední" have shown by what they laid in Červené what they hold (of
        // cards alike each laid the lowest, as it holds them with the larger cards right): then a
        // kule 10 costs nothing, a zelené eso 2 points. Read with the cards held the other way
        // round, their play tells otherwise.
        const TMask now[4] = {0xc0080041, 0x1200002a, 0x00040390, 0x0020b004};
        TPohled seen = SeatView(Replay(Cervene, now, 1, {24, 29, 26, 27, 16, 22, 17, 20, 11, 14, 23, 10}), 0);
        std::fill(seen.levels + 1, seen.levels + 4, Stredni);
        seen.lowCodesFirst = true;
        QCOMPARE(Rozhodni(seen, 1), TCard(Kul + R10));
        seen.lowCodesFirst = false;
        QVERIFY(Rozhodni(seen, 1) != TCard(Kul + R10));
    }
};

QTEST_APPLESS_MAIN(TestPravidla)
#include "test_pravidla.moc"
