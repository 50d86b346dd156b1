// The note collections of a range inside a note, and a note's reference
// mark made full-size against its character style.
#include "tests/platform/word/WordTestSupport.h"

#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Selection.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;

TEST(NoteCollections, ARangeInsideANoteGivesThatNoteOfItsOwnKind)
{
    test::NewDocument f;
    f.doc->Content()->setText(QStringLiteral("one two three"));
    f.doc->Footnotes()->Add(f.doc->Range(3, 3), QString(), QStringLiteral("First."));
    f.doc->Endnotes()->Add(f.doc->Range(8, 8), QString(), QStringLiteral("An endnote."));
    // Added at the selection, the note takes the selection into its text.
    const int at = f.doc->Content()->End() - 1;
    f.doc->Range(at, at)->Select();
    f.doc->Footnotes()->Add(f.app->Selection()->Range(), QString());
    auto sel = f.app->Selection();
    ASSERT_EQ(sel->StoryType(), 2);
    ASSERT_EQ(sel->Footnotes()->Count(), 1);
    EXPECT_EQ(sel->Footnotes()->Item(1)->Index(), 2);
    EXPECT_EQ(sel->Endnotes()->Count(), 0);

    // A range over both footnotes' texts gives both; one in an endnote gives
    // the endnote and no footnote.
    RangePtr first = f.doc->Footnotes()->Item(1)->Range();
    RangePtr both = first->Duplicate();
    both->setEnd(f.doc->Footnotes()->Item(2)->Range()->End());
    EXPECT_EQ(both->Footnotes()->Count(), 2);
    RangePtr endnote = f.doc->Endnotes()->Item(1)->Range();
    EXPECT_EQ(endnote->Endnotes()->Count(), 1);
    EXPECT_EQ(endnote->Footnotes()->Count(), 0);
}

TEST(NoteCollections, TurningSuperscriptOffOverTheReferenceStyleWritesTheBaseline)
{
    test::NewDocument f;
    f.doc->Content()->setText(QStringLiteral("text"));
    FootnotePtr note = f.doc->Footnotes()->Add(f.doc->Range(4, 4), QString(), QStringLiteral("Note."));
    RangePtr mark = note->Range();
    mark->SetRange(mark->Start() - 1, mark->Start());
    ASSERT_EQ(mark->Text(), QString(QChar(2)));
    EXPECT_EQ(mark->Font()->Superscript(), -1);  // the reference style raises it
    mark->Font()->setSuperscript(0);
    EXPECT_EQ(mark->Font()->Superscript(), 0);
    // Plain text keeps no vertical alignment of its own.
    RangePtr plain = f.doc->Range(0, 2);
    plain->Font()->setSuperscript(-1);
    plain->Font()->setSuperscript(0);
    EXPECT_EQ(plain->Font()->Superscript(), 0);
}

namespace {

// The index the story keeps through its edits (paragraph ends, field marks,
// note references, section marks, the fields) is the one a copy of its text
// reads afresh.
void expectIndexAsReadAfresh(const model::Story& live)
{
    model::Story fresh(live.type());
    fresh.assignContent(live);
    EXPECT_EQ(live.paragraphEnds(), fresh.paragraphEnds().values());
    EXPECT_EQ(live.fieldMarks(), fresh.fieldMarks().values());
    EXPECT_EQ(live.noteReferenceMarks(), fresh.noteReferenceMarks().values());
    EXPECT_EQ(live.sectionMarks(), fresh.sectionMarks().values());
    ASSERT_EQ(live.fields().size(), fresh.fields().size());
    for (size_t k = 0; k < fresh.fields().size(); ++k) {
        EXPECT_EQ(live.fields()[k].begin, fresh.fields()[k].begin) << k;
        EXPECT_EQ(live.fields()[k].separator, fresh.fields()[k].separator) << k;
        EXPECT_EQ(live.fields()[k].end, fresh.fields()[k].end) << k;
        EXPECT_EQ(live.fields().parent(k), fresh.fields().parent(k)) << k;
    }
}

}  // namespace

// Every note read through the notes story's index after each edit of the
// notes (a note added before the others, one deleted, text typed into one,
// a field in one, its text deleted, undone and redone) is what a fresh reading of the story
// gives, and each note's text is the text its reference's range shows.
TEST(NoteCollections, TheNotesIndexFollowsEveryEditOfTheNotes)
{
    auto [app, doc] = test::newDocument();
    doc->Content()->setText(QStringLiteral("One. Two. Three. Four. Five."));
    for (int i = 0; i < 5; ++i)
        doc->Footnotes()->Add(doc->Range(4 + 7 * i, 4 + 7 * i), QString(), QStringLiteral("Note %1.").arg(i + 1));
    const model::Story& notes = doc->model().footnotes().story;
    const struct {
        const char* what;
        std::function<void(Document&)> edit;
    } edits[] = {
        {"nothing", [](Document&) {}},
        {"a note added before the others",
         [](Document& d) { d.Footnotes()->Add(d.Range(0, 0), QString(), QStringLiteral("First.")); }},
        {"a note deleted", [](Document& d) { d.Footnotes()->Item(3)->Delete(); }},
        {"text typed into a note",
         [](Document& d) { d.Footnotes()->Item(2)->Range()->InsertAfter(QStringLiteral(" More\rtext.")); }},
        {"a field in a note",
         [](Document& d) {
             const RangePtr r = d.Footnotes()->Item(4)->Range();
             d.Fields()->Add(d.Footnotes()->rangeOf(r->End() - 1, r->End() - 1), wdFieldSequence, QStringLiteral("A"),
                             false);
         }},
        {"a note's text deleted", [](Document& d) { d.Footnotes()->Item(1)->Range()->Delete(); }},
        {"undone", [](Document& d) { EXPECT_TRUE(d.Undo()); }},
        {"undone twice more", [](Document& d) { EXPECT_TRUE(d.Undo(2)); }},
        {"redone", [](Document& d) { EXPECT_TRUE(d.Redo()); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        e.edit(*doc);
        doc->checkpoint(QString::fromLatin1(e.what));  // each edit its own step to undo
        expectIndexAsReadAfresh(notes);
        expectIndexAsReadAfresh(doc->model().main());
        FootnotesPtr all = doc->Footnotes();
        for (int i = 1; i <= all->Count(); ++i) {
            const auto [start, end] = all->textSpan(i);
            const RangePtr r = all->Item(i)->Range();
            EXPECT_EQ(start, r->Start()) << i;
            EXPECT_EQ(end, r->End()) << i;
            EXPECT_EQ(all->textOf(start, end), r->Text()) << i;
            EXPECT_EQ(all->readingOf(start, end).text, r->Text()) << i;
        }
    }
}
