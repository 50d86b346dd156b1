#include "toolbar/utilities/ToolbarUtilities.h"

#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/word/om/Application.h"
#include "tests/toolbar/utilities/ToolbarTestSupport.h"
#include "toolbar/Library.h"
#include "toolbar/interfaces/IAdvertisementsFactory.h"
#include "toolbar/painting/IPictureDispUtilities.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::toolbar;

using test::marked;
using ButtonTableTest = test::ToolbarWordTest;

TEST_F(ButtonTableTest, FromWord2007OnOnlyTheSettingsAndTheNameAreKept)
{
    setWordVersion(QStringLiteral("12.0"));
    start();
    EXPECT_EQ(ToolbarUtilities::serviceSettings(), info);
    EXPECT_FALSE(ToolbarUtilities::converter());
    EXPECT_FALSE(ToolbarUtilities::adFactory());
    for (qint16 slot = 0; slot <= 16; ++slot) {
        EXPECT_FALSE(ToolbarUtilities::EnableList(slot)) << slot;
        EXPECT_EQ(ToolbarUtilities::tooltipText(slot, true), QString()) << slot;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonTableTest, BeforeWord2007TheTableIsFilled)
{
    start();
    EXPECT_TRUE(ToolbarUtilities::converter());
    EXPECT_TRUE(ToolbarUtilities::adFactory());
    EXPECT_EQ(ToolbarUtilities::tooltipText(2, true), QString());  // until the product name is given
    ToolbarUtilities::ProductNameChanged(QStringLiteral("QuilloPaper"));
    EXPECT_EQ(ToolbarUtilities::tooltipText(2, true), QStringLiteral("Apply QuilloPaper to this document..."));
    ToolbarUtilities::ProductNameChanged(QStringLiteral("Other"));
    EXPECT_EQ(ToolbarUtilities::tooltipText(2, true), QStringLiteral("Apply Other to this document..."));
    for (qint16 slot = 0; slot <= 16; ++slot)
        EXPECT_EQ(ToolbarUtilities::EnableList(slot), slot >= 15) << slot;

    // Terminate lets go of the shared objects and keeps the texts.
    ToolbarUtilities::Terminate();
    EXPECT_FALSE(ToolbarUtilities::converter());
    EXPECT_FALSE(ToolbarUtilities::serviceSettings());
    EXPECT_EQ(ToolbarUtilities::tooltipText(15, true), QStringLiteral("Open User Manual"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonTableTest, TooltipsOfEverySlotOnBothBars)
{
    start();
    ToolbarUtilities::ProductNameChanged(QStringLiteral("QuilloPaper"));
    openDocumentNamed(QStringLiteral("paper.docx"));
    test::StandInLibrary turabian(QStringLiteral("QuilloFormatTurabian"), test::kTurabian);
    CommonPropertyFunctions::setOutputType(context(), QStringLiteral("footnote"));
    const QString table[17] = {
        "",
        "Click for menu options...",
        "Apply QuilloPaper to this document...",
        "Insert Reference entry... (Ctrl+Shift+F)",
        "Paste Reference entry... (Alt+P)",
        "Hunt for a Reference... (Ctrl+Shift+F)",
        "Start a New Chapter (Alt+C)",
        "Set as Heading Level 1 (Ctrl+1)",
        "Set as Heading Level 2 (Ctrl+2)",
        "Set as Heading Level 3 (Ctrl+3)",
        "Set as Heading Level 4 (Ctrl+4)",
        "Update Pages, Figures, and Tables (Ctrl+Shift+U)",
        "Set as Paragraph (Ctrl+Shift+P)",
        "Set as Quotation (Ctrl+Q)",
        "Turn on QuilloXray to show synonyms and dictionary definitions of any word in your document (Ctrl+Shift+X)",
        "Open User Manual",
        "Go to Website Offer",
    };
    for (qint16 slot = 0; slot <= 16; ++slot) {
        EXPECT_EQ(ToolbarUtilities::tooltipText(slot, true), table[slot]) << slot;
        QString full = marked(table[slot]);
        if (slot == 0)
            full = QString();
        else if (slot == 3)
            full = marked(QStringLiteral("Start QuilloLibrary or Insert Footnote / Reference entry... (Ctrl+Shift+F)"));
        else if (slot == 4)
            full = marked(QStringLiteral("Paste Footnote / Reference entry... (Alt+P)"));
        else if (slot == 14)
            full = marked(QStringLiteral("Turn on QuilloXray (Ctrl+Shift+X) It shows synonyms and dictionary "
                                         "definitions of any word in your document"));
        EXPECT_EQ(ToolbarUtilities::tooltipText(slot, false), full) << slot;
    }
    EXPECT_TRUE(errors->questions.isEmpty());

    // Past the table on either side: error 9, on both bars.
    for (qint16 slot : {qint16(17), qint16(-1)}) {
        EXPECT_EQ(ToolbarUtilities::tooltipText(slot, false), QString());
        EXPECT_EQ(ToolbarUtilities::tooltipText(slot, true), QString());
        EXPECT_FALSE(ToolbarUtilities::EnableList(slot));
    }
    ASSERT_EQ(errors->questions.size(), 6);
    for (const auto& q : errors->questions) {
        EXPECT_EQ(q.number, 9);
        EXPECT_EQ(q.source, QStringLiteral("ToolbarUtilities"));
    }
}

TEST_F(ButtonTableTest, TheUserManualChangesSlotFifteen)
{
    start();
    struct Case {
        const char* activeDocument;  // nullptr: no document open
        bool inManual;
    } cases[] = {
        {nullptr, false},
        {"quilloPaper user manual.doc", false},
        {"QuilloPaper user manual.doc", true},
    };
    for (const Case& c : cases) {
        if (c.activeDocument)
            openDocumentNamed(QString::fromLatin1(c.activeDocument));
        const char* name = c.activeDocument ? c.activeDocument : "no document";
        EXPECT_EQ(ToolbarUtilities::inUserManual(), c.inManual) << name;
        EXPECT_EQ(ToolbarUtilities::pictureIndex(15, false), c.inManual ? 117 : 115) << name;
        EXPECT_EQ(ToolbarUtilities::pictureIndex(15, true), c.inManual ? 217 : 215) << name;
        EXPECT_EQ(ToolbarUtilities::tooltipText(15, false),
                  marked(c.inManual ? QStringLiteral("Find... (Ctrl+F)") : QStringLiteral("Open User Manual")))
            << name;
        EXPECT_EQ(ToolbarUtilities::tooltipText(15, true), QStringLiteral("Open User Manual")) << name;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonTableTest, PictureNumbersInSixteenBits)
{
    struct Case {
        qint16 slot;
        bool slimline;
        qint32 picture;  // 0: overflow
    } cases[] = {
        {2, false, 102},  {2, true, 202},        {16, false, 116},  {1, false, 101},         {32567, true, 32767},
        {32568, true, 0}, {32667, false, 32767}, {32668, false, 0}, {-32768, false, -32668},
    };
    for (const Case& c : cases) {
        errors->questions.clear();
        EXPECT_EQ(ToolbarUtilities::pictureIndex(c.slot, c.slimline), c.picture) << c.slot;
        if (c.picture == 0) {
            ASSERT_EQ(errors->questions.size(), 1) << c.slot;
            EXPECT_EQ(errors->questions[0].number, 6);
            EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("pictureIndex"));
        } else {
            EXPECT_TRUE(errors->questions.isEmpty()) << c.slot;
        }
    }
}

TEST_F(ButtonTableTest, CaptionsFollowTheOutputTypeAndTheSwitch)
{
    start();
    openDocumentNamed(QStringLiteral("paper.docx"));
    test::StandInLibrary turabian(QStringLiteral("QuilloFormatTurabian"), test::kTurabian);
    struct Case {
        const char* outputType;
        const char* middle;
    } cases[] = {
        {"citation", "Citation"},
        {"footnote", "Footnote"},
        {"endnote", "Endnote"},
        {"numbered reference", "Numbered reference"},
    };
    for (const Case& c : cases) {
        CommonPropertyFunctions::setOutputType(context(), QString::fromLatin1(c.outputType));
        const QString middle = QString::fromLatin1(c.middle);
        EXPECT_EQ(ToolbarUtilities::insertCaption(false),
                  "Start QuilloLibrary or Insert " + middle + " / Reference entry... (Ctrl+Shift+F)");
        EXPECT_EQ(ToolbarUtilities::insertCaption(true),
                  "Start QuilloLibrary or &Insert " + middle + " / Reference entry...");
        EXPECT_EQ(ToolbarUtilities::pasteCaption(false), "Paste " + middle + " / Reference entry... (Alt+P)");
        EXPECT_EQ(ToolbarUtilities::pasteCaption(true), "&Paste " + middle + " / Reference entry...");
    }
    for (bool on : {false, true}) {
        info->xray = on;
        const QString state = on ? QStringLiteral("off") : QStringLiteral("on");
        EXPECT_EQ(ToolbarUtilities::xrayCaption(true), "&Turn " + state + " QuilloXray");
        EXPECT_EQ(
            ToolbarUtilities::xrayCaption(false),
            "Turn " + state +
                " QuilloXray (Ctrl+Shift+X) It shows synonyms and dictionary definitions of any word in your document");
    }
    EXPECT_EQ(ToolbarUtilities::capitalize(QStringLiteral("numbered reference")), QStringLiteral("Numbered reference"));
    EXPECT_EQ(ToolbarUtilities::capitalize(QString()), QString());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonTableTest, TheCommandBarIsFoundByTheProductsNameOrIsNothing)
{
    // A name no bar of the host has yet.
    ToolbarUtilities::Initialize(stub, info, QStringLiteral("QuilloTestBar"));
    EXPECT_FALSE(ToolbarUtilities::CommandBar());
    const auto bar = word->CommandBars()->Add(QStringLiteral("QuilloTestBar"));
    EXPECT_EQ(ToolbarUtilities::CommandBar(), bar);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonTableTest, TheCachedBufferIsKeptForOneSizeAndFreedWhenReplaced)
{
    const gdi::LiveObjects before = gdi::liveObjects();
    auto makeBuffer = [](int w, int h, gdi::Handle& displaced) {
        const gdi::Handle dc = gdi::createCompatibleDC();
        displaced = gdi::selectObject(dc, gdi::createCompatibleBitmap(dc, w, h));
        return dc;
    };
    gdi::Handle displaced = 0;
    const gdi::Handle first = makeBuffer(40, 20, displaced);
    ToolbarUtilities::setCachedBuffer(40, 20, displaced, first);
    EXPECT_EQ(ToolbarUtilities::cachedBuffer(40, 20), first);
    EXPECT_EQ(ToolbarUtilities::cachedBuffer(41, 20), 0);
    EXPECT_EQ(ToolbarUtilities::cachedBuffer(40, 20), first);  // a miss keeps the cache

    const gdi::Handle second = makeBuffer(50, 20, displaced);
    ToolbarUtilities::setCachedBuffer(50, 20, displaced, second);
    EXPECT_EQ(ToolbarUtilities::cachedBuffer(40, 20), 0);
    EXPECT_EQ(ToolbarUtilities::cachedBuffer(50, 20), second);
    EXPECT_EQ(gdi::getBkColor(first), gdi::CLR_INVALID);  // the first context is gone
    EXPECT_EQ(gdi::liveObjects().contexts, before.contexts + 1);
    EXPECT_EQ(gdi::liveObjects().bitmaps, before.bitmaps + 1);

    ToolbarUtilities::Terminate();
    EXPECT_EQ(ToolbarUtilities::cachedBuffer(0, 0), 0);
    EXPECT_EQ(gdi::liveObjects(), before);
}

TEST_F(ButtonTableTest, ADumpListsTheModulesVariablesAndTheSharedObjects)
{
    start();
    errors->answers = {rirDoDumpVariable, 0};
    ToolbarUtilities::pictureIndex(32568, true);  // overflow: the layer asks, the answer dumps
    ASSERT_EQ(errors->questions.size(), 2);
    QStringList names;
    for (const auto& v : errors->variables)
        names << v.name;
    const QStringList module{"mEnableList", "mTooltipText", "mWidth", "mHeight", "mCachedBuffer", "mProductName"};
    qsizetype last = -1;
    for (const QString& name : module) {
        const qsizetype at = names.indexOf(name);
        EXPECT_GT(at, last) << name.toStdString();
        last = at;
    }
    for (const char* shared :
         {"ToolbarUtilities.adFactory", "ToolbarUtilities.serviceSettings", "ToolbarUtilities.converter"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(shared))) << shared;
}
