// The synchroniser program: its run in-process through Main with a data
// folder of the test's own, and the built program started as the reference
// library starts it, against the stand-in service.
#include "references/synchronizer/Synchronizer.h"

#include "common/errortrap/rirProtector.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/registry/RegistryStore.h"
#include "references/database/CRijndael.h"
#include "references/database/DatabaseSettings.h"
#include "references/database/SerializerKwDb.h"
#include "services/http/IHttp.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SharedDatabasePeer.h"
#include "tests/support/StyleSetting.h"
#include "tests/support/TempDir.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace quillo::test {
namespace {

const QString kProgram = QStringLiteral(QUILLO_SYNCHRONIZER_PROGRAM);
// How long a run of the synchroniser may take, also one that quillo
// started, under the load of a parallel test run.
constexpr int kSynchroniserRunMs = 60000;

// The application that holds a lock file, or "" when none does.
QString lockHolder(const QString& lockPath)
{
    qint64 pid = 0;
    QString host;
    QString application;
    return QLockFile(lockPath).getLockInfo(&pid, &host, &application) ? application : QString();
}

QString requestPrefix(const QString& page) { return http::appendQuery(page, QStringLiteral("cmd=sync&payload=")); }

// The database file of a data folder, written and read as the store does.
class DatabaseFile {
public:
    explicit DatabaseFile(QString dataFolder) : path_(dataFolder + QStringLiteral("/Vendrake/QuilloPaper/database.qdb"))
    {
        cipher_.Initialize(QString::fromLatin1(reference::kDefaultDatabasePassPhrase));
    }
    const QString& path() const { return path_; }
    void write(const QString& text)
    {
        QByteArray plain;
        for (QChar c : text)
            plain.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        QDir().mkpath(QFileInfo(path_).path());
        QFile f(path_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cipher_.EncryptData(plain));
    }
    QByteArray bytes() const
    {
        QFile f(path_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString text() const
    {
        const QByteArray plain = cipher_.DecryptData(bytes());
        QString out;
        for (qsizetype i = 0; i + 1 < plain.size(); i += 2)
            out.append(QChar(char16_t(quint8(plain[i]) | (quint8(plain[i + 1]) << 8))));
        return out;
    }

private:
    LibraryContext ctx_{QStringLiteral("QuilloSynchronizerTests")};
    mutable reference::CRijndael cipher_{ctx_};
    QString path_;
};

class SynchronizerTest : public ::testing::Test {
protected:
    SynchronizerTest()
    {
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        synchronizer::registerSynchronizerLibraries(ObjectFactory::instance());
        host::setMessageBoxAnswerer([this](const host::MessageBoxRequest& r) {
            boxes.push_back(r);
            return int(host::vbOK);
        });
    }
    ~SynchronizerTest() override
    {
        host::setMessageBoxAnswerer({});
        qputenv("XDG_DATA_HOME", previousDataHome);
        rirResetProtector(ctx);
    }
    int run(const QStringList& arguments) { return synchronizer::Main(arguments, {ctx}); }

    QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    TempDir data;
    DatabaseFile file{data.path()};
    SharedDatabasePeer peer;
    LibraryContext ctx{QStringLiteral("QuilloPaperSynchronizer")};
    FakeErrorReport::Installation errors;
    std::vector<host::MessageBoxRequest> boxes;
};

TEST_F(SynchronizerTest, WithoutAPrefixItSaysToStartTheMainProgramAndTouchesNothing)
{
    EXPECT_EQ(run({}), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("Please double click QuilloPaper.exe instead."));
    EXPECT_EQ(boxes[0].title, QStringLiteral("Please run QuilloPaper.exe instead"));
    EXPECT_EQ(boxes[0].buttons, host::vbOKOnly | host::vbCritical);
    EXPECT_FALSE(QFileInfo::exists(data.path() + QStringLiteral("/Vendrake")));
    EXPECT_EQ(peer.service().requestCount(), 0);
}

TEST_F(SynchronizerTest, EachRunPostsOnceAndAppliesTheReplyToTheFile)
{
    struct Case {
        const char* what;
        QString fileText;  // empty: no file
        QString prefix;    // empty: the peer's request prefix
        QString status;    // the peer's answer in place of a count
        int requests;
        QStringList payloads;  // as the peer read them (none when it answered a status)
        QString after;         // the file's text afterwards; "same": its bytes unchanged
    };
    const QString unreachable = requestPrefix(unreachableServiceAddress() + QStringLiteral("zorirozozazuvo.duz"));
    const QString dirty = QStringLiteral("ver 1~~~12^^^3^^^0^^^P12^^^k12^^^1^^^i12");
    const Case cases[] = {
        {"no file: the prefix alone, the peer's records written",
         {},
         {},
         {},
         1,
         {""},
         "ver 1~~~40^^^0^^^1^^^P40^^^k40^^^0^^^"},
        {"a changed record: sent, then clean with the peer's epoch",
         dirty,
         {},
         {},
         1,
         {"12^^^3^^^0^^^P12^^^k12"},
         "ver 1~~~12^^^3^^^2^^^P12^^^k12^^^0^^^i12~~~40^^^0^^^1^^^P40^^^k40^^^0^^^"},
        {"the oldest layout: only its deletion entries go, and the file stays as it was",
         "12^^^3^^^9^^^P12^^^k12^^^1~~~7^^^^^^5^^^P7^^^k7^^^0",
         {},
         {},
         1,
         {"7^^^-1^^^5"},
         "same"},
        {"the service unreachable: nothing shown, the file keeps its changes", dirty, unreachable, {}, 0, {}, "same"},
        {"a status in place of a count: nothing changed", dirty, {}, "no_email", 1, {}, "same"},
        {"a file: prefix is posted nowhere", dirty, "file:///tmp/x?cmd=sync&payload=", {}, 0, {}, "same"},
    };
    for (const Case& c : cases) {
        SharedDatabasePeer service;
        service.hold(QStringLiteral("40"), {QStringLiteral("0"), QStringLiteral("P40"), QStringLiteral("k40"), 0});
        if (!c.status.isEmpty())
            service.answerStatus(c.status);
        QFile::remove(file.path());
        if (!c.fileText.isEmpty())
            file.write(c.fileText);
        const QByteArray before = file.bytes();
        boxes.clear();
        EXPECT_EQ(run({c.prefix.isEmpty() ? requestPrefix(service.pageAddress()) : c.prefix}), 0) << c.what;
        EXPECT_EQ(service.service().requestCount(), c.requests) << c.what;
        EXPECT_EQ(service.payloads(), c.payloads) << c.what;
        if (c.after == QStringLiteral("same")) {
            EXPECT_EQ(file.bytes(), before) << c.what;
        } else {
            EXPECT_EQ(file.text(), c.after) << c.what;
        }
        EXPECT_TRUE(boxes.empty()) << c.what;
        EXPECT_FALSE(QFileInfo::exists(file.path() + QStringLiteral(".lock"))) << c.what;
        rirResetProtector(ctx);
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(SynchronizerTest, TheProgramLiesWhereTheLibraryStartsItAndCarriesNoReferenceLibrary)
{
    LibraryContext library(QStringLiteral("QuilloReference"));
    reference::SerializerKwDb store(library);
    const QString expected = store.rootPath(true) + QStringLiteral("Vendrake/QuilloPaper/QuilloPaperSynchronizer");
    EXPECT_TRUE(QFileInfo(expected).isExecutable()) << expected.toStdString();
    EXPECT_EQ(QFileInfo(expected).canonicalFilePath(), QFileInfo(kProgram).canonicalFilePath());

    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-C"), kProgram});
    ASSERT_TRUE(nm.waitForFinished(60000));
    const QString symbols = QString::fromLocal8Bit(nm.readAllStandardOutput());
    ASSERT_TRUE(symbols.contains(QStringLiteral("SerializerKwDb")));
    EXPECT_FALSE(symbols.contains(QStringLiteral("KwRefController")));
    EXPECT_FALSE(symbols.contains(QStringLiteral("DocumentWindow")));
}

class SynchronizerProgramTest : public ::testing::Test {
protected:
    SynchronizerProgramTest()
    {
        peer.hold(QStringLiteral("40"), {QStringLiteral("0"), QStringLiteral("P40"), QStringLiteral("k40"), 0});
    }
    ProgramRun start() { return runProgram(kProgram, dir, {requestPrefix(peer.pageAddress())}, kSynchroniserRunMs); }
    // A paper made by quillo, whose service address is the peer's.
    void makePaper()
    {
        nameStyle(dir, kTurabianStyle);
        setServiceAddress(dir.file(QStringLiteral("registry")), peer.pageAddress().section(QLatin1Char('/'), 0, 2));
        const ProgramRun made = runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                                           {QStringLiteral("--macro"), QStringLiteral("ApplyQuilloPaper"),
                                            QStringLiteral("--answer-dialogs=default"), QStringLiteral("--save-as"),
                                            paper, QStringLiteral("--exit")});
        ASSERT_TRUE(made.finished);
        ASSERT_EQ(made.exitCode, 0) << made.standardError.toStdString();
    }
    // Quillo opening the paper's reference form and ending, as a user does.
    ProgramRun insertReferenceAndEnd()
    {
        const ProgramRun r = runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                                        {paper, QStringLiteral("--macro"), QStringLiteral("InsertReference"),
                                         QStringLiteral("--answer-dialogs=default"), QStringLiteral("--exit")});
        quilloEnded = true;
        return r;
    }
    // The paper, its database's changed record, and a service that holds
    // each answer until quillo has ended: a quillo that waited for the
    // service, or for a synchroniser's post, would wait out the hold.
    void prepareChangedPaperAndSilentService()
    {
        ASSERT_NO_FATAL_FAILURE(makePaper());
        writeChangedRecord();
        peer.holdAnswersUntil([this] { return quilloEnded.load(); }, kSynchroniserRunMs / 2);
    }
    bool synchroniserRuns() const
    {
        return lockHolder(file.path() + QLatin1String(reference::kSynchronisationLockSuffix)) ==
               QLatin1String(synchronizer::kProgramName);
    }

    // The database's one record, changed and not yet sent.
    void writeChangedRecord()
    {
        file.write(QStringLiteral("ver 1~~~12^^^0^^^0^^^") + kPayload + QStringLiteral("^^^mills^^^1^^^"));
    }
    QStringList recordOf(const QString& key) const
    {
        return file.text()
            .split(QStringLiteral("~~~"))
            .filter(key + QStringLiteral("^^^"))
            .value(0)
            .split(QStringLiteral("^^^"));
    }

    inline static const QString kPayload =
        QStringLiteral("@|Paper Mills@|Doe, Jane@|True@|@|@|@|@|@|@|@|Editor@|@|Multi-vol.@|@|@|@|@|Chapter title@|"
                       "My RevizeRodeziro@|");
    TempDir dir;
    DatabaseFile file{dir.file(QStringLiteral("data"))};
    SharedDatabasePeer peer;
    QString paper = dir.file(QStringLiteral("paper.docx"));
    std::atomic<bool> quilloEnded{false};
};

TEST_F(SynchronizerProgramTest, StartedAsTheLibraryStartsItPostsOnceAndLeavesTheFileClean)
{
    file.write(QStringLiteral("ver 1~~~12^^^3^^^0^^^P12^^^k12^^^1^^^i12"));
    const ProgramRun r = start();
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    EXPECT_EQ(peer.service().requestCount(), 1);
    EXPECT_EQ(file.text(), QStringLiteral("ver 1~~~12^^^3^^^2^^^P12^^^k12^^^0^^^i12~~~40^^^0^^^1^^^P40^^^k40^^^0^^^"));

    // Without an argument: the message on standard error, nothing touched.
    const QByteArray bytes = file.bytes();
    const ProgramRun byHand = runProgram(kProgram, dir, {}, kSynchroniserRunMs);
    ASSERT_TRUE(byHand.finished);
    EXPECT_EQ(byHand.exitCode, 0);
    EXPECT_TRUE(byHand.standardError.contains(QStringLiteral("Please double click QuilloPaper.exe instead.")));
    EXPECT_EQ(file.bytes(), bytes);
    EXPECT_EQ(peer.service().requestCount(), 1);
}

TEST_F(SynchronizerProgramTest, ItWaitsForTheFilesLockAndTwoCopiesLoseNeitherReply)
{
    file.write(QStringLiteral("ver 1~~~12^^^3^^^0^^^P12^^^k12^^^1^^^i12"));
    {
        QLockFile lock(file.path() + QStringLiteral(".lock"));
        ASSERT_TRUE(lock.tryLock(0));
        std::atomic<int> requestsWhileLocked{-1};
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            requestsWhileLocked = peer.service().requestCount();
            lock.unlock();
        });
        const ProgramRun r = start();
        release.join();
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(requestsWhileLocked, 0);
        EXPECT_EQ(peer.service().requestCount(), 1);
    }

