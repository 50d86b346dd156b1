#include "toolbar/download/DownloadWorker.h"

#include "common/runtime/RegistryFunctions.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/registry/RegistryStore.h"
#include "platform/resources/ResourceWriter.h"
#include "platform/threads/CancelFlag.h"
#include "services/http/Main2.h"
#include "toolbar/download/DSAVerify.h"
#include "toolbar/download/Library.h"
#include "toolbar/download/Main2.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/FakeService.h"
#include "tests/support/PackageTestKeys.h"
#include "tests/support/TempDir.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

// Inside the library's namespace, so that its names need no qualification
// and this file's own names stay apart from the other files of its program.
namespace quillo::toolbar::download {

using quillo::test::FakeResponse;

namespace {

// The counting stand-in of the 50 ms wait: returns at once; a cancel is
// asked once `cancelAtWait` waits have been made.
std::atomic<int> workerWaits{0};
std::atomic<int> cancelAtWait{0};
std::shared_ptr<threads::CancelState> workerCancel;

void countingWait()
{
    const int n = ++workerWaits;
    if (workerCancel && n == cancelAtWait.load())
        workerCancel->requested.store(true);
}

QString nextCheck(int daysFromToday)
{
    return QDate::currentDate().addDays(daysFromToday).toString(QStringLiteral("yyyy/MM/dd"));
}

// A package with one settings line and picture, its header signed with `key`.
QByteArray signedPackage(const QString& date, const QString& line, const QByteArray& key = test::kPackageTestPrivateKey)
{
    resources::ResourcePackage p;
    p.strings[1] = line;
    p.strings[2] = line;
    p.custom[2] = line.toUtf8().repeated(20);
    p.strings[0] = QStringLiteral("00$") + date;
    const resources::Handle h = resources::LoadLibraryFromBytes(resources::writeResourceLibrary(p));
    DSAVerify counter{QByteArray()};
    const QByteArray message = DSAVerify::signedMessage(h, counter.largestStringIdInResource(h));
    resources::FreeLibrary(h);
    p.strings[0] = QString::fromLatin1(test::signPackageMessage(message, key)) + QLatin1Char('$') + date;
    return resources::writeResourceLibrary(p);
}

// The same package with its header changed by `change` (the rest as signed).
QByteArray withHeader(const QByteArray& package, const std::function<void(resources::ResourcePackage&)>& change)
{
    const resources::Handle h = resources::LoadLibraryFromBytes(package);
    resources::ResourcePackage p;
    for (quint32 id = 0; id <= 2; ++id)
        p.strings[id] = DLLFunctions::getString(h, qint32(id));
    p.custom[2] = resources::loadResource(h, resources::kCustom, 2).value_or(QByteArray());
    resources::FreeLibrary(h);
    change(p);
    return resources::writeResourceLibrary(p);
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class DownloadWorkerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerHTTP(ObjectFactory::instance());
        registerQuilloToolbarDownload(ObjectFactory::instance());
        machine.setValue(registry::Hive::LocalMachine, QStringLiteral("Software\\QuilloPaper"), kPackageKeySetting,
                         registry::Value::fromString(QString::fromLatin1(test::kPackageTestPublicKey)));
        online(true);
        auto [handle, state] = threads::newCancelState();
        cancelHandle = handle;
        workerCancel = state;
        workerWaits = 0;
        cancelAtWait = 0;
        DownloadWorker::setWaitStep(&countingWait);
        dest = dir.file(QStringLiteral("QuilloImages.dll"));
        service.setHandler([this](const test::FakeRequest& r) {
            if (r.path == "/probe")
                return FakeResponse::text("up");
            std::lock_guard lock(servedMutex);
            return served;
        });
    }
    void TearDown() override
    {
        DownloadWorker::setWaitStep(nullptr);
        DownloadWorker::setBeforeInstallHook({});
        workerCancel.reset();
        DeleteValue(context(), HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\QuilloPaper"),
                    QStringLiteral("ConnectivityProbeUrl"));
        machine.deleteTree(registry::Hive::LocalMachine, QStringLiteral("Software"));
    }
    // Offline: the probe goes to a port where nothing listens.
    void online(bool up)
    {
        WriteRegistry(context(), HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\QuilloPaper"),
                      QStringLiteral("ConnectivityProbeUrl"), 1,
                      up ? service.url(QStringLiteral("/probe")) : QStringLiteral("http://127.0.0.1:1/"));
    }
    void serve(const FakeResponse& r)
    {
        std::lock_guard lock(servedMutex);
        served = r;
    }
    // One check; each gets an address of its own, so no cached file is shared.
    bool check(bool& abort)
    {
        DownloadWorker worker;
        const QString url = service.url(QStringLiteral("/c%1/QuilloImages.dll").arg(++checks));
        return worker.CheckForNewAdvertisements(url, dest, cancelHandle, abort);
    }
    int packageRequests() const
    {
        int n = 0;
        for (const auto& r : service.requests())
            n += r.path != "/probe";
        return n;
    }

