// The paper library's readers of the MLA style library itself: the paper
// parameters reset to MLA, the figure label and a new chapter.
#include "tests/paper/main/MainFixture.h"

#include "platform/word/om/Sections.h"
#include "styles/mla/Library.h"

namespace quillo::test {
namespace {

class MlaPaperTest : public MainFixture {
protected:
    void SetUp() override
    {
        MainFixture::SetUp();
        registerQuilloFormatMLA(ObjectFactory::instance());
        CommonPropertyFunctions::ReInitialize(paper::context());
    }
    void TearDown() override
    {
        ObjectFactory::instance().unregisterClass(QStringLiteral("QuilloFormatMLA.Main2"));
        MainFixture::TearDown();
    }
    word::DocumentPtr mlaDocument(const QString& text = QStringLiteral("Body"))
    {
        auto doc = documentWith(text);
        CommonPropertyFunctions::setFormatType(paper::context(), QStringLiteral("MLA"));
        return doc;
    }
    // A paper of the stand-in style of the paper type, reset to MLA and
    // written into the document (values, styles, margins, page numbers).
    word::DocumentPtr resetToMla(qint16 paperType)
    {
        auto doc = documentWith(QStringLiteral("Body"));
        setValue(QStringLiteral("PaperType"), QString::number(paperType));
        main->ResetToFormatDefaults(QStringLiteral("MLA"));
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

TEST_F(MlaPaperTest, ResetToMlaGivesItsMarginsHeadingsAndSpacing)
{
    auto doc = resetToMla(0);
    expectNoErrors();
    const auto p = main->paperParams();
    EXPECT_EQ(p->formatTypeOfRecord(), QStringLiteral("MLA"));
    for (qint16 i = 0; i <= 3; ++i)
        EXPECT_FLOAT_EQ(p->Margin(i), 72) << i;
    EXPECT_FLOAT_EQ(doc->PageSetup()->LeftMargin(), 72);
    EXPECT_TRUE(p->PageAtRight());
    EXPECT_FALSE(p->PageAtBottom());

    auto h1 = wordStyle(QStringLiteral("Heading 1"));
    EXPECT_FALSE(h1->Font()->Bold());
    EXPECT_FALSE(h1->Font()->Italic());
    EXPECT_TRUE(p->IsCentered(QStringLiteral("Heading 1")));
    EXPECT_TRUE(p->IsDoubleSpaced(QStringLiteral("Heading 1")));
    EXPECT_FALSE(p->IsCentered(QStringLiteral("Heading 2")));
    EXPECT_GT(wordStyle(QStringLiteral("Heading 3"))->ParagraphFormat()->LeftIndent() +
                  wordStyle(QStringLiteral("Heading 3"))->ParagraphFormat()->FirstLineIndent(),
              0);
    EXPECT_DOUBLE_EQ(wordStyle(QStringLiteral("Heading 2"))->ParagraphFormat()->LeftIndent(), 0);
    EXPECT_FALSE(p->IsCentered(QStringLiteral("Front Matter")));
    EXPECT_TRUE(p->IsDoubleSpaced(QStringLiteral("Bibliographic Reference")));
    EXPECT_TRUE(p->IsDoubleSpaced(QStringLiteral("Quotation")));
    EXPECT_TRUE(p->isTabbed(QStringLiteral("-30")));  // footnote text
}

TEST_F(MlaPaperTest, AThesisTakesTheWiderLeftMargin)
{
    auto doc = resetToMla(1);
    expectNoErrors();
    EXPECT_FLOAT_EQ(doc->PageSetup()->LeftMargin(), 108);
}

TEST_F(MlaPaperTest, FiguresAreLabelledFig)
{
    mlaDocument();
    answerDialog = [&](host::WordDialog& d) {
        d.setValue(QStringLiteral("Name"), Variant(QStringLiteral("/pictures/map.png")));
        return -1;
    };
    EXPECT_EQ(main->Execute(QStringLiteral("InsertFigure")),
              QStringLiteral("/pictures/map.png") + QChar(8) + QStringLiteral("Fig."));
    expectNoErrors();
}

TEST_F(MlaPaperTest, TwoNewChaptersAreNumberedFromOneSequence)
{
    auto doc = mlaDocument(QStringLiteral("End"));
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
