// The undo journal: steps cut by checkpoints and custom records, undone and
// redone with everything a step changed (text, formatting, notes, headers,
// tables), while ranges held by callers stay usable.
#include "tests/platform/word/WordTestSupport.h"

#include "platform/word/model/DocumentModel.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Tables.h"
#include "platform/word/om/Undo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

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

namespace {

// Every part of the .docx the document would save now.
std::map<QString, QByteArray> savedParts(const DocumentPtr& doc)
{
    const Package package = Package::fromBytes(doc->model().toBytes(), QStringLiteral("undo.docx"));
    std::map<QString, QByteArray> parts;
    for (const QString& name : package.partNames())
        parts[name] = package.part(name);
    return parts;
}

// What a step must give back: the saved file and the text with its notes.
struct Seen {
    std::map<QString, QByteArray> parts;
    QString text, notes;
    bool operator==(const Seen&) const = default;
};

// What differs between two, for a failure message.
std::ostream& operator<<(std::ostream& os, const Seen& s)
{
    os << s.text.toStdString() << " / " << s.notes.toStdString() << " /";
    for (const auto& [name, bytes] : s.parts)
        os << ' ' << name.toStdString() << '#' << qHash(bytes);
    return os;
}

Seen seen(const DocumentPtr& doc)
{
    QString notes;
    for (int i = 1; i <= doc->Footnotes()->Count(); ++i)
        notes += doc->Footnotes()->Item(i)->Range()->Text() + QLatin1Char('|');
    return {savedParts(doc), visible(doc->Content()->Text()), notes};
}

}  // namespace

// Steps of every kind, each one command, undone and redone one at a time and
// back and forth: the document saves as it did after each of them.
TEST(Undo, UndoAndRedoGiveBackEachStepExactly)
{
    auto [app, doc] = test::newDocument();
    app->Selection()->TypeText(
        QStringLiteral("First paragraph of the paper.\rSecond paragraph, with a citation.\rThird paragraph ends it."));
    const RangePtr header = doc->Sections()->Item(1)->Headers()->Item(1)->Range();
    header->setText(QStringLiteral("Running head"));
    doc->checkpoint(QStringLiteral("Typing"));
    auto end = [&doc] { return doc->Content()->End() - 1; };
    const std::vector<std::pair<QString, std::function<void()>>> steps = {
        {QStringLiteral("Note at the end"),
         [&] { doc->Footnotes()->Add(doc->Range(end(), end()), QString(), QStringLiteral("Lindqvist, Rivers, 12.")); }},
        {QStringLiteral("Note in the middle"),
         [&] { doc->Footnotes()->Add(doc->Range(40, 40), QString(), QStringLiteral("A second note.")); }},
        {QStringLiteral("Bold and italic"),
         [&] {
             doc->Range(0, 5)->Font()->setBold(-1);
             doc->Range(end() - 8, end() - 3)->Font()->setItalic(-1);
         }},
        {QStringLiteral("Table"), [&] { doc->Tables()->Add(doc->Range(end(), end()), 2, 2); }},
        {QStringLiteral("Style"), [&] { doc->Styles()->Item(QStringLiteral("Normal"))->Font()->setSize(13); }},
        {QStringLiteral("Numbered list"),
         [&] {
             doc->Paragraphs()->Item(2)->Range()->ListFormat()->ApplyListTemplate(
                 app->ListGalleries()->Item(wdNumberGallery)->ListTemplates()->Item(1));
         }},
        {QStringLiteral("Bookmark and field"),
         [&] {
             doc->Bookmarks()->Add(QStringLiteral("Opening"), doc->Range(0, 5));
             doc->Fields()->Add(doc->Range(20, 20), wdFieldPage);
         }},
        {QStringLiteral("Header"),
         [&] { doc->Sections()->Item(1)->Headers()->Item(1)->Range()->InsertAfter(QStringLiteral(" of the paper")); }},
        {QStringLiteral("Typing at both ends"),
         [&] {
             doc->Range(0, 0)->InsertBefore(QStringLiteral("Intro. "));
             doc->Range(end(), end())->InsertAfter(QStringLiteral(" Coda."));
         }},
        {QStringLiteral("Deleting the first note"), [&] { doc->Footnotes()->Item(1)->Delete(); }},
        // More changes than a story keeps a record of.
        {QStringLiteral("Many small edits"),
         [&] {
             for (int i = 0; i < 2100; ++i) {
                 doc->Range(10, 10)->InsertAfter(QStringLiteral("x"));
                 doc->Range(10, 11)->Delete();
             }
             doc->Range(10, 10)->InsertAfter(QStringLiteral("y"));
         }},
    };
    std::vector<Seen> states{seen(doc)};
    for (const auto& [name, edit] : steps) {
        {
            const UndoStep step(doc, name);
            edit();
        }
        states.push_back(seen(doc));
    }
    const int n = int(steps.size());
    ASSERT_EQ(doc->undoJournal()->undoNames().size(), n + 1);
    int at = n;
    auto go = [&](int by) {
        for (; by < 0; ++by, --at)
            ASSERT_TRUE(doc->Undo()) << at;
        for (; by > 0; --by, ++at)
            ASSERT_TRUE(doc->Redo()) << at;
        EXPECT_EQ(seen(doc), states[size_t(at)])
            << "after " << (at ? steps[size_t(at - 1)].first : QStringLiteral("typing")).toStdString();
    };
    // One step at a time back to the typing and forth to the end, then in strides.
    for (int i = 0; i < n; ++i)
        go(-1);
    for (int i = 0; i < n; ++i)
        go(1);
    for (const int by : {-3, 2, -5, 1, -4, 9, -n, n})
        go(by);
}

