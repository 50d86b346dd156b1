// The layout after an edit lays out again only what the edit touched: the
// pages it then shows are the pages a layout made from scratch shows, line
// by line, for edits at the start, middle and end of a long paper with
// notes, a list, page breaks, a numbered footer and a table row broken
// across pages, and for keystrokes and sentences that move lines, headings,
// table rows and notes across page ends in a paper of two sections.
#include "platform/word/layout/DocumentLayout.h"
#include "tests/platform/word/WordTestSupport.h"

#include "platform/word/om/Application.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Tables.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Tables.h"
#include "platform/word/om/Undo.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::word;

namespace {

const QString kSentence = QStringLiteral(
    "The committee examined the records of the parish with care, and its members agreed that the evidence "
    "supported the earlier reading of the events. ");

// About ten pages: paragraphs with notes, a page break, a numbered list
// and a footer with the page number.
DocumentPtr longPaper(const ApplicationPtr& app)
{
    DocumentPtr doc = app->Documents()->Add();
    SelectionPtr sel = app->Selection();
    for (int p = 0; p < 90; ++p) {
        sel->TypeText(kSentence + kSentence + QStringLiteral("Paragraph %1 ends here.\r").arg(p + 1));
        if (p == 40)
            sel->InsertBreak(wdPageBreak);
    }
    const int bodyEnd = doc->Content()->End();
    for (int n = 30; n >= 1; --n) {
        const int at = int(qint64(bodyEnd - 2) * n / 31);
        doc->Footnotes()->Add(doc->Range(at, at), QString(), QStringLiteral("Note %1 cites a source.").arg(n));
    }
    const int listStart = doc->Content()->End() - 1;
    doc->Range(listStart, listStart)->setText(QStringLiteral("First\rSecond\rThird"));
    doc->Range(listStart, doc->Content()->End())
        ->ListFormat()
        ->ApplyListTemplate(app->ListGalleries()->Item(wdNumberGallery)->ListTemplates()->Item(1));
    doc->Fields()->Add(doc->Sections()->Item(1)->Footers()->Item(1)->Range(), wdFieldPage);
    return doc;
}

// About seven pages in two sections: notes all through, a long paragraph
// kept on one page, a heading kept with the paragraph after it, a table of sixty rows whose heading row repeats on
// the next page, a next-page section break, and a footer of "page of pages".
DocumentPtr riskyPaper(const ApplicationPtr& app)
{
    DocumentPtr doc = app->Documents()->Add();
    SelectionPtr sel = app->Selection();
    for (int p = 0; p < 64; ++p)
        sel->TypeText(kSentence + QStringLiteral("Paragraph %1 ends here.\r").arg(p + 1));
    const int bodyEnd = doc->Content()->End();
    for (int n = 24; n >= 1; --n) {
        const int at = int(qint64(bodyEnd - 2) * n / 25);
        doc->Footnotes()->Add(doc->Range(at, at), QString(), QStringLiteral("Note %1 cites a source.").arg(n));
    }
    QString longText;
    for (int k = 0; k < 12; ++k)
        longText += kSentence;
    doc->Paragraphs()->Item(9)->Range()->InsertBefore(longText);
    doc->Paragraphs()->Item(9)->Format()->setKeepTogether(-1);
    const int heading = doc->Paragraphs()->Item(12)->Range()->Start();
    doc->Range(heading, heading)->InsertBefore(QStringLiteral("A Heading\r"));
    doc->Paragraphs()->Item(12)->Format()->setKeepWithNext(-1);
    const int table = doc->Paragraphs()->Item(30)->Range()->Start();
    TablePtr t = doc->Tables()->Add(doc->Range(table, table), 60, 2);
    t->Rows(1)->setHeadingFormat(true);
    t->Cell(1, 1)->Range()->InsertBefore(QStringLiteral("Year"));
    const int sectionAt = doc->Paragraphs()->Item(doc->Paragraphs()->Count() - 10)->Range()->Start();
    doc->Range(sectionAt, sectionAt)->Select();
    sel->InsertBreak(wdSectionBreakNextPage);
    doc->Fields()->Add(doc->Sections()->Item(1)->Footers()->Item(1)->Range(), wdFieldPage);
    RangePtr footerEnd = doc->Sections()->Item(1)->Footers()->Item(1)->Range();
    footerEnd->SetRange(footerEnd->End() - 1, footerEnd->End() - 1);
    footerEnd->InsertAfter(QStringLiteral(" of "));
    footerEnd->SetRange(footerEnd->End(), footerEnd->End());
    doc->Fields()->Add(footerEnd, wdFieldNumPages);
    return doc;
}

// Every line of every page of the main text and the notes, with the page's
// number, and each page's pixels.
struct Pages {
    std::vector<QString> lines;
    std::vector<QImage> images;
};

Pages pagesOf(layout::DocumentLayout& layout, DocumentPtr& doc)
{
    Pages out;
    model::DocumentModel& m = doc->model();
    auto addLines = [&](const model::Story& story) {
        for (const layout::PageRect& r : layout.rectsOf(story, 0, story.length()))
            out.lines.push_back(QStringLiteral("%1 %2 %3,%4 %5x%6")
                                    .arg(int(story.type()))
                                    .arg(r.page)
                                    .arg(r.rect.x())
                                    .arg(r.rect.y())
                                    .arg(r.rect.width())
                                    .arg(r.rect.height()));
    };
    addLines(m.main());
    if (m.hasNotes(false))
        addLines(m.footnotes().story);
    // Where the caret stands at the start of each paragraph and note: the
    // positions the lines hold, not only their places.
    auto addCaret = [&](const model::Story& story, int pos) {
        const QList<layout::PageRect> at = layout.rectsOf(story, pos, pos);
        out.lines.push_back(
            at.isEmpty()
                ? QStringLiteral("%1: none").arg(pos)
                : QStringLiteral("%1: %2 %3,%4").arg(pos).arg(at[0].page).arg(at[0].rect.x()).arg(at[0].rect.y()));
    };
    for (int n = 1; n <= doc->Paragraphs()->Count(); ++n)
        addCaret(m.main(), doc->Paragraphs()->Item(n)->Range()->Start() + 1);
    for (int n = 1; n <= doc->Footnotes()->Count(); ++n)
        addCaret(m.footnotes().story, doc->Footnotes()->Item(n)->Range()->Start() + 1);
    for (int p = 1; p <= layout.pageCount(); ++p) {
        out.lines.push_back(QStringLiteral("page %1: %2").arg(p).arg(layout.pageNumberText(p)));
        out.images.push_back(layout.renderPage(p, 24));
    }
    return out;
}

void expectSameAsFromScratch(layout::DocumentLayout& kept, DocumentPtr& doc, const QString& edit)
{
    layout::DocumentLayout fresh(doc->model());
    const Pages a = pagesOf(kept, doc), b = pagesOf(fresh, doc);
    ASSERT_EQ(a.images.size(), b.images.size()) << edit.toStdString();
    EXPECT_EQ(a.lines, b.lines) << edit.toStdString();
    for (size_t p = 0; p < a.images.size(); ++p)
        EXPECT_TRUE(a.images[p] == b.images[p]) << edit.toStdString() << ": page " << p + 1;
}

}  // namespace

