// A search foreman: chunks hired out to fresh workers in three slots, the
// next chunk started when one is accepted, a stop that holds the running
// chunk's report back, and workers parked until they stop working.
#include "search/pipeline/SearchForeman.h"
#include "search/pipeline/RetirementList.h"
#include "search/pipeline/SearchResults.h"
#include "search/pipeline/SearchWorker.h"
#include "tests/search/ScriptedWorkerLibrary.h"
#include "tests/search/SearchResultsSupport.h"
#include "platform/automation/ObjectIdentity.h"
#include "platform/automation/VbConvert.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::search;
using namespace quillo::searchtest;

namespace {

using Chunks = QList<std::pair<qint16, qint16>>;

// `count` catalogue records from `first` on.
QStringList catalogueRecords(int first, int count)
{
    QStringList out;
    for (int i = first; i < first + count; ++i)
        out << dbRecord("", QStringLiteral("Author %1").arg(i), QStringLiteral("Title %1").arg(i));
    return out;
}

// A foreman of one search with everything around it: the scripted worker
// library (chunks report when the test says), the pool's callback and its
// parser, and the recording search form.
struct Search {
    test::FakeErrorReport::Installation fake;
    RecordingSearchForm::Installation form;
    ScriptedWorkerLibrary library;
    DatabaseParser parser;
    Pool pool{parser};
    std::shared_ptr<SearchForeman> foreman = std::make_shared<SearchForeman>();

