// The year editor built by the field-editor host with the controller's year
// template and a style's: what a field text loads, the options each style
// enables, the preview, the focus handed back, what OK sends, the mouse
// rule of the sub-options, and the frame's ways of ending on this form.
#include "platform/forms/Twips.h"
#include "references/editors/YearForm.h"
#include "styles/turabian/References.h"
#include "tests/references/editors/EditorFormFixture.h"
#include "tests/support/EditorHost.h"
#include "tests/support/EditorTemplates.h"
#include "tests/support/TestController.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::test;
using quillo::template_::YearForm;

namespace {

class YearFormTest : public EditorFormFixture<YearForm> {
protected:
    // The selected outer option and, under index 1, the selected sub-option.
    static QString options(YearForm* f)
    {
        for (int i = 0; i < 3; ++i)
            if (f->OptionButton(i)->isChecked()) {
                if (i != 1)
                    return QString::number(i);
                for (int j = 0; j < 4; ++j)
                    if (f->YearNotKnownOption(j)->isChecked())
                        return QStringLiteral("1/%1").arg(j);
                return QStringLiteral("1/none");
            }
        return QStringLiteral("none");
    }
    // Which of the four sub-options and the forthcoming option are enabled.
    static QString enabled(YearForm* f)
    {
        QString e;
        for (int j = 0; j < 4; ++j)
            e += f->YearNotKnownOption(j)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return e + (f->OptionButton(2)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0'));
    }
    QStringList sent() const
    {
        QStringList s;
        for (const QString& c : h.stub->calls)
            if (c.startsWith(QLatin1String("SetParentWidgetsValue")))
                s << c;
        return s;
    }
};

TEST_F(YearFormTest, FieldTextsLoadSendAndPreviewAsTheTemplatesRenderThem)
{
    struct Case {
        const char* parent;
        const char* style;  // "turabian", "apa" or "ama"
        QString options;    // outer, or "1/sub"
        QString yearBox;
        QString preview;
        int returnFocus;
        QString sentOnOk;
    };
    const std::vector<Case> cases{
        {"1999", "turabian", "0", "1999", "1999", 0, "1999"},
        {"  1999 ", "turabian", "0", "1999", "1999", 0, "1999"},
        {"n.d.", "turabian", "1/0", "", "n.d.", 1, "n.d."},
        {"date unknown", "turabian", "1/0", "", "n.d.", 1, "n.d."},
        {"N.D.", "turabian", "0", "N.D.", "N.D.", 0, "N.D."},
        {"[1999?]", "turabian", "1/1", "1999", "[1999?]", 1, "[1999?]"},
        // Sureness is not Turabian's: loaded, selected though disabled, and sent.
        {"[1999]", "turabian", "1/3", "1999", "[1999]", 1, "[1999]"},
        // Turabian has no circa word; the default template's "c." is sent.
        {"[ca. 1999]", "turabian", "1/2", "1999", "[1999]", 1, "[c. 1999]"},
        {"[c. 1999]", "apa", "1/2", "1999", "[ca. 1999]", 1, "[c. 1999]"},
        {"[ca. 1999]", "apa", "1/2", "1999", "[ca. 1999]", 1, "[c. 1999]"},
        {"forthcoming", "turabian", "2", "", "forthcoming", 1, "forthcoming"},
        {"", "turabian", "0", "", "", 0, ""},
        {"[1999?]", "ama", "1/1", "1999", "[1999?]", 1, "[1999?]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parent) + " / " + c.style);
        h.stub->calls.clear();
        const QString style = QString::fromLatin1(c.style);
        const ObjectPtr model = style == "turabian" ? turabianTemplate()
                                : style == "apa"    ? yearTemplate(apaYearOptions())
                                                    : yearTemplate(amaYearOptions());
        YearForm* f = open(QString::fromUtf8(c.parent), model);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(options(f), c.options);
        EXPECT_EQ(f->Year()->text(), c.yearBox);
        EXPECT_EQ(f->OutputLabel()->text(), c.preview);
        EXPECT_EQ(h.countOf("ReturnFocus"), c.returnFocus);
        f->CommandButton(0)->click();
        EXPECT_EQ(sent(), QStringList{QStringLiteral("SetParentWidgetsValue(%1,)").arg(c.sentOnOk)});
        EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(5)"), 1);
        EXPECT_EQ(h.host->hwnd() == 0 || !forms::widgetOf(h.host->hwnd()), true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(YearFormTest, EachStyleEnablesTheKindsItSupportsAndSelectionsStay)
{
    struct Case {
        const char* style;
        QString enabled;  // sub-options 0 to 3, then "not yet published"
    };
    const std::vector<Case> cases{{"turabian", "11001"}, {"apa", "10100"}, {"ama", "10000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const QString style = QString::fromLatin1(c.style);
        const ObjectPtr model = style == "turabian" ? turabianTemplate()
                                : style == "apa"    ? yearTemplate(apaYearOptions())
                                                    : yearTemplate(amaYearOptions());
        YearForm* f = open(QStringLiteral("1999"), model);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(enabled(f), c.enabled);
        EXPECT_TRUE(f->OptionButton(0)->isEnabled());
        EXPECT_TRUE(f->OptionButton(1)->isEnabled());
        h.host->HideForm(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(YearFormTest, TheCheckFromOutsideApaApproximateYear)
{
    YearForm* f = open(QStringLiteral("[ca. 1999]"), yearTemplate(apaYearOptions()));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->YearNotKnownOption(2)->isChecked());
    EXPECT_TRUE(f->OptionButton(1)->isChecked());
    EXPECT_EQ(f->Year()->text(), "1999");
    EXPECT_EQ(f->OutputLabel()->text(), "[ca. 1999]");
    EXPECT_FALSE(f->YearNotKnownOption(1)->isEnabled());
    EXPECT_FALSE(f->YearNotKnownOption(3)->isEnabled());
    EXPECT_FALSE(f->OptionButton(2)->isEnabled());
    h.stub->calls.clear();
    f->CommandButton(0)->click();
    EXPECT_EQ(h.stub->withoutPlacements(),
              (QStringList{"SetParentWidgetsValue([c. 1999],)", "ProcessSubformWorkCompleted(5)", "{",
                           "HideFormPostProcessing", "}"}));
}

TEST_F(YearFormTest, ThePreviewFollowsTheBoxAndEveryOptionClick)
{
    YearForm* f = open(QStringLiteral("1999"), turabianTemplate());
    ASSERT_NE(f, nullptr);
    f->Year()->setText(QStringLiteral("2001"));
    EXPECT_EQ(f->OutputLabel()->text(), "2001");
    f->OptionButton(1)->click();
    EXPECT_EQ(f->OutputLabel()->text(), "n.d.");  // "Don't know the year" ignores the box
    f->YearNotKnownOption(1)->click();
    EXPECT_EQ(f->OutputLabel()->text(), "[2001?]");
    f->OptionButton(2)->click();
    EXPECT_EQ(f->OutputLabel()->text(), "forthcoming");
    f->OptionButton(0)->click();
    EXPECT_EQ(f->OutputLabel()->text(), "2001");
    EXPECT_EQ(f->yearType(), reference::yearOriginalSource);
}

TEST_F(YearFormTest, AMouseReleaseOnASubOptionSelectsTheOuterOptionArrowKeysDoNot)
{
    YearForm* f = open(QStringLiteral("1999"), turabianTemplate());
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));

    // Arrow keys inside the sub-group move the sub-option only.
    f->YearNotKnownOption(0)->setFocus();
    QTest::keyClick(f->YearNotKnownOption(0), Qt::Key_Down);
    EXPECT_TRUE(f->YearNotKnownOption(1)->isChecked());
    EXPECT_TRUE(f->OptionButton(0)->isChecked());
    EXPECT_EQ(f->yearType(), reference::yearOriginalSource);
    EXPECT_EQ(f->OutputLabel()->text(), "1999");

    // Any button, any modifier, released anywhere: the outer option follows.
    QTest::mousePress(f->YearNotKnownOption(0), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::mouseRelease(f->YearNotKnownOption(0), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier,
                        QPoint(-40, 300));
    EXPECT_TRUE(f->OptionButton(1)->isChecked());
    EXPECT_EQ(f->yearType(), reference::yearGuess);
    EXPECT_EQ(f->OutputLabel()->text(), "[1999?]");

    // A left click on a sub-option selects it and the outer option.
    f->OptionButton(0)->click();
    QTest::mouseClick(f->YearNotKnownOption(0), Qt::LeftButton);
    EXPECT_EQ(f->yearType(), reference::yearNotKnown);
    EXPECT_EQ(f->OutputLabel()->text(), "n.d.");

    // A disabled sub-option takes no mouse.
    f->OptionButton(0)->click();
    QTest::mouseClick(f->YearNotKnownOption(3), Qt::LeftButton);
    EXPECT_TRUE(f->OptionButton(0)->isChecked());
    EXPECT_FALSE(f->YearNotKnownOption(3)->isChecked());
}

TEST_F(YearFormTest, ASecondLoadReplacesBothTemplatesAndTheSameKindKeepsTheFocus)
{
    const ObjectPtr firstDefault = defaultTemplate();
    YearForm* f = open(QStringLiteral("[1999?]"), turabianTemplate());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(h.countOf("ReturnFocus"), 1);

    // The same kind again: no option changes, no focus handed back.
    EXPECT_TRUE(h.show(5, QStringLiteral("[2000?]"), firstDefault, turabianTemplate(), QString()));
    EXPECT_EQ(h.countOf("ReturnFocus"), 1);
    EXPECT_EQ(f->Year()->text(), "2000");
    EXPECT_EQ(f->OutputLabel()->text(), "[2000?]");

    // Other templates: APA's enable rule and circa word, the new default written on OK.
    const ObjectPtr secondDefault = yearTemplate({.supportForthcoming = false,
                                                  .supportYearGuess = false,
                                                  .circa = QStringLiteral("circa"),
                                                  .supportYearForSure = false,
                                                  .useDefaultNoDate = true});
    EXPECT_TRUE(h.show(5, QStringLiteral("[c. 2002]"), secondDefault, yearTemplate(apaYearOptions()), QString()));
    EXPECT_EQ(h.countOf("ReturnFocus"), 2);
    EXPECT_EQ(f->OutputLabel()->text(), "[ca. 2002]");
    EXPECT_EQ(enabled(f), "10100");
    f->CommandButton(0)->click();
    EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue([circa 2002],)"});
    auto first = std::dynamic_pointer_cast<reference::IYearTemplate>(firstDefault);
    EXPECT_EQ(first->yearType(), reference::yearGuess);
    EXPECT_EQ(first->Year(), "2000");
}

TEST_F(YearFormTest, EveryWayOfEndingReportsOneTerminateAndOnlyOkWrites)
{
    struct Case {
        const char* name;
        std::function<void(EditorHost&, YearForm*)> end;
        bool writes;
    };
    const std::vector<Case> cases{
        {"OK", [](EditorHost&, YearForm* f) { f->CommandButton(0)->click(); }, true},
        {"Cancel", [](EditorHost&, YearForm* f) { f->CommandButton(1)->click(); }, false},
        {"Esc", [](EditorHost&, YearForm* f) { QTest::keyClick(f->Year(), Qt::Key_Escape); }, false},
        {"close box", [](EditorHost&, YearForm* f) { f->close(); }, false},
        {"the host twice",
         [](EditorHost& host, YearForm*) {
             host.host->HideForm(0);
             host.host->HideForm(0);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.stub->calls.clear();
        YearForm* f = open(QStringLiteral("1999"), turabianTemplate());
        ASSERT_NE(f, nullptr);
        c.end(h, f);
        EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(5)"), 1);
        EXPECT_EQ(sent().size(), c.writes ? 1 : 0);
        if (c.writes) {
            EXPECT_EQ(h.stub->withoutPlacements().indexOf("SetParentWidgetsValue(1999,)"),
                      h.stub->withoutPlacements().indexOf("ProcessSubformWorkCompleted(5)") - 1);
        }
        EXPECT_TRUE(h.stub->withoutPlacements().contains("HideFormPostProcessing"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(YearFormTest, EnterSendsTheBoxUntrimmedAClickOnOkTrimsItFirst)
{
    for (bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "click on OK");
        h.stub->calls.clear();
        YearForm* f = open(QString(), turabianTemplate());
        ASSERT_NE(f, nullptr);
        QApplication::setActiveWindow(f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        f->Year()->setFocus();
        QTest::keyClicks(f->Year(), QStringLiteral(" 1999 "));
        if (enter)
            QTest::keyClick(f->Year(), Qt::Key_Return);
        else
            QTest::mouseClick(f->CommandButton(0), Qt::LeftButton);
        EXPECT_EQ(sent(), QStringList{enter ? QStringLiteral("SetParentWidgetsValue( 1999 ,)")
                                            : QStringLiteral("SetParentWidgetsValue(1999,)")});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(YearFormTest, APageTemplateIsAnErrorOfTheLayerNotACrash)
{
    const ObjectPtr page = pageTemplate(apaPageOptions());
    YearForm* f = h.open<YearForm>(5, QStringLiteral("1999"), page, page, QString());
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(h.fake->questions.isEmpty());
    EXPECT_EQ(h.fake->questions.first().number, 91);
    EXPECT_EQ(h.fake->questions.first().source, "YearForm");
    EXPECT_EQ(h.fake->questions.first().procedure, "ParentWidgetChanged");
    f->CommandButton(1)->click();
    EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(5)"), 1);
}

TEST_F(YearFormTest, LayoutCaptionsTagsAndTabOrder)
{
    YearForm* f = open(QStringLiteral("1999"), turabianTemplate());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Enter Year Information");
    EXPECT_EQ(f->Name(), "YearForm");
    EXPECT_EQ(f->size(), forms::twipsSize(4200, 3480));
    EXPECT_EQ(f->OptionButton(1)->text(), "Year is not found in the original source, and you:");
    EXPECT_EQ(f->YearNotKnownOption(3)->text(), "Are sure of the year");
    EXPECT_EQ(f->YearNotKnownOption(0)->parentWidget(), f->YearNotFoundFrame());
    EXPECT_EQ(f->ForthcomingOption(), f->OptionButton(2));
    EXPECT_TRUE(f->CommandButton(0)->isDefault());
    EXPECT_EQ(f->cancelButton(), f->CommandButton(1));
    EXPECT_EQ(nextTabStop(f->Year()), f->OptionButton(0));
    EXPECT_EQ(nextTabStop(f->CommandButton(0)), f->CommandButton(1));
}

}  // namespace
