// Loops that walk a document's collections by index, as Word-style code does
// (`Paragraphs(i)`, `Fields(i)`, `Footnotes(i)`, ...), some of them changing
// the document as they go: deleting the editing hints, giving every paragraph
// a style. The argument is the document's length in paragraphs (1,500, 3,000,
// 6,000); each group's baseline, registered first, reads the same document's
// text once (a scan for the marks the walk visits, or the nearest plain
// string work), so a walk whose ratio stays flat grows linearly.
#include "platform/word/model/DocumentModel.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Tables.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <map>

using namespace quillo;
using namespace quillo::word;

namespace {

const QString kHint = QStringLiteral("HINT: ");
// One paragraph in kHintEvery is an editing hint, one in kFieldEvery holds a
// field, ... (a paper's proportions, roughly).
constexpr int kHintEvery = 50;
constexpr int kFieldEvery = 10;
constexpr int kNoteEvery = 5;
constexpr int kBookmarkEvery = 10;
constexpr int kSectionEvery = 200;
constexpr int kTableEvery = 200;

// A document of `paragraphs` paragraphs with hints, fields, footnotes,
// bookmarks, sections and small tables spread over it, made once per size.
QString walkDocument(int paragraphs)
{
    static std::map<int, QString> made;
    if (auto it = made.find(paragraphs); it != made.end())
        return it->second;
    auto app = Application::create();
    DocumentPtr doc = app->Documents()->Add();
    // Everything is added at the end, so making the document stays linear.
    auto end = [&] { return doc->Content()->End() - 1; };
    for (int p = 1; p <= paragraphs; ++p) {
        const int start = end();
        const QString text = p % kHintEvery == 0
                                 ? kHint + QStringLiteral("say more here.")
                                 : QStringLiteral("Paragraph %1 states one point of the argument.").arg(p);
        doc->Range(start, start)->InsertBefore(text);
        if (p % kFieldEvery == 0)
            doc->Fields()->Add(doc->Range(end(), end()), wdFieldSequence, QStringLiteral("Figure"), false);
        if (p % kNoteEvery == 0)
            doc->Footnotes()->Add(doc->Range(end(), end()), QString(),
                                  QStringLiteral("A note on paragraph %1.").arg(p));
        if (p % kBookmarkEvery == 0)
            doc->Bookmarks()->Add(QStringLiteral("Mark%1").arg(p), doc->Range(start, start + 9));
        doc->Range(end(), end())->InsertParagraphAfter();
        if (p % kTableEvery == 0)
            doc->Tables()->Add(doc->Range(end(), end()), 2, 2);
        if (p % kSectionEvery == 0) {
            doc->Range(end(), end())->Select();
            app->Selection()->InsertBreak(wdSectionBreakContinuous);
        }
    }
    const QString dir = QDir::tempPath() + QStringLiteral("/quillo-word-bench");
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("/walk%1.docx").arg(paragraphs);
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(doc->model().toBytes());
    return made[paragraphs] = file;
}

void sizes(benchmark::internal::Benchmark* b) { b->Arg(1500)->Arg(3000)->Arg(6000)->Unit(benchmark::kMillisecond); }

struct Opened {
    ApplicationPtr app = Application::create();
    DocumentPtr doc;
    explicit Opened(int paragraphs) : doc(app->Documents()->Open(walkDocument(paragraphs))) {}
};

int countMarks(const Document& doc, char16_t mark)
{
    int n = 0;
    for (QChar c : const_cast<Document&>(doc).model().main().text())
        n += c.unicode() == mark;
    return n;
}

// ------------------------------------------------------------ read-only walks

void scanParagraphMarks(benchmark::State& state)
{
    Opened o(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(countMarks(*o.doc, 13));
}

void walkParagraphs(benchmark::State& state)
{
    Opened o(int(state.range(0)));
    for (auto _ : state) {
        int sum = 0;
        const int n = o.doc->Paragraphs()->Count();
        for (int i = 1; i <= n; ++i)
            sum += o.doc->Paragraphs()->Item(i)->Range()->End();
        benchmark::DoNotOptimize(sum);
    }
}

void scanFieldMarks(benchmark::State& state)
{
    Opened o(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(countMarks(*o.doc, 19));
}

void walkFields(benchmark::State& state)
{
    Opened o(int(state.range(0)));
    for (auto _ : state) {
        int sum = 0;
        for (int i = 1; i <= o.doc->Fields()->Count(); ++i)
            sum += o.doc->Fields()->Item(i)->Code()->Start();
        benchmark::DoNotOptimize(sum);
    }
}

void scanNoteMarks(benchmark::State& state)
{
    Opened o(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(countMarks(*o.doc, 2));
}

void walkFootnotes(benchmark::State& state)
{
    Opened o(int(state.range(0)));
    for (auto _ : state) {
        int sum = 0;
        for (int i = 1; i <= o.doc->Footnotes()->Count(); ++i)
            sum += o.doc->Footnotes()->Item(i)->Range()->End();
        benchmark::DoNotOptimize(sum);
    }
}

void scanBookmarkNames(benchmark::State& state)
{
    Opened o(int(state.range(0)));
    for (auto _ : state) {
        QStringList names;
        for (const auto& b : o.doc->model().main().bookmarks())
            names << b.name;
        benchmark::DoNotOptimize(names);
    }
}

void walkBookmarks(benchmark::State& state)
{
    Opened o(int(state.range(0)));
    for (auto _ : state) {
        int sum = 0;
        for (int i = 1; i <= o.doc->Bookmarks()->Count(); ++i)
            sum += o.doc->Bookmarks()->Item(i)->Range()->Start();
        benchmark::DoNotOptimize(sum);
    }
}

void scanSectionMarks(benchmark::State& state)
{
    Opened o(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(countMarks(*o.doc, 12));
}

void walkSections(benchmark::State& state)
{
    Opened o(int(state.range(0)));
    for (auto _ : state) {
        int sum = 0;
        for (int i = 1; i <= o.doc->Sections()->Count(); ++i)
            sum += o.doc->Sections()->Item(i)->Range()->End();
        benchmark::DoNotOptimize(sum);
    }
}

void scanCellMarks(benchmark::State& state)
{
    Opened o(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(countMarks(*o.doc, 7));
}

void walkTables(benchmark::State& state)
{
    Opened o(int(state.range(0)));
    for (auto _ : state) {
        int sum = 0;
        for (int i = 1; i <= o.doc->Tables()->Count(); ++i)
            sum += o.doc->Tables()->Item(i)->Cell(2, 2)->Range()->Start();
        benchmark::DoNotOptimize(sum);
    }
}

// ------------------------------------------------------------ walks that edit

// The nearest plain work: the text split into paragraphs, the hints left out.
void dropHintsFromText(benchmark::State& state)
{
    Opened o(int(state.range(0)));
    const QString text = o.doc->Content()->Text();
    for (auto _ : state) {
        QString kept;
        for (const QString& p : text.split(QChar(13)))
            if (!p.startsWith(kHint))
                kept += p + QChar(13);
        benchmark::DoNotOptimize(kept);
    }
}

// As the paper's DeleteEditingHints: backwards, a fresh collection per item.
void deleteHints(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Opened o(int(state.range(0)));
        state.ResumeTiming();
        for (int i = o.doc->Paragraphs()->Count(); i >= 1; --i) {
            const RangePtr range = o.doc->Paragraphs()->Item(i)->Range();
            if (range->Text().startsWith(kHint))
                range->Delete();
        }
    }
}

// As the paper's ApplyParagraphFormat over the whole document: the count read
// again on every pass, each paragraph given the style.
void styleParagraphs(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Opened o(int(state.range(0)));
        const StylePtr style = o.doc->Styles()->builtin(wdStyleHeading1);
        state.ResumeTiming();
        const ParagraphsPtr paragraphs = o.doc->Content()->Paragraphs();
        for (int i = 1; i <= paragraphs->Count(); ++i)
            paragraphs->Item(i)->Range()->setStyle(style);
    }
}

}  // namespace

BENCHMARK(scanParagraphMarks)->Name("WalkParagraphs/TextScan")->Apply(sizes);
BENCHMARK(walkParagraphs)->Name("WalkParagraphs/Paragraphs(i).Range")->Apply(sizes);
BENCHMARK(scanFieldMarks)->Name("WalkFields/TextScan")->Apply(sizes);
BENCHMARK(walkFields)->Name("WalkFields/Fields(i).Code")->Apply(sizes);
BENCHMARK(scanNoteMarks)->Name("WalkFootnotes/TextScan")->Apply(sizes);
BENCHMARK(walkFootnotes)->Name("WalkFootnotes/Footnotes(i).Range")->Apply(sizes);
BENCHMARK(scanBookmarkNames)->Name("WalkBookmarks/NameList")->Apply(sizes);
BENCHMARK(walkBookmarks)->Name("WalkBookmarks/Bookmarks(i).Range")->Apply(sizes);
BENCHMARK(scanSectionMarks)->Name("WalkSections/TextScan")->Apply(sizes);
BENCHMARK(walkSections)->Name("WalkSections/Sections(i).Range")->Apply(sizes);
BENCHMARK(scanCellMarks)->Name("WalkTables/TextScan")->Apply(sizes);
BENCHMARK(walkTables)->Name("WalkTables/Tables(i).Cell")->Apply(sizes);
BENCHMARK(dropHintsFromText)->Name("DeleteHints/QString::split")->Apply(sizes);
BENCHMARK(deleteHints)->Name("DeleteHints/Paragraphs(i).Delete")->Apply(sizes);
BENCHMARK(dropHintsFromText)->Name("StyleParagraphs/QString::split")->Apply(sizes);
BENCHMARK(styleParagraphs)->Name("StyleParagraphs/Paragraphs(i).Style")->Apply(sizes);