    explicit Search(qint32 location = SearchResults::kCatalogue, const QString& libraryName = QStringLiteral("L"))
    {
        library.mode(ReportMode::Manual);
        Dictionary parameters;
        parameters.Add(qint32(kSearchLocation), QString::number(location));
        parameters.Add(qint32(kSearchTerm), QStringLiteral("war"));
        if (!libraryName.isEmpty())
            parameters.Add(qint32(kSearchLibraryName), libraryName);
        foreman->Initialize(pool.callback, parameters);
    }
    ScriptedHuntWorker& worker(int i) { return *library.created.at(i); }
    Chunks hires() const
    {
        Chunks out;
        for (const auto& w : library.created)
            out << w->chunks;
        return out;
    }
    SearchResults& results() { return *foreman->SearchResults(); }
};

TEST(SearchForeman, TheFirstSearchHiresSlotZeroForTheFirstFiveAndAShortSearchEndsThere)
{
    Search s(SearchResults::kSharedDatabase, {});
    EXPECT_EQ(s.foreman->searchState(), SearchForeman::SEARCH_STOP_SEARCHING);
    s.foreman->search();
    EXPECT_EQ(s.hires(), (Chunks{{0, 5}}));
    EXPECT_EQ(s.foreman->nextSlot(), 1);
    EXPECT_TRUE(s.foreman->workers()[0]);
    EXPECT_EQ(s.foreman->searchState(), SearchForeman::SEARCH_SEARCHING);
    EXPECT_FALSE(s.foreman->SearchIsStopped());
    // The worker got the foreman's own copy of the parameters and its callback.
    EXPECT_EQ(s.worker(0).parameters, s.foreman->searchParameters());
    EXPECT_EQ(searchParameterText(*s.worker(0).parameters, kSearchTerm), QStringLiteral("war"));

    const std::weak_ptr<SearchWorker> reporting = s.foreman->workers()[0];
    s.worker(0).finish(catalogueRecords(0, 3), 3);
    EXPECT_EQ(s.hires(), (Chunks{{0, 5}}));  // no second hire
    EXPECT_EQ(s.foreman->searchState(), SearchForeman::SEARCH_STOP_SEARCHING);
    EXPECT_EQ(s.form->calls, QStringList{"UpdateUIAfterSearch 1 0"});
    EXPECT_EQ(s.results().numDownloaded(), 3);
    // Parked during its own report, released at the next pruning.
    EXPECT_FALSE(reporting.expired());
    ASSERT_TRUE(s.foreman->retirementList());
    EXPECT_FALSE(s.foreman->workers()[0]);
    EXPECT_FALSE(s.foreman->isWorking());
    EXPECT_FALSE(s.foreman->retirementList());
    EXPECT_TRUE(reporting.expired());
    // The pool was asked about this foreman's own results.
    EXPECT_EQ(s.pool.events->staleAsked, QList<qint32>{objectIdentity(s.foreman->SearchResults())});
    EXPECT_TRUE(s.fake->questions.isEmpty());
}

TEST(SearchForeman, AStopHoldsTheRunningChunkBackUntilTheNextSearch)
{
    Search s;
    EXPECT_FALSE(s.foreman->RequestStopSearch());  // while stopped: nothing
    EXPECT_EQ(s.foreman->searchState(), SearchForeman::SEARCH_STOP_SEARCHING);
    s.foreman->search();
    EXPECT_TRUE(s.foreman->RequestStopSearch());
    EXPECT_EQ(s.foreman->searchState(), SearchForeman::SEARCH_STOP_REQUESTED);
    EXPECT_TRUE(s.foreman->SearchIsStopped());
    EXPECT_FALSE(s.foreman->RequestStopSearch());
    EXPECT_EQ(s.worker(0).chunks.size(), 1);  // the worker goes on

    s.worker(0).finish(catalogueRecords(0, 5), 30);
    EXPECT_EQ(s.results().numDownloaded(), 5);
    EXPECT_TRUE(s.form->calls.isEmpty());
    EXPECT_EQ(s.foreman->heldBackLibraryName(), QStringLiteral("L"));
    EXPECT_EQ(s.foreman->searchState(), SearchForeman::SEARCH_STOP_SEARCHING);

    // The next search shows the held-back chunk first, then hires.
    qsizetype hiredWhenShown = -1;
    s.form->whileShowing = [&] { hiredWhenShown = s.library.created.size(); };
    s.foreman->search();
    EXPECT_EQ(s.form->calls, QStringList{"UpdateUIAfterSearch 2 0"});
    EXPECT_EQ(hiredWhenShown, 1);
    EXPECT_EQ(s.hires(), (Chunks{{0, 5}, {5, 20}}));
    EXPECT_EQ(s.foreman->heldBackLibraryName(), QString());
    EXPECT_EQ(s.foreman->searchState(), SearchForeman::SEARCH_SEARCHING);

    // Stopped again and every record in: the next search shows and stops.
    s.foreman->RequestStopSearch();
    s.worker(1).finish(catalogueRecords(5, 20), 25);  // the last 20 of 25
    s.foreman->search();
    EXPECT_EQ(s.form->calls.size(), 2);
    EXPECT_EQ(s.hires().size(), 2);
    EXPECT_EQ(s.foreman->searchState(), SearchForeman::SEARCH_STOP_SEARCHING);
    EXPECT_TRUE(s.fake->questions.isEmpty());
}

TEST(SearchForeman, ThreeSlotsServeOneStartAndTheDuplicatesAreRefused)
{
    Search s;
    for (int i = 0; i < 4; ++i)
        s.foreman->search();
    EXPECT_EQ(s.hires(), (Chunks{{0, 5}, {0, 5}, {0, 5}}));  // the fourth call hires nobody
    EXPECT_EQ(s.foreman->nextSlot(), 0);

    s.worker(0).finish(catalogueRecords(0, 5), 30);
    EXPECT_EQ(s.hires(), (Chunks{{0, 5}, {0, 5}, {0, 5}, {5, 20}}));
    EXPECT_EQ(s.form->calls.size(), 1);
    // Workers 1 and 2 still work (and 0 was inside its report): all parked.
    EXPECT_TRUE(s.foreman->retirementList());

    s.worker(1).finish(catalogueRecords(100, 5), 30);  // a chunk at 0 again: refused
    EXPECT_EQ(s.form->calls.size(), 1);
    EXPECT_EQ(s.results().records(0, QString()), catalogueRecords(0, 1).at(0) + QChar(0x0008) + "L");
    EXPECT_EQ(s.foreman->searchState(), SearchForeman::SEARCH_SEARCHING);
    EXPECT_TRUE(s.foreman->workers()[0]);  // the refused report retired nobody
    EXPECT_TRUE(s.fake->questions.isEmpty());
}

TEST(SearchForeman, AFailureIsShownInEveryStateAndLaterChunksAreIgnored)
{
    struct Case {
        const char* name;
        bool stopFirst;
        QString heldBack;
    };
    const Case cases[] = {{"searching", false, {}}, {"stop requested", true, QStringLiteral("L")}};
    for (const Case& c : cases) {
        Search s;
        s.foreman->search();
        s.foreman->search();
        if (c.stopFirst)
            s.foreman->RequestStopSearch();
        s.worker(0).fail(QStringLiteral("Server down"));
        EXPECT_EQ(s.form->calls, QStringList{"SearchFailed 2 Server down"}) << c.name;
        EXPECT_EQ(s.foreman->searchState(), SearchForeman::SEARCH_STOP_SEARCHING) << c.name;
        // The failure was shown, so nothing is held back any longer.
        EXPECT_EQ(s.foreman->heldBackLibraryName(), QString()) << c.name;

        // State 0: a chunk report changes nothing; a failure is still shown.
        s.worker(1).finish(catalogueRecords(0, 5), 30);
        EXPECT_EQ(s.results().alreadyDownloadedIndex(), -1) << c.name;
        EXPECT_EQ(s.form->calls.size(), 1) << c.name;
        s.worker(1).fail(QStringLiteral("Late"));
        EXPECT_EQ(s.form->calls.last(), QStringLiteral("SearchFailed 2 Late")) << c.name;
        EXPECT_TRUE(s.fake->questions.isEmpty()) << c.name;
    }
}

TEST(SearchForeman, AStaleReportKeepsItsHeldBackNameForTheNextSearch)
{
    Search s;
    s.foreman->search();
    s.foreman->RequestStopSearch();
    s.worker(0).finish(catalogueRecords(0, 5), 30);
    s.pool.events->stale = true;
    s.foreman->search();
    EXPECT_TRUE(s.form->calls.isEmpty());
    EXPECT_EQ(s.foreman->heldBackLibraryName(), QStringLiteral("L"));
    EXPECT_EQ(s.hires(), (Chunks{{0, 5}, {5, 20}}));

    s.pool.events->stale = false;
    s.foreman->search();
    EXPECT_EQ(s.form->calls, QStringList{"UpdateUIAfterSearch 2 0"});
    EXPECT_EQ(s.foreman->heldBackLibraryName(), QString());

    // Another library made current: the chunk of "L" is stored, not shown.
    s.foreman->setLibraryName(QStringLiteral("M"));
    s.foreman->setLibraryName(QStringLiteral("L"));
    s.foreman->RequestStopSearch();
    s.foreman->setLibraryName(QStringLiteral("M"));
    s.worker(1).finish(catalogueRecords(5, 20), 30);
    s.foreman->search();
    EXPECT_EQ(s.form->calls.size(), 1);
    EXPECT_EQ(s.foreman->heldBackLibraryName(), QStringLiteral("L"));
    EXPECT_EQ(s.results().records(5, QStringLiteral("L")), catalogueRecords(5, 1).at(0) + QChar(0x0008) + "L");
}

TEST(SearchForeman, AForemanDestroyedWhileItsWorkerWorksIsNeverCalled)
{
    Search s;
    s.foreman->search();
    const std::weak_ptr<SearchForeman> gone = s.foreman;
    const std::weak_ptr<SearchResults> results = s.foreman->SearchResults();
    s.foreman.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(results.expired());
    std::weak_ptr<ScriptedHuntWorker> object = s.library.created.at(0);
    s.worker(0).finish(catalogueRecords(0, 5), 30);
    EXPECT_TRUE(s.form->calls.isEmpty());
    s.library.created.clear();
    EXPECT_TRUE(object.expired());
    EXPECT_TRUE(s.fake->questions.isEmpty());
}

TEST(SearchForeman, AWholeSearchRunsThroughGrowingChunksToTheEnd)
{
    for (ReportMode mode : {ReportMode::Queued, ReportMode::Synchronous}) {
        Search s;
        s.library.mode(mode);
        s.library.script([](qint16 start, qint16 n) {
            return ScriptedChunk{250, catalogueRecords(start, std::min<int>(n, 250 - start)), {}};
        });
        s.foreman->search();
        ASSERT_TRUE(waitUntil([&] { return s.foreman->SearchIsStopped() && !s.foreman->isWorking(); }));
        EXPECT_EQ(s.hires(), (Chunks{{0, 5}, {5, 20}, {25, 100}, {125, 100}, {225, 100}})) << int(mode);
        EXPECT_EQ(s.foreman->searchState(), SearchForeman::SEARCH_STOP_SEARCHING);
        EXPECT_EQ(s.results().numDownloaded(), 250);
        EXPECT_EQ(s.results().records(249, QString()), catalogueRecords(249, 1).at(0) + QChar(0x0008) + "L");
        EXPECT_EQ(s.form->calls.size(), 5) << int(mode);
        EXPECT_FALSE(s.foreman->retirementList());
        EXPECT_TRUE(s.fake->questions.isEmpty());
    }
}

TEST(SearchForeman, WithoutTheWorkerLibraryTheSearchStaysOnUntilStopped)
{
    test::FakeErrorReport::Installation fake;
    DatabaseParser parser;
    Pool pool(parser);
    auto foreman = std::make_shared<SearchForeman>();
    Dictionary parameters;
    parameters.Add(qint32(kSearchLocation), QStringLiteral("0"));
    foreman->Initialize(pool.callback, parameters);
    foreman->search();
    ASSERT_EQ(fake->questions.size(), 2);  // creation, then the start
    EXPECT_EQ(fake->questions.at(0).number, 429);
    EXPECT_EQ(fake->questions.at(1).procedure, QStringLiteral("SearchInBackgroundThread"));
    EXPECT_TRUE(foreman->workers()[0]);
    EXPECT_EQ(foreman->searchState(), SearchForeman::SEARCH_SEARCHING);
    EXPECT_FALSE(foreman->isWorking());
    EXPECT_FALSE(foreman->workers()[0]);
}

TEST(SearchForeman, TheParameterCopyHasSixteenBitKeysAndSharedValues)
{
    Search s(SearchResults::kOwnDatabase, {});
    ObjectPtr parser = std::make_shared<Dictionary>();  // any object: the parser of a database search
    Dictionary parameters;
    parameters.Add(QStringLiteral("0"), QStringLiteral("0"));
    parameters.Add(qint32(kSearchDatabase), Variant::unknown(parser));
    parameters.Add(qint32(kSearchTerm), QStringLiteral("war"));
    auto foreman = std::make_shared<SearchForeman>();
    foreman->Initialize(s.pool.callback, parameters);
    const VariantArray keys = foreman->searchParameters()->Keys();
    ASSERT_EQ(keys.size(), 3);
    for (qint32 i = 0; i < 3; ++i)
        EXPECT_EQ(keys(i).type(), VariantType::Integer) << i;
    EXPECT_EQ(vb::CInt(keys(0)), 0);
    EXPECT_EQ(vb::CInt(keys(1)), 2);  // the source's order
    EXPECT_EQ(foreman->searchParameters()->Item(qint32(kSearchDatabase)).object(), parser);
    parameters.setItem(qint32(kSearchTerm), QStringLiteral("peace"));
    EXPECT_EQ(searchParameterText(*foreman->searchParameters(), kSearchTerm), QStringLiteral("war"));
}

// Retirees whose isWorking the test sets, counted while they live.
struct Retiree : IRetiree {
    explicit Retiree(bool w, QList<int>* asked, int id) : working(w), asked_(asked), id_(id) {}
    bool isWorking() override
    {
        *asked_ << id_;
        return working;
    }
    bool working;
    QList<int>* asked_;
    int id_;
};

TEST(RetirementList, PruningUnlinksAndReleasesTheIdleRetirees)
{
    struct Case {
        const char* name;
        QList<bool> working;
        QList<int> kept;  // retirees left, in order
        bool sameFirst;
    };
    const Case cases[] = {
        {"all working", {true, true, true}, {0, 1, 2}, true},
        {"all stopped", {false, false, false}, {}, false},
        {"a stopped one between two working", {true, false, true}, {0, 2}, true},
        {"the first stopped", {false, true}, {1}, false},
    };
    for (const Case& c : cases) {
        QList<int> asked;
        QList<std::weak_ptr<Retiree>> watch;
        auto list = std::make_shared<RetirementList>();
        {
            for (int i = 0; i < c.working.size(); ++i) {
                auto r = std::make_shared<Retiree>(c.working.at(i), &asked, i);
                watch << r;
                list->addRetiree(r);
            }
        }
        const auto first = list.get();
        list = list->RetireWorkers();
        // Asked once each, the last node first.
        QList<int> lastFirst;
        for (int i = int(c.working.size()) - 1; i >= 0; --i)
            lastFirst << i;
        EXPECT_EQ(asked, lastFirst) << c.name;
        QList<int> kept;
        for (auto node = list; node; node = node->next())
            kept << std::static_pointer_cast<Retiree>(node->retiree())->id_;
        EXPECT_EQ(kept, c.kept) << c.name;
        EXPECT_EQ(list.get() == first, c.sameFirst) << c.name;
        for (int i = 0; i < c.working.size(); ++i)
            EXPECT_EQ(watch.at(i).expired(), !c.working.at(i)) << c.name << i;
    }
}

TEST(RetirementList, ARetireeFillsTheFirstNodeThenGoesToTheEnd)
{
    QList<int> asked;
    RetirementList list;
    auto a = std::make_shared<Retiree>(true, &asked, 0);
    auto b = std::make_shared<Retiree>(true, &asked, 1);
    auto c = std::make_shared<Retiree>(true, &asked, 2);
    list.addRetiree(a);
    EXPECT_EQ(list.retiree(), a);
    EXPECT_FALSE(list.next());
    list.addRetiree(b);
    list.addRetiree(c);
    EXPECT_EQ(list.retiree(), a);
    ASSERT_TRUE(list.next());
    EXPECT_EQ(list.next()->retiree(), b);
    ASSERT_TRUE(list.next()->next());
    EXPECT_EQ(list.next()->next()->retiree(), c);
}

}  // namespace

namespace {

TEST(SearchForeman, ADumpListsTheNineFieldsInTheirOrder)
{
    SearchForeman foreman;
    DumpVariables d;
    foreman.dumpModuleVariables(d);
    QStringList names;
    for (const auto& e : d.entries())
        names << e.name;
    EXPECT_EQ(names,
              (QStringList{"mSearchState", "mLastRecordsFoundLibraryName", "mIndex", "mSearchForemanPoolCallback",
                           "mCallbackToMe", "mWorkers", "mRetirementList", "mSearchResults", "mSearchParameters"}));
}

}  // namespace
