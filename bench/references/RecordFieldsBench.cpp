// A reference list's field reads as the style libraries render it: for each
// periodical record its type, location, page (through the current style's
// page template) and year (through its year template), against reading the
// same slots by number. Three list sizes show that the cost grows with the
// number of records alone.
#include "references/record/ModelWrapper.h"
#include "styles/turabian/References.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace quillo;

namespace {

std::vector<std::shared_ptr<reference::ModelWrapper>> periodicals(int count,
                                                                  const reference::RecordController& controller)
{
    static const char* pages[] = {"12", "123-5", "xii-xv", "45n3", "chap. 3", ""};
    static const char* years[] = {"1990", "n.d.", "1990-91", "2004", "[c. 1990]"};
    std::vector<std::shared_ptr<reference::ModelWrapper>> records;
    records.reserve(count);
    auto prototype = test::kindRecord(test::kPeriodical, controller);
    for (int i = 0; i < count; ++i) {
        auto record = std::static_pointer_cast<reference::ModelWrapper>(prototype->clone());
        record->setValue(3, QStringLiteral("Paper%1").arg(i % 7) + QChar(8) + QStringLiteral("x"));
        record->setValue(8, QString::fromLatin1(years[i % 5]));
        record->setValue(10, QString::fromLatin1(pages[i % 6]));
        record->setValue(11, QStringLiteral("100-200"));
        records.push_back(record);
    }
    return records;
}

void slotReads(benchmark::State& state)
{
    test::InstalledController installed(test::kPeriodical);
    const auto records = periodicals(int(state.range(0)), installed.controller);
    for (auto _ : state) {
        qsizetype length = 0;
        for (const auto& record : records)
            for (qint16 slot : {14, 3, 10, 8})
                length += record->value(slot).size();
        benchmark::DoNotOptimize(length);
    }
}

void fieldReads(benchmark::State& state)
{
    test::InstalledController installed(test::kPeriodical);
    turabian::FormatterImplementation::getKwRefMetaData(installed.controller->currentModel->settings);
    const auto records = periodicals(int(state.range(0)), installed.controller);
    for (auto _ : state) {
        qsizetype length = 0;
        for (const auto& record : records)
            length += record->PeriodicalType().size() + record->location().size() + record->Page().size() +
                      record->Year().size();
        benchmark::DoNotOptimize(length);
    }
}

}  // namespace

BENCHMARK(slotReads)->Name("RecordFields/value")->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(fieldReads)->Name("RecordFields/properties")->Arg(100)->Arg(1000)->Arg(10000);
