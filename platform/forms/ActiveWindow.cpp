#include "platform/forms/ActiveWindow.h"

#include "platform/forms/WindowMessages.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace quillo::forms {

namespace {

// Hands the keys that reach the program's other windows to one window's
// focus widget until the hand-over ends (see the header).
class KeyHandOver : public QObject {
public:
    KeyHandOver()
    {
        deadline_.setSingleShot(true);
        connect(&deadline_, &QTimer::timeout, this, [this] { stop(); });
    }

    void start(QWidget* window)
    {
        target_ = window;
        // Installed again, a filter only moves to the front: one copy runs.
        qApp->installEventFilter(this);
        deadline_.start(kHandOverMs);
    }

    void stop()
    {
        target_ = nullptr;
        deadline_.stop();
        if (qApp)
            qApp->removeEventFilter(this);
    }

    bool active() const { return target_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        if ((!key && !press && type != QEvent::Show) || !watched->isWidgetType() || isRedelivery(watched, event))
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!target_ || !target_->isVisible()) {
            stop();
            return false;
        }
        if (widget->window() == target_)
            return false;
        if (type == QEvent::Show) {
            // A window the program shows afterwards to take the focus is the
            // active window asked for last.
            if (widget->isWindow() && takesFocusOnShow(widget))
                stop();
            return false;
        }
        // A click in another window is the person's own choice of window; a
        // modal window or an open pop-up list takes the keys it is shown for.
        const QWidget* modal = QApplication::activeModalWidget();
        if (press || QApplication::activePopupWidget() || (modal && modal != target_)) {
            stop();
            return false;
        }
        if (type == QEvent::ShortcutOverride) {
            // Accepted, so that no shortcut of the window the key reached
            // fires: the key comes as a key press, and goes on below.
            event->accept();
            return true;
        }
        QWidget* to = target_->focusWidget() ? target_->focusWidget() : target_.data();
        const std::unique_ptr<QEvent> copy(event->clone());
        QApplication::sendEvent(to, copy.get());
        return true;
    }

private:
    static bool takesFocusOnShow(const QWidget* window)
    {
        const Qt::WindowType kind = window->windowType();
        return kind != Qt::ToolTip && kind != Qt::Popup && !(window->windowFlags() & Qt::WindowDoesNotAcceptFocus) &&
               !window->testAttribute(Qt::WA_ShowWithoutActivating);
    }

    QPointer<QWidget> target_;
    QTimer deadline_;
};

// Made on first use, when the application exists; never destroyed, so that
// no timer outlives the application at exit.
KeyHandOver& keyHandOver()
{
    static KeyHandOver& handOver = *new KeyHandOver;
    return handOver;
}

}  // namespace

void setActiveWindow(QWidget* window)
{
    if (!window)
        return;
    QWidget* top = window->window();
    top->raise();
    top->activateWindow();
    keyHandOver().start(top);
}

bool handingKeysOver() { return keyHandOver().active(); }

}  // namespace quillo::forms
