#pragma once
// Drives a document window as a person does: the window shown and active,
// key and mouse events sent to the widget that has the keyboard focus.
//
//     QWidget* focus = test::focusedWidget(host, doc);   // the document view
//     test::clickAt(view, 19);                            // a click on position 19
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/host/PagePainter.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {

// Shows the document's window, makes it active and answers the widget that
// has the keyboard focus there.
inline QWidget* focusedWidget(host::HostApplication& host, const word::DocumentPtr& doc)
{
    host::DocumentWindow* window = host.windowOf(doc);
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    QApplication::processEvents();
    return QApplication::focusWidget();
}

// A click on the character at main-text position pos (its left half), on the focused widget.
inline void clickAt(host::DocumentView* view, int pos)
{
    int page = 0;
    QRectF at;
    ASSERT_TRUE(view->pages()->caretAt(pos, &page, &at));
    QTest::mouseClick(QApplication::focusWidget(), Qt::LeftButton, {},
                      (view->pageOrigin(page) + (at.center() + QPointF(1, 0)) * view->zoom()).toPoint());
}

}  // namespace quillo::test
