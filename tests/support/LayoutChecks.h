#pragma once
// A laid-out form as a user sees it: every control inside the form and no
// two controls over each other, compared in the form's own coordinates.
#include <QRect>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace quillo::test {

inline QRect rectInForm(const QWidget* form, const QWidget* control)
{
    return QRect(control->mapTo(form, QPoint(0, 0)), control->size());
}

inline std::string controlName(const QWidget* control)
{
    const QString text = control->property("text").toString();
    return (text.isEmpty() ? QString::fromLatin1(control->metaObject()->className()) : text).toStdString();
}

inline void expectInsideAndApart(const QWidget* form, const QList<QWidget*>& controls)
{
    for (const QWidget* w : controls) {
        const QRect r = rectInForm(form, w);
        EXPECT_TRUE(form->rect().contains(r)) << controlName(w);
        for (const QWidget* other : controls) {
            if (other != w) {
                EXPECT_FALSE(r.intersects(rectInForm(form, other))) << controlName(w) << " / " << controlName(other);
            }
        }
    }
}

}  // namespace quillo::test
