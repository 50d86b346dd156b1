// The popup listener's rectangle arithmetic as plain functions.
#include "typing/keyvant/popup/PopupListener.h"

#include <gtest/gtest.h>

namespace quillo::keyvant {
namespace {

using namespace listener;

PopupWindowInfo box(qint32 left, qint32 top, qint32 right, qint32 bottom, qint32 hWnd = 0)
{
    PopupWindowInfo r;
    r.hWnd = hWnd;
    r.left = left;
    r.top = top;
    r.right = right;
    r.Bottom = bottom;
    return r;
}

TEST(PopupListenerArithmetic, OutsideAWindowAllowsOnePixelOnTheLeftOnly)
{
    const PopupWindowInfo r = box(100, 200, 300, 400);
    struct Case {
        qint32 x, y;
        bool outside;
    } const cases[] = {
        {99, 300, false},  {98, 300, true},  {100, 300, false}, {300, 300, false}, {301, 300, true},
        {200, 200, false}, {200, 199, true}, {200, 400, false}, {200, 401, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outsideWindow(r, c.x, c.y), c.outside) << c.x << "," << c.y;
}

TEST(PopupListenerArithmetic, TheCorridorRunsFromTheHoveredPointToThePopup)
{
    const PopupWindowInfo below = corridorTo(box(50, 410, 250, 700), 400, {});
    EXPECT_EQ(below, box(50, 398, 250, 700));
    const PopupWindowInfo above = corridorTo(box(50, 100, 250, 380), 400, {});
    EXPECT_EQ(above, box(50, 380, 250, 402));
}

TEST(PopupListenerArithmetic, TheTriangleTakesTheCornerOfTheSetBackWindow)
{
    const PopupWindowInfo main = box(100, 100, 200, 400);
    struct Case {
        const char* name;
        PopupWindowInfo main, custom;
        qint16 y;
        TriangleInfo triangle;
    } const cases[] = {
        {"custom set back below the main's top", main, box(200, 150, 300, 300), 120, {200, 100, 300, 150, false, true}},
        {"y on the lower top: the top corner", main, box(200, 150, 300, 300), 150, {200, 100, 300, 150, false, true}},
        {"custom higher than the main", main, box(200, 50, 300, 300), 60, {100, 50, 200, 100, true, false}},
        {"custom ends higher: bottom corner", main, box(200, 150, 300, 300), 350, {200, 300, 300, 400, false, false}},
        {"custom ends lower: bottom corner", main, box(200, 150, 300, 500), 450, {100, 400, 200, 500, true, true}},
        {"custom left of the main", main, box(0, 150, 100, 300), 120, {0, 100, 100, 150, true, false}},
        {"equal left edges: the main is left", main, box(100, 150, 300, 300), 120, {100, 100, 300, 150, false, true}},
        {"no submenu ever open", main, box(0, 0, 0, 0), 50, {100, 0, 200, 100, false, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formTriangle(c.main, c.custom, c.y), c.triangle) << c.name;
}

TEST(PopupListenerArithmetic, InsideTheTriangleIsTheSafeSideOfTheHypotenuse)
{
    // Right angle at (0, 100): the hypotenuse from (0, 0) to (100, 100), safe left.
    const TriangleInfo leftSafe{0, 0, 100, 100, false, true};
    // Right angle at (100, 100): the hypotenuse from (100, 0) to (0, 100), safe right.
    const TriangleInfo rightSafe{0, 0, 100, 100, true, false};
    struct Case {
        const char* name;
        TriangleInfo t;
        qint16 x, y;
        bool outside;
    } const cases[] = {
        {"on the hypotenuse", leftSafe, 50, 50, false},
        {"left of it", leftSafe, 20, 50, false},
        {"right of it", leftSafe, 80, 50, true},
        {"outside the box", leftSafe, -1, 50, true},
        {"safe right: right of it", rightSafe, 80, 50, false},
        {"safe right: left of it", rightSafe, 20, 50, true},
        {"safe right: on it", rightSafe, 50, 50, false},
        {"tops level: on the line", {0, 100, 100, 100, false, true}, 70, 100, false},
        {"tops level: off the line", {0, 100, 100, 100, false, true}, 70, 101, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outsideTriangle(c.t, c.x, c.y), c.outside) << c.name;
}

TEST(PopupListenerArithmetic, RowsWordsAndScreenCapacity)
{
    const std::pair<qint16, qint16> rows[] = {{-21, 0}, {0, 0}, {1, 0}, {23, 0}, {24, 1}, {46, 1}, {47, 2}};
    for (const auto& [y, row] : rows)
        EXPECT_EQ(buttonIndex(y, 23), row) << "y " << y;
    EXPECT_EQ(loWord(65535), 65535);
    EXPECT_EQ(qint16(loWord(65535)), -1);  // as the x of a mouse move
    EXPECT_EQ(HiWord(qint32(0xFFFF0000u)), -1);
    EXPECT_EQ(HiWord(0x7FFF0000), 32767);
    EXPECT_EQ(HiWord(qint32(0x80000000u)), -32768);
    EXPECT_EQ(maxEntries(1050.0f, 23), 44);
    EXPECT_EQ(maxEntries(1050.0f, 19), 53);
    EXPECT_EQ(maxEntries(103.5f, 23), 2);  // 2.5: halves go to the even number
    EXPECT_EQ(maxEntries(126.5f, 23), 4);  // 3.5
}

}  // namespace
}  // namespace quillo::keyvant
