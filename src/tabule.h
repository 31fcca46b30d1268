#pragma once
// What the board writes for a newcomer: who sits at each seat and what it has taken in the
// running contract, the aim of a contract as it starts, the result of each contract of a match
// and its winner. The words first, then the widgets that show them.
#include "mysleni.h"

#include <QLabel>
#include <QString>

// --- the words ---
// What a contract asks, in one line: "Červené: neberte červené karty, každá stojí 1 bod."
QString ContractAim(int contract);
// What a Maturita attempt asks: "Maturita, 2. pokus: Počítač2 hraje Filky a nesmí vzít ani bod."
QString MaturitaAim(int attempt, const QString &chooser, int contract);
// "bez bodu", "s 1 bodem", "se 47 body", "s 5 body": a number of points after "s".
QString WithPoints(int points);

// Why a hint, from what the thinking found: "průměrně 0,4 bodu, jinak nejméně 1,1"; in a Maturita
// the chances that the chooser comes through, as the chooser or as one of the others.
QString HintWhy(const TUvaha &u, int seat, int chooser, const QString &chooserName);

// The result of one contract of a match: what each seat took in it and the totals after it.
struct TVysledek {
    QString title;             // "1. kolo, Filky"
    QString names[4];
    int taken[4] = {};
    int totals[4] = {};
    int failed = -1;           // the chooser of a failed Maturita attempt
};
// The result as one short line, as it stays on the board and as a screen reader hears it
// (without the totals): "Filky: Hráč 2, Počítač1 4, Počítač2 0, Počítač3 2."
QString ResultLine(const TVysledek &r);
// The result as a screen reader hears it: the line and the totals.
QString ResultWords(const TVysledek &r);
// The end of a match: "Vyhrává Hráč se 47 body." (or the players who share the first place).
QString WinnerWords(const QString names[4], const int totals[4]);

// --- the widgets ---
// A plate over the table with a line or a small table on it; clicks go through it to the board.
class TTabule : public QLabel
{
    Q_OBJECT
public:
    enum TMisto { UnderTable, Middle };
    explicit TTabule(QWidget *parent);
    // Shows rich text at a place of the table; `spoken` is its name for a screen reader.
    void Show(const QString &rich, TMisto where, const QString &spoken);
    // Lays the plate out again for a board `width` wide, at most `room` wide in its middle: at
    // the foot of the band from top to bottom (under the table), or in the band's middle.
    void Place(int width, int room, int top, int bottom);
    TMisto Where() const { return where_; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    TMisto where_ = Middle;
    int basePx_ = 15;
};

// The rich text of a result over the table: its title, then each player's points and total.
QString ResultTable(const TVysledek &r);
// The rich text of a match's end: the winner, the places and where to look at the match again.
QString MatchEndTable(const QString names[4], const int totals[4]);
// A match's end as a screen reader hears it: the winner, the places, the key of the chart.
QString MatchEndWords(const QString names[4], const int totals[4]);