TEST(IncrementalLayout, EditsAtEveryPlaceGiveThePagesOfAFreshLayout)
{
    const test::NewDocument engine;
    DocumentPtr paper = longPaper(engine.app);
    layout::DocumentLayout layout(paper->model());
    ASSERT_GE(layout.pageCount(), 9);

    auto middle = [&] { return paper->Content()->End() / 2; };
    const struct {
        const char* name;
        std::function<void()> edit;
    } edits[] = {
        {"typing at the end",
         [&] { paper->Range(paper->Content()->End() - 1, paper->Content()->End() - 1)->InsertAfter("More words"); }},
        {"typing at the start", [&] { paper->Range(0, 0)->InsertBefore(QStringLiteral("Opening words ")); }},
        {"a long insertion in the middle",
         [&] { paper->Range(middle(), middle())->InsertAfter(kSentence + kSentence + kSentence); }},
        {"a new paragraph in the middle", [&] { paper->Range(middle(), middle())->InsertAfter(QStringLiteral("\r")); }},
        {"deleting a paragraph mark",
         [&] {
             const int mark = paper->Paragraphs()->Item(10)->Range()->End() - 1;
             paper->Range(mark, mark + 1)->Delete();
         }},
        {"deleting a page break",
         [&] {
             const int at = paper->Content()->Text().indexOf(QChar(0x0C));
             paper->Range(at, at + 1)->Delete();
         }},
        {"a note in the middle",
         [&] { paper->Footnotes()->Add(paper->Range(middle(), middle()), QString(), QStringLiteral("A new note.")); }},
        {"typing in a note", [&] { paper->Footnotes()->Item(5)->Range()->InsertAfter(QStringLiteral(" Ibid.")); }},
        // Lines that move across page ends, notes that move to later pages
        // and what carries paragraphs with it to the next page.
        {"a sentence that pushes lines onto the next page",
         [&] { paper->Paragraphs()->Item(3)->Range()->InsertBefore(kSentence + kSentence + kSentence); }},
        {"a deletion that pulls lines back",
         [&] {
             const int from = paper->Paragraphs()->Item(3)->Range()->Start();
             paper->Range(from, from + int(kSentence.size()) * 2)->Delete();
         }},
        {"a note on the first page",
         [&] { paper->Footnotes()->Add(paper->Range(20, 20), QString(), QStringLiteral("An early note.")); }},
        {"a heading kept with the paragraph after it",
         [&] {
             const int at = paper->Paragraphs()->Item(12)->Range()->Start();
             paper->Range(at, at)->InsertBefore(QStringLiteral("A Heading\r"));
             paper->Paragraphs()->Item(12)->Format()->setKeepWithNext(-1);
         }},
        {"a section break",
         [&] {
             const int at = paper->Paragraphs()->Item(20)->Range()->Start();
             paper->Range(at, at)->Select();
             engine.app->Selection()->InsertBreak(wdSectionBreakNextPage);
         }},
        {"typing after the section break", [&] { paper->Paragraphs()->Item(30)->Range()->InsertBefore("Later "); }},
        {"a list item before the others",
         [&] { paper->Paragraphs()->Item(paper->Paragraphs()->Count() - 2)->Range()->InsertBefore("Zero\r"); }},
        // A table row taller than a page, broken across page ends, and
        // edits in it and before it that move where it breaks.
        {"a table whose row runs over pages",
         [&] {
             const RangePtr at = paper->Paragraphs()->Item(8)->Range();
             const TablePtr t = paper->Tables()->Add(paper->Range(at->Start(), at->Start()), 2, 2, 1, 0);
             RangePtr cell = t->Cell(1, 2)->Range();
             cell->MoveEnd(wdCharacter, -1);
             cell->setText(kSentence.repeated(40));
         }},
        {"typing in the broken row",
         [&] {
             RangePtr cell = paper->Tables()->Item(1)->Cell(1, 2)->Range();
             paper->Range(cell->Start() + 10, cell->Start() + 10)->InsertAfter(kSentence + kSentence);
         }},
        {"typing before the table",
         [&] { paper->Paragraphs()->Item(6)->Range()->InsertBefore(kSentence + kSentence + kSentence); }},
    };
    for (const auto& e : edits) {
        e.edit();
        expectSameAsFromScratch(layout, paper, QString::fromLatin1(e.name));
    }
    // The table's long row did break: its cell begins and ends on different pages.
    const RangePtr longCell = paper->Tables()->Item(1)->Cell(1, 2)->Range();
    EXPECT_LT(layout.pageOf(paper->model().main(), longCell->Start()),
              layout.pageOf(paper->model().main(), longCell->End() - 1));
    // Undo and redo of a note inserted as one step.
    paper->checkpoint();
    {
        const UndoStep step(paper, QStringLiteral("Insert Reference"));
        paper->Footnotes()->Add(paper->Range(100, 100), QString(), QStringLiteral("An undone note."));
    }
    expectSameAsFromScratch(layout, paper, QStringLiteral("the inserted note"));
    ASSERT_TRUE(paper->Undo());
    expectSameAsFromScratch(layout, paper, QStringLiteral("undo"));
    ASSERT_TRUE(paper->Redo());
    expectSameAsFromScratch(layout, paper, QStringLiteral("redo"));
}

