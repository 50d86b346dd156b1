// The quillo program run from a shell without a person: every form it shows
// is answered, and the run ends.
#include "platform/registry/RegistryStore.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace quillo;
using namespace quillo::test;

namespace {

// A user value of the product, as the user's settings keep it.
void setUserValue(const TempDir& dir, const QString& name, const QString& value)
{
    const QString folder = dir.file(QStringLiteral("registry"));
    registry::RegistryStore store({folder, folder, false});
    ASSERT_EQ(store.setValue(registry::Hive::CurrentUser, QStringLiteral("SOFTWARE\\QuilloPaper"), name,
                             registry::Value::fromString(value)),
              registry::Status::Ok);
}

}  // namespace

// A failure trapped while a macro runs asks its question and then shows the
// report form: under --answer-dialogs=default the question is answered
// "Report Error", the report form is closed without sending, the report
// package stays written, and the run ends reporting the failure.
TEST(HeadlessRun, ATrappedFailureIsAnsweredAndTheRunEndsWithAFailureStatus)
{
    TempDir dir;
    setUserValue(dir, QStringLiteral("ForceCrash"), QStringLiteral("1"));
    const ProgramRun run =
        runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                   {dir.file(QStringLiteral("paper.docx")), QStringLiteral("--answer-dialogs=default"),
                    QStringLiteral("--macro"), QStringLiteral("ApplyHeading4Format"), QStringLiteral("--exit")},
                   30000);
    ASSERT_TRUE(run.finished) << run.standardError.toStdString();
    EXPECT_EQ(run.exitCode, 1) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardError.contains(QStringLiteral("a failure was reported during the run")))
        << run.standardError.toStdString();
    const QStringList answers = run.answers().filter(QStringLiteral("QuilloPaperError"));
    ASSERT_EQ(answers.size(), 2) << run.standardError.toStdString();
    EXPECT_TRUE(answers[0].contains(QStringLiteral("\"QuilloPaperError\": Report Error"))) << answers[0].toStdString();
    EXPECT_TRUE(answers[1].contains(QStringLiteral("\"QuilloPaperError\""))) << answers[1].toStdString();
    EXPECT_TRUE(
        QFileInfo::exists(dir.file(QStringLiteral("cache/QuilloPaper/VendrakeError/Error for QuilloPaper.zip"))))
        << run.standardError.toStdString();
    // The run went on after the failure to its end, where the document, left
    // empty, closed without a save question (the toolbar library asks only
    // about changed documents).
    EXPECT_TRUE(run.answers().filter(QStringLiteral("Do you want to save")).isEmpty())
        << run.standardError.toStdString();
    EXPECT_FALSE(run.standardError.contains(QStringLiteral("refused to close"))) << run.standardError.toStdString();
}

// A new user finds the macros from the program itself: --help lists them,
// and a name the template does not have lists them again and fails the run.
TEST(HeadlessRun, TheMacrosAreListedByHelpAndForAWrongName)
{
    TempDir dir;
    const ProgramRun help = runProgram(QStringLiteral(QUILLO_PROGRAM), dir, {QStringLiteral("--help")}, 30000);
    ASSERT_TRUE(help.finished);
    EXPECT_EQ(help.exitCode, 0);
    for (const char* name : {"InsertReference", "ApplyQuilloPaper", "ConfigureQuilloPaper", "ToolbarPasteReference"})
        EXPECT_TRUE(help.standardOutput.contains(QLatin1String(name))) << name << help.standardOutput.toStdString();
    EXPECT_TRUE(help.standardOutput.contains(QStringLiteral("needs a display"))) << help.standardOutput.toStdString();

    const ProgramRun wrong = runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                                        {dir.file(QStringLiteral("paper.docx")), QStringLiteral("--macro"),
                                         QStringLiteral("NoSuchMacro"), QStringLiteral("--exit")},
                                        30000);
    ASSERT_TRUE(wrong.finished) << wrong.standardError.toStdString();
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.standardError.contains(QStringLiteral("NoSuchMacro"))) << wrong.standardError.toStdString();
    EXPECT_TRUE(wrong.standardError.contains(QStringLiteral("InsertReference"))) << wrong.standardError.toStdString();
}

