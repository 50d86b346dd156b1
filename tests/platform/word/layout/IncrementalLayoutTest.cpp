// The layout after an edit lays out again only what the edit touched: the
// pages it then shows are the pages a layout made from scratch shows, line
// by line, for edits at the start, middle and end of a long paper with
// notes, a list, page breaks, a numbered footer and a table row broken
// across pages.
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
