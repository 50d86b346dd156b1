// The paper library's readers of the APA style library itself: the paper
// parameters reset to APA, the front-matter update of an APA paper and a
// new chapter.
#include "tests/paper/main/MainFixture.h"

#include "platform/word/om/Sections.h"
#include "platform/word/om/TablesOfContents.h"
#include "styles/apa/Library.h"

namespace quillo::test {
namespace {

class ApaPaperTest : public MainFixture {
protected:
    void SetUp() override
    {
        MainFixture::SetUp();
        registerQuilloFormatAPA(ObjectFactory::instance());
        CommonPropertyFunctions::ReInitialize(paper::context());
    }
    void TearDown() override
    {
        ObjectFactory::instance().unregisterClass(QStringLiteral("QuilloFormatAPA.Main2"));
        MainFixture::TearDown();
    }
    word::DocumentPtr apaDocument(const QString& text)
    {
        auto doc = documentWith(text);
        CommonPropertyFunctions::setFormatType(paper::context(), QStringLiteral("APA"));
        return doc;
    }
    // A paper of the paper type, reset to APA and written into the document
    // (values, styles, margins, page numbers).
    word::DocumentPtr resetToApa(qint16 paperType)
    {
        auto doc = documentWith(QStringLiteral("Body"));
        setValue(QStringLiteral("PaperType"), QString::number(paperType));
        main->ResetToFormatDefaults(QStringLiteral("APA"));
        main->paperParams()->writeToPermanentStorage(true);
        return doc;
    }
    void expectNoErrors()
    {
        for (const auto& q : errors->questions)
            ADD_FAILURE() << q.number << " " << q.description.toStdString() << " in " << q.procedure.toStdString();
        EXPECT_TRUE(boxes.empty());
    }
};

TEST_F(ApaPaperTest, ResetToApaGivesItsHeadingsSpacingMarginsAndPageNumber)
{
    for (qint16 paperType : {qint16(0), qint16(1)}) {
        SCOPED_TRACE(paperType);
        auto doc = resetToApa(paperType);
        expectNoErrors();
        const auto p = main->paperParams();
        EXPECT_EQ(p->formatTypeOfRecord(), QStringLiteral("APA"));
        for (qint16 i = 0; i <= 5; ++i)
            EXPECT_FLOAT_EQ(p->Margin(i), 72) << i;
        EXPECT_FLOAT_EQ(doc->PageSetup()->LeftMargin(), 72);  // a thesis too
        EXPECT_FLOAT_EQ(doc->PageSetup()->TopMargin(), 72);
        EXPECT_TRUE(p->PageAtRight());
        EXPECT_FALSE(p->PageAtBottom());

        // Heading styles: chapter and heading 1 centred, 2 flush left, 3 and
        // 4 indented, 4 italic; all bold and double-spaced, none underlined.
        const struct {
            const char* style;
            bool centred, indented, italic;
        } headings[] = {
            {"Heading 1", true, false, false},
            {"Heading 2", false, false, false},
            {"Heading 3", false, true, false},
            {"Heading 4", false, true, true},
        };
        for (const auto& h : headings) {
            SCOPED_TRACE(h.style);
            const auto s = wordStyle(QString::fromLatin1(h.style));
            EXPECT_TRUE(s->Font()->Bold());
            EXPECT_EQ(s->Font()->Italic() != 0, h.italic);
            EXPECT_EQ(s->Font()->Underline(), 0);
            EXPECT_EQ(p->IsCentered(QString::fromLatin1(h.style)), h.centred);
            EXPECT_TRUE(p->IsDoubleSpaced(QString::fromLatin1(h.style)));
            EXPECT_EQ(s->ParagraphFormat()->LeftIndent() + s->ParagraphFormat()->FirstLineIndent() > 0, h.indented);
            EXPECT_DOUBLE_EQ(s->ParagraphFormat()->SpaceBefore(), 0);
        }

        // References double-spaced with no space around them; the table of
        // contents single-spaced; captions, table grid and notes double.
        const auto references = wordStyle(QStringLiteral("Bibliographic Reference"));
        EXPECT_TRUE(p->IsDoubleSpaced(QStringLiteral("Bibliographic Reference")));
        EXPECT_DOUBLE_EQ(references->ParagraphFormat()->SpaceBefore(), 0);
        EXPECT_DOUBLE_EQ(references->ParagraphFormat()->SpaceAfter(), 0);
        EXPECT_FALSE(p->SpaceBeforeReferences());
        EXPECT_FALSE(p->SpaceAfterReferences());
        EXPECT_FALSE(p->IsDoubleSpaced(QStringLiteral("-20")));  // TOC 1
        EXPECT_TRUE(p->IsDoubleSpaced(QStringLiteral("-35")));   // Caption
        EXPECT_TRUE(p->IsDoubleSpaced(QStringLiteral("Table Format")));
        EXPECT_TRUE(p->IsDoubleSpaced(QStringLiteral("Table Note")));
        EXPECT_TRUE(p->IsDoubleSpaced(QStringLiteral("Quotation")));
        EXPECT_FALSE(p->isTabbed(QStringLiteral("-30")));  // footnote text
    }
}

TEST_F(ApaPaperTest, TheFrontMatterUpdateRefreshesTheListsButKeepsTheirLabels)
{
    auto doc = apaDocument(QStringLiteral("C\rF\rIntroduction\rA map.\rThe end."));
    doc->Paragraphs()->Item(3)->setStyle(QStringLiteral("-2"));  // Heading 1
    doc->Paragraphs()->Item(4)->Range()->InsertCaption(QStringLiteral("Figure"), QStringLiteral(": Coast"));
    // The list of figures first: the contents above it then leave its
    // paragraph where it was.
    auto figures = doc->Paragraphs()->Item(2)->Range();
    figures->setEnd(figures->End() - 1);
    doc->TablesOfFigures()->Add(figures, QStringLiteral("Figure"));
    auto contents = doc->Paragraphs()->Item(1)->Range();
    contents->setEnd(contents->End() - 1);
    doc->TablesOfContents()->Add(contents, true, 1, 4);
    // A heading added since the tables were made.
    const auto end = doc->Content()->End() - 1;
    doc->Range(end, end)->InsertAfter(QStringLiteral("\rMethod"));
    doc->Paragraphs()->Item(doc->Paragraphs()->Count())->setStyle(QStringLiteral("-2"));

    main->ResetToFormatDefaults(QStringLiteral("APA"));
    main->paperParams()->updateFrontMatter();
    expectNoErrors();
    const QString toc = doc->TablesOfContents()->Item(1)->Range()->Text();
    EXPECT_TRUE(toc.contains(QStringLiteral("Method"))) << toc.toStdString();
    EXPECT_FALSE(toc.contains(QStringLiteral("Chapter 1."))) << toc.toStdString();
    const QString list = doc->TablesOfFigures()->Item(1)->Range()->Text();
    EXPECT_TRUE(list.contains(QStringLiteral("Figure 1: Coast"))) << list.toStdString();
}

TEST_F(ApaPaperTest, TwoNewChaptersAreNumberedFromOneSequence)
{
    auto doc = apaDocument(QStringLiteral("End"));
    for (int i = 0; i < 2; ++i) {
        selection()->SetRange(doc->Content()->End() - 1, doc->Content()->End() - 1);
        main->Execute(QStringLiteral("StartNewChapter"));
    }
    expectNoErrors();
    QStringList headings, fieldCodes;
    for (int i = 1; i <= doc->Paragraphs()->Count(); ++i) {
        auto para = doc->Paragraphs()->Item(i);
        if (para->Style()->NameLocal() == QStringLiteral("Heading 1"))
            headings << para->Range()->Text();
    }
    for (int i = 1; i <= doc->Fields()->Count(); ++i)
        fieldCodes << doc->Fields()->Item(i)->Code()->Text().trimmed();
    ASSERT_EQ(headings.size(), 2) << headings.join('|').toStdString();
    EXPECT_TRUE(headings[0].startsWith(QStringLiteral("CHAPTER 1 "))) << headings[0].toStdString();
    EXPECT_TRUE(headings[1].startsWith(QStringLiteral("CHAPTER 2 "))) << headings[1].toStdString();
    EXPECT_TRUE(headings[0].contains(QStringLiteral("Click here in main text and type your chapter title")));
    EXPECT_EQ(fieldCodes.filter(QStringLiteral("SEQ chapter")).size(), 2) << fieldCodes.join('|').toStdString();
    EXPECT_TRUE(doc->Content()->Text().contains(QStringLiteral("Click here and type your chapter")));
}

}  // namespace
}  // namespace quillo::test