// A range held across an undo and redo keeps reading its text when the step
// changed the text before it, and a note inserted and taken back leaves the
// note numbering and the references as they were.
TEST(Undo, HeldRangesFollowTheTextTheStepMoves)
{
    auto [app, doc] = test::newDocument();
    app->Selection()->TypeText(QStringLiteral("One claim. Another claim. A third one."));
    doc->checkpoint();
    doc->Footnotes()->Add(doc->Range(25, 25), QString(), QStringLiteral("Later note."));
    doc->checkpoint();
    const RangePtr held = doc->Range(27, 32);  // "A thi"
    ASSERT_EQ(held->Text(), QStringLiteral("A thi"));
    {
        const UndoStep step(doc, QStringLiteral("Insert Reference"));
        doc->Range(9, 9)->InsertAfter(QStringLiteral(" (cited)"));
        doc->Footnotes()->Add(doc->Range(9, 9), QString(), QStringLiteral("Earlier note."));
    }
    EXPECT_EQ(held->Text(), QStringLiteral("A thi"));
    ASSERT_EQ(doc->Footnotes()->Count(), 2);
    const int laterReference = doc->Footnotes()->Item(2)->Reference()->Start();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(doc->Undo());
        EXPECT_EQ(held->Text(), QStringLiteral("A thi"));
        ASSERT_EQ(doc->Footnotes()->Count(), 1);
        EXPECT_EQ(doc->Footnotes()->Item(1)->Range()->Text(), QStringLiteral(" Later note."));
        ASSERT_TRUE(doc->Redo());
        EXPECT_EQ(held->Text(), QStringLiteral("A thi"));
        ASSERT_EQ(doc->Footnotes()->Count(), 2);
        EXPECT_EQ(doc->Footnotes()->Item(1)->Range()->Text(), QStringLiteral(" Earlier note."));
        EXPECT_EQ(doc->Footnotes()->Item(2)->Reference()->Start(), laterReference);
    }
}

// Undoing and redoing a note leaves the rest of the document as readers last
// read it: the formats and styles count no change, and the main text records
// the change where the note's mark is, so a paragraph far from it is kept.
TEST(Undo, PuttingAStepBackRecordsOnlyWhatItChanged)
{
    auto [app, doc] = test::newDocument();
    QString body;
    for (int i = 0; i < 40; ++i)
        body += QStringLiteral("Paragraph %1 of the body of the paper.\r").arg(i);
    app->Selection()->TypeText(body);
    doc->Footnotes()->Add(doc->Range(5, 5), QString(), QStringLiteral("A first note."));
    doc->checkpoint();
    (void)doc->Styles()->Item(QStringLiteral("Normal"))->Font()->Size();  // the styles as a reader has them
    model::DocumentModel& m = doc->model();
    const quint64 formatEdits = m.formatEdits, styleEdits = m.styleEdits;
    {
        const UndoStep step(doc, QStringLiteral("Insert Reference"));
        const int end = doc->Content()->End() - 1;
        doc->Footnotes()->Add(doc->Range(end, end), QString(), QStringLiteral("Lindqvist, Rivers, 12."));
    }
    for (int round = 0; round < 3; ++round) {
        for (const bool undo : {true, false}) {
            const quint64 mainEdits = m.main().editCount(), noteEdits = m.footnotes().story.editCount();
            ASSERT_TRUE(undo ? doc->Undo() : doc->Redo());
            EXPECT_EQ(m.formatEdits, formatEdits);
            EXPECT_EQ(m.styleEdits, styleEdits);
            int start = 0, end = 30;  // the first paragraph
            EXPECT_TRUE(m.main().unchangedSince(mainEdits, start, end));
            start = 0, end = 10;  // the first note
            EXPECT_TRUE(m.footnotes().story.unchangedSince(noteEdits, start, end));
            // The last paragraph, which holds the mark or held it.
            int lastStart = m.main().paragraphStart(m.main().length() - 1), lastEnd = m.main().length() - 1;
            EXPECT_FALSE(m.main().unchangedSince(mainEdits, lastStart, lastEnd));
        }
    }
}