    test::FakeErrorReport::Installation errors;
    test::TempDir dir;
    test::FakeService service;
    registry::RegistryStore machine{[] {
        auto o = registry::RegistryStore::defaultOptions();
        o.writableMachineHive = true;
        return o;
    }()};
    std::mutex servedMutex;
    FakeResponse served = FakeResponse::withStatus(404);
    qint32 cancelHandle = 0;
    QString dest;
    int checks = 0;
};

}  // namespace

TEST_F(DownloadWorkerTest, CancelWaitStepsAreTheTimeOverFiftyRoundedHalfToEven)
{
    const struct {
        qint32 ms;
        int waits;
    } cases[] = {{25, 0}, {75, 2}, {125, 2}, {2000, 40}, {5000, 100}, {30000, 600}, {0, 0}};
    for (const auto& c : cases) {
        DownloadWorker worker;
        workerWaits = 0;
        EXPECT_FALSE(worker.CancelWait(c.ms)) << c.ms;
        EXPECT_EQ(workerWaits.load(), c.waits) << c.ms;
    }
    // Bound to a handle, a cancel asked ends the wait after that step and is acknowledged.
    DownloadWorker worker;
    bool abort = false;
    writeFile(dest, signedPackage(nextCheck(1), QStringLiteral("a")));
    worker.CheckForNewAdvertisements(service.url(), dest, cancelHandle, abort);  // binds the handle
    workerWaits = 0;
    cancelAtWait = 3;
    EXPECT_TRUE(worker.CancelWait(5000));
    EXPECT_EQ(workerWaits.load(), 3);
    EXPECT_TRUE(workerCancel->acknowledged.load());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(DownloadWorkerTest, OutcomesByInstalledPackageAnswerAndEntryFlag)
{
    const QByteArray installed = signedPackage(nextCheck(0), QStringLiteral("installed"));
    const QByteArray newer = signedPackage(nextCheck(30), QStringLiteral("newer"));
    const QByteArray otherKey = signedPackage(nextCheck(30), QStringLiteral("other"), test::kPackageOtherPrivateKey);
    const QByteArray lineChanged =
        withHeader(newer, [](resources::ResourcePackage& p) { p.strings[1] += QStringLiteral("!"); });
    const QByteArray caseChanged = withHeader(installed, [](resources::ResourcePackage& p) {
        const QString sig = p.strings[0].section(QLatin1Char('$'), 0, 0);
        p.strings[0] = sig.toLower() + QLatin1Char('$') + p.strings[0].section(QLatin1Char('$'), 1);
    });
    const struct {
        const char* what;
        std::optional<QByteArray> installedPackage;
        bool up;
        FakeResponse answer;
        bool entry;
        bool result;
        bool abortAfter;
        int waits;
        std::optional<QByteArray> afterwards;  // the installed file then; none: as it was
    } cases[] = {
        {"next check tomorrow", signedPackage(nextCheck(1), QStringLiteral("i")), true, FakeResponse::text(newer),
         false, true, false, 0, std::nullopt},
        {"next check today, a newer package", installed, true, FakeResponse::text(newer), false, true, false, 100,
         newer},
        {"no installed package", std::nullopt, true, FakeResponse::text(newer), false, true, false, 100, newer},
        {"not a package installed", QByteArray("junk"), true, FakeResponse::text(newer), false, true, false, 100,
         newer},
        {"offline, forced", installed, false, FakeResponse::text(newer), true, true, true, 100, std::nullopt},
        {"offline, not forced", installed, false, FakeResponse::text(newer), false, true, true, 700, std::nullopt},
        {"the installed package again, forced", installed, true, FakeResponse::text(installed), true, true, false, 100,
         std::nullopt},
        {"the installed package again", installed, true, FakeResponse::text(installed), false, false, false, 100,
         std::nullopt},
        {"a 404 page", installed, true, FakeResponse::withStatus(404, "<html>gone</html>"), false, true, true, 700,
         std::nullopt},
        {"a dropped connection", installed, true, FakeResponse::drop(), true, true, true, 100, std::nullopt},
        {"a malformed answer", installed, true, FakeResponse::malformed(), true, true, true, 100, std::nullopt},
        {"an error page served with 200", installed, true, FakeResponse::text("<html>error</html>"), false, false,
         false, 100, std::nullopt},
        {"a truncated package", installed, true, FakeResponse::text(newer.left(newer.size() / 2)), true, true, false,
         100, std::nullopt},
        {"signed with another key", installed, true, FakeResponse::text(otherKey), false, false, false, 100,
         std::nullopt},
        {"a settings line changed after signing", installed, true, FakeResponse::text(lineChanged), true, true, false,
         100, std::nullopt},
        {"the signature text in lower case", installed, true, FakeResponse::text(caseChanged), false, true, false, 100,
         caseChanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(dest);
        if (c.installedPackage)
            writeFile(dest, *c.installedPackage);
        const QByteArray before = fileBytes(dest);
        online(c.up);
        serve(c.answer);
        service.clearRequests();
        workerWaits = 0;
        bool abort = c.entry;
        EXPECT_EQ(check(abort), c.result);
        EXPECT_EQ(abort, c.abortAfter);
        EXPECT_EQ(workerWaits.load(), c.waits);
        EXPECT_EQ(fileBytes(dest), c.afterwards.value_or(before));
        // The network layer may send a request again after a dropped connection.
        if (c.up && c.waits) {
            EXPECT_GE(packageRequests(), 1);
        } else {
            EXPECT_EQ(packageRequests(), 0);
        }
        if (c.waits == 0) {
            EXPECT_EQ(service.requestCount(), 0) << "no request reaches the service";
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("QuilloImages.dll")})
        << "no temporary copy is left behind";
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(DownloadWorkerTest, ACancelDuringThePauseShortensItAndTheDownloadFollows)
{
    const QByteArray newer = signedPackage(nextCheck(30), QStringLiteral("newer"));
    writeFile(dest, signedPackage(nextCheck(-3), QStringLiteral("old")));
    serve(FakeResponse::text(newer));
    cancelAtWait = 10;
    bool abort = false;
    EXPECT_TRUE(check(abort));
    EXPECT_FALSE(abort);
    EXPECT_EQ(workerWaits.load(), 10);
    EXPECT_EQ(fileBytes(dest), newer);
}

TEST_F(DownloadWorkerTest, AnUnreadableNextCheckDateGoesToTheErrorHandler)
{
    writeFile(dest, withHeader(signedPackage(nextCheck(0), QStringLiteral("x")),
                               [](resources::ResourcePackage& p) { p.strings[0] = QStringLiteral("AB$someday"); }));
    DownloadWorker worker;
    worker.needToCheckForNewDownload(dest);
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 13);
    EXPECT_EQ(errors->questions[0].project, QStringLiteral("QuilloToolbarDownload"));
    EXPECT_EQ(errors->questions[0].source, QStringLiteral("DownloadWorker"));
    rirResetProtector(context());
}

// The installed package cannot be replaced: a folder without write
// permission, or (where permissions do not bind, as for root) a folder in
// the package's place.
TEST_F(DownloadWorkerTest, AnInstallationThatKeepsFailingGivesUpAfterFifteenTriesOrACancel)
{
    const QByteArray newer = signedPackage(nextCheck(30), QStringLiteral("newer"));
    serve(FakeResponse::text(newer));
    const QString folder = dir.file(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    dest = folder + QStringLiteral("/QuilloImages.dll");
    const QByteArray old = signedPackage(nextCheck(0), QStringLiteral("old"));
    writeFile(dest, old);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    const bool permissionsBind = !QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly);
    if (!permissionsBind) {
        QFile::remove(folder + QStringLiteral("/probe"));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::remove(dest);
        ASSERT_TRUE(QDir().mkpath(dest + QStringLiteral("/inside")));
    }
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    bool abort = true;
    EXPECT_FALSE(check(abort));
    EXPECT_FALSE(abort);
    EXPECT_EQ(workerWaits.load(), 100 + (kInstallAttempts - 1) * 40);
    if (permissionsBind) {
        EXPECT_EQ(fileBytes(dest), old);
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries);

    // A cancel during the retries ends them.
    workerWaits = 0;
    cancelAtWait = 100 + 40 + 7;
    abort = false;
    EXPECT_FALSE(check(abort));
    EXPECT_EQ(workerWaits.load(), 147);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(DownloadWorkerTest, TheVerifiedBytesAreInstalledAndReadersSeeOnePackageWhole)
{
    const QByteArray old = signedPackage(nextCheck(0), QStringLiteral("old"));
    const QByteArray newer = signedPackage(nextCheck(30), QStringLiteral("newer").repeated(2000));
    writeFile(dest, old);
    serve(FakeResponse::text(newer));
    // The cached download changes after it was checked.
    DownloadWorker::setBeforeInstallHook([](const QString& localFileName) {
        QFile f(localFileName);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write("tampered");
    });
    std::atomic<bool> done{false};
    std::atomic<int> reads{0}, torn{0};
    std::thread reader([&] {
        while (!done.load()) {
            const QByteArray seen = fileBytes(dest);
            ++reads;
            if (seen != old && seen != newer)
                ++torn;
        }
    });
    bool abort = false;
    EXPECT_TRUE(check(abort));
    done = true;
    reader.join();
    EXPECT_EQ(fileBytes(dest), newer);
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(torn.load(), 0);
}

}  // namespace quillo::toolbar::download
