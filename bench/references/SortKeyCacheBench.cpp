// One more insertion in a long Turabian paper, through the real controller,
// book model, templates and Turabian library: the bibliography step (the new
// entry placed among N entries, each entry's sort key read back) and the note
// step (a new note after N notes, each asked whether it cites the new work).
// The paper holds N bibliography entries and N footnotes, each of its own
// book; the inserted book is new and sorts last. Each iteration inserts into
// a fresh copy of the paper, so every iteration after the first finds the
// keys it read before (the entries are the same). N is 10, 100 and 1,000;
// the counter "xN10" is the time at N over the time at N = 10 in the same
// run. The baseline of each step is the document engine's search for the
// italic title of every entry or note once (TitleSearch): what is left of
// the growth is that search, which the inserters cannot save.
#include "bench/support/ReferenceHost.h"
#include "bench/support/ReferenceStandIns.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Styles.h"
#include "references/FormattedString.h"
#include "references/Library.h"
#include "references/Main2.h"
#include "references/controller/Collaborators.h"
#include "references/controller/KwRefController.h"
#include "references/inserters/InserterFootnoteEndnote.h"
#include "references/inserters/ReferenceInserter.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "references/template/Main2.h"
#include "services/properties/Properties.h"
#include "styles/turabian/Main2.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

using namespace quillo;
using namespace quillo::reference;

namespace {

const QString kStyleName = QStringLiteral("Turabian / Chicago Manual of Style");
const QString kEntryStyle = QStringLiteral("Bibliographic Reference");

// The paper library's side of the frame's commands: nothing to do here.
class QuietSignaller : public Object, public properties::ITemplateSignaller {
public:
    ObjectPtr ExecuteKwPCommand(const QString&, const std::optional<QVariant>&) override { return nullptr; }
};

struct Paper {
    std::unique_ptr<host::HostApplication> word;
    std::shared_ptr<properties::Main2> store;
    // What the insertions are handed: the library's own.
    InsertionCollaborators inserters;

    Paper()
    {
        bench::startReferenceHost(word, store);
        store->Quit();
        store = std::make_shared<properties::Main2>();
        store->Initialize(QStringLiteral("QuilloPaper"), nullptr, nullptr, std::make_shared<QuietSignaller>());
        registerQuilloTemplate(ObjectFactory::instance());
        ObjectFactory::instance().registerClass(QStringLiteral("QuilloFormatTurabian.Main2"), QString(),
                                                [] { return std::make_shared<turabian::Main2>(); });
        collaborators().footnoteForm = [] { return std::make_shared<bench::BenchForm>(); };
        initializeLibrary(word.get(), store, nullptr);
        inserters = libraryInserters();
    }
    ~Paper()
    {
        terminateLibrary();
        host::setMessageBoxAnswerer({});
    }

    static KwRefModel& books() { return *installedController()->currentModel(); }

    // Book i as the current entry.
    static void cite(int i)
    {
        const ModelWrapperPtr& e = books().currentItem();
        e->setAuthor(QStringLiteral("Surname%1, Given").arg(i, 5, 10, QLatin1Char('0')));
        e->setTitle(QStringLiteral("Title Number %1").arg(i));
        e->setPlace(QStringLiteral("Boston"));
        e->setPublisher(QStringLiteral("Harbor Press"));
        e->setPublishDate(QStringLiteral("1990"));
        e->setPage(QString::number(i + 1));
    }

