#include "platform/registry/VbSettings.h"

#include "platform/automation/Error.h"
#include "tests/support/TempDir.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace quillo::registry;
using quillo::Error;
using quillo::test::TempDir;

using quillo::test::errorOf;
namespace {

}  // namespace

TEST(VbSettings, SaveGetAndListInTheVbArea)
{
    TempDir dir;
    RegistryStore store(RegistryStore::Options{dir.path(), dir.path(), false});
    const QString app = QStringLiteral("KwPaper");
    EXPECT_EQ(getSetting(store, app, QStringLiteral("Init"), QStringLiteral("rirTrace")), QString());
    EXPECT_EQ(getSetting(store, app, QStringLiteral("Init"), QStringLiteral("rirTrace"), QStringLiteral("0")),
              QStringLiteral("0"));

    saveSetting(store, app, QStringLiteral("Init"), QStringLiteral("rirTrace"), QStringLiteral("1"));
    saveSetting(store, app, QStringLiteral("Init"), QStringLiteral("Other"), QStringLiteral(""));
    EXPECT_EQ(getSetting(store, app, QStringLiteral("INIT"), QStringLiteral("RIRTRACE"), QStringLiteral("0")),
              QStringLiteral("1"));
    EXPECT_EQ(getSetting(store, app, QStringLiteral("Init"), QStringLiteral("Other"), QStringLiteral("x")), QString());
    EXPECT_EQ(store
                  .value(Hive::CurrentUser, QStringLiteral("Software\\VB and VBA Program Settings\\KwPaper\\Init"),
                         QStringLiteral("rirTrace"))
                  ->toString(),
              QStringLiteral("1"));

    const auto all = getAllSettings(store, app, QStringLiteral("Init"));
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0], qMakePair(QStringLiteral("rirTrace"), QStringLiteral("1")));
    EXPECT_EQ(all[1], qMakePair(QStringLiteral("Other"), QString()));
    EXPECT_TRUE(getAllSettings(store, app, QStringLiteral("Missing")).isEmpty());
}

TEST(VbSettings, DeleteSettingByKeySectionAndApplication)
{
    TempDir dir;
    RegistryStore store(RegistryStore::Options{dir.path(), dir.path(), false});
    const QString app = QStringLiteral("App");
    saveSetting(store, app, QStringLiteral("S1"), QStringLiteral("a"), QStringLiteral("1"));
    saveSetting(store, app, QStringLiteral("S1"), QStringLiteral("b"), QStringLiteral("2"));
    saveSetting(store, app, QStringLiteral("S2"), QStringLiteral("c"), QStringLiteral("3"));

    deleteSetting(store, app, QStringLiteral("S1"), QStringLiteral("a"));
    EXPECT_EQ(getSetting(store, app, QStringLiteral("S1"), QStringLiteral("a"), QStringLiteral("gone")),
              QStringLiteral("gone"));
    EXPECT_EQ(getSetting(store, app, QStringLiteral("S1"), QStringLiteral("b")), QStringLiteral("2"));

    deleteSetting(store, app, QStringLiteral("S1"));
    EXPECT_FALSE(store.keyExists(Hive::CurrentUser, vbSettingsKey(app, QStringLiteral("S1"))));
    EXPECT_EQ(getSetting(store, app, QStringLiteral("S2"), QStringLiteral("c")), QStringLiteral("3"));

    deleteSetting(store, app);  // the application with every section
    EXPECT_FALSE(store.keyExists(Hive::CurrentUser, vbSettingsKey(app)));
    EXPECT_TRUE(store.keyExists(Hive::CurrentUser, QStringLiteral("Software\\VB and VBA Program Settings")));
}

TEST(VbSettings, VbErrorsForMissingOrEmptyNames)
{
    TempDir dir;
    RegistryStore store(RegistryStore::Options{dir.path(), dir.path(), false});
    saveSetting(store, QStringLiteral("App"), QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
    struct Case {
        const char* label;
        std::function<void()> call;
    };
    const std::vector<Case> cases{
        {"delete missing key",
         [&] { deleteSetting(store, QStringLiteral("App"), QStringLiteral("S"), QStringLiteral("none")); }},
        {"delete missing section", [&] { deleteSetting(store, QStringLiteral("App"), QStringLiteral("None")); }},
        {"delete missing application", [&] { deleteSetting(store, QStringLiteral("None")); }},
        {"save with empty application",
         [&] { saveSetting(store, QString(), QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")); }},
        {"save with empty section",
         [&] { saveSetting(store, QStringLiteral("App"), QString(), QStringLiteral("k"), QStringLiteral("v")); }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.call), 5) << c.label;
    EXPECT_EQ(getSetting(store, QStringLiteral("App"), QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("v"));
}
