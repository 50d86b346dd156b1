#include "toolbar/ads/AdvertisementSchedule.h"

#include "platform/automation/VbDate.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

#include <optional>

using namespace quillo;
using namespace quillo::toolbar;

namespace {

DateValue day(int year, int month, int dayOfMonth) { return vb::DateSerial(year, month, dayOfMonth); }

struct ScheduleCase {
    const char* what;
    DateValue start, end;
    const char* repeat;
    DateValue today;
    bool expected;
    std::optional<qint32> error;  // the error the layer is asked about
};

}  // namespace

TEST(Schedule, RunsOnTheDaysItsRuleAndWindowGive)
{
    const DateValue jan1 = day(2008, 1, 1), dec31 = day(2008, 12, 31);
    const ScheduleCase cases[] = {
        {"window start", jan1, day(2008, 1, 31), "D1", jan1, true, {}},
        {"window end", jan1, day(2008, 1, 31), "D1", day(2008, 1, 31), true, {}},
        {"after the window", jan1, day(2008, 1, 31), "D1", day(2008, 2, 1), false, {}},
        {"before the window", jan1, day(2008, 1, 31), "D1", day(2007, 12, 31), false, {}},
        {"D2 over a leap day", day(2008, 2, 28), dec31, "D2", day(2008, 3, 1), true, {}},
        {"D2 next step", day(2008, 2, 28), dec31, "D2", day(2008, 3, 3), true, {}},
        {"D2 between steps", day(2008, 2, 28), dec31, "D2", day(2008, 3, 2), false, {}},
        {"D17 over two years", day(2007, 3, 1), day(2009, 3, 1), "D17", day(2009, 3, 1), true, {}},
        {"D2 over two years", day(2007, 3, 1), day(2009, 3, 1), "D2", day(2009, 3, 1), false, {}},
        {"W1 is a step in days", jan1, dec31, "W1", day(2008, 1, 5), true, {}},
        {"W3 off its step", jan1, dec31, "W3", day(2008, 1, 3), false, {}},
        {"mask on a Monday", jan1, dec31, "W0100000", day(2008, 1, 7), true, {}},
        {"mask without Monday", jan1, dec31, "W1011111", day(2008, 1, 7), false, {}},
        {"mask on a Saturday", jan1, dec31, "W0000001", day(2008, 1, 5), true, {}},
        {"M31 in a 30-day month", jan1, dec31, "M31", day(2008, 4, 30), false, {}},
        {"M31 in a 31-day month", jan1, dec31, "M31", day(2008, 5, 31), true, {}},
        {"M0", jan1, dec31, "M0", day(2008, 5, 31), false, {}},
        {"M32", jan1, dec31, "M32", day(2008, 5, 31), false, {}},
        {"M1.5 rounds to 2", jan1, dec31, "M1.5", day(2008, 5, 2), true, {}},
        {"M2.5 rounds to 2", jan1, dec31, "M2.5", day(2008, 5, 2), true, {}},
        {"monthly step", jan1, dec31, "Mx10", day(2008, 2, 1), false, {}},
        {"monthly step on it", jan1, dec31, "Mx10", day(2008, 1, 31), true, {}},
        {"Y12/25", jan1, dec31, "Y12/25", day(2008, 12, 25), true, {}},
        {"Y12/05 leading zero", jan1, dec31, "Y12/05", day(2008, 12, 5), false, {}},
        {"Y12/5", jan1, dec31, "Y12/5", day(2008, 12, 5), true, {}},
        {"lower-case code", jan1, dec31, "d1", day(2008, 1, 2), false, {}},
        {"other code", jan1, dec31, "X1", day(2008, 1, 2), false, {}},
        {"step 0 on the start date", jan1, dec31, "D0", jan1, true, {}},
        {"step 0 later", jan1, dec31, "D0", day(2008, 1, 2), false, {}},
        {"step -3 on the start date", jan1, dec31, "D-3", jan1, true, {}},
        {"step -3 later", jan1, dec31, "D-3", day(2008, 1, 4), false, {}},
        {"empty repeat", jan1, dec31, "", jan1, false, 5},
        {"daily without a step", jan1, dec31, "D", jan1, false, 13},
        {"step no number", jan1, dec31, "Dx", jan1, false, 13},
        {"monthly marker alone", jan1, dec31, "Mx", jan1, false, 13},
        {"step over 16 bits", jan1, dec31, "D40000", jan1, false, 6},
        {"monthly day over 16 bits", jan1, dec31, "M40000", jan1, false, 6},
        {"mask shorter than Saturday", jan1, dec31, "W101", day(2008, 1, 5), false, 5},
        {"yearly without /", jan1, dec31, "Y1225", day(2008, 12, 25), false, 9},
        {"day number over 16 bits", day(1900, 1, 1), day(2000, 12, 31), "D1", day(1999, 12, 31), false, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::FakeErrorReport::Installation errors;
        EXPECT_EQ(InRepeatTiming(c.start, c.end, QString::fromUtf8(c.repeat), c.today), c.expected);
        if (c.error) {
            ASSERT_EQ(errors->questions.size(), 1);
            EXPECT_EQ(errors->questions.front().number, *c.error);
        } else {
            EXPECT_TRUE(errors->questions.isEmpty());
        }
    }
}

TEST(Schedule, MonthlyDayAndLowerCaseCodesOverAWholeYear)
{
    test::FakeErrorReport::Installation errors;
    const DateValue start = day(2008, 1, 1), end = day(2008, 12, 31);
    for (int d = 1; d <= 30; ++d) {
        EXPECT_FALSE(InRepeatTiming(start, end, QStringLiteral("M31"), day(2008, 4, d))) << d;
    }
    EXPECT_TRUE(InRepeatTiming(start, end, QStringLiteral("M31"), day(2008, 5, 31)));
    for (double d = start.serial; d <= end.serial; ++d) {
        EXPECT_FALSE(InRepeatTiming(start, end, QStringLiteral("d1"), DateValue{d}));
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST(Schedule, DailyStepAgreesWithTheDaysBetweenAcrossYears)
{
    test::FakeErrorReport::Installation errors;
    const DateValue start = day(2006, 11, 17);
    for (int step : {1, 3, 7, 30}) {
        for (double d = start.serial; d < start.serial + 900; d += 13) {
            const bool onStep = qint64(d - start.serial) % step == 0;
            EXPECT_EQ(InRepeatEveryOther(QString::number(step), start, 1, DateValue{d}), onStep) << step << " " << d;
        }
    }
}

TEST(Schedule, MonthLengthsFollowTheGregorianCalendar)
{
    test::FakeErrorReport::Installation errors;
    const struct {
        qint16 year, month, days;
    } cases[] = {{2008, 2, 29}, {2007, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {2008, 4, 30}, {2008, 12, 31}};
    for (const auto& c : cases) {
        EXPECT_EQ(NumberOfDaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    }
}

TEST(Filter, ConditionTokensMatchTheValue)
{
    test::FakeErrorReport::Installation errors;
    const struct {
        const char *value, *condition;
        bool expected;
    } cases[] = {
        {"", "", true},
        {"MLA", "", false},
        {"MLA", "MLA|APA", true},
        {"APA", "MLA|APA", true},
        {"AMA", "MLA|APA", false},
        {"mla", "MLA", false},
        {"mla", "has_MLA", true},
        {"the MLA guide", "has_mla", true},
        {"MLA", "!APA|!AMA", true},
        {"MLA", "!MLA", false},
        {"!x", "!x", true},
        {"x", "!x", false},
        {"MLA", "has_", true},
        {"", "has_", false},
        {"", "|MLA", true},
        {"Has_x", "Has_x", true},
        {"x", "Has_x", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InFilterToken(QString::fromUtf8(c.value), QString::fromUtf8(c.condition)), c.expected)
            << c.value << " / " << c.condition;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}
