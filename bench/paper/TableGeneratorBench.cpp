// Inserting a sample table through the table generator, which users wait
// for after they pick one: the Turabian comprehensive table (9 columns, 15
// rows) and a 10-column simple table, at the end of an empty document (0)
// and of the 300-page paper of bench/word/Paper.h (300). The baseline fills
// a table of the same size with the same texts through cell ranges, without
// the generator; the generator should stay within three times it, and the
// long paper within twice the empty document (nothing that grows with it).
#include "bench/support/OffscreenApplication.h"
#include "bench/word/Paper.h"
#include "paper/main/Main2.h"
#include "paper/tables/TableGenerator.h"
#include "paper/tables/TableSimple.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Tables.h"
#include "services/properties/Main2.h"
#include "styles/turabian/SampleTables.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace quillo;

namespace {

// Word's stand-in with the paper library bound to it, started once.
struct PaperLibrary {
    std::unique_ptr<host::HostApplication> word;
    std::shared_ptr<properties::Main2> store;
    std::shared_ptr<paper::Main2> main;

    PaperLibrary()
    {
        bench::ensureApplication<QApplication>();
        host::setMessageBoxAnswerer(
            [](const host::MessageBoxRequest& r) { return host::defaultMessageBoxAnswer(r.buttons); });
        word = std::make_unique<host::HostApplication>();
        store = std::make_shared<properties::Main2>();
        store->Initialize(QStringLiteral("QuilloPaper"), nullptr, nullptr, nullptr);
        main = std::make_shared<paper::Main2>();
        main->Initialize(word.get(), store, nullptr);
    }
    ~PaperLibrary()
    {
        main->Quit();
        store->Quit();
        host::setMessageBoxAnswerer({});
    }
};

PaperLibrary& library() { return bench::keptToTheEnd<PaperLibrary>(); }

QString paperFile()
{
    static QString file;
    if (file.isEmpty()) {
        const QString dir = QDir::tempPath() + QStringLiteral("/quillo-table-bench");
        QDir().mkpath(dir);
        file = dir + QStringLiteral("/paper300.docx");
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(bench::paper(300));
    }
    return file;
}

// The document to insert into, with the selection in its last paragraph.
word::DocumentPtr target(int pages)
{
    PaperLibrary& lib = library();
    word::DocumentPtr doc = pages == 0 ? lib.word->Documents()->Add() : lib.word->Documents()->Open(paperFile());
    doc->Activate();
    const int end = doc->Content()->End() - 1;
    lib.word->engine()->Selection()->SetRange(end, end);
    return doc;
}

// A table template and its metadata, as the insert-table command gets them.
struct Sample {
    StringArray metadata{12};
    ObjectPtr implementor;
};

Sample turabianTable()
{
    Sample s;
    s.implementor = turabian::DocumentBuilder::TableTemplate(1, s.metadata);
    return s;
}

Sample simpleTable()
{
    Sample s;
    s.metadata(1) = QStringLiteral("10");
    s.implementor = std::make_shared<paper::TableSimple>();
    return s;
}

// What a template types, cell by cell: it records the texts with the grid
// column each starts in, so that the baseline can put them in place.
struct TextRecorder : Object, styles::ITableGenerator {
    struct Text {
        int row, column;
        QString text;
    };
    std::vector<Text> texts;
    int row = 1, column = 0;
    void MoveRight(qint16 count) override { column += count; }
    void UnderLineRow(qint16, bool, bool) override {}
    void AddSpanner(const QString& title, qint16 columns, bool, bool, bool) override
    {
        texts.push_back({row, column, title});
        column += columns;
    }
    void BoldTypeIntoSelectedCell(const QStringList& t) override { TypeIntoSelectedCell(t); }
    void TypeIntoSelectedCell(const QStringList& t) override
    {
        for (const QString& s : t)
            texts.push_back({row, column++, s});
    }
    void TypeIntoSelectedCellLeftJustify(const QStringList& t) override { TypeIntoSelectedCell(t); }
    void AddTableNote(const QString& note, bool, bool) override { texts.push_back({row, 0, note}); }
};

std::shared_ptr<TextRecorder> textsOf(Sample s)
{
    auto recorder = std::make_shared<TextRecorder>();
    auto t = std::dynamic_pointer_cast<styles::ITableTemplate>(s.implementor);
    t->initTableSpecificMetadata(s.metadata);
    const int rows = s.metadata(2).toInt();
    for (recorder->row = 1; recorder->row <= rows; ++recorder->row) {
        recorder->column = 0;
        t->AddRow(qint16(recorder->row), recorder);
    }
    t->AddTableNotes(recorder);
    return recorder;
}

void baseline(benchmark::State& state, Sample (*make)())
{
    const auto recorded = textsOf(make());
    Sample s = make();
    std::dynamic_pointer_cast<styles::ITableTemplate>(s.implementor)->initTableSpecificMetadata(s.metadata);
    const int rows = s.metadata(2).toInt() + 1, columns = s.metadata(1).toInt();
    for (auto _ : state) {
        state.PauseTiming();
        word::DocumentPtr doc = target(int(state.range(0)));
        state.ResumeTiming();
        const word::TablePtr t =
            doc->Tables()->Add(library().word->engine()->Selection()->Range(), rows, columns, 1, 1);
        for (const TextRecorder::Text& text : recorded->texts)
            t->Cell(text.row, std::min(text.column, columns - 1) + 1)->Range()->InsertBefore(text.text);
        state.PauseTiming();
        doc->Close(0);
        state.ResumeTiming();
    }
}

void generator(benchmark::State& state, Sample (*make)())
{
    for (auto _ : state) {
        state.PauseTiming();
        word::DocumentPtr doc = target(int(state.range(0)));
        const word::StylePtr normal = doc->Styles()->Item(QStringLiteral("Normal"));
        Sample s = make();
        const int tablesBefore = doc->Tables()->Count();
        state.ResumeTiming();
        std::make_shared<paper::TableGenerator>()->InsertTable(s.metadata, s.implementor, normal, normal);
        state.PauseTiming();
        const bool inserted = doc->Tables()->Count() == tablesBefore + 1;
        doc->Close(0);
        // Timing stays paused after a skip: the run of the case ends here.
        if (!inserted) {
            state.SkipWithError("the generator inserted no table");
            break;
        }
        state.ResumeTiming();
    }
}

// A fixed count of runs: each one opens the long paper first, untimed.
void sizes(benchmark::internal::Benchmark* b) { b->Arg(0)->Arg(300)->Iterations(15)->Unit(benchmark::kMillisecond); }

}  // namespace

BENCHMARK_CAPTURE(baseline, turabian, turabianTable)->Name("TurabianTable/CellRanges")->Apply(sizes);
BENCHMARK_CAPTURE(generator, turabian, turabianTable)->Name("TurabianTable/Generator")->Apply(sizes);
BENCHMARK_CAPTURE(baseline, simple, simpleTable)->Name("SimpleTable10/CellRanges")->Apply(sizes);
BENCHMARK_CAPTURE(generator, simple, simpleTable)->Name("SimpleTable10/Generator")->Apply(sizes);
