// The full-size toolbar's button rectangles, taken from the product bar's
// controls, and the hit test over them.
#include "tests/toolbar/painting/ButtonsTestSupport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::toolbar;

using ButtonsLayoutTest = test::ButtonsTest;

TEST_F(ButtonsLayoutTest, EachRecordIsItsControlsPlaceLessTheWindowsOriginAndTheAreaCoversThemAll)
{
    Buttons& b = makeButtons();
    QRect all;
    for (qint16 i = 1; i <= 16; ++i) {
        const QRect c = controlRect(i);
        const ButtonRect& r = b.buttonRect(i);
        EXPECT_FALSE(r.isPriorityDropped) << i;
        EXPECT_EQ(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)),
                  QRect(c.topLeft(), QPoint(c.left() + c.width(), c.top() + c.height())))
            << i;
        all |= QRect(c.topLeft(), QPoint(c.left() + c.width(), c.top() + c.height()));
    }
    EXPECT_GT(b.buttonRect(16).right - b.buttonRect(16).left, 50) << "the slot is shown";
    const BoundingRect& area = b.boundingRect();
    EXPECT_EQ(QRect(QPoint(area.left, area.top), QPoint(area.right, area.bottom)), all);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonsLayoutTest, MinNarrowsTheControlCount)
{
    Buttons& b = makeButtons();
    const struct {
        qint16 left, right, min;
    } cases[] = {{16, 20, 16}, {16, 9, 9}, {16, 16, 16}, {-3, 2, -3}};
    for (const auto& c : cases)
        EXPECT_EQ(b.Min(c.left, c.right), c.min) << c.left << ", " << c.right;
}

