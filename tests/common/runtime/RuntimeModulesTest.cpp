#include "common/runtime/CommonLogger.h"
#include "common/runtime/GetSpecialFolder.h"
#include "common/runtime/GuaranteedBuild.h"
#include "common/runtime/LanguageExtensions.h"
#include "common/runtime/WindowsVersion.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/ObjectFactory.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <set>

using namespace quillo;
using quillo::test::FakeErrorReport;

namespace {

class Runtime : public ::testing::Test {
protected:
    LibraryContext ctx{QStringLiteral("QuilloLoader")};
    FakeErrorReport::Installation fake;
    ~Runtime() override { rirResetProtector(ctx); }
};

class Thing : public Object {};

}  // namespace

// ---- Object factory -----------------------------------------------------------

TEST_F(Runtime, GuaranteedBuildCreatesARegisteredClassAtOnce)
{
    int registrations = 0;
    ObjectFactory::instance().registerClass("TestLibA.Main2", {}, [] { return std::make_shared<Thing>(); });
    ObjectFactory::instance().addLibrary("TestLibA", [&](ObjectFactory&) { ++registrations; });
    EXPECT_TRUE(std::dynamic_pointer_cast<Thing>(GuaranteedBuild(ctx, "QuilloPaper", "TestLibA")));
    EXPECT_EQ(registrations, 0);
    ObjectFactory::instance().unregisterClass("TestLibA.Main2");
}

TEST_F(Runtime, GuaranteedBuildRegistersTheLibraryWhenTheClassIsMissing)
{
    int registrations = 0;
    ObjectFactory::instance().addLibrary("TestLibB", [&](ObjectFactory& factory) {
        ++registrations;
        factory.registerClass("TestLibB.Main2", {}, [] { return std::make_shared<Thing>(); });
    });
    EXPECT_TRUE(GuaranteedBuild(ctx, "QuilloPaper", "TestLibB"));
    EXPECT_EQ(registrations, 1);
    EXPECT_TRUE(fake->questions.isEmpty());
    ObjectFactory::instance().unregisterClass("TestLibB.Main2");
}

TEST_F(Runtime, GuaranteedBuildReportsTheSecondFailure)
{
    fake->answers = {rirIgnoreLine};
    EXPECT_EQ(GuaranteedBuild(ctx, "QuilloPaper", "NoSuchLibrary"), nullptr);
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 429);
    EXPECT_EQ(fake->questions[0].source, "ObjectFactory");
    EXPECT_EQ(fake->questions[0].procedure, "GuaranteedBuild");
    EXPECT_EQ(fake->questions[0].project, "QuilloLoader");
}

TEST_F(Runtime, RegisterServerGivesTheRealResult)
{
    ObjectFactory::instance().addLibrary("TestLibFails", [](ObjectFactory&) { throw Error(5, "refused"); });
    ObjectFactory::instance().addLibrary("TestLibOk", [](ObjectFactory&) {});
    EXPECT_FALSE(RegisterServer(ctx, "/opt/x/TestLibFails"));
    EXPECT_TRUE(RegisterServer(ctx, "/opt/x/TestLibOk"));
    EXPECT_FALSE(RegisterServer(ctx, "/opt/x/Missing"));
    EXPECT_TRUE(fake->questions.isEmpty());
    EXPECT_TRUE(libraryInstallPath(ctx, "QuilloPaper", "QuilloLoader").endsWith("/Vendrake/QuilloPaper/QuilloLoader"));
}

// ---- Special folders ----------------------------------------------------------

