#include "pohyb.h"

#include "ovladace.h"
#include "plocha.h"

#include <QElapsedTimer>
#include <QEasingCurve>
#include <QGuiApplication>
#include <QLabel>
#include <QSequentialAnimationGroup>
#include <QStyle>
#include <QVariantAnimation>

int PohybSeam = 0;
std::function<void()> PohybFrameSeam;

namespace {
QElapsedTimer &Clock()
{
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock;
}

// A rect of the given size centred on a widget, in the board's coordinates.
QRectF Around(const QWidget *w, QSizeF size, const QWidget *board)
{
    const QPointF centre = QRectF(w->mapTo(board, QPoint()), w->size()).center();
    return QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
}

QRectF Between(const QRectF &a, const QRectF &b, qreal t)
{
    return QRectF(a.topLeft() + (b.topLeft() - a.topLeft()) * t, a.size() + (b.size() - a.size()) * t);
}
}  // namespace

TPohyb::TPohyb(QWidget *board) : QObject(board), board_(board) {}

bool TPohyb::On() const
{
    if (PohybSeam) return PohybSeam > 0;
    return QGuiApplication::platformName() != QLatin1String("offscreen") && PauseMs() > 0 &&
           board_->style()->styleHint(QStyle::SH_Widget_Animation_Duration, nullptr, board_) > 0;
}

void TPohyb::Slide(TImage *place, QWidget *from)
{
    if (!On() || !from) return;
    // In turn, each card a sixth of the pause: three cards laid before a pause are in place well
    // before the trick is taken at its end.
    const int duration = qBound(80, PauseMs() / 6, 220);
    const qint64 now = Clock().elapsed(), start = qMax(now, nextStart_);
    nextStart_ = start + duration;
    auto *let = new TLet{place, from, place};
    place->SetVeiled(true);  // the card is on its way
    Start(let, int(start - now), duration);
}

void TPohyb::Take(const QList<TImage *> &places, QWidget *to, int pauseMs)
{
    if (!On() || !to) return;
    const int duration = qBound(80, pauseMs / 5, 300);
    for (TImage *place : places) {
        if (place->PictureName() == CardResourceName(NoCard)) continue;
        auto *let = new TLet{place, place, to};
        let->take = true;
        Start(let, qMax(0, pauseMs - duration - 20), duration);
    }
}

void TPohyb::Start(TLet *let, int delay, int duration)
{
    let->card = new TImage(board_);
    let->card->setObjectName(QStringLiteral("Let"));
    let->card->setAttribute(Qt::WA_TransparentForMouseEvents);
    let->card->setFocusPolicy(Qt::NoFocus);
    let->card->LoadPicture(let->place->PictureName());
    let->card->hide();
    auto *move = new QVariantAnimation;
    move->setStartValue(0.0);
    move->setEndValue(1.0);
    move->setDuration(duration);
    move->setEasingCurve(let->take ? QEasingCurve::InQuad : QEasingCurve::OutCubic);
    // Both ends are read at every frame, so that a card lands where its place is now.
    connect(move, &QVariantAnimation::valueChanged, let->card, [this, let](const QVariant &v) {
        if (!let->place || !let->from || !let->to) return;
        const QSizeF size = let->place->size();
        const QRectF from = let->take ? QRectF(let->place->geometry()) : Around(let->from, size, board_);
        const QRectF to = let->take ? Around(let->to, size * 0.6, board_) : QRectF(let->place->geometry());
        if (!let->card->isVisible()) {
            if (let->take) {
                let->place->SetVeiled(true);
                bare_ << let->place;
            }
            let->card->show();
            let->card->raise();
            // A computer's card comes from behind its count.
            if (auto *count = qobject_cast<QLabel *>(let->from.data())) count->raise();
        }
        let->card->setGeometry(Between(from, to, v.toReal()).toRect());
        if (PohybFrameSeam && Clock().elapsed() != std::exchange(lastFrame_, Clock().elapsed())) PohybFrameSeam();
    });
    auto *group = new QSequentialAnimationGroup(this);
    if (delay > 0) group->addPause(delay);
    group->addAnimation(move);
    let->motion = group;
    connect(group, &QAbstractAnimation::finished, this, [this, let] { Land(let); });
    flights_ << let;
    group->start();
}

void TPohyb::Land(TLet *let)
{
    if (!flights_.removeOne(let)) return;
    // A card laid shows on its place; a taken trick's place stays bare until the table is cleared.
    if (let->place && !let->take) let->place->SetVeiled(false);
    let->motion->stop();
    let->motion->deleteLater();
    delete let->card;
    delete let;
}

void TPohyb::Finish()
{
    while (!flights_.isEmpty()) {
        TLet *let = flights_.first();
        if (let->place) let->place->SetVeiled(false);
        Land(let);
    }
    for (const QPointer<TImage> &place : std::exchange(bare_, {}))
        if (place) place->SetVeiled(false);
    nextStart_ = 0;
}
