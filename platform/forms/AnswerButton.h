#pragma once
// The button a dialog's automatic answer presses (--answer-dialogs=default).
// A dialog names it once; the answering service presses it before any
// default, Close or Cancel button, so that a popup whose default button
// would write (an editor's OK) is answered with its Cancel instead.
//
//     setAnswerButton(this, cancelButton);
//     QAbstractButton* b = answerButtonOf(dialog);   // nullptr when none is named
#include <QAbstractButton>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace quillo::forms {

// The dynamic property that names the button (a QObject*).
inline constexpr const char* kAnswerButtonProperty = "quillo.answerButton";

inline void setAnswerButton(QWidget* dialog, QAbstractButton* button)
{
    dialog->setProperty(kAnswerButtonProperty, QVariant::fromValue(static_cast<QObject*>(button)));
}

inline QAbstractButton* answerButtonOf(const QWidget* dialog)
{
    return qobject_cast<QAbstractButton*>(dialog->property(kAnswerButtonProperty).value<QObject*>());
}

}  // namespace quillo::forms
