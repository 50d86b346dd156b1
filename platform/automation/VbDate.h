#pragma once
// VB's dates: the Date serial (days since 1899-12-30), DateSerial and its
// parts, reading a text as a date (IsDate, CDate) and formatting a date with
// a pattern ("mmmm d, yyyy").
//
// Reading and writing follow fixed English rules, whatever the machine's
// locale: English month and day names, month-day-year order for numeric
// dates, "/" and ":" as separators. A text without a year takes the current
// year, as VB does; "now" can be injected (ScopedNow) so that such readings
// are deterministic.
#include "platform/automation/Variant.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace quillo::vb {

// The calendar parts of a Date, the time rounded to the second.
struct DateParts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

DateParts dateParts(DateValue date);
// Exact parts to a Date; error 5 for a day that does not exist or a year
// outside 100 to 9999.
DateValue dateFromParts(const DateParts& parts);
DateValue fromQDate(QDate date);
DateValue fromQDateTime(const QDateTime& dateTime);
QDateTime toQDateTime(DateValue date);

// The clock that Now, Date and dates without a year read. Tests set it with
// ScopedNow; by default it is the system's local time.
QDateTime currentDateTime();
class ScopedNow {
public:
    explicit ScopedNow(QDateTime now);
    ~ScopedNow();
    ScopedNow(const ScopedNow&) = delete;
    ScopedNow& operator=(const ScopedNow&) = delete;

private:
    std::optional<QDateTime> previous_;
};

DateValue Now();
DateValue Date();  // today, no time
DateValue Time();  // the time of day on day 0

// DateSerial: months and days beyond their range carry into the next unit
// (month 13 is January of the next year, day 0 the last day of the month
// before); years 0 to 29 are 2000 to 2029 and 30 to 99 are 1930 to 1999.
// Error 5 when the result lies outside 100 to 9999.
DateValue DateSerial(int year, int month, int day);
// TimeSerial: carries likewise; a negative result counts back from day 0.
DateValue TimeSerial(int hour, int minute, int second);

// The parts of a value converted with CDate.
int Year(const Variant& v);
int Month(const Variant& v);
int Day(const Variant& v);
int Hour(const Variant& v);
int Minute(const Variant& v);
int Second(const Variant& v);
// 1 for the first day of the week (`firstDayOfWeek` 1 is Sunday, 2 Monday, ...).
int Weekday(const Variant& v, int firstDayOfWeek = 1);

// English month and day names (`weekday` counted from `firstDayOfWeek`).
QString MonthName(int month, bool abbreviate = false);
QString WeekdayName(int weekday, bool abbreviate = false, int firstDayOfWeek = 1);

// Reads a text as VB reads a date. Accepted, in any letter case:
//   month names, their first three or more letters ("Sept"), each with or
//   without a period, with a day and a year in either order ("January 5,
//   2001", "Jan. 5, 2001", "5 Jan 2001"), the year first ("2005, March 3"),
//   with a year alone ("January 2001": the 1st), or with a day alone
//   ("January 5": the current year);
//   numbers separated by "/", "-", "." or blanks: month/day/year (day/month/
//   year when the month cannot be one), year-month-day when the first number
//   has four digits or exceeds 31, month/year ("1 2008", "5/2001") when the
//   second does, month/day in the current year;
//   a time "h:mm", "h:mm:ss", "3 PM", alone (day 0) or after the date;
//   a leading day name ("Monday,"), which is skipped.
// Years of one or two digits are 2000 to 2029 and 1930 to 1999. A bare
// number ("2008"), a word that is no month ("Spring"), a day that does not
// exist ("February 30, 2001") give no date.
std::optional<DateValue> parseDate(const QString& text, const QDateTime& now);
std::optional<DateValue> parseDate(const QString& text);
// The date of a text that gives its own year ("May 5, 2001", "5/2001");
// none for a text that is no date or takes the current year ("May 5").
std::optional<DateValue> parseDateWithOwnYear(const QString& text);
bool hasOwnYear(const QString& text);

// IsDate: a Date, or a text that parseDate reads. Numbers are no dates.
bool IsDate(const Variant& v);
// CDate: a Date as it is, a text read by parseDate (error 13 otherwise), a
// number as a serial (error 6 outside the Date range), Empty as day 0,
// Boolean as -1 or 0; Null is error 94; anything else error 13.
DateValue CDate(const Variant& v);

// Formats a date with a VB date pattern: d dd ddd dddd ddddd dddddd, w ww,
// m mm mmm mmmm (minutes right after an hour), q, y yy yyyy, h hh, n nn,
// s ss, ttttt, c, AM/PM am/pm A/P a/p AMPM; "/" and ":" are the separators;
// text in double quotes and a character after "\" are copied; any other
// character is copied. Letters are read without regard to case.
QString formatDate(DateValue date, const QString& pattern);
// Whether a pattern is a date pattern (holds a date or time placeholder).
bool isDatePattern(const QString& pattern);
// The text form of a Date as CStr gives it: "1/5/2001", "3:04:05 PM",
// "1/5/2001 3:04:05 PM", and "12:00:00 AM" for day 0 at midnight.
QString dateText(DateValue date);

}  // namespace quillo::vb
