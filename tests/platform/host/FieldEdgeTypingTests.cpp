// Text typed at the edges of a field's result, as a person types it in the
// window: the caret has one position at each edge, the text goes outside the
// field in the look of the text beside it, and the field's next update
// leaves it where it was, in the window and in the saved file.
#include "platform/host/DocumentWindow.h"

#include "platform/host/HostApplication.h"
#include "platform/word/model/Story.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/References.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/TablesOfContents.h"
#include "platform/word/package/Package.h"
#include "tests/platform/host/WindowDriving.h"
#include "tests/support/SavedFieldText.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::host;

namespace {

using FieldEdgeTyping = test::DrivenWindowTest;

// The paragraph that begins with "See".
word::RangePtr sentence(const word::DocumentPtr& doc)
{
    for (int i = 1; i <= doc->Paragraphs()->Count(); ++i) {
        word::RangePtr r = doc->Paragraphs()->Item(i)->Range();
        if (r->Text().startsWith(QLatin1String("See")))
            return r;
    }
    ADD_FAILURE() << "no sentence";
    return doc->Range(0, 0);
}

void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

// A page break behind "Intro", the document's first paragraph: the heading
// after it goes to page 2.
void breakAfterIntro(const word::DocumentPtr& doc) { doc->Range(5, 5)->InsertBefore(QString(QChar(12))); }

void saveAndRead(const word::DocumentPtr& doc, test::SavedText& saved)
{
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("typed.docx"));
    doc->SaveAs(path);
    saved = test::savedText(word::Package::open(path).part(QStringLiteral("word/document.xml")));
    ASSERT_TRUE(saved.wellFormed);
}

// The saved pieces holding c stand outside every field result, unraised
// and in no character style.
void expectSavedOutside(const test::SavedText& saved, const QString& c)
{
    const auto pieces = saved.piecesHolding(c);
    ASSERT_FALSE(pieces.empty()) << c.toStdString();
    for (const test::SavedPiece& p : pieces) {
        EXPECT_TRUE(p.outside()) << c.toStdString() << " in " << p.text.toStdString();
        EXPECT_FALSE(p.raised) << c.toStdString();
        EXPECT_EQ(p.style, QString()) << c.toStdString();
    }
    EXPECT_FALSE(saved.inResults.contains(c)) << saved.inResults.toStdString();
}

}  // namespace

