// A whole-reference template of ten elements (one formatted, one with a
// checking key) rendered as preview panes do on every keystroke, against the
// same texts and separators joined with QStringBuilder.
#include "platform/automation/Dictionary.h"
#include "references/FormattedString.h"
#include "references/template/OutputTemplateModel.h"
#include "tests/support/SlotRecord.h"

#include <QStringBuilder>

#include <benchmark/benchmark.h>

using namespace quillo;

namespace {

const QString kTexts[10] = {"Smith, John", "A History of Things", "Jane Doe", "2nd ed", "3 vols",
                            "Chicago",     "University Press",    "2001",     "45-67",  "example.com"};

struct Record : test::SlotRecord {
    QString value(qint16 slot) const override { return slot == 12 ? QStringLiteral("Book") : QString(); }
};

struct Book : reference::IOutputTemplateImplementor {
    bool ToFormattedStringImpl(bool, QStringList& items, QList<reference::IFormattedStringPtr>& formattedItems,
                               bool) override
    {
        for (int i = 0; i < 10; ++i) {
            if (formattedItems.value(i))
                formattedItems[i]->add(kTexts[i], 1);
            else
                items[i] = kTexts[i];
        }
        return false;
    }
};

void joined(benchmark::State& state)
{
    for (auto _ : state) {
        QString s = kTexts[0] % QStringLiteral(". ") % kTexts[1] % QStringLiteral(". ") % kTexts[2] %
                    QStringLiteral(". ") % kTexts[3] % QStringLiteral(". ") % kTexts[4] % QStringLiteral(". ") %
                    kTexts[5] % QStringLiteral(": ") % kTexts[6] % QStringLiteral(", ") % kTexts[7] %
                    QStringLiteral(", ") % kTexts[8] % QStringLiteral(". http://") % kTexts[9] % QStringLiteral(".");
        benchmark::DoNotOptimize(s);
    }
}

void rendered(benchmark::State& state)
{
    auto keys = std::make_shared<Dictionary>();
    keys->Add(QStringLiteral("Kind"), qint16(12));
    auto scratch = std::make_shared<reference::FormattedString>();
    template_::OutputTemplateModel t;
    t.Initialize(scratch, keys);
    t.Reset({.maxElementIndex = 9});
    for (int i = 0; i < 10; ++i) {
        QStringList row;
        for (int k = 0; k < 11 - i; ++k)
            row << (k == 0 ? QString() : k == 10 - i ? QStringLiteral(".") : QStringLiteral(". "));
        if (i == 7)
            t.Add(i, false, QStringLiteral("Kind=Book"), row + row);
        else
            t.Add(i, i == 1, QString(), row);
    }
    Book book;
    Record record;
    auto out = std::make_shared<reference::FormattedString>();
    for (auto _ : state) {
        out->Reset();
        t.ToFormattedString(*out, book, record, false, false);
        benchmark::DoNotOptimize(out->toString());
    }
}

}  // namespace

BENCHMARK(joined)->Name("Render10/QStringBuilder");
BENCHMARK(rendered)->Name("Render10/OutputTemplateModel");
