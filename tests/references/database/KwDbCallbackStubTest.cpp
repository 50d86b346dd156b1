#include "references/database/KwDbCallbackStub.h"

#include "common/errortrap/rirProtector.h"
#include "tests/support/FakeErrorReport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

// A listener that changes what it is handed, as the adapter does.
class ChangingListener : public reference::IKwDbCallbackEvents {
public:
    QStringList seen;
    void PostComplete(QString& str) override { seen << QStringLiteral("PostComplete ") + str; }
    void search(QString& searchTerm, StringArray& records) override
    {
        seen << QStringLiteral("search ") + searchTerm;
        searchTerm = QStringLiteral("changed");
        records = StringArray::fromList({QStringLiteral("0^^^^^^1^^^p")});
    }
    void UpdateLocation(QString&, QString& payload, QString& location) override { payload += location; }
    void updateSearchIndex(QString&, QString& newKeywords, QString& oldKeywords) override
    {
        newKeywords = newKeywords.toLower();
        oldKeywords = oldKeywords.toLower();
    }
    void getHttpPrefix(QString& retValue) override
    {
        retValue = QStringLiteral("127.0.0.1/db?");
        throw Error(5, QStringLiteral("Invalid procedure call or argument"));
    }
};

class KwDbCallbackStubTest : public ::testing::Test {
protected:
    LibraryContext ctx{QStringLiteral("QuilloPaperSynchronizer")};
    FakeErrorReport::Installation fake;
    ~KwDbCallbackStubTest() override { rirResetProtector(ctx); }
};

TEST_F(KwDbCallbackStubTest, WithoutAListenerResultsAreEmptyAndArgumentsUnchanged)
{
    reference::KwDbCallbackStub stub(ctx);
    QString kind = QStringLiteral("0"), text = QStringLiteral("Text");
    EXPECT_FALSE(stub.needToDeferUpdate(kind));
    EXPECT_FALSE(stub.hasPayload(text));
    EXPECT_EQ(stub.getInternalKeyForPayload(kind, text), QString());
    EXPECT_EQ(stub.httpPrefix(), QString());
    EXPECT_EQ(stub.parseKeywords(text), QString());
    StringArray records = StringArray::fromList({QStringLiteral("r")});
    stub.search(text, records);
    EXPECT_EQ(records.values(), QStringList{QStringLiteral("r")});
    EXPECT_EQ(text, QStringLiteral("Text"));
}

TEST_F(KwDbCallbackStubTest, TheListenerChangesTheCallersArgumentsButNotTheSearchTerm)
{
    auto stub = std::make_shared<reference::KwDbCallbackStub>(ctx);
    ChangingListener listener;
    stub->connect(&listener);

    // As the search library holds it.
    const std::shared_ptr<reference::IKwDbCallbackStub> published = stub;
    QString term = QStringLiteral("poetry");
    StringArray records;
    published->search(term, records);
    EXPECT_EQ(term, QStringLiteral("poetry"));
    EXPECT_EQ(records.values(), QStringList{QStringLiteral("0^^^^^^1^^^p")});

    QString kind = QStringLiteral("1"), payload = QStringLiteral("P:"), location = QStringLiteral("Essay2");
    published->UpdateLocation(kind, payload, location);
    EXPECT_EQ(payload, QStringLiteral("P:Essay2"));

    QString key = QStringLiteral("7"), newKeywords = QStringLiteral("New Words"), oldKeywords = QStringLiteral("OLD");
    stub->updateSearchIndex(key, newKeywords, oldKeywords);
    EXPECT_EQ(newKeywords, QStringLiteral("new words"));
    EXPECT_EQ(oldKeywords, QStringLiteral("old"));

    // As the HTTP client calls it back.
    http::IPostComplete& client = *stub;
    QString reply = QStringLiteral("1~~~7^^^3");
    client.PostComplete(reply);
    EXPECT_EQ(listener.seen, (QStringList{"search poetry", "PostComplete 1~~~7^^^3"}));
    stub->connect(nullptr);
}

TEST_F(KwDbCallbackStubTest, AFailureIsReportedInTheHoldersFrameAndTheResultIsKept)
{
    reference::KwDbCallbackStub stub(ctx);
    ChangingListener listener;
    stub.connect(&listener);
    fake->answers = {rirIgnoreLine};
    EXPECT_EQ(stub.httpPrefix(), QStringLiteral("127.0.0.1/db?"));
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].project, QStringLiteral("QuilloPaperSynchronizer"));
    EXPECT_EQ(fake->questions[0].source, QStringLiteral("KwDbCallbackStub"));
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("httpPrefix[Get]"));
    stub.connect(nullptr);
}

// A search from a worker thread while the owner thread runs a nested loop:
// the listener runs on the owner thread and the worker gets its records.
TEST_F(KwDbCallbackStubTest, ASearchFromAnotherThreadRunsOnTheOwnersThread)
{
    struct Listener : reference::IKwDbCallbackEvents {
        QThread* ranOn = nullptr;
        void search(QString& term, StringArray& records) override
        {
            ranOn = QThread::currentThread();
            records = StringArray::fromList({term + QStringLiteral(" found")});
        }
    } listener;
    auto stub = std::make_shared<reference::KwDbCallbackStub>(ctx);
    stub->connect(&listener);

    StringArray records = StringArray::fromList({QStringLiteral("before")});
    QEventLoop loop;
    std::unique_ptr<QThread> worker(QThread::create([&] { stub->search(QStringLiteral("poetry"), records); }));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    EXPECT_EQ(listener.ranOn, QThread::currentThread());
    EXPECT_EQ(records.values(), QStringList{QStringLiteral("poetry found")});

    // The owner's listener gone: nothing answers, the records come back as they went.
    stub->connect(nullptr);
    records = StringArray::fromList({QStringLiteral("kept")});
    std::unique_ptr<QThread> again(QThread::create([&] { stub->search(QStringLiteral("poetry"), records); }));
    QObject::connect(again.get(), &QThread::finished, &loop, &QEventLoop::quit);
    again->start();
    loop.exec();
    again->wait();
    EXPECT_EQ(records.values(), QStringList{QStringLiteral("kept")});
}

TEST_F(KwDbCallbackStubTest, ASearchTheOwnerThreadNeverRunsComesBackUnchanged)
{
    auto stub = std::make_shared<reference::KwDbCallbackStub>(ctx);
    struct Listener : reference::IKwDbCallbackEvents {
        void search(QString&, StringArray& records) override
        {
            records = StringArray::fromList({QStringLiteral("late")});
        }
    } listener;
    stub->connect(&listener);
    stub->setCrossThreadWaitMs(100);
    StringArray records = StringArray::fromList({QStringLiteral("kept")});
    // The owner thread blocks in wait() and runs no events meanwhile.
    std::unique_ptr<QThread> worker(QThread::create([&] { stub->search(QStringLiteral("x"), records); }));
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    EXPECT_EQ(records.values(), QStringList{QStringLiteral("kept")});
    // The late run, once events are served, changes nothing either.
    QCoreApplication::processEvents();
    EXPECT_EQ(records.values(), QStringList{QStringLiteral("kept")});
    stub->connect(nullptr);
}

}  // namespace
}  // namespace quillo::test