TEST_F(ButtonsLayoutTest, ABarOfTwelveControlsLeavesTheOtherRecordsAsTheyWereAndTheAreaOverTheTwelve)
{
    const host::CommandBarPtr bar = word->CommandBars()->find(QStringLiteral("QuilloPaper"));
    for (int i = 16; i > 12; --i)
        bar->Controls()->Item(i)->Delete();
    QApplication::processEvents();
    barHwnd = ToolbarUtilities::ToolbarWindowHandle(frame);
    Buttons& b = makeButtons(false);
    for (qint16 i = 13; i <= 16; ++i) {
        const ButtonRect& r = b.buttonRect(i);
        EXPECT_FALSE(r.isPriorityDropped) << i;
        EXPECT_EQ(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)), QRect(QPoint(0, 0), QPoint(0, 0))) << i;
    }
    EXPECT_EQ(b.boundingRect().right, b.buttonRect(12).right);
    EXPECT_EQ(b.boundingRect().left, b.buttonRect(1).left);
    // The area's right part is no button's any more: moves there leave.
    EXPECT_FALSE(b.HandleMouseMove(false, b.buttonRect(12).right + 20, centre(12).y(), false));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonsLayoutTest, ADroppedButtonIsNeverHitOrPaintedButControlOnesRectangleStillStartsTheArea)
{
    Buttons& b = makeButtons(false);
    // Word had no room for the bar's last controls: the window that shows
    // the bar is narrower than they need, and Word reports each dropped one
    // at the screen's origin.
    QWidget* barWindow = forms::widgetOf(barHwnd);
    const auto dropFrom = [&](int i) {
        const QRect place = controlRect(i);
        barWindow->resize(place.left() + 1, barWindow->height());
    };
    const QPoint origin = barWindow->mapToGlobal(QPoint(0, 0));
    const BoundingRect area = b.boundingRect();
    const ButtonRect four = b.buttonRect(4);

    dropFrom(5);
    ASSERT_TRUE(b.UpdateButtonRects());
    const ButtonRect& five = b.buttonRect(5);
    EXPECT_TRUE(five.isPriorityDropped);
    EXPECT_TRUE(b.buttonRect(16).isPriorityDropped);
    EXPECT_FALSE(b.buttonRect(4).isPriorityDropped);
    EXPECT_EQ(b.buttonRect(4).right, four.right) << "the controls before stay in place";
    EXPECT_EQ(b.boundingRect().right, four.right) << "dropped buttons take no part in the area";
    EXPECT_EQ(five.left, -origin.x());
    EXPECT_EQ(five.top, -origin.y());
    EXPECT_EQ(b.boundingRect().left, area.left) << "a dropped button takes no part in the area";
    EXPECT_EQ(b.boundingRect().top, area.top);
    const qint16 x = qint16(five.left + 2);
    const qint16 y = qint16(five.top + 2);
    EXPECT_FALSE(b.inCtrl(5, x, y));
    EXPECT_EQ(b.HighlightedButtonIndex(x, y), 0);

    // Never painted, not even to take a border away.
    const QImage back = backImage();
    const QImage shown = windowImage();
    b.PaintIcon(5, 0, true);
    const gdi::Handle hdc = forms::getDC(barHwnd);
    b.ToggleBorder(hdc, 5, Buttons::kNoBorder);
    forms::releaseDC(barHwnd, hdc);
    EXPECT_EQ(backImage(), back);
    EXPECT_EQ(windowImage(), shown);

    dropFrom(1);
    ASSERT_TRUE(b.UpdateButtonRects());
    EXPECT_TRUE(b.buttonRect(1).isPriorityDropped);
    EXPECT_EQ(b.boundingRect().left, -origin.x()) << "control 1 starts the area, dropped or not";
    EXPECT_EQ(b.boundingRect().top, -origin.y());
    EXPECT_EQ(b.boundingRect().right, -origin.x() + b.buttonRect(1).right - b.buttonRect(1).left);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonsLayoutTest, AdjacentButtonsShareTheirCommonColumnAndTheLowerIndexWins)
{
    Buttons& b = makeButtons(false);
    const qint16 edge = qint16(b.buttonRect(9).right);
    const qint16 y = qint16(centre(9).y());
    ASSERT_EQ(b.buttonRect(10).left, edge);
    EXPECT_TRUE(b.inCtrl(9, edge, y));
    EXPECT_TRUE(b.inCtrl(10, edge, y));
    EXPECT_EQ(b.HighlightedButtonIndex(edge, y), 9);
    EXPECT_EQ(b.HighlightedButtonIndex(qint16(edge + 1), y), 10);
    // Edges included on all four sides, nothing beyond.
    EXPECT_TRUE(b.inCtrl(9, qint16(b.buttonRect(9).left), qint16(b.buttonRect(9).bottom)));
    EXPECT_FALSE(b.inCtrl(9, qint16(b.buttonRect(9).left), qint16(b.buttonRect(9).bottom + 1)));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonsLayoutTest, AnIndexBeyondSixteenAndAWindowBeyondSixteenBitsGoToTheErrorLayer)
{
    Buttons& b = makeButtons(false);
    errors->answers = {rirIgnoreLine, rirIgnoreLine, rirIgnoreLine};
    EXPECT_FALSE(b.inCtrl(17, 0, 0));
    b.PaintIcon(0, 0, false);  // 0 is nothing, not a failure
    b.PaintIcon(17, 0, false);
    ASSERT_EQ(errors->questions.size(), 2);
    EXPECT_EQ(errors->questions[0].number, 9);
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("inCtrl"));
    EXPECT_EQ(errors->questions[1].number, 9);
    EXPECT_EQ(errors->questions[1].procedure, QStringLiteral("PaintIcon"));

    errors->questions.clear();
    window->move(40000, 0);
    QApplication::processEvents();
    qint16 left = 0;
    qint16 top = 0;
    b.getWindowOffsets(left, top);
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 6);
    EXPECT_EQ(errors->questions[0].source, QStringLiteral("Buttons"));
}

TEST_F(ButtonsLayoutTest, AReportListsTheSixteenRecordsAndTheFieldsInTheirOrder)
{
    Buttons& b = makeButtons(false);
    errors->answers = {rirDoDumpVariable, rirIgnoreLine};
    const gdi::Handle hdc = forms::getDC(barHwnd);
    b.ToggleBorder(hdc, 17, Buttons::kRaised);
    forms::releaseDC(barHwnd, hdc);
    ASSERT_EQ(errors->questions.size(), 2);
    EXPECT_EQ(errors->questions[0].number, 9);
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("ToggleBorder"));
    EXPECT_TRUE(errors->dumpLines.contains(QStringLiteral("mButtons(16).bottom|0")));

    DumpVariables d;
    b.dumpModuleVariables(d);
    QStringList fields;
    for (const DumpVariables::Entry& e : d.entries())
        fields.append(e.name);
    QStringList expected;
    for (int i = 1; i <= 16; ++i)
        for (const char* field : {"isPriorityDropped", "left", "top", "right", "bottom"})
            expected << QStringLiteral("mButtons(%1).%2").arg(i).arg(QLatin1String(field));
    expected << QStringList{"mPainter",
                            "mHighlightedButton",
                            "mButtonState",
                            "mMenu",
                            "mAdvert",
                            "mHwnd",
                            "mLastUpIndex",
                            "mBoundingRect.left",
                            "mBoundingRect.top",
                            "mBoundingRect.right",
                            "mBoundingRect.bottom",
                            "mIsHandling",
                            "mXRayButtonState"};
    EXPECT_EQ(fields, expected);
}
