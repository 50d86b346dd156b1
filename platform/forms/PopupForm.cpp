#include "platform/forms/PopupForm.h"

#include "platform/forms/AnswerButton.h"
#include "platform/forms/ControlEvents.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QWindow>

namespace quillo::forms {

PopupForm::PopupForm(QWidget* parent) : QDialog(parent), lastActive_(QGuiApplication::focusWindow())
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) { focusWindowChanged(now); });
}

PopupForm::~PopupForm() = default;

bool PopupForm::event(QEvent* event)
{
    if (event->type() == QEvent::DeferredDelete)
        detachEventHooks(this);
    return QDialog::event(event);
}

void PopupForm::Show(qint16 modal, QWidget* owner)
{
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags() | Qt::Dialog);
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    show();
}

bool PopupForm::Unload() { return unload(UnloadMode::Code); }

void PopupForm::setCancelButton(QAbstractButton* button)
{
    cancel_ = button;
    setAnswerButton(this, button);
}

void PopupForm::reject()
{
    // Esc, or an answer that rejects: the Cancel button decides, as a person
    // pressing it would; a form without one unloads as by its close box.
    if (!isLoaded())
        return;
    if (cancel_ && cancel_->isVisible() && cancel_->isEnabled())
        cancel_->click();
    else
        unload(UnloadMode::ControlMenu);
}

void PopupForm::focusWindowChanged(QWindow* now)
{
    // Losing the focus to another application is no change of the program's
    // active window: the window active before stays the one to compare with.
    if (!now)
        return;
    const bool activated = now == windowHandle() && lastActive_ != now;
    lastActive_ = now;
    if (activated && isLoaded())
        Form_Activate();
}

void PopupForm::Form_Activate() {}

void PopupForm::Form_QueryUnload(bool&, UnloadMode) {}

void PopupForm::Form_Unload(bool&) {}

void PopupForm::closeEvent(QCloseEvent* event)
{
    // A close that comes after the unload (its own hide) or during it is
    // the unload's own; any other is the close box.
    if (!isLoaded()) {
        event->accept();
        return;
    }
    if (unload(UnloadMode::ControlMenu))
        event->accept();
    else
        event->ignore();
}

bool PopupForm::unload(UnloadMode mode)
{
    if (state_ != State::Loaded)
        return false;
    state_ = State::Unloading;
    bool cancel = false;
    try {
        Form_QueryUnload(cancel, mode);
        if (!cancel)
            Form_Unload(cancel);
    } catch (...) {
        state_ = State::Loaded;
        throw;
    }
    if (cancel) {
        state_ = State::Loaded;
        return false;
    }
    state_ = State::Unloaded;
    hide();
    deleteLater();
    return true;
}

}  // namespace quillo::forms
