/*
 * Builds the rules window: a list of section headings beside a text browser that shows the rules
 * as one HTML document. The sections come from Oddily. Fill joins them with numbered h2 anchors
 * and registers the card pictures that the bodies name in their img tags. RulesHeadings lists the
 * same sections in the same order, so row i of the list, the i-th h2 block and anchor "oddil<i>"
 * all mean one section. Fill runs once at construction and again on each palette change. ShowRules
 * makes the window the first time it is needed and then only brings it forward.
 */
#include "pravidla_f.h"

#include "karty.h"
#include "ovladace.h"
#include "plocha.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

// ShowRules creates the window only while this is null, so every later call reuses the same
// window.
TPravidla_form *Pravidla_form = nullptr;

namespace {
// One section of the rules: its heading and its HTML body, both UTF-8 literals that are decoded
// with fromUtf8 wherever they are used.
struct TOddil {
    const char *heading;
    const char *body;
};

// The rules as this program plays them, one section a heading.
const TOddil Oddily[] = {
    {"Cíl hry",
     "<p>Tamsu hrají čtyři hráči: vy sedíte dole, počítače vlevo, nahoře a vpravo. Zápas se skládá "
     "z her a každá hra rozdává <b>trestné body</b>. Kdo jich má na konci nejméně, vyhrává. "
     "U každého hráče je napsáno jeho jméno a body, které vzal v právě hrané hře; velké číslo u počítače "
     "je počet karet, které má v ruce.</p>"},
    {"Karty",
     "<p>Hraje se s 32 kartami německého typu. Čtyři barvy: <b>červené</b>, <b>žaludy</b>, <b>kule</b> "
     "a <b>zelené</b>. V každé barvě je od nejnižší po nejvyšší 7, 8, 9, 10, spodek, filek, král a eso. "
     "Každý hráč dostane osm karet. Trumfy nejsou.</p>"
     "<p><img src=\"obrazek:barva\"></p>"},
    {"Štychové hry",
     "<p>Pět her se hraje na štychy: Červené, Filky, Pr-Po, Všechny a Červený král. Kdo je na tahu, "
     "vynese kartu a ostatní přidávají po jednom po směru hodin (vy, hráč vlevo, nahoře, vpravo). "
     "<b>Barvu musíte přiznat</b>, máte-li ji; jinak smíte dát kteroukoli kartu. Štych bere nejvyšší "
     "karta vynesené barvy a kdo ho vzal, vynáší další.</p>"
     "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">"
     "<tr><th>hra</th><th>co stojí body</th><th>co je zakázáno</th><th>kdy končí</th></tr>"
     "<tr><td>Červené</td><td>1 bod za každou červenou kartu ve vzatém štychu</td>"
     "<td>vynést červenou, dokud máte jinou barvu</td><td>když padne poslední červená</td></tr>"
     "<tr><td>Filky</td><td>2 body za každého filka ve štychu</td><td>—</td><td>když padne čtvrtý filek</td></tr>"
     "<tr><td>Pr-Po</td><td>4 body za první a 4 za poslední štych</td><td>—</td><td>po osmi štyších</td></tr>"
     "<tr><td>Všechny</td><td>1 bod za každý štych</td><td>—</td><td>po osmi štyších</td></tr>"
     "<tr><td>Červený král</td><td>8 bodů za štych s červeným králem</td>"
     "<td>vynést červenou, dokud máte jinou barvu</td><td>když padne červený král</td></tr>"
     "</table>"
     "<h3>Rady</h3><ul>"
     "<li>Červené a Filky: když nemůžete přiznat barvu, odhoďte vysokou červenou nebo filka – vezme je jiný.</li>"
     "<li>Zůstaňte pod nejvyšší kartou na stole: kdo nepřebije, nebere.</li>"
     "<li>Pr-Po: na první a poslední štych si nechte nízké karty, uprostřed klidně berte.</li>"
     "<li>Všechny: vysoké karty se hodí odhodit, když barvu nemáte; krátkou barvu se vyplatí brzy vyprázdnit.</li>"
     "<li>Červený král: bez ochrany nízkými červenými krále odhoďte při první příležitosti; s esem a nízkými "
     "červenými ho můžete vynášením vytáhnout z jiné ruky.</li>"
     "</ul>"},
    {"Kvarty",
     "<p>Kdo je na tahu, vynese kartu a <b>další vyšší karty téže barvy se přidají samy</b>, ať je drží "
     "kdokoli (i vy), až do čtyř karet v řadě. Řada skončí dřív, když další kartu nikdo nemá nebo když "
     "padne eso. Kdo položil poslední kartu řady, vynáší další.</p>"
     "<p><img src=\"obrazek:kvarty\"></p>"
     "<p>S plnou rukou (osmi kartami) smíte vynést jen kartu nejvýš do spodka; nemáte-li žádnou, "
     "nejnižší hodnotu, kterou máte. Hra končí, jakmile někdo nemá v ruce žádnou kartu; "
     "<b>každá karta, která zbude v ruce, stojí 1 bod</b>.</p>"
     "<h3>Rady</h3><ul>"
     "<li>Vynášejte kartu, po které řada pokračuje z vaší ruky: přidá se vám víc karet najednou.</li>"
     "<li>Kdo dokončí řadu, vynáší znovu – dlouhá barva vám tah vrací.</li>"
     "<li>Eso řadu končí: kdo ho má, vynáší další.</li>"
     "</ul>"},
    {"Desítky",
     "<p>Každou barvu otevírá její <b>desítka</b>. K ní se přikládá po jedné kartě nahoru (spodek, filek, "
     "král, eso) i dolů (9, 8, 7). Na tahu musíte přiložit, můžete-li, a smíte přiložit i více karet za sebou; "
     "tah ukončíte tlačítkem „Další hráč“. Kdo nemůže přiložit ani jednu kartu, vynechá a <b>platí 1 bod</b>.</p>"
     "<p><img src=\"obrazek:desitky\"></p>"
     "<p>Hra končí, jakmile někdo vyloží poslední kartu; každá karta, která zbude v ruce, stojí 1 bod.</p>"
     "<h3>Rady</h3><ul>"
     "<li>Nepokládejte všechno hned: karta, která otevírá cestu jen ostatním, může počkat.</li>"
     "<li>Desítky svých dlouhých barev pokládejte brzy, ať se můžete stavět dál.</li>"
     "<li>Devítky a spodky drží ostatní: dokud je máte, nikdo za ně nepřiloží.</li>"
     "</ul>"},
    {"Maturita",
     "<p>Kdo začíná kolo (v prvním kole vy, v dalších postupně hráč vlevo, nahoře a vpravo), uvidí nové karty "
     "a vybere jednu ze sedmi her. Tu musí projít <b>bez jediného bodu</b>. Pr-Po smí vybrat až ve třetím "
     "pokusu.</p>"
     "<p>Vezme-li bod, pokus se nepovedl: stojí ho <b>8 bodů</b> místo všeho, co se v pokusu vzalo "
     "(ostatním se body tohoto pokusu nepočítají), rozdá se znovu a volí znovu, nejvýš třikrát. "
     "Projde-li čistě, ostatním se jejich body počítají. Počítač na úrovni „nízká“ nebo „střední“ "
     "volí vždy Červeného krále.</p>"
     "<h3>Rady</h3><ul>"
     "<li>Bez vysokých karet volte Všechny nebo Pr-Po (ve třetím pokusu), bez červených Červené.</li>"
     "<li>Bez filků, nebo s filky krytými nízkými kartami, jsou dobré Filky.</li>"
     "<li>Se samými nízkými kartami v jedné barvě pozor na Kvarty: zbylé karty stojí body.</li>"
     "</ul>"},
    {"Zápas a zápis",
     "<p><b>Hra → Start</b> hraje zápas o čtyřech kolech: v každém sedm her v pořadí Červené, Filky, Pr-Po, "
     "Všechny, Červený král, Kvarty, Desítky a nakonec Maturita. Po každé hře se součty zapíšou do zápisu "
     "(<b>Zobrazit → Zapis</b>); pomlčka znamená, že se součet nezměnil. Na konci se zapíše pořadí: "
     "nejméně bodů je první místo, stejné součty se o místo dělí. <b>Zobrazit → Průběh</b> ukáže zápas "
     "jako graf.</p>"
     "<p><b>Trénink</b> hraje jednu hru samotnou; po ní se ukáže stav. <b>Hra → Nastavení</b> mění rychlost, "
     "řazení karet, jména a sílu hráčů.</p>"},
    {"Klávesy",
     "<table cellspacing=\"0\" cellpadding=\"3\">"
     "<tr><td><b>H</b></td><td>poradit, co zahrát (když jste na tahu)</td></tr>"
     "<tr><td><b>L</b></td><td>poslední štych</td></tr>"
     "<tr><td><b>G</b></td><td>průběh zápasu</td></tr>"
     "<tr><td><b>F1</b></td><td>tato pravidla</td></tr>"
     "<tr><td><b>← →, Home, End</b></td><td>přejít na jinou kartu, kterou smíte zahrát</td></tr>"
     "<tr><td><b>Enter, mezerník</b></td><td>zahrát vybranou kartu</td></tr>"
     "<tr><td><b>Tab</b></td><td>v Desítkách mezi rukou a tlačítkem „Další hráč“</td></tr>"
     "<tr><td><b>Alt + písmeno</b></td><td>otevřít nabídku (Alt+H Hra, Alt+Z Zobrazit, Alt+T Trénink, Alt+N Nápověda)</td></tr>"
     "<tr><td><b>Esc</b></td><td>zavřít okno</td></tr>"
     "</table>"
     "<p>Myší: kartu zvednete kliknutím a zahrajete dvojklikem.</p>"},
};

// A row of card pictures on the given colour, with a gap where a card is NoCard.
QImage CardRow(std::initializer_list<TCard> cards, const QColor &background, qreal dpr)
{
    // Logical pixels. Eight cards give a row 8 × (45 + 5) − 5 = 395 wide, because there is no gap
    // after the last card.
    const QSize card(45, 75);
    const int gap = 5;
    // The size is multiplied by dpr to get device pixels, so at dpr 2 an eight-card row is 790 ×
    // 150 pixels. Together with setDevicePixelRatio below, it still lays out at 395 × 75 and stays
    // sharp.
    QImage row(QSize(int(cards.size()) * (card.width() + gap) - gap, card.height()) * dpr, QImage::Format_ARGB32_Premultiplied);
    row.setDevicePixelRatio(dpr);
    // The page colour fills the gaps, the empty slots and the space around the cards' rounded
    // corners, so the row blends into the text.
    row.fill(background);
    QPainter p(&row);
    int x = 0;
    for (TCard c : cards) {
        // NoCard and any higher code draw nothing, but x still advances, so an empty slot keeps
        // its place in the row.
        if (c < NoCard) p.drawImage(QPoint(x, 0), CardPicture(CardResourceName(c), card, dpr, background));
        x += card.width() + gap;
    }
    return row;
}
}  // namespace

