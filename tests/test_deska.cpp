// The board window, the players, the deal and the settings, through the real widgets.
#include "harness.h"
#include "napoveda_f.h"
#include "o_programu_f.h"
#include "pohyb.h"
#include "tabule.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QSlider>

// Runs the board's tests against the one live program that initTestCase starts. Each slot leaves
// the board close to how it found it (idle panel, 725 x 585 client, menus enabled, pause override
// 0), because the slots share that state and run in order.
class TestDeska : public QObject
{
    Q_OBJECT

    static void SetClient(int w, int h)
    {
        // Sets the client area, lets the queued resize and layout events run, and then checks that
        // the client really got the size asked for.
        Form1->SetClientSize(w, h);
        QTest::qWait(1);
        QCOMPARE(Form1->Klient->size(), QSize(w, h));
    }
    static QRect G(QWidget *w) { return w->geometry(); }
    // Puts the board back to no contract and no raised card and lays it out again, so a layout
    // test starts from the ordinary table layout and not the one-row Kvarty layout.
    static void Idle()
    {
        SetPanel(1, QStringLiteral("Nehraje se"));
        SelectedImage = nullptr;
        Form1->FormResize();
    }

private slots:
    void initTestCase() { StartProgram(); }

    void startState()
    {
        // The start size is 725 x 585; outerSizes later resizes the window and sets this size
        // back.
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Karetní hra Tamsa"));
        QCOMPARE(Form1->Klient->size(), QSize(725, 585));
        QCOMPARE(PanelText(0), QStringLiteral("Připraven"));
        QCOMPARE(PanelText(1), QStringLiteral("Nehraje se"));
        QCOMPARE(Form1->StatusBar1->height(), 33);
        // The status bar is 33 pixels high and sits on the client's bottom edge; the layout's
        // vertical scale is taken from the height above it.
        QCOMPARE(Form1->StatusBar1->y() + 33, Form1->Klient->height());
        QCOMPARE(Form1->StatusBar1->font().pixelSize(), 19);
        QVERIFY(Form1->StatusBar1->font().bold());
        QVERIFY(!Form1->Next_but->isVisible());
        QCOMPARE(Form1->Next_but->text(), QStringLiteral("Další hráč"));
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(HandImages[i]->objectName(), QStringLiteral("Karta%1").arg(i + 1));
            QVERIFY(!HandImages[i]->isEnabled());
        }
        for (int i = 0; i < 4; ++i) QCOMPARE(TrickImages[i]->objectName(), QStringLiteral("Image%1").arg(i + 1));
        // Before the first contract every place shows the card back.
        if (PanelText(1) == QStringLiteral("Nehraje se") && Players[0]->Hand[0] == 0)
            for (TImage *im : HandImages) QCOMPARE(im->accessibleName(), QStringLiteral("rub"));
        for (TImage *im : LayoutImages) {
            QVERIFY(!im->isVisible());
            QVERIFY(!im->isEnabled());
            QCOMPARE(im->PictureName(), QStringLiteral("PRAZDNE"));
        }
        for (QLabel *l : {Form1->StaticText1, Form1->StaticText2, Form1->StaticText3}) {
            QCOMPARE(l->text(), QStringLiteral("0"));
            QCOMPARE(l->font().pixelSize(), 28);
        }
        // 496 is the outer width that outerSizes finds after shrinking the window to 1 x 1, so the
        // minimum client width has to fit inside it.
        QVERIFY(Form1->minimumWidth() > 0 && Form1->minimumWidth() <= 496);
    }

    void menus()
    {
        QStringList titles;
        for (QAction *a : Form1->menuBar()->actions()) titles << a->text();
        // Captions keep their ampersands, because the mnemonic is part of each action's text.
        QCOMPARE(titles, (QStringList{"&Hra", "&Zobrazit", "&Trénink", "&Nápověda"}));
        auto captions = [](QMenu *m) {
            QStringList l;
            for (QAction *a : m->actions()) l << a->text();
            return l;
        };
        QCOMPARE(captions(Form1->Hra1), (QStringList{"&Start", "&Nastavení", "&Konec"}));
        QCOMPARE(captions(Form1->Zobrazit1), (QStringList{"&Stav", "&Zapis", "Poslední š&tych", "&Průběh"}));
        QCOMPARE(captions(Form1->Trenink1), (QStringList{"Č&ervené", "&Filky", "&Pr-Po", "&Všechny", "Če&rvený Král",
                                                          "&Kvarty", "&Desítky", "Maturita"}));
        // The empty caption is the separator between the hint and rules items and the about items.
        QCOMPARE(captions(Form1->Napoveda1), (QStringList{"Po&radit", "&Pravidla", "", "O &hře Tamsa", "O &programu"}));
        // Only the helps at the table have keys of their own; the hint waits for the human's move.
        const QHash<QAction *, QKeySequence> keys{{Form1->Poradit1, Qt::Key_H}, {Form1->PosledniStych1, Qt::Key_L},
                                                  {Form1->Prubeh1, Qt::Key_G}, {Form1->Pravidla1, Qt::Key_F1}};
        // keys.value returns an empty QKeySequence for any action not in the hash, so each other
        // menu item must have no shortcut at all.
        for (QMenu *m : {Form1->Hra1, Form1->Zobrazit1, Form1->Trenink1, Form1->Napoveda1})
            for (QAction *a : m->actions()) QCOMPARE(a->shortcut(), keys.value(a));
        QVERIFY(!Form1->Poradit1->isEnabled() && !Form1->PosledniStych1->isEnabled() && Form1->Prubeh1->isEnabled());

        // MenuZakaz turns off only the items that start play. Settings, the views, the rules and
        // the about items stay usable while a contract runs.
        Form1->MenuZakaz();
        const QList<QAction *> play = {Form1->Start1, Form1->Cerveny1, Form1->Filky1, Form1->PrPo1, Form1->Vsechny1,
                                       Form1->CervenyKral1, Form1->Kvarty1, Form1->Desitky1, Form1->Maturita1};
        for (QAction *a : play) QVERIFY(!a->isEnabled());
        for (QAction *a : {Form1->Nastaveni1, Form1->Konec1, Form1->Stav1, Form1->Zapis1, Form1->OhreTamsa1,
                           Form1->Oprogramu1, Form1->Pravidla1})
            QVERIFY(a->isEnabled());
        Form1->MenuPovol();
        for (QAction *a : play) QVERIFY(a->isEnabled());
    }

    void layoutAtDesignSize()
    {
        Idle();
        // At 800 x 633 both scales are 1, so the rectangles below are the design's own
        // coordinates: the hand on a 90-pixel pitch from 45, and the layout grid on a 60 x 95
        // pitch.
        SetClient(800, 633);  // the design's 600 above the status bar
        for (int i = 0; i < 8; ++i) QCOMPARE(G(HandImages[i]), QRect(90 * i + 45, 449, 80, 125));
        QCOMPARE(G(Form1->Image1), QRect(360, 216, 80, 130));
        QCOMPARE(G(Form1->Image2), QRect(270, 152, 80, 130));
        QCOMPARE(G(Form1->Image3), QRect(360, 85, 80, 130));
        QCOMPARE(G(Form1->Image4), QRect(450, 152, 80, 130));
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 8; ++k) QCOMPARE(G(LayoutImages[8 * r + k]), QRect(60 * k + 153, 95 * r + 65, 55, 90));
        QCOMPARE(Form1->Next_but->pos(), QPoint(20, 380));
        QCOMPARE(Form1->StaticText1->pos(), QPoint(27, 152));
        QCOMPARE(Form1->StaticText2->pos(), QPoint(387, 0));
        QCOMPARE(Form1->StaticText3->pos(), QPoint(763, 152));
        QCOMPARE(Form1->StaticText3->size(), QSize(24, 44));
    }

    void layoutAtStartSize()
    {
        Idle();
        // The x scale is 725 / 800 = 0.90625 and the y scale 552 / 600 = 0.92. Positions are
        // truncated, so the hand's 45, 449 becomes 40, 413 and its 80 x 125 becomes 72 x 115.
        SetClient(725, 585);
        // 552 pixels above the status bar: sy = 0.92, and the hand ends above the status bar.
        QCOMPARE(G(HandImages[0]), QRect(40, 413, 72, 115));
        QVERIFY(HandImages[0]->geometry().bottom() < Form1->StatusBar1->y());
        // The last hand card's design x is 90 * 7 + 45 = 675, and 675 * 0.90625 = 611.7 truncates
        // to 611.
        QCOMPARE(HandImages[7]->x(), 611);
        QCOMPARE(G(Form1->Image1), QRect(326, 198, 72, 119));
        for (TImage *im : TrickImages) QCOMPARE(im->size(), QSize(72, 119));
        // Layout cells scale the same way: 153 * 0.90625 -> 138, 65 * 0.92 -> 59, 55 -> 49 and 90
        // -> 82.
        QCOMPARE(G(LayoutImages[0]), QRect(138, 59, 49, 82));
        QCOMPARE(Form1->StaticText3->x(), 691);
        QCOMPARE(Form1->Next_but->pos(), QPoint(18, 349));
        QCOMPARE(Form1->Next_but->size(), QSize(65, 27));  // never scaled
        // A raised card stands 10 design units higher, also after the board is laid out again.
        SelectedImage = HandImages[2];
        Form1->FormResize();
        // The raised card's design y is 449 - 10 = 439, and 439 * 0.92 = 403.9 gives 403, so the
        // lift is scaled and not added after scaling.
        QCOMPARE(HandImages[2]->y(), 403);
        QCOMPARE(HandImages[1]->y(), 413);
        Idle();
    }

    void kvartyRow()
    {
        SetClient(725, 585);
        // In every mode but Kvarty, the four trick places form a cross, so the bottom and top
        // places sit at different heights.
        for (const QString &mode : {ContractName(Desitky), ContractName(Maturita), QStringLiteral("Nehraje se"),
                                    ContractName(Cervene), ContractName(CervenyKral)}) {
            SetPanel(1, mode);
            Form1->FormResize();
            QVERIFY2(Form1->Image1->y() != Form1->Image3->y(), qPrintable(mode));
        }
        SetPanel(1, ContractName(Kvarty));
        Form1->FormResize();
        // For Kvarty the four trick places stand in one row at design y 152, with lefts 90 apart.
        const int lefts[4] = {225, 315, 405, 495};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(TrickImages[i]->y(), int(152 * 0.92f));
            // At the start size this gives y 139 and x 203, 285, 367 and 448.
            QCOMPARE(TrickImages[i]->x(), int(lefts[i] * 0.90625));
        }
        // Resizing keeps the row while Kvarty runs.
        SetClient(800, 633);
        for (int i = 0; i < 4; ++i) QCOMPARE(G(TrickImages[i]), QRect(lefts[i], 152, 80, 130));
        Idle();
        SetClient(725, 585);
    }

    void raisedCardAfterResize()
    {
        Idle();
        SetClient(725, 585);
        // Clicks reach only enabled images; a disabled one does not rise.
        QTest::mouseClick(HandImages[3], Qt::LeftButton);
        QVERIFY(!SelectedImage);
        for (TImage *im : HandImages) im->setEnabled(true);
        QTest::mouseClick(HandImages[3], Qt::LeftButton);
        QCOMPARE(SelectedImage, HandImages[3]);
        QCOMPARE(HandImages[3]->y(), 403);
        // Only one card is raised at a time. Selecting another one drops the earlier card back to
        // the hand line.
        QTest::mouseClick(HandImages[5], Qt::LeftButton);  // a second card: the first goes back
        QCOMPARE(HandImages[3]->y(), 413);
        QCOMPARE(HandImages[5]->y(), 403);
        QTest::mouseClick(HandImages[5], Qt::LeftButton);  // clicking it again keeps it raised
        QCOMPARE(HandImages[5]->y(), 403);
        SetClient(800, 633);
        // At the design size the raised card is at 449 - 10 = 439, and back at 725 x 585 it is at
        // 403 again, so the raise survives each relayout.
        QCOMPARE(HandImages[5]->y(), 439);
        QCOMPARE(HandImages[4]->y(), 449);
        SetClient(725, 585);
        QCOMPARE(HandImages[5]->y(), 403);
        // Turns the hand back off so that later click tests start from disabled images.
        for (TImage *im : HandImages) im->setEnabled(false);
        Idle();
    }

    // By each seat its name (live with the settings) and its points, clear of the counts and cards;
    // a contract's aim over the table, clear of the table's cards, until its first pause is over.
    void seatsAndAim()
    {
        // A name with markup is escaped in the seat's visible rich text but kept verbatim in its
        // accessible name.
        nastaveni_form->Jmeno2->setText(QStringLiteral("Zdena <b>"));
        QVERIFY(Form1->Jmenovka2->text().contains(QStringLiteral("Zdena &lt;b&gt;")));
        QVERIFY(Form1->Jmenovka2->accessibleName().startsWith(QStringLiteral("Zdena <b>, v této hře ")));
        nastaveni_form->Jmeno2->setText(QStringLiteral("Počítač2"));
        // The longest aim text is the hardest case for the plate, which must not overlap any card
        // at the small, start and large sizes.
        StartContract(Desitky);  // the longest aim
        for (QSize size : {QSize(725, 585), QSize(560, 480), QSize(1400, 1000)}) {
            SetClient(size.width(), size.height());
            // These are the widgets no name plate may overlap: the counts, the status bar, the aim
            // plate, the hand and the layout grid.
            QList<QWidget *> apart = {Form1->StaticText1, Form1->StaticText2, Form1->StaticText3, Form1->StatusBar1, Form1->Tabule1};
            for (TImage *im : HandImages) apart << im;
            for (TImage *im : LayoutImages) apart << im;
            for (QLabel *l : {Form1->Jmenovka0, Form1->Jmenovka1, Form1->Jmenovka2, Form1->Jmenovka3})
                for (QWidget *w : apart) QVERIFY2(!l->geometry().intersects(w->geometry()), qPrintable(l->objectName() + ' ' + w->objectName()));
            for (TImage *im : TrickImages) QVERIFY(!Form1->Tabule1->geometry().intersects(im->geometry()));
            QVERIFY(Form1->Tabule1->isVisible() && Form1->Tabule1->accessibleName() == ContractAim(Desitky));
        }
        // The aim plate stays up only until the contract's first pause has run out.
        WaitForTimer();
        QVERIFY(!Form1->Tabule1->isVisible());
        // StartContract leaves the play items disabled, so they are turned back on for the slots
        // that follow.
        Form1->MenuPovol();
        Idle();
        SetClient(725, 585);
    }

    // A card laid is in the game's state at once and is drawn sliding from its player to its
    // place; a trick taken slides to its taker and leaves its places bare until the table is
    // cleared; a menu opened ends the motion at once.
    void cardsMove()
    {
        Idle();
        PohybSeam = 1;
        // A 600 ms override keeps the laying and taking animations long enough for the mid-flight
        // checks to catch them.
        PauseOverrideMs = 600;
        StartContract(Cervene);
        THrac &p = *Players[1];
        const TCard card = p.Hand[0];
        // The painted colour of the empty place, used below to tell a bare place from one that
        // shows a card.
        const QColor bare = PaintedColours(Form1->Image2).first;
        LayCard(p, 0, Form1->Image2);
        // The game state changes at once: the trick slot, the played flag and seat 1's count, down
        // from 8 to 7, all update before the picture arrives.
        QVERIFY(TrickCards[1] == card && PlayedCards[card] && p.CountLabel->text() == QStringLiteral("7"));
        QCOMPARE(PaintedColours(Form1->Image2).first, bare);  // on its way
        // The flying card is a separate child image, found by its object name.
        auto *let = Form1->Klient->findChild<TImage *>(QStringLiteral("Let"));
        QTRY_VERIFY(let && let->isVisible());
        QCOMPARE(let->PictureName(), CardResourceName(card));
        // The card starts at seat 1's count on the left and has not yet reached its place.
        QVERIFY(let->x() < Form1->Image2->x() && let->x() + let->width() / 2 >= p.CountLabel->x());
        QTRY_VERIFY(!Form1->Pohyb1->Moving());
        QVERIFY(PaintedColours(Form1->Image2).first != bare);  // landed
        // The taking animation moves all four trick images toward seat 1's count over 300 ms.
        Form1->Pohyb1->Take({TrickImages, TrickImages + 4}, p.CountLabel, 300);
        QTRY_VERIFY(!Form1->Pohyb1->Moving());
        QCOMPARE(PaintedColours(Form1->Image2).first, bare);
        // The places look bare after the take, but the trick slot keeps its card until the table
        // is cleared.
        QCOMPARE(TrickCards[1], card);
        LayCard(p, 1, Form1->Image3);
        QVERIFY(Form1->Pohyb1->Moving());
        // Opening a menu finishes the motion in progress at once, and the earlier card is still
        // painted at its place.
        Form1->Hra1->popup(Form1->mapToGlobal(QPoint(10, 10)));
        QVERIFY(!Form1->Pohyb1->Moving() && PaintedColours(Form1->Image2).first != bare);
        Form1->Hra1->close();
        PohybSeam = 0;
        PauseOverrideMs = 0;
        // Clears the trick by hand, picture and slot together, because this test never finishes
        // the trick.
        for (int s = 0; s < 4; ++s) TrickImages[s]->LoadPicture(CardResourceName(NoCard)), TrickCards[s] = NoCard;
        Form1->MenuPovol();
        Idle();
    }

    void dealOrder()
    {
        // Order 0 deals each hand in falling card order and order 1 in rising order, which the
        // comparison with the previous card checks.
        for (int order : {0, 1}) {
            nastaveni_form->RadioGroup1->SetItemIndex(order);
            for (int round = 0; round < 50; ++round) {
                DealCards();
                // The four hands hold 4 * 8 = 32 cards, and seen catches any card dealt twice
                // across them.
                bool seen[32] = {};
                for (THrac *p : Players) {
                    QCOMPARE(p->CardCount, 8);
                    for (int i = 0; i < 8; ++i) {
                        QVERIFY(p->Hand[i] < NoCard);
                        QVERIFY(!seen[p->Hand[i]]);
                        seen[p->Hand[i]] = true;
                        if (i > 0) QVERIFY(order == 0 ? p->Hand[i] < p->Hand[i - 1] : p->Hand[i] > p->Hand[i - 1]);
                    }
                    // Only seats with a count label show a count, so the human's seat is skipped.
                    if (p->CountLabel) QCOMPARE(p->CountLabel->text(), QStringLiteral("8"));
                }
            }
        }
        // Sets the settings back to their default order so that later deals sort as the other
        // tests expect.
        nastaveni_form->RadioGroup1->SetItemIndex(0);
    }

    void dealIsFair()
    {
        // Each seat gets 8 of the 32 cards, so it holds a given card with chance 1/4.
        const int deals = 4000;
        int got[4][32] = {};
        for (int d = 0; d < deals; ++d) {
            DealCards();
            for (THrac *p : Players)
                for (TCard c : p->Hand) ++got[p->Seat][c];
        }
        // 1000 expected per seat and card, standard deviation about 27.
        for (int s = 0; s < 4; ++s)
            for (int c = 0; c < 32; ++c)
                QVERIFY2(got[s][c] > 860 && got[s][c] < 1140, qPrintable(QStringLiteral("seat %1 card %2: %3").arg(s).arg(c).arg(got[s][c])));
    }

    void handPicturesFollowTheDeal()
    {
        DealCards();
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(HandImages[i]->PictureName(), CardResourceName(Players[0]->Hand[i]));
            QCOMPARE(HandImages[i]->accessibleName(), PictureDescription(CardResourceName(Players[0]->Hand[i])));
            QVERIFY(HandImages[i]->isVisible());
        }
        const TCard c = Players[0]->Hand[0];
        static const char *suits[4] = {"červené", "žaludy", "kule", "zelené"};
        // The first word of a card's accessible name is its suit, found by the card's suit index
        // in this list.
        QVERIFY(HandImages[0]->accessibleName().startsWith(QString::fromUtf8(suits[Suit(c)])));
    }

    void startContract()
    {
        SetClient(725, 585);
        Idle();
        QVERIFY(Form1->Image1->y() != Form1->Image2->y());
        // Makes the state dirty on purpose (every card played, a card in slot 2, a raised card) so
        // the checks below show that StartContract clears all of it.
        for (bool &b : PlayedCards) b = true;
        TrickCards[2] = 5;
        SelectedImage = HandImages[1];
        StartContract(Kvarty);
        QCOMPARE(PanelText(1), QStringLiteral("Kvarty"));
        // The deal's own layout pass already laid the table out in a row.
        for (TImage *im : TrickImages) QCOMPARE(im->y(), Form1->Image1->y());
        QVERIFY(!SelectedImage);
        for (int s = 0; s < 4; ++s) {
            QCOMPARE(TrickCards[s], NoCard);
            QCOMPARE(TrickImages[s]->PictureName(), QStringLiteral("PRAZDNE"));
            QCOMPARE(TrickImages[s]->accessibleName(), QStringLiteral("prázdné"));
        }
        for (bool b : PlayedCards) QVERIFY(!b);
        QVERIFY(!Form1->Start1->isEnabled());
        QVERIFY(!Form1->Kvarty1->isEnabled());
        QVERIFY(Form1->Nastaveni1->isEnabled());
        QCOMPARE(PanelText(0), QStringLiteral("Připraven"));  // untouched until play begins

        StartContract(Filky);
        QCOMPARE(PanelText(1), QStringLiteral("Filky"));
        // Starting another contract lays the table out as a cross again.
        QVERIFY(Form1->Image1->y() != Form1->Image2->y());
        Form1->MenuPovol();
        Idle();
    }

    void players()
    {
        // A standalone seat-0 player. It starts on the move and starts the round, with no count
        // label and an empty name.
        THrac human(false, 0, true);
        QVERIFY(human.OnMove && human.StartsRound);
        QCOMPARE(human.Score, 0);
        QCOMPARE(human.CardCount, 0);
        QVERIFY(!human.CountLabel);
        QCOMPARE(human.GetLevel(), 0);
        QVERIFY(human.Name.isEmpty());
        // A seat-2 computer player picks up the top count label. The live players at seats 1 and 3
        // use the side labels.
        THrac top(true, 2, false);
        QCOMPARE(top.CountLabel, Form1->StaticText2);
        QVERIFY(!top.OnMove && !top.StartsRound && top.IsComputer);
        QCOMPARE(Players[1]->CountLabel, Form1->StaticText1);
        QCOMPARE(Players[3]->CountLabel, Form1->StaticText3);

        // The human's card shows in his hand image; a computer's only in its count.
        HandImages[0]->LoadPicture(QStringLiteral("PRAZDNE"));
        Form1->StaticText2->setText(QStringLiteral("5"));
        human.AddCard(17);
        QCOMPARE(human.Hand[0], TCard(17));
        QCOMPARE(human.CardCount, 1);
        // Cards added to the human's hand show at once in the hand image with the same index. The
        // top seat's count, set to 5 here, is left alone.
        QCOMPARE(HandImages[0]->PictureName(), QStringLiteral("KULE8"));
        QCOMPARE(Form1->StaticText2->text(), QStringLiteral("5"));
        const QString before = HandImages[1]->PictureName();
        top.AddCard(30);
        top.AddCard(31);
        QCOMPARE(top.CardCount, 2);
        QCOMPARE(top.Hand[1], TCard(31));
        // A computer's card only changes its count label. The hand image checked before stays as
        // it was.
        QCOMPARE(Form1->StaticText2->text(), QStringLiteral("2"));
        QCOMPARE(HandImages[1]->PictureName(), before);
        top.ResetHand();
        QCOMPARE(top.CardCount, 0);
        QCOMPARE(top.Hand[1], TCard(31));  // the bytes stay until the next deal
        QCOMPARE(Form1->StaticText2->text(), QStringLiteral("0"));
        top.SetLevel(1);
        QCOMPARE(top.GetLevel(), 1);
        // The throwaway players have written to the board's hand image and the top count, so a
        // fresh deal puts the real players' state back.
        DealCards();
    }

    void outerSizes()
    {
        // Outer sizes include whatever frame the platform gives a window.
        const QList<QPair<QWidget *, QSize>> windows = {{nastaveni_form, {501, 370}}, {Maturita_form, {164, 354}},
                                                        {napoveda_form, {458, 384}}, {O_programu_form, {554, 347}}};
        // Each dialog is shown and exposed before its frame is measured, since frames are only
        // known once a window is on the screen.
        for (const auto &[w, outer] : windows) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QCOMPARE(w->frameGeometry().size(), outer);
            w->hide();
        }
        QSize standings;
        // ShowStandings runs its own modal loop. This timer fires inside that loop, measures the
        // active modal window and closes it, so the call below can return.
        QTimer::singleShot(0, [&] {
            QWidget *w = QApplication::activeModalWidget();
            standings = w->frameGeometry().size();
            w->close();
        });
        ShowStandings(ZadnaHra);
        QCOMPARE(standings, QSize(300, 100));
        // Asking for 1 x 1 makes the window keep its minimum size, measured with its frame.
        Form1->resize(1, 1);
        QTest::qWait(1);
        QCOMPARE(Form1->frameGeometry().size(), QSize(496, 500));
        // Puts back the start size, which the layout slots depend on.
        SetClient(725, 585);
    }

    void seedsMomentsApart()
    {
        // Programs started a moment apart deal different games: seeded back to back, within
        // the same millisecond, the generator still starts anew each time.
        QSet<int> first;
        for (int i = 0; i < 5; ++i) {
            Randomize();
            // Five seedings in a row must give five different first draws. One repeat would shrink
            // the set below 5.
            first << Random(1 << 30);
        }
        QCOMPARE(first.size(), 5);
    }

    void settingsDefaults()
    {
        QCOMPARE(nastaveni_form->windowTitle(), QStringLiteral("Nastavení"));
        QCOMPARE(nastaveni_form->TrackBar1->value(), 3);
        QCOMPARE(nastaveni_form->TrackBar1->minimum(), 1);
        QCOMPARE(nastaveni_form->TrackBar1->maximum(), 10);
        QCOMPARE(nastaveni_form->RadioGroup1->ItemIndex(), 0);
        QCOMPARE(nastaveni_form->RadioGroup1->Items(), (QStringList{"Menší vpravo", "Větší vpravo"}));
        const QStringList names = {"Hráč", "Počítač1", "Počítač2", "Počítač3"};
        QComboBox *combos[4] = {nastaveni_form->ComboBox0, nastaveni_form->ComboBox1, nastaveni_form->ComboBox2,
                                nastaveni_form->ComboBox3};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(Players[i]->Name, names[i]);
            QCOMPARE(combos[i]->currentText(), QStringLiteral("nízká"));
            QCOMPARE(combos[i]->count(), 3);
            QCOMPARE(combos[i]->itemText(1), QStringLiteral("střední"));
            QCOMPARE(combos[i]->itemText(2), QStringLiteral("vysoká"));
            QVERIFY(!combos[i]->isEditable());
        }
        // Tab order: track bar, OK, radio group, the names, the strengths.
        QList<QWidget *> chain;
        QWidget *w = nastaveni_form->TrackBar1;
        // Walks at most 60 steps of the focus chain and keeps each widget that takes Tab focus
        // only once, since the chain loops back to its start.
        for (int i = 0; i < 60; ++i, w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && !chain.contains(w)) chain << w;
        // QList::value gives a null pointer past the end, so a short chain fails the comparison
        // instead of crashing.
        QCOMPARE(chain.value(1), nastaveni_form->Button1);
        const int j = chain.indexOf(nastaveni_form->Jmeno0);
        // The track bar, OK and at least one radio button come before the first name field.
        QVERIFY(j >= 3);
        // The four name fields follow one another, and the first strength box comes right after
        // the last name.
        QCOMPARE(chain.value(j + 3), nastaveni_form->Jmeno3);
        QCOMPARE(chain.value(j + 4), nastaveni_form->ComboBox0);
    }

    void settingsTakeEffectAtOnce()
    {
        // The timer fires once the modal settings dialog, opened by the trigger below, is running
        // its loop.
        QTimer::singleShot(0, [] {
            QLineEdit *e = nastaveni_form->Jmeno1;
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
            // Clearing the field empties the player's name at once, because names follow each edit
            // and not the OK button.
            QVERIFY(Players[1]->Name.isEmpty());
            QString typed;
            for (QChar ch : QStringLiteral("Žofie")) {
                QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
                typed += ch;
                // The typed text is checked after every character, with no waiting for the dialog
                // to close.
                QCOMPARE(Players[1]->Name, typed);
            }
            nastaveni_form->ComboBox2->setCurrentIndex(1);
            QTest::mouseClick(nastaveni_form->Button1, Qt::LeftButton);
        });
        Form1->Nastaveni1->trigger();  // modal: returns when OK closes it
        QVERIFY(!nastaveni_form->isVisible());
        QCOMPARE(Players[1]->Name, QStringLiteral("Žofie"));
        QCOMPARE(Players[2]->GetLevel(), 1);
        // Only the changed strength box moves its player's level. Seat 3 keeps the default 0.
        QCOMPARE(Players[3]->GetLevel(), 0);
        // The close box keeps the changes as well.
        QTimer::singleShot(0, [] {
            nastaveni_form->Jmeno1->setText(QStringLiteral("Počítač1"));
            nastaveni_form->ComboBox2->setCurrentIndex(0);
            // Closing the dialog with its close box, without OK, still keeps the edits.
            nastaveni_form->close();
        });
        Form1->Nastaveni1->trigger();
        QCOMPARE(Players[1]->Name, QStringLiteral("Počítač1"));
        QCOMPARE(Players[2]->GetLevel(), 0);

        // The deal reads the order at every deal.
        nastaveni_form->RadioGroup1->SetItemIndex(1);
        DealCards();
        // The order is read again at each deal: with order 1 the hand rises from the first card to
        // the last.
        QVERIFY(Players[0]->Hand[0] < Players[0]->Hand[7]);
        nastaveni_form->RadioGroup1->SetItemIndex(0);
        DealCards();
        QVERIFY(Players[0]->Hand[0] > Players[0]->Hand[7]);
    }

    void pauseReadAtEveryPause()
    {
        PauseOverrideMs = -1;
        QElapsedTimer t;
        nastaveni_form->TrackBar1->setValue(1);
        t.start();
        WaitForTimer();
        const qint64 short_ = t.elapsed();
        // The interval is read from the track bar when each pause starts: 500 ms per step, so 1
        // gives 500 and 2 gives 1000.
        QCOMPARE(Form1->Timer1->interval(), 500);
        nastaveni_form->TrackBar1->setValue(2);
        t.start();
        WaitForTimer();
        const qint64 long_ = t.elapsed();
        QCOMPARE(Form1->Timer1->interval(), 1000);
        // Never shorter than set; how much longer, a busy machine decides.
        QVERIFY2(short_ >= 490 && long_ >= 990, qPrintable(QStringLiteral("%1 %2").arg(short_).arg(long_)));
        QVERIFY(TimerElapsed);
        QVERIFY(!Form1->Timer1->isActive());  // one tick per pause
        // At the top value, 10, a pause would last 5000 ms. The queued call checks that interval
        // and then runs the tick handler itself from inside the wait, so the test does not sit
        // through it.
        nastaveni_form->TrackBar1->setValue(10);
        QTimer::singleShot(0, [] { QCOMPARE(Form1->Timer1->interval(), 5000); Form1->Timer1Timer(); });
        WaitForTimer();
        // Puts back the default pause of 3 that settingsDefaults expects.
        nastaveni_form->TrackBar1->setValue(3);
        PauseOverrideMs = 0;
    }
};

// Builds the application object and runs the slots once each in declaration order, starting with
// initTestCase, which starts the program that all later slots share.
QTEST_MAIN(TestDeska)
#include "test_deska.moc"
