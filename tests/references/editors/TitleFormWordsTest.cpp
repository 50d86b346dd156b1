// The title editor's capitalisation review: which word a character position
// of a box names and of what kind, the labels a pointer over a box colours,
// and what a double-click on a word does to the box's text and selection.
#include "platform/forms/Appearance.h"
#include "references/editors/TitleForm.h"
#include "tests/references/editors/EditorFormFixture.h"
#include "tests/support/TitleTemplates.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;
using quillo::template_::TitleForm;

namespace {

class TitleWordsTest : public EditorFormFixture<TitleForm> {
protected:
    TitleForm* openWith(const QString& field)
    {
        TitleForm* f = open(field, titleTemplateWith(apaTitleOptions()));
        if (f) {
            QApplication::setActiveWindow(f);
            (void)QTest::qWaitForWindowActive(f);
        }
        return f;
    }
    // The middle of the cell of the character at pos in the box's text
    // area (where the pointer goes).
    static QPoint cellInTextArea(forms::RichTextBox* box, int pos)
    {
        QTextCursor c(box->document());
        c.setPosition(pos);
        const QRect left = box->cursorRect(c);
        c.setPosition(pos + 1);
        const QRect right = box->cursorRect(c);
        return {(left.x() + right.x()) / 2, left.center().y()};
    }
    // Which category labels are red, as "010".
    static QString redLabels(const TitleForm* f)
    {
        QString s;
        for (int i = 0; i < 3; ++i)
            s += forms::foreColor(f->HighlightLabel(i)) == forms::rgb(255, 0, 0) ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
};

TEST_F(TitleWordsTest, ThePositionTheBoxReturnsNamesTheWordBeforeItAndItsKind)
{
    TitleForm* f = openWith(QStringLiteral("War"));
    ASSERT_NE(f, nullptr);
    struct Case {
        const char* text;
        int pos;  // the box's zero-based answer for the point
        qint16 category;
        const char* word;
    };
    const Case cases[] = {
        {"The Age of Reason", 0, TitleForm::NoWord, ""},         // the first character
        {"The Age of Reason", 4, TitleForm::NoWord, ""},         // the first character of "Age": its blank
        {"The Age of Reason", 7, TitleForm::ProperNoun, "Age"},  // the blank after "Age"
        {"The Age of Reason", 17, TitleForm::NoWord, ""},        // the text's length
        {"The Age of Reason", 13, TitleForm::ProperNoun, "Reason"},
        {"The Age of Reason", 16, TitleForm::ProperNoun, "Reason"},
        {"The Age of Reason", 9, TitleForm::NormalWord, "of"},
        {"The Age of Reason", 2, TitleForm::FirstWord, "The"},
        {"War: The Sequel", 6, TitleForm::FirstWord, "The"},  // after a word ending in ":"
        {"War: the Sequel", 6, TitleForm::NormalWord, "the"},
        {"War (the end)", 6, TitleForm::FirstWord, "(the"},  // "(" counts as capitalised
        {"War [the end]", 6, TitleForm::FirstWord, "[the"},
        {"Une \u00c9tude", 7, TitleForm::NormalWord, "\u00c9tude"},
        {"War  and Peace", 7, TitleForm::NormalWord, "and"},  // two blanks: the word under the point
        {"War  and Peace", 4, TitleForm::NoWord, ""},
        {"War  and Peace", 11, TitleForm::ProperNoun, "Peace"},
        {"na\u00efve art", 4, TitleForm::NormalWord, "na\u00efve"},  // letters above U+007E join a word
        {"na\u00efve art", 8, TitleForm::NormalWord, "art"},
        {"", 0, TitleForm::NoWord, ""},
        {"War", 5, TitleForm::NoWord, ""},  // beyond the text
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(std::string(c.text) + " @ " + std::to_string(c.pos));
        int index = -7;
        EXPECT_EQ(f->categorizeAt(text, c.pos, index), c.category);
        if (c.category == TitleForm::NoWord) {
            EXPECT_EQ(index, -7) << "no index is set";
        } else {
            EXPECT_EQ(text.split(QLatin1Char(' ')).value(index), QString::fromUtf8(c.word));
        }
    }
}

TEST_F(TitleWordsTest, ThePointerOverAWordColoursItsKindAndTheFormClearsIt)
{
    TitleForm* f = openWith(QStringLiteral("The Age of Reason"));
    ASSERT_NE(f, nullptr);
    forms::RichTextBox* box = f->RichTextBox(0);
    EXPECT_EQ(redLabels(f), "000");
    QTest::mouseMove(f, QPoint(3, 3));  // the pointer enters the window
    struct Move {
        int cell;
        const char* red;
    };
    // Over "Reason", "of", "The", and the first character of "Age" (no word).
    for (const Move& m : {Move{14, "100"}, Move{9, "010"}, Move{2, "001"}, Move{4, "000"}}) {
        QTest::mouseMove(box->viewport(), cellInTextArea(box, m.cell));
        EXPECT_EQ(redLabels(f), m.red) << m.cell;
    }
    QTest::mouseMove(box->viewport(), cellInTextArea(box, 14));
    ASSERT_EQ(redLabels(f), "100");
    QTest::mouseMove(f, QPoint(3, 3));
    EXPECT_EQ(redLabels(f), "000");
}

TEST_F(TitleWordsTest, ADoubleClickSwapsTheCaseOfANormalWordOrAProperNounKeepingTheSelection)
{
    TitleForm* f = openWith(QStringLiteral("The Age of Reason"));
    ASSERT_NE(f, nullptr);
    forms::RichTextBox* box = f->RichTextBox(0);
    struct Click {
        int cell;
        const char* after;
        int selStart, selLength;  // the word the box selected, kept
    };
    const Click clicks[] = {
        {9, "The Age Of Reason", 8, 2},   {9, "The Age of Reason", 8, 2},   {2, "The Age of Reason", 0, 3},
        {14, "The Age of reason", 11, 6}, {14, "The Age of Reason", 11, 6},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.cell);
        const QPoint at = cellInTextArea(box, c.cell);
        QTest::mouseMove(box->viewport(), at);
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(box->Text(), c.after);
        EXPECT_EQ(box->SelStart(), c.selStart);
        EXPECT_EQ(box->SelLength(), c.selLength);
        EXPECT_EQ(f->CorrectedTitle()->text(), c.after) << "the preview follows";
    }

    // An accented capital counts as a normal word: upper-casing it again changes nothing.
    forms::setText(box, QStringLiteral("Une \u00c9tude"));
    const QPoint at = cellInTextArea(box, 7);
    QTest::mouseMove(box->viewport(), at);
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(box->Text(), QStringLiteral("Une \u00c9tude"));
}

}  // namespace
