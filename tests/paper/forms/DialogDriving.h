#pragma once
// Finding and working the controls of the program's dialogs as a person
// does: a dialog by its title, a control by its caption, the text box beside
// a label, clicks on buttons and boxes, typing over a text box's text.
//
//     QDialog* startup = visibleDialog("Start your QuilloPaper");
//     click(control<QPushButton>(startup, "OK"));
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {

// The titles of the dialogs that show.
inline QStringList visibleDialogs()
{
    QStringList titles;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
            titles << d->windowTitle();
    return titles;
}

inline QDialog* visibleDialog(const QString& title)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(w);
        if (d && d->isVisible() && d->windowTitle() == title)
            return d;
    }
    return nullptr;
}

// The visible control of kind T whose caption is `text` (the accelerator's
// ampersand aside).
template <class T>
inline T* control(QWidget* dialog, const QString& text)
{
    for (T* c : dialog->findChildren<T*>())
        if (c->isVisibleTo(dialog) && c->text().remove(QLatin1Char('&')) == text)
            return c;
    return nullptr;
}

// The text box on the same line as the label captioned `caption`.
inline QLineEdit* fieldBeside(QWidget* dialog, const QString& caption)
{
    QLabel* label = control<QLabel>(dialog, caption);
    if (!label)
        return nullptr;
    const int y = label->mapTo(dialog, label->rect().center()).y();
    for (QLineEdit* e : dialog->findChildren<QLineEdit*>()) {
        if (!e->isVisibleTo(dialog))
            continue;
        const QRect r(e->mapTo(dialog, QPoint(0, 0)), e->size());
        if (r.top() <= y && y <= r.bottom() && r.left() > label->mapTo(dialog, QPoint(0, 0)).x())
            return e;
    }
    return nullptr;
}

// With QUILLO_GRAB_DIR set, what the person saw is kept there to be looked at.
inline void keepForLooking(const QImage& image, const QString& name)
{
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        image.save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QLatin1Char('/') + name);
}

// A click in the middle of a button or a text box; on the small square or
// circle of a check box or an option, as its caption may end before the
// middle of the control.
inline void click(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isEnabled());
    const bool indicator = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
    const QPoint at = indicator ? QPoint(7, w->height() / 2) : w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
}

// Replaces a text box's text by typing, as a person does after selecting it.
inline void typeInto(QLineEdit* e, const QString& text)
{
    ASSERT_NE(e, nullptr);
    click(e);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, text);
}

}  // namespace quillo::test
