#pragma once
// The tests that decide whether an advertisement runs: its schedule (the
// Repeat field of its settings line, within the window of its start and end
// dates) and its filter words (a condition on one setting's value). They
// work on their arguments alone and keep no state.
//
//     InRepeatTiming(DateSerial(2008, 1, 1), DateSerial(2008, 1, 31), "D1", today)  // every day of January 2008
//     InFilterToken(PropertyValue(ctx, "FormatType"), "MLA|has_apa")               // MLA, or any text holding "apa"
//
// Repeat field: a code character, compared by its character code (upper
// case only), and a payload:
//   "D" N      every N-th day from the start date
//   "W" N      one character: every N-th day from the start date
//   "W" mask   otherwise: one character per weekday, Sunday first; "1" runs
//   "M" day    a number (rounded, halves to even): that day of each month
//   "M" xN     otherwise: a marker character, then every N-th day
//   "Y" m/d    that month and day of each year, as text ("12/25", never "12/05")
//   other      never
// Every form runs only from the start date through the end date, both
// included. Day numbers count from the first day of the start date's
// month, which is day 1; day numbers, steps, years and months are 16-bit.
// A step of 0 or less runs on the start date only.
//
// Condition: tokens separated by "|"; a token "!text" matches a value that
// differs from the text, "has_text" a value holding the text in any letter
// case, any other token the same value exactly. A token equal to the value
// matches first. An empty condition matches the empty value only.
//
// Errors, through the toolbar library's error-trapping frame (every test
// answers false when the frame goes on past one):
//   5   an empty Repeat field; a weekday mask shorter than today's position
//   6   a step, day or day number outside 16 bits
//   9   a yearly payload without "/"
//   13  a step that is empty or no number
#include "platform/automation/Variant.h"

#include <QString>
#include <QtGlobal>

namespace quillo::toolbar {

// The date window first (whole days, both ends included), then the rule.
bool InRepeatTiming(DateValue startDate, DateValue endDate, const QString& repeatStr, DateValue currentDate);
// The four forms; `str` is the payload.
bool InRepeatDaily(const QString& str, DateValue startDate, DateValue currentDate);
bool InRepeatWeekly(const QString& str, DateValue startDate, DateValue currentDate);
bool InRepeatMonthly(const QString& str, DateValue startDate, DateValue currentDate);
bool InRepeatYearly(const QString& str, DateValue currentDate);
// Whether the current date's day number lies on a step of `str` from the
// start date's: true exactly when the days between are a multiple of the step.
bool InRepeatEveryOther(const QString& str, DateValue startDate, qint16 dayRange, DateValue currentDate);
// The length of a month: the day of DateSerial(year, month + 1, 0).
qint16 NumberOfDaysInMonth(qint16 workingYear, qint16 workingMonth);
// Whether the setting's value `compare` meets the condition `str`.
bool InFilterToken(const QString& compare, const QString& str);

}  // namespace quillo::toolbar
