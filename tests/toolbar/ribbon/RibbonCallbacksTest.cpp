// The ribbon handler's answers to Word's callbacks, its commands, and the
// refresh requests that the toolbar library's reports make.
#include "tests/support/FakeErrorReport.h"
#include "tests/toolbar/ribbon/RibbonTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quillo;
using namespace quillo::test;

namespace {

QString kwp(int n) { return QStringLiteral("KwP") + QString::number(n); }

const int kControls[] = {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};

}  // namespace

TEST(RibbonCallbacks, ProductLabelsFollowTheProductName)
{
    RibbonFixture r;
    r.attachRibbon();
    struct Case {
        int control;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {0, "Apply QuilloPaper", "Apply Other"},
        {1, "Configure QuilloPaper", "Configure Other"},
        {26, "Use QuilloPaper", "Use Other"},
        {2, "", ""},
        {23, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.handler->GetLabel(kwp(c.control)), QString::fromUtf8(c.before)) << c.control;
    r.handler->productNameChanged(QStringLiteral("Other"));
    for (const Case& c : cases)
        EXPECT_EQ(r.handler->GetLabel(kwp(c.control)), QString::fromUtf8(c.after)) << c.control;
    EXPECT_EQ(r.ui->requests,
              (QStringList{"InvalidateControl KwP0", "InvalidateControl KwP1", "InvalidateControl KwP26"}));
    // Every "PN" of the name is left alone: one pass over the template.
    r.handler->productNameChanged(QStringLiteral("PNPN"));
    EXPECT_EQ(r.handler->GetLabel(kwp(26)), QStringLiteral("Use PNPN"));
}

TEST(RibbonCallbacks, EnabledStatesFollowTheTwoFlags)
{
    struct Case {
        bool quickBookmark;
        bool toolbar;
        bool control16, control19, others;
    };
    const Case cases[] = {
        {false, true, false, true, true},
        {true, true, true, true, true},
        {true, false, false, true, false},
        {false, false, false, true, false},
    };
    for (const Case& c : cases) {
        RibbonFixture r;
        r.handler->EnableGotoQuickBookmark(c.quickBookmark);
        r.handler->EnableToolbar(c.toolbar);
        SCOPED_TRACE(testing::Message() << c.quickBookmark << c.toolbar);
        EXPECT_EQ(r.handler->GetEnabled(kwp(16)), c.control16);
        EXPECT_EQ(r.handler->GetEnabled(kwp(19)), c.control19);
        for (int n : kControls)
            if (n != 16 && n != 19) {
                EXPECT_EQ(r.handler->GetEnabled(kwp(n)), c.others) << n;
            }
    }
}

TEST(RibbonCallbacks, PressedStateAndScreenTipBelongToTheToggleOnly)
{
    RibbonFixture r;
    EXPECT_FALSE(r.handler->GetPressed(kwp(23)));
    EXPECT_EQ(r.handler->GetScreentip(kwp(23)), QStringLiteral("Turn QuilloXray on"));
    r.handler->UpdateQuilloXRayIcon(true);
    EXPECT_TRUE(r.handler->GetPressed(kwp(23)));
    EXPECT_EQ(r.handler->GetScreentip(kwp(23)), QStringLiteral("Turn QuilloXray off"));
    for (int n : {0, 5, 16, 22, 26}) {
        EXPECT_FALSE(r.handler->GetPressed(kwp(n))) << n;
        EXPECT_EQ(r.handler->GetScreentip(kwp(n)), QString()) << n;
    }
}

TEST(RibbonCallbacks, ApplyPictureDependsOnTheExactProductName)
{
    struct Case {
        const char* name;
        int control;
        int picture;  // 0: none
    };
    const Case cases[] = {
        {"QuilloPaper", 0, 102}, {"QuilloPaper", 26, 102}, {"QuilloPaper", 1, 0},
        {"quillopaper", 0, 318}, {"quillopaper", 26, 318}, {"quillopaper", 1, 0},
    };
    for (const Case& c : cases) {
        RibbonFixture r(QString::fromUtf8(c.name));
        const auto picture = r.handler->GetImage(kwp(c.control));
        SCOPED_TRACE(testing::Message() << c.name << " " << c.control);
        if (c.picture == 0) {
            EXPECT_EQ(picture, nullptr);
            EXPECT_TRUE(r.signaller->iconsAsked.isEmpty());
        } else {
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(r.signaller->iconsAsked, QList<qint32>{c.picture});
            EXPECT_EQ(picture->data().size(), toolbarResourceBytes(c.picture).size());
        }
    }
}

TEST(RibbonCallbacks, LoadImageServesThePictureTable)
{
    FakeErrorReport::Installation fake;
    RibbonFixture r;
    struct Case {
        const char* id;
        int picture;  // 0: none
    };
    const Case cases[] = {{"13", 212}, {"14", 213}, {"15", 211}, {"5", 303}, {"23", 314},
                          {"19", 215}, {"2", 0},    {"24", 0},   {"25", 0}};
    for (const Case& c : cases) {
        r.signaller->iconsAsked.clear();
        const auto picture = r.handler->LoadImage(Variant(QString::fromLatin1(c.id)));
        EXPECT_EQ(picture != nullptr, c.picture != 0) << c.id;
        // Compared as a standard vector: Qt's comparison of two empty lists
        // hands a null pointer to memcmp.
        const std::vector<qint32> asked(r.signaller->iconsAsked.begin(), r.signaller->iconsAsked.end());
        EXPECT_EQ(asked, c.picture ? std::vector<qint32>{c.picture} : std::vector<qint32>{}) << c.id;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
    // Outside the table, and not a number: failures for the error layer.
    for (const char* id : {"27", "-1", "x"}) {
        fake->questions.clear();
        EXPECT_EQ(r.handler->LoadImage(Variant(QString::fromLatin1(id))), nullptr);
        ASSERT_FALSE(fake->questions.isEmpty()) << id;
        EXPECT_EQ(fake->questions.first().number, QString::fromLatin1(id) == QLatin1String("x") ? 13 : 9) << id;
        EXPECT_EQ(fake->questions.first().project, QStringLiteral("QuilloRibbon"));
        EXPECT_EQ(fake->questions.first().source, QStringLiteral("Main2"));
    }
}

TEST(RibbonCallbacks, PictureTableKeepsTheApplyPictureOfItsFirstUse)
{
    RibbonFixture r(QStringLiteral("Other"));
    r.handler->LoadImage(Variant(QStringLiteral("13")));
    r.handler->productNameChanged(QStringLiteral("QuilloPaper"));
    // Slot 0 was filled with 318 and is not filled again.
    r.signaller->iconsAsked.clear();
    r.handler->LoadImage(Variant(QStringLiteral("0")));
    EXPECT_EQ(r.signaller->iconsAsked, QList<qint32>{318});
    // GetImage works its picture out at each call.
    r.signaller->iconsAsked.clear();
    r.handler->GetImage(kwp(0));
    EXPECT_EQ(r.signaller->iconsAsked, QList<qint32>{102});
}

TEST(RibbonCallbacks, EveryControlRunsItsCommand)
{
    RibbonFixture r;
    const std::pair<int, const char*> commands[] = {
        {0, "ApplyQuilloPaper"},
        {1, "ConfigureQuilloPaper"},
        {2, "SubmitPaperForEditing"},
        {5, "InsertReference"},
        {6, "ToolbarPasteReference"},
        {7, "QuilloHunt"},
        {8, "StartNewChapter"},
        {9, "ApplyHeading1Format"},
        {10, "ApplyHeading2Format"},
        {11, "ApplyHeading3Format"},
        {12, "ApplyHeading4Format"},
        {13, "ApplyParagraphFormat"},
        {14, "ApplyQuotationFormat"},
        {15, "UpdateFrontMatter"},
        {16, "GoToQuickBookmark"},
        {17, "SetQuickBookmark"},
        {18, "GotoPage"},
        {19, "OpenUserManual"},
        {20, "InsertTable"},
        {21, "InsertFigure"},
        {22, "InsertCrossReference"},
        {23, "ToggleQuilloXRay"},
        {24, "BrowseQuilloSupport"},
        {25, "DeleteEditingHints"},
        {26, "UseQuilloPaper"},
    };
    for (const auto& [control, command] : commands) {
        r.signaller->commands.clear();
        r.handler->RibbonCallback(kwp(control), false);
        EXPECT_EQ(r.signaller->commands, QStringList{QString::fromLatin1(command)}) << control;
    }
    // The toggle's pressed state is not used.
    r.signaller->commands.clear();
    r.handler->RibbonCallback(kwp(23), true);
    EXPECT_EQ(r.signaller->commands, QStringList{"ToggleQuilloXRay"});
    EXPECT_FALSE(r.handler->GetPressed(kwp(23)));
}

TEST(RibbonCallbacks, RefreshRequestsOnlyWhereTheStateChanged)
{
    RibbonFixture r;
    // Before Word reports the ribbon: the fields change, nothing is asked.
    r.handler->EnableToolbar(false);
    for (int n : kControls)
        EXPECT_EQ(r.handler->GetEnabled(kwp(n)), n == 19) << n;
    r.attachRibbon();
    EXPECT_TRUE(r.ui->requests.isEmpty());

    r.handler->EnableGotoQuickBookmark(true);
    r.handler->EnableGotoQuickBookmark(true);
    EXPECT_EQ(r.ui->requests, QStringList{"InvalidateControl KwP16"});
    r.ui->requests.clear();
    r.handler->UpdateQuilloXRayIcon(true);
    r.handler->UpdateQuilloXRayIcon(true);
    EXPECT_EQ(r.ui->requests, (QStringList{"InvalidateControl KwP23", "InvalidateControl KwP23"}));
    r.ui->requests.clear();
    r.handler->EnableToolbar(false);
    EXPECT_TRUE(r.ui->requests.isEmpty());
    r.handler->EnableToolbar(true);
    EXPECT_EQ(r.ui->requests, QStringList{"Invalidate"});
}

TEST(RibbonCallbacks, HostileIdsFailThroughTheLayerOrGiveADefinedAnswer)
{
    FakeErrorReport::Installation fake;
    RibbonFixture r;
    struct Case {
        QString id;
        int error;  // 0: answered without failure; -1: any failure
        bool enabled;
    };
    const Case cases[] = {
        {QString(), 13, false},
        {QStringLiteral("KwP"), 13, false},
        {QStringLiteral("KwP-1"), 0, true},
        {QStringLiteral("KwP 5"), 0, true},
        {QStringLiteral("KwP99999"), 6, false},
        {QStringLiteral("kwp5"), 13, false},
        {QStringLiteral("KwPx"), 13, false},
        {QStringLiteral("KwP") + QString(10000, QLatin1Char('9')), -1, false},
        {QString(10000, QLatin1Char('x')), 13, false},
    };
    for (const Case& c : cases) {
        fake->questions.clear();
        SCOPED_TRACE(c.id.left(12).toStdString());
        EXPECT_EQ(r.handler->GetEnabled(c.id), c.enabled);
        EXPECT_EQ(r.handler->GetLabel(c.id), QString());
        EXPECT_EQ(r.handler->GetImage(c.id), nullptr);
        if (c.error == 0) {
            EXPECT_TRUE(fake->questions.isEmpty());
        } else {
            ASSERT_FALSE(fake->questions.isEmpty());
            if (c.error > 0) {
                EXPECT_EQ(fake->questions.first().number, c.error);
            }
            EXPECT_EQ(fake->questions.first().procedure, QStringLiteral("GetEnabled"));
            // A click on a bad id runs nothing.
            r.handler->RibbonCallback(c.id, false);
            EXPECT_TRUE(r.signaller->commands.isEmpty());
        }
    }
    // A click on a number outside the table runs nothing.
    fake->questions.clear();
    r.handler->RibbonCallback(QStringLiteral("KwP-1"), false);
    EXPECT_TRUE(r.signaller->commands.isEmpty());
    ASSERT_FALSE(fake->questions.isEmpty());
    EXPECT_EQ(fake->questions.first().number, 9);
}

TEST(RibbonCallbacks, RibbonPropertyTakesOnlyARibbonObject)
{
    FakeErrorReport::Installation fake;
    RibbonFixture r;
    r.handler->ribbon(std::make_shared<Dictionary>());
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions.first().number, 13);
    r.handler->UpdateQuilloXRayIcon(true);
    EXPECT_TRUE(r.ui->requests.isEmpty());
}

TEST(RibbonCallbacks, AddInForwardsTheNineCallbackNames)
{
    FakeErrorReport::Installation fake;
    RibbonFixture r;
    host::IRibbonExtensibility& addIn = *r.handler;
    auto control = [](int n) {
        return Variant(std::static_pointer_cast<Object>(std::make_shared<host::RibbonControl>(kwp(n), QString())));
    };
    addIn.RibbonCallback(QStringLiteral("ribbonLoaded"), {Variant(std::static_pointer_cast<Object>(r.ui))});
    r.handler->UpdateQuilloXRayIcon(true);
    EXPECT_EQ(r.ui->requests, QStringList{"InvalidateControl KwP23"});
    EXPECT_NE(addIn.RibbonCallback(QStringLiteral("loadImage"), {Variant(QStringLiteral("13"))}).object(), nullptr);
    EXPECT_NE(addIn.RibbonCallback(QStringLiteral("GetImage"), {control(26)}).object(), nullptr);
    EXPECT_EQ(addIn.RibbonCallback(QStringLiteral("GetLabel"), {control(26)}).toString(),
              QStringLiteral("Use QuilloPaper"));
    EXPECT_FALSE(vb::CBool(addIn.RibbonCallback(QStringLiteral("GetEnabled"), {control(16)})));
    EXPECT_TRUE(vb::CBool(addIn.RibbonCallback(QStringLiteral("GetPressed"), {control(23)})));
    EXPECT_EQ(addIn.RibbonCallback(QStringLiteral("GetScreenTip"), {control(23)}).toString(),
              QStringLiteral("Turn QuilloXray off"));
    addIn.RibbonCallback(QStringLiteral("RibbonCallback"), {control(9)});
    addIn.RibbonCallback(QStringLiteral("RibbonCallbackToggleButton"), {control(23), Variant(false)});
    EXPECT_EQ(r.signaller->commands, (QStringList{"ApplyHeading1Format", "ToggleQuilloXRay"}));
    EXPECT_TRUE(fake->questions.isEmpty());
    // Any other name, and a control callback without a control, fail through the layer.
    addIn.RibbonCallback(QStringLiteral("ScreenTip"), {control(23)});
    addIn.RibbonCallback(QStringLiteral("onAction"), {control(9)});
    addIn.RibbonCallback(QStringLiteral("GetLabel"), {});
    ASSERT_EQ(fake->questions.size(), 3);
    EXPECT_EQ(fake->questions[0].number, 438);
    EXPECT_EQ(fake->questions[1].number, 438);
    EXPECT_EQ(fake->questions[2].number, 424);
    EXPECT_EQ(r.signaller->commands.size(), 2);
}

TEST(RibbonCallbacks, AfterTheToolbarLibraryQuitPicturesAreMissing)
{
    FakeErrorReport::Installation fake;
    RibbonFixture r;
    r.signaller->quit = true;
    EXPECT_EQ(r.handler->GetImage(kwp(0)), nullptr);
    EXPECT_EQ(r.handler->LoadImage(Variant(QStringLiteral("5"))), nullptr);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(RibbonCallbacks, HandlerIsCreatedByItsProgIdAsBothInterfaces)
{
    ObjectFactory factory;
    registerQuilloRibbon(factory);
    const ObjectPtr object = factory.create(QString::fromLatin1(ribbon::kProgId));
    EXPECT_NE(std::dynamic_pointer_cast<toolbar::IRibbonHandler>(object), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<host::IRibbonExtensibility>(object), nullptr);
    EXPECT_NE(factory.create(QString::fromLatin1(ribbon::kClassId)), nullptr);
}

TEST(RibbonCallbacks, DumpListsTheHandlersFieldsInOrder)
{
    FakeErrorReport::Installation fake;
    fake->answers = {rirDoDumpVariable};
    RibbonFixture r;
    r.handler->LoadImage(Variant(QStringLiteral("x")));
    // The layer writes a module's plain values before its objects, each
    // group in the order the module names them.
    QStringList fields;
    for (const QString& line : fake->dumpLines) {
        const QString field = line.section(QLatin1Char('|'), 0, 0).section(QLatin1Char(' '), -1);
        if (field.startsWith(QLatin1Char('m')) && !fields.contains(field))
            fields.append(field);
    }
    EXPECT_EQ(fields, (QStringList{"mEnabled", "mQuickBookmarkEnabled", "mProductName", "mXRayOn", "mRibbon",
                                   "mTransparentGifLoader", "mEventSignaller", "mProductNameSensitiveControls"}));
}
