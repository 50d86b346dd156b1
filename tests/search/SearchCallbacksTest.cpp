// The pipeline's callbacks and the controller's public face: each member
// raises its event to the one listener, answers start empty and come back as
// the listener left them, arguments are the caller's variables, a listener
// that is gone hears nothing; the proxy forwards by reference and raises
// error 91 without a controller.
#include "platform/automation/Dictionary.h"
#include "platform/automation/ObjectIdentity.h"
#include "search/pipeline/ControllerProxy.h"
#include "search/pipeline/InternalCallback.h"
#include "search/pipeline/SearchCallback.h"
#include "tests/search/SearchTestSupport.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::search;

namespace {

// A pool or foreman as the listener of its callback: answers from its
// fields, records the reports, and writes into the arguments it gets.
class Listener : public SearchCallbackEvents, public InternalCallbackEvents {
public:
    Listener() { ++alive; }
    ~Listener() override { --alive; }

    void FailedSearching(QString& errorMessage, QString& libraryName) override
    {
        log << QStringLiteral("failed %1 [%2]").arg(errorMessage, libraryName);
        errorMessage = QStringLiteral("seen");
    }
    void FinishedSearching(StringArray& results, qint16& totalNumRecords, QString& libraryName,
                           qint16& startIndex) override
    {
        log << QStringLiteral("finished storage=%1 size=%2 total=%3 [%4] at %5")
                   .arg(results.hasStorage())
                   .arg(results.size())
                   .arg(totalNumRecords)
                   .arg(libraryName)
                   .arg(startIndex);
        startIndex = 99;
    }
    void GetParser(IRecordParserPtr& retValue) override
    {
        log << QStringLiteral("parser empty=%1").arg(retValue == nullptr);
        retValue = parser;
    }
    void IsStale(qint32& searchResultsPtr, bool& retValue) override
    {
        log << QStringLiteral("stale asked=%1").arg(!retValue);
        retValue = searchResultsPtr != current;
    }
    void SearchResults(qint32& SearchType, QString& searchTerm, ObjectPtr& retValue) override
    {
        log << QStringLiteral("results %1 %2 empty=%3").arg(SearchType).arg(searchTerm).arg(retValue == nullptr);
        retValue = results;
    }