// The order must match Fill's numbering: the list row i is the i-th h2 heading and anchor
// "oddil<i>".
QStringList RulesHeadings()
{
    QStringList headings;
    for (const TOddil &o : Oddily) headings << QString::fromUtf8(o.heading);
    return headings;
}

TPravidla_form::TPravidla_form()
{
    setWindowTitle(QStringLiteral("Pravidla hry Tamsa"));
    setObjectName(QStringLiteral("Pravidla_form"));
    // Qt::Window keeps the form a separate top-level window, even after ShowRules gives it a
    // parent.
    setWindowFlags(Qt::Window);
    setFont(SansFont(13));
    auto *layout = new QHBoxLayout(this);
    Obsah = new QListWidget(this);
    Obsah->setObjectName(QStringLiteral("Obsah"));
    Obsah->setAccessibleName(QStringLiteral("Obsah"));
    Obsah->addItems(RulesHeadings());
    // Only the text grows with the window, because of its stretch factor of 1 below; the list
    // stays at most 170 wide.
    Obsah->setMaximumWidth(170);
    Text = new QTextBrowser(this);
    Text->setObjectName(QStringLiteral("Text"));
    // This must follow setWindowTitle, since it copies the title that is already set.
    Text->setAccessibleName(windowTitle());
    // Clicks on links are not followed by the browser itself, so the document is never replaced.
    Text->setOpenLinks(false);
    // A caret that the arrows move, so that a screen reader reads the text line by line.
    Text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    layout->addWidget(Obsah);
    layout->addWidget(Text, 1);
    // Choosing a heading shows its section and puts the caret on it, so that reading goes on from
    // there; a screen reader hears the heading as it is chosen.
    connect(Obsah, &QListWidget::currentRowChanged, this, [this](int row) {
        // Counts only level-2 blocks, so the h3 "Rady" headings inside sections are not counted.
        // For example, row 2 stops at the third h2, "Štychové hry".
        int seen = -1;
        for (QTextBlock b = Text->document()->begin(); b.isValid(); b = b.next())
            if (b.blockFormat().headingLevel() == 2 && ++seen == row) {
                Text->setTextCursor(QTextCursor(b));
                break;
            }
        // Setting the caret alone need not bring the heading to the top, so the view also scrolls
        // to the section's named anchor.
        Text->scrollToAnchor(QStringLiteral("oddil%1").arg(row));
    });
    // The text must be in place before the first row is chosen, because the row handler searches
    // its blocks.
    Fill();
    Obsah->setCurrentRow(0);
    SetPlace(this, {200, 60}, {760, 600}, TOuter::Size);
}

