#include "ParamsFixture.h"

#include "paper/params/FrontMatter.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/TabStops.h"
#include "platform/word/om/TablesOfContents.h"

namespace quillo::test {
namespace {

using ChapterPrefixes = ParamsFixture;

// A document whose first lines stand for a table of contents and whose
// chapters follow: "Chapter " and a SEQ chapter field, then the title.
struct Paper {
    word::DocumentPtr doc;
    int tocEnd = 0;
};

Paper makePaper(const word::DocumentPtr& doc, const QStringList& tocLines, const QStringList& chapters,
                const QString& sequenceCode = QStringLiteral("chapter"))
{
    QString text;
    for (const QString& line : tocLines)
        text += line + QLatin1Char('\r');
    const int tocEnd = int(text.size());
    QList<int> numberAt;
    for (const QString& title : chapters) {
        text += QStringLiteral("Chapter ");
        numberAt << int(text.size());
        text += QLatin1Char('\r') + title + QLatin1Char('\r');
    }
    text += QStringLiteral("The end.");
    doc->Content()->setText(text);
    for (int i = int(numberAt.size()) - 1; i >= 0; --i)
        doc->Fields()->Add(doc->Range(numberAt[i], numberAt[i]), word::wdFieldSequence, sequenceCode);
    return {doc, tocEnd};
}

QStringList lines(const word::DocumentPtr& doc, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i) {
        QString t = doc->Paragraphs()->Item(i)->Range()->Text();
        t.chop(1);
        out << t;
    }
    return out;
}

TEST_F(ChapterPrefixes, ChapterTitlesComeFromTheirNumberFields)
{
    const word::DocumentPtr doc = newDocument();
    makePaper(doc, {QStringLiteral("Contents")}, {QStringLiteral("Introduction"), QStringLiteral("Methods")});
    // A field of another type and a sequence spelled "Chapter" do not count.
    doc->Fields()->Add(doc->Range(0, 0), word::wdFieldPage);
    StringArray chapters;
    paper::getChapterNames(chapters);
    ASSERT_TRUE(chapters.hasStorage());
    EXPECT_EQ(chapters.lBound(), 1);
    ASSERT_EQ(chapters.uBound(), 2);
    EXPECT_EQ(chapters(1), QStringLiteral("Introduction"));
    EXPECT_EQ(chapters(2), QStringLiteral("Methods"));

    const word::DocumentPtr other = newDocument();
    makePaper(other, {QStringLiteral("Contents")}, {QStringLiteral("Introduction")}, QStringLiteral("Chapter"));
    StringArray none;
    paper::getChapterNames(none);
    EXPECT_FALSE(none.hasStorage());
}

TEST_F(ChapterPrefixes, PrefixesGoInFrontOfTheTitlesInOrder)
{
    QStringList titles, toc;
    for (int i = 1; i <= 10; ++i) {
        titles << QStringLiteral("Part %1 title").arg(QChar('A' + i - 1));
        toc << titles.last() + QStringLiteral("\t%1").arg(i * 3);
    }
    const word::DocumentPtr doc = newDocument();
    const Paper paper = makePaper(doc, toc, titles);
    StringArray chapters;
    paper::getChapterNames(chapters);
    paper::prefixChapterNames(doc->Range(0, paper.tocEnd), chapters);
    const QStringList result = lines(doc, 10);
    EXPECT_EQ(result[0], QStringLiteral("Chapter 1. Part A title\t3"));
    EXPECT_EQ(result[8], QStringLiteral("Chapter 9. Part I title\t27"));
    EXPECT_EQ(result[9], QStringLiteral("Chapter 10. Part J title\t30"));
    EXPECT_EQ(doc->Paragraphs()->Item(11)->Range()->Text(), QStringLiteral("Chapter 1\r"));
}

TEST_F(ChapterPrefixes, AMissingTitleStopsTheLaterPrefixes)
{
    const word::DocumentPtr doc = newDocument();
    const Paper paper = makePaper(doc,
                                  {QStringLiteral("Contents"), QStringLiteral("Introduction\t1"),
                                   QStringLiteral("Results\t9"), QStringLiteral("Discussion\t12")},
                                  {QStringLiteral("Introduction"), QStringLiteral("Methods"), QStringLiteral("Results"),
                                   QStringLiteral("Discussion")});
    StringArray chapters;
    paper::getChapterNames(chapters);
    paper::prefixChapterNames(doc->Range(0, paper.tocEnd), chapters);
    EXPECT_EQ(lines(doc, 4), (QStringList{QStringLiteral("Contents"), QStringLiteral("Chapter 1. Introduction\t1"),
                                          QStringLiteral("Results\t9"), QStringLiteral("Discussion\t12")}));
}

TEST_F(ChapterPrefixes, NoChaptersLeaveTheTableAlone)
{
    const word::DocumentPtr doc = newDocument();
    const Paper paper = makePaper(doc, {QStringLiteral("Introduction\t1")}, {});
    paper::prefixChapterNames(doc->Range(0, paper.tocEnd), StringArray());
    EXPECT_EQ(lines(doc, 1), QStringList{QStringLiteral("Introduction\t1")});
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ChapterPrefixes, TableOfContentsStylesAreSpacedByTheirLocalNames)
{
    newDocument();
    params->initializeStyles(false, true, false, false, false, false, false);
    params->updateTOCStyles();
    for (int n = -28; n <= -20; ++n)
        EXPECT_TRUE(params->IsDoubleSpaced(QString::number(n))) << n;
}

using FrontMatter = ParamsFixture;

// "Contents", a table of contents of Heading 1 and 2 (with hyperlinks), and
// chapters whose titles are Heading 1.
word::DocumentPtr paperWithContents(const word::DocumentPtr& doc, const QStringList& chapters, int tables = 1)
{
    const Paper paper = makePaper(doc, QStringList(tables, QStringLiteral("X")), chapters);
    for (int i = 1; i <= doc->Paragraphs()->Count(); ++i) {
        const auto p = doc->Paragraphs()->Item(i);
        if (chapters.contains(p->Range()->Text().chopped(1)))
            p->setStyle(QStringLiteral("-2"));
    }
    for (int t = tables; t >= 1; --t) {
        const auto r = doc->Paragraphs()->Item(t)->Range();
        r->setEnd(r->End() - 1);
        doc->TablesOfContents()->Add(r, true, 1, 4);
    }
    return doc;
}

QString tocText(const word::DocumentPtr& doc, int index = 1)
{
    return doc->TablesOfContents()->Item(index)->Range()->Text();
}

TEST_F(FrontMatter, ChapterPrefixesInTheFirstTableOfContentsOnly)
{
    const word::DocumentPtr doc =
        paperWithContents(newDocument(), {QStringLiteral("Introduction"), QStringLiteral("Methods")}, 2);
    params->Initialize(72, 72, 72, 72, 72, 72, false, false, false, false, false, false, Variant(StringArray()), false,
                       false, false, false, true, kStandInStyle, QStringLiteral("footnote"), 0);
    params->updateFrontMatter();
    const QString first = tocText(doc);
    EXPECT_TRUE(first.contains(QStringLiteral("Chapter 1. Introduction"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("Chapter 2. Methods"))) << first.toStdString();
    EXPECT_FALSE(tocText(doc, 2).contains(QStringLiteral("Chapter 1.")));
    // Each run regenerates the table first: no prefixes pile up.
    params->updateFrontMatter();
    EXPECT_EQ(tocText(doc), first);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(FrontMatter, WithoutChapterPrefixesTheTableIsOnlyUpdated)
{
    const word::DocumentPtr doc = paperWithContents(newDocument(), {QStringLiteral("Introduction")});
    params->Initialize(72, 72, 72, 72, 72, 72, false, false, false, false, false, false, Variant(StringArray()), false,
                       false, false, false, false, kStandInStyle, QStringLiteral("footnote"), 0);
    params->updateFrontMatter();
    EXPECT_TRUE(tocText(doc).contains(QStringLiteral("Introduction")));
    EXPECT_FALSE(tocText(doc).contains(QStringLiteral("Chapter 1.")));
}

TEST_F(FrontMatter, ChangedMarginsBringTheFrontMatterUpToDate)
{
    const word::DocumentPtr doc = paperWithContents(newDocument(), {QStringLiteral("Introduction")});
    params->Initialize(72, 72, 72, 72, 72, 72, false, false, false, false, false, false, Variant(StringArray()), false,
                       false, false, false, true, kStandInStyle, QStringLiteral("footnote"), 0);
    doc->PageSetup()->setLeftMargin(72);
    doc->PageSetup()->setRightMargin(72);
    doc->PageSetup()->setBottomMargin(72);
    doc->PageSetup()->setTopMargin(72);
    params->UpdateMargins();  // nothing changed
    EXPECT_FALSE(tocText(doc).contains(QStringLiteral("Chapter 1.")));
    params->Initialize(72, 90, 72, 72, 72, 72, false, false, false, false, false, false, Variant(StringArray()), false,
                       false, false, false, true, kStandInStyle, QStringLiteral("footnote"), 0);
    params->UpdateMargins();
    EXPECT_DOUBLE_EQ(doc->PageSetup()->LeftMargin(), 90);
    EXPECT_TRUE(tocText(doc).contains(QStringLiteral("Chapter 1. Introduction")));
}

TEST_F(FrontMatter, NoDocumentTellsTheUser)
{
    params->updateFrontMatter();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("This command will only work on an open document."));
    EXPECT_EQ(boxes[0].title, QStringLiteral("You need to open at least one document"));
}

TEST_F(FrontMatter, AnUninitializedRecordIsResetFirst)
{
    paperWithContents(newDocument(), {QStringLiteral("Introduction")});
    params->updateFrontMatter();
    EXPECT_TRUE(params->isInitialized());
    EXPECT_TRUE(params->UpdateTOCWithChapterNames());  // key 10 of the style
    EXPECT_TRUE(tocText(word->ActiveDocument()).contains(QStringLiteral("Chapter 1. Introduction")));
}

// A heading line with a tab stop at 300 points, a list of figures, and two
// captioned figures, one of whose titles holds the label as a word.
word::DocumentPtr paperWithFigures(const word::DocumentPtr& doc, const QString& headingLine)
{
    doc->Content()->setText(headingLine + QStringLiteral("\rX\rA map.\rA graph.\rThe end."));
    doc->Paragraphs()->Item(1)->Range()->ParagraphFormat()->TabStops()->Add(300);
    doc->Paragraphs()->Item(3)->Range()->InsertCaption(QStringLiteral("Figure"), QStringLiteral(": Coast"));
    doc->Paragraphs()->Item(5)->Range()->InsertCaption(QStringLiteral("Figure"), QStringLiteral(": Figure of growth"));
    const auto r = doc->Paragraphs()->Item(2)->Range();
    r->setEnd(r->End() - 1);
    doc->TablesOfFigures()->Add(r, QStringLiteral("Figure"));
    doc->TablesOfFigures()->Item(1)->Update();
    return doc;
}

TEST_F(FrontMatter, TurabianListsLoseTheirLabelsAndMoveThePageTab)
{
    const word::DocumentPtr doc = paperWithFigures(newDocument(), QStringLiteral("Figure\tPage"));
    const QString before = doc->TablesOfFigures()->Item(1)->Range()->Text();
    ASSERT_TRUE(before.contains(QStringLiteral("Figure 1"))) << before.toStdString();
    params->UpdateTurabianFrontMatter();
    const QString after = doc->TablesOfFigures()->Item(1)->Range()->Text();
    EXPECT_FALSE(after.contains(QStringLiteral("Figure"))) << after.toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("1: Coast"))) << after.toStdString();
    // 612 points wide, margins of 90 (the engine's default of 1.25 inch
    // where none is set) or 72: one point inside the right margin.
    const auto setup = doc->PageSetup();
    const double expected = setup->PageWidth() - setup->LeftMargin() - setup->RightMargin() - 1;
    const auto heading = doc->Paragraphs()->Item(1)->Range();
    ASSERT_EQ(heading->ParagraphFormat()->TabStops()->Count(), 1);
    EXPECT_NEAR(heading->ParagraphFormat()->TabStops()->Item(1)->Position(), expected, 0.05);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(FrontMatter, OnlyATurabianPaperLosesItsLabels)
{
    for (bool turabian : {false, true}) {
        modules->updateFrontMatter = turabian;
        CommonPropertyFunctions::ResetFormatter(paper::context());
        CommonPropertyFunctions::ReInitialize(paper::context());
        const word::DocumentPtr doc = paperWithFigures(newDocument(), QStringLiteral("Figure\tPage"));
        doc->TablesOfFigures()->Item(1)->Range()->Find()->Execute(QStringLiteral("Coast"), true, true,
                                                                  QStringLiteral("Old"), 2);
        initialize(StringArray());
        params->updateFrontMatter();
        const QString list = doc->TablesOfFigures()->Item(1)->Range()->Text();
        EXPECT_TRUE(list.contains(QStringLiteral("Coast"))) << "updated first";
        EXPECT_EQ(list.contains(QStringLiteral("Figure 1")), !turabian) << list.toStdString();
    }
}

TEST_F(FrontMatter, OnlyAHeadingLineEndingInPageMovesItsTab)
{
    for (const char* line : {"Figure\tpage", "Figure\tPages"}) {
        const word::DocumentPtr doc = paperWithFigures(newDocument(), QString::fromLatin1(line));
        params->UpdateTurabianFrontMatter();
        EXPECT_NEAR(doc->Paragraphs()->Item(1)->Range()->ParagraphFormat()->TabStops()->Item(1)->Position(), 300, 0.05)
            << line;
    }
}

}  // namespace
}  // namespace quillo::test
