// Editing a note's text and a header in the document window, driven by
// mouse and keys on the focused widget: a click in a note's text puts the
// caret there, a double click opens a header, a click in the main text
// closes it, and the keys work there as in the main text; what was typed
// is saved in the note's and the header's parts.
#include "platform/host/DocumentWindow.h"

#include "platform/word/model/DocumentModel.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/TextInfo.h"
#include "platform/word/package/Package.h"
#include "tests/platform/host/WindowDriving.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillo;

namespace {

void typeKeys(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

// Word's True for a font property.
constexpr int kOn = -1;

// The text of a saved part's w:t elements, run after run.
QString savedText(const QString& path, const QString& part)
{
    const QByteArray xml = word::Package::open(path).part(part);
    QString text;
    qsizetype at = 0;
    while ((at = xml.indexOf("<w:t", at)) >= 0) {
        const qsizetype open = xml.indexOf('>', at);
        if (xml.at(at + 4) != '>' && xml.at(at + 4) != ' ') {
            at = open;
            continue;
        }
        const qsizetype close = xml.indexOf("</w:t>", open);
        text += QString::fromUtf8(xml.mid(open + 1, close - open - 1));
        at = close;
    }
    return text;
}

}  // namespace

using StoryEditing = test::DrivenWindowTest;

// A note's text corrected after other typing: the click puts the caret in
// the note, the keys move and delete within its text only (never its
// reference mark, never into the next note), Ctrl+I formats there, Undo and
// Redo take the correction back and forth, and the file keeps it.
TEST_F(StoryEditing, ANoteIsCorrectedWhereItIsClicked)
{
    open(QStringLiteral("Rivers run slow. Ice holds them."));
    doc->Footnotes()->Add(doc->Range(16, 16), QString(), QStringLiteral("Lindqvist, Slow Rivers, 21."));
    doc->Footnotes()->Add(doc->Range(doc->Content()->End() - 1, doc->Content()->End() - 1), QString(),
                          QStringLiteral("Okafor, Ice, 3."));
    test::clickAt(view, 6);
    typeKeys(QStringLiteral(" very"));
    ASSERT_EQ(doc->Range(0, 21)->Text(), QStringLiteral("Rivers very run slow."));

    word::RangePtr first = doc->Footnotes()->Item(1)->Range();
    const word::model::Story& notes = first->story();
    // After "21" of the first note.
    const int two = first->Start() + int(first->Text().indexOf(QStringLiteral("21")));
    test::clickIn(view, notes, two + 2);  // on the "." after "21"
    EXPECT_EQ(doc->selection()->StoryType(), int(word::wdFootnotesStory));
    EXPECT_EQ(view->caret(), two + 2);
    test::pressKey(Qt::Key_Backspace, 2);
    typeKeys(QStringLiteral("12"));
    // "Slow Rivers" italic: selected with Shift and Ctrl+Left, then Ctrl+I.
    test::pressKey(Qt::Key_Left, 4);
    test::pressKey(Qt::Key_Left, 2, Qt::ShiftModifier | Qt::ControlModifier);
    test::pressKey(Qt::Key_I, 1, Qt::ControlModifier);
    EXPECT_EQ(doc->Footnotes()->Item(1)->Range()->Text(), QStringLiteral(" Lindqvist, Slow Rivers, 12."));
    const int slow = first->Start() + int(first->Text().indexOf(QStringLiteral("Slow")));
    word::RangePtr title = first->Duplicate();
    title->SetRange(slow, slow + 11);
    EXPECT_EQ(title->Text(), QStringLiteral("Slow Rivers"));
    EXPECT_EQ(title->Font()->Italic(), kOn);

    // Ctrl+Home and Backspace at the text's start keep the reference mark;
    // Ctrl+End and Delete at its end keep the next note apart.
    test::pressKey(Qt::Key_Home, 1, Qt::ControlModifier);
    test::pressKey(Qt::Key_Backspace, 3);
    test::pressKey(Qt::Key_End, 1, Qt::ControlModifier);
    test::pressKey(Qt::Key_Delete, 3);
    ASSERT_EQ(doc->Footnotes()->Count(), 2);
    EXPECT_EQ(doc->Footnotes()->Item(1)->Range()->Text(), QStringLiteral(" Lindqvist, Slow Rivers, 12."));
    EXPECT_EQ(doc->Footnotes()->Item(2)->Range()->Text(), QStringLiteral(" Okafor, Ice, 3."));

    // Undo takes back the italic, the typed "12", then the deletion of
    // "21"; Redo brings them back, the caret after the redone text.
    test::pressKey(Qt::Key_Z, 1, Qt::ControlModifier);
    EXPECT_EQ(title->Font()->Italic(), 0);
    test::pressKey(Qt::Key_Z, 1, Qt::ControlModifier);
    EXPECT_EQ(doc->Footnotes()->Item(1)->Range()->Text(), QStringLiteral(" Lindqvist, Slow Rivers, ."));
    test::pressKey(Qt::Key_Z, 1, Qt::ControlModifier);
    EXPECT_EQ(doc->Footnotes()->Item(1)->Range()->Text(), QStringLiteral(" Lindqvist, Slow Rivers, 21."));
    test::pressKey(Qt::Key_Y, 2, Qt::ControlModifier);
    EXPECT_EQ(doc->Footnotes()->Item(1)->Range()->Text(), QStringLiteral(" Lindqvist, Slow Rivers, 12."));
    EXPECT_EQ(doc->selection()->StoryType(), int(word::wdFootnotesStory));
    EXPECT_EQ(view->caret(), two + 2);  // after the redone "12"
    test::pressKey(Qt::Key_Y, 1, Qt::ControlModifier);
    EXPECT_EQ(title->Font()->Italic(), kOn);
    EXPECT_EQ(doc->Range(0, 21)->Text(), QStringLiteral("Rivers very run slow."));  // the main text as typed

    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("notes.docx"));
    doc->SaveAs(path);
    const QString saved = savedText(path, QStringLiteral("word/footnotes.xml"));
    EXPECT_TRUE(saved.contains(QStringLiteral("Slow Rivers, 12."))) << saved.toStdString();
    EXPECT_FALSE(saved.contains(QStringLiteral("21"))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("Okafor, Ice, 3."))) << saved.toStdString();
    const QByteArray notesXml = word::Package::open(path).part(QStringLiteral("word/footnotes.xml"));
    EXPECT_TRUE(notesXml.contains("<w:i/>") || notesXml.contains("<w:i ")) << notesXml.toStdString();
    EXPECT_FALSE(savedText(path, QStringLiteral("word/document.xml")).contains(QStringLiteral("12")));
}

