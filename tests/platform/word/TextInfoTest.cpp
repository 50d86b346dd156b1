// Tab stops, characters and words, Range.Information, language ids, and the
// frames, equations and content controls the insertion checks ask about.
#include "tests/platform/word/WordTestSupport.h"
#include "tests/support/TempDir.h"

#include "platform/word/om/Selection.h"
#include "platform/word/om/TabStops.h"
#include "platform/word/om/Tables.h"
#include "platform/word/om/TextInfo.h"
#include "platform/automation/VbConvert.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;
using quillo::test::errorOf;

TEST(TabStops, AddClearAndReadBack)
{
    auto [app, doc] = test::newDocument();
    doc->Content()->setText(QStringLiteral("Title\tPage"));
    HeaderFooterPtr header = doc->Sections()->Item(1)->Headers()->Item(1);
    // The builder's default tab stops: cleared, then one right-aligned stop at the margin.
    TabStopsPtr tabs = header->Range()->ParagraphFormat()->TabStops();
    EXPECT_EQ(tabs->Count(), 2);  // the Header style's centre and right stops
    tabs->Add(72);
    EXPECT_EQ(tabs->Count(), 3);
    tabs->ClearAll();
    EXPECT_EQ(tabs->Count(), 0);
    tabs->Add(467, wdAlignTabRight, wdTabLeaderSpaces);
    tabs->Add(216, wdAlignTabCenter, wdTabLeaderDots);
    ASSERT_EQ(tabs->Count(), 2);
    EXPECT_DOUBLE_EQ(tabs->Item(1)->Position(), 216.0);  // in order of position
    EXPECT_EQ(tabs->Item(1)->Leader(), wdTabLeaderDots);
    EXPECT_EQ(tabs->Item(2)->Alignment(), wdAlignTabRight);
    tabs->Add(216, wdAlignTabLeft);  // the same position replaces
    EXPECT_EQ(tabs->Count(), 2);
    EXPECT_EQ(tabs->Item(1)->Alignment(), wdAlignTabLeft);
    EXPECT_EQ(errorOf([&] { tabs->Add(-1); }), wdErrValueOutOfRange);
    EXPECT_EQ(errorOf([&] { tabs->Item(3); }), wdErrNoSuchMember);

    // The heading line's first stop moves to the right margin.
    ParagraphFormatPtr body = doc->Paragraphs()->Item(1)->Range()->ParagraphFormat();
    body->TabStops()->Add(100, wdAlignTabLeft, wdTabLeaderLines);
    body->TabStops()->Item(1)->setPosition(468);
    EXPECT_DOUBLE_EQ(body->TabStops()->Item(1)->Position(), 468.0);
    EXPECT_EQ(body->TabStops()->Item(1)->Leader(), wdTabLeaderLines);
    // A style's stops apply to its paragraphs.
    doc->Styles()->Item(QStringLiteral("Normal"))->ParagraphFormat()->TabStops()->Add(36);
    EXPECT_EQ(doc->Styles()->builtin(-1)->ParagraphFormat()->TabStops()->Count(), 1);

    test::TempDir dir;
    doc->SaveAs(dir.file(QStringLiteral("tabs.docx")));
    DocumentPtr back = Application::create()->Documents()->Open(dir.file(QStringLiteral("tabs.docx")));
    TabStopsPtr t = back->Sections()->Item(1)->Headers()->Item(1)->Range()->ParagraphFormat()->TabStops();
    ASSERT_EQ(t->Count(), 2);
    EXPECT_DOUBLE_EQ(t->Item(2)->Position(), 467.0);
    EXPECT_EQ(t->Item(2)->Alignment(), wdAlignTabRight);
    EXPECT_DOUBLE_EQ(back->Paragraphs()->Item(1)->Range()->ParagraphFormat()->TabStops()->Item(1)->Position(), 468.0);
    t->Item(1)->Clear();
    EXPECT_EQ(t->Count(), 1);
}

TEST(TextUnits, CharactersAndWordsAsWordCountsThem)
{
    auto [app, doc] = test::newDocument();
    EXPECT_EQ(doc->Characters()->Count(), 1);  // an empty document: its final mark
    doc->Content()->setText(QStringLiteral("The cat sat."));
    EXPECT_EQ(doc->Characters()->Count(), 13);
    EXPECT_EQ(doc->Characters()->Item(5)->Text(), QStringLiteral("c"));
    EXPECT_EQ(doc->Characters()->Last()->Text(), QStringLiteral("\r"));
    std::shared_ptr<Words> words = doc->Range(0, 12)->Words();
    ASSERT_EQ(words->Count(), 4);  // "The ", "cat ", "sat", "."
    EXPECT_EQ(words->Item(1)->Text(), QStringLiteral("The "));
    EXPECT_EQ(words->Item(3)->Text(), QStringLiteral("sat"));
    EXPECT_EQ(words->Last()->Text(), QStringLiteral("."));
    EXPECT_EQ(doc->Range(4, 6)->Words()->Item(1)->Text(), QStringLiteral("ca"));  // clipped to the range
    EXPECT_EQ(errorOf([&] { words->Item(5); }), wdErrNoSuchMember);
}

namespace {
bool yes(const Variant& v) { return vb::CBool(v); }
int num(const Variant& v) { return vb::CLng(v); }
}  // namespace