TEST(IncrementalLayout, KeystrokesAndSentencesAcrossPageEndsGiveThePagesOfAFreshLayout)
{
    const test::NewDocument engine;
    DocumentPtr paper = riskyPaper(engine.app);
    layout::DocumentLayout layout(paper->model());
    ASSERT_GE(layout.pageCount(), 6);
    ASSERT_EQ(paper->Sections()->Count(), 2);

    auto type = [&](int at, const QString& text) { paper->Range(at, at)->InsertAfter(text); };
    auto erase = [&](int at, int n) { paper->Range(at, at + n)->Delete(); };
    // The end of the paragraph before paragraph n (its last character before the mark).
    auto before = [&](int n) { return paper->Paragraphs()->Item(n)->Range()->Start() - 1; };
    auto indexOf = [&](const QString& text) { return int(paper->Content()->Text().indexOf(text)); };
    auto headingPara = [&] {
        for (int n = 1; n <= paper->Paragraphs()->Count(); ++n)
            if (paper->Paragraphs()->Item(n)->Range()->Text().startsWith(QStringLiteral("A Heading")))
                return n;
        return 0;
    };
    // The last character of page 2, where a few more words push a line over.
    auto pageFoot = [&] { return layout.mainSpan(2).second - 1; };

    struct Edit {
        std::string name;
        std::function<void()> edit;
    };
    std::vector<Edit> edits;
    // Keystrokes, each laid out, in the middle and on the last page.
    for (int k = 0; k < 3; ++k)
        edits.push_back({"a letter typed in the middle", [&] { type(indexOf("Paragraph 20 ends") + 3, "x"); }});
    for (int k = 0; k < 3; ++k)
        edits.push_back({"backspace in the middle", [&] { erase(indexOf("Paragraph 20 ends") + 3 - 1, 1); }});
    edits.push_back({"a letter typed on the last page", [&] { type(paper->Content()->End() - 1, "z"); }});
    edits.push_back({"backspace on the last page", [&] { erase(paper->Content()->End() - 2, 1); }});
    // A paragraph kept on one page, too long for the room left on the page
    // before it, shrinks until it fits there.
    for (int k = 0; k < 11; ++k)
        edits.push_back({"a sentence taken from the paragraph kept together",
                         [&] { erase(paper->Paragraphs()->Item(9)->Range()->Start(), int(kSentence.size())); }});
    // Lines pushed over a page end and pulled back.
    edits.push_back({"words at the foot of a page", [&] { type(pageFoot(), QStringLiteral(" and more words")); }});
    edits.push_back({"the words taken back", [&] { erase(indexOf(" and more words"), 15); }});
    // A heading kept with its paragraph, then table rows and the section
    // break, moved down a sentence at a time over page ends.
    for (int k = 0; k < 6; ++k)
        edits.push_back({"a sentence before the heading", [&] { type(before(headingPara()), kSentence); }});
    for (int k = 0; k < 6; ++k)
        edits.push_back({"a sentence before the table", [&] { type(indexOf("Year") - 2, kSentence); }});
    for (int k = 0; k < 6; ++k)
        edits.push_back({"sentences before the section break", [&] {
                             type(paper->Sections()->Item(1)->Range()->End() - 2, kSentence + kSentence + kSentence);
                         }});
    edits.push_back({"the sentences before the section break taken back", [&] {
                         const int end = paper->Sections()->Item(1)->Range()->End() - 1;
                         erase(end - 1 - 18 * int(kSentence.size()), 18 * int(kSentence.size()));
                     }});
    // A note's text typed letter by letter, then grown until the line of
    // its reference no longer fits with it, and taken back.
    auto noteText = [&] { return paper->Footnotes()->Item(6)->Range(); };
    for (int k = 0; k < 2; ++k)
        edits.push_back({"a letter typed in a note", [&] { noteText()->InsertAfter(QStringLiteral("q")); }});
    edits.push_back({"backspace in a note", [&] {
                         RangePtr r = noteText();
                         r->SetRange(r->End() - 2, r->End() - 1);
                         r->Delete();
                     }});
    for (int k = 0; k < 8; ++k)
        edits.push_back({"sentences added to a note", [&] { noteText()->InsertAfter(kSentence + kSentence); }});
    edits.push_back({"the note's sentences taken back", [&] {
                         RangePtr r = noteText();
                         const int added = 16 * int(kSentence.size());
                         r->SetRange(r->End() - 2 - added, r->End() - 2);
                         r->Delete();
                     }});
    // A note of half a page; typing before its reference and a page after
    // it, and taking the note's sentences back.
    auto refAt = [&] { return paper->Footnotes()->Item(6)->Reference()->Start(); };
    const QString longer = kSentence.repeated(30);
    edits.push_back({"a note grown over a page's foot", [&] { noteText()->InsertAfter(longer); }});
    edits.push_back({"a letter typed before a long note", [&] { type(refAt() - 4, "x"); }});
    edits.push_back({"backspace before a long note", [&] { erase(refAt() - 5, 1); }});
    edits.push_back({"words typed a page after a long note", [&] { type(refAt() + 3000, "and more "); }});
    edits.push_back({"those words taken back", [&] { erase(indexOf("and more "), 9); }});
    edits.push_back({"the long note's sentences taken back", [&] {
                         RangePtr r = noteText();
                         r->SetRange(r->End() - 1 - int(longer.size()), r->End() - 1);
                         r->Delete();
                     }});
    // A note before later ones renumbers them; taking it away again.
    edits.push_back({"a note before the later notes", [&] {
                         paper->Footnotes()->Add(paper->Range(indexOf("Paragraph 5 ends"), indexOf("Paragraph 5 ends")),
                                                 QString(), QStringLiteral("An early note."));
                     }});
    edits.push_back({"the early note removed", [&] { paper->Footnotes()->Item(1)->Reference()->Delete(); }});
    // A page more, then a page less: every footer's page count changes.
    edits.push_back({"a page more", [&] {
                         QString text;
                         for (int k = 0; k < 12; ++k)
                             text += kSentence + kSentence + QStringLiteral("\r");
                         type(indexOf("Paragraph 2 ends"), text);
                     }});
    edits.push_back({"a page less", [&] {
                         erase(indexOf("Paragraph 2 ends") - 12 * (2 * int(kSentence.size()) + 1),
                               12 * (2 * int(kSentence.size()) + 1));
                     }});
    const int pagesBefore = layout.pageCount();
    for (size_t e = 0; e < edits.size(); ++e) {
        if (edits[e].name == "a page less") {
            EXPECT_GT(layout.pageCount(), pagesBefore) << "the page more";
        }
        edits[e].edit();
        expectSameAsFromScratch(layout, paper, QString::fromStdString(edits[e].name + " #" + std::to_string(e)));
    }
    EXPECT_EQ(layout.pageCount(), pagesBefore);
}

