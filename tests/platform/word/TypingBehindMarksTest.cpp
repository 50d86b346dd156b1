// Text typed behind what the program put into the text (a note's reference
// mark, a numbered citation's superscript cross-reference and its locator)
// takes the formatting of the text before it, as a word processor does;
// behind text the person formatted it goes on in that formatting. A note's
// reference is saved in a run of its own. Around a field the caret has one
// position at each edge of its result, outside the field.
#include "tests/platform/word/WordTestSupport.h"

#include "platform/word/model/DocumentModel.h"
#include "platform/word/model/Edit.h"
#include "platform/word/package/Package.h"
#include "platform/word/om/Selection.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::word;

namespace {

// The insertion point back in the main text, at its end.
void toTheEnd(const DocumentPtr& doc, const SelectionPtr& sel)
{
    doc->Range(0, 0)->Select();
    sel->SetRange(doc->Content()->End() - 1, doc->Content()->End() - 1);
}

// A superscript cross-reference with a locator behind it, as the numbered
// citation inserter writes one: field and locator in one superscript look.
void insertSuperscriptCitation(const DocumentPtr& doc, const SelectionPtr& sel)
{
    const int start = sel->Start();
    doc->Fields()->Add(sel->Range(), wdFieldRef, QStringLiteral("_Ref1 \\r"), false);
    toTheEnd(doc, sel);
    sel->TypeText(QStringLiteral("(p4)"));
    doc->Range(start, sel->Start())->Font()->setSuperscript(-1);
}

}  // namespace

