#include "platform/host/AppState.h"

#include "platform/automation/Error.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/References.h"
#include "tests/support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::host;

// What a macro changes application-wide is kept for the user: a second run
// of the program finds it again, and nothing else is written.
TEST(AppStateTest, KeptPerUserBetweenRuns)
{
    test::TempDir dir;
    const QString addInFile = dir.file(QStringLiteral("Extra.dotm"));
    {
        QFile f(addInFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    {
        HostApplication host;
        EXPECT_EQ(host.Browser()->Target(), wdBrowsePage);
        host.Browser()->setTarget(wdBrowseHeading);
        EXPECT_THROW(host.Browser()->setTarget(13), Error);
        EXPECT_EQ(host.NormalTemplate()->LanguageID(), 1033);
        host.NormalTemplate()->setLanguageID(2057);
        host.CaptionLabels()->Add(QStringLiteral("Fig."));
        host.ListGalleries()->Item(2)->ListTemplates()->Item(1)->ListLevels()->Item(1)->setNumberFormat(
            QStringLiteral("%1)"));
        for (int i = 1; i <= host.AutoCaptions()->Count(); ++i)
            host.AutoCaptions()->Item(i)->setAutoInsert(true);
        host.AutoCaptions()->CancelAutoInsert();
        EXPECT_EQ(host.AddIns()->Count(), 1);
        AddInPtr added = host.AddIns()->Add(addInFile, true);
        EXPECT_TRUE(added->Installed());
        EXPECT_EQ(host.AddIns()->Add(addInFile), added);  // once only
        try {
            host.AddIns()->Add(dir.file(QStringLiteral("missing.dotm")));
            FAIL();
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), 5174);
        }
        host.Quit(word::wdDoNotSaveChanges);
    }
    HostApplication again;
    EXPECT_EQ(again.Browser()->Target(), wdBrowseHeading);
    EXPECT_EQ(again.NormalTemplate()->LanguageID(), 2057);
    EXPECT_TRUE(again.CaptionLabels()->exists(QStringLiteral("Fig.")));
    EXPECT_EQ(again.CaptionLabels()->Count(), 4);
    EXPECT_EQ(again.ListGalleries()->Item(2)->ListTemplates()->Item(1)->ListLevels()->Item(1)->NumberFormat(),
              QStringLiteral("%1)"));
    for (int i = 1; i <= again.AutoCaptions()->Count(); ++i)
        EXPECT_FALSE(again.AutoCaptions()->Item(i)->AutoInsert());
    ASSERT_EQ(again.AddIns()->Count(), 2);
    EXPECT_EQ(again.AddIns()->Item(2)->Name(), QStringLiteral("Extra.dotm"));
    EXPECT_TRUE(again.AddIns()->Item(QStringLiteral("Extra.dotm"))->Installed());

    // Put back for the other tests of this run.
    again.Browser()->setTarget(wdBrowsePage);
    again.NormalTemplate()->setLanguageID(1033);
    deleteUserWordSetting(QStringLiteral("CaptionLabels"));
    deleteUserWordSetting(QStringLiteral("ListGalleries"));
    deleteUserWordSetting(QStringLiteral("AddIns"));
    again.ListGalleries()->Item(2)->Reset(1);
    again.CaptionLabels()->Item(QStringLiteral("Fig."))->Delete();
}