// A run that went well says nothing, also where the session gives no
// runtime folder; the private folder made for it is gone afterwards.
TEST(HeadlessRun, AQuietRunPrintsNothingAndLeavesNoRuntimeFolder)
{
    TempDir dir;
    const QString tmp = dir.file(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(tmp));
    // An existing document: a new one would open the start-up dialog.
    const QString paper = dir.file(QStringLiteral("paper.docx"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLO_SOURCE_DIR "/tests/platform/word/data/lo-sample.docx"), paper));
    const ProgramRun run = runProgram(QStringLiteral(QUILLO_PROGRAM), dir, {paper, QStringLiteral("--exit")}, 30000,
                                      [&](QProcessEnvironment& env) {
                                          env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
                                          env.insert(QStringLiteral("TMPDIR"), tmp);
                                      });
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.standardError, QString());
    EXPECT_EQ(QDir(tmp).entryList({QStringLiteral("quillo-runtime-*")}, QDir::Dirs | QDir::Hidden), QStringList());
}

// A run killed while it runs leaves its runtime folder, named with its
// process id, behind; the next start removes it. It keeps the folder of a
// process that runs and one whose run holds its lock (a process id from
// another process namespace means nothing here).
TEST(HeadlessRun, TheNextStartRemovesTheRuntimeFolderAKilledRunLeftAndKeepsThoseInUse)
{
    TempDir dir;
    const QString tmp = dir.file(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(tmp));
    const QString paper = dir.file(QStringLiteral("paper.docx"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLO_SOURCE_DIR "/tests/platform/word/data/lo-sample.docx"), paper));
    const auto privateTemporaryFolder = [&](QProcessEnvironment& env) {
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("TMPDIR"), tmp);
    };
    const auto runtimeFolders = [&] {
        return QDir(tmp).entryList({QStringLiteral("quillo-runtime-*")}, QDir::Dirs | QDir::Hidden);
    };

    // Without --exit the window waits for a person: the run is killed.
    qint64 killedPid = 0;
    {
        StartedProgram killed(QStringLiteral(QUILLO_PROGRAM), dir, {paper}, privateTemporaryFolder);
        ASSERT_TRUE(killed.started());
        killedPid = killed.processId();
        for (QDeadlineTimer deadline(30000); runtimeFolders().isEmpty() && !deadline.hasExpired();)
            QThread::msleep(20);
        ASSERT_TRUE(killed.isRunning()) << killed.result().standardError.toStdString();
        killed.kill();
    }
    const QStringList left = runtimeFolders();
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left[0].startsWith(QStringLiteral("quillo-runtime-%1-").arg(killedPid))) << left[0].toStdString();

    // A folder of a process that runs, and one of the killed process's id
    // that a run elsewhere holds locked.
    QProcess living;
    living.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(living.waitForStarted());
    const QString ofLiving = QStringLiteral("quillo-runtime-%1-Ab12Cd").arg(living.processId());
    const QString locked = QStringLiteral("quillo-runtime-%1-Locked").arg(killedPid);
    ASSERT_TRUE(QDir(tmp).mkdir(ofLiving));
    ASSERT_TRUE(QDir(tmp).mkdir(locked));
    const int lock = ::open(QFile::encodeName(QDir(tmp).filePath(locked)).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);

    const ProgramRun next = runProgram(QStringLiteral(QUILLO_PROGRAM), dir, {paper, QStringLiteral("--exit")}, 30000,
                                       privateTemporaryFolder);
    ::close(lock);
    living.kill();
    living.waitForFinished();
    ASSERT_TRUE(next.finished);
    EXPECT_EQ(next.exitCode, 0) << next.standardError.toStdString();
    QStringList kept = runtimeFolders();
    kept.sort();
    QStringList expected{ofLiving, locked};
    expected.sort();
    EXPECT_EQ(kept.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
}

