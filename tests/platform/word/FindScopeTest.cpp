// One find object searched again and again: each search goes on after the
// text found last and stops at the end of the range the first one covered.
#include "tests/platform/word/WordTestSupport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;

TEST(FindScope, RepeatedSearchesStopAtTheEndOfTheFirstRange)
{
    test::NewDocument f;
    // 0 "Smith one. Smith two." 22, then a paragraph outside the range.
    f.doc->Content()->setText(QStringLiteral("Smith one. Smith two.\rSmith three. Jones."));
    RangePtr r = f.doc->Range(0, 21);
    FindPtr find = r->Find();
    find->setText(QStringLiteral("Smith"));
    ASSERT_TRUE(find->Execute());
    EXPECT_EQ(r->Start(), 0);
    ASSERT_TRUE(find->Execute());
    EXPECT_EQ(r->Start(), 11);
    EXPECT_FALSE(find->Execute());  // "Smith three" lies beyond the range
    // After a miss the next search still goes on after the last hit, within
    // the range: nothing there, whatever the text.
    find->setText(QStringLiteral("Jones"));
    EXPECT_FALSE(find->Execute());
    EXPECT_EQ(r->Start(), 11);

    // The limit follows the text: a replacement before it moves it on.
    RangePtr scope = f.doc->Range(0, 21);
    FindPtr years = scope->Find();
    years->setText(QStringLiteral("Smith"));
    ASSERT_TRUE(years->Execute());
    f.doc->Range(0, 0)->InsertBefore(QStringLiteral("Dr "));
    ASSERT_TRUE(years->Execute());
    EXPECT_EQ(scope->Start(), 14);
    EXPECT_FALSE(years->Execute());
}
