// Headers and footers of every kind, page numbers and note options, as the
// paper builder and the paper parameters drive them.
#include "tests/platform/word/WordTestSupport.h"
#include "tests/support/TempDir.h"

#include "platform/word/layout/DocumentLayout.h"
#include "platform/word/om/PageNumbers.h"
#include "platform/word/om/Selection.h"
#include "platform/word/package/Package.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;
using quillo::test::errorOf;
using quillo::test::visible;

namespace {

struct TwoSections : test::NewDocument {
    TwoSections()
    {
        auto sel = app->Selection();
        sel->TypeText(QStringLiteral("Front matter"));
        sel->InsertBreak(wdSectionBreakNextPage);
        sel->TypeText(QStringLiteral("Body"));
    }
    SectionPtr section(int i) { return doc->Sections()->Item(i); }
    DocumentPtr reopen(test::TempDir& dir)
    {
        const QString file = dir.file(QStringLiteral("sections.docx"));
        doc->SaveAs(file);
        return Application::create()->Documents()->Open(file);
    }
};

}  // namespace

TEST(HeadersFooters, EachKindIsAStoryOfItsOwnType)
{
    TwoSections f;
    SectionPtr s1 = f.section(1);
    struct Case {
        bool footer;
        int index;
        int storyType;
    } cases[] = {{false, 1, wdPrimaryHeaderStory},   {true, 1, wdPrimaryFooterStory},
                 {false, 2, wdFirstPageHeaderStory}, {true, 2, wdFirstPageFooterStory},
                 {false, 3, wdEvenPagesHeaderStory}, {true, 3, wdEvenPagesFooterStory}};
    for (const Case& c : cases) {
        HeaderFooterPtr hf = (c.footer ? s1->Footers() : s1->Headers())->Item(c.index);
        EXPECT_EQ(hf->Index(), c.index);
        RangePtr r = hf->Range();
        r->setText(QStringLiteral("kind %1 %2").arg(c.footer).arg(c.index));
        EXPECT_EQ(hf->Range()->StoryType(), c.storyType) << c.footer << c.index;
    }
    // First-page and even-page headers exist only when the page setup asks for them.
    EXPECT_TRUE(s1->Headers()->Item(1)->Exists());
    EXPECT_FALSE(s1->Headers()->Item(2)->Exists());
    EXPECT_FALSE(s1->Headers()->Item(3)->Exists());
    s1->PageSetup()->setDifferentFirstPageHeaderFooter(-1);
    f.doc->PageSetup()->setOddAndEvenPagesHeaderFooter(-1);
    EXPECT_TRUE(s1->Headers()->Item(2)->Exists());
    EXPECT_TRUE(s1->Footers()->Item(3)->Exists());
    EXPECT_EQ(f.section(2)->PageSetup()->DifferentFirstPageHeaderFooter(), 0);
    EXPECT_EQ(f.doc->PageSetup()->DifferentFirstPageHeaderFooter(), int(wdUndefined));

    // The second section shows the first one's, until it is unlinked.
    HeaderFooterPtr first2 = f.section(2)->Headers()->Item(2);
    EXPECT_TRUE(first2->LinkToPrevious());
    EXPECT_EQ(first2->Range()->Text(), QStringLiteral("kind 0 2\r"));
    first2->setLinkToPrevious(false);
    first2->Range()->setText(QStringLiteral("own first"));
    EXPECT_FALSE(first2->LinkToPrevious());
    EXPECT_EQ(s1->Headers()->Item(2)->Range()->Text(), QStringLiteral("kind 0 2\r"));

    test::TempDir dir;
    DocumentPtr back = f.reopen(dir);
    EXPECT_EQ(back->PageSetup()->OddAndEvenPagesHeaderFooter(), -1);
    EXPECT_EQ(back->Sections()->Item(1)->PageSetup()->DifferentFirstPageHeaderFooter(), -1);
    for (const Case& c : cases) {
        HeaderFooterPtr hf =
            (c.footer ? back->Sections()->Item(1)->Footers() : back->Sections()->Item(1)->Headers())->Item(c.index);
        EXPECT_EQ(hf->Range()->Text(), QStringLiteral("kind %1 %2\r").arg(c.footer).arg(c.index));
        EXPECT_EQ(hf->Range()->StoryType(), c.storyType);
    }
    EXPECT_EQ(back->Sections()->Item(2)->Headers()->Item(2)->Range()->Text(), QStringLiteral("own first\r"));
    EXPECT_FALSE(back->Sections()->Item(2)->Headers()->Item(2)->LinkToPrevious());
}