// A crash of one run is offered at the next start. A run that ends by
// itself, with or without --answer-dialogs, answers that offer as it answers
// every dialog, with its default ("Report Error", the report written, its
// form then closed), logs it, and goes on to print the document; only a run
// with a person shows it. The crash is a real fatal signal, caught by the
// program's own handler.
TEST(HeadlessRun, ACrashOfTheLastRunIsOfferedAndAnsweredWithoutWaiting)
{
    TempDir dir;
    const QString paper = dir.file(QStringLiteral("paper.docx"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLO_SOURCE_DIR "/tests/platform/word/data/lo-sample.docx"), paper));
    const QDir crashes(dir.file(QStringLiteral("cache/QuilloPaper/Crash")));
    const QStringList crashFiles{QStringLiteral("crash-*.txt")};
    const QStringList argumentSets[] = {{}, {QStringLiteral("--answer-dialogs=default")}};
    for (const QStringList& extra : argumentSets) {
        SCOPED_TRACE(extra.join(QLatin1Char(' ')).toStdString());
        {
            StartedProgram crashing(QStringLiteral(QUILLO_PROGRAM), dir, {paper});
            ASSERT_TRUE(crashing.started());
            // The handler is in place once the run's crash file is.
            const QString own = QStringLiteral("crash-%1.txt").arg(crashing.processId());
            for (QDeadlineTimer deadline(30000); !crashes.exists(own) && !deadline.hasExpired();)
                QThread::msleep(20);
            ASSERT_TRUE(crashes.exists(own));
            ::kill(pid_t(crashing.processId()), SIGSEGV);
            ASSERT_TRUE(crashing.waitForEnd(30000));
            ASSERT_GT(QFileInfo(crashes.filePath(own)).size(), 0);
        }
        const QString pdf = dir.file(QStringLiteral("paper.pdf"));
        QFile::remove(pdf);
        QElapsedTimer clock;
        clock.start();
        const ProgramRun next =
            runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                       QStringList{paper, QStringLiteral("--print-pdf"), pdf, QStringLiteral("--exit")} + extra, 30000);
        ASSERT_TRUE(next.finished) << next.standardError.toStdString();
        EXPECT_LT(clock.elapsed(), 20000);
        EXPECT_EQ(next.exitCode, 0) << next.standardError.toStdString();
        const QStringList answers = next.answers().filter(QStringLiteral("QuilloPaperError"));
        ASSERT_FALSE(answers.isEmpty()) << next.standardError.toStdString();
        EXPECT_TRUE(answers[0].contains(QStringLiteral("Report Error"))) << answers[0].toStdString();
        EXPECT_TRUE(
            QFileInfo::exists(dir.file(QStringLiteral("cache/QuilloPaper/VendrakeError/Error for QuilloPaper.zip"))));
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        EXPECT_TRUE(crashes.entryList(crashFiles, QDir::Files).isEmpty());  // offered once
    }
}

// A run under --exit never waits for a person. Started bare, the program
// opens a new paper with its set-up form: without --answer-dialogs the run
// ends at once, saying which form waits; with it the form is answered, the
// paper built, and "Document1", which no --save-as named, closes unsaved.
TEST(HeadlessRun, UnderExitNoDialogWaitsAndAnUnnamedDocumentClosesUnsaved)
{
    TempDir dir;
    QElapsedTimer clock;
    clock.start();
    const ProgramRun bare = runProgram(QStringLiteral(QUILLO_PROGRAM), dir, {QStringLiteral("--exit")}, 30000);
    ASSERT_TRUE(bare.finished) << bare.standardError.toStdString();
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_EQ(bare.exitCode, 1);
    EXPECT_TRUE(bare.standardError.contains(QStringLiteral("waits for an answer"))) << bare.standardError.toStdString();
    EXPECT_TRUE(bare.standardError.contains(QStringLiteral("--answer-dialogs=default")))
        << bare.standardError.toStdString();

    // A paper named but not made yet is begun the same way.
    const ProgramRun named = runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                                        {dir.file(QStringLiteral("new.docx")), QStringLiteral("--exit")}, 30000);
    ASSERT_TRUE(named.finished) << named.standardError.toStdString();
    EXPECT_EQ(named.exitCode, 1);
    EXPECT_TRUE(named.standardError.contains(QStringLiteral("Start your QuilloPaper")))
        << named.standardError.toStdString();

    const ProgramRun answered =
        runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                   {QStringLiteral("--answer-dialogs=default"), QStringLiteral("--exit")}, 60000);
    ASSERT_TRUE(answered.finished) << answered.standardError.toStdString();
    EXPECT_EQ(answered.exitCode, 0) << answered.standardError.toStdString();
    EXPECT_FALSE(answered.standardError.contains(QStringLiteral("refused to close")))
        << answered.standardError.toStdString();
    EXPECT_TRUE(answered.answers().filter(QStringLiteral("Save As")).isEmpty()) << answered.standardError.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.docx")}, QDir::Files).isEmpty());
}
