#include "platform/automation/VbConvert.h"
#include "platform/automation/VbDate.h"

#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::vb;
using quillo::test::errorOf;

namespace {

// Every test that reads a date without a year runs on 15 June 2024.
const QDateTime FixedNow(QDate(2024, 6, 15), QTime(10, 30, 0));

QString ymd(DateValue d)
{
    const DateParts p = dateParts(d);
    return QStringLiteral("%1-%2-%3")
        .arg(p.year)
        .arg(p.month, 2, 10, QLatin1Char('0'))
        .arg(p.day, 2, 10, QLatin1Char('0'));
}

}  // namespace

TEST(VbDate, SerialsCountDaysFrom18991230)
{
    EXPECT_EQ(DateSerial(1899, 12, 30).serial, 0);
    EXPECT_EQ(DateSerial(1900, 1, 1).serial, 2);
    EXPECT_EQ(DateSerial(2001, 1, 5).serial, 36896);
    EXPECT_EQ(DateSerial(1899, 12, 29).serial, -1);
    EXPECT_EQ(DateSerial(100, 1, 1).serial, -657434);
    EXPECT_EQ(DateSerial(9999, 12, 31).serial, 2958465);

    // Before day 0 the fraction still counts forwards: -1.25 is 1899-12-29 06:00.
    const DateParts p = dateParts(DateValue{-1.25});
    EXPECT_EQ(ymd(DateValue{-1.25}), "1899-12-29");
    EXPECT_EQ(p.hour, 6);
    EXPECT_EQ(dateFromParts({1899, 12, 29, 6, 0, 0}).serial, -1.25);
    EXPECT_EQ(dateFromParts({2001, 1, 5, 12, 0, 0}).serial, 36896.5);
    EXPECT_EQ(errorOf([] { dateFromParts({2001, 2, 29, 0, 0, 0}); }), 5);
}

