/*
 * Makes the Czech texts of the board's messages and draws the plate that shows them. Most messages
 * come in two forms: rich HTML for the eye (ResultTable, MatchEndTable) and plain words for the
 * spoken name (ResultWords, MatchEndWords). Other helpers give contract aims, the Maturita aim, a
 * points phrase with the correct preposition and the reason behind a hint. TTabule is a label laid
 * over the board. Show sets its text, its placement and its spoken name. Place then measures that
 * text to size and place the plate, so Place must follow Show. paintEvent draws a rounded plate
 * under the label's own text.
 */
#include "tabule.h"

#include "karty.h"
#include "pravidla.h"
#include "stych_f.h"

#include <QPainter>
#include <QTextDocument>
#include <QtMath>

#include <functional>

// ---------------------------------------------------------------- the words

QString ContractAim(int contract)
{
    // A code outside the seven contracts gives an empty string.
    switch (contract) {
    case Cervene: return QStringLiteral("Červené: neberte červené karty, každá stojí 1 bod.");
    case Filky: return QStringLiteral("Filky: neberte filky, každý stojí 2 body.");
    case PrPo: return QStringLiteral("Pr-Po: neberte první ani poslední štych, každý stojí 4 body.");
    case Vsechny: return QStringLiteral("Všechny: neberte štychy, každý stojí 1 bod.");
    case CervenyKral: return QStringLiteral("Červený král: neberte červeného krále, stojí 8 bodů.");
    case Kvarty: return QStringLiteral("Kvarty: zbavte se karet, každá, která vám zbude, stojí 1 bod.");
    case Desitky:
        return QStringLiteral("Desítky: přikládejte k desítkám, každá zbylá karta i každé vynechání stojí 1 bod.");
    default: return QString();
    }
}

QString MaturitaAim(int attempt, const QString &chooser, int contract)
{
    return QStringLiteral("Maturita, %1. pokus: %2 hraje %3 a nesmí vzít ani bod.")
        .arg(attempt)
        .arg(chooser, ContractName(contract));
}

QString WithPoints(int points)
{
    // Zero and one have their own wording; every other count uses "body".
    if (points == 0) return QStringLiteral("bez bodu");
    if (points == 1) return QStringLiteral("s 1 bodem");
    // "se" where the spoken number begins with a sibilant or a cluster: se dvěma, se sedmi,
    // se čtyřiceti, s pěti, s osmdesáti.
    const int n = qAbs(points);
    // The sound that decides "se" or "s" is at the start of the spoken number. Numbers of 100 and
    // up begin with "sto", and from 20 on the tens are spoken first. So 47 gives 40 and "se 47
    // body", 85 gives 80 and "s 85 body", and 12 gives "se 12 body". A negative total is looked up
    // by its absolute value but printed with its sign.
    const int lead = n >= 100 ? 100 : n >= 20 ? n / 10 * 10 : n;
    static const QList<int> se = {2, 3, 4, 6, 7, 12, 13, 14, 16, 17, 20, 30, 40, 60, 70, 100};
    return QStringLiteral("%1 %2 body").arg(se.contains(lead) ? QStringLiteral("se") : QStringLiteral("s")).arg(points);
}

static QString TakenWords(const TVysledek &r, int seat)
{
    // Only the failed chooser gets the words for a failure; every other seat gets its bare number.
    return seat == r.failed ? QStringLiteral("nezdar, ") + PointsWords(r.taken[seat]) : QString::number(r.taken[seat]);
}

