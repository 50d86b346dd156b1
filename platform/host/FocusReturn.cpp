#include "platform/host/FocusReturn.h"

#include "platform/host/DocumentWindow.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace quillo::host {

FocusReturn::FocusReturn(QObject* parent, std::function<DocumentWindow*()> target)
    : QObject(parent), target_(std::move(target))
{
    qApp->installEventFilter(this);
}

FocusReturn::~FocusReturn() = default;

bool FocusReturn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Hide || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Only a window that had the focus as it went; a window it belongs to
    // (a form under a field editor) takes the focus back by itself.
    const bool hadFocus = widget == QApplication::activeWindow() || widget == QApplication::activePopupWidget();
    if (!widget->isWindow() || qobject_cast<DocumentWindow*>(widget) || !hadFocus)
        return false;
    QWidget* owner = widget->parentWidget() ? widget->parentWidget()->window() : nullptr;
    if (owner && !qobject_cast<DocumentWindow*>(owner) && owner->isVisible())
        return false;
    // Once the hide is done and the window system has chosen a window.
    QPointer<QWidget> gone(widget);
    QTimer::singleShot(0, this, [this, gone] { giveBack(gone); });
    return false;
}

void FocusReturn::giveBack(const QPointer<QWidget>& gone)
{
    if (gone && gone->isVisible())
        return;  // shown again meanwhile
    // Another window of the program has the focus or a modal one waits: it stays.
    QWidget* active = QApplication::activeWindow();
    if ((active && active->isVisible() && !qobject_cast<DocumentWindow*>(active)) || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget())
        return;
    DocumentWindow* window = target_ ? target_() : nullptr;
    if (!window || !window->isVisible() || !window->view())
        return;
    window->raise();
    window->activateWindow();
    window->view()->setFocus(Qt::OtherFocusReason);
}

}  // namespace quillo::host
