#pragma once
// Cards in motion over the board: a card laid slides from its player to its place, a trick taken
// slides to its taker at the end of its pause. The motion is only drawn: the table's state is the
// final one before a card starts to move, and nothing of the game waits for a motion.
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractAnimation;
class QWidget;
class TImage;

class TPohyb : public QObject
{
    Q_OBJECT
public:
    explicit TPohyb(QWidget *board);
    // The card that now lies on `place` slides there from `from`, after the cards sliding before it.
    void Slide(TImage *place, QWidget *from);
    // The cards on these places slide together to `to` in the last moment of a pause of `pauseMs`.
    void Take(const QList<TImage *> &places, QWidget *to, int pauseMs);
    // Every motion ends at once: each card on its place, a taken trick gone.
    void Finish();
    bool Moving() const { return !flights_.isEmpty(); }
    // Whether cards move: not offscreen, not without a pause, not where the desktop's style has
    // turned its animations off.
    bool On() const;

private:
    struct TLet {
        QPointer<TImage> place;      // where the card lands (or leaves from, when taken)
        QPointer<QWidget> from, to;  // the widgets it leaves from and goes to
        TImage *card = nullptr;      // the card drawn on its way
        QAbstractAnimation *motion = nullptr;
        bool take = false;
    };
    void Start(TLet *let, int delay, int duration);
    void Land(TLet *let);
    QWidget *board_;
    QList<TLet *> flights_;
    QList<QPointer<TImage>> bare_;  // the places of a trick taken, bare until the table is cleared
    qint64 nextStart_ = 0;  // when the next card laid may start, on the clock below
    qint64 lastFrame_ = -1;
};

// Test and benchmark seams: 1 moves the cards also offscreen, -1 never; told of every frame
// drawn of a motion (once for all the cards moving in it).
extern int PohybSeam;
extern std::function<void()> PohybFrameSeam;