// Notes inserted and removed as one command each, with their undo and
// redo, in a paper of plain paragraphs whose second section numbers its
// notes from 1 again: before later notes (which are numbered again), in
// the middle, in each section, at the end, and a note of several lines at
// the foot of a page.
TEST(IncrementalLayout, NotesComingAndGoingGiveThePagesOfAFreshLayout)
{
    const test::NewDocument engine;
    DocumentPtr paper = engine.app->Documents()->Add();
    SelectionPtr sel = engine.app->Selection();
    for (int p = 0; p < 60; ++p) {
        sel->TypeText(kSentence + kSentence + QStringLiteral("Paragraph %1 ends here.\r").arg(p + 1));
        if (p == 39)
            sel->InsertBreak(wdSectionBreakNextPage);
    }
    const int bodyEnd = paper->Content()->End();
    for (int n = 24; n >= 1; --n) {
        const int at = int(qint64(bodyEnd - 2) * n / 25);
        paper->Footnotes()->Add(paper->Range(at, at), QString(), QStringLiteral("Note %1 cites a source.").arg(n));
    }
    paper->Footnotes()->setNumberingRule(1);
    layout::DocumentLayout layout(paper->model());
    ASSERT_GE(layout.pageCount(), 6);
    ASSERT_EQ(paper->Sections()->Count(), 2);

    auto indexOf = [&](const QString& text) { return int(paper->Content()->Text().indexOf(text)); };
    auto addNote = [&](int at, const QString& text) {
        const UndoStep step(paper, QStringLiteral("Insert Reference"));
        paper->Footnotes()->Add(paper->Range(at, at), QString(), text);
    };
    auto removeNote = [&](int n) {
        const UndoStep step(paper, QStringLiteral("Delete"));
        paper->Footnotes()->Item(n)->Reference()->Delete();
    };
    // The last character of page 3's main text, where a note of several
    // lines does not fit under it.
    auto pageFoot = [&] { return layout.mainSpan(3).second - 1; };
    const QString longNote = kSentence + kSentence + kSentence + kSentence;
    const struct {
        const char* name;
        std::function<void()> edit;
    } edits[] = {
        {"a note before the later notes", [&] { addNote(indexOf("Paragraph 3 ends"), QStringLiteral("Early.")); }},
        {"a note in the second section", [&] { addNote(indexOf("Paragraph 50 ends"), QStringLiteral("Later.")); }},
        {"a note removed in the middle", [&] { removeNote(8); }},
        {"a note removed in the second section", [&] { removeNote(paper->Footnotes()->Count() - 3); }},
        {"a long note at the foot of a page", [&] { addNote(pageFoot(), longNote); }},
        {"a note at the end", [&] { addNote(paper->Content()->End() - 1, QStringLiteral("Last.")); }},
    };
    for (const auto& e : edits) {
        paper->checkpoint();
        const int notesBefore = paper->Footnotes()->Count();
        e.edit();
        const QString name = QString::fromLatin1(e.name);
        ASSERT_NE(paper->Footnotes()->Count(), notesBefore) << e.name;
        expectSameAsFromScratch(layout, paper, name);
        ASSERT_TRUE(paper->Undo());
        EXPECT_EQ(paper->Footnotes()->Count(), notesBefore) << e.name;
        expectSameAsFromScratch(layout, paper, name + QStringLiteral(", undone"));
        ASSERT_TRUE(paper->Redo());
        expectSameAsFromScratch(layout, paper, name + QStringLiteral(", redone"));
    }
}