// A header takes no single click; a double click opens it with its prompt
// selected, typing replaces the prompt in the header (on every page that
// shows it), and a click in the main text closes it again.
TEST_F(StoryEditing, AHeaderOpensOnADoubleClickAndClosesOnAClickInTheText)
{
    open(QStringLiteral("Rivers run slow."));
    word::HeaderFooterPtr header = doc->Sections()->Item(1)->Headers()->Item(1);
    header->Range()->setText(QStringLiteral("  "));
    header->Range()->Fields()->Add(
        header->Range()->Characters()->Item(1), -1,
        QStringLiteral("MACROBUTTON NoMacro Double click and select me to enter your last name"), false);
    view->refresh();
    const word::model::Story& story = header->Range()->story();
    const int inPrompt = int(header->Range()->Text().indexOf(QStringLiteral("select")));
    ASSERT_GT(inPrompt, 0) << header->Range()->Text().toStdString();

    test::clickIn(view, story, inPrompt);
    EXPECT_EQ(doc->selection()->StoryType(), int(word::wdMainTextStory));  // a single click: not opened
    test::doubleClickIn(view, story, inPrompt);
    ASSERT_EQ(doc->selection()->StoryType(), int(word::wdPrimaryHeaderStory));
    typeKeys(QStringLiteral("Lindqvist"));
    EXPECT_EQ(header->Range()->Text(), QStringLiteral("Lindqvist \r"));
    // Bold there, as in the text.
    test::pressKey(Qt::Key_Left, 1, Qt::ShiftModifier | Qt::ControlModifier);
    test::pressKey(Qt::Key_B, 1, Qt::ControlModifier);
    EXPECT_EQ(header->Range()->Characters()->Item(1)->Font()->Bold(), kOn);

    test::clickAt(view, 6);
    EXPECT_EQ(doc->selection()->StoryType(), int(word::wdMainTextStory));
    typeKeys(QStringLiteral(" deep"));
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("Rivers deep run slow.\r"));
    EXPECT_EQ(header->Range()->Text(), QStringLiteral("Lindqvist \r"));

    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("header.docx"));
    doc->SaveAs(path);
    EXPECT_EQ(savedText(path, QStringLiteral("word/header1.xml")), QStringLiteral("Lindqvist "));
    EXPECT_EQ(savedText(path, QStringLiteral("word/document.xml")), QStringLiteral("Rivers deep run slow."));
}

