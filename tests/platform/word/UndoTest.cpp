// The undo journal: steps cut by checkpoints and custom records, undone and
// redone with everything a step changed (text, formatting, notes, headers,
// tables), while ranges held by callers stay usable.
#include "tests/platform/word/WordTestSupport.h"

#include "platform/word/om/Selection.h"
#include "platform/word/om/Tables.h"
#include "platform/word/om/Undo.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;
using quillo::test::visible;

TEST(Undo, StepsGoBackAndForth)
{
    auto [app, doc] = test::newDocument();
    EXPECT_FALSE(doc->Undo());  // nothing to undo yet
    auto sel = app->Selection();
    sel->TypeText(QStringLiteral("Hello "));
    sel->TypeText(QStringLiteral("world"));
    doc->checkpoint(QStringLiteral("Typing"));  // one typing burst, one step
    RangePtr world = doc->Range(6, 11);
    world->Font()->setItalic(-1);
    doc->checkpoint(QStringLiteral("Italic"));
    doc->Content()->InsertAfter(QStringLiteral("Tail"));  // not yet in a step
    EXPECT_EQ(doc->undoJournal()->undoNames(), (QStringList{QStringLiteral("Italic"), QStringLiteral("Typing")}));

    EXPECT_TRUE(doc->Undo());  // the changes since the last checkpoint
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Hello world\r"));
    EXPECT_TRUE(doc->Undo());
    EXPECT_EQ(world->Font()->Italic(), 0);
    EXPECT_EQ(world->Text(), QStringLiteral("world"));  // a range held across the undo still reads
    EXPECT_TRUE(doc->Undo());
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("\r"));
    EXPECT_FALSE(doc->Undo());
    EXPECT_LE(world->End(), 1);  // kept inside the text that is left

    EXPECT_TRUE(doc->Redo(2));
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Hello world\r"));
    EXPECT_EQ(doc->Range(6, 11)->Font()->Italic(), -1);
    // A new change drops what could have been redone.
    doc->Range(0, 0)->InsertBefore(QStringLiteral("Oh, "));
    EXPECT_FALSE(doc->Redo());
    EXPECT_TRUE(doc->Undo());
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Hello world\r"));
    doc->UndoClear();
    EXPECT_FALSE(doc->Undo());
}

TEST(Undo, ACustomRecordUndoesACommandInOneStep)
{
    auto [app, doc] = test::newDocument();
    auto sel = app->Selection();
    sel->TypeText(QStringLiteral("Body text."));
    doc->checkpoint();
    const QString before = visible(doc->Content()->Text());

    // One command: a header, a note, a table and a style, each a call of its own.
    doc->StartCustomRecord(QStringLiteral("Build paper"));
    doc->Sections()->Item(1)->Headers()->Item(1)->Range()->setText(QStringLiteral("Running head"));
    doc->Footnotes()->Add(doc->Range(5, 5), QString(), QStringLiteral("A note."));
    doc->checkpoint(QStringLiteral("ignored inside a record"));
    doc->Tables()->Add(doc->Range(doc->Content()->End() - 1, doc->Content()->End() - 1), 2, 2);
    doc->Paragraphs()->Item(1)->setStyle(QStringLiteral("-2"));
    doc->EndCustomRecord();
    const QString after = visible(doc->Content()->Text());
    EXPECT_EQ(doc->undoJournal()->undoNames().first(), QStringLiteral("Build paper"));

    EXPECT_TRUE(doc->Undo());
    EXPECT_EQ(visible(doc->Content()->Text()), before);
    EXPECT_EQ(doc->Footnotes()->Count(), 0);
    EXPECT_EQ(doc->Tables()->Count(), 0);
    EXPECT_EQ(doc->Sections()->Item(1)->Headers()->Item(1)->shownStory(), nullptr);  // no header any more
    EXPECT_EQ(doc->Range(0, 4)->Style()->NameLocal(), QStringLiteral("Normal"));

    EXPECT_TRUE(doc->Redo());
    EXPECT_EQ(visible(doc->Content()->Text()), after);
    ASSERT_EQ(doc->Footnotes()->Count(), 1);
    EXPECT_EQ(doc->Footnotes()->Item(1)->Range()->Text(), QStringLiteral(" A note."));
    EXPECT_EQ(doc->Tables()->Count(), 1);
    EXPECT_EQ(doc->Sections()->Item(1)->Headers()->Item(1)->Range()->Text(), QStringLiteral("Running head\r"));
    EXPECT_EQ(doc->Range(0, 4)->Style()->NameLocal(),
              QStringLiteral("Heading 1"));  // the note mark has a character style
}
