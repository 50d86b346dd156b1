#include "errors/CrashCapture.h"
#include "errors/ErrorHandlerForm.h"
#include "errors/ReportPackage.h"
#include "Fakes.h"
#include "platform/forms/ControlEvents.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <csignal>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::errors;
using namespace quillo::errors::test;

TEST(ReportPackage, AuthorBecomesASafeFileName)
{
    struct Case {
        const char* author;
        const char* safe;
    };
    for (Case c : {Case{"Ann Lee", "Ann Lee"},
                   {"", ""},
                   {"../../etc/passwd", "._._etc_passwd"},
                   {"a\\b", "a_b"},
                   {"x...y", "x.y"},
                   {"tab\there", "tab_here"}})
        EXPECT_EQ(safeFileNamePart(c.author), c.safe) << c.author;
}

namespace {

// The error text a report stage leaves in `folder`, before it is packed.
void writeErrorText(const QString& folder)
{
    QFile error(folder + "Error.txt");
    ASSERT_TRUE(error.open(QIODevice::WriteOnly));
    error.write("text");
}

}  // namespace

TEST(ReportPackage, PacksTheTextAndLeavesOutAMissingScreenshot)
{
    quillo::test::TempDir dir;
    const QString folder = dir.path() + "/";
    ASSERT_NO_FATAL_FAILURE(writeErrorText(folder));
    const QString package = buildReportPackage(folder, folder + "Error.txt", "");
    EXPECT_EQ(package, folder + "Error for Quillo Paper.zip");
    EXPECT_TRUE(QFile::exists(folder + "Error for Quillo Paper.txt"));
    EXPECT_FALSE(QFile::exists(folder + "Error.txt"));
    EXPECT_TRUE(QFile::exists(package));
    // No error text file: the report stage cannot go on.
    EXPECT_THROW(buildReportPackage(folder, folder + "Error.txt", ""), Error);
    EXPECT_FALSE(zipFiles(folder + "empty.zip", {folder + "missing.bmp"}));
}

TEST(ReportPackage, WithoutAnAuthorThePackageIsNamedAfterWhatFailed)
{
    struct Case {
        const char* author;
        const char* project;
        const char* package;
    };
    for (Case c : {Case{"Ann Lee", "QuilloReference", "Error for Ann Lee.zip"},
                   {"", "QuilloPaperSynchronizer", "Error for QuilloPaperSynchronizer.zip"},
                   {"  ", "QuilloReference", "Error for QuilloReference.zip"},
                   {"", "", "Error for Quillo Paper.zip"}}) {
        quillo::test::TempDir dir;
        const QString folder = dir.path() + "/";
        ASSERT_NO_FATAL_FAILURE(writeErrorText(folder));
        EXPECT_EQ(buildReportPackage(folder, folder + "Error.txt", c.author, c.project), folder + c.package)
            << c.project;
    }
}

class CrashTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("XDG_CACHE_HOME"); }
    quillo::test::TempDir cache;
};

TEST_F(CrashTest, FatalSignalLeavesACrashFileThatIsOfferedAtTheNextStart)
{
    GTEST_FLAG_SET(death_test_style, "fast");  // the child writes into this test's folder
    EXPECT_DEATH(
        {
            installCrashHandler();
            volatile int* nowhere = nullptr;
            *nowhere = 1;
        },
        "");
    const QStringList pending = pendingCrashReports();
    ASSERT_EQ(pending.size(), 1);
    QFile file(pending[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    EXPECT_TRUE(text.startsWith("Error 65535\nDescription: Exception: Access Violation\n")) << text.toStdString();
    EXPECT_EQ(crashDescription(text), "Exception: Access Violation");

    // Offered at the next start: the question shows error 65535 with the name.
    RecordPrompts prompts;
    FakeSettings settings;
    QString shown;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* form = qobject_cast<ErrorHandlerForm*>(QApplication::activeModalWidget());
        if (!form || !form->isVisible())
            return;
        shown = form->lblErrorString->text();
        forms::press(form->cmdAction(5));
    });
    poll.start();
    EXPECT_EQ(offerPendingCrashReports(), 1);
    EXPECT_TRUE(shown.contains("Error 65535\nDescription: Exception: Access Violation")) << shown.toStdString();
    EXPECT_TRUE(pendingCrashReports().isEmpty());
}