TEST(PageNumbers, BuilderSequenceNumbersSectionsAndMovesBetweenHeaderAndFooter)
{
    TwoSections f;
    // Front matter: roman numbers in the footer, centred.
    HeaderFooterPtr foot1 = f.section(1)->Footers()->Item(1);
    PageNumbersPtr pn1 = foot1->PageNumbers();
    EXPECT_EQ(pn1->Count(), 0);
    pn1->setRestartNumberingAtSection(true);
    pn1->setStartingNumber(1);
    pn1->setNumberStyle(wdPageNumberStyleLowercaseRoman);
    RangePtr whole = foot1->Range();
    f.doc->Fields()->Add(whole, wdFieldPage);  // Fields.Add over the whole range: the page field replaces it
    foot1->Range()->ParagraphFormat()->setAlignment(wdAlignParagraphCenter);
    EXPECT_EQ(pn1->Count(), 1);
    EXPECT_EQ(pn1->Item(1)->Alignment(), wdAlignPageNumberCenter);

    // Body: unlinked, arabic, restarting at 1, at the right of the header.
    HeaderFooterPtr head2 = f.section(2)->Headers()->Item(1);
    HeaderFooterPtr foot2 = f.section(2)->Footers()->Item(1);
    EXPECT_EQ(foot2->PageNumbers()->Count(), 1);  // linked: it shows the front matter's number
    foot2->setLinkToPrevious(false);
    for (int n = foot2->PageNumbers()->Count(); n > 0; --n)
        foot2->PageNumbers()->Item(1)->Delete();
    EXPECT_EQ(foot2->PageNumbers()->Count(), 0);
    EXPECT_EQ(pn1->Count(), 1);  // the front matter keeps its own
    head2->setLinkToPrevious(false);
    PageNumbersPtr pn2 = head2->PageNumbers();
    pn2->setRestartNumberingAtSection(true);
    pn2->setStartingNumber(1);
    pn2->setNumberStyle(wdPageNumberStyleArabic);
    PageNumberPtr added = pn2->Add(wdAlignPageNumberRight, true);
    EXPECT_EQ(added->Index(), 1);
    EXPECT_EQ(pn2->Count(), 1);
    EXPECT_EQ(pn2->Item(1)->Alignment(), wdAlignPageNumberRight);

    // The section's settings read the same through its header and its footer.
    EXPECT_EQ(foot2->PageNumbers()->NumberStyle(), wdPageNumberStyleArabic);
    EXPECT_TRUE(foot2->PageNumbers()->RestartNumberingAtSection());
    EXPECT_EQ(f.section(1)->Headers()->Item(1)->PageNumbers()->NumberStyle(), wdPageNumberStyleLowercaseRoman);
    pn2->setRestartNumberingAtSection(false);
    EXPECT_FALSE(foot2->PageNumbers()->RestartNumberingAtSection());
    pn2->setRestartNumberingAtSection(true);
    EXPECT_EQ(errorOf([&] { pn2->setNumberStyle(7); }), wdErrValueOutOfRange);
    EXPECT_EQ(errorOf([&] { pn2->Item(2); }), wdErrNoSuchMember);

    // Moving the number from the header to the footer (the page-number position update).
    const int style = pn2->NumberStyle();
    const bool restart = pn2->RestartNumberingAtSection();
    const bool showFirst = pn2->ShowFirstPageNumber();
    PageNumbersPtr to = foot2->PageNumbers();
    to->setNumberStyle(style);
    to->setRestartNumberingAtSection(restart);
    to->setShowFirstPageNumber(showFirst);
    f.doc->Fields()->Add(foot2->Range(), wdFieldPage);
    foot2->Range()->ParagraphFormat()->setAlignment(wdAlignParagraphRight);
    pn2->Item(1)->Delete();
    EXPECT_EQ(pn2->Count(), 0);
    EXPECT_EQ(to->Count(), 1);

    test::TempDir dir;
    DocumentPtr back = f.reopen(dir);
    SectionPtr b1 = back->Sections()->Item(1), b2 = back->Sections()->Item(2);
    EXPECT_EQ(b1->Footers()->Item(1)->PageNumbers()->Count(), 1);
    EXPECT_EQ(b1->Footers()->Item(1)->PageNumbers()->NumberStyle(), wdPageNumberStyleLowercaseRoman);
    EXPECT_EQ(b2->Footers()->Item(1)->PageNumbers()->Count(), 1);
    EXPECT_EQ(b2->Headers()->Item(1)->PageNumbers()->Count(), 0);
    EXPECT_EQ(b2->Footers()->Item(1)->PageNumbers()->Item(1)->Alignment(), wdAlignPageNumberRight);
    EXPECT_TRUE(b2->Footers()->Item(1)->PageNumbers()->RestartNumberingAtSection());
    EXPECT_EQ(b2->Footers()->Item(1)->PageNumbers()->StartingNumber(), 1);
}