// Notes numbered again by a note inserted before them keep their lines,
// and their paragraphs are drawn with the new numbers: each page drawn
// first thing after the insertion, its Undo and its Redo (before anything
// measures a line) is the page a fresh layout draws, numbers 9 to 10 too.
TEST(IncrementalLayout, RenumberedNotesAreDrawnWithTheirNewNumbers)
{
    const test::NewDocument engine;
    DocumentPtr paper = engine.app->Documents()->Add();
    SelectionPtr sel = engine.app->Selection();
    for (int p = 0; p < 24; ++p)
        sel->TypeText(kSentence + QStringLiteral("Paragraph %1 ends here.\r").arg(p + 1));
    const int bodyEnd = paper->Content()->End();
    for (int n = 14; n >= 1; --n) {
        const int at = int(qint64(bodyEnd - 2) * n / 15);
        paper->Footnotes()->Add(paper->Range(at, at), QString(), QStringLiteral("Note %1 cites a source.").arg(n));
    }
    paper->checkpoint();
    layout::DocumentLayout layout(paper->model());
    ASSERT_GE(layout.pageCount(), 2);
    auto expectDrawnAsFresh = [&](const char* when) {
        layout::DocumentLayout fresh(paper->model());
        ASSERT_EQ(layout.pageCount(), fresh.pageCount()) << when;
        for (int p = 1; p <= layout.pageCount(); ++p)
            EXPECT_TRUE(layout.renderPage(p, 48) == fresh.renderPage(p, 48)) << when << ": page " << p;
    };
    {
        const UndoStep step(paper, QStringLiteral("Insert Reference"));
        const int at = int(paper->Content()->Text().indexOf(QStringLiteral("Paragraph 1 ends")));
        paper->Footnotes()->Add(paper->Range(at, at), QString(), QStringLiteral("Early."));
    }
    expectDrawnAsFresh("inserted");
    ASSERT_TRUE(paper->Undo());
    expectDrawnAsFresh("undone");
    ASSERT_TRUE(paper->Redo());
    expectDrawnAsFresh("redone");
}