    static int alive;
    QStringList log;
    IRecordParserPtr parser;
    qint32 current = 0;
    ObjectPtr results;
};
int Listener::alive = 0;

TEST(SearchCallbacks, WithoutAListenerAnswersAreEmptyAndReportsDoNothing)
{
    test::FakeErrorReport::Installation fake;
    SearchCallback callback;
    qint32 identity = 7;
    EXPECT_EQ(callback.parser(), nullptr);
    EXPECT_FALSE(callback.IsStale(identity));
    QString text = QStringLiteral("Could not connect to server"), library;
    callback.FailedSearching(text, library);
    EXPECT_EQ(text, QStringLiteral("Could not connect to server"));
    InternalCallback internal;
    EXPECT_EQ(internal.SearchResults(0, QStringLiteral("smith")), nullptr);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(SearchCallbacks, TheListenerAnswersAndSeesTheCallersVariables)
{
    auto listener = std::make_shared<Listener>();
    listener->parser = std::make_shared<searchtest::ScriptedParser>();
    auto list = std::make_shared<Dictionary>();  // any object stands for a result list
    listener->current = objectIdentity(list);
    listener->results = list;
    SearchCallback callback;
    callback.attach(listener);
    EXPECT_EQ(callback.parser(), listener->parser);
    qint32 same = objectIdentity(list), other = objectIdentity(std::make_shared<Dictionary>());
    EXPECT_FALSE(callback.IsStale(same));
    EXPECT_TRUE(callback.IsStale(other));

    // An empty chunk with a total of 0 reaches the listener as it is.
    StringArray none;
    qint16 total = 0, start = 0;
    QString library;
    callback.FinishedSearching(none, total, library, start);
    EXPECT_EQ(start, 99);
    QString text = QStringLiteral("This library does not support your search request.  Please try another library");
    QString name = QStringLiteral("Library of Congress");
    callback.FailedSearching(text, name);
    EXPECT_EQ(text, QStringLiteral("seen"));

    InternalCallback internal;
    internal.attach(listener);
    EXPECT_EQ(internal.SearchResults(1, QStringLiteral("smith")), list);
    EXPECT_EQ(listener->log, (QStringList{
                                 "parser empty=1",
                                 "stale asked=1",
                                 "stale asked=1",
                                 "finished storage=0 size=0 total=0 [] at 0",
                                 "failed This library does not support your search request.  Please try another "
                                 "library [Library of Congress]",
                                 "results 1 smith empty=1",
                             }));
}

TEST(SearchCallbacks, AReportAfterTheListenerIsGoneReachesNobody)
{
    test::FakeErrorReport::Installation fake;
    auto callback = std::make_shared<SearchCallback>();  // kept by a worker
    auto internal = std::make_shared<InternalCallback>();
    {
        auto foreman = std::make_shared<Listener>();
        callback->attach(foreman);
        internal->attach(foreman);
        EXPECT_EQ(Listener::alive, 1);
    }
    EXPECT_EQ(Listener::alive, 0);
    StringArray records = searchtest::hits({"late|report|"});
    qint16 total = 1, start = 0;
    QString library;
    callback->FinishedSearching(records, total, library, start);
    EXPECT_EQ(start, 0);
    qint32 identity = 1;
    EXPECT_FALSE(callback->IsStale(identity));
    EXPECT_EQ(internal->SearchResults(0, QString()), nullptr);

    // A listener that detaches hears nothing either; another one stays.
    auto pool = std::make_shared<Listener>();
    auto stranger = std::make_shared<Listener>();
    callback->attach(pool);
    callback->detach(stranger.get());
    callback->FinishedSearching(records, total, library, start);
    EXPECT_EQ(pool->log.size(), 1);
    callback->detach(pool.get());
    callback->FinishedSearching(records, total, library, start);
    EXPECT_EQ(pool->log.size(), 1);
    EXPECT_TRUE(fake->questions.isEmpty());
}

// The search controller as the proxy reaches it.
class ControllerStandIn : public reference::ISearchControllerProxy {
public:
    void SelectItem(const QString& author, const QString& title) override { log << author + QLatin1Char('/') + title; }
    qint16 getVotesFromSearchResults(const QString& author, const QString& title) override
    {
        log << author + QLatin1Char('/') + title;
        return 4;
    }
    void UpdateLocation(StringArray& Data, bool& isExistingEntry, QString& oldLocation, QString& newLocation) override
    {
        log << Data(4) + (isExistingEntry ? QStringLiteral(" existing") : QStringLiteral(" new"));
        oldLocation = oldLocation.toLower();
        newLocation = newLocation.toLower();
    }
    QStringList log;
};

TEST(ControllerProxyTest, HeldAsAnObjectItForwardsToTheControllerByReference)
{
    test::FakeErrorReport::Installation fake;
    auto controller = std::make_shared<ControllerStandIn>();
    std::weak_ptr<ControllerStandIn> watch = controller;
    auto proxy = std::make_shared<ControllerProxy>();
    proxy->Initialize(controller);
    controller.reset();
    ASSERT_FALSE(watch.expired());  // the proxy keeps it alive

    ObjectPtr handedOut = proxy;
    auto face = std::dynamic_pointer_cast<reference::ISearchControllerProxy>(handedOut);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getVotesFromSearchResults(QStringLiteral("Smith"), QStringLiteral("History")), 4);
    face->SelectItem(QStringLiteral("Jones"), QStringLiteral("Rivers"));
    StringArray data = StringArray::fromList({"Smith", "History", "", "", "RevizeRodeziro"});
    bool existing = false;
    QString oldLocation = QStringLiteral("My RevizeRodeziro"), newLocation = QStringLiteral("RevizeRodeziro");
    face->UpdateLocation(data, existing, oldLocation, newLocation);
    EXPECT_EQ(oldLocation, QStringLiteral("my revizerodeziro"));
    EXPECT_EQ(newLocation, QStringLiteral("revizerodeziro"));
    EXPECT_EQ(watch.lock()->log, (QStringList{"Smith/History", "Jones/Rivers", "RevizeRodeziro new"}));
    EXPECT_TRUE(fake->questions.isEmpty());

    handedOut.reset();
    face.reset();
    proxy.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(ControllerProxyTest, WithoutAControllerEveryCallReachesTheErrorLayerAsError91)
{
    test::FakeErrorReport::Installation fake;
    ControllerProxy proxy;
    EXPECT_EQ(proxy.getVotesFromSearchResults(QStringLiteral("a"), QStringLiteral("t")), 0);
    proxy.SelectItem(QStringLiteral("a"), QStringLiteral("t"));
    StringArray data(4);
    bool existing = true;
    QString oldLocation = QStringLiteral("My RevizeRodeziro"), newLocation = QStringLiteral("RevizeRodeziro");
    proxy.UpdateLocation(data, existing, oldLocation, newLocation);
    EXPECT_EQ(oldLocation, QStringLiteral("My RevizeRodeziro"));
    ASSERT_EQ(fake->questions.size(), 3);
    QStringList procedures;
    for (const auto& q : fake->questions) {
        EXPECT_EQ(q.number, 91);
        procedures << q.procedure;
    }
    EXPECT_EQ(procedures, (QStringList{"getVotesFromSearchResults", "SelectItem", "UpdateLocation"}));
}

}  // namespace
