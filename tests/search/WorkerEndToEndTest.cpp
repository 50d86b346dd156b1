// Three chunks of the catalogue search worker at once over real components:
// the own database through the reference library's database stub, the shared
// database through the service peer and a catalogue through yaz-ztest.
#include "platform/automation/ObjectFactory.h"
#include "references/database/KwDbCallbackStub.h"
#include "search/interfaces/IQuilloHuntWorker.h"
#include "search/sources/KwDatabaseParser.h"
#include "search/worker/Library.h"
#include "services/http/Main2.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/SharedDatabasePeer.h"
#include "tests/support/ZTestServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

using namespace quillo;

namespace {

// The callback of one entry object: its reports and whether they came on the
// main thread.
class EndToEndCallback : public search::ISearchCallback {
public:
    void FinishedSearching(StringArray& results, qint16& totalNumRecords, QString&, qint16&) override
    {
        reports << QStringLiteral("finished %1 records %2").arg(totalNumRecords).arg(results.size());
        onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    }
    void FailedSearching(QString& errorMessage, QString&) override
    {
        reports << QStringLiteral("failed ") + errorMessage;
    }
    QStringList reports;
    bool onMainThread = false;
};

// The database adapter's answer to the stub's search: records in the stub's
// own layout, noting the thread it ran on.
struct OwnDatabaseListener : reference::IKwDbCallbackEvents {
    QThread* ranOn = nullptr;
    void search(QString& searchTerm, StringArray& records) override
    {
        ranOn = QThread::currentThread();
        if (searchTerm == QLatin1String("rivers"))
            records = StringArray::fromList(
                {QStringLiteral("0^^^^^^0^^^A"), QStringLiteral("0^^^2^^^1^^^B"), QStringLiteral("0^^^^^^3^^^C")});
    }
};

}  // namespace

TEST(WorkerEndToEnd, ThreeSourcesSearchedAtOnceReportOnTheMainThread)
{
    test::FakeErrorReport::Installation fake;
    registerHTTP(ObjectFactory::instance());
    huntworker::registerQuilloHuntWorker(ObjectFactory::instance());

    LibraryContext referenceContext(QStringLiteral("QuilloReference"));
    OwnDatabaseListener listener;
    auto stub = std::make_shared<reference::KwDbCallbackStub>(referenceContext);
    stub->connect(&listener);
    auto parser = std::make_shared<search::KwDatabaseParser>();
    parser->Initialize(stub, nullptr);

    test::SharedDatabasePeer peer;
    peer.hold(QStringLiteral("1"), {QStringLiteral("0"), QStringLiteral("P1"), QStringLiteral("rivers")});
    peer.hold(QStringLiteral("2"), {QStringLiteral("1"), QStringLiteral("P2"), QStringLiteral("rivers deltas")});
    test::ZTestServer server;
    ASSERT_TRUE(server.isRunning());

    auto own = std::make_shared<Dictionary>();
    own->Add(qint32(0), QStringLiteral("0"));
    own->Add(qint32(1), QStringLiteral("rivers"));
    own->Add(qint32(2), Variant(std::static_pointer_cast<Object>(parser)));
    auto shared = std::make_shared<Dictionary>();
    shared->Add(qint32(0), QStringLiteral("1"));
    shared->Add(qint32(1), QStringLiteral("rivers"));
    shared->Add(qint32(2), Variant(std::static_pointer_cast<Object>(parser)));
    shared->Add(qint32(6), peer.pageAddress());
    auto catalogue = std::make_shared<Dictionary>();
    catalogue->Add(qint32(0), QStringLiteral("2"));
    catalogue->Add(qint32(2), QStringLiteral("Default"));
    catalogue->Add(qint32(3), server.host());
    catalogue->Add(qint32(4), QString::number(server.port()));
    catalogue->Add(qint32(5), QStringLiteral("Test Library"));
    catalogue->Add(qint32(6), QStringLiteral("@attr 1=4 7"));

    QList<search::IQuilloHuntWorkerPtr> entries;
    QList<std::shared_ptr<EndToEndCallback>> callbacks;
    for (const auto& parameters : {own, shared, catalogue}) {
        auto entry = ObjectFactory::instance().createAs<search::IQuilloHuntWorker>(search::kQuilloHuntWorkerProgId);
        ASSERT_TRUE(entry);
        callbacks << std::make_shared<EndToEndCallback>();
        entry->Initialize(parameters, callbacks.last());
        entries << entry;
    }
    for (const auto& entry : entries)
        entry->SearchInBackgroundThread(0, 10);

    QElapsedTimer timer;
    timer.start();
    auto busy = [&] {
        return std::any_of(entries.begin(), entries.end(), [](const auto& e) { return e->isWorking(); });
    };
    while (busy() && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(busy());

    EXPECT_EQ(callbacks[0]->reports, QStringList{QStringLiteral("finished 3 records 3")});
    EXPECT_EQ(callbacks[1]->reports, QStringList{QStringLiteral("finished 2 records 2")});
    EXPECT_EQ(callbacks[2]->reports, QStringList{QStringLiteral("finished 7 records 7")});
    for (const auto& callback : callbacks)
        EXPECT_TRUE(callback->onMainThread);
    // The own database was searched on the stub's thread, this one.
    EXPECT_EQ(listener.ranOn, QThread::currentThread());
    EXPECT_TRUE(fake->questions.isEmpty());
    stub->connect(nullptr);
}
