// The empty-paragraph test the inserters ask before they add a paragraph mark.
#include "references/inserters/ParagraphMark.h"

#include <gtest/gtest.h>

using namespace quillo::reference;

TEST(ParagraphMark, LeadingBlanksThenACarriageReturn)
{
    const struct {
        const char* str;
        bool expected;
    } cases[] = {{"", false},     {"   ", false}, {"\r", true},  {"   \rx", true},
                 {"\t\r", false}, {"x\r", false}, {" \n", false}};
    for (const auto& c : cases)
        EXPECT_EQ(isCR(QString::fromLatin1(c.str)), c.expected) << c.str;
}
