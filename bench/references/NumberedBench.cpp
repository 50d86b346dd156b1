// Placing a new numbered reference in a paper with N entries, each cited
// once in the body in list order, the selection behind every citation: the
// duplicate test over the N entries and the walk back over the N citations,
// each of which is looked up in the list. Baseline: reading the text of every
// paragraph of the same document once. N is 200, 400 and 800: the placing
// grows linearly when its ratio to the baseline stays flat. The citation
// series pass (run after every update of the numbers) reads the same N
// citations and their neighbours against the same baseline, and so does
// Update Document's look for citations whose entry is gone.
#include "bench/support/OffscreenApplication.h"
#include "bench/support/ParagraphRead.h"
#include "helpers/word/CitationSeries.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/References.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Styles.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/inserters/CitedWithoutEntry.h"
#include "references/inserters/InserterNumberedReference.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::reference;

namespace {

const QString kEntryStyle = QStringLiteral("Bibliographic Reference");

struct NumberedPaper {
    std::unique_ptr<host::HostApplication> word;
    std::map<int, word::DocumentPtr> documents;

    NumberedPaper()
    {
        bench::ensureApplication<QApplication>();
        host::setMessageBoxAnswerer(
            [](const host::MessageBoxRequest& r) { return host::defaultMessageBoxAnswer(r.buttons); });
        word = std::make_unique<host::HostApplication>();
        CommonWordInteractionFunctions::Initialize(context(), word.get());
    }

    // n body paragraphs, each citing its entry, then the heading and n entries.
    word::DocumentPtr document(int n)
    {
        if (auto it = documents.find(n); it != documents.end()) {
            it->second->Activate();
            return it->second;
        }
        QStringList paragraphs;
        for (int i = 1; i <= n; ++i)
            paragraphs << QStringLiteral("Claim %1.").arg(i);
        paragraphs << QStringLiteral("REFERENCES");
        for (int i = 1; i <= n; ++i)
            paragraphs << QStringLiteral("Author%1 A. Title %1. J Med. 2001;%1(1):1-2.").arg(i);
        paragraphs << QString();
        word::DocumentPtr doc = word->Documents()->Add();
        doc->Content()->setText(paragraphs.join(QLatin1Char('\r')));
        word::StylePtr citation =
            doc->Styles()->Add(QStringLiteral("Numbered Reference CrossReference"), word::wdStyleTypeCharacter);
        citation->Font()->setSuperscript(-1);
        word::StylePtr entry = doc->Styles()->Add(kEntryStyle);
        word::ListTemplatePtr numbers = word->ListGalleries()->Item(word::wdNumberGallery)->ListTemplates()->Item(1);
        numbers->ListLevels()->Item(1)->setNumberFormat(QStringLiteral("%1."));
        numbers->ListLevels()->Item(1)->setLinkedStyle(kEntryStyle);
        entry->LinkToListTemplate(numbers, 1);
        word::ParagraphsPtr all = doc->Paragraphs();
        all->Item(n + 1)->Range()->setStyle(-2);
        for (int i = 1; i <= n; ++i)
            all->Item(n + 1 + i)->Range()->setStyle(kEntryStyle);
        word::SelectionPtr sel = doc->selection();
        for (int i = 1; i <= n; ++i) {
            const int at = doc->Paragraphs()->Item(i)->Range()->End() - 1;
            sel->SetRange(at, at);
            sel->InsertCrossReference(word::wdRefTypeNumberedItem, word::wdNumberRelativeContext, i);
            doc->Range(at, sel->Start())->setStyle(citation);
        }
        documents[n] = doc;
        return doc;
    }
};

NumberedPaper& numberedPaper() { return bench::keptToTheEnd<NumberedPaper>(); }

void numberedArgs(benchmark::internal::Benchmark* b)
{
    b->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond)->Iterations(20);
}

void readNumberedParagraphs(benchmark::State& state)
{
    word::DocumentPtr doc = numberedPaper().document(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::readEveryParagraph(doc));
    }
}

void placeNewEntry(benchmark::State& state)
{
    const int n = int(state.range(0));
    word::DocumentPtr doc = numberedPaper().document(n);
    InserterNumberedReference inserter;
    FormattedString rendered;
    rendered.Reset();
    rendered.add(QStringLiteral("Newcomer N. Fresh. J Med. 2010;1(1):1-2."));
    const int heading = doc->Paragraphs()->Item(n + 1)->Range()->End() - 1;
    // The document's caches (numbering, fields) are built before timing.
    doc->Lists()->Count();
    doc->Fields()->Count();
    for (auto _ : state) {
        doc->selection()->SetRange(doc->Paragraphs()->Item(n)->Range()->End() - 1,
                                   doc->Paragraphs()->Item(n)->Range()->End() - 1);
        word::RangePtr place = doc->Range(heading, doc->Content()->End());
        const bool needed = inserter.NeedToInsertBibliographicEntry(rendered, place);
        state.PauseTiming();
        const int lastEntryEnd = doc->Paragraphs()->Item(2 * n + 1)->Range()->End() - 1;
        // Timing stays paused after a skip: the run of the case ends here.
        if (!needed || place->Start() != lastEntryEnd) {
            state.SkipWithError("the new entry was not placed behind the last one");
            break;
        }
        state.ResumeTiming();
    }
}

void joinCitationSeries(benchmark::State& state)
{
    word::DocumentPtr doc = numberedPaper().document(int(state.range(0)));
    doc->Fields()->Count();
    for (auto _ : state)
        CitationSeries::join(doc);
}

// Update Document's look for citations whose entry is gone: every citation
// read, none missing.
void findCitationsWithoutEntry(benchmark::State& state)
{
    word::DocumentPtr doc = numberedPaper().document(int(state.range(0)));
    doc->Fields()->Count();
    for (auto _ : state)
        if (!CitedWithoutEntry::numberedWithoutEntry(doc).isEmpty()) {
            state.SkipWithError("a citation of a listed entry was taken for one without it");
            break;
        }
}

}  // namespace

BENCHMARK(findCitationsWithoutEntry)->Name("NumberedPlace/FindCitationsWithoutEntry")->Apply(numberedArgs);
BENCHMARK(joinCitationSeries)->Name("NumberedPlace/JoinCitationSeries")->Apply(numberedArgs);
BENCHMARK(readNumberedParagraphs)->Name("NumberedPlace/ReadParagraphs")->Apply(numberedArgs);
BENCHMARK(placeNewEntry)->Name("NumberedPlace/NeedToInsertBibliographicEntry")->Apply(numberedArgs);