// A note numbered again from 9 to 10 at the end of a line that then no
// longer holds it, in a paragraph with a note that keeps its digits (10 to
// 11), among notes that keep theirs: two insertions before anything is
// drawn, their undos and their redos give the lines and pages of a fresh
// layout. Where the wider number breaks the line is found by fresh layouts.
TEST(IncrementalLayout, ANoteNumberGainingADigitBreaksItsLineAsAFreshLayoutDoes)
{
    const test::NewDocument engine;
    auto paperWith = [&](int filler) {
        DocumentPtr paper = engine.app->Documents()->Add();
        SelectionPtr sel = engine.app->Selection();
        for (int p = 0; p < 20; ++p)
            sel->TypeText(kSentence + QStringLiteral("Paragraph %1 ends here.\r").arg(p + 1));
        // The ninth paragraph: a word at the end of a line, its note's
        // mark after it, and a second note further on.
        const RangePtr target = paper->Paragraphs()->Item(9)->Range();
        target->InsertBefore(QString(filler, u'i') + QStringLiteral(" end and a tail. "));
        const int tail = target->Start() + filler + 16;
        paper->Footnotes()->Add(paper->Range(tail, tail), QString(), QStringLiteral("The later one."));
        paper->Footnotes()->Add(paper->Range(target->Start() + filler + 4, target->Start() + filler + 4), QString(),
                                QStringLiteral("The ninth."));
        for (int p = 20; p >= 1; --p)
            if (p != 9) {
                const int at = paper->Paragraphs()->Item(p)->Range()->End() - 2;
                paper->Footnotes()->Add(paper->Range(at, at), QString(), QStringLiteral("A source, %1.").arg(p));
            }
        return paper;
    };
    auto linesOfTarget = [&](DocumentPtr& paper) {
        layout::DocumentLayout fresh(paper->model());
        const RangePtr target = paper->Paragraphs()->Item(9)->Range();
        return fresh.rectsOf(paper->model().main(), target->Start(), target->End()).size();
    };
    auto addNote = [&](DocumentPtr& paper, int paragraph) {
        const int at = paper->Paragraphs()->Item(paragraph)->Range()->Start() + 4;
        paper->Footnotes()->Add(paper->Range(at, at), QString(), QStringLiteral("Early."));
    };
    int filler = -1;
    for (int k = 1; k < 160 && filler < 0; ++k) {
        DocumentPtr nine = paperWith(k), ten = paperWith(k);
        addNote(ten, 1);
        if (linesOfTarget(ten) > linesOfTarget(nine))
            filler = k;
        nine->Close(wdDoNotSaveChanges);
        ten->Close(wdDoNotSaveChanges);
    }
    ASSERT_GT(filler, 0) << "no line that the wider number breaks";

    DocumentPtr paper = paperWith(filler);
    ASSERT_EQ(paper->Footnotes()->Count(), 21);
    paper->checkpoint();
    layout::DocumentLayout layout(paper->model());
    auto step = [&](int paragraph) {
        const UndoStep undoStep(paper, QStringLiteral("Insert Reference"));
        addNote(paper, paragraph);
    };
    step(1);
    layout.pageCount();  // laid out, and nothing drawn
    expectSameAsFromScratch(layout, paper, QStringLiteral("9 to 10"));
    step(2);
    layout.pageCount();
    step(1);
    expectSameAsFromScratch(layout, paper, QStringLiteral("two more, nothing drawn between"));
    for (const char* when : {"undone once", "undone twice", "all undone"}) {
        ASSERT_TRUE(paper->Undo());
        expectSameAsFromScratch(layout, paper, QString::fromLatin1(when));
    }
    ASSERT_EQ(paper->Footnotes()->Count(), 21);
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(paper->Redo());
        layout.pageCount();
    }
    expectSameAsFromScratch(layout, paper, QStringLiteral("all redone"));
    ASSERT_EQ(paper->Footnotes()->Count(), 24);
}

