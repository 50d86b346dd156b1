#include "helpers/word/CommonConstants.h"

#include <gtest/gtest.h>

using namespace quillo;

TEST(CommonConstantsTest, QuotationMarksAndTheirJoins)
{
    const QChar l(0x201C), r(0x201D);
    EXPECT_EQ(CommonConstants::leftQuote(), QString(l));
    EXPECT_EQ(CommonConstants::rightQuote(), QString(r));
    EXPECT_EQ(CommonConstants::CO_LQ(), QStringLiteral(", ") + l);
    EXPECT_EQ(CommonConstants::PE_LQ(), QStringLiteral(". ") + l);
    EXPECT_EQ(CommonConstants::CO_RQ(), QStringLiteral(",") + r + QLatin1Char(' '));
    EXPECT_EQ(CommonConstants::PE_RQ(), QStringLiteral(".") + r + QLatin1Char(' '));
    EXPECT_EQ(CommonConstants::R_END(), QStringLiteral(".") + r);
}