TEST(PageNumbers, FirstPageNumberHiddenOrShown)
{
    auto [app, doc] = test::newDocument();
    doc->Content()->setText(QStringLiteral("Title page"));
    HeaderFooterPtr foot = doc->Sections()->Item(1)->Footers()->Item(1);
    PageNumbersPtr pn = foot->PageNumbers();
    pn->Add(wdAlignPageNumberCenter, false);
    EXPECT_FALSE(pn->ShowFirstPageNumber());
    EXPECT_EQ(doc->Sections()->Item(1)->PageSetup()->DifferentFirstPageHeaderFooter(), -1);
    EXPECT_EQ(doc->Sections()->Item(1)->Footers()->Item(2)->PageNumbers()->Count(), 0);
    pn->setShowFirstPageNumber(true);
    EXPECT_TRUE(pn->ShowFirstPageNumber());
    PageNumbersPtr firstPage = doc->Sections()->Item(1)->Footers()->Item(2)->PageNumbers();
    ASSERT_EQ(firstPage->Count(), 1);
    EXPECT_EQ(firstPage->Item(1)->Alignment(), wdAlignPageNumberCenter);
    // Read through the header too: the first page shows a number.
    EXPECT_TRUE(doc->Sections()->Item(1)->Headers()->Item(1)->PageNumbers()->ShowFirstPageNumber());
    // Adding to a footer with text puts the number in a paragraph of its own.
    HeaderFooterPtr head = doc->Sections()->Item(1)->Headers()->Item(1);
    head->Range()->setText(QStringLiteral("Running head"));
    head->PageNumbers()->Add(wdAlignPageNumberLeft);
    EXPECT_EQ(visible(head->Range()->textWithFieldCodes()), QStringLiteral("Running head<13><19> PAGE <20><21><13>"));
    head->PageNumbers()->Item(1)->Delete();
    EXPECT_EQ(visible(head->Range()->Text()), QStringLiteral("Running head<13><13>"));
}

TEST(NoteOptions, BelongToTheSectionsOrTheDocument)
{
    TwoSections f;
    FootnotesPtr all = f.doc->Footnotes();
    EXPECT_EQ(all->NumberingRule(), 0);
    EXPECT_EQ(all->StartingNumber(), 1);
    EXPECT_EQ(all->NumberStyle(), 0);
    EXPECT_EQ(f.doc->Endnotes()->NumberStyle(), 2);  // Word's endnotes count i, ii, iii
    all->setNumberingRule(1);
    all->setStartingNumber(3);
    EXPECT_EQ(f.section(2)->Range()->Footnotes()->NumberingRule(), 1);
    EXPECT_EQ(f.section(1)->Range()->Footnotes()->StartingNumber(), 3);

    // Through a range the options go to its sections only.
    auto sel = f.app->Selection();
    sel->SetRange(f.section(2)->Range()->Start(), f.section(2)->Range()->Start());
    sel->Footnotes()->setNumberStyle(4);
    sel->Footnotes()->setLocation(1);
    EXPECT_EQ(f.section(2)->Range()->Footnotes()->NumberStyle(), 4);
    EXPECT_EQ(f.section(1)->Range()->Footnotes()->NumberStyle(), 0);
    EXPECT_EQ(all->NumberStyle(), int(wdUndefined));  // the sections differ
    EXPECT_EQ(f.section(2)->Range()->Footnotes()->Location(), 1);
    EXPECT_EQ(errorOf([&] { all->setNumberingRule(5); }), wdErrValueOutOfRange);
    EXPECT_EQ(errorOf([&] { all->setNumberStyle(6); }), wdErrValueOutOfRange);

    test::TempDir dir;
    DocumentPtr back = f.reopen(dir);
    EXPECT_EQ(back->Footnotes()->NumberingRule(), 1);
    EXPECT_EQ(back->Footnotes()->StartingNumber(), 3);
    EXPECT_EQ(back->Sections()->Item(2)->Range()->Footnotes()->NumberStyle(), 4);
    EXPECT_EQ(back->Sections()->Item(1)->Range()->Footnotes()->NumberStyle(), 0);
}

