// Lists and list templates, cross-references to numbered items, tables of
// contents and of figures, captions and hyperlinks.
#include "tests/platform/word/WordTestSupport.h"
#include "tests/support/TempDir.h"

#include "platform/word/model/Numbering.h"
#include "platform/word/om/Lists.h"
#include "platform/word/package/Package.h"
#include "platform/word/om/Pagination.h"
#include "platform/word/om/References.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/TablesOfContents.h"
#include "platform/word/om/Tables.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;
using quillo::test::errorOf;
using quillo::test::visible;

namespace {

using Fixture = test::NewDocument;

// The paper library's numbered bibliography: the gallery's first numbered
// template set to "%1." and linked to the style.
StylePtr numberBibliography(Application& app, Document& doc)
{
    const QString name = QStringLiteral("Bibliographic Reference");
    StylePtr style = test::errorOf([&] { doc.Styles()->Item(name); }) ? doc.Styles()->Add(name, wdStyleTypeParagraph)
                                                                      : doc.Styles()->Item(name);
    ListLevelPtr level = app.ListGalleries()->Item(wdNumberGallery)->ListTemplates()->Item(1)->ListLevels()->Item(1);
    level->setNumberFormat(QStringLiteral("%1."));
    level->setTrailingCharacter(wdTrailingSpace);
    level->setNumberStyle(wdListNumberStyleArabic);
    level->setNumberPosition(0);
    level->setAlignment(wdListLevelAlignLeft);
    level->setTextPosition(0);
    level->setTabPosition(0);
    level->setResetOnHigher(0);
    level->setStartAt(1);
    level->setLinkedStyle(QStringLiteral("Bibliographic Reference"));
    style->LinkToListTemplate(app.ListGalleries()->Item(wdNumberGallery)->ListTemplates()->Item(1), 1);
    return style;
}

// Pages of 3 paragraphs each, numbered in lower roman from page 2 on.
class FakePagination : public Pagination {
public:
    explicit FakePagination(model::DocumentModel& doc) : doc_(doc) {}
    int pageCount() override { return pageOf(doc_.main(), doc_.main().length() - 1); }
    int pageOf(const model::Story& story, int pos) override
    {
        int paragraphs = 0;
        for (int i = 0; i < pos && i < story.length(); ++i)
            paragraphs += story.isParagraphEnd(i) ? 1 : 0;
        return paragraphs / 3 + 1;
    }
    int pageNumber(int page) override { return page; }
    QString pageNumberText(int page) override { return QStringLiteral("p%1").arg(page); }
    QRectF rectOf(const model::Story&, int, int, int* page) override
    {
        *page = 0;
        return {};
    }

private:
    model::DocumentModel& doc_;
};

}  // namespace

