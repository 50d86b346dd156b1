// Reading and writing the same real works in each of the four styles, as a
// student pastes a reference list copied from elsewhere and the preview shows
// each entry again: the works are those of the outside-works tables
// (tests/styles/<style>/outside-works.txt) that all four tables hold, each
// table giving the work as an independent renderer writes it in that style's
// edition. Per style, one iteration reads every work's reference-list entry
// as plain text, as the paste road does (the style recognises its kind, the
// kind's builder finds the title and parses it into a fresh record), and
// renders the record back through the style's reference-list template. The
// works are read kind by kind, one controller and reference object of each
// kind per iteration, as the reference form keeps them while its entry is of
// that kind.
//
//   Read/<style>/<works>  all the shared works, once each,
//
// Turabian is registered first, so each style's figure reads as a ratio of
// Turabian's; the slowest style's time over the fastest's is the spread that
// matters (every style within 1.5 times the fastest). The works are the
// first 100, 200 and 300 of the shared set, so a cost that grows with the
// works read before shows as a time per work that rises.
#include "bench/support/OffscreenApplication.h"
#include "styles/ama/Main2.h"
#include "styles/apa/Main2.h"
#include "styles/mla/Main2.h"
#include "styles/turabian/Main2.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/PastedWorks.h"
#include "tests/support/TestController.h"

#include <QGuiApplication>
#include <QSet>

#include <benchmark/benchmark.h>

using namespace quillo;

namespace {

struct StyleTable {
    const char* name;
    std::function<std::shared_ptr<styles::Main2>()> make;
    const char* path;
};

const StyleTable kStyles[] = {
    {"Turabian", [] { return std::make_shared<turabian::Main2>(); }, QUILLO_TURABIAN_OUTSIDE_WORKS},
    {"MLA", [] { return std::make_shared<mla::Main2>(); }, QUILLO_MLA_OUTSIDE_WORKS},
    {"APA", [] { return std::make_shared<apa::Main2>(); }, QUILLO_APA_OUTSIDE_WORKS},
    {"AMA", [] { return std::make_shared<ama::Main2>(); }, QUILLO_AMA_OUTSIDE_WORKS},
};

// The work's source key: what follows the first ": " of its label
// ("book, one author: Seroul:PLT89").
QString sourceKey(const test::PastedWork& work) { return work.label.mid(work.label.indexOf(QLatin1String(": ")) + 2); }

// Each style's reference-list texts of the works every table holds, in the
// Turabian table's order.
const QList<QStringList>& sharedEntries()
{
    static const QList<QStringList> entries = [] {
        QList<QMap<QString, QString>> byKey;
        for (const StyleTable& style : kStyles) {
            QMap<QString, QString> texts;
            for (const test::PastedWork& work : test::readPastedWorks(QString::fromUtf8(style.path)))
                if (work.texts.contains(QStringLiteral("bibliography")))
                    texts.insert(sourceKey(work), test::unmarked(work.texts.value(QStringLiteral("bibliography"))));
            byKey.append(texts);
        }
        QStringList keys;
        for (const test::PastedWork& work : test::readPastedWorks(QString::fromUtf8(kStyles[0].path))) {
            const QString key = sourceKey(work);
            if (std::all_of(byKey.begin(), byKey.end(), [&](const auto& texts) { return texts.contains(key); }) &&
                !keys.contains(key))
                keys.append(key);
        }
        QList<QStringList> out;
        for (const auto& texts : byKey) {
            QStringList list;
            for (const QString& key : keys)
                list.append(texts.value(key));
            out.append(list);
        }
        return out;
    }();
    return entries;
}

// The style's reference object of a kind, bound to the settings of a
// controller of that kind, as the reference form holds it while its entry
// is of that kind.
struct KindReader {
    test::InstalledController installed;
    std::shared_ptr<reference::IReferenceBuilder> builder;
    KindReader(styles::Main2& style, test::ReferenceKind kind) : installed(kind)
    {
        builder = std::dynamic_pointer_cast<reference::IReferenceBuilder>(
            style.ReferenceBuilder(qint16(kind), installed.controller->currentModel->settings));
    }
};

void readWorks(benchmark::State& state, int styleIndex)
{
    bench::ensureApplication<QGuiApplication>();
    test::FakeErrorReport::Installation errors;
    const QStringList all = sharedEntries().value(styleIndex);
    const QStringList entries = all.mid(0, std::min<qsizetype>(state.range(0), all.size()));
    const std::shared_ptr<styles::Main2> style = kStyles[styleIndex].make();
    for (auto _ : state) {
        // The kind of every entry, as a paste into a book entry asks it.
        QMap<qint16, QStringList> byKind;
        {
            KindReader book(*style, test::kBook);
            for (const QString& entry : entries) {
                QString decorated;
                const qint16 kind = style->GetReferenceType(entry, decorated, book.installed.controller->defaults);
                if (kind >= 0 && kind <= test::kEmail)
                    byKind[kind].append(entry);
            }
        }
        // Each entry parsed into a fresh record of its kind and written back
        // as the style's reference-list entry.
        qsizetype written = 0;
        for (auto it = byKind.cbegin(); it != byKind.cend(); ++it) {
            KindReader reader(*style, test::ReferenceKind(it.key()));
            auto templ = reader.installed.controller->currentModel->settings->outputTemplate();
            for (const QString& entry : it.value()) {
                auto record = test::kindRecord(test::ReferenceKind(it.key()), reader.installed.controller);
                reader.builder->setDataSource(record);
                QString text = entry;
                QString authorPart = entry;
                if (authorPart.endsWith(QLatin1Char(',')))
                    authorPart.chop(1);
                const bool note = reader.builder->IsFootnoteEntry(authorPart, text);
                QString decorated;
                QString subTitle;
                QString title = reader.builder->FindTitleImpl(text, note, decorated, subTitle);
                reader.builder->parseEntry(text, title, note);
                reference::FormattedString out;
                out.Reset();
                templ->ToFormattedString(out, *reader.builder, *record, false, false);
                written += out.toHTMLString().size();
            }
        }
        benchmark::DoNotOptimize(written);
    }
    state.SetItemsProcessed(state.iterations() * entries.size());
}

// Rounds of every style at every size, the styles taking turns, so that a
// moment the machine is busy with something else slows one round, not one
// style; the ratios are of the rounds' medians (bench/support/BenchMain.cpp).
constexpr int kRounds = 7;

const bool registered = [] {
    for (int round = 0; round < kRounds; ++round)
        for (int works : {100, 200, 300})
            for (int style = 0; style < int(std::size(kStyles)); ++style)
                benchmark::RegisterBenchmark((std::string("Read/") + kStyles[style].name).c_str(),
                                             [style](benchmark::State& state) { readWorks(state, style); })
                    ->Arg(works)
                    ->MinTime(0.2)
                    ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
