// A window placed beside another on a 1280 x 1000 screen: against the side
// with room for it, never over the other window, and the other window put
// back against it on the same side.
#include "platform/forms/ScreenFit.h"

#include <gtest/gtest.h>

using namespace quillo::forms;

namespace {

const QRect kRoom(0, 0, 1280, 1000);

struct BesideCase {
    const char* what;
    QRect anchor;
    QSize size;
    Side side;
    QPoint topLeft;
    bool inside;
};

// Worked by hand: a frame ends one pixel before left + width.
const BesideCase kBesideCases[] = {
    {"room on the right", QRect(100, 60, 633, 657), QSize(282, 253), Side::Right, QPoint(733, 60), true},
    {"at the screen's right side, room on the left", QRect(610, 60, 633, 657), QSize(282, 253), Side::Left,
     QPoint(328, 60), true},
    {"room on neither side, under it", QRect(330, 40, 633, 500), QSize(400, 253), Side::Below, QPoint(330, 540), true},
    {"under it, moved left to end inside", QRect(700, 40, 500, 500), QSize(750, 200), Side::Below, QPoint(530, 540),
     true},
    {"room over it only", QRect(330, 600, 633, 400), QSize(400, 253), Side::Above, QPoint(330, 347), true},
    {"no room anywhere: the right side, past the screen", QRect(140, 50, 1000, 900), QSize(400, 300), Side::Right,
     QPoint(1140, 50), false},
};

}  // namespace

TEST(ScreenFit, AWindowStandsAgainstTheFirstSideWithRoomAndCoversNothing)
{
    for (const BesideCase& c : kBesideCases) {
        SCOPED_TRACE(c.what);
        const Beside b = besideWithoutCovering(c.anchor, c.size, kRoom);
        EXPECT_EQ(b.side, c.side);
        EXPECT_EQ(b.topLeft, c.topLeft);
        EXPECT_EQ(b.inside, c.inside);
        EXPECT_FALSE(QRect(b.topLeft, c.size).intersects(c.anchor));
        // The anchor moved after the placed window lands where it stood,
        // for the sides whose placement keeps the alignment.
        if (c.side != Side::Below || c.topLeft.x() == c.anchor.x()) {
            EXPECT_EQ(anchorAgainst(QRect(b.topLeft, c.size), c.anchor.size(), b.side), c.anchor.topLeft());
        }
    }
}
