// What the hover display's answer costs at every rest of the mouse: the hit
// test of a plain word (asked about fields, notes and bookmarks, none
// found), of a footnote mark (the note's text) and of a cited word (its
// reference bookmark's entry), on papers of 75, 150 and 300 pages with one
// note and one citation per page, the word in the middle of the paper;
// against reading the same word's Range.Text as baseline. The range's
// collections walk the story's fields, notes and bookmarks, so the test
// grows with the paper, and no faster.
#include "bench/support/OffscreenApplication.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Range.h"
#include "references/interfaces/IQuilloXRayCallbackStub.h"
#include "services/tooltip/Tooltip.h"
#include "typing/keyvant/Library.h"
#include "typing/xray/Library.h"
#include "typing/xray/Main2.h"

#include "platform/automation/ObjectFactory.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace quillo;

namespace {

// A tooltip that shows and hides nothing.
class QuietTooltip : public tooltip::IMain2 {
public:
    void Initialize(const QString&, const QString&, const QString&) override {}
    std::shared_ptr<tooltip::IMain2> Clone() override { return std::make_shared<QuietTooltip>(); }
    void setHasTail(bool) override {}
    void setTooltipIconIndex(qint16) override {}
    void Show(qint32, const QString&, bool, bool, bool, qint16, qint16) override {}
    void setHoverListener(const ObjectPtr&, qint32&) override {}
    void Hide(bool) override {}
    QString TooltipBackground(const QString& str) override { return str; }
};

// The reference library's answers: a range's text, an entry for a "B" name.
class AnsweringStub : public Object, public reference::IQuilloXRayCallbackStub {
public:
    QString RangeToHTML(word::RangePtr& Range) override { return Range->Text(); }
    QString ModelKeyToBibliographyStr(QString& key) override
    {
        return key.startsWith(QLatin1Char('B')) ? QStringLiteral("Doe, Jane. A History.") : QString();
    }
};

struct Paper {
    explicit Paper(int pages)
    {
        bench::ensureApplication<QApplication>();
        registerQuilloKeyvant(ObjectFactory::instance());
        doc = host.Documents()->Add();
        const QString paragraph = QStringLiteral("The house is large and the garden around it is green, with old trees "
                                                 "along the road and a bench under the widest of them.\r");
        const int perPage = 23;  // two-line paragraphs
        const int paragraphs = pages * perPage;
        QString text;
        for (int i = 0; i < paragraphs; ++i)
            text += paragraph;
        doc->Content()->InsertAfter(text);
        // Per page: a footnote after its first paragraph's "large", a
        // citation bookmark on its "garden". From the end, so that the
        // positions before stay as they are.
        const int length = int(paragraph.size());
        for (int page = pages - 1; page >= 0; --page) {
            const int at = page * perPage * length;
            doc->Bookmarks()->Add(QStringLiteral("B_%1MM1").arg(page), doc->Range(at + 27, at + 33));
            doc->Footnotes()->Add(doc->Range(at + 18, at + 18), {}, QStringLiteral("Smith, A History, %1.").arg(page));
        }
        // The middle page's first paragraph, after one mark on each page before it.
        const int middle = (pages / 2) * perPage * length + pages / 2;
        mark = middle + 18;
        cited = middle + 29;
        plain = middle + 3 * length + 6;
        display->Initialize(&host, stub, std::make_shared<QuietTooltip>());
    }
    host::HostApplication host;
    word::DocumentPtr doc;
    int mark = 0, cited = 0, plain = 0;
    std::shared_ptr<AnsweringStub> stub = std::make_shared<AnsweringStub>();
    std::shared_ptr<xray::Main2> display = std::make_shared<xray::Main2>();
};

Paper& paperOf(int pages)
{
    static std::map<int, std::unique_ptr<Paper>>& papers = bench::keptToTheEnd<std::map<int, std::unique_ptr<Paper>>>();
    auto& paper = papers[pages];
    if (!paper)
        paper = std::make_unique<Paper>(pages);
    return *paper;
}

int positionOf(const Paper& p, int which) { return which == 0 ? p.plain : which == 1 ? p.mark : p.cited; }

// Baseline: the word's text.
void wordText(benchmark::State& state)
{
    Paper& p = paperOf(int(state.range(0)));
    const int at = positionOf(p, int(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(p.doc->Range(at, at + 4)->Text());
}

// The display's answer to a rest on the word, as the assistant asks it.
void hitTest(benchmark::State& state)
{
    Paper& p = paperOf(int(state.range(0)));
    const int at = positionOf(p, int(state.range(1)));
    const bool expected = state.range(1) != 0;
    for (auto _ : state) {
        forms::Hwnd parent = 1;
        word::RangePtr range = p.doc->Range(at, at);
        QString text;
        if (p.display->hoverEvent()->FireShowEvent(parent, range, text, true) != expected) {
            state.SkipWithError("the hit test answered otherwise");
            break;
        }
    }
}

void args(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"pages", "word"});  // word: 0 plain, 1 footnote mark, 2 cited
    for (int which : {0, 1, 2})
        for (int pages : {75, 150, 300})
            b->Args({pages, which});
    b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(wordText)->Name("HitTest/WordText")->Apply(args);
BENCHMARK(hitTest)->Name("HitTest/Display")->Apply(args);
