// The editor-list editor built by the field-editor host with the
// controller's author template and a style's: what a field text loads, the
// role word in the caption and the labels, the boxes' enabling and
// trimming, the series and volume check box with its tooltips, what OK,
// Cancel and the close box send, and a re-feed with fewer names.
#include "platform/forms/Appearance.h"
#include "platform/forms/Twips.h"
#include "references/editors/EditorForm.h"
#include "references/template/Library.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "tests/references/editors/NameEditorFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace quillo;
using namespace quillo::test;
using quillo::template_::EditorForm;

namespace {

class EditorFormTest : public NameEditorFixture<EditorForm> {
protected:
    ObjectPtr turabian() { return authorTemplate(turabianAuthorOptions()); }
    ObjectPtr apa() { return authorTemplate(apaLikeAuthorOptions()); }
    // The seven labels' captions.
    static QStringList labelTexts(EditorForm* f)
    {
        QStringList texts;
        for (int i = 0; i < 7; ++i)
            texts << f->Label(i)->text();
        return texts;
    }
    static QStringList labelsFor(const QString& role)
    {
        QStringList texts;
        for (const char* ordinal : {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th"})
            texts << QString::fromLatin1(ordinal) + QLatin1Char(' ') + role;
        return texts;
    }
    // A mouse move over the middle of `control`, delivered to whichever
    // widget of the form is there, as the window system would.
    static void moveOver(EditorForm* f, QWidget* control)
    {
        const QPoint at = control == f ? QPoint(4, f->height() - 4) : control->mapTo(f, control->rect().center());
        QWidget* target = f->childAt(at);
        if (!target)
            target = f;
        const QPoint local = target->mapFrom(f, at);
        QMouseEvent move(QEvent::MouseMove, QPointF(local), target->mapToGlobal(QPointF(local)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
    QStringList tooltipCalls() const
    {
        QStringList s;
        for (const QString& c : h.stub->calls)
            if (c.startsWith(QLatin1String("Tooltip")))
                s << c;
        return s;
    }
};

TEST_F(EditorFormTest, FieldTextsLoadIntoTheBoxesAndOkSendsTheTemplatesRendering)
{
    struct Case {
        const char* what;
        QString parent;
        bool apaModel;
        QStringList texts;
        const char* open;
        bool checkEnabled, checked;
        QString sent;
    };
    const QString e;
    const std::vector<Case> cases{
        {"empty text", "", false, {e, e, e, e, e, e, e}, "1000000", false, false, ""},
        {"three names",
         "Ann Lee, Bo Kim, and Cy Young",
         false,
         {"Lee, Ann", "Kim, Bo", "Young, Cy", e, e, e, e},
         "1111000",
         false,
         false,
         "Lee, Ann, Kim, Bo, and Young, Cy"},
        {"seven names",
         "Ann Lee, Bo Kim, Cy Young, Dan Fox, Ed Roe, Flo Day, and Gus Ray",
         true,
         {"Lee, Ann", "Kim, Bo", "Young, Cy", "Fox, Dan", "Roe, Ed", "Day, Flo", "Ray, Gus"},
         "1111111",
         true,
         false,
         "Lee, Ann, Kim, Bo, Young, Cy, Fox, Dan, Roe, Ed, Day, Flo, and Ray, Gus"},
        {"series and volume editors: checked where the style disables the box",
         "L. B. Ormistane (Series Ed.) and G. S. Tavenworth (Vol. Ed.)",
         false,
         {"Ormistane, L. B.", "Tavenworth, G. S.", e, e, e, e, e},
         "1110000",
         false,
         true,
         "Ormistane, L. B. (Series Ed.), and Tavenworth, G. S., (Vol. Ed.)"},
        {"series and volume editors where the style supports them",
         "L. B. Ormistane (Series Ed.) and G. S. Tavenworth (Vol. Ed.)",
         true,
         {"Ormistane, L. B.", "Tavenworth, G. S.", e, e, e, e, e},
         "1110000",
         true,
         true,
         "Ormistane, L. B. (Series Ed.), and Tavenworth, G. S., (Vol. Ed.)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.stub->calls.clear();
        EditorForm* f = open(c.parent, c.apaModel ? apa() : turabian(), QStringLiteral("Editor"));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(boxTexts(f), c.texts) << boxTexts(f).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(openBoxes(f), QString::fromLatin1(c.open));
        EXPECT_EQ(openLabels(f), QString::fromLatin1(c.open));
        EXPECT_EQ(f->SeparateSeriesVolumeEditor()->isEnabled(), c.checkEnabled);
        EXPECT_EQ(f->SeparateSeriesVolumeEditor()->isChecked(), c.checked);
        // What a changed list would send: the template's rendering.
        QString parsed = c.parent;
        auto t = authors();
        ASSERT_TRUE(t);
        t->Parse(parsed);
        EXPECT_EQ(t->toString(false), c.sent);
        // OK with nothing changed gives the field back its own text.
        f->CommandButton(0)->click();
        EXPECT_EQ(sent(), QStringList{QStringLiteral("SetParentWidgetsValue(%1,)").arg(c.parent)})
            << sent().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(h.stub->calls.indexOf(QStringLiteral("ProcessSubformWorkCompleted(8)")),
                  h.stub->calls.indexOf(sent().value(0)) + 1);
        closeOpenForm();
    }
}

TEST_F(EditorFormTest, TheRoleWordNamesThePeopleInTheCaptionAndTheLabels)
{
    struct Step {
        const char* role;
        const char* caption;
        QStringList labels;
    };
    // One open form, the role word of each load replacing the one before.
    const std::vector<Step> steps{
        {"Compiler", "Enter Compiler Information", labelsFor("Compiler")},
        {"Compiler", "Enter Compiler Information", labelsFor("Compiler")},
        {"Comp & Editor", "Enter Comp & Editor Information", labelsFor("Comp & Editor")},
        {"Translator", "Enter Translator Information", labelsFor("Translator")},
        // No word left to replace: the labels keep their ordinals for good.
        {"", "Enter  Information", labelsFor("")},
        {"Editor", "Enter Editor Information", labelsFor("")},
    };
    EditorForm* f = open(QStringLiteral("Ann Lee"), turabian(), QStringLiteral("Editor"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Enter Editor Information");
    EXPECT_EQ(labelTexts(f), labelsFor("Editor"));
    for (const Step& s : steps) {
        SCOPED_TRACE(s.role);
        refeed(QStringLiteral("Ann Lee"), turabian(), QString::fromUtf8(s.role));
        EXPECT_EQ(f->windowTitle(), s.caption);
        EXPECT_EQ(labelTexts(f), s.labels);
        EXPECT_EQ(f->TextBox(0)->toolTip(), "The main Editor of the work (can be a pseudoname)");
    }
    // The "&" is a character, not an access key.
    refeed(QStringLiteral("Ann Lee"), turabian(), QStringLiteral("Comp & Editor"));
    EXPECT_EQ(f->Label(0)->textFormat(), Qt::PlainText);
    // The role word is not sent back.
    h.stub->calls.clear();
    f->CommandButton(0)->click();
    EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue(Ann Lee,)"});
}

TEST_F(EditorFormTest, EmptyingAndTrimmingBoxesClosesTheBoxesBelowAndOnlyNamesAboveAnEmptyBoxAreSent)
{
    EditorForm* f =
        open(QStringLiteral("Ann Lee, Bo Kim, Cy Young, and Dan Fox"), turabian(), QStringLiteral("Editor"));
    ASSERT_NE(f, nullptr);
    activate(f);
    EXPECT_EQ(openBoxes(f), "1111100");
    // The third box emptied while the fourth holds a name.
    typeInto(f->TextBox(2), QString());
    EXPECT_EQ(openBoxes(f), "1110000");
    EXPECT_EQ(openLabels(f), "1110000");
    EXPECT_EQ(f->TextBox(3)->text(), "Fox, Dan");  // closed boxes keep their names
    h.stub->calls.clear();
    QTest::keyClick(f->TextBox(0), Qt::Key_Return);
    EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue(Lee, Ann, and Kim, Bo,)"});
    closeOpenForm();

    f = open(QStringLiteral("Ann Lee, Bo Kim, Cy Young, and Dan Fox"), turabian(), QStringLiteral("Editor"));
    ASSERT_NE(f, nullptr);
    activate(f);
    typeInto(f->TextBox(2), QString());
    QTest::keyClicks(f->TextBox(2), QStringLiteral("Cy Young"));
    EXPECT_EQ(openBoxes(f), "1111100");  // down to the first empty box
    // Blanks count as a name until trimming removes them.
    typeInto(f->TextBox(4), QStringLiteral("   "));
    EXPECT_EQ(openBoxes(f), "1111110");
    f->TextBox(0)->setFocus();
    EXPECT_EQ(f->TextBox(4)->text(), "");
    EXPECT_EQ(openBoxes(f), "1111100");
    EXPECT_EQ(openLabels(f), "1111100");
}

TEST_F(EditorFormTest, OkWithTheFirstBoxEmptySendsNoNameAndLeavingItRendersIt)
{
    EditorForm* f = open(QStringLiteral("Ann Lee and Bo Kim"), turabian(), QStringLiteral("Editor"));
    ASSERT_NE(f, nullptr);
    activate(f);
    // Leaving box 1 renders what was typed, all of its names.
    typeInto(f->Editor1(), QStringLiteral(" Cy Young and Di Fox "));
    f->TextBox(1)->setFocus();
    EXPECT_EQ(f->Editor1()->text(), "Young, Cy, and Fox, Di");
    typeInto(f->Editor1(), QString());
    EXPECT_EQ(openBoxes(f), "1000000");
    h.stub->calls.clear();
    f->CommandButton(0)->click();
    EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue(,)"});
}

TEST_F(EditorFormTest, TooltipsShowOverTheCheckBoxAndHideOverTheBackgroundOnly)
{
    const QString notice = EditorForm::seriesVolumeNotice();
    EXPECT_EQ(notice.size(), 65);
    const QString example = kwstring::instanceFor(template_::context()).htmlWordWrap(EditorForm::seriesVolumeExample());
    EXPECT_NE(example, EditorForm::seriesVolumeExample());  // long enough to be wrapped
    EXPECT_TRUE(EditorForm::seriesVolumeExample().startsWith(
        QStringLiteral("<b>APA ex. 36. Chapter in a volume in a series</b><br />List the series editor first")));
    EXPECT_TRUE(EditorForm::seriesVolumeExample().contains(
        QStringLiteral("(Series Ed.) & G. S. Tavenworth (Vol. Ed.), <i>Handbook of child psychology")));

    struct Case {
        const char* what;
        bool apaModel;
        std::function<QWidget*(EditorForm*)> over;
        QStringList calls;
    };
    const std::vector<Case> cases{
        {"the disabled check box",
         false,
         [](EditorForm* f) { return f->SeparateSeriesVolumeEditor(); },
         {"TooltipShow(" + notice + ")", "TooltipShow(" + notice + ")"}},
        {"the enabled check box",
         true,
         [](EditorForm* f) { return f->SeparateSeriesVolumeEditor(); },
         {"TooltipShow(" + example + ")", "TooltipShow(" + example + ")"}},
        {"the background", true, [](EditorForm* f) -> QWidget* { return f; }, {"TooltipHide", "TooltipHide"}},
        {"a label", false, [](EditorForm* f) -> QWidget* { return f->Label(2); }, {}},
        {"a text box", false, [](EditorForm* f) -> QWidget* { return f->TextBox(0); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorForm* f = open(QStringLiteral("Ann Lee"), c.apaModel ? apa() : turabian(), QStringLiteral("Editor"));
        ASSERT_NE(f, nullptr);
        h.stub->calls.clear();
        // Every move shows again.
        moveOver(f, c.over(f));
        moveOver(f, c.over(f));
        EXPECT_EQ(tooltipCalls(), c.calls);
        closeOpenForm();
    }
}

TEST_F(EditorFormTest, ARefeedWithFewerNamesEmptiesTheBoxesAfterThem)
{
    EditorForm* f = open(QStringLiteral("Ann Lee, Bo Kim, and Cy Young"), turabian(), QStringLiteral("Editor"));
    ASSERT_NE(f, nullptr);
    refeed(QStringLiteral("Ann Lee and Bo Kim"), turabian(), QStringLiteral("Editor"));
    EXPECT_EQ(boxTexts(f), (QStringList{"Lee, Ann", "Kim, Bo", "", "", "", "", ""}));
    EXPECT_EQ(openBoxes(f), "1110000");
    refeed(QString(), turabian(), QStringLiteral("Editor"));
    EXPECT_EQ(boxTexts(f), (QStringList{"", "", "", "", "", "", ""}));
    EXPECT_EQ(openBoxes(f), "1000000");
    refeed(QStringLiteral("Ann Lee and Bo Kim"), turabian(), QStringLiteral("Editor"));
    h.stub->calls.clear();
    f->CommandButton(0)->click();
    // Nothing changed since the last re-feed: the field keeps its text.
    EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue(Ann Lee and Bo Kim,)"});
}

TEST_F(EditorFormTest, CancelAndTheCloseBoxSendOnlyTheEditorsEnd)
{
    const std::vector<std::pair<const char*, std::function<void(EditorForm*)>>> ways{
        {"Cancel", [](EditorForm* f) { f->CommandButton(1)->click(); }},
        {"Esc", [](EditorForm* f) { QTest::keyClick(f->Editor1(), Qt::Key_Escape); }},
        {"close box", [](EditorForm* f) { f->close(); }},
    };
    for (const auto& [way, end] : ways) {
        SCOPED_TRACE(way);
        EditorForm* f = open(QStringLiteral("Ann Lee"), turabian(), QStringLiteral("Editor"));
        ASSERT_NE(f, nullptr);
        activate(f);
        f->TextBox(1)->setText(QStringLiteral("Bo Kim"));
        h.stub->calls.clear();
        end(f);
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(8)"), 1);
        closeOpenForm();
    }
}

TEST_F(EditorFormTest, TheCheckFromOutsideCompilersAndTheStylesCheckBox)
{
    EditorForm* f = open(QStringLiteral("Ann Lee"), turabian(), QStringLiteral("Compiler"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Enter Compiler Information");
    EXPECT_EQ(labelTexts(f), labelsFor("Compiler"));
    EXPECT_EQ(f->TextBox(0)->toolTip(), "The main Editor of the work (can be a pseudoname)");
    EXPECT_FALSE(f->SeparateSeriesVolumeEditor()->isEnabled());
    h.stub->calls.clear();
    moveOver(f, f->SeparateSeriesVolumeEditor());
    EXPECT_EQ(tooltipCalls(),
              QStringList{"TooltipShow(Separate editors for series and volume are only specified by APA.)"});
    refeed(QStringLiteral("Ann Lee"), apa(), QStringLiteral("Compiler"));
    EXPECT_TRUE(f->SeparateSeriesVolumeEditor()->isEnabled());
}

TEST_F(EditorFormTest, LayoutTagsAndFocusOrder)
{
    EditorForm* f = open(QString(), turabian(), QStringLiteral("Editor"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Name(), "EditorForm");
    EXPECT_EQ(f->size(), forms::twipsSize(4410, 4455));
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(forms::tag(f->TextBox(i)), QStringLiteral("Editor%1").arg(i + 1));
        EXPECT_EQ(f->TextBox(i)->geometry(), forms::twipsRect(1290, 120 + 480 * i, 3000, 360));
        // A caption wider than its box at the forms' font widens it.
        const QRect label = forms::twipsRect(105, 210 + 480 * i, 1050, 195);
        EXPECT_EQ(
            f->Label(i)->geometry(),
            QRect(label.topLeft(), QSize(std::max(label.width(), f->Label(i)->sizeHint().width()), label.height())));
    }
    EXPECT_EQ(f->TextBox(6)->toolTip(), "The seventh Editor of the work");
    EXPECT_EQ(f->SeparateSeriesVolumeEditor()->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
              "First 2 editors are for Series and Volume respectively");
    // Its two lines take the height they need at the forms' font.
    const QRect box = forms::twipsRect(120, 3480, 4095, 375);
    EXPECT_EQ(f->SeparateSeriesVolumeEditor()->geometry(),
              QRect(box.topLeft(),
                    QSize(box.width(), std::max(box.height(), f->SeparateSeriesVolumeEditor()->sizeHint().height()))));
    EXPECT_EQ(f->SeriesVolumeCheckboxHack()->geometry(), f->SeparateSeriesVolumeEditor()->geometry());
    EXPECT_EQ(f->CommandButton(0)->geometry(), forms::twipsRect(2250, 3960, 960, 360));
    EXPECT_EQ(nextTabStop(f->TextBox(0)), f->TextBox(1));
    EXPECT_EQ(f->cancelButton(), f->CommandButton(1));
    EXPECT_EQ(f->SecondaryEditors(0), f->TextBox(1));
    EXPECT_EQ(f->EditorLabels(5), f->Label(6));
    EXPECT_EQ(f->editors(6), f->TextBox(6));
}

TEST_F(EditorFormTest, TheDumpNamesTheFormsVariables)
{
    EditorForm* f = open(QStringLiteral("Ann Lee"), turabian(), QStringLiteral("Compiler"));
    ASSERT_NE(f, nullptr);
    DumpVariables d;
    f->dumpModuleVariables(d);
    QStringList names;
    for (const DumpVariables::Entry& e : d.entries())
        names << e.name;
    EXPECT_EQ(names, (QStringList{"mEditors", "mSecondaryEditors", "mEditorLabels", "mOldText", "mCallback",
                                  "mDefaultOutputTemplate"}));
    EXPECT_EQ(d.entries().at(3).value.toString(), "Compiler");
}

}  // namespace

// The editor list the template reads as fewer names than the field holds:
// OK with nothing changed gives the field back what it held.
TEST_F(EditorFormTest, OkWithNothingChangedGivesTheFieldBackItsText)
{
    const QString held = QStringLiteral("Jane Doe, Bob Roe");
    EditorForm* f = open(held, turabian(), QStringLiteral("Editor"));
    ASSERT_NE(f, nullptr);
    activate(f);
    f->Editor1()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    h.stub->calls.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue(" + held + ",)"});
    closeOpenForm();
}