// Esc in an open header closes it: the caret goes back to the main text,
// and what is typed next goes there.
TEST_F(StoryEditing, EscClosesAnOpenHeader)
{
    open(QStringLiteral("Rivers run slow."));
    word::HeaderFooterPtr header = doc->Sections()->Item(1)->Headers()->Item(1);
    header->Range()->setText(QStringLiteral("Lindqvist"));
    view->refresh();
    test::doubleClickIn(view, header->Range()->story(), 2);
    ASSERT_EQ(doc->selection()->StoryType(), int(word::wdPrimaryHeaderStory));
    test::pressKey(Qt::Key_Escape);
    EXPECT_EQ(doc->selection()->StoryType(), int(word::wdMainTextStory));
    typeKeys(QStringLiteral("Ice "));
    EXPECT_EQ(header->Range()->Text(), QStringLiteral("Lindqvist\r"));
    EXPECT_TRUE(doc->Content()->Text().contains(QStringLiteral("Ice "))) << doc->Content()->Text().toStdString();
}

// A note's text on a later page is scrolled into view where its page shows
// it: a click there then puts the caret in the note.
TEST_F(StoryEditing, ANoteOnALaterPageIsScrolledIntoView)
{
    QString text;
    for (int i = 0; i < 120; ++i)
        text += QStringLiteral("Rivers run slow in the spring of the north, and the ice holds them back. ");
    open(text);
    doc->Footnotes()->Add(doc->Range(int(text.size()) - 2, int(text.size()) - 2), QString(),
                          QStringLiteral("Lindqvist, Slow Rivers, 21."));
    view->refresh();
    host::DocumentWindow* window = host.windowOf(doc);
    window->ScrollIntoView(doc->Range(0, 0));
    word::RangePtr note = doc->Footnotes()->Item(1)->Range();
    window->ScrollIntoView(note);
    QCoreApplication::processEvents();
    const int in = note->Start() + int(note->Text().indexOf(QStringLiteral("Slow")));
    const QPoint at = test::storyPoint(view, note->story(), in);
    EXPECT_TRUE(view->visibleRegion().contains(at)) << at.x() << "," << at.y();
    test::clickIn(view, note->story(), in);
    EXPECT_EQ(doc->selection()->StoryType(), int(word::wdFootnotesStory));
}

// Home and End in an open header whose line is the page number alone, right
// aligned: Home goes before the number, so that a name typed there stands
// in front of it, and End behind it.
TEST_F(StoryEditing, HomeAndEndReachTheEndsOfAHeadersLine)
{
    open(QStringLiteral("Rivers run slow."));
    word::HeaderFooterPtr header = doc->Sections()->Item(1)->Headers()->Item(1);
    header->Range()->ParagraphFormat()->setAlignment(word::wdAlignParagraphRight);
    header->Range()->Fields()->Add(header->Range()->Characters()->Item(1), word::wdFieldPage, QString(), false);
    view->refresh();
    const word::model::Story& story = header->Range()->story();
    const QString shown = header->Range()->Text();
    const int number = header->Range()->Start() + int(shown.indexOf(QLatin1Char('1')));
    ASSERT_GE(number, 0);
    ASSERT_EQ(shown, QStringLiteral("1\r"));
    test::doubleClickIn(view, story, number);
    ASSERT_EQ(doc->selection()->StoryType(), int(word::wdPrimaryHeaderStory));
    test::pressKey(Qt::Key_Home);
    typeKeys(QStringLiteral("Lindqvist "));
    test::pressKey(Qt::Key_End);
    typeKeys(QStringLiteral("."));

    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("header.docx"));
    doc->SaveAs(path);
    EXPECT_EQ(savedText(path, QStringLiteral("word/header1.xml")), QStringLiteral("Lindqvist 1."));
}
