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
