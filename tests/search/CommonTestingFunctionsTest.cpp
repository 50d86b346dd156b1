// The search library's ISBN tests: the normal form, the check digit read
// from the last place, the two check sums and the whole test.
#include "search/sources/CommonTestingFunctions.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
namespace isbn = quillo::search::CommonTestingFunctions;

namespace {

TEST(IsbnTests, NormalFormCheckDigitAndVerdict)
{
    struct Case {
        const char* text;
        const char* normal;
        qint16 checkDigit;  // of the normal form
        bool isIsbn;
    };
    const Case cases[] = {
        {"0-306-40615-2", "0306406152", 2, true},
        {"0 306 40615 2", "0306406152", 2, true},
        {"ISBN 0306406152", "0306406152", 2, true},
        {"isbn: 0-306-40615-2", "0306406152", 2, true},
        {"ISBN-10: 0-306-40615-2", "0306406152", 2, true},
        {"see ISBN 0-306-40615-2", "0306406152", 2, true},
        {"0-306-40615-3", "0306406153", 3, false},
        {"978-0-306-40615-7", "9780306406157", 7, true},
        {"978-0-306-40615-8", "9780306406158", 8, false},
        {"0-8044-2957-X", "080442957X", 10, true},
        {"080442957x", "080442957X", 10, true},
        {"978030640615X", "978030640615X", 10, false},  // 13 places: at most 9
        {"97803064061X", "97803064061X", 10, false},    // 12 places
        {"0306.06152", "0306.06152", 2, false},         // a period: no error either
        {"1,234,567X", "1,234,567X", 10, false},
        {"0306\t406152", "0306\t406152", 2, false},  // a tab stays
        {"03064061５2", "03064061５2", 2, false},    // a digit that is not ASCII
        {"", "", -1, false},
        {"ISBN", "", -1, false},
    };
    test::FakeErrorReport::Installation fake;
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString normal = isbn::convertToISBNPureNumbers(text);
        EXPECT_EQ(normal, QString::fromUtf8(c.normal)) << c.text;
        EXPECT_EQ(isbn::getISBNCheckDigit(normal), c.checkDigit) << c.text;
        EXPECT_EQ(isbn::isISBN(text), c.isIsbn) << c.text;
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(IsbnTests, CheckSumsNeverReadTheLastPlace)
{
    test::FakeErrorReport::Installation fake;
    EXPECT_EQ(isbn::calculateISBNCheckSum10(QStringLiteral("030640615")), 1);  // eight digits read
    EXPECT_EQ(isbn::calculateISBNCheckSum10(QStringLiteral("030640615?")), 2);
    EXPECT_EQ(isbn::calculateISBNCheckSum10(QStringLiteral("080442957-")), 10);
    EXPECT_EQ(isbn::calculateISBNCheckSum13(QStringLiteral("978030640615?")), 7);
    EXPECT_EQ(isbn::calculateISBNCheckSum10(QStringLiteral("x")), 0);
    EXPECT_EQ(isbn::getISBNCheckDigit(QStringLiteral("12x")), -1);
    EXPECT_TRUE(fake->questions.isEmpty());

    // A letter in a place they read is the caller's error.
    EXPECT_EQ(isbn::calculateISBNCheckSum10(QStringLiteral("03064A615X")), 0);
    EXPECT_EQ(isbn::calculateISBNCheckSum13(QStringLiteral("97803064O615X")), 0);
    ASSERT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(fake->questions.at(0).number, 13);
    EXPECT_EQ(fake->questions.at(1).number, 13);
}

}  // namespace