TEST(TypingBehindMarks, TypedTextTakesTheFormattingBeforeAnInsertedRun)
{
    struct Case {
        const char* name;
        std::function<void(const DocumentPtr&, const SelectionPtr&)> insert;
        int superscript;  // of the text typed behind it
        int italic;
    };
    const Case cases[] = {
        {"a footnote's mark",
         [](const DocumentPtr& doc, const SelectionPtr& sel) {
             doc->Footnotes()->Add(sel->Range(), QString(), QStringLiteral("A note."));
             toTheEnd(doc, sel);
         },
         0, 0},
        {"an endnote's mark",
         [](const DocumentPtr& doc, const SelectionPtr& sel) {
             doc->Endnotes()->Add(sel->Range(), QString(), QStringLiteral("A note."));
             toTheEnd(doc, sel);
         },
         0, 0},
        {"a superscript citation and its locator", insertSuperscriptCitation, 0, 0},
        {"two notes in a row",
         [](const DocumentPtr& doc, const SelectionPtr& sel) {
             doc->Footnotes()->Add(sel->Range(), QString(), QStringLiteral("One."));
             toTheEnd(doc, sel);
             const int end = doc->Content()->End() - 1;
             doc->Footnotes()->Add(doc->Range(end, end), QString(), QStringLiteral("Two."));
             toTheEnd(doc, sel);
         },
         0, 0},
        // Text the person raised goes on raised ("x²"), and a plain field
        // takes nothing away from the text's own italics.
        {"raised text typed by the person",
         [](const DocumentPtr&, const SelectionPtr& sel) {
             sel->Font()->setSuperscript(-1);
             sel->TypeText(QStringLiteral("2"));
         },
         -1, 0},
        {"a plain field after italics",
         [](const DocumentPtr& doc, const SelectionPtr& sel) {
             sel->Font()->setItalic(-1);
             sel->TypeText(QStringLiteral("Title"));
             doc->Fields()->Add(sel->Range(), wdFieldSequence, QStringLiteral("Figure"), false);
             sel->SetRange(doc->Content()->End() - 1, doc->Content()->End() - 1);
         },
         0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [app, doc] = test::newDocument();
        SelectionPtr sel = app->Selection();
        sel->TypeText(QStringLiteral("Rivers run north"));
        c.insert(doc, sel);
        const int at = sel->Start();
        sel->TypeText(QStringLiteral(" and fast."));
        RangePtr typed = doc->Range(at, sel->Start());
        ASSERT_EQ(typed->Text(), QStringLiteral(" and fast."));
        EXPECT_EQ(typed->Font()->Superscript(), c.superscript);
        EXPECT_EQ(typed->Font()->Italic(), c.italic);
        // Inserted through a range as well as typed.
        doc->Range(at, at)->InsertAfter(QStringLiteral(","));
        EXPECT_EQ(doc->Range(at, at + 1)->Font()->Superscript(), c.superscript);
    }
}

TEST(TypingBehindMarks, DeletingTheSpaceBehindACitationLeavesTheNextTextAlone)
{
    auto [app, doc] = test::newDocument();
    SelectionPtr sel = app->Selection();
    sel->TypeText(QStringLiteral("Rivers run north"));
    insertSuperscriptCitation(doc, sel);
    const int behind = sel->Start();
    sel->TypeText(QStringLiteral(" More text."));
    doc->Range(behind, behind + 1)->Delete();  // the space
    EXPECT_EQ(doc->Range(behind, behind + 4)->Text(), QStringLiteral("More"));
    EXPECT_EQ(doc->Range(behind, behind + 10)->Font()->Superscript(), 0);
    sel->SetRange(behind, behind);
    sel->TypeText(QStringLiteral("; so "));
    EXPECT_EQ(doc->Range(behind, behind + 5)->Font()->Superscript(), 0);
}

TEST(TypingBehindMarks, TheNotesOwnTextAfterItsMarkIsNotRaised)
{
    auto [app, doc] = test::newDocument();
    doc->Content()->InsertAfter(QStringLiteral("Body"));
    FootnotePtr note = doc->Footnotes()->Add(doc->Range(4, 4), QString(), QStringLiteral("Note text."));
    RangePtr text = note->Range();
    // The note's own mark stands before its text in the notes' story.
    const model::Story& notes = doc->model().notes(false).story;
    int mark = text->Start() - 1;
    while (mark > 0 && notes.at(mark) != QChar(2))
        --mark;
    ASSERT_EQ(notes.at(mark), QChar(2));
    text->SetRange(mark + 1, mark + 1);
    text->InsertAfter(QStringLiteral("See "));
    EXPECT_EQ(text->Text(), QStringLiteral("See "));
    EXPECT_EQ(text->Font()->Superscript(), 0);
}

TEST(TypingBehindMarks, ANotesReferenceIsSavedInARunOfItsOwn)
{
    auto [app, doc] = test::newDocument();
    SelectionPtr sel = app->Selection();
    sel->TypeText(QStringLiteral("Rivers run north"));
    doc->Footnotes()->Add(sel->Range(), QString(), QStringLiteral("A note."));
    // Text in the mark's own look right behind it, as typing made it before.
    const int end = doc->Content()->End() - 1;
    model::Story& main = doc->model().main();
    model::CharAttr markLook;
    markLook.run = main.attr(end - 1).run;
    main.insert(end, QStringLiteral(" Next."), markLook);
    main.touch();
    const Package package = Package::fromBytes(doc->model().toBytes(), QStringLiteral("notes.docx"));
    const QByteArray xml = package.part(QStringLiteral("word/document.xml"));
    pugi::xml_document d;
    ASSERT_TRUE(d.load_buffer(xml.constData(), size_t(xml.size())));
    const pugi::xpath_node_set runs = d.select_nodes("//w:r[w:footnoteReference]");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FALSE(runs.first().node().child("w:t")) << xml.toStdString();
    EXPECT_TRUE(d.select_node("//w:r[w:t=' Next.']"));
}

// Text put in at a paragraph's start, in front of a raised citation, is not
// raised: the citation's look begins with its field.
TEST(TypingBehindMarks, TextInFrontOfACitationAtAParagraphsStartIsNotRaised)
{
    auto [app, doc] = test::newDocument();
    SelectionPtr sel = app->Selection();
    sel->TypeText(QStringLiteral("First.\r"));
    insertSuperscriptCitation(doc, sel);
    sel->TypeText(QStringLiteral(" Rivers run north."));
    const int start = doc->Paragraphs()->Item(2)->Range()->Start();
    ASSERT_EQ(doc->Range(start, start + 1)->Font()->Superscript(), -1);
    doc->Range(start, start)->InsertAfter(QStringLiteral("As shown"));
    EXPECT_EQ(doc->Range(start, start + 8)->Text(), QStringLiteral("As shown"));
    EXPECT_EQ(doc->Range(start, start + 8)->Font()->Superscript(), 0);
}

// Where the caret stands around fields: positions that only hidden marks
// and codes separate are one place, and its caret position is outside the
// fields that begin or end there; nested and neighbouring fields alike.
TEST(TypingBehindMarks, EachPlaceBesideAFieldHasOneCaretPositionOutsideIt)
{
    struct Case {
        const char* name;
        QString stored;  // B, S, E stand for the begin, separator and end marks
        int pos;
        int first, last, stop;
    };
    // "aB ref x SrE b": B 1, code 2..8, S 9, r 10, E 11, the blank 12.
    const Case cases[] = {
        {"before a result", QStringLiteral("aB ref x SrE b"), 10, 1, 10, 1},
        {"inside the code", QStringLiteral("aB ref x SrE b"), 4, 1, 10, 1},
        {"behind a result", QStringLiteral("aB ref x SrE b"), 11, 11, 12, 12},
        {"behind a result, outside", QStringLiteral("aB ref x SrE b"), 12, 11, 12, 12},
        {"a letter inside", QStringLiteral("aB ref x SrsE b"), 11, 11, 11, 11},
        // Outer B 1, S 5, E 13; inner B 6, S 10, "1" 11, E 12.
        {"a field opening another's result", QStringLiteral("aB x SB y S1EE."), 11, 1, 11, 1},
        {"a field closing another's result", QStringLiteral("aB x SB y S1EE."), 12, 12, 14, 14},
        // Two citations side by side: the first's E 6, the second's B 7, its "2" 12.
        {"between neighbours", QStringLiteral("B y S1EB y S2E"), 7, 6, 12, 7},
        {"an empty result", QStringLiteral("aB y SE b"), 6, 1, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model::Story story;
        QString text = c.stored;
        text.replace(QLatin1Char('B'), QChar(model::ch::FieldBegin));
        text.replace(QLatin1Char('S'), QChar(model::ch::FieldSeparator));
        text.replace(QLatin1Char('E'), QChar(model::ch::FieldEnd));
        story.append(text + QChar(model::ch::ParagraphMark), model::CharAttr());
        EXPECT_EQ(model::placeOf(story, c.pos), std::make_pair(c.first, c.last));
        EXPECT_EQ(model::caretStop(story, c.pos), c.stop);
    }
}
