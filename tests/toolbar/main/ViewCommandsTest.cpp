// The entry class's view commands: reading layout, print preview, the
// hover-dictionary switch with its display, and the quick bookmark's state.
#include "tests/toolbar/main/EntryTestSupport.h"

#include "platform/host/DocumentWindow.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;

namespace {

bool readingLayout(host::HostApplication& word) { return word.ActiveWindow()->View()->ReadingLayout(); }

bool previewShows(host::HostApplication& word)
{
    const QWidget* preview = word.ActiveWindow()->printPreviewWindow();
    return preview && preview->isVisible();
}

}  // namespace

TEST_F(EntryTest, TwoTogglesLeaveTheSwitchAndTellTwice)
{
    start();
    signaller->commands.clear();
    entry->Execute(QStringLiteral("ToggleQuilloXRay"));
    EXPECT_TRUE(info->xray);
    EXPECT_TRUE(handler()->GetPressed(QStringLiteral("KwP23")));
    entry->Execute(QStringLiteral("ToggleQuilloXRay"));
    EXPECT_FALSE(info->xray);
    EXPECT_FALSE(handler()->GetPressed(QStringLiteral("KwP23")));
    EXPECT_EQ(signaller->commands, QStringList(2, kXRayToggled));
}

TEST_F(EntryTest, AToggleQueuedBeforeAnotherIsCountedToo)
{
    start();
    signaller->commands.clear();
    // A second click waits among the messages when the first one runs.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [this] { entry->ToggleQuilloXRay(); }, Qt::QueuedConnection);
    entry->ToggleQuilloXRay();
    EXPECT_FALSE(info->xray);
    EXPECT_EQ(signaller->commands, QStringList(2, kXRayToggled));
}

TEST_F(EntryTest, CompactBarShowsTheSwitchOnItsButton)
{
    startToolbarMode(true, true);
    for (const bool on : {true, false}) {
        entry->Execute(QStringLiteral("ToggleQuilloXRay"));
        const host::CommandBarControlPtr button = bar()->Controls()->Item(14);
        EXPECT_EQ(button->State(), on ? -1 : 0);
        EXPECT_EQ(button->TooltipText(), QStringLiteral("Turn ") + (on ? QStringLiteral("off") : QStringLiteral("on")) +
                                             QStringLiteral(" QuilloXray (Ctrl+Shift+X) It shows synonyms and "
                                                            "dictionary definitions of any word in your document"));
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, FullSizeBarsRepaintTheirSwitch)
{
    startToolbarMode();
    createDocument();
    createDocument();
    log.clear();
    signaller->commands.clear();
    entry->ToggleQuilloXRay();
    EXPECT_EQ(log, (QStringList{"1.UpdateQuilloXRayIcon", "2.UpdateQuilloXRayIcon"}));
    EXPECT_EQ(signaller->commands, QStringList{kXRayToggled});
}

TEST_F(EntryTest, ReadingModeTogglesAndCloseAlwaysLeaves)
{
    startToolbarMode();
    createDocument();
    ASSERT_EQ(registered().size(), 1);
    entry->Execute(QStringLiteral("ReadingMode"));
    EXPECT_TRUE(readingLayout(*word));
    EXPECT_FALSE(bar()->Visible());
    EXPECT_TRUE(registered().isEmpty());
    entry->Execute(QStringLiteral("ReadingModeLayout"));
    EXPECT_FALSE(readingLayout(*word));
    EXPECT_TRUE(bar()->Visible());
    EXPECT_EQ(registered().size(), 1);

    // Outside reading layout, leaving it still gives the window a new
    // toolbar in place of the old one.
    log.clear();
    entry->Execute(QStringLiteral("CloseReadingMode"));
    EXPECT_FALSE(readingLayout(*word));
    EXPECT_TRUE(bar()->Visible());
    EXPECT_EQ(log, (QStringList{"2.Terminate", "3.Initialize"}));
    EXPECT_EQ(registered(), QList<forms::Hwnd>{activeHandle()});
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, PrintPreviewKeepsTheLastWindowsToolbarAndRemovesAnotherAtOnce)
{
    startToolbarMode();
    createDocument();
    entry->Execute(QStringLiteral("FilePrintPreview2"));
    EXPECT_TRUE(previewShows(*word));
    EXPECT_EQ(registered().size(), 1);
    EXPECT_TRUE(entry->registry().moveToolbarFlag());
    EXPECT_FALSE(bar()->Visible());
    entry->Execute(QStringLiteral("ClosePreview"));
    EXPECT_TRUE(bar()->Visible());
    EXPECT_FALSE(entry->registry().moveToolbarFlag());
    EXPECT_EQ(log, (QStringList{"1.Initialize", "1.Terminate", "2.Initialize"}));

    createDocument();
    ASSERT_EQ(registered().size(), 2);
    log.clear();
    entry->Execute(QStringLiteral("FilePrintPreview2"));
    EXPECT_EQ(log, QStringList{"3.Terminate"});
    EXPECT_FALSE(entry->registry().moveToolbarFlag());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, TheViewsCloseForEveryWordVersion)
{
    // No version edits e-mail in this Word, so closing the preview always
    // closes it.
    const char* versions[] = {"9.0", "11.0", "12.0"};
    for (const char* version : versions) {
        SCOPED_TRACE(version);
        entry = std::make_shared<toolbar::Main2>();
        if (QLatin1String(version) == QLatin1String("12.0")) {
            setWordVersion(QStringLiteral("12.0"));
            start();
        } else {
            startToolbarMode(true, true);
            setWordVersion(QString::fromLatin1(version));
        }
        openDocument();
        entry->Execute(QStringLiteral("FilePrintPreview2"));
        ASSERT_TRUE(previewShows(*word));
        entry->Execute(QStringLiteral("ClosePreview"));
        EXPECT_FALSE(previewShows(*word));
        entry->Quit();
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, RibbonModeViewsChangeOnlyTheView)
{
    start();
    openDocument();
    entry->Execute(QStringLiteral("ReadingMode"));
    EXPECT_TRUE(readingLayout(*word));
    entry->Execute(QStringLiteral("CloseReadingMode"));
    EXPECT_FALSE(readingLayout(*word));
    EXPECT_FALSE(bar()->Visible());
    EXPECT_EQ(entry->registry().toolbars(), nullptr);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, QuickBookmarkItemFollowsAndAMissingItemChangesNothing)
{
    startToolbarMode(true, true);
    const host::CommandBarControlsPtr menu = bar()->Controls()->Item(1)->Controls();
    const host::CommandBarControlPtr item = menu->Item(QStringLiteral("Go to quick bookmark"));
    ASSERT_FALSE(item->Enabled());
    entry->EnableGotoQuickBookmark(true);
    EXPECT_TRUE(item->Enabled());
    item->Delete();
    entry->EnableGotoQuickBookmark(false);
    EXPECT_TRUE(errors->questions.isEmpty());

    // Ribbon mode: the handler's control.
    entry->Quit();
    entry = std::make_shared<toolbar::Main2>();
    setWordVersion(QStringLiteral("12.0"));
    start();
    createDocument();
    for (const bool value : {true, false}) {
        entry->EnableGotoQuickBookmark(value);
        EXPECT_EQ(handler()->GetEnabled(QStringLiteral("KwP16")), value);
    }
}
