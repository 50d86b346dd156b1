// The compact form of the product's bar: what the switch sets on Word's bar,
// what a second run renews, and the toolbars it removes.
#include "tests/toolbar/main/EntryTestSupport.h"

#include "common/runtime/LoadImageFromResource.h"
#include "tests/toolbar/painting/PaintingSupport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;

namespace {

// The colours of control i's face against those of the picture it comes from.
bool showsPicture(const host::CommandBarControlPtr& control, qint16 picture)
{
    const std::shared_ptr<Picture> expected = LoadResGifJpgBmp(toolbar::context(), picture);
    return expected && !control->Picture().isNull() &&
           test::coloursOf(control->Picture()) == test::coloursOf(expected->image());
}

host::CommandBarControlPtr shrinkItem(const host::CommandBarPtr& bar)
{
    return bar->Controls()->Item(1)->Controls()->Item(QStringLiteral("&Shrink Toolbar"));
}

}  // namespace

TEST_F(EntryTest, TheSwitchMakesTheFullSizeBarCompact)
{
    startToolbarMode();
    createDocument();
    createDocument();
    ASSERT_EQ(registered().size(), 2);
    ASSERT_EQ(bar()->Controls()->Count(), 16);
    ASSERT_GT(bar()->Controls()->Item(1)->Height(), 22);
    // The apply button's tip follows the product name, as a change of the
    // name sets it before the switch.
    toolbar::ToolbarUtilities::ProductNameChanged(info->name);
    signaller->commands.clear();

    entry->Execute(QStringLiteral("ShrinkToolbar"));
    EXPECT_TRUE(entry->smallToolbar());
    EXPECT_TRUE(entry->hasShrunkToolbar());
    EXPECT_TRUE(registered().isEmpty());
    EXPECT_EQ(log.filter(QStringLiteral(".Terminate")).size(), 2);
    const host::CommandBarControlsPtr controls = bar()->Controls();
    ASSERT_EQ(controls->Count(), 15);
    EXPECT_TRUE(bar()->Visible());
    EXPECT_EQ(bar()->Protection(), host::msoBarNoCustomize);
    EXPECT_EQ(controls->Item(1)->Height(), 22);
    EXPECT_FALSE(shrinkItem(bar())->Visible());
    for (int i = 2; i <= 15; ++i) {
        SCOPED_TRACE(i);
        const host::CommandBarControlPtr c = controls->Item(i);
        EXPECT_EQ(c->Width(), 22);
        EXPECT_EQ(c->Height(), 22);
        EXPECT_TRUE(showsPicture(c, qint16(200 + i)));
        if (i != 14) {
            EXPECT_EQ(c->TooltipText(), toolbar::ToolbarUtilities::tooltipText(qint16(i), true));
        }
    }
    EXPECT_EQ(controls->Item(3)->TooltipText(), QStringLiteral("Insert Reference entry... (Ctrl+Shift+F)"));
    EXPECT_EQ(controls->Item(15)->TooltipText(), QStringLiteral("Open User Manual"));
    EXPECT_EQ(controls->Item(14)->TooltipText(), toolbar::ToolbarUtilities::xrayCaption(false));
    EXPECT_EQ(signaller->commands, QStringList{kXRayToggled});

    // Later calls, Quit's among them, find no toolbar to remove.
    log.clear();
    entry->Quit();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(errors->questions.isEmpty());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(EntryTest, ACompactBarGetsItsTipsAndTheApplyPictureAgainAndNothingElse)
{
    startToolbarMode();
    createDocument();
    entry->Execute(QStringLiteral("ShrinkToolbar"));
    const host::CommandBarControlsPtr controls = bar()->Controls();
    ASSERT_EQ(controls->Count(), 15);
    controls->Item(2)->setPicture(QImage());
    controls->Item(3)->setPicture(QImage());
    controls->Item(4)->setTooltipText(QStringLiteral("changed"));
    controls->Item(5)->setWidth(30);
    shrinkItem(bar())->setVisible(true);

    entry->Execute(QStringLiteral("ShrinkToolbar"));
    EXPECT_EQ(controls->Count(), 15);
    EXPECT_TRUE(showsPicture(controls->Item(2), 202));
    EXPECT_TRUE(controls->Item(3)->Picture().isNull());
    EXPECT_EQ(controls->Item(4)->TooltipText(), QStringLiteral("Paste Reference entry... (Alt+P)"));
    EXPECT_EQ(controls->Item(5)->Width(), 30);
    EXPECT_TRUE(shrinkItem(bar())->Visible());
    EXPECT_EQ(bar()->Protection(), host::msoBarNoCustomize);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, AMenuWithoutTheShrinkItemKeepsEveryItem)
{
    startToolbarMode();
    createDocument();
    shrinkItem(bar())->Delete();
    entry->Execute(QStringLiteral("ShrinkToolbar"));
    for (const host::CommandBarControlPtr& item : bar()->Controls()->Item(1)->Controls()->all())
        EXPECT_TRUE(item->Visible()) << item->Caption().toStdString();
    EXPECT_EQ(bar()->Controls()->Item(1)->Height(), 22);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, ShrinkToolbarChangesNothingOnTheRibbon)
{
    start();
    openDocument();
    entry->Execute(QStringLiteral("ShrinkToolbar"));
    EXPECT_EQ(bar()->Controls()->Count(), 16);
    EXPECT_GT(bar()->Controls()->Item(1)->Height(), 22);
    EXPECT_TRUE(shrinkItem(bar())->Visible());
}

// A change of the product name repaints every registered toolbar, in the
// registry's order, and passes over entries that hold nothing.
TEST_F(EntryTest, TheRedrawAfterANameChangeSkipsEmptyEntries)
{
    startToolbarMode(true, true);
    createDocument();
    const std::shared_ptr<Dictionary> entries = entry->registry().toolbars();
    ASSERT_TRUE(entries);
    auto first = std::make_shared<RecordingToolbar>(log, 1);
    auto second = std::make_shared<RecordingToolbar>(log, 2);
    entries->Add(Variant(forms::Hwnd(101)), Variant(ObjectPtr(first)));
    entries->Add(Variant(forms::Hwnd(102)), Variant::nothing());
    entries->Add(Variant(forms::Hwnd(103)), Variant(ObjectPtr(second)));
    entries->Add(Variant(forms::Hwnd(104)), Variant());
    log.clear();

    entry->ProductNameChanged();
    EXPECT_EQ(log.filter(QStringLiteral(".Redraw")), (QStringList{"1.Redraw", "2.Redraw"}));
    EXPECT_EQ(entries->Count(), 4);
    EXPECT_TRUE(errors->questions.isEmpty()) << errorNumbers().size();
}
