// The store's synchronisation request: which records take part, in which
// order and form they go out, what the hand-off at close starts, and the
// rebuild's two requests, each answered in its own state.
#include "references/database/SerializerKwDb.h"

#include "common/errortrap/rirProtector.h"
#include "references/database/CRijndael.h"
#include "references/database/DatabaseSettings.h"
#include "services/http/IHttp.h"
#include "services/http/Main2.h"
#include "tests/references/database/SyncTestSupport.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/SharedDatabasePeer.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace quillo::test {
namespace {

using reference::KwDbCallbackStub;
using reference::SerializerKwDb;

class SyncRequestTest : public ::testing::Test {
protected:
    TempDir temp;
    QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    LibraryContext ctx{QStringLiteral("QuilloReference")};
    FakeErrorReport::Installation fake;
    PrefixAnswerer answerer;
    std::shared_ptr<KwDbCallbackStub> adapterStub = std::make_shared<KwDbCallbackStub>(ctx);
    std::shared_ptr<RecordingHttp> http = std::make_shared<RecordingHttp>();
    QStringList started;

    SyncRequestTest()
    {
        qputenv("XDG_DATA_HOME", temp.path().toLocal8Bit());
        adapterStub->connect(&answerer);
        reference::synchroniserStarter(ctx) = [this](const QString& program, const QString& prefix) {
            started << program + QLatin1Char(' ') + prefix + (QFile::exists(file()) ? " (file written)" : "");
            return true;
        };
    }
    ~SyncRequestTest() override
    {
        adapterStub->connect(nullptr);
        qputenv("XDG_DATA_HOME", oldDataHome);
        rirResetProtector(ctx);
    }
    QString file() const { return temp.path() + QStringLiteral("/Vendrake/QuilloPaper/database.qdb"); }
    // The database file holding this text, enciphered as the store writes it.
    void writeFile(const QString& text)
    {
        reference::CRijndael cipher(ctx);
        cipher.Initialize(QString::fromLatin1(reference::kDefaultDatabasePassPhrase));
        QByteArray plain;
        for (QChar c : text)
            plain.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        QDir().mkpath(QFileInfo(file()).path());
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cipher.EncryptData(plain));
    }

    // A loaded store (from an empty folder) holding these records.
    std::unique_ptr<SerializerKwDb> storeWith(const QStringList& records)
    {
        QFile::remove(file());  // what an earlier store of the test wrote
        auto s = std::make_unique<SerializerKwDb>(ctx);
        s->Initialize(QStringLiteral("ignored"), adapterStub, http);
        s->LoadDatabase(false, false);
        http->sites.clear();
        http->callbacks.clear();
        for (const QString& r : records)
            s->values()->Add(r.section(QStringLiteral("^^^"), 0, 0), r);
        return s;
    }
};

