// The document window's page view on a long document of empty paragraphs
// (the most pages for the least text): the engine's pagination alone against
// the view's refresh, which lays the pages out, places them and sizes itself,
// followed by a hit test at the last page and a paint of the visible area.
// The ratio is what the view adds to the layout; it stays flat as the pages
// grow only when placing the pages costs the same for each page. The
// argument is the number of paragraphs (46 to a page).
#include "bench/support/OffscreenApplication.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/PagePainter.h"
#include "platform/word/layout/DocumentLayout.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace quillo;

namespace {

void ensureApplication() { bench::ensureApplication<QApplication>(); }

word::DocumentPtr emptyParagraphs(int count)
{
    static std::map<int, word::DocumentPtr> made;
    if (auto it = made.find(count); it != made.end())
        return it->second;
    ensureApplication();
    static auto application = word::Application::create();
    word::DocumentPtr doc = application->Documents()->Add();
    doc->Content()->InsertAfter(QString(count, QChar(u'\r')));
    return made[count] = doc;
}

void args(benchmark::internal::Benchmark* b) { b->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond); }

// Baseline: the engine lays the document out and counts its pages.
void layoutAlone(benchmark::State& state)
{
    word::DocumentPtr doc = emptyParagraphs(int(state.range(0)));
    for (auto _ : state) {
        word::layout::DocumentLayout layout(doc->model());
        benchmark::DoNotOptimize(layout.pageCount());
    }
}

void viewRefresh(benchmark::State& state)
{
    word::DocumentPtr doc = emptyParagraphs(int(state.range(0)));
    host::DocumentView view(doc);
    view.resize(900, 700);
    view.show();  // a hidden view lays out nothing until asked
    QImage screen(900, 700, QImage::Format_RGB32);
    for (auto _ : state) {
        view.refresh();
        const QSize size = view.sizeHint();
        benchmark::DoNotOptimize(view.pageAt(QPointF(100, size.height() - 200)));
        // The last screen of pages, as when scrolled to the end.
        view.render(&screen, QPoint(), QRegion(0, size.height() - 700, 900, 700));
    }
    state.counters["pages"] = view.pages()->pageCount();
}

}  // namespace

BENCHMARK(layoutAlone)->Name("Pages/Layout")->Apply(args);
BENCHMARK(viewRefresh)->Name("Pages/View")->Apply(args);
