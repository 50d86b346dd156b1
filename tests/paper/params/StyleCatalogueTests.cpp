#include "ParamsFixture.h"

#include "platform/word/om/Constants.h"

namespace quillo::test {
namespace {

using Catalogue = ParamsFixture;

TEST_F(Catalogue, QuotationBringsParagraphAsItsNextStyle)
{
    newDocument();
    const word::StylePtr quotation = params->Style(QStringLiteral("Quotation"));
    ASSERT_TRUE(quotation);
    EXPECT_EQ(quotation->NameLocal(), QStringLiteral("Quotation"));
    EXPECT_EQ(quotation->NextParagraphStyle()->NameLocal(), QStringLiteral("Paragraph"));
    const auto q = quotation->ParagraphFormat();
    EXPECT_EQ(q->Alignment(), word::wdAlignParagraphJustify);
    EXPECT_DOUBLE_EQ(q->SpaceBefore(), 12);
    EXPECT_DOUBLE_EQ(q->SpaceAfter(), 12);
    EXPECT_DOUBLE_EQ(q->LeftIndent(), 36);
    EXPECT_DOUBLE_EQ(q->FirstLineIndent(), -36);
    const auto p = wordStyle(QStringLiteral("Paragraph"))->ParagraphFormat();
    EXPECT_DOUBLE_EQ(p->FirstLineIndent(), 36);
    EXPECT_EQ(wordStyle(QStringLiteral("Paragraph"))->NextParagraphStyle()->NameLocal(), QStringLiteral("Paragraph"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Catalogue, CatalogueFormats)
{
    newDocument();
    const auto glossary = params->Style(QStringLiteral("Glossary"))->ParagraphFormat();
    EXPECT_DOUBLE_EQ(glossary->LeftIndent(), 36);
    EXPECT_DOUBLE_EQ(glossary->FirstLineIndent(), -36);
    EXPECT_DOUBLE_EQ(glossary->SpaceBefore(), 12);
    const auto abbreviation = params->Style(QStringLiteral("Abbreviation"))->ParagraphFormat();
    EXPECT_DOUBLE_EQ(abbreviation->LeftIndent(), 72);
    EXPECT_DOUBLE_EQ(abbreviation->FirstLineIndent(), -72);
    const auto table = params->Style(QStringLiteral("Table Format"))->ParagraphFormat();
    EXPECT_NEAR(table->LeftIndent(), 7.2, 0.05);
    EXPECT_NEAR(table->FirstLineIndent(), -7.2, 0.05);
    const word::StylePtr note = params->Style(QStringLiteral("Table Note"));
    EXPECT_DOUBLE_EQ(note->Font()->Size(), 8);
    EXPECT_EQ(note->BaseStyle()->NameLocal(), params->NormalStyleName());
    EXPECT_EQ(note->NextParagraphStyle()->NameLocal(), QStringLiteral("Table Note"));
    const word::StylePtr cross = params->Style(QStringLiteral("Numbered Reference CrossReference"));
    EXPECT_EQ(cross->Type(), word::wdStyleTypeCharacter);
    EXPECT_NE(cross->Font()->Superscript(), 0);
    EXPECT_EQ(params->Style(QStringLiteral("Front Matter"))->NextParagraphStyle()->NameLocal(),
              QStringLiteral("Front Matter"));
    EXPECT_EQ(params->Style(QStringLiteral("Chapter"))->Type(), word::wdStyleTypeParagraph);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Catalogue, BuiltInStylesAreInitializedOnceByNumber)
{
    newDocument();
    const word::StylePtr normal = params->Style(QStringLiteral("-1"));
    EXPECT_EQ(normal->Font()->Name(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(normal->Font()->Size(), 12);
    EXPECT_EQ(normal->ParagraphFormat()->LineSpacingRule(), word::wdLineSpaceAtLeast);
    EXPECT_DOUBLE_EQ(normal->ParagraphFormat()->LineSpacing(), 26);
    normal->Font()->setSize(14);
    params->Style(QStringLiteral("-1"));
    EXPECT_DOUBLE_EQ(wordStyle(QStringLiteral("-1"))->Font()->Size(), 14);

    EXPECT_EQ(params->Style(QStringLiteral("-3"))->ParagraphFormat()->OutlineLevel(), 2);
    const word::StylePtr caption = params->Style(QStringLiteral("-35"));
    EXPECT_EQ(caption->Font()->Bold(), 0);
    EXPECT_DOUBLE_EQ(caption->ParagraphFormat()->SpaceAfter(), 0);
    EXPECT_TRUE(boxes.empty());

    // A built-in number outside the catalogue is named in a message, once.
    params->Style(QStringLiteral("-6"));
    params->Style(QStringLiteral("-6"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("initBuiltInStyle Heading 5 not found!"));
    EXPECT_EQ(boxes[0].title, QStringLiteral("QuilloPaper"));
}

TEST_F(Catalogue, ANameOutsideTheCatalogueIsAPlainStyleAndAMessage)
{
    newDocument();
    const word::StylePtr s = params->Style(QStringLiteral("quotation"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->NameLocal(), QStringLiteral("quotation"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("initStyle quotation not found!"));
    EXPECT_NE(s->ParagraphFormat()->Alignment(), word::wdAlignParagraphJustify);
}

TEST_F(Catalogue, ADeletedStyleIsMadeAgainWithItsFormat)
{
    newDocument();
    params->Style(QStringLiteral("Quotation"))->Delete();
    ASSERT_FALSE(documentHasStyle(QStringLiteral("Quotation")));
    const word::StylePtr again = params->Style(QStringLiteral("Quotation"));
    ASSERT_TRUE(again);
    EXPECT_DOUBLE_EQ(again->ParagraphFormat()->LeftIndent(), 36);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(Catalogue, AStyleTheUserMadeKeepsItsOwnFormat)
{
    const word::DocumentPtr doc = newDocument();
    params->Style(QStringLiteral("-1"));  // builds the lookup
    doc->Styles()->Add(QStringLiteral("Glossary"))->ParagraphFormat()->setLeftIndent(5);
    EXPECT_DOUBLE_EQ(params->Style(QStringLiteral("Glossary"))->ParagraphFormat()->LeftIndent(), 5);

    // A style the document had before its lookup was built is listed and kept.
    const word::DocumentPtr other = newDocument();
    other->Styles()->Add(QStringLiteral("Quotation"))->ParagraphFormat()->setLeftIndent(3);
    EXPECT_DOUBLE_EQ(params->Style(QStringLiteral("Quotation"))->ParagraphFormat()->LeftIndent(), 3);
}

TEST_F(Catalogue, EachDocumentHasItsOwnLookup)
{
    newDocument();
    params->Style(QStringLiteral("Paragraph"));
    newDocument();
    EXPECT_FALSE(params->hasStyle(QStringLiteral("Paragraph")));
    ASSERT_TRUE(params->Style(QStringLiteral("Paragraph")));
    EXPECT_TRUE(documentHasStyle(QStringLiteral("Paragraph")));
}

TEST_F(Catalogue, TestsCreateNothing)
{
    EXPECT_FALSE(params->hasStyle(QStringLiteral("Quotation")));  // no document open
    EXPECT_FALSE(params->getStyleIfItExists(QStringLiteral("-1")));
    newDocument();
    EXPECT_FALSE(params->IsDoubleSpaced(QStringLiteral("Quotation")));
    EXPECT_FALSE(documentHasStyle(QStringLiteral("Quotation")));
    // A built-in number is initialised first, then tested.
    EXPECT_FALSE(params->IsDoubleSpaced(QStringLiteral("-35")));
    EXPECT_EQ(wordStyle(QStringLiteral("-35"))->Font()->Name(), QStringLiteral("Times New Roman"));

    params->Style(QStringLiteral("Quotation"))->ParagraphFormat()->setLineSpacingRule(word::wdLineSpace1pt5);
    EXPECT_TRUE(params->IsDoubleSpaced(QStringLiteral("Quotation")));
    EXPECT_FALSE(params->isTabbed(QStringLiteral("Quotation")));  // first line -36
    EXPECT_TRUE(params->isTabbed(QStringLiteral("Paragraph")));
}

TEST_F(Catalogue, SettersOfSpacingAndCentring)
{
    newDocument();
    params->doubleSpaceStyle(QStringLiteral("Glossary"), true);  // creates it first
    auto g = wordStyle(QStringLiteral("Glossary"))->ParagraphFormat();
    EXPECT_DOUBLE_EQ(g->LeftIndent(), 36);
    EXPECT_EQ(g->LineSpacingRule(), word::wdLineSpaceAtLeast);
    EXPECT_DOUBLE_EQ(g->LineSpacing(), 26);
    params->doubleSpaceStyle(QStringLiteral("Glossary"), false);
    EXPECT_EQ(g->LineSpacingRule(), word::wdLineSpaceSingle);

    params->centerStyle(QStringLiteral("Quotation"), true);
    EXPECT_TRUE(params->IsCentered(QStringLiteral("Quotation")));
    params->Style(QStringLiteral("Quotation"))->ParagraphFormat()->setAlignment(word::wdAlignParagraphJustify);
    params->centerStyle(QStringLiteral("Quotation"), false);
    EXPECT_EQ(wordStyle(QStringLiteral("Quotation"))->ParagraphFormat()->Alignment(), word::wdAlignParagraphLeft);
}

TEST_F(Catalogue, AnEmptyKeyFailsThroughTheErrorLayer)
{
    newDocument();
    EXPECT_FALSE(params->Style(QString()));
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("Style[Get]"));
}

}  // namespace
}  // namespace quillo::test
