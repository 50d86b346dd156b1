// Replaying a page's instructions at the selection of a real document.
#include "BuilderFixture.h"

#include "platform/word/om/Lists.h"

#include <QDate>

using namespace quillo;
using namespace quillo::builder;
using quillo::test::kUrl;
using quillo::test::shown;

using PageBuild = quillo::test::BuilderFixture;

TEST_F(PageBuild, AnEmptyPageWritesNothing)
{
    KwPPage p;
    bool previous = true;
    QString product = QStringLiteral("Quillo");
    EXPECT_FALSE(p.build(previous, false, params, kUrl, QString(), product));
    EXPECT_TRUE(previous);
    EXPECT_EQ(product, QStringLiteral("Quillo"));
    EXPECT_EQ(text(), QStringLiteral("\r"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(PageBuild, TextStylesAuthorAndYear)
{
    doc->BuiltInDocumentProperties(QStringLiteral("Author"))->setValue(QStringLiteral("A. Student"));
    KwPPage p;
    p.addStyle(QStringLiteral("Chapter"));
    p.addAlignment(0);
    p.addText(QStringLiteral("__Author__"));
    p.addText(QStringLiteral(" __author__\r\n"));
    p.addAlignment(3);  // no such alignment: nothing changes
    p.addDate();
    bool previous = false;
    EXPECT_TRUE(p.build(previous, false, params));
    EXPECT_TRUE(previous);
    const QString year = QString::number(QDate::currentDate().year());
    EXPECT_EQ(shown(text()), shown(QStringLiteral("A. Student __author__\r") + year + QStringLiteral("\r \r")));
    EXPECT_EQ(doc->Fields()->Count(), 0);  // the date stands as plain text
    EXPECT_EQ(doc->Paragraphs()->Item(1)->Alignment(), 1);
    EXPECT_EQ(doc->Paragraphs()->Item(2)->Alignment(), 1);
    EXPECT_EQ(doc->Paragraphs()->Item(1)->Style()->NameLocal(), QStringLiteral("Chapter"));
    EXPECT_EQ(doc->Paragraphs()->Item(3)->Style()->NameLocal(), QStringLiteral("Paragraph"));
    EXPECT_EQ(params->asked, (QStringList{QStringLiteral("Chapter"), QStringLiteral("Paragraph")}));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(PageBuild, BoldTextIsBoldAndWhatFollowsIsNot)
{
    KwPPage p;
    p.addText(QStringLiteral("a "));
    p.addTextBold(QStringLiteral("Bold"));
    p.addText(QStringLiteral(" plain"));
    bool previous = false;
    p.build(previous, false, params);
    ASSERT_TRUE(text().startsWith(QStringLiteral("a Bold plain")));
    EXPECT_EQ(doc->Range(0, 2)->Font()->Bold(), 0);
    EXPECT_NE(doc->Range(2, 6)->Font()->Bold(), 0);
    EXPECT_EQ(doc->Range(6, 12)->Font()->Bold(), 0);

    // Bold text at the page's end: the closing paragraph is plain. The page
    // begins after its break in a paragraph of its own.
    KwPPage q;
    q.addTextBold(QStringLiteral("Last"));
    const int end = doc->Content()->End() - 1;
    q.build(previous, false, params);
    ASSERT_EQ(text().mid(end, 3), QStringLiteral("\x0c\rL")) << shown(text()).toStdString();
    EXPECT_NE(doc->Range(end + 2, end + 6)->Font()->Bold(), 0) << shown(text()).toStdString();
    EXPECT_EQ(doc->Range(end + 6, doc->Content()->End())->Font()->Bold(), 0);
}

TEST_F(PageBuild, AnEmptyAuthorPropertyLeavesTheWordAuthor)
{
    doc->BuiltInDocumentProperties(QStringLiteral("Author"))->setValue(QString());
    KwPPage p;
    p.addText(QStringLiteral("by "));
    p.addText(QStringLiteral("__Author__"));
    bool previous = false;
    p.build(previous, false, params);
    EXPECT_TRUE(text().startsWith(QStringLiteral("by Author\r"))) << shown(text()).toStdString();
}

TEST_F(PageBuild, BreaksInFrontOfThePage)
{
    struct Case {
        bool previous, sectionBreak, suppress;
        QString start;
        int sections;
        bool previousAfter;
    } cases[] = {
        {false, false, false, QStringLiteral("x"), 1, true},
        {true, false, false,
         QStringLiteral("\x0c"
                        "x"),
         1, true},
        {true, true, false,
         QStringLiteral("\x0c"
                        "x"),
         2, true},
        {false, false, true, QStringLiteral("x"), 1, false},
        {true, false, true, QStringLiteral("x"), 1, true},
    };
    for (const auto& c : cases) {
        auto d = app->Documents()->Add();
        auto ps = std::make_shared<test::StandInParams>(d);
        KwPPage p;
        p.addText(QStringLiteral("x"));
        if (c.suppress)
            p.suppressPageBreak();
        bool previous = c.previous;
        EXPECT_TRUE(p.build(previous, c.sectionBreak, ps));
        const QString t = d->Content()->Text();
        EXPECT_TRUE(t.startsWith(c.start)) << shown(t).toStdString();
        EXPECT_EQ(d->Sections()->Count(), c.sections);
        EXPECT_EQ(previous, c.previousAfter);
    }
}

// A numbered style's empty placeholder shows no number: only the paragraph
// at the insertion point leaves the list, the one written before it in the
// style keeps its number.
TEST_F(PageBuild, APlaceholderTakenOutOfItsListShowsNoNumber)
{
    const word::StylePtr numbered = doc->Styles()->Add(QStringLiteral("Entry"));
    numbered->LinkToListTemplate(app->ListGalleries()->Item(word::wdNumberGallery)->ListTemplates()->Item(1), 1);
    KwPPage p;
    p.addStyle(QStringLiteral("Entry"));
    p.addText(QStringLiteral("First\r"));
    p.removeNumbers();
    p.addCarriageReturns(1);
    p.addStyle(QStringLiteral("-1"));
    p.addText(QStringLiteral("After"));
    p.suppressCarriageReturn();
    bool previous = false;
    ASSERT_TRUE(p.build(previous, false, params));
    QStringList shownNumbers;
    for (int i = 1; i <= doc->Paragraphs()->Count(); ++i) {
        const word::RangePtr r = doc->Paragraphs()->Item(i)->Range();
        shownNumbers << r->ListFormat()->ListString() + QLatin1Char('|') + r->Text().trimmed();
    }
    EXPECT_EQ(shownNumbers, (QStringList{QStringLiteral("1.|First"), QStringLiteral("|"), QStringLiteral("|After")}));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

// A page break within a page: the text before it keeps its paragraph and
// style; the style set behind the break is the next paragraph's alone.
TEST_F(PageBuild, APageBreakBehindTextStartsTheNextParagraph)
{
    KwPPage p;
    p.addStyle(QStringLiteral("Paragraph"));
    p.addText(QStringLiteral("Read this first."));
    p.addPageBreak();
    p.addStyle(QStringLiteral("Chapter"));
    p.addText(QStringLiteral("Chapter 1"));
    p.addCarriageReturns(1);
    p.addPageBreak();  // at the start of a paragraph: no empty paragraph in front
    p.addText(QStringLiteral("Next"));
    bool previous = false;
    EXPECT_TRUE(p.build(previous, false, params));
    EXPECT_EQ(shown(text()), shown(QStringLiteral("Read this first.\r\x0c"
                                                  "Chapter 1\r\x0c"
                                                  "Next\r \r")));
    EXPECT_EQ(doc->Paragraphs()->Item(1)->Style()->NameLocal(), QStringLiteral("Paragraph"));
    EXPECT_EQ(doc->Paragraphs()->Item(2)->Style()->NameLocal(), QStringLiteral("Chapter"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(PageBuild, OnlyTheFirstSeparatorSplitsAnInstruction)
{
    KwPPage p;
    p.addText(QStringLiteral("a") + QChar(0x0008) + QStringLiteral("b"));
    bool previous = false;
    p.build(previous, false, params);
    EXPECT_TRUE(text().startsWith(QStringLiteral("a") + QChar(0x0008) + QStringLiteral("b")));
}

TEST_F(PageBuild, ClickToTypeCaptionNumbersAndFootnotes)
{
    KwPPage p;
    p.addOneClick(QStringLiteral("Type the title"));
    p.addCarriageReturns(1);
    p.AddCaption(QStringLiteral("Figure"));
    p.addText(QStringLiteral("Body"));
    p.footnoteStart();
    p.addText(QStringLiteral("The note."));
    p.footnoteEnd();
    p.addText(QStringLiteral(" after"));
    p.suppressCarriageReturn();
    bool previous = false;
    EXPECT_TRUE(p.build(previous, false, params));
    ASSERT_EQ(doc->Fields()->Count(), 2);
    EXPECT_EQ(doc->Fields()->Item(1)->Code()->Text().trimmed(), QStringLiteral("MACROBUTTON  NoMacro Type the title"));
    EXPECT_EQ(doc->Fields()->Item(2)->Code()->Text().trimmed(), QStringLiteral("SEQ Figure"));
    ASSERT_EQ(doc->Footnotes()->Count(), 1);
    // The note holds its text; its custom mark "*" follows the reference
    // character in the main text, and writing went on behind the mark.
    EXPECT_TRUE(doc->Footnotes()->Item(1)->Range()->Text().endsWith(QStringLiteral("The note.")));
    const QString t = text();
    EXPECT_TRUE(t.contains(QStringLiteral("Figure 1. DELETE ME: Sample figure caption\rBody") + QChar(2) +
                           QStringLiteral("* after")))
        << shown(t).toStdString();
    EXPECT_TRUE(t.endsWith(QStringLiteral("after\r")));  // no closing paragraph
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(PageBuild, AFootnoteEndWithoutStartIsReported)
{
    KwPPage p;
    p.footnoteEnd();
    p.addText(QStringLiteral("still written"));
    errors->answers = {rirIgnoreLine};
    bool previous = false;
    EXPECT_TRUE(p.build(previous, false, params));
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("build"));
    EXPECT_TRUE(text().startsWith(QStringLiteral("still written")));
}

TEST_F(PageBuild, HintsOffWriteNoHintAndSkippedPagesStillUseTheReminder)
{
    KwPPage p;
    p.addText(QStringLiteral("x"));
    p.AddEditingHint(0);
    bool previous = false;
    QString product = QStringLiteral("Quillo");
    EXPECT_TRUE(p.build(previous, false, params, kUrl, QString(), product));
    EXPECT_FALSE(text().contains(QStringLiteral("Hint")));
    EXPECT_EQ(product, QStringLiteral("Quillo"));

    KwPPage skipped;
    skipped.skipProcessing();
    EXPECT_FALSE(skipped.build(previous, false, params, kUrl, QStringLiteral("Write your abstract here."), product));
    EXPECT_EQ(skipped.instructionCount(), 4);
    EXPECT_TRUE(product.isEmpty());
}
