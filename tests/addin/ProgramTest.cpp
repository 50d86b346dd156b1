// `quillo --macro NAME` reaches the glue and the library behind the command:
// through the Program class with a stand-in library, and through the real
// program, which carries no implementor library yet.
#include "tests/addin/StandIns.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include "addin/Library.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/host/Program.h"
#include "platform/word/om/Range.h"
#include "services/defer/QuilloDefer.h"
#include "services/http/Main2.h"
#include "services/properties/Properties.h"
#include "services/tooltip/Tooltip.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::host;
using quillo::test::Journal;

TEST(GlueProgramTest, MacrosOnTheCommandLineReachTheLibraries)
{
    auto& f = ObjectFactory::instance();
    properties::registerProperties(f);
    tooltip::registerTooltip(f);
    registerHTTP(f);
    registerQuilloDefer(f);
    registerQuilloPaperDot(f);
    test::FakeErrorReport::Installation errors;
    test::StandIns libraries;
    Journal::get().answers.insert(QStringLiteral("OpenUserManual"), QString());

    test::TempDir dir;
    ProgramOptions o;
    o.document = dir.file(QStringLiteral("paper.docx"));
    o.macros = {QStringLiteral("InsertReference"), QStringLiteral("ApplyHeading1Format"),
                QStringLiteral("ShrinkToolbar")};
    o.exitAfter = true;
    o.answerDefaults = true;
    {
        HostApplication host;
        host.setVisible(false);
        EXPECT_EQ(runProgram(o, host), 0);
    }
    setAnswerDialogsWithDefaults(false);
    const QStringList& calls = Journal::get().calls;
    const QStringList executed = calls.filter(QStringLiteral(".Execute("));
    EXPECT_EQ(executed, (QStringList{"reference.Execute(InsertReference)", "paper.Execute(ApplyHeading1Format)",
                                     "toolbar.Execute(ShrinkToolbar)"}));
    // The program's end closed the document through the toolbar and quit
    // every library.
    EXPECT_EQ(calls.filter(QStringLiteral("toolbar.HandleCloseDocument(")).size(), 1);
    EXPECT_EQ(calls.filter(QStringLiteral(".Quit")), (QStringList{"paper.Quit", "reference.Quit", "toolbar.Quit"}));
}

// As Word 2003: the toolbar library starts with the bar compact, and the
// macro's second pass finds it so (control 1 at 22, nothing to delete).
TEST(GlueProgramTest, TheProgramRunsTheGlueWithTheCompactBarOfWord2003)
{
    test::TempDir dir;
    test::setWordVersion(dir.file(QStringLiteral("registry")), QStringLiteral("11.0"));
    const test::ProgramRun run =
        test::runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                         {QStringLiteral("--macro"), QStringLiteral("ShrinkToolbar"), QStringLiteral("--exit"),
                          QStringLiteral("--answer-dialogs=default"), dir.file(QStringLiteral("paper.docx"))},
                         60000);
    ASSERT_TRUE(run.finished);
    const QString& err = run.standardError;
    EXPECT_EQ(run.exitCode, 0) << err.toStdString();
    EXPECT_TRUE(run.answers().filter(QStringLiteral("QuilloPaperError")).isEmpty()) << err.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("is not available"))) << err.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("the template's start macro failed"))) << err.toStdString();
}

// A macro that leaves work for later (a deferred event) has it done before
// the program saves and ends, however long the post waits.
TEST(GlueProgramTest, ADeferredEventPostedByAMacroRunsBeforeTheSave)
{
    auto& f = ObjectFactory::instance();
    properties::registerProperties(f);
    tooltip::registerTooltip(f);
    registerHTTP(f);
    registerQuilloDefer(f);
    registerQuilloPaperDot(f);
    test::FakeErrorReport::Installation errors;
    test::StandIns libraries;

    constexpr long kLaterMs = 2000;  // longer than any pause a run might make on its own
    HostApplication host;
    host.setVisible(false);
    std::shared_ptr<defer::Main2> later;
    Journal::get().onExecute = [&](const QString& command) {
        if (command != QLatin1String("ApplyHeading1Format"))
            return;
        later = defer::Main2::create();
        QObject::connect(later.get(), &defer::Main2::PostReturned, later.get(), [&](const ObjectPtr&) {
            host.ActiveDocument()->Content()->InsertAfter(QStringLiteral("Written later"));
        });
        later->Post(nullptr, kLaterMs);
    };

    test::TempDir dir;
    ProgramOptions o;
    o.document = dir.file(QStringLiteral("paper.docx"));
    o.macros = {QStringLiteral("ApplyHeading1Format")};
    o.saveAs = dir.file(QStringLiteral("saved.docx"));
    o.exitAfter = true;
    o.answerDefaults = true;
    EXPECT_EQ(runProgram(o, host), 0);
    setAnswerDialogsWithDefaults(false);
    Journal::get().onExecute = nullptr;

    HostApplication reader;
    EXPECT_TRUE(reader.Documents()->Open(o.saveAs)->Content()->Text().startsWith(QStringLiteral("Written later")));
}
