// The program with the hover feature switched on in the user's settings: the
// reference library starts the real display at the first document, and the
// run ends cleanly.
#include "addin/ProductInfo.h"
#include "platform/registry/RegistryStore.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace quillo::xray {
namespace {

TEST(HoverProgramRun, TheProgramStartsTheDisplayAndEndsCleanly)
{
    test::TempDir dir;
    const QString folder = dir.file(QStringLiteral("registry"));
    registry::RegistryStore store({folder, folder, false});
    ASSERT_EQ(store.setValue(registry::Hive::CurrentUser, QStringLiteral("SOFTWARE\\QuilloPaper"),
                             QString::fromLatin1(addin::kXRaySetting),
                             registry::Value::fromString(QStringLiteral("true"))),
              registry::Status::Ok);
    const test::ProgramRun run = test::runProgram(
        QStringLiteral(QUILLO_PROGRAM), dir,
        {dir.file(QStringLiteral("paper.docx")), QStringLiteral("--answer-dialogs=default"), QStringLiteral("--exit")},
        60000);
    ASSERT_TRUE(run.finished) << run.standardError.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_FALSE(run.standardError.contains(QStringLiteral("failure"))) << run.standardError.toStdString();
}

// The template's "ToggleQuilloXray" from the command line: the toolbar
// library switches the absent (off) setting on and the run ends cleanly.
TEST(HoverProgramRun, TheToggleMacroSwitchesTheSettingOn)
{
    test::TempDir dir;
    const QString folder = dir.file(QStringLiteral("registry"));
    const test::ProgramRun run = test::runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                                                  {dir.file(QStringLiteral("paper.docx")), QStringLiteral("--macro"),
                                                   QStringLiteral("ToggleQuilloXray"), QStringLiteral("--exit")},
                                                  60000);
    ASSERT_TRUE(run.finished) << run.standardError.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_FALSE(run.standardError.contains(QStringLiteral("failure"))) << run.standardError.toStdString();
    registry::RegistryStore store({folder, folder, false});
    const std::optional<registry::Value> value = store.value(
        registry::Hive::CurrentUser, QStringLiteral("SOFTWARE\\QuilloPaper"), QString::fromLatin1(addin::kXRaySetting));
    ASSERT_TRUE(value) << run.standardError.toStdString();
    EXPECT_EQ(value->toString(), std::optional<QString>(QStringLiteral("true")));
}

}  // namespace
}  // namespace quillo::xray