// Changes made in place to what a special character holds (a cell's and a
// row's properties, a table's style, a section's page setup) and to the
// extra attributes of notes come back whole with Undo, also when the same
// object changes again after an undo and redo.
TEST(Undo, ObjectsAndNoteAttributesChangedInPlaceComeBack)
{
    // A paper whose second note carries an attribute of its own in the file.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("notes.docx"));
    {
        auto [app, doc] = test::newDocument();
        app->Selection()->TypeText(QStringLiteral("One claim. Another claim. A third one. The end."));
        for (const int at : {37, 24, 9})
            doc->Footnotes()->Add(doc->Range(at, at), QString(), QStringLiteral("Note at %1.").arg(at));
        doc->Tables()->Add(doc->Range(doc->Content()->End() - 1, doc->Content()->End() - 1), 2, 2);
        Package package = Package::fromBytes(doc->model().toBytes(), QStringLiteral("notes.docx"));
        QByteArray notes = package.part(QStringLiteral("word/footnotes.xml"));
        const QByteArray second = R"(<w:footnote w:id="2")";
        ASSERT_TRUE(notes.contains(second)) << notes.toStdString();
        notes.replace(second, second + R"( w:type="normal")");
        package.setPart(QStringLiteral("word/footnotes.xml"), notes);
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(package.toBytes());
    }
    auto app = Application::create();
    const DocumentPtr doc = app->Documents()->Open(path);
    ASSERT_EQ(doc->Footnotes()->Count(), 3);
    const TablePtr table = doc->Tables()->Item(1);
    auto withAttribute = [&doc] {
        // The note whose element has the attribute, by its text.
        const QByteArray notes = Package::fromBytes(doc->model().toBytes(), QStringLiteral("n.docx"))
                                     .part(QStringLiteral("word/footnotes.xml"));
        const int at = int(notes.indexOf(R"(w:type="normal")"));
        return at < 0 ? QByteArray() : notes.mid(at, int(notes.indexOf("</w:footnote>", at)) - at);
    };
    ASSERT_TRUE(withAttribute().contains("Note at 24.")) << withAttribute().toStdString();

    const std::vector<std::pair<QString, std::function<void()>>> steps = {
        {QStringLiteral("Cell alignment"), [&] { table->Cell(1, 2)->setVerticalAlignment(1); }},
        {QStringLiteral("Heading row"), [&] { table->Rows(1)->setHeadingFormat(true); }},
        {QStringLiteral("Table style"), [&] { table->setStyle(doc->Styles()->Item(QStringLiteral("Normal Table"))); }},
        {QStringLiteral("Margins"), [&] { doc->Sections()->Item(1)->PageSetup()->setLeftMargin(100); }},
        // The attribute's note becomes the first, then the second again.
        {QStringLiteral("Deleting the first note"), [&] { doc->Footnotes()->Item(1)->Delete(); }},
        {QStringLiteral("A note at the start"),
         [&] { doc->Footnotes()->Add(doc->Range(3, 3), QString(), QStringLiteral("Opening note.")); }},
        {QStringLiteral("Deleting the attribute's note"), [&] { doc->Footnotes()->Item(2)->Delete(); }},
        {QStringLiteral("Cell alignment again"), [&] { table->Cell(1, 2)->setVerticalAlignment(3); }},
    };
    std::vector<Seen> states{seen(doc)};
    for (const auto& [name, edit] : steps) {
        {
            const UndoStep step(doc, name);
            edit();
        }
        states.push_back(seen(doc));
        EXPECT_NE(states.back(), states[states.size() - 2]) << name.toStdString() << " changed nothing";
    }
    const int n = int(steps.size());
    for (int at = n; at > 0; --at) {
        ASSERT_TRUE(doc->Undo());
        EXPECT_EQ(seen(doc), states[size_t(at - 1)]) << "undoing " << steps[size_t(at - 1)].first.toStdString();
    }
    EXPECT_TRUE(withAttribute().contains("Note at 24.")) << withAttribute().toStdString();
    EXPECT_EQ(table->Cell(1, 2)->VerticalAlignment(), 0);
    // Redo half way, change an object the redone steps changed, and go back.
    ASSERT_TRUE(doc->Redo(2));
    EXPECT_EQ(seen(doc), states[2]);
    {
        const UndoStep step(doc, QStringLiteral("Cell alignment at the bottom"));
        table->Cell(1, 2)->setVerticalAlignment(3);
        table->Rows(1)->setHeadingFormat(false);
    }
    const Seen changed = seen(doc);
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(seen(doc), states[2]);
    EXPECT_EQ(table->Cell(1, 2)->VerticalAlignment(), 1);
    ASSERT_TRUE(doc->Redo());
    EXPECT_EQ(seen(doc), changed);
    ASSERT_TRUE(doc->Undo(3));
    EXPECT_EQ(seen(doc), states[0]);
}

