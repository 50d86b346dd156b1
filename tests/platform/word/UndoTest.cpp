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

// A command of the program: the typing before it ends its step, the command
// is one step whatever it calls (a nested command among them), a document
// it opens takes what it made as its first step, and a form's command joins
// the step of the command that opened the form when nothing came between.
TEST(Undo, ACommandIsOneStepOfEveryDocumentItChanges)
{
    auto [app, doc] = test::newDocument();
    doc->Content()->InsertAfter(QStringLiteral("Typed. "));
    DocumentPtr made;
    {
        const UndoSteps command(app->Documents(), QStringLiteral("Build"));
        doc->Content()->InsertAfter(QStringLiteral("One. "));
        {
            const UndoSteps inner(app->Documents(), QStringLiteral("Inner"));
            doc->Content()->InsertAfter(QStringLiteral("Two. "));
        }
        doc->checkpoint();  // inside a command a checkpoint cuts nothing
        made = app->Documents()->Add();
        made->Content()->InsertAfter(QStringLiteral("Skeleton"));
    }
    EXPECT_EQ(doc->undoJournal()->undoNames(), (QStringList{QStringLiteral("Build"), QStringLiteral("Edit")}));
    EXPECT_EQ(made->undoJournal()->undoNames(), QStringList{QStringLiteral("Build")});
    made->Content()->InsertAfter(QStringLiteral(" typed"));
    EXPECT_TRUE(made->Undo());
    EXPECT_EQ(made->Content()->Text(), QStringLiteral("Skeleton\r"));
    EXPECT_TRUE(made->Undo());
    EXPECT_EQ(made->Content()->Text(), QStringLiteral("\r"));
    EXPECT_TRUE(made->Redo());
    EXPECT_EQ(made->Content()->Text(), QStringLiteral("Skeleton\r"));

    // A form opened by one command, its insertion a second one.
    {
        const UndoStep open(doc, QStringLiteral("InsertReference"));
        doc->Variables()->Add(QStringLiteral("Opened"), QStringLiteral("1"));
    }
    {
        const UndoStep insert(doc, QStringLiteral("Insert Reference"), QStringLiteral("InsertReference"));
        doc->Content()->InsertAfter(QStringLiteral("Cited."));
    }
    EXPECT_EQ(doc->undoJournal()->undoNames().first(), QStringLiteral("Insert Reference"));
    EXPECT_TRUE(doc->Undo());
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Typed. One. Two. \r"));
    EXPECT_EQ(doc->Variables()->Count(), 0);
    // With typing between them the two stay apart.
    EXPECT_TRUE(doc->Redo());
    doc->Content()->InsertAfter(QStringLiteral(" More."));
    {
        const UndoStep insert(doc, QStringLiteral("Insert Reference"), QStringLiteral("Insert Reference"));
        doc->Content()->InsertAfter(QStringLiteral(" Again."));
    }
    EXPECT_TRUE(doc->Undo());
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Typed. One. Two. Cited. More.\r"));
}
