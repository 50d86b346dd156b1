// Typed dates formatted in a style's pattern, as the entry form does while
// the user types: 1,000 dates in mixed forms through FormatDate with
// "mmmm d, yyyy", against QDate's own reading and writing of the same
// dates in one fixed form.
#include "helpers/ui/CommonTestingFunctions.h"

#include <QDate>

#include <benchmark/benchmark.h>

#include <vector>

using namespace quillo;

namespace {

struct TypedDate {
    QString typed;  // as a user types it
    QString iso;    // the same date for QDate
};

std::vector<TypedDate> typedDates()
{
    static const char* const kForms[] = {"MMMM d, yyyy", "MMM d yyyy", "d MMMM yyyy", "M/d/yyyy", "MMMM yyyy"};
    std::vector<TypedDate> dates;
    QDate day(1990, 1, 1);
    for (int i = 0; i < 1000; ++i) {
        day = day.addDays(37);
        dates.push_back({day.toString(QString::fromLatin1(kForms[i % 5])).toLower(), day.toString(Qt::ISODate)});
    }
    return dates;
}

void withQDate(benchmark::State& state)
{
    const std::vector<TypedDate> dates = typedDates();
    for (auto _ : state)
        for (const TypedDate& d : dates)
            benchmark::DoNotOptimize(QDate::fromString(d.iso, Qt::ISODate).toString(QStringLiteral("MMMM d, yyyy")));
}

void withFormatDate(benchmark::State& state)
{
    const std::vector<TypedDate> dates = typedDates();
    const QString pattern = QStringLiteral("mmmm d, yyyy");
    for (auto _ : state)
        for (const TypedDate& d : dates)
            benchmark::DoNotOptimize(CommonTestingFunctions::FormatDate(d.typed, pattern));
}

}  // namespace

BENCHMARK(withQDate)->Name("Dates1000/QDate");
BENCHMARK(withFormatDate)->Name("Dates1000/FormatDate");
