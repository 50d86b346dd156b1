#include "platform/forms/ScreenFit.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace quillo::forms {

namespace {

// Watches one showing of a window until its frame is known.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget& window, std::function<void(QWidget&)> framed)
        : QObject(&window), window_(&window), framed_(std::move(framed))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == window_ && (type == QEvent::Move || type == QEvent::Resize) && framed())
            finish();
        return false;
    }
    // Without a window manager the frame never comes: the window is kept
    // inside as it is.
    void finishAnyway()
    {
        if (window_)
            finish();
    }

private:
    bool framed() const { return window_ && window_->isVisible() && window_->frameGeometry() != window_->geometry(); }
    void finish()
    {
        QWidget* window = window_;
        window_ = nullptr;
        window->removeEventFilter(this);
        framed_(*window);
        deleteLater();
    }

    QPointer<QWidget> window_;
    std::function<void(QWidget&)> framed_;
};

// How long a window manager may take to frame a new window.
constexpr int kFrameWaitMs = 1000;

}  // namespace

void keepFrameOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen || window.isMaximized() || window.isFullScreen())
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (room.contains(frame))
        return;
    window.move(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())),
                std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height())));
}

void whenFramed(QWidget& window, std::function<void(QWidget&)> framed)
{
    auto* watch = new FrameWatch(window, std::move(framed));
    QTimer::singleShot(kFrameWaitMs, watch, [watch] { watch->finishAnyway(); });
}

void keepOnScreenWhenFramed(QWidget& window) { whenFramed(window, keepFrameOnScreen); }

void moveFrameTo(QWidget& window, QPoint frameTopLeft, QMargins frameGuess)
{
    if ((window.isVisible() && window.frameGeometry() != window.geometry()) || frameGuess.isNull()) {
        window.move(frameTopLeft);
        return;
    }
    // Unframed, a window's place is its inside's: the frame to come is
    // reckoned outside it.
    window.setGeometry(QRect(frameTopLeft + QPoint(frameGuess.left(), frameGuess.top()), window.size()));
}

Beside besideWithoutCovering(const QRect& anchor, QSize size, const QRect& room)
{
    // Under or over the anchor the window starts at the anchor's left and
    // moves left only as far as it must to end inside the room.
    const int alignedLeft = std::max(room.left(), std::min(anchor.left(), room.right() + 1 - size.width()));
    const Beside candidates[] = {
        {Side::Right, QPoint(anchor.right() + 1, anchor.top())},
        {Side::Left, QPoint(anchor.left() - size.width(), anchor.top())},
        {Side::Below, QPoint(alignedLeft, anchor.bottom() + 1)},
        {Side::Above, QPoint(alignedLeft, anchor.top() - size.height())},
    };
    for (const Beside& candidate : candidates)
        if (room.contains(QRect(candidate.topLeft, size)))
            return candidate;
    return {candidates[0].side, candidates[0].topLeft, false};
}

QPoint anchorAgainst(const QRect& placed, QSize anchorSize, Side side)
{
    switch (side) {
    case Side::Left:
        return QPoint(placed.right() + 1, placed.top());
    case Side::Below:
        return QPoint(placed.left(), placed.top() - anchorSize.height());
    case Side::Above:
        return QPoint(placed.left(), placed.bottom() + 1);
    case Side::Right:
        break;
    }
    return QPoint(placed.left() - anchorSize.width(), placed.top());
}

}  // namespace quillo::forms
