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
