// What the build writes with the engine's page numbers, tab stops,
// hyperlinks, tables of contents and horizontal lines.
#include "BuilderFixture.h"

#include "paper/builder/KwPSection.h"
#include "platform/word/om/InlineShapes.h"
#include "platform/word/om/PageNumbers.h"
#include "platform/word/om/TabStops.h"
#include "platform/word/om/TabStops.h"

using namespace quillo;
using namespace quillo::builder;
using quillo::test::kUrl;
using quillo::test::shown;
using quillo::test::withFieldMarks;

namespace {

std::shared_ptr<KwPSection> section(const QString& header, bool restart = false, bool arabic = true,
                                    bool footer = false)
{
    auto s = std::make_shared<KwPSection>();
    s->Initialize(0, 0, footer, arabic, true, restart, false, false, false, header, kUrl);
    return s;
}

QString withCodes(const word::RangePtr& r)
{
    return shown(withFieldMarks(r->textWithFieldCodes()).remove(QStringLiteral("\\* MERGEFORMAT ")));
}

}  // namespace

using LayoutDetails = quillo::test::BuilderFixture;

TEST_F(LayoutDetails, PageNumbersAndRunningHeadsInTheHeader)
{
    struct Case {
        QString header;
        bool pageAtRight;
        QString expected;
        int alignment;
    } cases[] = {
        {QString(), true, QStringLiteral("{ PAGE |1}<13>"), 2},
        {QString(), false, QStringLiteral("{ PAGE |1}<13>"), 1},
        {QStringLiteral("0Surname"), true, QStringLiteral("Surname { PAGE |1}<13>"), 2},
        {QStringLiteral("1Running head: SHORT"), true,
         QStringLiteral("Running head: { MACROBUTTON  NoMacro SHORT |SHORT} { PAGE |1}<13>"), 2},
        {QStringLiteral("1running head: short"), true,
         QStringLiteral("{ MACROBUTTON  NoMacro running head: short |running head: short} { PAGE |1}<13>"), 2},
    };
    for (const auto& c : cases) {
        auto d = app->Documents()->Add();
        bool generated = false;
        section(c.header)->Format(d->Sections()->Item(1), true, c.pageAtRight, generated);
        auto h = d->Sections()->Item(1)->Headers()->Item(1);
        EXPECT_EQ(withCodes(h->Range()), c.expected) << c.header.toStdString();
        EXPECT_EQ(h->Range()->ParagraphFormat()->Alignment(), c.alignment) << c.header.toStdString();
        EXPECT_EQ(h->PageNumbers()->Count(), 1);
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(LayoutDetails, NumberingStyleAndRestart)
{
    doc->Content()->setText(QStringLiteral("a"));
    doc->selection()->SetRange(1, 1);
    doc->selection()->InsertBreak(2);
    bool generated = false;
    section(QString(), false, false)->Format(doc->Sections()->Item(1), true, true, generated);
    section(QString(), true, true, true)->Format(doc->Sections()->Item(2), true, true, generated);
    auto first = doc->Sections()->Item(1)->Headers()->Item(1)->PageNumbers();
    EXPECT_EQ(first->NumberStyle(), 2);
    EXPECT_FALSE(first->RestartNumberingAtSection());
    auto second = doc->Sections()->Item(2)->Footers()->Item(1)->PageNumbers();
    EXPECT_EQ(second->NumberStyle(), 0);
    EXPECT_TRUE(second->RestartNumberingAtSection());
    EXPECT_EQ(second->StartingNumber(), 1);
    EXPECT_EQ(second->Count(), 1);
    // Footer sections clear the header of the same index as well.
    EXPECT_EQ(doc->Sections()->Item(2)->Headers()->Item(1)->PageNumbers()->Count(), 0);
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(LayoutDetails, FirstPageSettingsAndTheTransparentLine)
{
    struct Case {
        double headerDistance;
        double lineHeight;
    } cases[] = {{36, 90}, {36.5, 90}, {37.5, 88}};
    for (const auto& c : cases) {
        auto d = app->Documents()->Add();
        auto s = section(QString());
        s->initializeFirstPageOfSection(true, true, true, false, false);
        d->Sections()->Item(1)->PageSetup()->setHeaderDistance(c.headerDistance);
        bool firstTime = true;
        s->SetFirstPageMargin(d->Sections()->Item(1), 72, 144, firstTime);
        EXPECT_FALSE(firstTime);
        EXPECT_EQ(d->Sections()->Item(1)->PageSetup()->TopMargin(), 72);
        auto shapes = d->Sections()->Item(1)->Headers()->Item(2)->Range()->InlineShapes();
        ASSERT_EQ(shapes->Count(), 1);
        EXPECT_DOUBLE_EQ(shapes->Item(1)->Height(), c.lineHeight) << c.headerDistance;
        EXPECT_DOUBLE_EQ(shapes->Item(1)->Fill()->Transparency(), 1);
        EXPECT_TRUE(shapes->Item(1)->HorizontalLineFormat()->NoShade());
        // A second section with first-page settings gets no line.
        s->SetFirstPageMargin(d->Sections()->Item(1), 72, 144, firstTime);
        EXPECT_EQ(shapes->Count(), 1);

        bool generated = false;
        s->Format(d->Sections()->Item(1), false, true, generated);
        EXPECT_EQ(d->Sections()->Item(1)->PageSetup()->DifferentFirstPageHeaderFooter(), -1);
        auto firstFooter = d->Sections()->Item(1)->Footers()->Item(2);
        EXPECT_EQ(firstFooter->PageNumbers()->Count(), 1);
        EXPECT_EQ(firstFooter->Range()->ParagraphFormat()->Alignment(), 2);  // not centred by default
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

// A first page given a running head of its own shows it where the section
// writes its head, header or footer, with the tab stop at the right margin
// before its number; the section's own head goes on the other pages.
TEST_F(LayoutDetails, AFirstPageWithARunningHeadOfItsOwn)
{
    for (const bool footer : {false, true}) {
        SCOPED_TRACE(footer);
        auto d = app->Documents()->Add();
        auto s = section(QStringLiteral("2SHORT"), false, true, footer);
        s->initializeFirstPageOfSection(footer, {});
        s->setFirstPageHeader(QStringLiteral("3Running head: SHORT"));
        bool generated = false;
        s->Format(d->Sections()->Item(1), false, true, generated);
        auto section1 = d->Sections()->Item(1);
        EXPECT_EQ(section1->PageSetup()->DifferentFirstPageHeaderFooter(), -1);
        auto first = footer ? section1->Footers()->Item(2) : section1->Headers()->Item(2);
        EXPECT_EQ(withCodes(first->Range()),
                  QStringLiteral("Running head: { MACROBUTTON  NoMacro SHORT |SHORT}<9>{ PAGE |1}<13>"))
            << withCodes(first->Range()).toStdString();
        auto tabs = first->Range()->ParagraphFormat()->TabStops();
        ASSERT_EQ(tabs->Count(), 1);
        auto setup = section1->PageSetup();
        EXPECT_DOUBLE_EQ(tabs->Item(1)->Position(), setup->PageWidth() - setup->LeftMargin() - setup->RightMargin());
        EXPECT_EQ(tabs->Item(1)->Alignment(), 2);
        // The one page shows its own head, so the other number has no result yet.
        auto other = footer ? section1->Footers()->Item(1) : section1->Headers()->Item(1);
        EXPECT_EQ(withCodes(other->Range()), QStringLiteral("SHORT<9>{ PAGE |}<13>"))
            << withCodes(other->Range()).toStdString();
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();

    // Without first-page settings there is no first page to give it to.
    section(QStringLiteral("2SHORT"))->setFirstPageHeader(QStringLiteral("2Running head: SHORT"));
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_TRUE(questions().first().contains(QStringLiteral("91"))) << questions().first().toStdString();
}

TEST_F(LayoutDetails, ATabStopJustInsideTheRightMargin)
{
    KwPPage p;
    p.addTabStop();
    p.addText(QStringLiteral("\tright"));
    bool previous = false;
    EXPECT_TRUE(p.build(previous, false, params));
    auto tabs = doc->Paragraphs()->Item(1)->Range()->ParagraphFormat()->TabStops();
    auto setup = doc->Sections()->Item(1)->PageSetup();
    ASSERT_EQ(tabs->Count(), 1);
    EXPECT_NEAR(tabs->Item(1)->Position(), setup->PageWidth() - setup->LeftMargin() - setup->RightMargin() - 1, 0.05);
    EXPECT_EQ(tabs->Item(1)->Alignment(), 2);
    EXPECT_EQ(tabs->Item(1)->Leader(), 0);
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(LayoutDetails, TheFirstHeaderGetsOneRightTabAtTheWritingWidth)
{
    auto d = std::make_shared<KwPDocument>();
    d->Initialize(word.get(), 0, Array<bool>::fromList({true}), StringArray(), nullptr,
                  Array<float>::fromList({72, 72, 72, 72, 72, 72}), true, true, false, QStringLiteral("footnote"),
                  nullptr, QString());
    d->AddSection(0, 0)->addPage()->addText(QStringLiteral("x"));
    doc->PageSetup()->setPageWidth(612);
    d->buildDocument(true, params, QStringLiteral("Quillo"));
    auto tabs = doc->Sections()->Item(1)->Headers()->Item(1)->Range()->ParagraphFormat()->TabStops();
    ASSERT_EQ(tabs->Count(), 1);
    EXPECT_DOUBLE_EQ(tabs->Item(1)->Position(), 468);
    EXPECT_EQ(tabs->Item(1)->Alignment(), 2);
    EXPECT_EQ(tabs->Item(1)->Leader(), 0);
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}
