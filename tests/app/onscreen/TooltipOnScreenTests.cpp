// The tooltip as X11 shows it, without a compositing window manager: the
// pixels on screen inside the tooltip's shape are the tooltip's own (no black
// band above its text where its tail leaves room), and a second tooltip
// shown while one is up hides the first.
#include "platform/forms/WindowHandles.h"
#include "services/tooltip/Main2.h"
#include "services/tooltip/TooltipPopup.h"
#include "tests/app/onscreen/CaptionCheck.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

class TooltipOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setGeometry(100, 100, 500, 300);
        window.setStyleSheet(QStringLiteral("background: white;"));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QCursor::setPos(window.mapToGlobal(QPoint(50, 50)));
        hwnd = forms::handleOf(&window);
        first.Initialize(QStringLiteral("QuilloPaper"), QStringLiteral("/opt/quillo/"), QStringLiteral("Icons.dll"));
        second.Initialize(QStringLiteral("QuilloPaper"), QStringLiteral("/opt/quillo/"), QStringLiteral("Icons.dll"));
    }
    // What the screen shows where the popup is.
    static QImage onScreen(const tooltip::TooltipPopup* popup)
    {
        QTest::qWait(100);
        const QRect r = popup->geometry();
        return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    }

    QWidget window;
    qint32 hwnd = 0;
    tooltip::Main2 first;
    tooltip::Main2 second;
};

TEST_F(TooltipOnScreen, ATooltipPaintsItsWholeShape)
{
    for (const bool tail : {true, false}) {
        first.setHasTail(tail);
        first.Show(hwnd, QStringLiteral("Smith, A History of Rivers, 12."), true, true, false, 200, 200);
        tooltip::TooltipPopup* popup = first.popup();
        ASSERT_TRUE(popup->isVisible()) << tail;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        const QImage shown = onScreen(popup);
        const QRegion shape = popup->mask().isEmpty() ? QRegion(popup->rect()) : popup->mask();
        // The band above the text (the tail's room and the padding) holds no
        // black pixel: under X11 without compositing an unpainted pixel of
        // the window shows black.
        int black = 0;
        int inside = 0;
        const int band = tail ? 12 : 5;  // above the first line of text
        for (int y = 0; y < std::min(shown.height(), band); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shape.contains(QPoint(x, y))) {
                    ++inside;
                    if (qGray(shown.pixel(x, y)) < 40)
                        ++black;
                }
        EXPECT_GT(inside, 0) << tail;
        EXPECT_EQ(black, 0) << "tail " << tail << ": " << black << " black pixels of " << inside;
        grabWindow(popup, tail ? QStringLiteral("tooltip-tail") : QStringLiteral("tooltip"));
        first.Hide(true);
    }
}

TEST_F(TooltipOnScreen, OneTooltipHidesBeforeTheNextShows)
{
    first.Show(hwnd, QStringLiteral("The first tip"), true, true, false, 150, 150);
    ASSERT_TRUE(first.popup()->isVisible());
    second.Show(hwnd, QStringLiteral("The second tip"), true, true, false, 160, 160);
    EXPECT_TRUE(second.popup()->isVisible());
    EXPECT_FALSE(first.popup()->isVisible());
    EXPECT_EQ(first.popup()->state(), tooltip::TooltipPopup::Hidden);
    // The first can show again, and then the second goes.
    first.Show(hwnd, QStringLiteral("The first tip again"), true, true, false, 150, 150);
    EXPECT_TRUE(first.popup()->isVisible());
    EXPECT_FALSE(second.popup()->isVisible());
}

}  // namespace
}  // namespace quillo::test