// One step that changes the text in two places far apart, a note among
// them or not (as inserting a reference adds its note in the text and its
// entry to the bibliography), done, undone and redone, gives the pages a
// fresh layout gives: the notes after the first change are numbered again
// out past the second, and pages move after either change or after both.
TEST(IncrementalLayout, ChangesFarApartInOneStepGiveThePagesOfAFreshLayout)
{
    const test::NewDocument engine;
    DocumentPtr paper = engine.app->Documents()->Add();
    SelectionPtr sel = engine.app->Selection();
    for (int p = 0; p < 70; ++p)
        sel->TypeText(kSentence + kSentence + QStringLiteral("Paragraph %1 ends here.\r").arg(p + 1));
    for (int e = 0; e < 30; ++e)
        sel->TypeText(QStringLiteral("Author%1, A. The Title of Work %1. New York: Press, 1999.\r").arg(e));
    // Notes all through, the bibliography too.
    const int bodyEnd = paper->Content()->End();
    for (int n = 40; n >= 1; --n) {
        const int at = int(qint64(bodyEnd - 2) * n / 41);
        paper->Footnotes()->Add(paper->Range(at, at), QString(), QStringLiteral("Note %1 cites a source.").arg(n));
    }
    paper->checkpoint();
    layout::DocumentLayout layout(paper->model());
    ASSERT_GE(layout.pageCount(), 8);

    auto indexOf = [&](const QString& text) { return int(paper->Content()->Text().indexOf(text)); };
    auto note = [&](const QString& before, const QString& text) {
        const int at = indexOf(before);
        paper->Footnotes()->Add(paper->Range(at, at), QString(), text);
    };
    auto insert = [&](const QString& before, const QString& text) {
        const int at = indexOf(before);
        paper->Range(at, at)->InsertBefore(text);
    };
    const QString entry = QStringLiteral("Lindqvist, Ada. Slow Rivers of the North. Chicago: Lakeside Press, 1998.\r");
    const QString longText = kSentence + kSentence + kSentence + kSentence + kSentence + kSentence;
    const struct {
        const char* name;
        std::function<void()> edit;
    } edits[] = {
        {"a note in the middle and an entry among later notes",
         [&] {
             note(QStringLiteral("Paragraph 30 ends"), QStringLiteral("Lindqvist, Slow Rivers of the North, 12."));
             insert(QStringLiteral("Author15,"), entry);
         }},
        {"a note of many lines and a long paragraph far on",
         [&] {
             note(QStringLiteral("Paragraph 12 ends"), longText);
             insert(QStringLiteral("Paragraph 60 ends"), longText + QStringLiteral("\r"));
         }},
        {"a word early and a note far on",
         [&] {
             insert(QStringLiteral("Paragraph 5 ends"), QStringLiteral("Indeed, "));
             note(QStringLiteral("Paragraph 50 ends"), QStringLiteral("Later."));
         }},
        {"a note removed and an entry removed",
         [&] {
             paper->Footnotes()->Item(10)->Reference()->Delete();
             const int at = indexOf(QStringLiteral("Author20,"));
             paper->Range(at, indexOf(QStringLiteral("Author21,")))->Delete();
         }},
        {"words in three places, no note",
         [&] {
             insert(QStringLiteral("Paragraph 8 ends"), longText);
             insert(QStringLiteral("Paragraph 40 ends"), QStringLiteral("So it was. "));
             insert(QStringLiteral("Author25,"), entry);
         }},
    };
    for (const auto& e : edits) {
        const int notesBefore = paper->Footnotes()->Count();
        const QString textBefore = paper->Content()->Text();
        {
            const UndoStep step(paper, QString::fromLatin1(e.name));
            e.edit();
        }
        const QString name = QString::fromLatin1(e.name);
        expectSameAsFromScratch(layout, paper, name);
        ASSERT_TRUE(paper->Undo()) << e.name;
        EXPECT_EQ(paper->Footnotes()->Count(), notesBefore) << e.name;
        EXPECT_EQ(paper->Content()->Text(), textBefore) << e.name;
        expectSameAsFromScratch(layout, paper, name + QStringLiteral(", undone"));
        ASSERT_TRUE(paper->Redo()) << e.name;
        expectSameAsFromScratch(layout, paper, name + QStringLiteral(", redone"));
        ASSERT_TRUE(paper->Undo()) << e.name;
        expectSameAsFromScratch(layout, paper, name + QStringLiteral(", undone again"));
    }
}
