// Writing in the document window at the end of a paper: a keystroke (a
// letter typed and taken back with Backspace, each with the view's refresh),
// the same in the middle of the paper's text, and the Undo and Redo (Ctrl+Z,
// Ctrl+Y) of one reference inserted as one command: a note at the end, a
// note in the middle of the text, and a note in the middle with its entry
// added to the middle of the bibliography; on papers of 3, 30 and 300 pages
// with 10, 100 and 1,000 notes (bench/word/Paper.h).
// The 3-page paper is the baseline of each group: a keystroke or an undo in
// the long paper should cost within a few times what it costs in the short
// one, not in proportion to the pages.
#include "bench/support/OffscreenApplication.h"
#include "bench/word/Paper.h"
#include "platform/host/DocumentWindow.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Undo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace quillo;

namespace {

// A paper opened in a page view, the caret at the end of its text.
struct OpenPaper {
    word::DocumentPtr doc;
    std::unique_ptr<host::DocumentView> view;
    bool referenceInserted = false;
};

// Where a benchmark's reference goes: each place has a paper of its own,
// so that one place's note does not stand in another's paper.
enum class Place { End, Middle, MiddleWithEntry };

OpenPaper& openPaper(int pages, Place place = Place::End)
{
    static std::map<std::pair<int, Place>, std::unique_ptr<OpenPaper>>& made =
        bench::keptToTheEnd<std::map<std::pair<int, Place>, std::unique_ptr<OpenPaper>>>();
    if (auto it = made.find({pages, place}); it != made.end())
        return *it->second;
    bench::ensureApplication<QApplication>();
    static auto application = word::Application::create();
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("paper%1-%2.docx").arg(pages).arg(int(place)));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bench::paper(pages));
    file.close();
    auto paper = std::make_unique<OpenPaper>();
    paper->doc = application->Documents()->Open(path);
    paper->view = std::make_unique<host::DocumentView>(paper->doc);
    paper->view->resize(900, 700);
    // Shown, as a window being typed in is: a hidden view lays out nothing.
    paper->view->show();
    paper->view->refresh();
    paper->view->setCaret(paper->doc->Content()->End() - 1);
    return *(made[{pages, place}] = std::move(paper));
}

void press(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &event);
}

// A few words into the paragraph halfway through the main text.
int middleOf(OpenPaper& paper)
{
    const word::ParagraphsPtr paragraphs = paper.doc->Paragraphs();
    return paragraphs->Item(paragraphs->Count() / 2)->Range()->Start() + 12;
}

template <int pages, bool middle = false>
void keystroke(benchmark::State& state)
{
    OpenPaper& paper = openPaper(pages);
    paper.view->setCaret(middle ? middleOf(paper) : paper.doc->Content()->End() - 1);
    for (auto _ : state) {
        press(*paper.view, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        press(*paper.view, Qt::Key_Backspace);
    }
    state.counters["notes"] = paper.doc->Footnotes()->Count();
}

template <int pages, Place place = Place::End>
void undoReference(benchmark::State& state)
{
    OpenPaper& paper = openPaper(pages, place);
    if (!paper.referenceInserted) {
        // One reference inserted at the caret as one command: its note, and
        // where asked its entry among the bibliography's (the paper's last
        // paragraphs), halfway through them.
        paper.referenceInserted = true;
        const int at = place == Place::End ? paper.doc->Content()->End() - 1 : middleOf(paper);
        paper.view->setCaret(at);
        const word::UndoStep step(paper.doc, QStringLiteral("Insert Reference"));
        paper.doc->Footnotes()->Add(paper.doc->Range(at, at), QString(),
                                    QStringLiteral("Lindqvist, Slow Rivers of the North, 12."));
        if (place == Place::MiddleWithEntry) {
            const word::ParagraphsPtr paragraphs = paper.doc->Paragraphs();
            const int entries = pages * 5 / 3;
            const int entry = paragraphs->Item(paragraphs->Count() - entries / 2)->Range()->Start();
            paper.doc->Range(entry, entry)
                ->InsertBefore(QStringLiteral("Lindqvist, Ada. Slow Rivers of the North. Chicago: Lakeside Press, "
                                              "1998.\r"));
        }
    }
    for (auto _ : state) {
        press(*paper.view, Qt::Key_Z, Qt::ControlModifier);
        press(*paper.view, Qt::Key_Y, Qt::ControlModifier);
    }
    state.counters["notes"] = paper.doc->Footnotes()->Count();
}

void sizes(benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); }

}  // namespace

BENCHMARK_TEMPLATE(keystroke, 3)->Name("Keystroke/Paper3")->Apply(sizes);
BENCHMARK_TEMPLATE(keystroke, 30)->Name("Keystroke/Paper30")->Apply(sizes);
BENCHMARK_TEMPLATE(keystroke, 300)->Name("Keystroke/Paper300")->Apply(sizes);
BENCHMARK_TEMPLATE(keystroke, 3, true)->Name("Middle/Paper3")->Apply(sizes);
BENCHMARK_TEMPLATE(keystroke, 30, true)->Name("Middle/Paper30")->Apply(sizes);
BENCHMARK_TEMPLATE(keystroke, 300, true)->Name("Middle/Paper300")->Apply(sizes);
BENCHMARK_TEMPLATE(undoReference, 3)->Name("Undo/Paper3")->Apply(sizes);
BENCHMARK_TEMPLATE(undoReference, 30)->Name("Undo/Paper30")->Apply(sizes);
BENCHMARK_TEMPLATE(undoReference, 300)->Name("Undo/Paper300")->Apply(sizes);
BENCHMARK_TEMPLATE(undoReference, 3, Place::Middle)->Name("UndoMiddle/Paper3")->Apply(sizes);
BENCHMARK_TEMPLATE(undoReference, 30, Place::Middle)->Name("UndoMiddle/Paper30")->Apply(sizes);
BENCHMARK_TEMPLATE(undoReference, 300, Place::Middle)->Name("UndoMiddle/Paper300")->Apply(sizes);
BENCHMARK_TEMPLATE(undoReference, 3, Place::MiddleWithEntry)->Name("UndoEntry/Paper3")->Apply(sizes);
BENCHMARK_TEMPLATE(undoReference, 30, Place::MiddleWithEntry)->Name("UndoEntry/Paper30")->Apply(sizes);
BENCHMARK_TEMPLATE(undoReference, 300, Place::MiddleWithEntry)->Name("UndoEntry/Paper300")->Apply(sizes);
