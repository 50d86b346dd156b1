// Text typed behind what the program put into the text (a note's reference
// mark, a numbered citation's superscript cross-reference and its locator)
// takes the formatting of the text before it, as a word processor does;
// behind text the person formatted it goes on in that formatting. A note's
// reference is saved in a run of its own.
#include "tests/platform/word/WordTestSupport.h"

#include "platform/word/model/DocumentModel.h"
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