TEST_F(SyncRequestTest, AnOrdinarySynchronisationSendsEveryRecordInKeyOrder)
{
    struct Case {
        const char* what;
        QStringList records;
        QStringList posted;
        QStringList replies;
    };
    const Case cases[] = {
        {"an empty store posts the prefix alone", {}, {kPrefix}, {}},
        {"a deletion and a clean record, ordered as numbers",
         {"12^^^3^^^9^^^P^^^k^^^0^^^i12", "7^^^^^^5^^^P7^^^k7^^^0^^^i7"},
         {kPrefix + "7^^^-1^^^5~~~12^^^3^^^9"},
         {}},
        {"only records taken in from a document: nothing posted, 0 handed on",
         {"5^^^0^^^-2^^^P^^^k^^^1^^^i5", "6^^^0^^^-2^^^P^^^k^^^0^^^i6"},
         {},
         {"0|0"}},
        {"a dirty record without keywords is left out",
         {"5^^^0^^^0^^^P^^^^^^1^^^i5", "6^^^1^^^3^^^P6^^^k6^^^0^^^i6"},
         {kPrefix + "6^^^1^^^3"},
         {}},
        {"& goes out as amp;, and amp; as it is",
         {"5^^^0^^^0^^^Tom & Jerry amp;^^^k^^^1^^^i5"},
         {kPrefix + "5^^^0^^^0^^^Tom amp; Jerry amp;^^^k"},
         {}},
        {"clean, dirty, deletion and -2: three values, never dirty or internal key",
         {"1^^^0^^^4^^^P1^^^k1^^^0^^^i1", "2^^^2^^^0^^^P2^^^k2^^^1^^^i2", "3^^^^^^6^^^P3^^^k3^^^0^^^i3",
          "4^^^0^^^-2^^^P4^^^k4^^^1^^^i4"},
         {kPrefix + "1^^^0^^^4~~~2^^^2^^^0^^^P2^^^k2~~~3^^^-1^^^6"},
         {}},
    };
    for (const Case& c : cases) {
        auto s = storeWith(c.records);
        s->synchronize(false, false);
        EXPECT_EQ(http->sites, c.posted) << c.what;
        EXPECT_EQ(s->handledReplies(), c.replies) << c.what;
        EXPECT_EQ(s->state(), 0) << c.what;
    }
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(SyncRequestTest, AtCloseOnlyAChangeTheServiceLacksStartsTheSynchroniser)
{
    struct Case {
        const char* what;
        QStringList records;
        bool starts;
    };
    const Case cases[] = {
        {"no dirty record", {"5^^^0^^^3^^^P^^^k^^^0^^^i5"}, false},
        {"only records taken in from a document", {"5^^^0^^^-2^^^P^^^k^^^1^^^i5"}, false},
        {"one changed record", {"5^^^0^^^3^^^P^^^k^^^0^^^i5", "6^^^0^^^0^^^P^^^k^^^1^^^i6"}, true},
        {"a deletion entry", {"7^^^^^^5^^^P^^^k^^^0^^^i7"}, true},
    };
    for (const Case& c : cases) {
        QFile::remove(file());
        started.clear();
        auto s = storeWith(c.records);
        s->setDirty(true);
        s->synchronize(false, true);
        EXPECT_TRUE(http->sites.isEmpty()) << c.what;
        ASSERT_EQ(started.size(), c.starts ? 1 : 0) << c.what;
        if (c.starts) {
            EXPECT_TRUE(started[0].contains(QStringLiteral("Vendrake/QuilloPaper/QuilloPaperSynchronizer ") + kPrefix +
                                            QStringLiteral(" (file written)")))
                << started[0].toStdString();
        }
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(SyncRequestTest, AReplyThatComesInAfterTheHandOffLeavesTheFileToTheSynchroniser)
{
    // The load's request is still out when the document window closes: the
    // change it carries is not sent a second time by the synchroniser; the
    // record stays changed in the file for the next synchronisation.
    auto s = storeWith({"6^^^0^^^0^^^P^^^k^^^1^^^i6"});
    s->synchronize(false, false);
    ASSERT_EQ(http->sites.size(), 1);
    s->setDirty(true);
    s->synchronize(false, true);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(http->cancels, 0);

    // A change made after the request went out is handed over.
    QString keywords = QStringLiteral("k");
    s->add(QStringLiteral("i6"), QStringLiteral("6"), QStringLiteral("P2"), 0, keywords, false, false, false);
    s->synchronize(false, true);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(http->cancels, 1);
    const QByteArray handedOver = [&] {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(handedOver.isEmpty());

    // Its reply is read no more: the record stays changed, and the store's
    // end writes nothing over what the synchroniser makes of the file.
    http->reply(0, QStringLiteral("1~~~6^^^0^^^4"));
    EXPECT_TRUE(s->handledReplies().isEmpty());
    EXPECT_EQ(s->values()->Item(QStringLiteral("6")).toString(), QStringLiteral("6^^^0^^^0^^^P2^^^k^^^1^^^i6"));
    s.reset();
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), handedOver);
    EXPECT_TRUE(fake->questions.isEmpty());
}

// At close a request still out has what is left of its time, counted from
// its posting, to be answered: a refusal in that time hands the change to
// the synchroniser, and one that came in while the program was busy is read
// whatever the time; a request out for longer (a silent service, a form
// looked at before the exit) does not hold the close.
TEST_F(SyncRequestTest, AtCloseARequestStillOutIsWaitedForOnlyUntilItsTimeFromThePostingIsUp)
{
    struct Case {
        const char* what;
        int outBeforeCloseMs;     // the request out this long, no event delivered meanwhile
        int refusedAfterCloseMs;  // when the refusal comes after the close began; -1: it is in already
        bool handedOver;
    };
    const Case cases[] = {
        {"a refusal soon after the posting is waited for", 0, 100, true},
        {"a refusal already in is read", reference::kClosingGraceMs + 100, -1, true},
        {"a request out longer than its time is not waited for", reference::kClosingGraceMs + 100, 100, false},
    };
    for (const Case& c : cases) {
        started.clear();
        auto s = storeWith({"6^^^0^^^0^^^P^^^k^^^1^^^i6"});
        s->synchronize(false, false);
        ASSERT_EQ(http->sites.size(), 1) << c.what;
        // A failed post is answered with nothing.
        const auto refuse = [this] { http->reply(0, QString()); };
        QTimer refusal;
        refusal.setSingleShot(true);
        QObject::connect(&refusal, &QTimer::timeout, refuse);
        if (c.refusedAfterCloseMs < 0)
            QMetaObject::invokeMethod(&refusal, refuse, Qt::QueuedConnection);
        std::this_thread::sleep_for(std::chrono::milliseconds(c.outBeforeCloseMs));
        if (c.refusedAfterCloseMs >= 0)
            refusal.start(c.refusedAfterCloseMs);
        s->setDirty(true);
        s->synchronize(false, true);
        EXPECT_EQ(started.size(), c.handedOver ? 1 : 0) << c.what;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

// A request that carried no change (a new user's first load, a paper of
// unchanged records) holds no close: its answer decides nothing the
// synchroniser sends, so an answer on its way is not waited for.
TEST_F(SyncRequestTest, AtCloseARequestThatCarriedNoChangeIsNotWaitedFor)
{
    for (const bool changed : {false, true}) {
        auto s = storeWith({changed ? "6^^^0^^^3^^^P^^^k^^^1^^^i6" : "6^^^0^^^3^^^P^^^k^^^0^^^i6"});
        s->synchronize(false, false);
        ASSERT_EQ(http->sites.size(), 1);
        QTimer answer;
        answer.setSingleShot(true);
        QObject::connect(&answer, &QTimer::timeout, [this] { http->reply(0, QStringLiteral("1~~~6^^^0^^^4")); });
        answer.start(50);
        s->setDirty(true);
        s->synchronize(false, true);
        // Only the close that waited has read the answer.
        EXPECT_EQ(s->handledReplies().isEmpty(), !changed) << (changed ? "changed" : "unchanged");
        http->sites.clear();
        http->callbacks.clear();
    }
}

TEST_F(SyncRequestTest, EachRequestIsAnsweredInTheStateItWasPostedIn)
{
    // A rebuild of an empty store: the upload in state 1, then, once its
    // reply is in, the download in state 2.
    auto s = storeWith({});
    s->synchronize(true, false);
    ASSERT_EQ(http->sites, QStringList{kPrefix});
    EXPECT_EQ(s->state(), 1);
    http->reply(0, QStringLiteral("0"));
    EXPECT_EQ(s->handledReplies(), QStringList{QStringLiteral("1|0")});
    EXPECT_EQ(http->sites, (QStringList{kPrefix, kPrefix}));
    EXPECT_EQ(s->state(), 2);
    http->reply(1, QStringLiteral("0"));
    EXPECT_EQ(s->handledReplies().last(), QStringLiteral("2|0"));

    // Two clicks on Rebuild: two uploads, each reply read in state 1, even
    // when the second click's download has begun in between.
    auto twice = storeWith({"5^^^0^^^3^^^P^^^k^^^0^^^i5"});
    twice->synchronize(true, false);
    twice->synchronize(true, false);
    ASSERT_EQ(http->sites.size(), 2);
    EXPECT_NE(http->callbacks[0], http->callbacks[1]);
    http->reply(1, QStringLiteral("1~~~5^^^0^^^4"));
    ASSERT_EQ(http->sites.size(), 3);  // the second upload's download
    EXPECT_EQ(twice->state(), 2);
    http->reply(0, QStringLiteral("1~~~5^^^0^^^4"));
    ASSERT_EQ(http->sites.size(), 4);  // the first upload's download
    http->reply(2, QStringLiteral("0"));
    EXPECT_EQ(twice->handledReplies(), (QStringList{QStringLiteral("1|1~~~5^^^0^^^4"),
                                                    QStringLiteral("1|1~~~5^^^0^^^4"), QStringLiteral("2|0")}));
    EXPECT_EQ(twice->state(), 0);

    // A post that returns at once with nothing is a failed connection.
    auto failed = storeWith({"5^^^0^^^3^^^P^^^k^^^0^^^i5"});
    http->answer = QString();
    failed->synchronize(false, false);
    EXPECT_EQ(failed->handledReplies(), QStringList{QStringLiteral("0|")});
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(SyncRequestTest, WithoutAStubTheReplyIsInBeforeTheLoadReturns)
{
    // The synchroniser program's store: no users' stub, the prefix from its
    // command line, the real HTTP client, the stand-in service.
    SharedDatabasePeer peer;
    writeFile(QStringLiteral("ver 1~~~12^^^3^^^9^^^P12^^^k^^^0^^^i12~~~7^^^^^^5^^^P7^^^k^^^0^^^i7"));

    auto client = std::make_shared<http::Main2>();
    SerializerKwDb store(ctx);
    store.Initialize(http::appendQuery(peer.pageAddress(), QStringLiteral("cmd=sync&payload=")), nullptr, client);
    store.LoadDatabase(false, false);
    ASSERT_EQ(store.handledReplies().size(), 1);
    EXPECT_EQ(store.handledReplies()[0], QStringLiteral("0|2~~~7^^^0~~~12^^^3"));
    ASSERT_EQ(peer.service().requestCount(), 1);
    const FakeRequest r = peer.service().requests().at(0);
    EXPECT_EQ(r.path, QByteArray("/zorirozozazuvo.duz"));
    EXPECT_EQ(r.query, QByteArray());
    EXPECT_EQ(r.body, QByteArray("cmd=sync&payload=7%5E%5E%5E-1%5E%5E%5E5~~~12%5E%5E%5E3%5E%5E%5E9"));
}

TEST_F(SyncRequestTest, TheRequestCarriesWindows1252AndTheServicesEchoKeepsTheOriginal)
{
    SharedDatabasePeer peer;
    class PeerAnswerer : public reference::IKwDbCallbackEvents {
    public:
        QString page;
        QStringList statuses;
        void getHttpPrefix(QString& retValue) override { retValue = page; }
        void RevizeRodeziroPostComplete(QString& message) override { statuses << message; }
    } answerer;
    answerer.page = peer.pageAddress();
    auto stub = std::make_shared<KwDbCallbackStub>(ctx);
    stub->connect(&answerer);
    const QString original = QStringLiteral("Caf\u00e9 \u0141\u00f3d\u017a");
    writeFile(QStringLiteral("ver 1~~~5^^^0^^^0^^^") + original + QStringLiteral("^^^kw^^^1^^^i5"));
    {
        // A fresh client's first post is the load's synchronisation: it
        // reaches the service and is answered.
        SerializerKwDb store(ctx);
        store.Initialize(QString(), stub, std::make_shared<http::Main2>());
        store.LoadDatabase(false, false);
        ASSERT_TRUE(waitUntil([&] { return answerer.statuses.size() == 1; }));
        EXPECT_EQ(answerer.statuses[0], QStringLiteral("Complete: 1 record updated"));
        ASSERT_EQ(peer.service().requestCount(), 1);
        EXPECT_TRUE(peer.service().requests().at(0).body.contains("Caf%E9+%3F%F3d%3F"))
            << peer.service().requests().at(0).body.toStdString();
        ASSERT_TRUE(peer.record(QStringLiteral("5")).has_value());
        EXPECT_EQ(peer.record(QStringLiteral("5"))->payload, QStringLiteral("Caf\u00e9 ?\u00f3d?"));

        // The rebuild's full list brings the service's copy back whole: the
        // stored original stays.
        store.synchronize(true, false);
        ASSERT_TRUE(waitUntil([&] { return answerer.statuses.size() == 3; }));
        // The echo changed nothing here: no record counts as updated.
        EXPECT_EQ(answerer.statuses.last(), QStringLiteral("Complete: 0 records updated"));
        EXPECT_EQ(peer.service().requestCount(), 3);
        EXPECT_EQ(store.values()->Item(QStringLiteral("5")).toString(),
                  QStringLiteral("5^^^0^^^1^^^") + original + QStringLiteral("^^^kw^^^0^^^i5"));
    }
    stub->connect(nullptr);
    EXPECT_TRUE(fake->questions.isEmpty());
}

}  // namespace
}  // namespace quillo::test
