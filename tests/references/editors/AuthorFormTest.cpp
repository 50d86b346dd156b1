// The author editor built by the field-editor host with the controller's
// author template: what a field text loads into the seven boxes, the three
// options and the checks; the boxes' enabling as the user empties and fills
// them; leaving box 1 and the pseudonym box; what OK, Cancel, Esc and the
// close box send; and a re-feed of the open editor with fewer names.
#include "platform/forms/Appearance.h"
#include "platform/forms/Twips.h"
#include "references/editors/AuthorForm.h"
#include "references/editors/EditorForm.h"
#include "tests/references/editors/NameEditorFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace quillo;
using namespace quillo::test;
using quillo::template_::AuthorForm;

namespace {

class AuthorFormTest : public NameEditorFixture<AuthorForm> {
protected:
    // The selected option: 0 normal, 1 anonymous, 2 pseudonym; -1 none.
    static int selectedOption(AuthorForm* f)
    {
        for (int i = 0; i < 3; ++i)
            if (f->OptionButton(i)->isChecked())
                return i;
        return -1;
    }
    // The anthology checks by role index, "1" ticked: compilers, editors, translators.
    static QString ticks(AuthorForm* f)
    {
        QString s;
        for (int i = 0; i < 3; ++i)
            s += f->CheckBox(i)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    // Leaves the focused box for the next tab stop.
    static void tabOn(QWidget* from) { QTest::keyClick(from, Qt::Key_Tab); }
};

const QString kSeven = QStringLiteral("Smith, John, Mary Jones, Ann Lee, Bo Kim, Cy Young, Di Fox, . . . Ed Roe");

TEST_F(AuthorFormTest, FieldTextsLoadIntoTheBoxesOptionsAndChecksAndOkSendsTheTemplatesRendering)
{
    struct Case {
        const char* what;
        QString parent;
        std::function<void(AuthorForm*)> act;
        QStringList texts;
        const char* open;
        int option;
        QString pseudonym;
        const char* ticks;
        bool moreTicked, moreEnabled;
        QString sent;
    };
    const auto none = [](AuthorForm*) {};
    const QString e;
    const std::vector<Case> cases{
        {"empty text on a new form", "", none, {e, e, e, e, e, e, e}, "1000000", 0, e, "000", false, false, ""},
        {"three authors",
         "Smith, John, Mary Jones, and Ann Lee",
         none,
         {"Smith, John", "Jones, Mary", "Lee, Ann", e, e, e, e},
         "1111000",
         0,
         e,
         "000",
         false,
         false,
         "Smith, John, Jones, Mary, and Lee, Ann"},
        {"seven with the ellipsis before the last",
         kSeven,
         none,
         {"Smith, John", "Jones, Mary", "Lee, Ann", "Kim, Bo", "Young, Cy", "Fox, Di", "Roe, Ed"},
         "1111111",
         0,
         e,
         "000",
         true,
         true,
         "Smith, John, Jones, Mary, Lee, Ann, Kim, Bo, Young, Cy, Fox, Di, . . . Roe, Ed"},
        {"more than seven with three names: ticked, disabled, OK writes false",
         "Smith, John, Mary Jones, . . . Ann Lee",
         none,
         {"Smith, John", "Jones, Mary", "Lee, Ann", e, e, e, e},
         "1111000",
         0,
         e,
         "000",
         true,
         false,
         "Smith, John, Jones, Mary, and Lee, Ann"},
        {"an anonymous author with a supplied name",
         "[Smith, John?]",
         none,
         {"Smith, John", e, e, e, e, e, e},
         "1100000",
         1,
         e,
         "000",
         false,
         false,
         "[Smith, John?]"},
        {"the editor's own output read back: an anonymous first author among three",
         "[Smith, John?], Jones, Mary, and Lee, Ann",
         none,
         {"Smith, John", "Jones, Mary", "Lee, Ann", e, e, e, e},
         "1111000",
         1,
         e,
         "000",
         false,
         false,
         "[Smith, John?], Jones, Mary, and Lee, Ann"},
        {"a pseudonym with the true name",
         "Twain, Mark [Samuel Clemens]",
         none,
         {"Twain, Mark", e, e, e, e, e, e},
         "1100000",
         2,
         "Samuel Clemens",
         "000",
         false,
         false,
         "Twain, Mark [Samuel Clemens]"},
        {"a pseudonym without a name",
         "Twain, Mark [pseud.]",
         none,
         {"Twain, Mark", e, e, e, e, e, e},
         "1100000",
         2,
         e,
         "000",
         false,
         false,
         "Twain, Mark [pseud.]"},
        {"OK with Pseudoname for and an empty box",
         "Smith, John",
         [](AuthorForm* f) { QTest::mouseClick(f->PseudoOption(), Qt::LeftButton); },
         {"Smith, John", e, e, e, e, e, e},
         "1100000",
         2,
         e,
         "000",
         false,
         false,
         "Smith, John [pseud.]"},
        {"compilers",
         "Smith, John, comp.",
         none,
         {"Smith, John", e, e, e, e, e, e},
         "1100000",
         0,
         e,
         "100",
         false,
         false,
         "Smith, John, comp."},
        {"translators ticked by the user after the names",
         "Smith, John",
         [](AuthorForm* f) { QTest::mouseClick(f->CheckBox(2), Qt::LeftButton); },
         {"Smith, John", e, e, e, e, e, e},
         "1100000",
         0,
         e,
         "001",
         false,
         false,
         "Smith, John, trans."},
        {"box 3 emptied with names below: two are sent",
         "Smith, John, Mary Jones, Ann Lee, and Bo Kim",
         [](AuthorForm* f) { f->TextBox(2)->setText(QString()); },
         {"Smith, John", "Jones, Mary", e, "Kim, Bo", e, e, e},
         "1110000",
         0,
         e,
         "000",
         false,
         false,
         "Smith, John, and Jones, Mary"},
        {"box 7 ticked then emptied: the tick stays, OK writes false",
         kSeven,
         [](AuthorForm* f) { f->TextBox(6)->setText(QString()); },
         {"Smith, John", "Jones, Mary", "Lee, Ann", "Kim, Bo", "Young, Cy", "Fox, Di", e},
         "1111111",
         0,
         e,
         "000",
         true,
         false,
         "Smith, John, Jones, Mary, Lee, Ann, Kim, Bo, Young, Cy, and Fox, Di"},
        {"box 1 left holding several names shows the rendering of all",
         "",
         [](AuthorForm* f) {
             typeInto(f->Author1(), QStringLiteral("John Smith and Mary Jones"));
             tabOn(f->Author1());
         },
         {"Smith, John, and Jones, Mary", e, e, e, e, e, e},
         "1100000",
         0,
         e,
         "000",
         false,
         false,
         "Smith, John, and Jones, Mary"},
        {"brackets typed into box 1 make the author anonymous whatever the option",
         "",
         [](AuthorForm* f) {
             typeInto(f->Author1(), QStringLiteral("[Smith, John]"));
             tabOn(f->Author1());
         },
         {"[Smith, John?]", e, e, e, e, e, e},
         "1100000",
         0,
         e,
         "000",
         false,
         false,
         "[Smith, John?]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.stub->calls.clear();
        AuthorForm* f = open(c.parent);
        ASSERT_NE(f, nullptr);
        activate(f);
        c.act(f);
        EXPECT_EQ(boxTexts(f), c.texts) << boxTexts(f).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(openBoxes(f), QString::fromLatin1(c.open));
        EXPECT_EQ(openLabels(f), QString::fromLatin1(c.open));
        EXPECT_EQ(selectedOption(f), c.option);
        EXPECT_EQ(f->Pseudoname()->text(), c.pseudonym);
        EXPECT_EQ(ticks(f), QString::fromLatin1(c.ticks));
        EXPECT_EQ(f->MoreThanSeven()->isChecked(), c.moreTicked);
        EXPECT_EQ(f->MoreThanSeven()->isEnabled(), c.moreEnabled);
        f->CommandButton(0)->click();
        // OK with nothing changed gives the field back its own text.
        const bool unchanged = c.act.target<decltype(none)>() != nullptr;
        EXPECT_EQ(sent(), QStringList{QStringLiteral("SetParentWidgetsValue(%1,)").arg(unchanged ? c.parent : c.sent)})
            << sent().join(QLatin1Char('|')).toStdString();
        // The value first, then the end of the editor.
        EXPECT_EQ(h.stub->calls.indexOf(QStringLiteral("ProcessSubformWorkCompleted(0)")),
                  h.stub->calls.indexOf(sent().value(0)) + 1);
        closeOpenForm();
    }
}

TEST_F(AuthorFormTest, EmptyingABoxClosesTheBoxesBelowAndFillingItAgainReopensThem)
{
    struct Case {
        const char* what;
        int box;  // 0 to 6
        const char* text;
        const char* open;
        bool moreEnabled;
    };
    // One form with all seven names; each change follows the one before it.
    const std::vector<Case> cases{
        {"box 3 emptied", 2, "", "1110000", false},
        {"box 3 typed again", 2, "Lee, Ann", "1111111", true},
        {"box 6 emptied", 5, "", "1111110", false},
        {"box 6 typed again", 5, "Fox, Di", "1111111", true},
        {"box 7 emptied: only the check closes", 6, "", "1111111", false},
        {"box 7 typed again", 6, "Roe, Ed", "1111111", true},
        {"box 1 emptied", 0, "", "1000000", false},
        {"box 1 typed again", 0, "Smith, John", "1111111", true},
    };
    AuthorForm* f = open(kSeven);
    ASSERT_NE(f, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f->TextBox(c.box)->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(openBoxes(f), QString::fromLatin1(c.open));
        EXPECT_EQ(openLabels(f), QString::fromLatin1(c.open));
        EXPECT_EQ(f->MoreThanSeven()->isEnabled(), c.moreEnabled);
        EXPECT_TRUE(f->MoreThanSeven()->isChecked());  // the tick is never touched
        // Closed boxes keep their names.
        EXPECT_EQ(f->TextBox(3)->text(), "Kim, Bo");
    }
}

TEST_F(AuthorFormTest, ThePseudonymBoxSelectsPseudonameForAndLeftEmptyGivesBackTheOptionBefore)
{
    struct Case {
        const char* what;
        int before;  // the option selected before entering the box
        int afterLeavingEmpty;
    };
    const std::vector<Case> cases{
        {"normal author", 0, 0},
        {"anonymous author", 1, 1},
        {"pseudonym", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AuthorForm* f = open(QStringLiteral("Smith, John"));
        ASSERT_NE(f, nullptr);
        activate(f);
        QTest::mouseClick(f->OptionButton(c.before), Qt::LeftButton);
        // The keyboard road: the pseudonym box follows the options.
        f->OptionButton(c.before)->setFocus();
        tabOn(f->OptionButton(c.before));
        ASSERT_EQ(QApplication::focusWidget(), f->Pseudoname());
        EXPECT_TRUE(f->PseudoOption()->isChecked());
        QTest::keyClicks(f->Pseudoname(), QStringLiteral("   "));
        tabOn(f->Pseudoname());
        EXPECT_EQ(f->Pseudoname()->text(), "");  // trimmed, then empty
        EXPECT_EQ(selectedOption(f), c.afterLeavingEmpty);
        closeOpenForm();
    }

    // A true name typed there keeps "Pseudoname for" and is sent.
    h.stub->calls.clear();
    AuthorForm* f = open(QStringLiteral("Smith, John"));
    ASSERT_NE(f, nullptr);
    activate(f);
    typeInto(f->Pseudoname(), QStringLiteral(" Jane Roe "));
    tabOn(f->Pseudoname());
    EXPECT_EQ(f->Pseudoname()->text(), "Jane Roe");
    EXPECT_TRUE(f->PseudoOption()->isChecked());
    QTest::keyClick(f->TextBox(1), Qt::Key_Return);
    EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue(Smith, John [Jane Roe],)"});
}

TEST_F(AuthorFormTest, LeavingBoxesTwoToSevenTrimsThemAndLeavingBoxOneRendersIt)
{
    AuthorForm* f = open(QStringLiteral("Smith, John"));
    ASSERT_NE(f, nullptr);
    activate(f);
    typeInto(f->TextBox(1), QStringLiteral("  Mary Jones "));
    tabOn(f->TextBox(1));
    EXPECT_EQ(f->TextBox(1)->text(), "Mary Jones");
    // Box 1 is rendered, never trimmed on its own; the parse replaces what
    // the template held.
    typeInto(f->Author1(), QStringLiteral(" john smith "));
    f->TextBox(1)->setFocus();
    EXPECT_EQ(f->Author1()->text(), authors()->toString(false, false));
    EXPECT_EQ(authors()->authors().size(), 1);
}

TEST_F(AuthorFormTest, CancelEscAndTheCloseBoxSendOnlyTheEditorsEnd)
{
    const std::vector<std::pair<const char*, std::function<void(AuthorForm*)>>> ways{
        {"Cancel", [](AuthorForm* f) { f->CommandButton(1)->click(); }},
        {"Esc", [](AuthorForm* f) { QTest::keyClick(f->Author1(), Qt::Key_Escape); }},
        {"close box", [](AuthorForm* f) { f->close(); }},
    };
    for (const auto& [way, end] : ways) {
        SCOPED_TRACE(way);
        AuthorForm* f = open(QStringLiteral("Smith, John, and Mary Jones"));
        ASSERT_NE(f, nullptr);
        activate(f);
        f->TextBox(2)->setText(QStringLiteral("Ann Lee"));
        h.stub->calls.clear();
        end(f);
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(0)"), 1);
        closeOpenForm();
    }
}

TEST_F(AuthorFormTest, ARefeedWithFewerNamesEmptiesTheBoxesAfterThemAndAStaleTrueName)
{
    AuthorForm* f = open(QStringLiteral("Twain, Mark [Samuel Clemens], Mary Jones, and Ann Lee"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Pseudoname()->text(), "Samuel Clemens");
    EXPECT_EQ(openBoxes(f), "1111000");
    // The user deleted the third name and the true name from the field.
    refeed(QStringLiteral("Twain, Mark, and Mary Jones"));
    EXPECT_EQ(boxTexts(f), (QStringList{"Twain, Mark", "Jones, Mary", "", "", "", "", ""}));
    EXPECT_EQ(openBoxes(f), "1110000");
    EXPECT_EQ(f->Pseudoname()->text(), "");
    EXPECT_TRUE(f->NormalOption()->isChecked());
    h.stub->calls.clear();
    f->CommandButton(0)->click();
    // Nothing changed since the re-feed: the field keeps its text.
    EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue(Twain, Mark, and Mary Jones,)"});
}

TEST_F(AuthorFormTest, TheCheckFromOutsideThreeNamesOnANewForm)
{
    AuthorForm* f = open(QStringLiteral("Smith, John, Mary Jones, and Ann Lee"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(boxTexts(f).mid(0, 3), (QStringList{"Smith, John", "Jones, Mary", "Lee, Ann"}));
    EXPECT_TRUE(f->TextBox(3)->isEnabled());
    EXPECT_TRUE(f->Label(3)->isEnabled());
    EXPECT_EQ(f->Label(3)->text(), "4th Author");
    EXPECT_EQ(f->TextBox(3)->text(), "");
    for (int i = 4; i < 7; ++i)
        EXPECT_FALSE(f->TextBox(i)->isEnabled()) << i;
    EXPECT_FALSE(f->MoreThanSeven()->isEnabled());
    EXPECT_TRUE(f->NormalOption()->isChecked());
    f->TextBox(2)->setText(QString());
    EXPECT_FALSE(f->TextBox(3)->isEnabled());
    EXPECT_FALSE(f->Label(3)->isEnabled());
    h.stub->calls.clear();
    f->CommandButton(1)->click();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(0)"), 1);
}

TEST_F(AuthorFormTest, LayoutCaptionsTagsTooltipsAndFocusOrder)
{
    AuthorForm* f = open(QString());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Enter Author Information");
    EXPECT_EQ(f->Name(), "AuthorForm");
    EXPECT_EQ(f->size(), forms::twipsSize(4185, 6945));
    const char* labels[] = {"1st Author", "2nd Author", "3rd Author", "4th Author",
                            "5th Author", "6th Author", "Last Author"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(f->Label(i)->text(), labels[i]);
        EXPECT_EQ(forms::tag(f->TextBox(i)), QStringLiteral("Author%1").arg(i + 1));
    }
    EXPECT_EQ(f->TextBox(0)->geometry(), forms::twipsRect(1080, 120, 3000, 360));
    EXPECT_EQ(f->TextBox(1)->geometry(), forms::twipsRect(1060, 1725, 3000, 360));
    EXPECT_EQ(f->TextBox(6)->toolTip(), "The seventh author of the work");
    EXPECT_EQ(f->PseudoOption()->toolTip(), "Author is a pseduoname, but the real name is supplied (if known)");
    EXPECT_EQ(f->Pseudoname()->parentWidget(), f->Frame2());
    EXPECT_EQ(f->Frame2()->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(forms::tag(f->Pseudoname()), "Pseudoname");
    EXPECT_EQ(f->MoreThanSeven()->text(), "There are more than 7 authors");
    EXPECT_EQ(f->Frame1()->title(), "Anthology options");
    // Editors stand first in the frame, while their index is 1.
    EXPECT_EQ(f->CheckBox(1)->text(), "Authors are editors");
    EXPECT_LT(f->CheckBox(1)->y(), f->CheckBox(0)->y());
    EXPECT_LT(f->CheckBox(0)->y(), f->CheckBox(2)->y());
    EXPECT_EQ(forms::tag(f->CheckBox(0)), "CompilerCheck");
    EXPECT_EQ(nextTabStop(f->Pseudoname()), f->TextBox(1));
    EXPECT_EQ(nextTabStop(f->TextBox(6)), f->MoreThanSeven());
    EXPECT_EQ(nextTabStop(f->MoreThanSeven()), f->CheckBox(1));
    EXPECT_EQ(nextTabStop(f->CheckBox(2)), f->CommandButton(0));
    EXPECT_EQ(f->cancelButton(), f->CommandButton(1));
    EXPECT_TRUE(f->CommandButton(0)->isDefault());
    EXPECT_EQ(f->SecondaryAuthors(0), f->TextBox(1));
    EXPECT_EQ(f->AuthorLabels(5), f->Label(6));
}

TEST_F(AuthorFormTest, TheEditorFieldAfterTheAuthorFieldClosesOneEditorAndOpensTheOtherOnTheSameTemplate)
{
    AuthorForm* f = open(QStringLiteral("Smith, John, and Mary Jones"));
    ASSERT_NE(f, nullptr);
    h.stub->calls.clear();
    auto* editors =
        h.open<template_::EditorForm>(template_::EditorForm::kFieldType, QStringLiteral("Ann Lee"), defaultTemplate(),
                                      authorTemplate(turabianAuthorOptions()), QStringLiteral("Editor"));
    ASSERT_NE(editors, nullptr);
    EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(0)"), 1);
    EXPECT_TRUE(sent().isEmpty());
    // The editors' parse replaced the authors in the one template.
    EXPECT_EQ(authors()->toString(false), "Lee, Ann");
}

}  // namespace

// A field the template reads as fewer names than it holds ("Jane Doe, Bob
// Roe" shows Jane Doe only): OK with nothing changed, even after the focus
// went through the boxes, gives the field back what it held; a typed change
// sends the template's rendering.
TEST_F(AuthorFormTest, OkWithNothingChangedGivesTheFieldBackItsText)
{
    const QString held = QStringLiteral("Jane Doe, Bob Roe");
    for (const bool tabThrough : {false, true}) {
        SCOPED_TRACE(tabThrough ? "after tabbing through the boxes" : "at once");
        AuthorForm* f = open(held);
        ASSERT_NE(f, nullptr);
        activate(f);
        f->Author1()->setFocus();
        if (tabThrough)
            for (int i = 0; i < 6; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        h.stub->calls.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue(" + held + ",)"});
        closeOpenForm();
    }
    AuthorForm* f = open(held);
    ASSERT_NE(f, nullptr);
    activate(f);
    typeInto(f->Author1(), QStringLiteral("Ann Lee"));
    h.stub->calls.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(sent().size(), 1);
    EXPECT_FALSE(sent().first().contains(held));
    closeOpenForm();
}