// A header made and taken back by Undo leaves no part in the saved file: the
// package holds the parts the document uses, and Redo brings the part back.
TEST(Undo, AnUndoneHeaderLeavesNoPartBehind)
{
    auto [app, doc] = test::newDocument();
    app->Selection()->TypeText(QStringLiteral("Body text."));
    doc->checkpoint();
    {
        const UndoStep step(doc, QStringLiteral("Header"));
        doc->Sections()->Item(1)->Headers()->Item(1)->Range()->setText(QStringLiteral("Lindqvist 1"));
    }
    QTemporaryDir dir;
    auto partsSaved = [&](const QString& name) {
        const QString path = dir.filePath(name);
        doc->SaveAs(path);
        QStringList parts = Package::open(path).partNames();
        return parts.filter(QStringLiteral("header"));
    };
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(partsSaved(QStringLiteral("undone.docx")), QStringList());
    EXPECT_FALSE(test::fileBytes(dir.filePath(QStringLiteral("undone.docx"))).contains("header1.xml"));

    ASSERT_TRUE(doc->Redo());
    EXPECT_EQ(partsSaved(QStringLiteral("redone.docx")), QStringList{QStringLiteral("word/header1.xml")});
    const auto reopened = app->Documents()->Open(dir.filePath(QStringLiteral("redone.docx")));
    EXPECT_EQ(reopened->Sections()->Item(1)->Headers()->Item(1)->Range()->Text(), QStringLiteral("Lindqvist 1\r"));
}

// A step that changed the text in two places far apart (a note's reference
// in the middle, its entry at the end) is put back as those two changes:
// the text between them reads as unchanged to its readers, and both undo
// and redo give back the text exactly.
TEST(Undo, ChangesFarApartComeBackEachOnItsOwn)
{
    auto [app, doc] = test::newDocument();
    QString body;
    for (int i = 0; i < 40; ++i)
        body += QStringLiteral("Paragraph %1 of the body of the paper.\r").arg(i);
    app->Selection()->TypeText(body + QStringLiteral("Author, A. A Work. 1999."));
    doc->checkpoint();
    const QString before = visible(doc->Content()->Text());
    {
        const UndoStep step(doc, QStringLiteral("Insert Reference"));
        const int middle = doc->Paragraphs()->Item(10)->Range()->Start() + 5;
        doc->Footnotes()->Add(doc->Range(middle, middle), QString(), QStringLiteral("Lindqvist, Rivers, 12."));
        const int entry = doc->Paragraphs()->Item(41)->Range()->Start();
        doc->Range(entry, entry)->InsertBefore(QStringLiteral("Lindqvist, Ada. Slow Rivers. 1998.\r"));
    }
    const QString after = visible(doc->Content()->Text());
    model::Story& main = doc->model().main();
    for (int round = 0; round < 2; ++round) {
        for (const bool undo : {true, false}) {
            const quint64 edits = main.editCount();
            ASSERT_TRUE(undo ? doc->Undo() : doc->Redo());
            EXPECT_EQ(visible(doc->Content()->Text()), undo ? before : after);
            // Paragraph 20, between the two changes.
            const int start = doc->Paragraphs()->Item(21)->Range()->Start();
            int from = start, to = doc->Paragraphs()->Item(21)->Range()->End();
            EXPECT_EQ(doc->Range(from, to)->Text(), QStringLiteral("Paragraph 20 of the body of the paper.\r"));
            // Read back where it stood before the change: it did not change.
            const int shift = undo ? -1 : 1;  // the note's mark before it came or went
            from -= shift;
            to -= shift;
            EXPECT_TRUE(main.unchangedSince(edits, from, to)) << (undo ? "undo" : "redo") << " " << round;
            EXPECT_EQ(from, start);
        }
    }
    EXPECT_EQ(doc->Footnotes()->Count(), 1);
}
