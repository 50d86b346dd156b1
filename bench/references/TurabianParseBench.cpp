// Reading a typed Turabian book reference, as users wait on it at every
// keystroke in the reference form's preview panes: the kind recognition and
// the book entry parser for the worked note and bibliography entry, against
// QTextDocument::setHtml of the reference's rendered HTML, which a preview
// pane does with the result anyway.
//
// ParseList parses N entries one after the other into fresh records: the
// time per entry stays flat as N grows only when parsing one entry costs the
// same whatever came before it.
#include "bench/support/OffscreenApplication.h"
#include "references/record/ModelWrapper.h"
#include "styles/turabian/BookEntryParser.h"
#include "styles/turabian/References.h"
#include "styles/turabian/ReferenceType.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

using namespace quillo;

namespace {

const QString kNote = QStringLiteral(
    "John Smith, \u201CWinds of Change,\u201D in A History of Maps, ed. Jane Doe (Boston: Harbor Press, 1999), 2:45.");
const QString kBibliography = QStringLiteral("Smith, John. A History of Maps. 2nd ed. Boston: Harbor Press, 1999.");
const QString kTitle = QStringLiteral("A History of Maps");
// The rendered forms, as the preview panes receive them.
const QString kNoteHtml = QStringLiteral(
    "<html><body><p>John Smith, \u201CWinds of Change,\u201D in <i>A History of Maps</i>, ed. Jane Doe (Boston: "
    "Harbor Press, 1999), 2:45.</p></body></html>");
const QString kBibliographyHtml = QStringLiteral(
    "<html><body><p>Smith, John. <i>A History of Maps</i>. 2d ed. Boston: Harbor Press, 1999.</p></body></html>");

const QStringList kEditionKeyWords = {QStringLiteral("enl."), QStringLiteral("rev."), QStringLiteral("ed.")};

struct Turabian {
    test::InstalledController installed{test::kBook};
    Turabian() { turabian::FormatterImplementation::getKwRefMetaData(installed.controller->currentModel->settings); }
};

void setHtml(benchmark::State& state, const QString& html)
{
    bench::ensureApplication<QGuiApplication>();
    for (auto _ : state) {
        QTextDocument document;
        document.setHtml(html);
        benchmark::DoNotOptimize(document.characterCount());
    }
}

void referenceType(benchmark::State& state, const QString& entry)
{
    Turabian turabian;
    const QList<ObjectPtr> templates = turabian.installed.controller->defaults;
    for (auto _ : state)
        benchmark::DoNotOptimize(turabian::FormatterImplementation::GetReferenceType(entry, kTitle, templates));
}

void parseEntry(benchmark::State& state, const QString& entry, bool isFootnote)
{
    Turabian turabian;
    auto prototype = test::kindRecord(test::kBook);
    for (auto _ : state) {
        auto record = std::static_pointer_cast<reference::ModelWrapper>(prototype->clone());
        turabian::BookEntryParser parser(record, kEditionKeyWords);
        QString str = entry;
        QString title = kTitle;
        parser.parseEntry(str, title, isFootnote);
        benchmark::DoNotOptimize(record->value(0));
    }
}

void parseList(benchmark::State& state)
{
    Turabian turabian;
    auto prototype = test::kindRecord(test::kBook);
    const int count = int(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            auto record = std::static_pointer_cast<reference::ModelWrapper>(prototype->clone());
            turabian::BookEntryParser parser(record, kEditionKeyWords);
            const bool isFootnote = i % 2 == 0;
            QString str = isFootnote ? kNote : kBibliography;
            QString title = kTitle;
            parser.parseEntry(str, title, isFootnote);
            benchmark::DoNotOptimize(record->value(0));
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK_CAPTURE(setHtml, Note, kNoteHtml)->Name("TurabianParse/baseline_setHtml/note");
BENCHMARK_CAPTURE(setHtml, Bibliography, kBibliographyHtml)->Name("TurabianParse/baseline_setHtml/bibliography");
BENCHMARK_CAPTURE(referenceType, Note, kNote)->Name("TurabianParse/GetReferenceType/note");
BENCHMARK_CAPTURE(referenceType, Bibliography, kBibliography)->Name("TurabianParse/GetReferenceType/bibliography");
BENCHMARK_CAPTURE(parseEntry, Note, kNote, true)->Name("TurabianParse/parseEntry/note");
BENCHMARK_CAPTURE(parseEntry, Bibliography, kBibliography, false)->Name("TurabianParse/parseEntry/bibliography");
BENCHMARK(parseList)->Name("TurabianParse/ParseList")->Arg(10)->Arg(100)->Arg(1000);
