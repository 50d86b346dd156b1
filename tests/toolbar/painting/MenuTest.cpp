// The product's drop-down menu: the captions Menu keeps in step.
#include "tests/toolbar/main/EntryTestSupport.h"

#include "toolbar/painting/Menu.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;

namespace {

QString itemCaption(const host::CommandBarPtr& bar, int index)
{
    return bar->Controls()->Item(1)->Controls()->Item(index)->Caption();
}

}  // namespace

TEST_F(EntryTest, MenuChangesNothingWithoutADocument)
{
    startToolbarMode(true, true);
    const QString title = bar()->Controls()->Item(1)->Caption();
    const QString first = itemCaption(bar(), 1);
    toolbar::Menu menu;
    menu.ToggleFootnoteEndnoteUI();
    menu.ProductNameChanged(QStringLiteral("Other"));
    EXPECT_EQ(bar()->Controls()->Item(1)->Caption(), title);
    EXPECT_EQ(itemCaption(bar(), 1), first);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, MenuTakesTheProductNameAndKeepsTheFaceWithoutAnIcon)
{
    startToolbarMode(true, true);
    openDocument();
    toolbar::Menu().ProductNameChanged(QStringLiteral("QuilloPaper"));
    EXPECT_EQ(bar()->Controls()->Item(1)->Caption(), QStringLiteral("quillopaper"));
    EXPECT_EQ(itemCaption(bar(), 18), QStringLiteral("&Apply QuilloPaper to this document..."));
    EXPECT_EQ(itemCaption(bar(), 19), QStringLiteral("C&onfigure QuilloPaper..."));
    EXPECT_TRUE(bar()->Controls()->Item(1)->Controls()->Item(18)->Picture().isNull());
    // Found by the product name still: the bar compares without "&" and case.
    entry->EnableGotoQuickBookmark(true);
    EXPECT_TRUE(bar()->Controls()->Item(1)->Controls()->Item(QStringLiteral("Go to quick bookmark"))->Enabled());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, MenuItemsFollowTheOutputTypeAndTheSwitch)
{
    startToolbarMode(true, true);
    const word::DocumentPtr doc = openDocument();
    CommonPropertyFunctions::InitializeDocumentValueMap(toolbar::context(), doc);
    CommonPropertyFunctions::setOutputType(toolbar::context(), QStringLiteral("footnote"));
    info->xray = false;
    toolbar::Menu().ToggleFootnoteEndnoteUI();
    EXPECT_EQ(itemCaption(bar(), 1), QStringLiteral("Start QuilloLibrary or &Insert Footnote / Reference entry..."));
    EXPECT_EQ(itemCaption(bar(), 2), QStringLiteral("&Paste Footnote / Reference entry..."));
    EXPECT_EQ(itemCaption(bar(), 20), QStringLiteral("&Turn on QuilloXray"));

    // A menu of 19 items: 1 and 2 set, then a silent end.
    bar()->Controls()->Item(1)->Controls()->Item(20)->Delete();
    CommonPropertyFunctions::setOutputType(toolbar::context(), QStringLiteral("endnote"));
    toolbar::Menu().ToggleFootnoteEndnoteUI();
    EXPECT_EQ(itemCaption(bar(), 1), QStringLiteral("Start QuilloLibrary or &Insert Endnote / Reference entry..."));
    EXPECT_EQ(itemCaption(bar(), 2), QStringLiteral("&Paste Endnote / Reference entry..."));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, MenuOffersFindWhileTheManualIsActive)
{
    startToolbarMode(true, true);
    const host::CommandBarControlsPtr items = bar()->Controls()->Item(1)->Controls();
    items->Item(3)->setCaption(QStringLiteral("Open User &Manual"));  // two items of the old caption
    openDocumentNamed(QStringLiteral("QuilloPaper user manual.doc"));
    toolbar::Menu menu;
    menu.Activate();
    EXPECT_EQ(items->Item(3)->Caption(), QStringLiteral("&Find..."));
    EXPECT_EQ(items->Item(15)->Caption(), QStringLiteral("Open User &Manual"));
    items->Item(15)->setCaption(QStringLiteral("Open User &Manual"));
    items->Item(3)->setCaption(QStringLiteral("&Hunt for References..."));
    menu.Activate();
    EXPECT_EQ(items->Item(15)->Caption(), QStringLiteral("&Find..."));
    menu.Activate();  // nothing with the old caption left
    EXPECT_EQ(items->Item(15)->Caption(), QStringLiteral("&Find..."));
    openDocument();
    menu.Activate();
    EXPECT_EQ(items->Item(15)->Caption(), QStringLiteral("Open User &Manual"));
    EXPECT_TRUE(errors->questions.isEmpty());
}
