// The multi-part work editor built by the field-editor host with the
// controller's multi-part template and a style's flags: which reading a
// field's secondary text and the style select, which widgets the flags
// enable, the labels of each reading, the OK state, the count of volumes
// with its arrows and its check while typing, roman numerals, and what OK
// writes and sends.
#include "platform/forms/Twips.h"
#include "references/editors/MultipartWorkForm.h"
#include "tests/references/editors/EditorFormFixture.h"
#include "tests/support/BookPartTemplates.h"
#include "tests/support/EditorHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::test;
using quillo::template_::MultipartWorkForm;

namespace {

class MultipartWorkFormTest : public EditorFormFixture<MultipartWorkForm> {
protected:
    QStringList sent() const
    {
        QStringList s;
        for (const QString& c : h.stub->calls)
            if (c.startsWith(QLatin1String("SetParentWidgetsValue")))
                s << c;
        return s;
    }
    std::shared_ptr<reference::IMultiVolTemplate> written()
    {
        return std::dynamic_pointer_cast<reference::IMultiVolTemplate>(defaultTemplate());
    }
    MultipartWorkForm* openWith(const ObjectPtr& model, const QString& text, const QString& secondary)
    {
        return h.open<MultipartWorkForm>(MultipartWorkForm::kFieldType, text, defaultTemplate(), model, secondary);
    }
    MultipartWorkForm* openActive(const ObjectPtr& model, const QString& text, const QString& secondary)
    {
        MultipartWorkForm* f = openWith(model, text, secondary);
        if (f) {
            QApplication::setActiveWindow(f);
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        }
        return f;
    }
    // The enabled states, one digit each: series, multi-volume, whole work,
    // count, arrows, year | title, volume, number, author | author type.
    static QString enabled(MultipartWorkForm* f)
    {
        QWidget* widgets[] = {f->SeriesOption(),
                              f->MultiVolumeOption(),
                              f->WholeNumCheckBox(),
                              f->WholeNum(),
                              f->WholeNumSpin(),
                              f->YearTextBox(),
                              f->title(),
                              f->Volume(),
                              f->Number(),
                              f->Author(),
                              f->SeriesAuthorFrame()};
        QString s;
        for (size_t i = 0; i < std::size(widgets); ++i) {
            if (i == 6 || i == 10)
                s += QLatin1Char('|');
            s += widgets[i]->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        }
        return s;
    }
    static ObjectPtr controllerFlags() { return multiVolTemplate(allFlags(true), allFlags(true)); }
};

TEST_F(MultipartWorkFormTest, TheStyleAndTheSecondaryTextChooseTheReadingAndItsWidgets)
{
    struct Case {
        const char* name;
        ObjectPtr model;
        const char* secondary;
        const char* text;
        std::function<void(MultipartWorkForm*)> act;
        bool series;  // the series reading is selected
        QString widgets;
        bool ok;
        QString sentOnOk;  // "" when OK is not pressed
    };
    const auto none = [](MultipartWorkForm*) {};
    const std::vector<Case> cases{
        {"both readings, Series", controllerFlags(), "Series", "", none, true, "110000|1111|0", false, ""},
        {"both readings, Multi-vol.", controllerFlags(), "Multi-vol.", "", none, false, "111000|1111|0", false, ""},
        {"both readings, no secondary", controllerFlags(), "", "", none, false, "111000|1111|0", false, ""},
        {"both readings, lower case", controllerFlags(), "series", "", none, false, "111000|1111|0", false, ""},
        // APA: no series reading at all, whatever the field says.
        {"APA, Series", multiVolTemplate(apaSeriesFlags(), apaMultiVolumeFlags()), "Series", "", none, false,
         "011000|1100|0", false, ""},
        // Series only: a volume alone enables OK when there is no title.
        {"series only", multiVolTemplate(allFlags(true), allFlags(false)), "Multi-vol.", "",
         [](MultipartWorkForm* f) { f->Volume()->setText(QStringLiteral("3")); }, true, "100000|1111|0", true,
         "SetParentWidgetsValue(vol. 3,Series)"},
        {"no flags", multiVolTemplate(allFlags(false), allFlags(false)), "Series", "", none, false, "011000|0000|0",
         false, ""},
        // A count of volumes: the whole work is referenced, OK without a volume.
        {"a count, year of the whole work", controllerFlags(), "Multi-vol.", "4 vols.", none, false, "111111|1111|0",
         true, "SetParentWidgetsValue(4 vols.,Multi-vol.)"},
        // Turabian's flag 5 is false: no year, and the part boxes go while
        // the whole work is referenced; OK writes them empty.
        {"a count without the part boxes", turabianTemplate(), "Multi-vol.", "4 vols.",
         [](MultipartWorkForm* f) { f->title()->setText(QStringLiteral("Ignored")); }, false, "111110|0000|0", true,
         "SetParentWidgetsValue(4 vols.,Multi-vol.)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.stub->calls.clear();
        MultipartWorkForm* f = openWith(c.model, QString::fromLatin1(c.text), QString::fromLatin1(c.secondary));
        ASSERT_NE(f, nullptr);
        c.act(f);
        EXPECT_EQ(f->SeriesOption()->isChecked(), c.series);
        EXPECT_EQ(f->MultiVolumeOption()->isChecked(), !c.series);
        EXPECT_EQ(enabled(f), c.widgets);
        EXPECT_EQ(f->TitleLabel()->text(), c.series ? "Series title" : "Subwork title");
        EXPECT_EQ(f->AuthorLabel()->text(), c.series ? "Series author" : "Subwork author");
        EXPECT_EQ(f->OkButton()->isEnabled(), c.ok);
        if (!c.sentOnOk.isEmpty()) {
            f->OkButton()->click();
            EXPECT_EQ(sent(), QStringList{c.sentOnOk});
        } else {
            f->CommandButton(1)->click();
            EXPECT_TRUE(sent().isEmpty());
        }
        EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(9)"), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MultipartWorkFormTest, TheReadingsLabelsAndTooltips)
{
    MultipartWorkForm* f = openWith(controllerFlags(), QString(), QStringLiteral("Series"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->title()->toolTip(), "Book series title");
    EXPECT_EQ(f->Author()->toolTip(), "The editor or compiler of the series");
    QTest::mouseClick(f->MultiVolumeOption(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    EXPECT_EQ(f->TitleLabel()->text(), "Subwork title");
    EXPECT_EQ(f->title()->toolTip(),
              "Title of subwork within multi-volume book (if different than multi-volume title)");
    EXPECT_EQ(f->AuthorLabel()->text(), "Subwork author");
    EXPECT_EQ(f->Author()->toolTip(),
              "The author of the subwork in the multi-volume book (if different than multi-volume author)");
}

TEST_F(MultipartWorkFormTest, TheAuthorEnablesEditorAndCompilerWhichKeepTheirChoice)
{
    MultipartWorkForm* f = openActive(controllerFlags(), QString(), QStringLiteral("Series"));
    ASSERT_NE(f, nullptr);
    f->Author()->setFocus();
    QTest::keyClicks(f->Author(), QStringLiteral("K"));
    EXPECT_TRUE(f->SeriesAuthorFrame()->isEnabled());
    EXPECT_TRUE(f->CompilerOption()->isEnabled());
    QTest::mouseClick(f->CompilerOption(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    ASSERT_TRUE(f->CompilerOption()->isChecked());
    // Choosing Compiler changes no label.
    EXPECT_EQ(f->TitleLabel()->text(), "Series title");
    EXPECT_EQ(f->AuthorLabel()->text(), "Series author");
    f->Author()->setFocus();
    QTest::keyClick(f->Author(), Qt::Key_Backspace);
    EXPECT_FALSE(f->SeriesAuthorFrame()->isEnabled());
    EXPECT_FALSE(f->CompilerOption()->isEnabled());
    EXPECT_TRUE(f->CompilerOption()->isChecked());
    f->title()->setText(QStringLiteral("Studies"));
    f->OkButton()->click();
    EXPECT_TRUE(written()->isCompiler());
    EXPECT_FALSE(written()->IsMultiVol());
    EXPECT_EQ(written()->title(), "Studies");
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(MultipartWorkFormTest, TheCountOfVolumesTypedAndStepped)
{
    struct Case {
        const char* keys;
        QString shown, accepted, afterLeaving;
    };
    const std::vector<Case> cases{
        {"1", "1", "", ""},  // waits for a second digit, goes back on leaving
        {"12", "12", "12", "12"},
        {"5x", "5", "5", "5"},  // a letter is refused at once
        {"99999", "9999", "9999", "9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        h.stub->calls.clear();
        MultipartWorkForm* f = openActive(controllerFlags(), QString(), QStringLiteral("Multi-vol."));
        ASSERT_NE(f, nullptr);
        QTest::mouseClick(f->WholeNumCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        ASSERT_TRUE(f->WholeNum()->isEnabled());
        EXPECT_TRUE(f->OkButton()->isEnabled());
        f->WholeNum()->setFocus();
        QTest::keyClicks(f->WholeNum(), QString::fromLatin1(c.keys));
        EXPECT_EQ(f->WholeNum()->text(), c.shown);
        EXPECT_EQ(f->oldSpinValue(), c.accepted);
        f->YearTextBox()->setFocus();
        EXPECT_EQ(f->WholeNum()->text(), c.afterLeaving);
        f->CommandButton(1)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MultipartWorkForm* f = openWith(controllerFlags(), QStringLiteral("3 vols."), QStringLiteral("Multi-vol."));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->WholeNum()->text(), "3");
    f->WholeNumSpin()->clickDown();
    EXPECT_EQ(f->WholeNum()->text(), "2");
    f->WholeNumSpin()->clickDown();
    EXPECT_EQ(f->WholeNum()->text(), "");
    f->WholeNumSpin()->clickDown();
    EXPECT_EQ(f->WholeNum()->text(), "");
    f->WholeNumSpin()->clickUp();
    EXPECT_EQ(f->WholeNum()->text(), "2");
    // A count below 2 from the field is refused at once: the last accepted one.
    EXPECT_TRUE(
        h.show(9, QStringLiteral("1 vols."), defaultTemplate(), controllerFlags(), QStringLiteral("Multi-vol.")));
    EXPECT_EQ(f->WholeNum()->text(), "2");
}

TEST_F(MultipartWorkFormTest, LeavingTheVolumeOrNumberBoxTurnsRomanNumeralsIntoDigits)
{
    struct Case {
        int box;  // TextBox index: 2 title, 3 volume, 4 number
        const char* typed;
        QString left;
    };
    const std::vector<Case> cases{
        {3, " xiv ", "14"}, {4, "MCMXC", "1990"}, {3, "12", "12"}, {3, "4a", "4a"}, {2, "xiv", "xiv"},
    };
    MultipartWorkForm* f = openActive(controllerFlags(), QString(), QStringLiteral("Multi-vol."));
    ASSERT_NE(f, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* box = f->TextBox(c.box);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        f->Author()->setFocus();
        EXPECT_EQ(box->text(), c.left);
    }
}

TEST_F(MultipartWorkFormTest, TheWholeWorkChosenUnderTheSeriesReadingIsStillWritten)
{
    MultipartWorkForm* f = openWith(controllerFlags(), QString(), QStringLiteral("Multi-vol."));
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->WholeNumCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    f->WholeNumSpin()->clickUp();
    f->YearTextBox()->setText(QStringLiteral("1990-95"));
    QTest::mouseClick(f->SeriesOption(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    EXPECT_FALSE(f->WholeNumCheckBox()->isEnabled());
    EXPECT_TRUE(f->WholeNumCheckBox()->isChecked());
    EXPECT_FALSE(f->WholeNum()->isEnabled());
    f->title()->setText(QStringLiteral("Studies"));
    f->OkButton()->click();
    EXPECT_FALSE(written()->IsMultiVol());
    EXPECT_EQ(written()->Vols(), "2");
    EXPECT_EQ(written()->Year(), "1990-95");
    ASSERT_EQ(sent().size(), 1);
    EXPECT_TRUE(sent().first().endsWith(QLatin1String(",Series)"))) << sent().first().toStdString();
}

TEST_F(MultipartWorkFormTest, AReFedFormShowsTheNewTextAsANewFormWould)
{
    MultipartWorkForm* f =
        openWith(multiVolTemplate(allFlags(true), allFlags(false)), QString(), QStringLiteral("Series"));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->MultiVolumeOption()->isEnabled());
    EXPECT_TRUE(
        h.show(9, QStringLiteral("4 vols."), defaultTemplate(), controllerFlags(), QStringLiteral("Multi-vol.")));
    EXPECT_EQ(enabled(f), "111111|1111|0");
    EXPECT_TRUE(f->WholeNumCheckBox()->isChecked());
    // No count now: the whole work is no longer referenced; the last
    // accepted count stays.
    EXPECT_TRUE(
        h.show(9, QStringLiteral("Vol. 2"), defaultTemplate(), controllerFlags(), QStringLiteral("Multi-vol.")));
    EXPECT_FALSE(f->WholeNumCheckBox()->isChecked());
    EXPECT_EQ(f->Volume()->text(), "2");
    EXPECT_EQ(f->oldSpinValue(), "4");
    EXPECT_TRUE(f->OkButton()->isEnabled());
    f->OkButton()->click();
    EXPECT_EQ(written()->Vols(), "");
    EXPECT_EQ(written()->Volume(), "2");
}

TEST_F(MultipartWorkFormTest, AStyleWithTooFewFlagsIsAnErrorOfTheLayerNotACrash)
{
    MultipartWorkForm* f =
        openWith(multiVolTemplate(flags({true, true}), allFlags(true)), QString(), QStringLiteral("Series"));
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(h.fake->questions.isEmpty());
    EXPECT_EQ(h.fake->questions.first().number, 9);
    // The form stays open and closes as any other.
    f->CommandButton(1)->click();
    EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(9)"), 1);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(MultipartWorkFormTest, TheDumpWritesTheFormsVariablesInOrder)
{
    MultipartWorkForm* f = openWith(controllerFlags(), QStringLiteral("4 vols."), QStringLiteral("Multi-vol."));
    ASSERT_NE(f, nullptr);
    DumpVariables d;
    f->dumpModuleVariables(d);
    QStringList names;
    for (const auto& e : d.entries())
        names << e.name;
    EXPECT_EQ(names, (QStringList{"oldSpinValue", "mSupportSeriesOptions", "mSupportMultiVolumeOptions", "mSupportYear",
                                  "mSupportConcurrentVolsAndTextBoxes", "mMultiVolSupported", "mCallback",
                                  "mDefaultOutputTemplate"}));
    EXPECT_EQ(d.entries()[0].value.toString(), "4");
}

TEST_F(MultipartWorkFormTest, LayoutCaptionsAndInitialStates)
{
    MultipartWorkForm* f = openWith(controllerFlags(), QString(), QStringLiteral("Series"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Enter Multi-part Work Information");
    EXPECT_EQ(f->size(), forms::twipsSize(5640, 5325));
    EXPECT_EQ(f->Frame1()->title(), "Work is part of a:");
    EXPECT_EQ(f->SeriesOption()->text(), "Series (citation emphasis is on the specific book in the series)");
    EXPECT_EQ(f->MultiVolumeOption()->text(), "Multi-volume work (citation emphasis is on the larger multi-vol. work)");
    EXPECT_EQ(f->WholeNumCheckBox()->text(), "Reference");
    EXPECT_EQ(f->WholeNumCheckBox()->toolTip(), "Reference all volumes of a multi-volume work");
    EXPECT_EQ(f->WholeNumLabel()->text(), "vols. as a whole");
    EXPECT_EQ(f->YearLabel()->text(), "Year(s)");
    EXPECT_EQ(f->SeriesAuthorFrame()->title(), "Series Author Type");
    EXPECT_TRUE(f->EditorOption()->isChecked());
    EXPECT_EQ(f->Volume()->toolTip(), "Volume number");
    EXPECT_EQ(f->Number()->toolTip(), "Article number");
    // The frame's row reads as one sentence: check box, count, arrows, label, year.
    EXPECT_EQ(f->WholeNum()->parentWidget(), f->Frame1());
    EXPECT_LT(f->WholeNumCheckBox()->x(), f->WholeNum()->x());
    EXPECT_LT(f->WholeNum()->x(), f->WholeNumSpin()->x());
    EXPECT_LT(f->WholeNumSpin()->x(), f->WholeNumLabel()->x());
    EXPECT_LT(f->YearLabel()->x(), f->YearTextBox()->x());
    EXPECT_EQ(nextTabStop(f->Number()), f->Author());
    EXPECT_EQ(f->cancelButton(), f->CommandButton(1));
    EXPECT_FALSE(f->OkButton()->isEnabled());
}

}  // namespace
