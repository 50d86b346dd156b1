// What a user waits for when the service is silent: quillo opening a paper's
// reference form and ending with a change the service lacks, and the same
// while an earlier session's synchroniser still waits for the service, each
// against the same run with a service that answers at once. The silent
// service holds every answer until quillo has ended, so a quillo that waited
// for the service, or for the synchroniser's post, would wait out the hold
// (twenty seconds); the ratios should stay near 1, and within 2.
//
// The runs are whole programs started as a user starts them (tests/support's
// runProgram), each in a folder of its own, with the stand-in service on
// 127.0.0.1.
#include "bench/support/OffscreenApplication.h"
#include "platform/registry/RegistryStore.h"
#include "references/database/CRijndael.h"
#include "references/database/DatabaseSettings.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SharedDatabasePeer.h"
#include "tests/support/TempDir.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

using quillo::test::ProgramRun;
using quillo::test::SharedDatabasePeer;
using quillo::test::TempDir;

constexpr int kHoldMs = 20000;
const QString kPayload = QStringLiteral("@|Paper Mills@|Doe, Jane@|True@|@|@|@|@|@|@|@|Editor@|@|Multi-vol.@|@|@|@|"
                                        "@|Chapter title@|My RevizeRodeziro@|");

// One user's folders: the registry naming the style and the peer's address,
// a paper quillo made, and a database file holding one changed record.
class Session {
public:
    explicit Session(SharedDatabasePeer& peer)
    {
        const QString folder = dir.file(QStringLiteral("registry"));
        quillo::registry::RegistryStore store({folder, folder, false});
        store.setValue(quillo::registry::Hive::CurrentUser, QStringLiteral("SOFTWARE\\QuilloPaper"),
                       QStringLiteral("FormatType"),
                       quillo::registry::Value::fromString(QStringLiteral("Turabian / Chicago Manual of Style")));
        quillo::test::setServiceAddress(folder, peer.pageAddress().section(QLatin1Char('/'), 0, 2));
        quillo::test::runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                                 {QStringLiteral("--macro"), QStringLiteral("ApplyQuilloPaper"),
                                  QStringLiteral("--answer-dialogs=default"), QStringLiteral("--save-as"), paper(),
                                  QStringLiteral("--exit")});
    }
    QString paper() const { return dir.file(QStringLiteral("paper.docx")); }
    QString database() const
    {
        return dir.file(QStringLiteral("data")) + QStringLiteral("/Vendrake/QuilloPaper/database.qdb");
    }
    void writeChangedRecord()
    {
        const QString text = QStringLiteral("ver 1~~~12^^^0^^^0^^^") + kPayload + QStringLiteral("^^^mills^^^1^^^");
        QByteArray plain;
        for (QChar c : text)
            plain.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        quillo::LibraryContext ctx(QStringLiteral("SynchroniserWaitBench"));
        quillo::reference::CRijndael cipher(ctx);
        cipher.Initialize(QString::fromLatin1(quillo::reference::kDefaultDatabasePassPhrase));
        QDir().mkpath(QFileInfo(database()).path());
        QFile f(database());
        if (f.open(QIODevice::WriteOnly))
            f.write(cipher.EncryptData(plain));
    }
    ProgramRun insertReferenceAndEnd() const
    {
        return quillo::test::runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                                        {paper(), QStringLiteral("--macro"), QStringLiteral("InsertReference"),
                                         QStringLiteral("--answer-dialogs=default"), QStringLiteral("--exit")});
    }
    // Waits until no synchroniser holds the session's lock any more.
    void waitForSynchronisers() const
    {
        const QString lock = database() + QLatin1String(quillo::reference::kSynchronisationLockSuffix);
        for (QDeadlineTimer deadline(2 * kHoldMs); !deadline.hasExpired();) {
            QLockFile probe(lock);
            if (probe.tryLock(0))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    TempDir dir;
};

// Quillo's run, timed, with the service silent (its answers held until the
// run has ended) or answering at once; `earlierSynchroniser` starts the
// synchroniser program first, as the earlier session left it running.
void quilloRun(benchmark::State& state, bool silent, bool earlierSynchroniser)
{
    quillo::bench::ensureApplication<QCoreApplication>();
    for (auto _ : state) {
        state.PauseTiming();
        SharedDatabasePeer peer;
        Session session(peer);
        session.writeChangedRecord();
        std::atomic<bool> ended{!silent};
        peer.holdAnswersUntil([&] { return ended.load(); }, kHoldMs);
        std::thread synchroniser;
        if (earlierSynchroniser) {
            const QString prefix = peer.pageAddress() + QStringLiteral("?cmd=sync&payload=");
            synchroniser = std::thread([&] {
                quillo::test::runProgram(QStringLiteral(QUILLO_SYNCHRONIZER_PROGRAM), session.dir, {prefix},
                                         3 * kHoldMs);
            });
            const QString lock = session.database() + QLatin1String(quillo::reference::kSynchronisationLockSuffix);
            for (QDeadlineTimer deadline(kHoldMs); !QFileInfo::exists(lock) && !deadline.hasExpired();)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        state.ResumeTiming();
        const ProgramRun run = session.insertReferenceAndEnd();
        state.PauseTiming();
        ended = true;
        if (synchroniser.joinable())
            synchroniser.join();
        session.waitForSynchronisers();
        // Timing stays paused after a skip: the run of the case ends here.
        if (!run.finished || run.exitCode != 0) {
            state.SkipWithError("quillo did not end cleanly");
            break;
        }
        state.ResumeTiming();
    }
}

// "Exit": quillo with no earlier synchroniser; "FormOpen": with one still
// waiting for the service. The answering service is each group's baseline.
const bool registered = [] {
    for (const char* operation : {"Exit", "FormOpen"}) {
        const bool earlier = std::string(operation) == "FormOpen";
        for (const bool silent : {false, true})
            benchmark::RegisterBenchmark(
                (std::string(operation) + (silent ? "/SilentService" : "/AnsweringService")).c_str(),
                [silent, earlier](benchmark::State& state) { quilloRun(state, silent, earlier); })
                ->Iterations(3)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    }
    return true;
}();

}  // namespace
