// What a rest of the mouse on a word waits for once the 400 ms are up: the
// typing assistant's hover test (nothing selected, a new point, over the
// active document's typing window, the cursor showing, the range under the
// point, its word and that word's rectangle) and the question to the hover
// display, which here takes every hover, on papers of 75, 150 and 300 pages,
// the word in the middle of the paper scrolled into view; against reading
// the same word's Range.Text as baseline. The page view lays the paper out
// again only after a change, so the hover costs what finding the word's
// rectangle among the laid-out lines costs: it grows with the paper, no
// faster.
#include "bench/support/OffscreenApplication.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/host/PagePainter.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "services/tooltip/Main2.h"
#include "typing/interfaces/IHoverSignaller.h"
#include "typing/keyvant/Library.h"
#include "typing/keyvant/Main2.h"

#include <QApplication>
#include <QCursor>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace quillo;

namespace {

// The hover display taking every hover, so that no popup opens.
class TakingSignaller : public Object, public typing::IHoverSignaller {
public:
    bool FireShowEvent(forms::Hwnd&, word::RangePtr&, QString&, bool, qint16, qint16) override
    {
        ++shows;
        return true;
    }
    void FireHideEvent() override {}
    void FireToggleEvent() override {}
    long shows = 0;
};

// A paper of about `pages` pages; the word "house" of its middle paragraph
// in view and the assistant watching the window.
struct Paper {
    explicit Paper(int pages)
    {
        bench::ensureApplication<QApplication>();
        doc = host.Documents()->Add();
        QString text;
        const int paragraphs = pages * 23;  // two-line paragraphs, 23 to a page
        const QString paragraph = QStringLiteral("The house is large and the garden around it is green, with old trees "
                                                 "along the road and a bench under the widest of them.\r");
        for (int i = 0; i < paragraphs; ++i)
            text += paragraph;
        doc->Content()->InsertAfter(text);
        wordStart = int(paragraph.size()) * (paragraphs / 2) + 4;
        window = host.windowOf(doc);
        window->setGeometry(0, 0, 900, 800);
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QCoreApplication::processEvents();
        window->ScrollIntoView(doc->Range(wordStart, wordStart + 5));
        QCoreApplication::processEvents();
        pageCount = window->view()->pages()->pageCount();
        int left = 0, top = 0, width = 0, height = 0;
        window->GetPoint(left, top, width, height, doc->Range(wordStart, wordStart + 5));
        at = QPoint(left + width / 2, top + height / 2);
        tip->Initialize(QStringLiteral("QuilloPaper"), QStringLiteral("/opt/quillo/"), QStringLiteral("Icons.dll"));
        keyvant->Initialize(&host, QStringLiteral("Vendrake"), QStringLiteral("QuilloPaper"),
                            QStringLiteral("QuilloXray"), signaller, tip);
        keyvant->HandleDocumentChange();
        hwnd = keyvant->hwnd();
    }
    host::HostApplication host;
    word::DocumentPtr doc;
    host::DocumentWindow* window = nullptr;
    int wordStart = 0;
    int pageCount = 0;
    QPoint at;
    int shift = 0;
    forms::Hwnd hwnd = 0;
    std::shared_ptr<tooltip::Main2> tip = std::make_shared<tooltip::Main2>();
    std::shared_ptr<TakingSignaller> signaller = std::make_shared<TakingSignaller>();
    std::shared_ptr<keyvant::Main2> keyvant = std::make_shared<keyvant::Main2>();
};

Paper& paperOf(int pages)
{
    static std::map<int, std::unique_ptr<Paper>>& papers = bench::keptToTheEnd<std::map<int, std::unique_ptr<Paper>>>();
    auto& paper = papers[pages];
    if (!paper)
        paper = std::make_unique<Paper>(pages);
    // The papers' windows lie on one another: only this one shows.
    for (auto& [n, other] : papers)
        if (other.get() != paper.get())
            other->window->hide();
    paper->window->show();
    return *paper;
}

// Baseline: the hovered word's text.
void wordText(benchmark::State& state)
{
    Paper& p = paperOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(p.doc->Range(p.wordStart, p.wordStart + 5)->Text());
    state.counters["pages"] = p.pageCount;
}

// One hover at a new point each time (one rest, one hover), taken by the display.
void hover(benchmark::State& state)
{
    Paper& p = paperOf(int(state.range(0)));
    // Each paper has its Word: the library keeps one, so this one now.
    CommonWordInteractionFunctions::Initialize(keyvant::context(), &p.host);
    p.window->activateWindow();
    QApplication::setActiveWindow(p.window);
    QCoreApplication::processEvents();
    p.keyvant->HandleDocumentChange();
    const long before = p.signaller->shows;
    for (auto _ : state) {
        p.shift ^= 1;  // kept across runs: the next run starts at a new point too
        QCursor::setPos(p.at + QPoint(p.shift, 0));
        forms::sendMessage(p.hwnd, {forms::wm::MouseHover, 0, 0});
    }
    state.counters["pages"] = p.pageCount;
    if (p.signaller->shows - before != long(state.iterations()))
        state.SkipWithError("a hover was not processed");
}

void args(benchmark::internal::Benchmark* b)
{
    for (int pages : {75, 150, 300})
        b->Arg(pages);
    b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(wordText)->Name("Hover/WordText")->Apply(args);
BENCHMARK(hover)->Name("Hover/Assistant")->Apply(args);
