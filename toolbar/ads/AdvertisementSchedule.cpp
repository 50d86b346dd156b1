#include "toolbar/ads/AdvertisementSchedule.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/automation/VbDate.h"
#include "platform/automation/VbText.h"
#include "toolbar/Int16.h"
#include "toolbar/Library.h"

#include <cmath>

namespace quillo::toolbar {

namespace {

const Module kModule("Advertisement");

// Character codes of the Repeat field's forms.
constexpr qint32 kDaily = 68;    // "D"
constexpr qint32 kWeekly = 87;   // "W"
constexpr qint32 kMonthly = 77;  // "M"
constexpr qint32 kYearly = 89;   // "Y"

// The day ranges the step forms pass.
constexpr qint16 kDailyRange = 1;
constexpr qint16 kWeeklyRange = 7;
constexpr qint16 kMonthlyRange = 31;

// Days of a year without February's extra day.
constexpr qint16 kDaysInShortYear = 365;
constexpr qint16 kDaysInShortFebruary = 28;

double wholeDay(DateValue date) { return std::floor(date.serial); }

struct ScheduleDate {
    qint16 year;
    qint16 month;
    qint16 day;
};

ScheduleDate scheduleDate(DateValue date)
{
    const vb::DateParts parts = vb::dateParts(date);
    return {int16::narrow(parts.year), int16::narrow(parts.month), int16::narrow(parts.day)};
}

}  // namespace

bool InRepeatTiming(DateValue startDate, DateValue endDate, const QString& repeatStr, DateValue currentDate)
{
    return trap(
        context(), kModule, "InRepeatTiming",
        {{"startDate", startDate}, {"endDate", endDate}, {"repeatStr", repeatStr}, {"currentDate", currentDate}}, [&] {
            if (wholeDay(currentDate) < wholeDay(startDate))
                return false;
            if (wholeDay(currentDate) > wholeDay(endDate))
                return false;
            if (repeatStr.isEmpty())
                throw Error::invalidProcedureCall();
            const QString payload = repeatStr.mid(1);
            switch (repeatStr.at(0).unicode()) {
            case kDaily:
                return InRepeatDaily(payload, startDate, currentDate);
            case kWeekly:
                return InRepeatWeekly(payload, startDate, currentDate);
            case kMonthly:
                return InRepeatMonthly(payload, startDate, currentDate);
            case kYearly:
                return InRepeatYearly(payload, currentDate);
            default:
                return false;
            }
        });
}

bool InRepeatDaily(const QString& str, DateValue startDate, DateValue currentDate)
{
    return trap(context(), kModule, "InRepeatDaily",
                {{"str", str}, {"startDate", startDate}, {"currentDate", currentDate}},
                [&] { return InRepeatEveryOther(str, startDate, kDailyRange, currentDate); });
}

bool InRepeatWeekly(const QString& str, DateValue startDate, DateValue currentDate)
{
    return trap(context(), kModule, "InRepeatWeekly",
                {{"str", str}, {"startDate", startDate}, {"currentDate", currentDate}}, [&] {
                    if (str.size() == 1)
                        return InRepeatEveryOther(str, startDate, kWeeklyRange, currentDate);
                    const int weekday = vb::Weekday(Variant(currentDate));  // 1 is Sunday
                    if (str.size() < weekday)
                        throw Error::invalidProcedureCall();
                    return str.at(weekday - 1) == QLatin1Char('1');
                });
}

bool InRepeatMonthly(const QString& str, DateValue startDate, DateValue currentDate)
{
    return trap(context(), kModule, "InRepeatMonthly",
                {{"str", str}, {"startDate", startDate}, {"currentDate", currentDate}}, [&] {
                    if (vb::IsNumeric(Variant(str)))
                        return vb::CInt(Variant(str)) == scheduleDate(currentDate).day;
                    return InRepeatEveryOther(str.mid(1), startDate, kMonthlyRange, currentDate);
                });
}

bool InRepeatYearly(const QString& str, DateValue currentDate)
{
    return trap(context(), kModule, "InRepeatYearly", {{"str", str}, {"currentDate", currentDate}}, [&] {
        if (str.isEmpty())
            return false;
        const StringArray parts = vb::Split(str, QStringLiteral("/"));
        const ScheduleDate today = scheduleDate(currentDate);
        // Both parts are read, so a payload without "/" fails on any day.
        const QString monthText = parts(0);
        const QString dayText = parts(1);
        return monthText == QString::number(today.month) && dayText == QString::number(today.day);
    });
}

bool InRepeatEveryOther(const QString& str, DateValue startDate, qint16 dayRange, DateValue currentDate)
{
    return trap(context(), kModule, "InRepeatEveryOther",
                {{"str", str}, {"startDate", startDate}, {"dayRange", dayRange}, {"currentDate", currentDate}}, [&] {
                    const ScheduleDate start = scheduleDate(startDate);
                    const ScheduleDate today = scheduleDate(currentDate);
                    qint16 workingDay = start.day;
                    const qint16 increment = vb::CInt(Variant(str));
                    qint16 targetDay = today.day;
                    const qint16 workingYear = start.year;
                    if (today.year == workingYear) {
                        for (qint16 month = start.month; month < today.month; ++month)
                            targetDay = int16::add(targetDay, NumberOfDaysInMonth(workingYear, month));
                    } else {
                        for (qint16 month = start.month; month <= 12; ++month)
                            targetDay = int16::add(targetDay, NumberOfDaysInMonth(workingYear, month));
                        for (qint16 year = int16::add(workingYear, 1); year < today.year; ++year) {
                            const qint16 february = NumberOfDaysInMonth(year, 2);
                            targetDay = int16::add(
                                targetDay, int16::add(kDaysInShortYear, int16::sub(february, kDaysInShortFebruary)));
                        }
                        for (qint16 month = 1; month < today.month; ++month)
                            targetDay = int16::add(targetDay, NumberOfDaysInMonth(today.year, month));
                    }
                    const qint16 rangeEnd = int16::add(targetDay, dayRange);
                    for (;;) {
                        if (workingDay >= targetDay && workingDay < rangeEnd)
                            return true;
                        // A step of 0 or less would never pass the current
                        // day: such a step runs on the start date only.
                        if (increment <= 0)
                            return false;
                        workingDay = int16::add(workingDay, increment);
                        if (workingDay > targetDay)
                            return false;
                    }
                });
}

qint16 NumberOfDaysInMonth(qint16 workingYear, qint16 workingMonth)
{
    return trap(context(), kModule, "NumberOfDaysInMonth",
                {{"workingYear", workingYear}, {"workingMonth", workingMonth}},
                [&] { return int16::narrow(vb::dateParts(vb::DateSerial(workingYear, workingMonth + 1, 0)).day); });
}

bool InFilterToken(const QString& compare, const QString& str)
{
    return trap(context(), kModule, "InFilterToken", {{"compare", compare}, {"str", str}}, [&] {
        if (str.isEmpty())
            return compare.isEmpty();
        static const QString kNot = QStringLiteral("!");
        static const QString kHas = QStringLiteral("has_");
        const StringArray tokens = vb::Split(str, QStringLiteral("|"));
        for (qint32 i = tokens.lBound(); i <= tokens.uBound(); ++i) {
            const QString& token = tokens(i);
            if (token == compare)
                return true;
            if (token.startsWith(kNot)) {
                if (token.mid(kNot.size()) != compare)
                    return true;
            } else if (token.startsWith(kHas)) {
                if (vb::InStr(compare, token.mid(kHas.size()), vb::Compare::Text) > 0)
                    return true;
            }
        }
        return false;
    });
}

}  // namespace quillo::toolbar