    // Two copies at once, the file changed again in between: the second
    // reads what the first wrote, so the first's reply is not lost.
    file.write(QStringLiteral("ver 1~~~12^^^3^^^2^^^P12b^^^k12^^^1^^^i12~~~40^^^0^^^1^^^P40^^^k40^^^0^^^"));
    ProgramRun first;
    ProgramRun second;
    std::thread a([&] { first = start(); });
    std::thread b([&] { second = start(); });
    a.join();
    b.join();
    ASSERT_TRUE(first.finished && second.finished);
    ASSERT_EQ(peer.service().requestCount(), 3);
    const QStringList payloads = peer.payloads();
    // One of the two sent the changed record; the other its clean result.
    EXPECT_EQ(QStringList({payloads[1], payloads[2]}).filter(QStringLiteral("P12b")).size(), 1)
        << payloads.join(" | ").toStdString();
    EXPECT_EQ(file.text(), QStringLiteral("ver 1~~~12^^^3^^^3^^^P12b^^^k12^^^0^^^i12~~~40^^^0^^^1^^^P40^^^k40^^^0^^^"));
}

// The road "the document window closes with changes the service has not
// received": the load's synchronisation fails, and at exit the reference
// library hands the changed record to the synchroniser, which delivers it.
TEST_F(SynchronizerProgramTest, ChangesLeftAtQuillosExitReachTheServiceThroughTheSynchroniser)
{
    ASSERT_NO_FATAL_FAILURE(prepareChangedPaperAndSilentService());
    // Quillo's own synchronisation fails: only a request that comes while
    // the synchroniser holds its synchronisation lock is answered (it holds
    // it for its whole run; quillo never takes it). Whether quillo's request
    // got out before its end is a matter of timing; either way the record
    // can reach the service only through the synchroniser.
    const QString lockPath = file.path() + QLatin1String(reference::kSynchronisationLockSuffix);
    peer.refuseUnless([lockPath] { return lockHolder(lockPath) == QLatin1String(synchronizer::kProgramName); },
                      FakeResponse::withStatus(503));
    // The synchroniser's answer waits until quillo has ended: quillo does
    // not wait for its synchroniser, which finishes the send on its own.
    const ProgramRun r = insertReferenceAndEnd();
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.standardError.toStdString();

    // The synchroniser runs on after quillo has ended; under load it may
    // take a while to start.
    const auto delivered = [&] {
        const QStringList records = file.text().split(QStringLiteral("~~~")).filter(QStringLiteral("12^^^"));
        return !records.isEmpty() && records.first().split(QStringLiteral("^^^")).value(5) == QStringLiteral("0");
    };
    const auto released = [&] { return !QFileInfo::exists(lockPath); };
    for (QDeadlineTimer deadline(kSynchroniserRunMs); !(delivered() && released()) && !deadline.hasExpired();)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(delivered()) << file.text().toStdString();
    EXPECT_TRUE(released());
    EXPECT_FALSE(peer.heldToTheLimit()) << "quillo waited for its synchroniser's answer";
    EXPECT_EQ(peer.payloads().size(), 1) << "one answered request, the synchroniser's";
    ASSERT_TRUE(peer.record(QStringLiteral("12")).has_value());
    EXPECT_EQ(recordOf(QStringLiteral("12")).value(2), QString::number(peer.record(QStringLiteral("12"))->epoch));
}

// Quillo ends right after its form loaded, its request to a silent service
// still out: the synchroniser does not send the same change again; the
// record stays changed in the file for the next session.
TEST_F(SynchronizerProgramTest, ARequestStillOutAtQuillosEndIsNotSentAgainByTheSynchroniser)
{
    ASSERT_NO_FATAL_FAILURE(prepareChangedPaperAndSilentService());
    const ProgramRun r = insertReferenceAndEnd();
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    // Time for a synchroniser, had one been started, to reach the service.
    for (QDeadlineTimer deadline(3000); !deadline.hasExpired() && peer.service().requestCount() < 2;)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_LE(peer.service().requestCount(), 1);
    EXPECT_FALSE(synchroniserRuns());
    EXPECT_EQ(recordOf(QStringLiteral("12")).value(5), QStringLiteral("1"));
}

// An earlier session's synchroniser still waits for a silent service when
// quillo opens the reference form: the form opens without waiting for it,
// and quillo sends nothing while it runs.
TEST_F(SynchronizerProgramTest, TheFormOpensWhileAnEarlierSessionsSynchroniserStillSends)
{
    ASSERT_NO_FATAL_FAILURE(prepareChangedPaperAndSilentService());
    ProgramRun earlier;
    std::thread synchroniser([&] { earlier = start(); });
    for (QDeadlineTimer deadline(kSynchroniserRunMs); !synchroniserRuns() && !deadline.hasExpired();)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(synchroniserRuns());
    const ProgramRun r = insertReferenceAndEnd();
    synchroniser.join();
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.standardError.toStdString();
    ASSERT_TRUE(earlier.finished);
    EXPECT_FALSE(peer.heldToTheLimit()) << "the form waited for the synchroniser";
    EXPECT_EQ(peer.payloads().size(), 1) << peer.payloads().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(recordOf(QStringLiteral("12")).value(5), QStringLiteral("0"));
}

}  // namespace
}  // namespace quillo::test