TEST_F(Runtime, SpecialFoldersAreTheUsersAndThePrefix)
{
    EXPECT_EQ(fGetSpecialFolder(ctx, CSIDL_APPDATA),
              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/");
    EXPECT_EQ(fGetSpecialFolder(ctx, CSIDL_PROGRAM_FILES), installPrefix() + "/");
    EXPECT_EQ(fGetSpecialFolder(ctx, CSIDL_COMMON_APPDATA), installPrefix() + "/share/");
    // The test runs from the build tree, so the prefix is the build folder.
    EXPECT_TRUE(QDir(installPrefix()).exists("CMakeCache.txt"));

    QStringList shown;
    ctx.state<SpecialFolderConfig>().messageBox = [&](const QString& text) { shown << text; };
    EXPECT_EQ(fGetSpecialFolder(ctx, 0x99), "");
    EXPECT_EQ(shown, QStringList{"Could not get special folder"});
}

TEST_F(Runtime, FileExistsFindsNormalFilesOnly)
{
    test::TempDir tmp;
    QDir(tmp.path()).mkdir("full");
    QDir(tmp.path()).mkdir("empty");
    for (const char* name : {"full/words.dic", "full/.hidden", "plain.txt"}) {
        QFile file(tmp.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        QString path;
        bool exists;
    } cases[] = {
        {tmp.file("plain.txt"), true},    {tmp.file("missing.txt"), false}, {tmp.file("full"), false},
        {tmp.file("full/"), true},        {tmp.file("empty/"), false},      {tmp.file("full/*.dic"), true},
        {tmp.file("full/w?rds.*"), true}, {tmp.file("full/*.aff"), false},  {tmp.file("full/.hidden"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileExists(ctx, c.path), c.exists) << c.path.toStdString();
}

// ---- Windows version ----------------------------------------------------------

TEST(WindowsVersionTable, NamesAndTests)
{
    const struct {
        quint32 platform, major, minor;
        const char* name;
        bool w2000, xp, vista, w98me;
    } cases[] = {
        {0, 5, 1, "Windows Unknown", true, true, true, false},
        {1, 4, 0, "Windows 95", false, false, false, false},
        {1, 4, 10, "Windows 98", false, false, false, true},
        {1, 4, 90, "Windows ME", false, false, false, true},
        {1, 4, 50, "", true, true, true, false},
        {2, 4, 0, "Windows NT", false, false, false, false},
        {2, 5, 0, "Windows 2000", true, false, false, false},
        {2, 5, 1, "Windows XP", true, true, false, false},
        {2, 5, 2, "Windows 2003 Server", true, true, true, false},
        {2, 5, 3, "", true, true, true, false},
        {2, 6, 0, "Windows Vista", true, true, true, false},
        {2, 6, 1, "Windows Vista", true, true, true, false},
        {2, 6, 2, "Windows Vista", true, true, true, false},
        {2, 7, 0, "", true, true, true, false},
        {3, 6, 0, "", true, true, true, false},
    };
    for (const auto& c : cases) {
        const QString name = windowsVersionName(c.platform, c.major, c.minor);
        EXPECT_EQ(name, QString::fromLatin1(c.name)) << c.platform << " " << c.major << "." << c.minor;
        EXPECT_EQ(isWindows2000OrHigher(name), c.w2000) << c.name;
        EXPECT_EQ(isWindowsXPOrHigher(name), c.xp) << c.name;
        EXPECT_EQ(isWindowsVistaOrHigher(name), c.vista) << c.name;
        EXPECT_EQ(isWindows98OrMe(name), c.w98me) << c.name;
    }
}

TEST_F(Runtime, ThisPlatformIsTheNewestVersionTheTableKnows)
{
    EXPECT_EQ(WindowsVersion(ctx), "Windows Vista");
    EXPECT_TRUE(IsWindows2000OrHigher(ctx));
    EXPECT_TRUE(IsWindowsXPOrHigher(ctx));
    EXPECT_TRUE(IsWindowsVistaOrHigher(ctx));
    EXPECT_FALSE(IsWindows98OrMe(ctx));

    DumpVariables d;
    d("info", platformVersionInfo());
    ASSERT_EQ(d.entries().size(), 6);
    EXPECT_EQ(d.entries()[0].name, "info.dwOSVersionInfoSize");
    EXPECT_EQ(d.entries()[5].name, "info.szCSDVersion");
}

// ---- Log calls ----------------------------------------------------------------

TEST_F(Runtime, OpenLogKeepsTheFirstAddress)
{
    EXPECT_EQ(logWebsiteAddress(ctx), "");
    OpenLog(ctx, 0, "QuilloPaper", "QuilloLoader", "Vendrake");
    EXPECT_EQ(logWebsiteAddress(ctx), "https://www.quillopaper.com");
    OpenLog(ctx, 0, "Other", "QuilloLoader", "Vendrake");
    EXPECT_EQ(logWebsiteAddress(ctx), "https://www.quillopaper.com");
}

TEST_F(Runtime, LogCallsLeaveOnlyTheTrace)
{
    rirInitializeProtector(ctx);
    rirState(ctx).rirTraceParameters = true;
    rirState(ctx).mErrorParams = std::shared_ptr<IErrorReport>(&*fake, [](IErrorReport*) {});
    Log(ctx, "Waiting for toolbar to show up", 1, false, -1);
    EXPECT_EQ(fake->parameters, (QStringList{"str = Waiting for toolbar to show up", "level = 1", "outputTime = False",
                                             "instanceId = -1"}));
    EXPECT_EQ(rirState(ctx).mStack[0].text(), "CommonLogger.Log");
    EXPECT_EQ(rirState(ctx).mStackCalls, 0);
    EXPECT_TRUE(fake->calls.isEmpty());
}

// ---- Random numbers -----------------------------------------------------------

TEST_F(Runtime, RandomNumbersStayInRange)
{
    std::set<qint32> seen;
    for (int i = 0; i < 20000; ++i) {
        const qint32 n = RandomNumber(ctx, 442, 6000);
        ASSERT_GE(n, 442);
        ASSERT_LE(n, 6000);
        seen.insert(n);
    }
    EXPECT_GT(seen.size(), 3000u);  // calls in quick succession differ
    EXPECT_EQ(RandomNumber(ctx, 7, 7), 7);
    for (int i = 0; i < 200; ++i)
        seen.insert(RandomNumber(ctx, 0, 1));
    EXPECT_TRUE(seen.count(0) && seen.count(1));

    fake->answers = {rirIgnoreLine};
    EXPECT_EQ(RandomNumber(ctx, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()), 0);
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 6);
    EXPECT_FALSE(InIDE(ctx));
}