TEST(NoteOptions, CustomMarkIsTheReferenceAndOpensTheNote)
{
    auto [app, doc] = test::newDocument();
    auto sel = app->Selection();
    sel->TypeText(QStringLiteral("Title"));
    FootnotePtr star = doc->Footnotes()->Add(sel->Range(), QStringLiteral("*"));
    sel->TypeText(QStringLiteral("A note on the title."));
    star->Reference()->Select();
    sel->MoveRight();
    sel->TypeText(QStringLiteral(" and a claim"));
    FootnotePtr numbered = doc->Footnotes()->Add(sel->Range(), QString(), QStringLiteral("Source."));
    EXPECT_EQ(star->Reference()->Text().right(1), QStringLiteral("*"));
    EXPECT_TRUE(star->Range()->Text().contains(QStringLiteral("A note on the title.")));
    EXPECT_EQ(numbered->Range()->Text(), QStringLiteral(" Source."));
    EXPECT_EQ(numbered->Index(), 2);

    test::TempDir dir;
    doc->SaveAs(dir.file(QStringLiteral("mark.docx")));
    DocumentPtr back = Application::create()->Documents()->Open(dir.file(QStringLiteral("mark.docx")));
    ASSERT_EQ(back->Footnotes()->Count(), 2);
    EXPECT_EQ(back->Footnotes()->Item(1)->Reference()->Text(), star->Reference()->Text());
    EXPECT_EQ(back->Footnotes()->Item(1)->Range()->Text(), star->Range()->Text());
    EXPECT_EQ(back->Footnotes()->Item(2)->Range()->Text(), QStringLiteral(" Source."));
}

// Notes numbered again in each section, as the note inserter sets them in
// the section it writes in (a paper's front matter and its chapters): each
// saved section says so with its starting number, and the second section's
// first note shows 1, its page alike to that of a document whose only note
// it is. LibreOffice reads eachSect as numbering again at each chapter
// heading (a Heading 1), not at each section, and shows that note under the
// heading as 0, whether or not numStart is written; the file says what the
// format's text means (numRestart eachSect, numStart the first number in
// each section) and stays so.
TEST(NoteOptions, NotesNumberedAgainInEachSectionAreSavedSo)
{
    auto paper = [](bool restart, bool frontNote) {
        auto f = std::make_unique<TwoSections>();
        auto add = [&](int pos, const char* text) {
            f->doc->Range(pos, pos)->Select();
            FootnotesPtr notes = f->app->Selection()->Footnotes();
            if (restart) {
                notes->setStartingNumber(1);
                notes->setNumberStyle(0);
                notes->setNumberingRule(1);
            }
            notes->Add(f->app->Selection()->Range(), QString(), QLatin1String(text));
        };
        add(f->section(2)->Range()->End() - 1, "Body note.");
        if (frontNote)
            add(5, "Front note.");
        return f;
    };
    auto restarted = paper(true, true);
    test::TempDir dir;
    DocumentPtr back = restarted->reopen(dir);
    const QByteArray xml =
        Package::fromBytes(back->model().toBytes(), QStringLiteral("s.docx")).part(QStringLiteral("word/document.xml"));
    EXPECT_EQ(xml.count("<w:footnotePr><w:numFmt w:val=\"decimal\"/><w:numStart w:val=\"1\"/><w:numRestart "
                        "w:val=\"eachSect\"/></w:footnotePr>"),
              2);
    auto page2 = [](model::DocumentModel& m) {
        layout::DocumentLayout layout(m);
        return layout.renderPage(2, 72.0);
    };
    auto only = paper(false, false), continued = paper(false, true);
    EXPECT_TRUE(page2(back->model()) == page2(only->doc->model()));
    EXPECT_FALSE(page2(continued->doc->model()) == page2(only->doc->model()));  // there it shows 2
}
