#include "platform/host/FocusReturn.h"

#include "platform/host/DocumentWindow.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace quillo::host {

namespace {

// How long the window system gets to hand the focus to another window of
// the program itself (the form a closed field editor stood beside).
constexpr int kSettleMs = 150;

// Whether a window of the program that is shown has the focus.
bool programHasFocus()
{
    const QWindow* focus = QGuiApplication::focusWindow();
    return (focus && focus->isVisible()) || QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

}  // namespace

FocusReturn::FocusReturn(QObject* parent, std::function<DocumentWindow*()> target)
    : QObject(parent), target_(std::move(target))
{
    qApp->installEventFilter(this);
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Hide || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() || qobject_cast<DocumentWindow*>(widget))
        return false;
    // A window that belongs to another (a field editor beside the reference
    // form) leaves the focus to that one.
    const QWidget* owner = widget->parentWidget() ? widget->parentWidget()->window() : nullptr;
    if (owner && owner->isVisible() && !qobject_cast<const DocumentWindow*>(owner))
        return false;
    // The window that has the focus goes: the window system may leave the
    // focus with it, hidden, or with nobody. (A window hidden while another
    // program has the focus leaves that focus alone.)
    if (widget->windowHandle() && QGuiApplication::focusWindow() == widget->windowHandle()) {
        const QPointer<QWindow> gone = widget->windowHandle();
        QTimer::singleShot(kSettleMs, this, [this, gone] { giveBack(gone); });
    }
    return false;
}

void FocusReturn::giveBack(const QPointer<QWindow>& gone)
{
    // Only where the focus stayed with the window that went, or went
    // nowhere: a window that took it meanwhile keeps it.
    const QWindow* focus = QGuiApplication::focusWindow();
    if ((focus && focus != gone) || (gone && gone->isVisible()) || programHasFocus())
        return;
    DocumentWindow* window = target_ ? target_() : nullptr;
    if (!window || !window->isVisible() || !window->view())
        return;
    window->raise();
    window->activateWindow();
    window->view()->setFocus(Qt::OtherFocusReason);
}

}  // namespace quillo::host