TEST(Lists, NumberFormatsAsWordShowsThem)
{
    struct Case {
        int n;
        const char* fmt;
        const char* text;
    };
    const Case cases[] = {
        {4, "decimal", "4"},         {14, "upperRoman", "XIV"},        {9, "lowerRoman", "ix"},
        {1, "upperLetter", "A"},     {28, "lowerLetter", "bb"},        {3, "decimalZero", "03"},
        {12, "ordinal", "12th"},     {22, "ordinal", "22nd"},          {21, "cardinalText", "Twenty-one"},
        {3, "ordinalText", "Third"}, {20, "ordinalText", "Twentieth"}, {5, "bullet", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(model::Numbering::formatNumber(c.n, QString::fromLatin1(c.fmt)), QString::fromUtf8(c.text)) << c.fmt;
}

TEST(Lists, StyleLinkedToGalleryTemplateNumbersItsParagraphs)
{
    Fixture f;
    StylePtr style = numberBibliography(*f.app, *f.doc);
    f.doc->Content()->setText(QStringLiteral("References\rAlpha, A. One.\rBeta, B. Two.\rGamma, C. Three.\rAfter"));
    for (int i = 2; i <= 4; ++i)
        f.doc->Paragraphs()->Item(i)->setStyle(QStringLiteral("Bibliographic Reference"));

    // The style knows its template and level; the level its style.
    ListTemplatePtr t = style->ListTemplate();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->ListLevels()->Item(1)->LinkedStyle(), QStringLiteral("Bibliographic Reference"));
    EXPECT_EQ(t->ListLevels()->Item(1)->NumberStyle(), wdListNumberStyleArabic);
    EXPECT_EQ(t->ListLevels()->Item(1)->NumberFormat(), QStringLiteral("%1."));
    EXPECT_EQ(t->ListLevels()->Item(1)->TrailingCharacter(), wdTrailingSpace);
    EXPECT_EQ(style->ListLevelNumber(), 1);

    // Numbers are not text: Range.Text leaves them out, ListString gives them.
    EXPECT_EQ(f.doc->Paragraphs()->Item(3)->Range()->Text(), QStringLiteral("Beta, B. Two.\r"));
    EXPECT_EQ(f.doc->Paragraphs()->Item(3)->Range()->ListFormat()->ListString(), QStringLiteral("2."));
    EXPECT_EQ(f.doc->Paragraphs()->Item(1)->Range()->ListFormat()->ListString(), QString());
    EXPECT_EQ(f.doc->Paragraphs()->Item(4)->Range()->ListFormat()->ListValue(), 3);

    ListsPtr lists = f.doc->Lists();
    ASSERT_EQ(lists->Count(), 1);
    ListParagraphsPtr items = lists->Item(1)->ListParagraphs();
    ASSERT_EQ(items->Count(), 3);
    EXPECT_EQ(items->Item(1)->Range()->Text(), QStringLiteral("Alpha, A. One.\r"));
    EXPECT_EQ(items->Item(3)->Style()->NameLocal(), QStringLiteral("Bibliographic Reference"));

    // A new paragraph in front renumbers the others.
    f.doc->Paragraphs()->Item(2)->Range()->InsertParagraphBefore();
    f.doc->Paragraphs()->Item(2)->Range()->InsertBefore(QStringLiteral("Aaron, Z. Zero."));
    EXPECT_EQ(f.doc->Paragraphs()->Item(3)->Range()->ListFormat()->ListString(), QStringLiteral("2."));
    EXPECT_EQ(f.doc->Lists()->Item(1)->ListParagraphs()->Count(), 4);
    // A list's paragraphs held across the edit follow it.
    EXPECT_EQ(items->Count(), 4);
    EXPECT_EQ(items->Item(1)->Range()->Text(), QStringLiteral("Aaron, Z. Zero.\r"));
    // Words typed before and inside the list keep the numbers with their
    // paragraphs; a paragraph end typed in an item numbers the rest again.
    auto numbers = [&] {
        QStringList out;
        for (int i = 1; i <= f.doc->Paragraphs()->Count(); ++i)
            out << f.doc->Paragraphs()->Item(i)->Range()->ListFormat()->ListString();
        return out;
    };
    const QStringList four = {QString(), "1.", "2.", "3.", "4.", QString()};
    ASSERT_EQ(numbers(), four);
    f.doc->Paragraphs()->Item(1)->Range()->InsertBefore(QStringLiteral("Works Cited and "));
    EXPECT_EQ(numbers(), four);
    const int inAlpha = f.doc->Paragraphs()->Item(3)->Range()->Start() + 5;
    f.doc->Range(inAlpha, inAlpha)->InsertAfter(QStringLiteral("ander"));
    EXPECT_EQ(numbers(), four);
    EXPECT_EQ(f.doc->Paragraphs()->Item(3)->Range()->Text(), QStringLiteral("Alphaander, A. One.\r"));
    f.doc->Range(inAlpha, inAlpha + 5)->Delete();
    EXPECT_EQ(numbers(), four);
    f.doc->Range(inAlpha, inAlpha)->InsertAfter(QStringLiteral("\r"));
    EXPECT_EQ(numbers(), QStringList({QString(), "1.", "2.", "3.", "4.", "5.", QString()}));
    f.doc->Range(inAlpha, inAlpha + 1)->Delete();
    EXPECT_EQ(numbers(), four);

    // Linking twice reuses the document's copy of the gallery template.
    numberBibliography(*f.app, *f.doc);
    EXPECT_EQ(f.doc->ListTemplates()->Count(), 1);

    // Saved and opened again, the numbering is there.
    test::TempDir dir;
    f.doc->SaveAs(dir.file(QStringLiteral("list.docx")));
    auto app2 = Application::create();
    DocumentPtr back = app2->Documents()->Open(dir.file(QStringLiteral("list.docx")));
    EXPECT_EQ(back->Paragraphs()->Item(5)->Range()->ListFormat()->ListString(), QStringLiteral("4."));
    EXPECT_EQ(back->Styles()
                  ->Item(QStringLiteral("Bibliographic Reference"))
                  ->ListTemplate()
                  ->ListLevels()
                  ->Item(1)
                  ->LinkedStyle(),
              QStringLiteral("Bibliographic Reference"));

    // Unlinking takes the style and its paragraphs out of the list.
    style->LinkToListTemplate(nullptr);
    EXPECT_FALSE(style->ListTemplate());
    EXPECT_EQ(f.doc->Lists()->Count(), 0);
    EXPECT_EQ(items->Count(), 0);
    EXPECT_EQ(f.doc->Paragraphs()->Item(3)->Range()->ListFormat()->ListString(), QString());
}

TEST(Lists, ListsOfAnotherWordProcessorOpenNumberedAndSurviveASave)
{
    // data/lo-list.docx: data/lo-list.html converted with soffice --convert-to docx.
    auto app = Application::create();
    DocumentPtr doc = app->Documents()->Open(QStringLiteral(QUILLO_WORD_TESTDATA "/lo-list.docx"));
    auto numberOf = [](const DocumentPtr& d, const QString& text) {
        RangePtr r = d->Content();
        EXPECT_TRUE(r->Find()->Execute(text)) << text.toStdString();
        return r->ListFormat()->ListString();
    };
    EXPECT_EQ(numberOf(doc, QStringLiteral("Alpha")), QStringLiteral("1."));
    EXPECT_EQ(numberOf(doc, QStringLiteral("Part two")), QStringLiteral("b."));
    EXPECT_EQ(numberOf(doc, QStringLiteral("Gamma")), QStringLiteral("3."));
    EXPECT_EQ(numberOf(doc, QStringLiteral("After the list")), QString());
    ASSERT_EQ(doc->Lists()->Count(), 1);
    EXPECT_EQ(doc->Lists()->Item(1)->ListParagraphs()->Count(), 5);
    EXPECT_EQ(doc->GetCrossReferenceItems(wdRefTypeNumberedItem)(3), QStringLiteral("a. Part one"));
    EXPECT_EQ(doc->TablesOfContents()->Count(), 0);
    EXPECT_TRUE(doc->Saved());  // reading numbers changes nothing

    // Untouched, the numbering part is written back byte for byte.
    test::TempDir dir;
    const QByteArray before =
        Package::open(QStringLiteral(QUILLO_WORD_TESTDATA "/lo-list.docx")).part(QStringLiteral("word/numbering.xml"));
    doc->SaveAs(dir.file(QStringLiteral("again.docx")));
    EXPECT_EQ(Package::open(dir.file(QStringLiteral("again.docx"))).part(QStringLiteral("word/numbering.xml")), before);
    DocumentPtr back = Application::create()->Documents()->Open(dir.file(QStringLiteral("again.docx")));
    EXPECT_EQ(numberOf(back, QStringLiteral("Gamma")), QStringLiteral("3."));
}

TEST(Lists, LevelsRestartAndShowHigherNumbers)
{
    Fixture f;
    ListTemplatePtr t = f.doc->ListTemplates()->Add(true);
    EXPECT_TRUE(t->OutlineNumbered());
    t->ListLevels()->Item(2)->setNumberStyle(wdListNumberStyleLowercaseLetter);
    t->ListLevels()->Item(2)->setNumberFormat(QStringLiteral("%1.%2)"));
    f.doc->Content()->setText(QStringLiteral("a\rb\rc\rd\re"));
    f.doc->Content()->ListFormat()->ApplyListTemplate(t);
    f.doc->Paragraphs()->Item(2)->Range()->ListFormat()->setListLevelNumber(2);
    f.doc->Paragraphs()->Item(3)->Range()->ListFormat()->setListLevelNumber(2);
    f.doc->Paragraphs()->Item(5)->Range()->ListFormat()->setListLevelNumber(2);
    QStringList numbers;
    for (int i = 1; i <= 5; ++i)
        numbers << f.doc->Paragraphs()->Item(i)->Range()->ListFormat()->ListString();
    EXPECT_EQ(numbers, QStringList({"1.", "1.a)", "1.b)", "2.", "2.a)"}));
    EXPECT_EQ(f.doc->Paragraphs()->Item(2)->Range()->ListFormat()->ListType(), wdListOutlineNumbering);

    // Starting at another number, and numbers removed from one paragraph.
    t->ListLevels()->Item(1)->setStartAt(5);
    EXPECT_EQ(f.doc->Paragraphs()->Item(4)->Range()->ListFormat()->ListString(), QStringLiteral("6."));
    f.doc->Paragraphs()->Item(1)->Range()->ListFormat()->RemoveNumbers();
    EXPECT_EQ(f.doc->Paragraphs()->Item(1)->Range()->ListFormat()->ListString(), QString());
    EXPECT_EQ(f.doc->Paragraphs()->Item(4)->Range()->ListFormat()->ListString(), QStringLiteral("5."));

    // Positions are points; the tab after the number is undefined until set.
    ListLevelPtr l1 = t->ListLevels()->Item(1);
    l1->setTextPosition(36);
    l1->setNumberPosition(18);
    EXPECT_DOUBLE_EQ(l1->TextPosition(), 36);
    EXPECT_DOUBLE_EQ(l1->NumberPosition(), 18);
    EXPECT_EQ(t->ListLevels()->Item(3)->TabPosition(), double(wdUndefined));
    EXPECT_EQ(errorOf([&] { t->ListLevels()->Item(10); }), wdErrNoSuchMember);
    EXPECT_EQ(errorOf([&] { l1->setNumberStyle(99); }), wdErrValueOutOfRange);
}

TEST(Lists, GalleryChangesStayInTheGalleryAndSurviveAState)
{
    Fixture f;
    ListGalleriesPtr g = f.app->ListGalleries();
    ListTemplatePtr t = g->Item(wdNumberGallery)->ListTemplates()->Item(3);
    EXPECT_EQ(t->ListLevels()->Item(1)->NumberStyle(), wdListNumberStyleUppercaseRoman);
    EXPECT_FALSE(g->Item(wdNumberGallery)->Modified(3));
    t->ListLevels()->Item(1)->setNumberFormat(QStringLiteral("(%1)"));
    EXPECT_TRUE(g->Item(wdNumberGallery)->Modified(3));
    EXPECT_EQ(f.doc->ListTemplates()->Count(), 0);  // a document has none until one is used

    auto other = Application::create();
    other->ListGalleries()->restoreState(g->saveState());
    EXPECT_EQ(other->ListGalleries()->Item(2)->ListTemplates()->Item(3)->ListLevels()->Item(1)->NumberFormat(),
              QStringLiteral("(%1)"));
    g->Item(wdNumberGallery)->Reset(3);
    EXPECT_EQ(g->Item(wdNumberGallery)->ListTemplates()->Item(3)->ListLevels()->Item(1)->NumberFormat(),
              QStringLiteral("%1."));
    EXPECT_EQ(g->Item(wdBulletGallery)->ListTemplates()->Count(), 7);

    // A bulleted paragraph shows its bullet but is no numbered item.
    f.doc->Content()->setText(QStringLiteral("Point"));
    f.doc->Content()->ListFormat()->ApplyListTemplate(g->Item(wdBulletGallery)->ListTemplates()->Item(1));
    EXPECT_EQ(f.doc->Content()->ListFormat()->ListString(), QString(QChar(0x2022)));
    EXPECT_EQ(f.doc->Content()->ListFormat()->ListType(), wdListBullet);
    EXPECT_EQ(f.doc->GetCrossReferenceItems(wdRefTypeNumberedItem).size(), 0);
}

TEST(CrossReferences, NumberedItemsAndParagraphNumberFields)
{
    Fixture f;
    numberBibliography(*f.app, *f.doc);
    f.doc->Content()->setText(QStringLiteral("Text \rReferences\rAlpha. One.\rBeta. Two.\rGamma. Three."));
    for (int i = 3; i <= 5; ++i)
        f.doc->Paragraphs()->Item(i)->setStyle(QStringLiteral("Bibliographic Reference"));

    StringArray items = f.doc->GetCrossReferenceItems(wdRefTypeNumberedItem);
    ASSERT_EQ(items.lBound(), 1);
    ASSERT_EQ(items.uBound(), 3);
    EXPECT_EQ(items(2), QStringLiteral("2. Beta. Two."));

    // The template's command: a cross-reference to item 3 at the insertion point.
    SelectionPtr sel = f.doc->selection();
    sel->SetRange(5, 5);
    sel->InsertCrossReference(wdRefTypeNumberedItem, wdNumberRelativeContext, 3);
    FieldPtr ref = f.doc->Fields()->Item(1);
    EXPECT_EQ(ref->Type(), wdFieldRef);
    const QStringList pieces = ref->Code()->Text().split(QLatin1Char(' '));
    ASSERT_GE(pieces.size(), 5);
    EXPECT_TRUE(pieces[2].startsWith(QLatin1String("_Ref")));
    EXPECT_EQ(pieces[3], QStringLiteral("\\r"));
    EXPECT_EQ(ref->Result()->Text(), QStringLiteral("3"));  // without the trailing period
    EXPECT_EQ(sel->Start(), ref->end() + 1);                // the caret behind the field
    // The hidden bookmark shows only while ShowHidden is set.
    EXPECT_EQ(f.doc->Bookmarks()->Count(), 0);
    f.doc->Bookmarks()->setShowHidden(true);
    EXPECT_TRUE(f.doc->Bookmarks()->Exists(pieces[2]));
    EXPECT_EQ(f.doc->Bookmarks()->Item(pieces[2])->Range()->Text(), QStringLiteral("Gamma. Three."));

    // A new entry in front: the field follows the number once updated.
    RangePtr first = f.doc->Paragraphs()->Item(3)->Range();
    first->InsertParagraphBefore();
    f.doc->Paragraphs()->Item(3)->Range()->InsertBefore(QStringLiteral("Aardvark. Zero."));
    EXPECT_EQ(f.doc->Fields()->Update(), 0);
    EXPECT_EQ(f.doc->Fields()->Item(1)->Result()->Text(), QStringLiteral("4"));

    EXPECT_EQ(errorOf([&] { sel->InsertCrossReference(wdRefTypeNumberedItem, wdNumberRelativeContext, 9); }),
              wdErrValueOutOfRange);

    // Headings: the items are their texts; a text cross-reference shows the heading.
    f.doc->Paragraphs()->Item(2)->setStyle(QStringLiteral("-2"));
    EXPECT_EQ(f.doc->GetCrossReferenceItems(wdRefTypeHeading)(1), QStringLiteral("References"));
    RangePtr r = f.doc->Range(0, 0);
    r->InsertCrossReference(wdRefTypeHeading, wdContentText, 1);
    EXPECT_EQ(r->Text(), QStringLiteral("References"));
}

TEST(TablesOfContents, HeadingsWithPagesFromBreaksWithoutALayout)
{
    Fixture f;
    f.doc->Content()->setText(QStringLiteral("Contents\r\rIntroduction\rText.\rMethod\rMore.\rDetail\r"));
    RangePtr all = f.doc->Content();
    f.doc->Paragraphs()->Item(3)->setStyle(QStringLiteral("-2"));
    f.doc->Paragraphs()->Item(5)->setStyle(QStringLiteral("-2"));
    f.doc->Paragraphs()->Item(7)->setStyle(QStringLiteral("-3"));
    // A page break in front of "Method".
    RangePtr beforeMethod = f.doc->Paragraphs()->Item(5)->Range();
    beforeMethod->Collapse(wdCollapseStart);
    SelectionPtr sel = f.doc->selection();
    sel->select(beforeMethod);
    sel->InsertBreak(wdPageBreak);

    // The builder's way: the collection's format, a raw TOC field, dot leaders.
    f.doc->TablesOfContents()->setFormat(0);
    sel->SetRange(f.doc->Paragraphs()->Item(2)->Range()->Start(), f.doc->Paragraphs()->Item(2)->Range()->Start());
    f.doc->Fields()->Add(sel->Range(), wdFieldEmpty, QStringLiteral("TOC \\h \\z \\u \\o \"1-4\""), false);
    ASSERT_EQ(f.doc->TablesOfContents()->Count(), 1);
    EXPECT_EQ(f.doc->TablesOfFigures()->Count(), 0);
    TableOfContentsPtr toc = f.doc->TablesOfContents()->Item(1);
    toc->setTabLeader(wdTabLeaderDots);
    EXPECT_EQ(toc->TabLeader(), wdTabLeaderDots);
    EXPECT_EQ(toc->UpperHeadingLevel(), 1);
    EXPECT_EQ(toc->LowerHeadingLevel(), 4);

    RangePtr r = toc->Range();
    EXPECT_EQ(r->Start(), toc->field()->begin());  // from the begin mark, so the line before is Start - 1
    EXPECT_EQ(visible(r->Text()), QStringLiteral("Introduction<9>1<13>Method<9>2<13>Detail<9>2<13>"));
    EXPECT_EQ(r->Paragraphs()->Item(1)->Style()->NameLocal(), QStringLiteral("TOC 1"));
    EXPECT_EQ(r->Paragraphs()->Item(3)->Style()->NameLocal(), QStringLiteral("TOC 2"));
    // Each entry links to a hidden bookmark on its heading.
    EXPECT_EQ(r->Hyperlinks()->Count(), 3);
    f.doc->Bookmarks()->setShowHidden(true);
    EXPECT_EQ(f.doc->Bookmarks()->Item(r->Hyperlinks()->Item(2)->SubAddress())->Range()->Text(),
              QStringLiteral("Method"));

    // Updating again gives the same entries (nothing piles up); the leader stays.
    toc->setTabLeader(wdTabLeaderSpaces);
    f.doc->TablesOfContents()->Item(1)->Update();
    EXPECT_EQ(visible(f.doc->TablesOfContents()->Item(1)->Range()->Text()),
              QStringLiteral("Introduction<9>1<13>Method<9>2<13>Detail<9>2<13>"));
    EXPECT_EQ(f.doc->TablesOfContents()->Item(1)->TabLeader(), wdTabLeaderSpaces);
    EXPECT_TRUE(f.doc->model().estimatedFieldResults);

    // Saved and opened again: the same table, entries, leader and links.
    test::TempDir dir;
    f.doc->SaveAs(dir.file(QStringLiteral("toc.docx")));
    DocumentPtr back = Application::create()->Documents()->Open(dir.file(QStringLiteral("toc.docx")));
    ASSERT_EQ(back->TablesOfContents()->Count(), 1);
    TableOfContentsPtr again = back->TablesOfContents()->Item(1);
    EXPECT_EQ(visible(again->Range()->Text()), QStringLiteral("Introduction<9>1<13>Method<9>2<13>Detail<9>2<13>"));
    EXPECT_EQ(again->TabLeader(), wdTabLeaderSpaces);
    EXPECT_EQ(again->Range()->Hyperlinks()->Count(), 3);
    again->Update();
    EXPECT_EQ(visible(again->Range()->Text()), QStringLiteral("Introduction<9>1<13>Method<9>2<13>Detail<9>2<13>"));
}

// A page that ends in a paragraph holding one blank, and the next page's
// heading typed behind the break in that same paragraph: the entry is the
// heading alone, on the page it shows on.
TEST(TablesOfContents, BlanksInFrontOfAnOpeningBreakBelongToThePageBefore)
{
    Fixture f;
    SelectionPtr sel = f.doc->selection();
    sel->TypeText(QStringLiteral("Contents"));
    sel->TypeParagraph();
    sel->TypeParagraph();
    sel->TypeText(QStringLiteral(" "));
    sel->InsertBreak(wdPageBreak);
    sel->TypeText(QStringLiteral("Figures"));
    sel->setStyle(QStringLiteral("-2"));
    sel->TypeParagraph();
    sel->setStyle(QStringLiteral("Normal"));
    sel->TypeText(QStringLiteral("Text. "));
    sel->InsertBreak(wdPageBreak);
    sel->TypeText(QStringLiteral("Tables"));  // text before the break: the heading starts on page 2
    sel->setStyle(QStringLiteral("-2"));
    sel->SetRange(f.doc->Paragraphs()->Item(2)->Range()->Start(), f.doc->Paragraphs()->Item(2)->Range()->Start());
    f.doc->Fields()->Add(sel->Range(), wdFieldEmpty, QStringLiteral("TOC \\h \\z \\u \\o \"1-4\""), false);
    ASSERT_EQ(f.doc->TablesOfContents()->Count(), 1);
    EXPECT_EQ(visible(f.doc->TablesOfContents()->Item(1)->Range()->Text()),
              QStringLiteral("Figures<9>2<13>Text. Tables<9>2<13>"));
    f.doc->Bookmarks()->setShowHidden(true);
    const RangePtr links = f.doc->TablesOfContents()->Item(1)->Range();
    EXPECT_EQ(f.doc->Bookmarks()->Item(links->Hyperlinks()->Item(1)->SubAddress())->Range()->Text(),
              QStringLiteral("Figures"));
}

TEST(TablesOfContents, PagesFromTheLayoutAndListsOfFigures)
{
    setPaginationFactory([](model::DocumentModel& d) { return std::make_shared<FakePagination>(d); });
    Fixture f;
    f.doc->Content()->setText(
        QStringLiteral("List of Figures Page\r\rA\rB\rFigure : Map\rC\rFigure : Chart\rTable : Data"));
    auto addSeq = [&](int paragraph, const QString& label) {
        const int at = f.doc->Paragraphs()->Item(paragraph)->Range()->Start() + int(label.size()) + 1;
        f.doc->Fields()->Add(f.doc->Range(at, at), wdFieldSequence, label, false);
    };
    addSeq(5, QStringLiteral("Figure"));
    addSeq(7, QStringLiteral("Figure"));
    addSeq(8, QStringLiteral("Table"));
    const int at = f.doc->Paragraphs()->Item(2)->Range()->Start();
    TableOfFiguresPtr tof = f.doc->TablesOfFigures()->Add(f.doc->Range(at, at), QStringLiteral("Figure"));
    setPaginationFactory(nullptr);  // the document keeps the pages it was given
    ASSERT_EQ(f.doc->TablesOfFigures()->Count(), 1);
    RangePtr pageRef = f.doc->Range(0, 0);
    pageRef->InsertCrossReference(QStringLiteral("Figure"), wdPageNumber, 2);
    EXPECT_EQ(pageRef->Text(), QStringLiteral("p3"));
    pageRef->Delete();
    EXPECT_EQ(tof->Caption(), QStringLiteral("Figure"));
    // Two entries put "Figure 1" on the third page of three paragraphs.
    EXPECT_EQ(visible(tof->Range()->Text()), QStringLiteral("Figure 1: Map<9>p3<13>Figure 2: Chart<9>p3<13>"));
    EXPECT_EQ(tof->Range()->Paragraphs()->Item(1)->Style()->NameLocal(), QStringLiteral("Table of Figures"));
    EXPECT_FALSE(f.doc->model().estimatedFieldResults);

    // The paper library's treatment: the label goes, and the line before is "Page".
    RangePtr theRange = tof->Range();
    theRange->Find()->Execute(QStringLiteral("Figure"), true, true, QStringLiteral("  "), wdReplaceAll);
    RangePtr before = tof->Range();
    before->Collapse(wdCollapseStart);
    before->setEnd(before->End() - 1);
    before->setStart(before->Start() - 4);
    EXPECT_EQ(before->Text(), QStringLiteral("Page"));
    EXPECT_EQ(visible(tof->Range()->Text()), QStringLiteral("   1: Map<9>p3<13>   2: Chart<9>p3<13>"));

    // Without entries Word's message stands in the result.
    const int end = f.doc->Content()->End() - 1;
    TableOfFiguresPtr none = f.doc->TablesOfFigures()->Add(f.doc->Range(end, end), QStringLiteral("Equation"));
    EXPECT_EQ(none->Range()->Text(), QStringLiteral("No table of figures entries found."));
}

TEST(Captions, LabelsAndTheCaptionAboveATable)
{
    Fixture f;
    CaptionLabelsPtr labels = f.app->CaptionLabels();
    EXPECT_EQ(labels->Count(), 3);
    EXPECT_TRUE(labels->Item(QStringLiteral("Table"))->BuiltIn());
    labels->Add(QStringLiteral("Fig."));
    labels->Add(QStringLiteral("Fig."));
    EXPECT_EQ(labels->Count(), 4);
    EXPECT_FALSE(labels->exists(QStringLiteral("fig.")));  // exact names
    EXPECT_EQ(errorOf([&] { labels->Item(QStringLiteral("Figure"))->Delete(); }), wdErrCommandFailed);
    EXPECT_EQ(errorOf([&] { labels->Add(QString()); }), wdErrBadParameter);
    labels->Item(QStringLiteral("Fig."))->Delete();
    EXPECT_EQ(labels->Count(), 3);
    f.app->AutoCaptions()->setAutoInsert(1, true);
    f.app->AutoCaptions()->CancelAutoInsert();
    EXPECT_FALSE(f.app->AutoCaptions()->AutoInsert(1));

    f.doc->Content()->setText(QStringLiteral("Before\r"));
    RangePtr end = f.doc->Content();
    end->Collapse(wdCollapseEnd);
    end->setStart(end->End() - 1);
    end->Collapse(wdCollapseStart);
    auto table = f.doc->Tables()->Add(end, 2, 2);
    table->Range()->Select();
    SelectionPtr sel = f.doc->selection();
    sel->InsertCaption(QStringLiteral("Table"));
    // The caption paragraph stands directly above the table; the caret ends its text.
    ParagraphPtr caption = f.doc->Paragraphs()->Item(2);
    EXPECT_EQ(caption->Range()->Text(), QStringLiteral("Table 1\r"));
    EXPECT_EQ(caption->Style()->NameLocal(), QStringLiteral("Caption"));
    EXPECT_EQ(sel->Start(), caption->Range()->End() - 1);
    EXPECT_TRUE(f.doc->Paragraphs()->Item(3)->Range()->Tables()->Count() == 1);
    sel->TypeText(QStringLiteral(". Results"));
    EXPECT_EQ(f.doc->Paragraphs()->Item(2)->Range()->Text(), QStringLiteral("Table 1. Results\r"));
    EXPECT_EQ(f.doc->Fields()->Item(1)->Code()->Text(), QStringLiteral(" SEQ Table \\* ARABIC "));
    EXPECT_EQ(f.doc->GetCrossReferenceItems(QStringLiteral("Table"))(1), QStringLiteral("Table 1. Results"));
    // Cross-references to the caption: label and number, or its text.
    RangePtr text = f.doc->Paragraphs()->Item(1)->Range();
    text->Collapse(wdCollapseStart);
    text->InsertCrossReference(QStringLiteral("Table"), wdOnlyLabelAndNumber, 1);
    EXPECT_EQ(text->Text(), QStringLiteral("Table 1"));
    text->Collapse(wdCollapseEnd);
    text->InsertCrossReference(QStringLiteral("Table"), wdOnlyCaptionText, 1, false);
    EXPECT_EQ(text->Text(), QStringLiteral("Results"));
    EXPECT_EQ(f.doc->Paragraphs()->Item(1)->Range()->Text(), QStringLiteral("Table 1ResultsBefore\r"));

    // Below a paragraph, with a title.
    RangePtr first = f.doc->Paragraphs()->Item(1)->Range();
    first->InsertCaption(QStringLiteral("Figure"), QStringLiteral(": A map"), wdCaptionPositionBelow);
    EXPECT_EQ(first->Text(), QStringLiteral("Figure 1: A map"));
    EXPECT_EQ(f.doc->Paragraphs()->Item(2)->Range()->Text(), QStringLiteral("Figure 1: A map\r"));
    // A caption in front of another of its label numbers it on.
    RangePtr top = f.doc->Range(0, 0);
    top->InsertCaption(QStringLiteral("Figure"), QStringLiteral(": First"), wdCaptionPositionAbove);
    EXPECT_EQ(f.doc->GetCrossReferenceItems(QStringLiteral("Figure"))(2), QStringLiteral("Figure 2: A map"));
}

TEST(Hyperlinks, AddedOverTypedTextAndKeptOnSave)
{
    Fixture f;
    SelectionPtr sel = f.doc->selection();
    sel->TypeText(QStringLiteral("Hint from "));
    const int start = sel->Start();
    sel->TypeText(QStringLiteral("Professor Marlow"));
    HyperlinkPtr link =
        f.doc->Hyperlinks()->Add(f.doc->Range(start, sel->Start()), QStringLiteral("https://example.org/help"));
    sel->TypeText(QStringLiteral(": write here."));
    ASSERT_EQ(f.doc->Hyperlinks()->Count(), 1);
    EXPECT_EQ(f.doc->Hyperlinks()->Item(1)->TextToDisplay(),
              QStringLiteral("Professor Marlow"));  // typing behind it stays out
    EXPECT_EQ(link->Address(), QStringLiteral("https://example.org/help"));
    EXPECT_EQ(link->Range()->Font()->Underline(), wdUnderlineSingle);
    // What is typed behind the link does not look like a link.
    RangePtr after = f.doc->Range(sel->Start() - 5, sel->Start());
    EXPECT_EQ(after->Font()->Underline(), wdUnderlineNone);
    EXPECT_NE(after->Font()->Color(), link->Range()->Font()->Color());
    EXPECT_EQ(errorOf([&] { f.doc->Hyperlinks()->Add(f.doc->Range(0, 4), QString()); }), wdErrBadParameter);

    test::TempDir dir;
    f.doc->SaveAs(dir.file(QStringLiteral("link.docx")));
    auto app2 = Application::create();
    DocumentPtr back = app2->Documents()->Open(dir.file(QStringLiteral("link.docx")));
    ASSERT_EQ(back->Hyperlinks()->Count(), 1);
    EXPECT_EQ(back->Hyperlinks()->Item(1)->Address(), QStringLiteral("https://example.org/help"));
    EXPECT_EQ(back->Content()->Text(), QStringLiteral("Hint from Professor Marlow: write here.\r"));
}
