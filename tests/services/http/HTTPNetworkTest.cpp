// The HTTP client over the real network component, against the fake service
// on 127.0.0.1.
#include "services/http/Main2.h"
#include "services/http/NetworkComponent.h"

#include "common/errortrap/rirProtector.h"
#include "common/runtime/RegistryFunctions.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/ObjectFactory.h"
#include "tests/support/FakeErrorReport.h"
#include "platform/automation/LibraryContext.h"
#include "tests/services/http/ScriptedComponent.h"
#include "tests/services/http/UrlRecorder.h"
#include "tests/support/FakeService.h"
#include "tests/support/TempDir.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

using namespace quillo::http;
using quillo::http::test::pumpFor;
using quillo::http::test::pumpUntil;
using quillo::test::FakeResponse;
using quillo::test::FakeService;

using quillo::http::test::Caller;

namespace {

// A port on 127.0.0.1 where nobody listens.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// The network component with a time limit of one second, whatever its owner
// asks for.
class QuickComponent : public NetworkComponent {
public:
    void setTimeLimit(int) override { NetworkComponent::setTimeLimit(1); }
};

ComponentFactory quickComponents()
{
    return [] { return std::unique_ptr<HttpComponent>(new QuickComponent); };
}

class HTTPNetwork : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
    void SetUp() override { quillo::rirResetProtector(context()); }
    FakeService service;
};

}  // namespace

TEST_F(HTTPNetwork, SynchronousFormPostSpeaksWindows1252BothWays)
{
    service.respond(FakeResponse::text("\r\n r\xE9ponse+%E9 \r\n"));
    Main2 http;
    EXPECT_EQ(http.post(service.url(QStringLiteral("/form.php?name=Zoë&q=a b&n=1"))), QStringLiteral("réponse é"));
    ASSERT_EQ(service.requestCount(), 1);
    const auto r = service.requests().at(0);
    EXPECT_EQ(r.method, QByteArray("POST"));
    EXPECT_EQ(r.path, QByteArray("/form.php"));
    EXPECT_EQ(r.body, QByteArray("name=Zo%EB&q=a+b&n=1"));
    EXPECT_EQ(r.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    EXPECT_EQ(r.field("name"), QByteArray("Zo\xEB"));
}

TEST_F(HTTPNetwork, MultipartPostUploadsFieldsQueryAndFileUnderItsBaseName)
{
    quillo::test::TempDir dir;
    const QString path = dir.file(QStringLiteral("report.zip"));
    const QByteArray content("PK\x03\x04 zipped\r\n\0\xff", 16);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    service.respond(FakeResponse::text("thanks"));
    Main2 http;
    const FormFields fields{{QStringLiteral("user"), QStringLiteral("Zoë")},
                            {QStringLiteral("text"), QStringLiteral("a&b=c")}};
    EXPECT_EQ(http.postFields(service.url(QStringLiteral("/report.php?v=1 2")), nullptr, fields, path),
              QStringLiteral("thanks"));
    ASSERT_EQ(service.requestCount(), 1);
    const auto r = service.requests().at(0);
    EXPECT_TRUE(r.header("Content-Type").startsWith("multipart/form-data; boundary=---------------------------"));
    ASSERT_EQ(r.parts.size(), 4);
    EXPECT_EQ(r.field("user"), QByteArray("Zo\xEB"));
    EXPECT_EQ(r.field("text"), QByteArray("a&b=c"));
    EXPECT_EQ(r.field("v"), QByteArray("1+2")) << "query values go in as encoded";
    const auto* file = r.file("fileToUpload");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->fileName, QByteArray("report.zip")) << "not the local path";
    EXPECT_EQ(file->contentType, QByteArray("application/octet-stream"));
    EXPECT_EQ(file->data, content);
}

TEST_F(HTTPNetwork, EveryFailureGivesTheEmptyResult)
{
    Main2 quick(quickComponents());
    const struct {
        const char* what;
        FakeResponse response;
    } cases[] = {
        {"status 404", FakeResponse::withStatus(404, "not here")},
        {"status 500", FakeResponse::withStatus(500, "broken")},
        {"dropped connection", FakeResponse::drop()},
        {"malformed answer", FakeResponse::malformed()},
        {"no answer in time", FakeResponse::hang()},
    };
    for (const auto& c : cases) {
        service.respond(c.response);
        EXPECT_EQ(quick.post(service.url(QStringLiteral("/x.php?a=1"))), QString()) << c.what;
    }
    const QString refused = QStringLiteral("http://127.0.0.1:%1/x.php?a=1").arg(closedPort());
    EXPECT_EQ(quick.post(refused), QString()) << "connection refused";
}

