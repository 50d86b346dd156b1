#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/host/PagePainter.h"
#include "platform/word/om/Range.h"
#include "tests/support/TempDir.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::host;

// The window drawn offscreen: the page shows the document's text in black on
// white inside the margins. QUILLO_GRAB_PNG names a file to keep the picture.
TEST(WindowGrabTest, PageShowsTheTextInsideTheMargins)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral(
        "The Rise of the Printing Press\rIn the fifteenth century the printing press changed how knowledge "
        "travelled across Europe. Books that had taken months to copy by hand could be made in days, and "
        "scholars in distant cities could read the same text.\rThis paper looks at three of those changes."));
    DocumentWindow* window = host.windowOf(doc);
    window->refresh();
    window->resize(1000, 800);
    const QImage image = window->grab().toImage();
    const QString keep = qEnvironmentVariable("QUILLO_GRAB_PNG");
    test::TempDir dir;
    ASSERT_TRUE(image.save(keep.isEmpty() ? dir.file(QStringLiteral("window.png")) : keep));

    // Inside the page, left margin 96 px: black text pixels on white paper.
    const QImage page = window->view()->grab().toImage();
    int dark = 0, white = 0;
    for (int y = 16 + 96; y < 16 + 96 + 100; ++y)
        for (int x = 16 + 96; x < 16 + 96 + 600; ++x) {
            const QColor c = page.pixelColor(x, y);
            dark += c.lightness() < 80;
            white += c.lightness() > 250;
        }
    EXPECT_GT(dark, 500);
    EXPECT_GT(white, dark);
    // The margin itself is blank paper.
    for (int x = 16 + 10; x < 16 + 90; x += 7)
        EXPECT_GT(page.pixelColor(x, 16 + 120).lightness(), 250) << x;
}

// Typing, Enter, Backspace and Delete at the caret change the document, and a
// click puts the caret on the character under the mouse.
TEST(WindowEditTest, KeyboardAndMouseEditTheDocument)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    DocumentView* view = host.windowOf(doc)->view();
    view->setFocus();
    QTest::keyClicks(view, QStringLiteral("Hello wrld"));
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Hello wrld\r"));
    EXPECT_FALSE(doc->Saved());
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_O);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Hello world\r"));
    QTest::keyClick(view, Qt::Key_End);
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClicks(view, QStringLiteral("Next!"));
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Hello world\rNext\r"));
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("ello world\rNext\r"));
    // The final paragraph mark cannot be deleted.
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("ello world\rNext\r"));

    // A click on the "w" of "world" puts the caret before it.
    int page = -1;
    QRectF w;
    ASSERT_TRUE(view->pages()->caretAt(5, &page, &w));
    EXPECT_EQ(page, 0);
    QTest::mouseClick(view, Qt::LeftButton, {}, (view->pageOrigin(0) + w.center() + QPointF(2, 0)).toPoint());
    EXPECT_EQ(view->caret(), 5);
    // Clicking on the second line lands in "Next".
    ASSERT_TRUE(view->pages()->caretAt(13, &page, &w));
    QTest::mouseClick(view, Qt::LeftButton, {}, (view->pageOrigin(0) + w.center() + QPointF(1, 0)).toPoint());
    EXPECT_EQ(view->caret(), 13);
}

// RangeFromPoint finds the word under a screen point and GetPoint gives the
// screen rectangle of a range: each answers the other.
TEST(WindowHitTest, RangeFromPointAndGetPointAgree)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("Scholars read printed books.\rA second paragraph."));
    DocumentWindow* window = host.windowOf(doc);
    window->resize(1000, 800);
    window->show();

    int left = 0, top = 0, width = 0, height = 0;
    word::RangePtr printed = doc->Range(14, 21);  // "printed"
    window->GetPoint(left, top, width, height, printed);
    EXPECT_GT(width, 20);
    EXPECT_GT(height, 8);
    word::RangePtr hit = window->RangeFromPoint(left + width / 2, top + height / 2);
    ASSERT_NE(hit, nullptr);
    EXPECT_GT(hit->Start(), 14);
    EXPECT_LT(hit->Start(), 21);
    EXPECT_EQ(hit->Start(), hit->End());

    // The second paragraph lies below the first.
    int left2 = 0, top2 = 0, width2 = 0, height2 = 0;
    window->GetPoint(left2, top2, width2, height2, doc->Range(30, 36));
    EXPECT_GT(top2, top);
    // The grey desk around the page holds no text.
    const QPoint desk = window->view()->mapToGlobal(QPoint(4, 4));
    EXPECT_EQ(window->RangeFromPoint(desk.x(), desk.y()), nullptr);
    window->ScrollIntoView(printed);
}

TEST(WindowEditTest, OvertypeReplacesWithinTheParagraph)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("cat\rdog"));
    DocumentView* view = host.windowOf(doc)->view();
    host.Options()->setOvertype(true);
    view->setCaret(1);
    view->typeText(QStringLiteral("ows"));  // "c" + "ows": the paragraph mark stays
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("cows\rdog\r"));
    host.Options()->setOvertype(false);
    view->setCaret(0);
    view->typeText(QStringLiteral("A "));
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("A cows\rdog\r"));
    EXPECT_TRUE(host.DisplayScreenTips());
    host.setDisplayScreenTips(false);
    EXPECT_FALSE(host.Options()->DisplayScreenTips());
}