// "See  now." gets a field between its blanks; the person clicks at the
// paragraph's start, goes right over "See ", types "(", goes right once per
// character the field shows, and types ")". The field is then brought up to
// date after its target changed: the parentheses stay around the new result.
TEST_F(FieldEdgeTyping, TextTypedAtAFieldsEdgesStaysOutsideThroughItsUpdate)
{
    struct Case {
        const char* name;
        QString before;  // the document's paragraphs in front of the sentence
        std::function<void(const word::DocumentPtr&)> prepare;
        std::function<void(const word::DocumentPtr&, int at)> insert;
        std::function<void(const word::DocumentPtr&)> change;  // what the update must show
        QString shown, updated;                                // the field's result before and after
    };
    const auto heading = [](const word::DocumentPtr& doc) { doc->Paragraphs()->Item(1)->Range()->setStyle(-2); };
    const auto secondHeading = [](const word::DocumentPtr& doc) { doc->Paragraphs()->Item(2)->Range()->setStyle(-2); };
    const Case cases[] = {
        {"a cross-reference to a heading's text", QStringLiteral("Our Methods"), heading,
         [](const word::DocumentPtr& doc, int at) {
             doc->Range(at, at)->Select();
             doc->selection()->InsertCrossReference(word::wdRefTypeHeading, word::wdContentText, 1, false);
         },
         [](const word::DocumentPtr& doc) { doc->Range(4, 4)->InsertAfter(QStringLiteral("Survey ")); },
         QStringLiteral("Our Methods"), QStringLiteral("Our Survey Methods")},
        {"a cross-reference to a caption's label and number", QStringLiteral("A map"),
         [](const word::DocumentPtr& doc) {
             doc->Paragraphs()->Item(1)->Range()->InsertCaption(QStringLiteral("Figure"));
         },
         [](const word::DocumentPtr& doc, int at) {
             doc->Range(at, at)->Select();
             doc->selection()->InsertCrossReference(QStringLiteral("Figure"), word::wdOnlyLabelAndNumber, 1, false);
         },
         [](const word::DocumentPtr& doc) {
             doc->Range(0, 0)->InsertCaption(QStringLiteral("Figure"), {}, word::wdCaptionPositionAbove);
         },
         QStringLiteral("Figure 1"), QStringLiteral("Figure 2")},
        {"a page reference", QStringLiteral("Intro\rOur Methods"), secondHeading,
         [](const word::DocumentPtr& doc, int at) {
             doc->Range(at, at)->Select();
             doc->selection()->InsertCrossReference(word::wdRefTypeHeading, word::wdPageNumber, 1, false);
         },
         breakAfterIntro, QStringLiteral("1"), QStringLiteral("2")},
        {"a page number", QStringLiteral("Intro\rOur Methods"), secondHeading,
         [](const word::DocumentPtr& doc, int at) { doc->Fields()->Add(doc->Range(at, at), word::wdFieldPage); },
         breakAfterIntro, QStringLiteral("1"), QStringLiteral("2")},
        // A note's number shown again, raised, as Word saves it: the engine
        // keeps its result.
        {"a note reference", QStringLiteral("Our Methods"),
         [](const word::DocumentPtr& doc) {
             doc->Footnotes()->Add(doc->Range(11, 11), QString(), QStringLiteral("A note."));
         },
         [](const word::DocumentPtr& doc, int at) {
             word::FieldPtr f = doc->Fields()->Add(doc->Range(at, at), word::wdFieldEmpty,
                                                   QStringLiteral("NOTEREF _RefNote1 \\f \\h"), false);
             f->Result()->InsertAfter(QStringLiteral("1"));
             doc->Range(f->begin(), f->end() + 1)->Font()->setSuperscript(-1);
         },
         [](const word::DocumentPtr&) {}, QStringLiteral("1"), QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.before + QStringLiteral("\rSee  now."));
        c.prepare(doc);
        const int at = sentence(doc)->Start() + 4;
        c.insert(doc, at);
        ASSERT_EQ(sentence(doc)->Text(), QStringLiteral("See ") + c.shown + QStringLiteral(" now.\r"));

        test::clickAt(view, sentence(doc)->Start());
        test::pressKey(Qt::Key_Right, 4);
        type(QStringLiteral("("));
        test::pressKey(Qt::Key_Right, int(c.shown.size()));
        type(QStringLiteral(")"));
        EXPECT_EQ(sentence(doc)->Text(), QStringLiteral("See (") + c.shown + QStringLiteral(") now.\r"));

        c.change(doc);
        doc->Fields()->Update();
        word::RangePtr line = sentence(doc);
        EXPECT_EQ(line->Text(), QStringLiteral("See (") + c.updated + QStringLiteral(") now.\r"));
        ASSERT_EQ(line->Fields()->Count(), 1);
        word::FieldPtr field = line->Fields()->Item(1);
        EXPECT_EQ(field->Result()->Text(), c.updated);
        word::RangePtr opening = doc->Range(field->begin() - 1, field->begin());
        word::RangePtr close = doc->Range(field->end() + 1, field->end() + 2);
        EXPECT_EQ(opening->Text(), QStringLiteral("("));
        EXPECT_EQ(close->Text(), QStringLiteral(")"));
        EXPECT_EQ(opening->Font()->Superscript(), 0);
        EXPECT_EQ(close->Font()->Superscript(), 0);

        test::SavedText saved;
        saveAndRead(doc, saved);
        EXPECT_TRUE(saved.outside.contains(QStringLiteral("See () now."))) << saved.outside.toStdString();
        EXPECT_TRUE(saved.inResults.contains(c.updated)) << saved.inResults.toStdString();
        expectSavedOutside(saved, QStringLiteral("("));
        expectSavedOutside(saved, QStringLiteral(")"));
        doc->Close(word::wdDoNotSaveChanges);
    }
}

// A table of contents as the paper puts it in: a line typed in front of its
// first entry (Down from the line above) and behind its last (Right at the
// end of that entry) stays outside it when the table is built again.
TEST_F(FieldEdgeTyping, TextTypedAtATableOfContentsEdgesStaysThroughItsUpdate)
{
    open(QStringLiteral("Contents\r\rOur Methods\rBody text.\rOur Results\rMore text."));
    for (int i : {3, 5})
        doc->Paragraphs()->Item(i)->Range()->setStyle(-2);
    const int place = doc->Paragraphs()->Item(2)->Range()->Start();
    doc->Fields()->Add(doc->Range(place, place), word::wdFieldEmpty, QStringLiteral("TOC \\h \\z \\o \"1-3\""), false);
    ASSERT_EQ(doc->TablesOfContents()->Count(), 1);
    // A paragraph's text without the end mark of a field that began before it.
    const auto paragraphText = [&](int i) {
        return doc->Paragraphs()->Item(i)->Range()->Text().remove(QChar(word::model::ch::FieldEnd));
    };
    ASSERT_EQ(paragraphText(2), QStringLiteral("Our Methods\t1\r"));
    ASSERT_EQ(paragraphText(3), QStringLiteral("Our Results\t1\r"));

    test::pressKey(Qt::Key_Home, 1, Qt::ControlModifier);
    test::pressKey(Qt::Key_Down);
    type(QStringLiteral("Read: "));
    test::pressKey(Qt::Key_Down);
    test::pressKey(Qt::Key_End);
    test::pressKey(Qt::Key_Right);
    type(QStringLiteral("Typed after."));
    ASSERT_EQ(paragraphText(2), QStringLiteral("Read: Our Methods\t1\r"));
    ASSERT_EQ(paragraphText(4), QStringLiteral("Typed after.\r"));

    doc->Content()->InsertAfter(QStringLiteral("\rOur Discussion"));
    doc->Paragraphs()->Item(doc->Paragraphs()->Count())->Range()->setStyle(-2);
    doc->TablesOfContents()->Item(1)->Update();
    EXPECT_EQ(paragraphText(2), QStringLiteral("Read: Our Methods\t1\r"));
    EXPECT_EQ(paragraphText(4), QStringLiteral("Our Discussion\t1\r"));
    EXPECT_EQ(paragraphText(5), QStringLiteral("Typed after.\r"));
    word::FieldPtr toc = doc->Fields()->Item(1);
    EXPECT_FALSE(toc->Result()->Text().contains(QLatin1String("Read")));
    EXPECT_FALSE(toc->Result()->Text().contains(QLatin1String("Typed")));

    test::SavedText saved;
    saveAndRead(doc, saved);
    expectSavedOutside(saved, QStringLiteral("Read: "));
    expectSavedOutside(saved, QStringLiteral("Typed after."));
    EXPECT_TRUE(saved.inResults.contains(QStringLiteral("Our Discussion")));
}