// A service that takes a post and closes the connection without an answer
// may have acted on it: the post is not sent again, neither a form post nor
// a multipart one, and it ends as a failure.
TEST_F(HTTPNetwork, APostTheServiceDroppedIsNotSentAgain)
{
    service.respond(FakeResponse::drop());
    Main2 http;
    EXPECT_EQ(http.post(service.url(QStringLiteral("/sync.php?cmd=sync&payload=12"))), QString());
    const FormFields fields{{QStringLiteral("user"), QStringLiteral("ann")}};
    EXPECT_EQ(http.postFields(service.url(QStringLiteral("/report.php")), nullptr, fields, QString()), QString());
    pumpFor(300);
    EXPECT_EQ(service.requestCount(), 2);
}

TEST_F(HTTPNetwork, TimeLimitEndsARequestThatGetsNoAnswer)
{
    service.respond(FakeResponse::hang());
    NetworkComponent component;
    component.setTimeLimit(1);
    component.setUrl(service.url(QStringLiteral("/slow")));
    QList<int> states;
    component.onState = [&] { states << component.state(); };
    QElapsedTimer clock;
    clock.start();
    component.post("a=1");
    EXPECT_TRUE(states.isEmpty()) << "no event from inside the start call";
    ASSERT_TRUE(pumpUntil([&] { return states.contains(0); }, 10000));
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_TRUE(states.contains(7));
    EXPECT_EQ(component.response(), QString());
}

TEST_F(HTTPNetwork, AsynchronousPostsReachTheirCallersAndCancelStopsThem)
{
    service.setHandler([](const quillo::test::FakeRequest& r) {
        if (r.path == "/hang")
            return FakeResponse::hang();
        return FakeResponse::slow(100, "ok " + r.field("n"));
    });
    Main2 http;
    auto first = std::make_shared<Caller>();
    auto second = std::make_shared<Caller>();
    EXPECT_EQ(http.post(service.url(QStringLiteral("/a.php?n=1")), first), kReplyPending);
    EXPECT_EQ(http.post(service.url(QStringLiteral("/a.php?n=2")), second), kReplyPending);
    ASSERT_TRUE(pumpUntil([&] { return !first->replies.isEmpty() && !second->replies.isEmpty(); }));
    EXPECT_EQ(first->replies, QStringList{QStringLiteral("ok 1")});
    EXPECT_EQ(second->replies, QStringList{QStringLiteral("ok 2")});

    auto cancelled = std::make_shared<Caller>();
    EXPECT_EQ(http.post(service.url(QStringLiteral("/hang?n=3")), cancelled), kReplyPending);
    ASSERT_TRUE(service.waitForRequests(3));
    QElapsedTimer clock;
    clock.start();
    http.CancelPost();
    EXPECT_LT(clock.elapsed(), 5000) << "a cancel does not wait for the time limit";
    pumpFor(100);
    EXPECT_TRUE(cancelled->replies.isEmpty());
}

TEST_F(HTTPNetwork, AsynchronousPostToARefusedPortDeliversTheEmptyText)
{
    Main2 http;
    auto caller = std::make_shared<Caller>();
    EXPECT_EQ(http.post(QStringLiteral("http://127.0.0.1:%1/a?x=1").arg(closedPort()), caller), kReplyPending);
    ASSERT_TRUE(pumpUntil([&] { return !caller->replies.isEmpty(); }));
    EXPECT_EQ(caller->replies, QStringList{QString()});
}

TEST_F(HTTPNetwork, ConnectedToInternetAnswersFromTheProbe)
{
    service.respond(FakeResponse::hang());  // accepts and never answers
    Main2 http;
    http.setProbeAddress(service.url(QStringLiteral("/")));
    EXPECT_TRUE(http.ConnectedToInternet());
    EXPECT_TRUE(http.ConnectedToInternet()) << "a second test with a new request";
    EXPECT_TRUE(service.waitForRequests(2)) << "two probes, two requests";

    http.setProbeAddress(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()));
    EXPECT_FALSE(http.ConnectedToInternet());
    http.setProbeAddress(QStringLiteral("not a url at all"));
    EXPECT_FALSE(http.ConnectedToInternet());
}

