#include "errors/ErrorHandlerForm.h"
#include "errors/Library.h"
#include "errors/Main2.h"
#include "Fakes.h"
#include "tests/errors/ErrorDialogScript.h"
#include "common/errortrap/rirProtector.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/ControlEvents.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>
#include <zip.h>

using namespace quillo;
using namespace quillo::errors;
using namespace quillo::errors::test;

namespace {

class Main2Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
        registerQuilloPaperError(ObjectFactory::instance());
    }
    void TearDown() override { qunsetenv("XDG_CACHE_HOME"); }

    QStringList stack(std::initializer_list<const char*> names)
    {
        QStringList out;
        for (const char* n : names)
            out.append(n);
        while (out.size() < 64)
            out.append(QString());
        return out;
    }

    quillo::test::TempDir cache;
    FakeSettings settings;
    RecordPrompts prompts;
};

}  // namespace

TEST_F(Main2Test, RegisteredUnderItsProgIdAndClassId)
{
    EXPECT_TRUE(ObjectFactory::instance().createAs<IErrorReport>("QuilloPaperError.Main2"));
    EXPECT_TRUE(std::dynamic_pointer_cast<Main2>(ObjectFactory::instance().create(kMain2ClassId)));
}

TEST_F(Main2Test, ReportedFailureWritesTheErrorFileThenPacksTheReport)
{
    settings.user["Author"] = "Ann/../Lee";
    settings.machine["version"] = "3.1";
    Main2 reporter;
    // Call stack without procedure trace: the call stack forces it on.
    reporter.rirInitializeProtector(false, false, false, true, true, false);
    DialogScript script({rirDoDumpVariable, rirIgnoreLine});
    const qint16 first = reporter.rirErrorHandler(91, "Object variable not set", "QuilloPaper", "HTTPForeman",
                                                  "initialize", 12, 2, stack({"Outer.a", "Inner.b"}));
    ASSERT_EQ(first, rirDoDumpVariable);

    const QString folder = reporter.reportFolder();
    EXPECT_TRUE(folder.startsWith(cache.path() + "/"));
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    QFile file(reporter.errorFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QString message = "An unexpected error has occurred in this application: \r\n\r\nError 91\r\n"
                            "Description: Object variable not set\r\nProject: QuilloPaper\r\nModule: HTTPForeman\r\n"
                            "Procedure: initialize\r\nLine: 12\r\nVersion: 1.0.0\r\n";
    EXPECT_EQ(reporter.errorText(), message);
    EXPECT_TRUE(text.startsWith(message + "\r\n\r\n\r\n\tInner.b\r\nOuter.a\r\n*** QuilloPaper ***\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("QuilloPaperVersion: 3.1\r\n"));

    // The layer appends its dump, then asks again with -1.
    reporter.rirOpenDumpFile();
    reporter.rirReportToFile("* LOCAL LEVEL VARIABLES  *");
    reporter.rirReportVariable("site", Variant(QString("x")), 0);
    reporter.rirReportObject("Err", std::make_shared<ErrObject>(), 0);
    reporter.rirCloseDumpFile();
    const qint16 second = reporter.rirErrorHandler(-1, "Object variable not set", "QuilloPaper", "HTTPForeman",
                                                   "initialize", 12, 2, stack({"Outer.a", "Inner.b"}));
    EXPECT_EQ(second, rirIgnoreLine);
    EXPECT_EQ(script.reportModes, (QList<bool>{false, true}));

    const QString package = QDir(folder).filePath("Error for Ann_._Lee.zip");
    EXPECT_EQ(script.reportFiles.value(1), package);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Error for Ann_._Lee.zip"});
    QStringList names;
    const QByteArray packed = zipEntry(package, "Error for Ann_._Lee.txt", &names);
    EXPECT_EQ(names, QStringList{"Error for Ann_._Lee.txt"});
    EXPECT_TRUE(packed.startsWith(message.toUtf8()));
    EXPECT_TRUE(packed.contains("site = \"x\" (String)\r\n"));
    EXPECT_TRUE(packed.contains("Err.Number = 91 (Long)\r\n"));
}

TEST_F(Main2Test, OnlyTheFirstStartCountsAndOtherAnswersLeaveTheFolderAlone)
{
    Main2 reporter;
    reporter.rirInitializeProtector(false, false, false, false, false, false);
    reporter.rirInitializeProtector(true, true, true, true, true, true);  // ignored
    QDir().mkpath(reporter.reportFolder());
    QFile old(reporter.reportFolder() + "old report.zip");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();

    DialogScript script({rirRetry, rirDoDumpVariable});
    EXPECT_EQ(reporter.rirErrorHandler(5, "boom", "P", "M", "p", 1, 1, stack({"M.p"})), rirRetry);
    EXPECT_TRUE(QFile::exists(reporter.reportFolder() + "old report.zip"));
    EXPECT_EQ(reporter.rirErrorHandler(5, "boom", "P", "M", "p", 1, 1, stack({"M.p"})), rirDoDumpVariable);
    EXPECT_FALSE(QFile::exists(reporter.reportFolder() + "old report.zip"));  // a new report starts afresh
    QFile file(reporter.errorFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_EQ(text, reporter.errorText() + "\r\n\r\n\r\n");  // no call stack, no system description
}

TEST_F(Main2Test, ReportStageWithoutQuestionStageFails)
{
    Main2 reporter;
    reporter.rirInitializeProtector(false, false, true, true, true, false);
    EXPECT_THROW(reporter.rirErrorHandler(-1, "x", "P", "M", "p", 1, 0, stack({})), Error);
}

TEST(Main2CallStack, InnermostFirstAndIndentedMost)
{
    EXPECT_EQ(Main2::callStackText(0, {}), "{Empty}");
    EXPECT_EQ(Main2::callStackText(3, {"A.a", "B.b", "C.c", "stale"}), "\t\tC.c\r\n\tB.b\r\nA.a");
    EXPECT_THROW(Main2::callStackText(65, QStringList(64, "x")), Error);
}

TEST_F(Main2Test, RestartStartsTheProgramAgainAndEndsThisOne)
{
    RestartControl saved = restartControl();
    QString program;
    QStringList arguments;
    bool ended = false;
    restartControl().startDetached = [&](const QString& p, const QStringList& a) {
        program = p;
        arguments = a;
        return true;
    };
    restartControl().endProcess = [&] { ended = true; };
    Main2 reporter;
    reporter.rirExitThread();
    EXPECT_EQ(program, QCoreApplication::applicationFilePath());
    EXPECT_EQ(arguments, QStringList{"/restartWord=1"});
    EXPECT_TRUE(ended);

    ended = false;
    restartControl().startDetached = [](const QString&, const QStringList&) { return false; };
    EXPECT_THROW(reporter.rirExitThread(), Error);
    EXPECT_FALSE(ended);
    restartControl() = saved;
}

// With Word running, the restart goes through Word's own quit, which asks
// about every unsaved document: a cancelled quit starts nothing and keeps
// this program running; a quit that went through starts the new copy and
// leaves the ending to the program's event loop.
TEST_F(Main2Test, RestartQuitsThroughWordAndStartsAgainOnlyWhenNotCancelled)
{
    RestartControl saved = restartControl();
    int starts = 0, ends = 0;
    restartControl().startDetached = [&](const QString&, const QStringList& a) {
        EXPECT_EQ(a, QStringList{"/restartWord=1"});
        ++starts;
        return true;
    };
    restartControl().endProcess = [&] { ++ends; };
    auto word = std::make_shared<FakeWord>();
    setRunningWordApplication(word);
    {
        Main2 reporter;
        word->quitAnswer = false;
        reporter.rirExitThread();
        EXPECT_EQ(word->quits, 1);
        EXPECT_EQ(starts, 0);
        EXPECT_EQ(ends, 0);

        word->quitAnswer = true;
        reporter.rirExitThread();
        EXPECT_EQ(word->quits, 2);
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(ends, 0);
    }
    setRunningWordApplication(nullptr);
    restartControl() = saved;
}

TEST_F(Main2Test, SavingDocuments)
{
    auto word = std::make_shared<FakeWord>();
    auto saved = word->add("Saved.docx", "/home/ann");
    auto fresh = word->add("Document1");
    setRunningWordApplication(word);
    Main2 reporter;

    EXPECT_FALSE(reporter.isNewDocument("Saved.docx"));
    EXPECT_TRUE(reporter.isNewDocument("Document1"));
    EXPECT_THROW(reporter.isNewDocument("Closed.docx"), Error);

    QString name = "Saved.docx";
    EXPECT_TRUE(reporter.SaveDocument(name));
    EXPECT_EQ(saved->saves, 1);
    EXPECT_TRUE(saved->templateSaved);

    // Save As cancelled: false, and nothing is said.
    word->makeSaveAs = [] {
        auto d = std::make_unique<FakeSaveAs>();
        d->onDisplay = [] { return 0; };
        return d;
    };
    name = "Document1";
    EXPECT_FALSE(reporter.SaveDocument(name));
    EXPECT_TRUE(prompts.messages.isEmpty());

    // The open-file error of Save As is explained and the dialog comes again.
    int shown = 0;
    bool executed = false;
    word->makeSaveAs = [&] {
        auto d = std::make_unique<FakeSaveAs>();
        d->chosen = "/home/ann/Paper.docx";
        d->executed = &executed;
        d->onDisplay = [&shown] {
            if (++shown == 1)
                throw Error(5153, "The file is open");
            return -1;
        };
        return d;
    };
    EXPECT_TRUE(reporter.SaveDocument(name));
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(executed);
    EXPECT_EQ(name, "/home/ann/Paper.docx");
    ASSERT_EQ(prompts.titles, QStringList{"Work around for Vista File Save As bug"});

    // A document that is not open: told, and false.
    name = "Closed.docx";
    EXPECT_FALSE(reporter.SaveDocument(name));
    EXPECT_EQ(prompts.titles.last(), "Could not save document");
    EXPECT_EQ(prompts.messages.last(), "Bad file name.");
    setRunningWordApplication(nullptr);
}

namespace {

void failingProcedure(LibraryContext& ctx, int* steps)
{
    static const Module kModule("Painter");
    const qint32 width = 7;
    Frame f(ctx, kModule, "paint", {{"width", width}});
    f.run([&] {
        ++*steps;
        throw Error(5, "Invalid procedure call or argument");
    }) &&
        f.run([&] { ++*steps; });
}

}  // namespace

TEST_F(Main2Test, ServesTheTrappingLayerFromFailureToReport)
{
    LibraryContext ctx(QStringLiteral("QuilloPaper"));
    rirInitializeProtector(ctx);
    DialogScript script({rirDoDumpVariable, rirIgnoreLine});
    int steps = 0;
    failingProcedure(ctx, &steps);
    EXPECT_EQ(steps, 2);  // went on with the next step
    EXPECT_EQ(script.reportModes, (QList<bool>{false, true}));
    const QString package = script.reportFiles.value(1);
    ASSERT_FALSE(package.isEmpty());
    // No author's name is set: the report is named after the library that failed.
    EXPECT_EQ(QFileInfo(package).fileName(), QStringLiteral("Error for QuilloPaper.zip"));
    const QByteArray text = zipEntry(package, "Error for QuilloPaper.txt");
    EXPECT_TRUE(text.contains("Error 5\r\nDescription: Invalid procedure call or argument\r\nProject: QuilloPaper\r\n"
                              "Module: Painter\r\nProcedure: paint\r\n"));
    EXPECT_TRUE(text.contains("* LOCAL LEVEL VARIABLES  *"));
    EXPECT_TRUE(text.contains("width = 7 (Long)"));
    EXPECT_TRUE(text.contains("**** ErrObject Err ****"));
}

namespace {

// A ticker that a timer runs: its first step fails, its second counts.
void tickerProcedure(LibraryContext& ctx, int* steps)
{
    static const Module kModule("Ticker");
    Frame f(ctx, kModule, "tick");
    f.run([&] {
        ++*steps;
        throw Error(7, "ticker failed");
    }) &&
        f.run([&] { ++*steps; });
}

void startTicker(LibraryContext& ctx, int* steps)
{
    QTimer::singleShot(0, [&ctx, steps] { tickerProcedure(ctx, steps); });
}

// Painter.paint fails after starting the ticker, so the ticker fails while
// paint's question is open.
void paintStartingTicker(LibraryContext& ctx, int* paintSteps, int* tickSteps)
{
    static const Module kModule("Painter");
    Frame f(ctx, kModule, "paint");
    f.run([&] {
        ++*paintSteps;
        startTicker(ctx, tickSteps);
        throw Error(5, "Invalid procedure call or argument");
    }) &&
        f.run([&] { ++*paintSteps; });
}

const char* const kPaintReportStart = "An unexpected error has occurred in this application: \r\n\r\nError 5\r\n"
                                      "Description: Invalid procedure call or argument\r\n";

}  // namespace

// A failure raised while another one's question shows leaves that question
// and its report as they are: it waits until the question is answered, is
// then asked in a form of its own, and both procedures get their answers.
TEST_F(Main2Test, AFailureDuringAnOpenQuestionIsAskedAfterItAndLeavesItsReportAlone)
{
    LibraryContext ctx(QStringLiteral("QuilloPaper"));
    rirInitializeProtector(ctx);
    DialogScript script({rirDoDumpVariable, rirIgnoreLine, rirIgnoreLine});
    int paintSteps = 0, tickSteps = 0;
    paintStartingTicker(ctx, &paintSteps, &tickSteps);

    EXPECT_EQ(paintSteps, 2);
    EXPECT_EQ(tickSteps, 2);
    ASSERT_EQ(script.messages.size(), 3);
    EXPECT_TRUE(script.messages[0].contains("Procedure: paint")) << script.messages[0].toStdString();
    EXPECT_TRUE(script.messages[1].contains("Error 7\nDescription: ticker failed"));
    EXPECT_EQ(script.reportModes, (QList<bool>{false, false, true}));
    const QByteArray text = zipEntry(script.reportFiles.value(2), "Error for QuilloPaper.txt");
    EXPECT_TRUE(text.startsWith(kPaintReportStart)) << text.left(200).toStdString();
    EXPECT_FALSE(text.contains("ticker failed"));
    EXPECT_TRUE(text.contains("Err.Number = 5 (Long)"));
}

// When the question that was open is answered with "Restart Word", the
// failure that waited is not asked any more: it is written into the open
// report as a further failure, its procedure leaves, and the program is
// restarted once.
TEST_F(Main2Test, AFailureWaitingOnARestartIsWrittenIntoTheOpenReport)
{
    RestartControl saved = restartControl();
    int starts = 0, ends = 0;
    restartControl().startDetached = [&](const QString&, const QStringList&) { return ++starts > 0; };
    restartControl().endProcess = [&] { ++ends; };

    LibraryContext ctx(QStringLiteral("QuilloPaper"));
    rirInitializeProtector(ctx);
    int paintSteps = 0, tickSteps = 0;
    DialogScript script({rirDoDumpVariable, rirEnd});
    // The ticker fails while paint's report form shows.
    script.beforeAnswer = [&](ErrorHandlerForm* form) {
        if (!form->isReportMode())
            return true;
        startTicker(ctx, &tickSteps);
        return false;
    };
    static const Module kModule("Painter");
    {
        Frame f(ctx, kModule, "paint");
        f.run([&] {
            ++paintSteps;
            throw Error(5, "Invalid procedure call or argument");
        }) &&
            f.run([&] { ++paintSteps; });
    }

    EXPECT_EQ(paintSteps, 1);
    EXPECT_EQ(tickSteps, 1);  // left through its exit path
    EXPECT_EQ(script.messages.size(), 2);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    const QString package = script.reportFiles.value(1);
    EXPECT_TRUE(zipEntry(package, "Error for QuilloPaper.txt").startsWith(kPaintReportStart));
    const QByteArray further = zipEntry(package, "Further failure 1.txt");
    EXPECT_TRUE(further.contains("Error 7\r\nDescription: ticker failed\r\n")) << further.toStdString();
    EXPECT_TRUE(further.contains("Procedure: tick"));
    restartControl() = saved;
}
