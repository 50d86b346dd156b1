#include "platform/host/FocusReturn.h"

#include "platform/host/DocumentWindow.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace quillo::host {

namespace {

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
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
        // The focus left the program (its window went, or another program
        // took it): looked at once the window system has settled.
        if (!now)
            QTimer::singleShot(0, this, [this] { giveBack(); });
    });
    qApp->installEventFilter(this);
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Hide || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() || qobject_cast<DocumentWindow*>(widget))
        return false;
    // A window that had the focus went; the window system may leave the
    // focus with it, hidden, or with nobody.
    const QWindow* focus = QGuiApplication::focusWindow();
    if (!focus || focus == widget->windowHandle())
        QTimer::singleShot(0, this, [this] { giveBack(); });
    return false;
}

void FocusReturn::giveBack()
{
    // Another window of the program took the focus meanwhile: it keeps it.
    if (programHasFocus())
        return;
    DocumentWindow* window = target_ ? target_() : nullptr;
    if (!window || !window->isVisible() || !window->view())
        return;
    window->raise();
    window->activateWindow();
    window->view()->setFocus(Qt::OtherFocusReason);
}

}  // namespace quillo::host