    // The body, a page break, the heading "BIBLIOGRAPHY" (Heading 1, marked
    // "References"), the N entries as the model renders them, the closing
    // empty paragraph ("ReferencesEnd" after it), and N full notes in the
    // body; the selection at the body's end.
    word::DocumentPtr paper(int n)
    {
        word::DocumentPtr doc = word->Documents()->Add();
        doc->Activate();
        auto c = installedController();
        c->HandleCreateDocument();
        CommonPropertyFunctions::setFormatType(context(), kStyleName);
        StringArray keys;
        c->changeModel(0, keys, false);
        doc->Styles()->Add(kEntryStyle);
        doc->Content()->setText(QStringLiteral("Body\r") + QString(QChar(12)) + QStringLiteral("BIBLIOGRAPHY\r\r"));
        word::RangePtr heading = doc->Paragraphs()->Item(2)->Range();
        heading->setStyle(-2);
        doc->Bookmarks()->Add(QStringLiteral("References"), doc->Range(heading->Start() + 1, heading->End() - 1));
        for (int i = 0; i < n; ++i) {
            cite(i);
            QString author, title, year, sameAuthor;
            IFormattedStringPtr entry = books().getBibliographySettings(author, title, year, sameAuthor);
            const int at = doc->Content()->End() - 1;
            word::RangePtr r = doc->Range(at, at);
            r->InsertBefore(QStringLiteral("\r"));
            r->SetRange(at, at);
            static_cast<FormattedString&>(*entry).insertAtRange(r, QString());
            const int bodyEnd = doc->Paragraphs()->Item(1)->Range()->End() - 1;
            word::RangePtr note = doc->Footnotes()->Add(doc->Range(bodyEnd, bodyEnd), QString())->Range();
            IFormattedStringPtr full = std::make_shared<FormattedString>();
            full->Reset();
            books().ToFormattedString(full, true, QString());
            note->Collapse(0);
            static_cast<FormattedString&>(*full).insertAtRange(note, QString());
        }
        for (int i = 4; i <= doc->Paragraphs()->Count(); ++i)
            doc->Paragraphs()->Item(i)->Range()->setStyle(kEntryStyle);
        const int end = doc->Content()->End();
        doc->Bookmarks()->Add(QStringLiteral("ReferencesEnd"), doc->Range(end, end));
        const int bodyEnd = doc->Paragraphs()->Item(1)->Range()->End() - 1;
        doc->Range(bodyEnd, bodyEnd)->Select();
        cite(99999);
        return doc;
    }
};

Paper& paper() { return bench::keptToTheEnd<Paper>(); }

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);
}

// One insertion per iteration into a fresh paper; only the insertion is timed.
void insertInto(benchmark::State& state, qint32 citationCmd, bool enterBibliography, const char* name)
{
    static std::map<std::string, double> atTen;
    const int n = int(state.range(0));
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        word::DocumentPtr doc = paper().paper(n);
        const int notes = doc->Footnotes()->Count();
        const int paragraphs = doc->Paragraphs()->Count();
        QElapsedTimer timer;
        timer.start();
        state.ResumeTiming();
        ReferenceInserter::InsertReference(*installedController(), paper().inserters, kStyleName, citationCmd,
                                           enterBibliography);
        state.PauseTiming();
        total += double(timer.nsecsElapsed()) / 1e6;
        const bool done =
            enterBibliography ? doc->Paragraphs()->Count() == paragraphs + 1 : doc->Footnotes()->Count() == notes + 1;
        doc->Close(0);
        state.ResumeTiming();
        if (!done) {
            state.SkipWithError("nothing was inserted");
            return;
        }
    }
    const double mean = total / double(state.iterations());
    if (n == 10)
        atTen[name] = mean;
    if (atTen.count(name) && atTen[name] > 0)
        state.counters["xN10"] = mean / atTen[name];
}

// The baseline: the engine's search for the italic title of every entry
// (or note) once, which each step needs and no cache of the inserters saves.
void searchTitles(benchmark::State& state, bool inNotes)
{
    const int n = int(state.range(0));
    word::DocumentPtr doc = paper().paper(n);
    for (auto _ : state) {
        qsizetype found = 0;
        for (int i = 1; i <= n; ++i) {
            word::RangePtr r = inNotes ? doc->Footnotes()->Item(i)->Range() : doc->Paragraphs()->Item(i + 3)->Range();
            QString subTitle;
            found += CommonWordInteractionFunctions::FindDecoratedComponent(context(), r, subTitle).size();
        }
        benchmark::DoNotOptimize(found);
    }
    doc->Close(0);
}

void entryTitles(benchmark::State& state) { searchTitles(state, false); }
void noteTitles(benchmark::State& state) { searchTitles(state, true); }
void bibliographyStep(benchmark::State& state) { insertInto(state, 0, true, "bibliography"); }
void noteStep(benchmark::State& state) { insertInto(state, 2, false, "note"); }

}  // namespace

BENCHMARK(entryTitles)->Name("InsertEntry/TitleSearch")->Apply(sizes);
BENCHMARK(bibliographyStep)->Name("InsertEntry/SortKeys")->Apply(sizes);
BENCHMARK(noteTitles)->Name("InsertNote/TitleSearch")->Apply(sizes);
BENCHMARK(noteStep)->Name("InsertNote/SameWork")->Apply(sizes);