void TPravidla_form::Fill()
{
    // The pictures are painted on the browser's base colour, which is why a palette change must
    // repaint them.
    const QColor base = Text->palette().color(QPalette::Base);
    // The pictures are drawn at the window's device pixel ratio so they stay sharp on high-density
    // screens.
    const qreal dpr = devicePixelRatioF();
    QTextDocument *doc = Text->document();
    // Each image is registered under the exact name an Oddily body uses in img src, for example
    // "obrazek:kvarty". It must be added before setHtml so the layout can find it.
    auto picture = [doc](const char *name, const QImage &img) {
        doc->addResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(name)), img);
    };
    // Codes 24 to 31 are all eight codes of one suit, since they form SuitMask(3).
    picture("obrazek:barva", CardRow({24, 25, 26, 27, 28, 29, 30, 31}, base, dpr));
    // Four consecutive codes of one suit, the same suit bits as SuitMask(2).
    picture("obrazek:kvarty", CardRow({18, 19, 20, 21}, base, dpr));
    // Eight slots like the full-suit row, so this row is just as wide; the NoCard slots stay
    // empty.
    picture("obrazek:desitky", CardRow({NoCard, 25, 26, 27, 28, 29, NoCard, NoCard}, base, dpr));
    QString html;
    int i = 0;
    for (const TOddil &o : Oddily)
        html += QStringLiteral("<h2><a name=\"oddil%1\"></a>%2</h2>%3").arg(i++).arg(QString::fromUtf8(o.heading), QString::fromUtf8(o.body));
    // setHtml resets the view to the top, so the scroll position is saved first. A re-fill after a
    // theme change then leaves the reader where they were.
    const int scroll = Text->verticalScrollBar()->value();
    Text->setHtml(html);
    Text->verticalScrollBar()->setValue(scroll);
}

void TPravidla_form::changeEvent(QEvent *e)
{
    // The card pictures' corners are drawn in the page's colour: a new theme draws them anew.
    if (e->type() == QEvent::PaletteChange) Fill();
    QWidget::changeEvent(e);
}

void TPravidla_form::keyPressEvent(QKeyEvent *e)
{
    // Esc closes the window, as the Klávesy section of the rules promises. Every other key goes on
    // to QWidget.
    if (e->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(e);
}

void ShowRules()
{
    // The window is built only on the first call; later calls reuse it.
    if (!Pravidla_form) {
        Pravidla_form = new TPravidla_form;
        // A bare setParent resets the window flags. Passing the form's own flags keeps it a
        // top-level window owned by Form1.
        Pravidla_form->setParent(Form1, Pravidla_form->windowFlags());
    }
    // It is shown, raised and activated, so a hidden window or one buried under the board comes to
    // the front with keyboard focus.
    Pravidla_form->show();
    Pravidla_form->raise();
    Pravidla_form->activateWindow();
}
