#pragma once
// Typing into one of the reference form's fields as a person does, without
// the test framework (the benchmarks type so too): a click into the field,
// its window made the active one first as the click would make it, every
// key to the widget that has the focus then, and Tab to leave it. Where the
// platform activates no window (the offscreen platform refuses a form no
// click has reached before), the keys go to the field the click chose, as a
// window system would send them. Answers what went wrong, or "".
//
//     if (QString fault = typeIntoField(entryField(form, "Year,year"), "1999"); !fault.isEmpty()) ...
#include "platform/forms/Appearance.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

namespace quillo::test {

inline QString typeIntoField(QLineEdit* e, const QString& text)
{
    if (!e)
        return QStringLiteral("an entry field is missing");
    if (!e->isEnabled())
        return forms::tag(e) + QStringLiteral(" is greyed out: no key reaches it");
    if (!e->window()->isActiveWindow()) {
        e->window()->activateWindow();
        (void)QTest::qWaitForWindowActive(e->window(), 1000);
    }
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, e->rect().center());
    const bool active = e->window()->isActiveWindow();
    if (active && !QTest::qWaitFor([e] { return QApplication::focusWidget() == e; }, 1000))
        return QStringLiteral("the click left the focus elsewhere than ") + forms::tag(e);
    const auto focused = [e, active] { return active ? QApplication::focusWidget() : e; };
    QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::keyClicks(focused(), QString(c));
    QTest::keyClick(focused(), Qt::Key_Tab);
    return {};
}

}  // namespace quillo::test
