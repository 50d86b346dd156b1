// The selection: typing, paragraph marks, breaks and notes leave the
// insertion point where Word leaves it.
#include "tests/platform/word/WordTestSupport.h"
#include "platform/word/om/Selection.h"
#include "platform/word/package/Package.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;
using quillo::test::errorOf;
using quillo::test::visible;

TEST(Selection, TypingLeavesTheInsertionPointAfterTheText)
{
    auto app = Application::create();
    EXPECT_EQ(errorOf([&] { app->Selection(); }), wdErrNoDocumentOpen);
    DocumentPtr doc = app->Documents()->Add();
    auto sel = app->Selection();
    sel->TypeText(QStringLiteral("Title"));
    EXPECT_EQ(sel->Start(), 5);
    EXPECT_EQ(sel->End(), 5);
    sel->TypeParagraph();
    sel->TypeText(QStringLiteral("Line one\r\nLine two") + QChar(11) + QStringLiteral("same paragraph"));
    EXPECT_EQ(visible(doc->Content()->Text()), QStringLiteral("Title<13>Line one<13>Line two<11>same paragraph<13>"));
    EXPECT_EQ(sel->Start(), doc->Content()->End() - 1);
    sel->TypeBackspace();
    EXPECT_TRUE(doc->Content()->Text().endsWith(QStringLiteral("paragrap\r")));
    // A selection typed over is replaced.
    sel->SetRange(0, 5);
    sel->TypeText(QStringLiteral("Heading"));
    EXPECT_EQ(sel->Start(), 7);
    EXPECT_TRUE(doc->Content()->Text().startsWith(QStringLiteral("Heading\r")));
    // MoveRight without Extend collapses a selection first, which counts as one move.
    sel->SetRange(0, 3);
    EXPECT_EQ(sel->MoveRight(wdCharacter, 1), 1);
    EXPECT_EQ(sel->Start(), 3);
    EXPECT_EQ(sel->MoveRight(wdCharacter, 2, 1), 2);
    EXPECT_EQ(sel->End(), 5);
}

TEST(Selection, SectionBreakStartsASectionLinkedToThePreviousHeader)
{
    auto [app, doc] = test::newDocument();
    doc->Sections()->Item(1)->Headers()->Item(1)->Range()->setText(QStringLiteral("Running head"));
    auto sel = app->Selection();
    sel->TypeText(QStringLiteral("Front matter"));
    sel->InsertBreak(wdSectionBreakNextPage);
    sel->TypeText(QStringLiteral("Body"));
    EXPECT_EQ(visible(doc->Content()->Text()), QStringLiteral("Front matter<12>Body<13>"));
    ASSERT_EQ(doc->Sections()->Count(), 2);
    EXPECT_EQ(doc->Sections()->Item(2)->Range()->Start(), 13);
    EXPECT_EQ(sel->Sections()->Item(1)->Index(), 2);
    HeaderFooterPtr second = doc->Sections()->Item(2)->Headers()->Item(1);
    EXPECT_TRUE(second->LinkToPrevious());
    EXPECT_EQ(second->Range()->Text(), QStringLiteral("Running head\r"));
    second->setLinkToPrevious(false);
    second->Range()->setText(QStringLiteral("Body head"));
    EXPECT_EQ(doc->Sections()->Item(1)->Headers()->Item(1)->Range()->Text(), QStringLiteral("Running head\r"));
    EXPECT_EQ(second, doc->Sections()->Item(2)->Headers()->Item(1));  // the same object each time
    doc->Sections()->Item(2)->PageSetup()->setTopMargin(108);
    EXPECT_DOUBLE_EQ(doc->PageSetup()->TopMargin(), double(wdUndefined));  // sections differ

    test::TempDir dir;
    doc->SaveAs(dir.file(QStringLiteral("sections.docx")));
    DocumentPtr back = Application::create()->Documents()->Open(dir.file(QStringLiteral("sections.docx")));
    ASSERT_EQ(back->Sections()->Count(), 2);
    EXPECT_EQ(back->Sections()->Item(1)->Headers()->Item(1)->Range()->Text(), QStringLiteral("Running head\r"));
    EXPECT_EQ(back->Sections()->Item(2)->Headers()->Item(1)->Range()->Text(), QStringLiteral("Body head\r"));
    EXPECT_DOUBLE_EQ(back->Sections()->Item(2)->PageSetup()->TopMargin(), 108.0);
    EXPECT_DOUBLE_EQ(back->Sections()->Item(1)->PageSetup()->TopMargin(), 72.0);
}

TEST(Selection, AddingANoteAtTheSelectionMovesIntoTheNoteAndBack)
{
    auto [app, doc] = test::newDocument();
    auto sel = app->Selection();
    sel->TypeText(QStringLiteral("A claim."));
    FootnotePtr note = doc->Footnotes()->Add(sel->Range(), QStringLiteral("*"));
    EXPECT_EQ(sel->StoryType(), wdFootnotesStory);
    sel->TypeText(QStringLiteral("The source."));
    EXPECT_EQ(note->Range()->Text(), QStringLiteral("* The source."));
    note->Reference()->Select();
    EXPECT_EQ(sel->StoryType(), wdMainTextStory);
    sel->MoveRight();
    sel->TypeText(QStringLiteral(" More."));
    EXPECT_EQ(visible(doc->Content()->Text()), QStringLiteral("A claim.<2>* More.<13>"));
}

TEST(Selection, SavedDocumentsAskForAnUpdateOfFieldsNotComputedHere)
{
    // Fields the engine computes need nothing; a kind it does not compute
    // (PAGEREF here) or a table of contents without pages asks Word.
    struct Case {
        int type;
        const char* text;
        bool refresh;
    };
    const Case cases[] = {{wdFieldSequence, "Figure", false},
                          {wdFieldEmpty, "PAGEREF _Ref1 \\h", true},
                          {wdFieldEmpty, "TOC \\o \"1-3\"", true}};
    for (const Case& c : cases) {
        auto [app, doc] = test::newDocument();
        doc->Content()->setText(QStringLiteral("Heading\rText"));
        doc->Paragraphs()->Item(1)->setStyle(QStringLiteral("-2"));
        doc->Fields()->Add(doc->Range(8, 8), c.type, QString::fromUtf8(c.text), false);
        test::TempDir dir;
        doc->SaveAs(dir.file(QStringLiteral("f.docx")));
        const QByteArray settings =
            Package::open(dir.file(QStringLiteral("f.docx"))).part(QStringLiteral("word/settings.xml"));
        EXPECT_EQ(settings.contains("<w:updateFields w:val=\"true\"/>"), c.refresh) << c.text;
        if (c.refresh) {
            EXPECT_LT(settings.indexOf("w:updateFields"), settings.indexOf("w:compat"));
        }
    }
}