TEST(RangeInformation, TablesStoriesAndFields)
{
    auto [app, doc] = test::newDocument();
    doc->Content()->setText(QStringLiteral("Before\rAfter"));
    TablePtr table = doc->Tables()->Add(doc->Range(7, 7), 2, 3);
    RangePtr cell = table->Cell(2, 3)->Range();
    EXPECT_EQ(yes(doc->Range(0, 0)->Information(wdWithInTable)), false);
    EXPECT_EQ(yes(cell->Information(wdWithInTable)), true);
    EXPECT_EQ(num(cell->Information(wdStartOfRangeRowNumber)), 2);
    EXPECT_EQ(num(cell->Information(wdStartOfRangeColumnNumber)), 3);
    EXPECT_EQ(num(cell->Information(wdMaximumNumberOfRows)), 2);
    EXPECT_EQ(num(cell->Information(wdMaximumNumberOfColumns)), 3);
    EXPECT_EQ(num(doc->Range(0, 0)->Information(wdStartOfRangeRowNumber)), -1);
    const int rowEnd = table->Rows(1)->Range()->End() - 1;
    EXPECT_EQ(yes(doc->Range(rowEnd, rowEnd)->Information(wdAtEndOfRowMarker)), true);
    EXPECT_EQ(num(doc->Range(0, 0)->Information(wdActiveEndSectionNumber)), 1);

    RangePtr footer = doc->Sections()->Item(1)->Footers()->Item(1)->Range();
    EXPECT_EQ(yes(footer->Information(wdInHeaderFooter)), true);
    EXPECT_EQ(num(footer->Information(wdHeaderFooterType)), 3);  // primary footer
    EXPECT_EQ(yes(doc->Range(0, 0)->Information(wdInHeaderFooter)), false);
    FootnotePtr note = doc->Footnotes()->Add(doc->Range(6, 6), QString(), QStringLiteral("n"));
    EXPECT_EQ(yes(note->Range()->Information(wdInFootnote)), true);
    EXPECT_EQ(yes(note->Range()->Information(wdInEndnote)), false);

    FieldPtr f = doc->Fields()->Add(doc->Range(0, 0), wdFieldSequence, QStringLiteral("Figure"), false);
    EXPECT_EQ(yes(f->Code()->Information(wdInFieldCode)), true);
    EXPECT_EQ(yes(f->Result()->Information(wdInFieldResult)), true);
    EXPECT_EQ(yes(f->Code()->Information(wdInFieldResult)), false);
    // Without pagination the page numbers are not known.
    EXPECT_EQ(num(doc->Range(0, 0)->Information(wdActiveEndPageNumber)), -1);
    EXPECT_EQ(errorOf([&] { doc->Range(0, 0)->Information(999); }), wdErrBadParameter);
}

TEST(Languages, SelectionLanguageFollowsTheNormalTemplate)
{
    auto [app, doc] = test::newDocument();
    doc->Content()->setText(QStringLiteral("Colour and flavour"));
    EXPECT_EQ(doc->AttachedTemplate(), app->NormalTemplate());  // the same object
    EXPECT_EQ(app->NormalTemplate()->Name(), QStringLiteral("Normal.dotm"));
    // Set the default language on the whole story, as the paper's set-up does.
    app->NormalTemplate()->setLanguageID(2057);
    auto sel = app->Selection();
    sel->WholeStory();
    sel->setLanguageID(app->NormalTemplate()->LanguageID());
    sel->Collapse(wdCollapseStart);
    EXPECT_EQ(sel->LanguageID(), 2057);
    doc->Range(0, 6)->setLanguageID(3081);
    EXPECT_EQ(doc->Range(0, 6)->LanguageID(), 3081);
    EXPECT_EQ(doc->Range(0, 10)->LanguageID(), int(wdUndefined));
    EXPECT_EQ(errorOf([&] { sel->setLanguageID(12345); }), wdErrValueOutOfRange);
    doc->AttachedTemplate()->setSaved(true);
    EXPECT_TRUE(app->NormalTemplate()->Saved());

    test::TempDir dir;
    doc->SaveAs(dir.file(QStringLiteral("lang.docx")));
    auto app2 = Application::create();
    DocumentPtr back = app2->Documents()->Open(dir.file(QStringLiteral("lang.docx")));
    EXPECT_EQ(back->Range(0, 6)->LanguageID(), 3081);
    EXPECT_EQ(back->Range(7, 10)->LanguageID(), 2057);
}

TEST(KeptObjects, FramesEquationsAndContentControlsAreFoundByPosition)
{
    auto [app, doc] = test::newDocument();
    doc->Content()->setText(QStringLiteral("Plain\rFramed\rAfter"));
    EXPECT_EQ(app->Selection()->Frames()->Count(), 0);
    EXPECT_EQ(doc->OMaths()->Count(), 0);
    EXPECT_EQ(doc->ContentControls()->Count(), 0);
    // A framed paragraph, an equation and a content control as another writer keeps them.
    doc->model().main().markers().push_back(
        {13, model::Marker::Inline, QByteArray("<m:oMath><m:r><m:t>x</m:t></m:r></m:oMath>")});
    doc->model().main().markers().push_back({14, model::Marker::Block, QByteArray("<w:sdt><w:sdtContent/></w:sdt>")});
    model::ParaFormat framed;
    framed.setAttr("w:framePr", "w:w", QStringLiteral("2000"));
    doc->model().main().editAttr(12, [&](auto& a) { a.para = doc->model().paraFormats.intern(framed); });
    ASSERT_EQ(doc->OMaths()->Count(), 1);
    EXPECT_TRUE(doc->Range(13, 13)->InRange(doc->OMaths()->Item(1)->Range()));
    EXPECT_EQ(doc->ContentControls()->Count(), 1);
    EXPECT_EQ(doc->Range(8, 8)->Frames()->Count(), 1);
    EXPECT_EQ(doc->Range(0, 0)->Frames()->Count(), 0);
    EXPECT_EQ(yes(doc->Range(14, 14)->Information(wdInContentControl)), true);
}