TEST_F(HTTPNetwork, DownloadFileFetchesIntoTheCacheFolderOnAnyThread)
{
    const QByteArray package("\x00\x01package bytes\xff", 16);
    service.setHandler([&](const quillo::test::FakeRequest& r) {
        return r.path == "/ads/pack%2Bone.zip" ? FakeResponse::text(package) : FakeResponse::withStatus(404);
    });
    Main2 http;
    QString url = service.url(QStringLiteral("/ads/pack%2Bone.zip"));
    const QString local = http.DownloadFile(url);
    ASSERT_FALSE(local.isEmpty());
    EXPECT_TRUE(local.startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
    EXPECT_TRUE(local.endsWith(QStringLiteral("/pack+one.zip"))) << local.toStdString();
    QFile f(local);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), package);

    QString missing = service.url(QStringLiteral("/ads/none.zip"));
    EXPECT_EQ(http.DownloadFile(missing), QString());
    QString ftp = QStringLiteral("ftp://127.0.0.1/ads.zip");
    EXPECT_EQ(http.DownloadFile(ftp), QString());
    QString local2;
    QThread* worker = QThread::create([&] {
        Main2 onThread;
        QString u = service.url(QStringLiteral("/ads/pack%2Bone.zip"));
        local2 = onThread.DownloadFile(u);
    });
    worker->start();
    ASSERT_TRUE(pumpUntil([&] { return worker->isFinished(); }, 20000));
    delete worker;
    EXPECT_EQ(local2, local);
}

TEST_F(HTTPNetwork, DownloadFileKeepsTwoAddressesWithOneFileNameApart)
{
    service.setHandler([](const quillo::test::FakeRequest& r) {
        return FakeResponse::text(r.target);  // each address gets content of its own
    });
    Main2 http;
    const QString addresses[] = {QStringLiteral("/one/file.zip"), QStringLiteral("/two/file.zip"),
                                 QStringLiteral("/one/file.zip?v=2")};
    QStringList locals;
    for (const QString& address : addresses) {
        QString url = service.url(address);
        const QString local = http.DownloadFile(url);
        ASSERT_FALSE(local.isEmpty()) << address.toStdString();
        EXPECT_TRUE(local.endsWith(QStringLiteral("/file.zip"))) << "the file keeps its own name";
        locals << local;
    }
    EXPECT_EQ(QSet<QString>(locals.begin(), locals.end()).size(), 3) << locals.join(' ').toStdString();
    for (int i = 0; i < 3; ++i) {
        QFile f(locals[i]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), addresses[i].toLatin1()) << "not overwritten by another address";
    }
    QString again = service.url(addresses[1]);
    EXPECT_EQ(http.DownloadFile(again), locals[1]) << "the same address comes back to the same file";
}

TEST_F(HTTPNetwork, DownloadFileFailsQuietlyOnAnAddressItCannotEncode)
{
    quillo::test::FakeErrorReport::Installation report;
    Main2 http;
    QString url = QStringLiteral("http://127.0.0.1:%1/file.zip?abc").arg(closedPort());
    QString result = QStringLiteral("unset");
    EXPECT_NO_THROW(result = http.DownloadFile(url));
    EXPECT_EQ(result, QString());
    EXPECT_TRUE(report->questions.isEmpty()) << "nothing reaches the error handler";
    EXPECT_EQ(service.requestCount(), 0);
}