// The caret goes over a field with one key press per character it shows,
// both ways, and a click at either edge of its result puts it outside.
TEST_F(FieldEdgeTyping, TheCaretTakesOnePlaceAtEachEdgeOfAResult)
{
    open(QStringLiteral("Our Methods\rSee  now."));
    doc->Paragraphs()->Item(1)->Range()->setStyle(-2);
    const int at = sentence(doc)->Start() + 4;
    doc->Range(at, at)->Select();
    doc->selection()->InsertCrossReference(word::wdRefTypeHeading, word::wdContentText, 1, false);
    word::FieldPtr field = sentence(doc)->Fields()->Item(1);
    const int begin = field->begin(), end = field->end();

    test::clickAt(view, sentence(doc)->Start());
    test::pressKey(Qt::Key_Right, 4);
    EXPECT_EQ(view->caret(), begin);
    test::pressKey(Qt::Key_Right);
    EXPECT_EQ(view->caret(), field->Result()->Start() + 1) << "behind the result's first letter";
    test::pressKey(Qt::Key_Right, int(QStringLiteral("Our Methods").size()) - 1);
    EXPECT_EQ(view->caret(), end + 1);
    test::pressKey(Qt::Key_Right);
    EXPECT_EQ(view->caret(), end + 2);
    test::pressKey(Qt::Key_Left);
    EXPECT_EQ(view->caret(), end + 1);
    test::pressKey(Qt::Key_Left, int(QStringLiteral("Our Methods").size()));
    EXPECT_EQ(view->caret(), begin);
    // Shift+Right over the whole result selects the whole field.
    test::pressKey(Qt::Key_Right, int(QStringLiteral("Our Methods").size()), Qt::ShiftModifier);
    EXPECT_EQ(doc->selection()->Start(), begin);
    EXPECT_EQ(doc->selection()->End(), end + 1);
    // Clicks at the result's first and last letter's left and right.
    test::clickAt(view, field->Result()->Start());
    EXPECT_EQ(view->caret(), begin);
    test::clickAt(view, end + 1);
    EXPECT_EQ(view->caret(), end + 1);
}

// A caption's number: Right over "Figure 1" and a colon typed behind the
// number stays behind it when a caption above makes it 2.
TEST_F(FieldEdgeTyping, TextTypedBehindACaptionsNumberStaysThroughRenumbering)
{
    open(QStringLiteral("A map"));
    doc->Paragraphs()->Item(1)->Range()->InsertCaption(QStringLiteral("Figure"), QStringLiteral(" Rivers"));
    const auto caption = [&] { return doc->Paragraphs()->Item(doc->Paragraphs()->Count())->Range(); };
    ASSERT_EQ(caption()->Text(), QStringLiteral("Figure 1 Rivers\r"));

    test::clickAt(view, caption()->Start());
    test::pressKey(Qt::Key_Right, int(QStringLiteral("Figure 1").size()));
    type(QStringLiteral(":"));
    EXPECT_EQ(caption()->Text(), QStringLiteral("Figure 1: Rivers\r"));

    doc->Range(0, 0)->InsertCaption(QStringLiteral("Figure"), {}, word::wdCaptionPositionAbove);
    doc->Fields()->Update();
    EXPECT_EQ(caption()->Text(), QStringLiteral("Figure 2: Rivers\r"));
    word::FieldPtr number = caption()->Fields()->Item(1);
    EXPECT_EQ(number->Result()->Text(), QStringLiteral("2"));
    EXPECT_EQ(doc->Range(number->end() + 1, number->end() + 2)->Text(), QStringLiteral(":"));

    test::SavedText saved;
    saveAndRead(doc, saved);
    EXPECT_EQ(saved.inResults, QStringLiteral("12"));
    expectSavedOutside(saved, QStringLiteral(":"));
}
