// The paper's "Delete Hints from Professor Marlow" command (DeleteEditingHints
// through the paper library's Execute), which walks the paragraphs backwards
// and deletes each one that begins with the hint, over a paper of 1,500,
// 3,000 and 6,000 paragraphs (one in fifty a hint, a footnote every fifth,
// a field and a bookmark over its paragraph every tenth, as cross-reference
// targets are). Its baseline drops the same hints from the text as
// a plain string; a command that grows linearly keeps its ratio flat.
#include "bench/support/OffscreenApplication.h"
#include "paper/main/Main2.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/word/model/DocumentModel.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "services/properties/Main2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace quillo;

namespace {

const QString kHint = QStringLiteral("Hint from Professor Marlow: ");
constexpr int kHintEvery = 50;
constexpr int kNoteEvery = 5;
constexpr int kFieldEvery = 10;

// The paper's file, made once per size.
QString paperFile(int paragraphs)
{
    static std::map<int, QString> made;
    if (auto it = made.find(paragraphs); it != made.end())
        return it->second;
    auto app = word::Application::create();
    word::DocumentPtr doc = app->Documents()->Add();
    auto end = [&] { return doc->Content()->End() - 1; };
    for (int p = 1; p <= paragraphs; ++p) {
        const int start = end();
        doc->Range(start, start)
            ->InsertBefore(p % kHintEvery == 0 ? kHint + QStringLiteral("say more about point %1.").arg(p - 1)
                                               : QStringLiteral("Paragraph %1 makes one point of the paper.").arg(p));
        if (p % kFieldEvery == 0) {
            doc->Fields()->Add(doc->Range(end(), end()), word::wdFieldSequence, QStringLiteral("Figure"), false);
            doc->Bookmarks()->Add(QStringLiteral("_Ref%1").arg(p), doc->Range(start, end()));
        }
        if (p % kNoteEvery == 0)
            doc->Footnotes()->Add(doc->Range(end(), end()), QString(), QStringLiteral("A note on %1.").arg(p));
        doc->Range(end(), end())->InsertParagraphAfter();
    }
    const QString dir = QDir::tempPath() + QStringLiteral("/quillo-paper-bench");
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("/hints%1.docx").arg(paragraphs);
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(doc->model().toBytes());
    return made[paragraphs] = file;
}

// Word's stand-in, the settings store and the paper library, started once.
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

void sizes(benchmark::internal::Benchmark* b) { b->Arg(1500)->Arg(3000)->Arg(6000)->Unit(benchmark::kMillisecond); }

void dropHintsFromText(benchmark::State& state)
{
    auto app = word::Application::create();
    const QString text = app->Documents()->Open(paperFile(int(state.range(0))))->Content()->Text();
    for (auto _ : state) {
        QString kept;
        for (const QString& p : text.split(QChar(13)))
            if (!p.startsWith(kHint))
                kept += p + QChar(13);
        benchmark::DoNotOptimize(kept);
    }
}

void deleteEditingHints(benchmark::State& state)
{
    PaperLibrary& lib = library();
    const int n = int(state.range(0));
    const int expected = n - n / kHintEvery + 1;  // the final empty paragraph stays
    for (auto _ : state) {
        state.PauseTiming();
        word::DocumentPtr doc = lib.word->Documents()->Open(paperFile(n));
        doc->Activate();
        state.ResumeTiming();
        lib.main->Execute(QStringLiteral("DeleteEditingHints"));
        state.PauseTiming();
        const bool deleted = doc->Paragraphs()->Count() == expected;
        doc->Close(0);
        // Timing stays paused after a skip: the run of the case ends here.
        if (!deleted) {
            state.SkipWithError("the command left a hint or deleted another paragraph");
            break;
        }
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(dropHintsFromText)->Name("DeleteEditingHints/QString::split")->Apply(sizes);
BENCHMARK(deleteEditingHints)->Name("DeleteEditingHints/PaperCommand")->Apply(sizes);