QString HintWhy(const TUvaha &u, int seat, int chooser, const QString &chooserName)
{
    // No deals were played out, so there was nothing to choose between.
    if (u.deals == 0) return QStringLiteral("jediný možný tah");
    int best = 0;
    while (best < u.count - 1 && u.moves[best] != u.move) ++best;
    double other = -1;
    // other is the lowest mean among the moves not chosen: the best alternative.
    for (int i = 0; i < u.count; ++i)
        if (i != best && (other < 0 || u.mean[i] < other)) other = u.mean[i];
    // One decimal with a Czech decimal comma, so 1.27 becomes "1,3".
    auto number = [](double x) { return QString::number(x, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')); };
    auto percent = [](double share) { return QStringLiteral("%1 %").arg(qRound(100 * share)); };
    // For the chooser, mean is the share of deals that cost a point, so 1 − mean is the chance of
    // a clean pass. The best alternative has the lowest mean, which gives the "nejvýš" figure.
    if (chooser == seat)  // the cost is the chance of a failure
        return QStringLiteral("šance projít bez bodu %1, jinak nejvýš %2").arg(percent(1 - u.mean[best]), percent(1 - other));
    if (chooser >= 0) {  // the deals it costs nothing are those the chooser fails in
        int otherClean = 0;
        for (int i = 0; i < u.count; ++i)
            if (i != best) otherClean = qMax(otherClean, u.clean[i]);
        // clean[i] counts, out of u.deals, the deals in which the chooser fails. For example, 30
        // of 50 gives "60 %".
        return QStringLiteral("%1 neprojde: šance %2, jinak nejvýš %3")
            .arg(chooserName, percent(double(u.clean[best]) / u.deals), percent(double(otherClean) / u.deals));
    }
    // Outside a Maturita, the advice compares the expected penalty points of the chosen move and
    // of its best alternative.
    return QStringLiteral("průměrně %1 bodu, jinak nejméně %2").arg(number(u.mean[best]), number(other));
}

QString ResultLine(const TVysledek &r)
{
    if (r.failed >= 0)  // the others' points of a failed attempt are dropped: only the chooser pays
        return QStringLiteral("%1: %2 %3.").arg(r.title, r.names[r.failed], TakenWords(r, r.failed));
    QStringList seats;
    for (int s = 0; s < 4; ++s) seats << r.names[s] + QLatin1Char(' ') + TakenWords(r, s);
    return QStringLiteral("%1: %2.").arg(r.title, seats.join(QStringLiteral(", ")));
}

QString ResultWords(const TVysledek &r)
{
    QStringList totals;
    for (int s = 0; s < 4; ++s) totals << r.names[s] + QLatin1Char(' ') + QString::number(r.totals[s]);
    return ResultLine(r) + QStringLiteral(" Celkem: ") + totals.join(QStringLiteral(", ")) + QLatin1Char('.');
}

// Every seat in first place is named. The winners share one total, so best ends as that total.
QString WinnerWords(const QString names[4], const int totals[4])
{
    int places[4];
    FinalPlaces(totals, places);
    QStringList first;
    int best = 0;
    for (int s = 0; s < 4; ++s)
        if (places[s] == 1) first << names[s], best = totals[s];
    // Two or more winners are joined as "A, B a C", and the verb becomes plural.
    const QString who = first.size() == 1 ? first[0]
                                          : first.mid(0, first.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" a ") + first.last();
    return QStringLiteral("%1 %2 %3.")
        .arg(first.size() == 1 ? QStringLiteral("Vyhrává") : QStringLiteral("Vyhrávají"), who, WithPoints(best));
}

// The text goes in as it is, so callers escape names before passing them.
static QString Cell(const QString &text, bool right = false)
{
    return QStringLiteral("<td style=\"padding: 1px 8px\"%1>%2</td>")
        .arg(right ? QStringLiteral(" align=\"right\"") : QString(), text);
}

QString ResultTable(const TVysledek &r)
{
    // The header row starts with an empty cell to sit above the column of names.
    QString rows = QStringLiteral("<tr>") + Cell(QString()) + Cell(QStringLiteral("<i>v této hře</i>"), true) +
                   Cell(QStringLiteral("<i>celkem</i>"), true) + QStringLiteral("</tr>");
    for (int s = 0; s < 4; ++s)
        rows += QStringLiteral("<tr>") + Cell(r.names[s].toHtmlEscaped()) + Cell(TakenWords(r, s), true) +
                Cell(QString::number(r.totals[s]), true) + QStringLiteral("</tr>");
    return QStringLiteral("<b>%1</b><table cellspacing=\"0\">%2</table>").arg(r.title.toHtmlEscaped(), rows);
}

// Calls `each` with place, seat for the seats from the first place to the last.
static void ByPlace(const int totals[4], const std::function<void(int place, int seat)> &each)
{
    // Seats that share a place come in seat order. A place number held by no seat is passed over.
    // Each seat is reported exactly once, since every place from FinalPlaces lies between 1 and 4.
    int places[4];
    FinalPlaces(totals, places);
    for (int place = 1; place <= 4; ++place)
        for (int s = 0; s < 4; ++s)
            if (places[s] == place) each(place, s);
}

QString MatchEndTable(const QString names[4], const int totals[4])
{
    QString rows;
    ByPlace(totals, [&](int place, int s) {
        rows += QStringLiteral("<tr>") + Cell(QStringLiteral("%1.").arg(place), true) + Cell(names[s].toHtmlEscaped()) +
                Cell(QString::number(totals[s]), true) + QStringLiteral("</tr>");
    });
    // The winner sentence is plain text, so it is escaped before going into the HTML.
    return QStringLiteral("<b>Konec zápasu. %1</b><table cellspacing=\"0\">%2</table>"
                          "Zápis: Zobrazit → Zapis, průběh: Zobrazit → Průběh (G).")
        .arg(WinnerWords(names, totals).toHtmlEscaped(), rows);
}

// The spoken form of MatchEndTable, with the same places and totals read as a sentence.
QString MatchEndWords(const QString names[4], const int totals[4])
{
    QStringList places;
    ByPlace(totals, [&](int place, int s) { places << QStringLiteral("%1. %2 %3").arg(place).arg(names[s]).arg(totals[s]); });
    return QStringLiteral("Konec zápasu. %1 Pořadí: %2. Průběh ukáže klávesa G.")
        .arg(WinnerWords(names, totals), places.join(QStringLiteral(", ")));
}

// ---------------------------------------------------------------- the plate

TTabule::TTabule(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("Tabule1"));
    // Clicks pass through the plate to the board and cards beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setContentsMargins(12, 6, 12, 6);
    // On the plate the theme's text colours of an input field read on its base colour.
    setForegroundRole(QPalette::Text);
    // The plate stays hidden until Show gives it a text.
    hide();
}

void TTabule::Show(const QString &rich, TMisto where, const QString &spoken)
{
    // Place reads this to decide whether the plate is centred or stands on the hand.
    where_ = where;
    setText(rich);
    // A screen reader hears these plain words rather than the rich text with its tables.
    setAccessibleName(spoken);
    show();
    // Raising keeps the plate above the cards that were drawn after it was created.
    raise();
}

void TTabule::Place(int width, int room, int top, int bottom)
{
    // As wide as its text in one line, within `room` in the middle of the board; where the line
    // is longer, in a smaller type (down to 12 pixels) before it wraps.
    QTextDocument doc;
    doc.setHtml(text());
    const QMargins m = contentsMargins();
    QFont type = font();
    // Sizes are tried from basePx_ down, stopping at the first one whose one-line width, with
    // margins and 2 pixels of slack, fits within room. If none fits, 12 pixels is kept and the
    // text wraps.
    for (int px = basePx_; px >= 12; --px) {
        type.setPixelSize(px);
        doc.setDefaultFont(type);
        if (doc.idealWidth() + m.left() + m.right() + 2 <= room) break;
    }
    // The font is set only when it changed, so the label is not laid out again for nothing.
    if (type != font()) setFont(type);
    const int w = qMin(room, qCeil(doc.idealWidth()) + m.left() + m.right() + 2);
    // The document is laid out at the final text width, so the wrapped height can be measured.
    doc.setTextWidth(w - m.left() - m.right());
    const int h = qMin(bottom - top, qCeil(doc.size().height()) + m.top() + m.bottom());
    // Under the table it stands on the hand, so that in Desítky it leaves the indices of the
    // lowest row of the layout in sight.
    const int y = where_ == UnderTable ? bottom - h : top + (bottom - top - h) / 2;
    setGeometry((width - w) / 2, y, w, h);
}

void TTabule::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A nearly opaque base colour, so the board barely shows through the plate.
    QColor plate = palette().color(QPalette::Base);
    plate.setAlpha(250);
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.setBrush(plate);
    // The half-pixel inset keeps the 1-pixel antialiased border inside the widget, so it is not
    // clipped.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    // The painter is ended before QLabel paints the text with its own painter on the same widget.
    p.end();
    QLabel::paintEvent(e);
}