TEST_F(HTTPNetwork, BrowseOpensAddressesAsUrlsNeverThroughACommandLine)
{
    quillo::http::test::UrlRecorder browser({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")});
    Main2 http;
    const struct {
        QString in;
        QString after;   // the caller's variable afterwards
        QString opened;  // what the desktop is asked to open
    } cases[] = {
        {QStringLiteral("www.example.org/page?q=a b"), QStringLiteral("http://www.example.org/page?q=a b"),
         QStringLiteral("http://www.example.org/page?q=a+b")},
        {QStringLiteral("https://h/p?q=é"), QStringLiteral("https://h/p?q=é"), QStringLiteral("https://h/p?q=%E9")},
        {QStringLiteral("http://h/page#top"), QStringLiteral("http://h/page#top"), QStringLiteral("http://h/page")},
        {QStringLiteral("/home/ann/paper guide.pdf"), QStringLiteral("/home/ann/paper guide.pdf"),
         QStringLiteral("file:///home/ann/paper guide.pdf")},
        {QStringLiteral("file:///tmp/a.html"), QStringLiteral("file:///tmp/a.html"),
         QStringLiteral("file:///tmp/a.html")},
        {QStringLiteral("h/$(rm -rf x);`y`"), QStringLiteral("http://h/$(rm -rf x);`y`"),
         QStringLiteral("http://h/$(rm -rf x);%60y%60")},
    };
    for (const auto& c : cases) {
        browser.opened.clear();
        QString path = c.in;
        http.Browse(path);
        EXPECT_EQ(path, c.after);
        ASSERT_EQ(browser.opened.size(), 1) << c.in.toStdString();
        EXPECT_EQ(browser.opened[0].toString(), c.opened) << c.in.toStdString();
    }
}

TEST_F(HTTPNetwork, PostTakesFormFieldsFromADictionaryAndRefusesOtherObjects)
{
    service.respond(FakeResponse::text("stored"));
    Main2 http;
    auto fields = std::make_shared<quillo::Dictionary>();
    fields->Add(quillo::Variant(QStringLiteral("name")), quillo::Variant(QStringLiteral("Zoë")));
    fields->Add(quillo::Variant(QStringLiteral("count")), quillo::Variant(qint32(3)));
    EXPECT_EQ(http.post(service.url(QStringLiteral("/db.php?op=add")), nullptr, fields), QStringLiteral("stored"));
    ASSERT_EQ(service.requestCount(), 1);
    const auto r = service.requests().at(0);
    ASSERT_EQ(r.parts.size(), 3);
    EXPECT_EQ(r.parts[0].name, QByteArray("name"));
    EXPECT_EQ(r.parts[0].data, QByteArray("Zo\xEB"));
    EXPECT_EQ(r.field("count"), QByteArray("3"));
    EXPECT_EQ(r.field("op"), QByteArray("add"));
    EXPECT_EQ(fields->Count(), 2) << "the caller's dictionary is not changed";

    quillo::test::FakeErrorReport::Installation report;
    EXPECT_EQ(http.post(service.url(QStringLiteral("/db.php?op=add")), nullptr, std::make_shared<Caller>()), QString());
    ASSERT_EQ(report->questions.size(), 1);
    EXPECT_EQ(report->questions[0].number, 13);
    EXPECT_EQ(service.requestCount(), 1);
    quillo::rirResetProtector(context());
}

TEST_F(HTTPNetwork, RegisteredByProgIdAndClassIdAndProbesTheAddressOfTheSetting)
{
    quillo::WriteRegistry(context(), quillo::HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\QuilloPaper"),
                          QStringLiteral("ConnectivityProbeUrl"), 1, service.url(QStringLiteral("/probe")));
    service.respond(FakeResponse::hang());
    quillo::ObjectFactory factory;
    quillo::registerHTTP(factory);
    const auto byProgId = factory.createAs<IHttp>(QStringLiteral("HTTP.Main2"));
    ASSERT_TRUE(byProgId);
    EXPECT_TRUE(factory.createAs<IHttp>(QStringLiteral("{e7925c40-1b24-4d56-9fe7-c7eb93ea96d4}")));
    EXPECT_TRUE(byProgId->ConnectedToInternet());
    ASSERT_TRUE(service.waitForRequests(1));
    EXPECT_EQ(service.requests().at(0).path, QByteArray("/probe"));
    quillo::DeleteValue(context(), quillo::HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\QuilloPaper"),
                        QStringLiteral("ConnectivityProbeUrl"));
}

TEST_F(HTTPNetwork, AnAnswerBeyondTheReplyLimitIsRefusedWhileItArrives)
{
    constexpr qint64 limit = HttpComponent::kReplyLimit;
    struct Case {
        const char* what;
        qint64 bytes;
        bool declared;
        bool taken;
    };
    const Case cases[] = {
        {"the limit itself, its length declared", limit, true, true},
        {"one byte more, its length declared", limit + 1, true, false},
        // Read as it comes, a chunk a millisecond: a client that read it all
        // would have the whole 256 MB written.
        {"sixteen times the limit, ended by the close", 16 * limit, false, false},
    };
    for (const Case& c : cases) {
        FakeService streaming;
        FakeResponse answer = FakeResponse::stream(c.bytes, "1~~~", "x", c.declared);
        answer.paceMs = 1;
        streaming.respond(answer);
        Main2 http;
        const QString reply = http.post(streaming.url(QStringLiteral("/sync.php?cmd=sync&payload=")));
        EXPECT_EQ(reply.size(), c.taken ? c.bytes : 0) << c.what;
        if (c.taken)
            continue;
        // The service could not write the rest: the client stopped reading.
        EXPECT_FALSE(streaming.streamEnded()) << c.what;
        EXPECT_LT(streaming.streamedBytes(), c.declared ? limit : c.bytes) << c.what;
    }
}
