#pragma once
// Drives a document window as a person does: the window shown and active,
// key and mouse events sent to the widget that has the keyboard focus.
//
//     using EditingKeys = test::DrivenWindowTest;
//     TEST_F(EditingKeys, Something) { open(QStringLiteral("Owls hunt.")); test::clickAt(view, 5); ... }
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

// A test with a document of its own in a shown, active window.
class DrivenWindowTest : public ::testing::Test {
protected:
    // Opens a new document holding `text`; its view must have the focus.
    void open(const QString& text = {})
    {
        doc = host.Documents()->Add();
        if (!text.isEmpty())
            doc->Content()->InsertAfter(text);
        focus = focusedWidget(host, doc);
        view = host.windowOf(doc)->view();
        ASSERT_EQ(focus, view);
    }
    host::HostApplication host;
    word::DocumentPtr doc;
    host::DocumentView* view = nullptr;
    QWidget* focus = nullptr;
};

// A click on the character at main-text position pos (its left half), on the focused widget.
inline void clickAt(host::DocumentView* view, int pos)
{
    int page = 0;
    QRectF at;
    ASSERT_TRUE(view->pages()->caretAt(pos, &page, &at));
    QTest::mouseClick(QApplication::focusWidget(), Qt::LeftButton, {},
                      (view->pageOrigin(page) + (at.center() + QPointF(1, 0)) * view->zoom()).toPoint());
}

// The widget point on the character at pos of any story (a note's, a
// header's on page `page` from 0, else on the first page that shows it).
inline QPoint storyPoint(host::DocumentView* view, const word::model::Story& story, int pos, int page = -1)
{
    int onPage = 0;
    QRectF at;
    EXPECT_TRUE(view->pages()->caretAt(story, pos, &onPage, &at, page)) << "no place for " << pos;
    return (view->pageOrigin(onPage) + (at.center() + QPointF(1, 0)) * view->zoom()).toPoint();
}

// A click, or a double click, there on the focused widget.
inline void clickIn(host::DocumentView* view, const word::model::Story& story, int pos, int page = -1)
{
    QTest::mouseClick(QApplication::focusWidget(), Qt::LeftButton, {}, storyPoint(view, story, pos, page));
}
// A double click comes as the window system sends it: a press and a
// release, then the double click and its release.
inline void doubleClickIn(host::DocumentView* view, const word::model::Story& story, int pos, int page = -1)
{
    const QPoint at = storyPoint(view, story, pos, page);
    QTest::mouseClick(QApplication::focusWidget(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(QApplication::focusWidget(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(QApplication::focusWidget(), Qt::LeftButton, {}, at);
}

// A key pressed `times` times on the focused widget.
inline void pressKey(Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = {})
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

}  // namespace quillo::test