TEST(VbDate, DateSerialCarriesAndReadsTwoDigitYears)
{
    struct Case {
        int y, m, d;
        QString expected;
    };
    const std::vector<Case> cases = {
        {2001, 13, 1, "2002-01-01"}, {2001, 1, 0, "2000-12-31"},   {2001, 0, 1, "2000-12-01"},
        {2001, 2, 29, "2001-03-01"}, {2001, -11, 1, "2000-01-01"}, {2000, 3, -1, "2000-02-28"},
        {5, 1, 1, "2005-01-01"},     {29, 1, 1, "2029-01-01"},     {30, 1, 1, "1930-01-01"},
        {99, 12, 31, "1999-12-31"},  {2001, 1, 365, "2001-12-31"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ymd(DateSerial(c.y, c.m, c.d)), c.expected) << c.y << "/" << c.m << "/" << c.d;
    EXPECT_EQ(errorOf([] { DateSerial(10000, 1, 1); }), 5);
    EXPECT_EQ(errorOf([] { DateSerial(100, 1, 0); }), 5);

    EXPECT_DOUBLE_EQ(TimeSerial(12, 0, 0).serial, 0.5);
    EXPECT_DOUBLE_EQ(TimeSerial(0, 90, 0).serial, 1.5 / 24);
    EXPECT_EQ(Hour(Variant(TimeSerial(25, 0, 0))), 1);
    EXPECT_EQ(Day(Variant(TimeSerial(25, 0, 0))), 31);
}

TEST(VbDate, PartsAndNames)
{
    const Variant d(DateValue{DateSerial(2001, 1, 5).serial + TimeSerial(15, 4, 5).serial});
    EXPECT_EQ(Year(d), 2001);
    EXPECT_EQ(Month(d), 1);
    EXPECT_EQ(Day(d), 5);
    EXPECT_EQ(Hour(d), 15);
    EXPECT_EQ(Minute(d), 4);
    EXPECT_EQ(Second(d), 5);
    EXPECT_EQ(Weekday(d), 6);  // a Friday, Sunday being 1
    EXPECT_EQ(Weekday(d, 2), 5);
    EXPECT_EQ(Year(Variant("March 3, 2005")), 2005);
    EXPECT_EQ(MonthName(9), "September");
    EXPECT_EQ(MonthName(9, true), "Sep");
    EXPECT_EQ(WeekdayName(1), "Sunday");
    EXPECT_EQ(WeekdayName(1, true, 2), "Mon");
    EXPECT_EQ(errorOf([] { MonthName(13); }), 5);
    EXPECT_EQ(errorOf([] { Year(Variant("Spring")); }), 13);
    EXPECT_EQ(errorOf([] { Year(Variant::null()); }), 94);
}

TEST(VbDate, ReadsTheDateFormsOfReferences)
{
    ScopedNow now(FixedNow);
    struct Case {
        QString text;
        QString expected;  // empty: not a date
    };
    const std::vector<Case> cases = {
        {"January 5, 2001", "2001-01-05"},
        {"Jan. 5, 2001", "2001-01-05"},
        {"jan 5 2001", "2001-01-05"},
        {"JANUARY 5, 2001", "2001-01-05"},
        {"5 Jan 2001", "2001-01-05"},
        {"5 January, 2001", "2001-01-05"},
        {"5-Jan-2001", "2001-01-05"},
        {"Sept. 12, 1998", "1998-09-12"},
        {"Sep 12 98", "1998-09-12"},
        {"January 2001", "2001-01-01"},
        {"Jan 2001", "2001-01-01"},
        {"2001 January", "2001-01-01"},
        {"2005, March 3", "2005-03-03"},
        {"1998, May 3", "1998-05-03"},
        {"2005, March", "2005-03-01"},
        {"1/5/2001", "2001-01-05"},
        {"1-5-2001", "2001-01-05"},
        {"1.5.2001", "2001-01-05"},
        {"13/5/2001", "2001-05-13"},  // no month 13: day first
        {"1/5/01", "2001-01-05"},
        {"1/5/35", "1935-01-05"},
        {"2001-01-05", "2001-01-05"},
        {"2001/1/5", "2001-01-05"},
        {"5/2001", "2001-05-01"},
        {"1 2008", "2008-01-01"},  // the year test's "1 " + year
        {"1 1998", "1998-01-01"},
        {"Monday, January 5, 2004", "2004-01-05"},
        {"  January 5, 2001  ", "2001-01-05"},
        {"February 29, 2004", "2004-02-29"},
        // Without a year: the current year.
        {"January 5", "2024-01-05"},
        {"May 1", "2024-05-01"},
        {"5 Jan", "2024-01-05"},
        {"1/5", "2024-01-05"},
        // Not dates.
        {"2008", ""},
        {"5", ""},
        {"", ""},
        {"   ", ""},
        {"January", ""},
        {"Spring 2005", ""},
        {"Spring 1", ""},
        {"n.d.", ""},
        {"February 30, 2001", ""},
        {"February 29, 2001", ""},
        {"13/13/2001", ""},
        {"1/2/3/4", ""},
        {"January 5th, 2001", ""},
        {"Jan 5 2001 June", ""},
        {"12345", ""},
        {"Ja 5, 2001", ""},
        {"2001 2002 Jan", ""},
        {"forthcoming", ""},
        {"in press", ""},
    };
    for (const Case& c : cases) {
        const auto d = parseDate(c.text);
        EXPECT_EQ(d ? ymd(*d) : QString(), c.expected) << c.text.toStdString();
        EXPECT_EQ(IsDate(Variant(c.text)), !c.expected.isEmpty()) << c.text.toStdString();
    }
}

TEST(VbDate, ReadsTimes)
{
    ScopedNow now(FixedNow);
    struct Case {
        QString text;
        double serial;
    };
    const std::vector<Case> cases = {
        {"12:00", 0.5},
        {"6:00 PM", 0.75},
        {"6 PM", 0.75},
        {"12:00 AM", 0},
        {"12:30:00 pm", 0.5 + 1.0 / 48},
        {"1/5/2001 12:00", 36896.5},
        {"January 5, 2001 6:00 AM", 36896.25},
    };
    for (const Case& c : cases) {
        const auto d = parseDate(c.text);
        ASSERT_TRUE(d) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(d->serial, c.serial) << c.text.toStdString();
    }
    for (const char* bad : {"25:00", "10:61", "13:00 PM", "1:2:3:4", "PM"})
        EXPECT_FALSE(parseDate(bad)) << bad;
}

TEST(VbDate, CurrentYearFollowsTheInjectedClock)
{
    {
        ScopedNow now(QDateTime(QDate(1999, 3, 1), QTime(0, 0)));
        EXPECT_EQ(Year(Variant("May 1")), 1999);
        EXPECT_EQ(ymd(Date()), "1999-03-01");
        {
            ScopedNow inner(QDateTime(QDate(2010, 3, 1), QTime(18, 0)));
            EXPECT_EQ(Year(Variant("May 1")), 2010);
            EXPECT_DOUBLE_EQ(Time().serial, 0.75);
        }
        EXPECT_EQ(Year(Variant("May 1")), 1999);
    }
    EXPECT_EQ(Year(Variant("May 1")), QDate::currentDate().year());
}

TEST(VbDate, CDateAndIsDateOfOtherTypes)
{
    EXPECT_FALSE(IsDate(Variant(2008)));
    EXPECT_FALSE(IsDate(Variant()));
    EXPECT_FALSE(IsDate(Variant::null()));
    EXPECT_TRUE(IsDate(Variant(DateValue{1})));
    EXPECT_EQ(CDate(Variant(36896)).serial, 36896);
    EXPECT_EQ(CDate(Variant("36896.5")).serial, 36896.5);
    EXPECT_EQ(CDate(Variant()).serial, 0);
    EXPECT_EQ(CDate(Variant(true)).serial, -1);
    EXPECT_EQ(errorOf([] { CDate(Variant("Spring")); }), 13);
    EXPECT_EQ(errorOf([] { CDate(Variant(3e6)); }), 6);
    EXPECT_EQ(errorOf([] { CDate(Variant::null()); }), 94);
}

TEST(VbDate, TextOfDates)
{
    EXPECT_EQ(dateText(DateSerial(2001, 1, 5)), "1/5/2001");
    EXPECT_EQ(dateText(DateValue{36896.5 + 1.0 / 24 / 60 * 4 + 5.0 / 86400}), "1/5/2001 12:04:05 PM");
    EXPECT_EQ(dateText(DateValue{0.75}), "6:00:00 PM");
    EXPECT_EQ(dateText(DateValue{0}), "12:00:00 AM");
    EXPECT_EQ(dateText(DateValue{-1}), "12/29/1899");
}

TEST(VbDate, FormatPatterns)
{
    ScopedNow now(FixedNow);
    const DateValue d{DateSerial(2005, 9, 5).serial + TimeSerial(14, 7, 9).serial};
    struct Case {
        Variant value;
        QString pattern;
        QString text;
    };
    const std::vector<Case> cases = {
        {Variant(d), "mmmm d, yyyy", "September 5, 2005"},
        {Variant(d), "mmmm yyyy", "September 2005"},
        {Variant(d), "yyyy", "2005"},
        {Variant(d), "d mmm yyyy", "5 Sep 2005"},
        {Variant(d), "d mmmm yyyy", "5 September 2005"},
        {Variant(d), "yyyy, mmmm d", "2005, September 5"},
        {Variant(d), "m", "9"},
        {Variant(d), "mm/dd/yy", "09/05/05"},
        {Variant(d), "MMMM D, YYYY", "September 5, 2005"},
        {Variant(d), "dddd", "Monday"},
        {Variant(d), "ddd", "Mon"},
        {Variant(d), "h:mm:ss", "14:07:09"},
        {Variant(d), "hh:nn AM/PM", "02:07 PM"},
        {Variant(d), "h:mm am/pm", "2:07 pm"},
        {Variant(d), "h A/P", "2 P"},
        {Variant(d), "q", "3"},
        {Variant(d), "y", "248"},
        {Variant(d), "w", "2"},
        {Variant(d), "\"Year\" yyyy", "Year 2005"},
        {Variant(d), "\\d d", "d 5"},
        {Variant(d), "Long Date", "Monday, September 5, 2005"},
        {Variant(d), "Short Date", "9/5/2005"},
        {Variant(d), "Medium Date", "05-Sep-05"},
        {Variant(d), "Long Time", "2:07:09 PM"},
        {Variant(d), "Short Time", "14:07"},
        {Variant(d), "General Date", "9/5/2005 2:07:09 PM"},
        {Variant(d), "", "9/5/2005 2:07:09 PM"},
        {Variant(DateSerial(2005, 9, 5)), "0.00", "38600.00"},
        // Texts read as dates first.
        {Variant("jan 5, 2005"), "mmmm d, yyyy", "January 5, 2005"},
        {Variant("January 2005"), "mmmm, yyyy", "January, 2005"},
        {Variant("5 September 2005"), "d mmm yyyy", "5 Sep 2005"},
        {Variant("1998, May 3"), "mmmm d, yyyy", "May 3, 1998"},
        {Variant("May 1"), "m", "5"},
        {Variant("Jan 1"), "m", "1"},
        {Variant("1 2008"), "yyyy", "2008"},
        {Variant("1 98"), "yyyy", "1998"},
        {Variant("January 5"), "yyyy", "2024"},
        // Texts that are no dates come back unchanged.
        {Variant("Spring 2005"), "mmmm d, yyyy", "Spring 2005"},
        {Variant("Spring 1"), "m", "Spring 1"},
        {Variant("n.d."), "yyyy", "n.d."},
        {Variant(""), "yyyy", ""},
        // A number is a serial for a date pattern, as in VB.
        {Variant("2008"), "yyyy", "1905"},
        {Variant(2008), "yyyy", "1905"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.pattern.toStdString();
}

TEST(VbDate, YearTestIdiom)
{
    // The reference parsers' year test: "1 " & text read as a date and
    // formatted "yyyy" gives the text back only for a four-digit year.
    ScopedNow now(FixedNow);
    const auto isYear = [](const QString& text) {
        const Variant candidate(QStringLiteral("1 ") + text);
        return IsDate(candidate) && Format(candidate, "yyyy") == text;
    };
    EXPECT_TRUE(isYear("2008"));
    EXPECT_TRUE(isYear("1850"));
    EXPECT_FALSE(isYear("98"));
    EXPECT_FALSE(isYear("12"));
    EXPECT_FALSE(isYear("Spring"));
    EXPECT_FALSE(isYear(""));
    EXPECT_FALSE(isYear("20081"));

    // The month test: "<word> 1" read as a date, its month a number.
    const auto isMonth = [](const QString& word) {
        const Variant candidate(word + QStringLiteral(" 1"));
        return IsDate(candidate) && IsNumeric(Variant(Format(candidate, "m"))) && !IsNumeric(Variant(word));
    };
    for (const char* month : {"May", "may", "Jan", "JAN", "Sept", "september", "Dec."})
        EXPECT_TRUE(isMonth(month)) << month;
    for (const char* other : {"5", "2005", "Spring", "", "Ma", "Sun"})
        EXPECT_FALSE(isMonth(other)) << other;
}
