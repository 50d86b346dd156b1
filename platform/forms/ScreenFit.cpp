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

}  // namespace quillo::forms
