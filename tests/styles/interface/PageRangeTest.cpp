// Inclusive page numbers are joined by an en dash however they were typed;
// a single page, a page with a letter and other text stay as they are; a
// pasted range is held with a hyphen, as the reference form holds one.
#include "styles/interface/PageRange.h"

#include <gtest/gtest.h>

using quillo::styles::inclusivePages;

TEST(PageRange, TheTwoNumbersOfARangeAreJoinedByAnEnDash)
{
    const struct {
        const char* typed;
        const char* expected;
    } cases[] = {
        {"269-83", "269\u201383"},
        {"65 - 83", "65\u201383"},
        {"xii--xv", "xii\u2013xv"},
        {"213\u201337", "213\u201337"},
        {"12-14, 20-22", "12\u201314, 20\u201322"},
        {"67", "67"},
        {"A-1", "A-1"},
        {"3-A", "3-A"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inclusivePages(QString::fromUtf8(c.typed)), QString::fromUtf8(c.expected)) << c.typed;
}

TEST(PageRange, ARangeIsHeldWithOneHyphen)
{
    const struct {
        const char* pasted;
        const char* expected;
    } cases[] = {
        {"269\u201383", "269-83"}, {"65 \u2014 83", "65-83"}, {"12\u201314, 20\u201322", "12-14, 20-22"}, {"67", "67"},
        {"A\u20131", "A\u20131"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quillo::styles::hyphenatedPages(QString::fromUtf8(c.pasted)), QString::fromUtf8(c.expected))
            << c.pasted;
}
