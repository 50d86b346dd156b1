// The edition editor built by the field-editor host: what a field text
// loads, how each widget edits the preview, the options and reprint boxes
// rendering it anew, what OK sends, the tooltips over disabled controls,
// a second load, the failures of a load, and the layout. The word edits
// themselves are in EditionPreviewEditsTest.cpp.
#include "common/errortrap/StateDump.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Line.h"
#include "platform/forms/Twips.h"
#include "platform/forms/UpDown.h"
#include "references/editors/EditionForm.h"
#include "references/template/Library.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "tests/references/editors/EditorFormFixture.h"
#include "tests/support/EditorHost.h"
#include "tests/support/EditorTemplates.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::test;
using quillo::template_::EditionForm;

namespace {

// What a person does to the form, as steps of a table.
namespace editionformsteps {

using Action = std::function<void(EditionForm*)>;

Action typeInto(QLineEdit* (EditionForm::*box)() const, const char* text)
{
    return [=](EditionForm* f) { forms::setText((f->*box)(), QString::fromUtf8(text)); };
}
Action typeNumber(const char* text) { return typeInto(&EditionForm::NumEdition, text); }
Action typeVolume(const char* text) { return typeInto(&EditionForm::NumVolume, text); }
Action typeName(const char* text) { return typeInto(&EditionForm::Revised, text); }
Action typeReprint(int index, const char* text)
{
    return [=](EditionForm* f) { forms::setText(f->ReprintTextBox(index), QString::fromUtf8(text)); };
}
Action click(QCheckBox* (EditionForm::*box)() const)
{
    return [=](EditionForm* f) { (f->*box)()->click(); };
}
Action chooseOption(int index)
{
    return [=](EditionForm* f) { QTest::mouseClick(f->EditionOption(index), Qt::LeftButton); };
}
Action up(int index)
{
    return [=](EditionForm* f) { f->UpDown(index)->clickUp(); };
}
Action down(int index)
{
    return [=](EditionForm* f) { f->UpDown(index)->clickDown(); };
}
// The preview takes the focus and loses it to the number box.
void leavePreview(EditionForm* f)
{
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->Output()->setFocus();
    f->NumEdition()->setFocus();
}

}  // namespace editionformsteps

class EditionFormTest : public EditorFormFixture<EditionForm> {
protected:
    // The numbered widgets: option, number, New Enlarged Revised, name, volumes.
    static QString numbered(EditionForm* f)
    {
        const int option = f->EditionOption(0)->isChecked() ? 0 : f->EditionOption(1)->isChecked() ? 1 : -1;
        auto bit = [](QCheckBox* b) { return b->isChecked() ? QLatin1Char('1') : QLatin1Char('0'); };
        return QStringLiteral("%1|%2|%3%4%5|%6|%7")
            .arg(option)
            .arg(f->NumEdition()->text())
            .arg(bit(f->IsNew()))
            .arg(bit(f->IsEnlarged()))
            .arg(bit(f->IsRevised()))
            .arg(f->Revised()->text(), f->NumVolume()->text());
    }
    // The six reprint boxes, then which of them are enabled.
    static QString reprint(EditionForm* f)
    {
        QStringList texts;
        QString enabled;
        for (int i = 0; i < EditionForm::kReprintBoxes; ++i) {
            texts << f->ReprintTextBox(i)->text();
            enabled += f->ReprintTextBox(i)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        }
        return texts.join(QLatin1Char('|')) + QLatin1Char(' ') + enabled;
    }
    QStringList sent() const
    {
        QStringList s;
        for (const QString& c : h.stub->calls)
            if (c.startsWith(QLatin1String("SetParentWidgetsValue")))
                s << c;
        return s;
    }
    EditionForm* openPlain(const QString& text, const ObjectPtr& model = nullptr)
    {
        return h.open<EditionForm>(EditionForm::kFieldType, text, editionTemplate(plainEditionOptions()),
                                   model ? model : editionTemplate(plainEditionOptions()), QString());
    }
    // Turabian's model template after it rendered the field, as the
    // reference model leaves it.
    ObjectPtr turabianAfter(const char* field)
    {
        ObjectPtr model = turabianTemplate();
        QString text = QString::fromUtf8(field);
        std::dynamic_pointer_cast<reference::IEditionTemplate>(model)->Parse(text);
        return model;
    }
    void finish()
    {
        h.host->HideForm(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

const char* const kEditionReprintText = "Reprinted from Old Title, pp. 12-34, by A. Editor, Ed., 1990, New York: Press";

TEST_F(EditionFormTest, EachWidgetEditsThePreviewAndOkSendsIt)
{
    using namespace editionformsteps;
    struct Step {
        Action act;  // none: the preview as loaded
        const char* preview;
    };
    struct Case {
        const char* what;
        const char* parent;
        bool ama;  // AMA's edition options as the model: no reprints
        std::vector<Step> steps;
        const char* numbered;
        const char* reprint;  // nullptr: not checked
        const char* sent;
    };
    const std::vector<Case> cases{
        {"loaded and sent unchanged", "2nd ed.", false, {{nullptr, "2nd ed."}}, "0|2|000||", nullptr, "2nd ed."},
        {"a reprint selects the reprint option",
         kEditionReprintText,
         false,
         {{nullptr, kEditionReprintText}},
         "1||000||",
         "Old Title|12-34|A. Editor|1990|New York|Press 111111",
         kEditionReprintText},
        {"no reprints: the boxes are filled, the option stays numbered",
         kEditionReprintText,
         true,
         {{nullptr, kEditionReprintText}},
         "0||000||",
         "Old Title|12-34|A. Editor|1990|New York|Press 000000",
         nullptr},
        {"an empty preview", "", false, {{leavePreview, " ed."}, {leavePreview, "ed."}}, "0||000||", nullptr, ""},
        {"an empty preview never left", "", false, {{nullptr, ""}}, "0||000||", nullptr, ""},
        {"no ed. in a named edition",
         "Second edition",
         false,
         {{leavePreview, "Second edition ed."}},
         "0||000||",
         nullptr,
         "Second edition ed."},
        {"ed. present", "Rev. ed.", false, {{leavePreview, "Rev. ed."}}, "0||001||", nullptr, "Rev. ed."},
        {"typing the number",
         "",
         false,
         {{typeNumber("2"), "2nd ed. "},
          {typeNumber("3"), "3rd ed. "},
          {typeNumber(""), "ed. "},
          {typeNumber("3"), "3rd ed. "}},
         "0|3|000||",
         nullptr,
         "3rd ed."},
        {"the number's arrows",
         "",
         false,
         {{up(0), "2nd ed. "}, {down(0), "ed. "}, {typeNumber("1"), "1st ed. "}, {down(0), "0th ed. "}},
         "0|0|000||",
         nullptr,
         "0th ed."},
        {"the volumes' arrows, enabled by Revised",
         "2nd ed.",
         false,
         {{up(1), "2nd ed."},
          {click(&EditionForm::IsRevised), "2nd ed., rev."},
          {up(1), "2nd ed., rev. in 1 vol."},
          {down(1), "2nd ed., rev."}},
         "0|2|001||",
         nullptr,
         "2nd ed., rev."},
        {"Enlarged on and off, then New",
         "2nd ed.",
         false,
         {{click(&EditionForm::IsEnlarged), "2nd ed., enl."},
          {click(&EditionForm::IsEnlarged), "2nd ed."},
          {click(&EditionForm::IsNew), "new 2nd ed."}},
         "0|2|100||",
         nullptr,
         "new 2nd ed."},
        {"Revised with volumes",
         "2nd ed.",
         false,
         {{click(&EditionForm::IsRevised), "2nd ed., rev."},
          {typeVolume("3"), "2nd ed., rev. in 3 vol."},
          {typeVolume("4"), "2nd ed., rev. in 4 vol."},
          {typeVolume(""), "2nd ed., rev."}},
         "0|2|001||",
         nullptr,
         "2nd ed., rev."},
        {"typing in the preview parses it into the widgets",
         "2nd ed.",
         false,
         {{typeInto(&EditionForm::Output, "3rd ed., rev. J. Smith in 4 vol."), "3rd ed., rev. J. Smith in 4 vol."},
          {typeInto(&EditionForm::Output, "London: Egerton, 1925"), "London: Egerton, 1925"}},
         "1|3|001|J. Smith|4",
         "|||1925|London|Egerton 111111",
         "London: Egerton, 1925"},
        {"a name after the tag",
         "2nd ed., rev.",
         false,
         {{typeName("J. Smith"), "2nd ed., rev. J. Smith"}},
         "0|2|001|J. Smith|",
         nullptr,
         "2nd ed., rev. J. Smith"},
        {"a name replaced",
         "2nd ed., rev. J. Smith, enl.",
         false,
         {{typeName("A. Brown"), "2nd ed., rev. A. Brown, enl."}},
         "0|2|011|A. Brown|",
         nullptr,
         "2nd ed., rev. A. Brown, enl."},
        {"Revised unchecked",
         "2nd ed., rev. A. Brown, enl.",
         false,
         {{click(&EditionForm::IsRevised), "2nd ed., enl."}},
         "0|2|010|A. Brown|",
         nullptr,
         "2nd ed., enl."},
        {"the reprint option by hand renders the enabled boxes",
         "2nd ed.",
         false,
         {{chooseOption(1), ""}, {typeReprint(3, "1990"), "1990"}, {typeReprint(5, "Press"), "1990, Press"}},
         "1|2|000||",
         "|||1990||Press 111111",
         "1990, Press"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.stub->calls.clear();
        EditionForm* f = openPlain(QString::fromUtf8(c.parent), c.ama ? editionTemplate(amaEditionOptions()) : nullptr);
        ASSERT_NE(f, nullptr);
        for (const Step& s : c.steps) {
            if (s.act)
                s.act(f);
            EXPECT_EQ(f->Output()->text(), QString::fromUtf8(s.preview));
        }
        EXPECT_EQ(numbered(f), QString::fromUtf8(c.numbered));
        if (c.reprint) {
            EXPECT_EQ(reprint(f), QString::fromUtf8(c.reprint));
        }
        EXPECT_TRUE(h.fake->questions.isEmpty());
        if (!c.sent) {
            finish();
            continue;
        }
        h.stub->calls.clear();
        f->OkButton()->click();
        EXPECT_EQ(h.stub->withoutPlacements(),
                  (QStringList{QStringLiteral("SetParentWidgetsValue(%1,)").arg(QString::fromUtf8(c.sent)),
                               "ProcessSubformWorkCompleted(7)", "{", "HideFormPostProcessing", "}"}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EditionFormTest, TheCheckFromOutsideTheUpArrowOnTheControllersNumber)
{
    EditionForm* f = open(QStringLiteral("2nd ed."), turabianTemplate());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(numbered(f), "0|2|000||");
    EXPECT_EQ(f->Output()->text(), "2nd ed.");
    f->NumSpinButton()->clickUp();
    EXPECT_EQ(f->Output()->text(), "3rd ed.");
    h.stub->calls.clear();
    f->OkButton()->click();
    EXPECT_EQ(h.stub->withoutPlacements(),
              (QStringList{"SetParentWidgetsValue(3rd ed.,)", "ProcessSubformWorkCompleted(7)", "{",
                           "HideFormPostProcessing", "}"}));
}

TEST_F(EditionFormTest, TheControllersWordsAndTurabiansOrdinalsInTheOrdinaryFlow)
{
    // Turabian's model after rendering the field writes "2d ed.".
    EditionForm* f = open(QStringLiteral("2nd ed."), turabianAfter("2nd ed."));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->oldNumEditionStrRep(), "2d ed.");
    f->NumSpinButton()->clickUp();
    EXPECT_EQ(f->Output()->text(), "3rd ed.");
    f->NumSpinButton()->clickDown();
    EXPECT_EQ(f->Output()->text(), "2nd ed.");
    finish();

    // The controller's "Rev." stands lower-cased in a typed statement.
    f = open(QStringLiteral("2nd ed., rev."), turabianTemplate());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(numbered(f), "0|2|001||");
    f->IsRevised()->click();
    EXPECT_EQ(f->Output()->text(), "2nd ed.");
    finish();

    f = open(QStringLiteral("2nd ed., rev. A. Brown, enl."), turabianTemplate());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Revised()->text(), "A. Brown");
    f->IsRevised()->click();
    EXPECT_EQ(f->Output()->text(), "2nd ed., enl.");
    h.stub->calls.clear();
    f->OkButton()->click();
    EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue(2nd ed., enl.,)"});
    // The controller's template reads what was sent as enlarged, not revised.
    auto controllerEdition = std::dynamic_pointer_cast<reference::IEditionTemplate>(defaultTemplate());
    QString back = QStringLiteral("2nd ed., enl.");
    controllerEdition->Parse(back);
    EXPECT_TRUE(controllerEdition->fields().IsEnlarged);
    EXPECT_FALSE(controllerEdition->fields().IsRevised);
    EXPECT_EQ(controllerEdition->toString(), "2nd ed., enl.");
    EXPECT_TRUE(h.fake->questions.isEmpty());
}

TEST_F(EditionFormTest, AReprintStatementSurvivesTheNumberedOptionAndBack)
{
    EditionForm* f = open(QString::fromUtf8(kEditionReprintText), defaultTemplate());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->EditionOption(1)->isChecked());
    const QString loaded = reprint(f);
    EXPECT_EQ(loaded, "Old Title|12-34|A. Editor|1990|New York|Press 111111");
    QTest::mouseClick(f->EditionOption(0), Qt::LeftButton);
    EXPECT_EQ(reprint(f), "Old Title|12-34|A. Editor|1990|New York|Press 000000");
    QTest::mouseClick(f->EditionOption(1), Qt::LeftButton);
    EXPECT_EQ(reprint(f), loaded);
    EXPECT_EQ(f->Output()->text(), QString::fromUtf8(kEditionReprintText));
    h.stub->calls.clear();
    f->OkButton()->click();
    EXPECT_EQ(sent(),
              QStringList{QStringLiteral("SetParentWidgetsValue(%1,)").arg(QString::fromUtf8(kEditionReprintText))});
}

TEST_F(EditionFormTest, TooltipsOverTheDisabledReprintOptionAndBoxes)
{
    auto moveOver = [](QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    };
    // The check from outside: AMA's options, no reprints.
    EditionForm* f = openPlain(QStringLiteral("2nd ed."), editionTemplate(amaEditionOptions()));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->EditionOption(1)->isEnabled());
    EXPECT_EQ(f->EditionOption(1)->text(), "Reprint or paperback edition, previously published by:");
    h.stub->calls.clear();
    moveOver(f->ReprintOptionHack());
    moveOver(f);
    EXPECT_EQ(h.stub->calls, (QStringList{"TooltipShow(This option is not supported by AMA.)", "TooltipHide"}));
    // The boxes are disabled, but the reprint option is not selected.
    h.stub->calls.clear();
    moveOver(f->TitlePageLabelHack(0));
    EXPECT_TRUE(h.stub->calls.isEmpty());
    finish();

    // Turabian: reprints without title, page and author.
    f = open(QStringLiteral("2nd ed."), turabianTemplate());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->ReprintOptionHack()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mouseClick(f->EditionOption(1), Qt::LeftButton);
    EXPECT_EQ(reprint(f), "||||| 000111");
    const QString apaText = kwstring::instanceFor(template_::context()).htmlWordWrap(EditionForm::titlePageTooltip());
    EXPECT_NE(apaText, EditionForm::titlePageTooltip());  // wrapped
    for (int i : {0, 1}) {
        h.stub->calls.clear();
        moveOver(f->TitlePageLabelHack(i));
        EXPECT_EQ(h.stub->calls, QStringList{QStringLiteral("TooltipShow(%1)").arg(apaText)}) << i;
    }
    // The place box is Turabian's: its label lets the mouse through.
    EXPECT_TRUE(f->TitlePageLabelHack(4)->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(f->TitlePageLabelHack(0)->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(EditionFormTest, ASecondLoadOverwritesTheParsedKindAndTakesTheModelsPhraseAgain)
{
    EditionForm* f = openPlain(QStringLiteral("2nd ed., rev. J. Smith in 3 vol."));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(numbered(f), "0|2|001|J. Smith|3");
    EXPECT_TRUE(f->NumVolume()->isEnabled());
    forms::setText(f->NumEdition(), QStringLiteral("4"));
    EXPECT_EQ(f->oldNumEditionStrRep(), "4th ed.");
    forms::setText(f->ReprintTextBox(3), QStringLiteral("1990"));  // disabled, not rendered

    auto model = editionTemplate(plainEditionOptions());
    QString modelText = QStringLiteral("5th ed.");
    model->Parse(modelText);
    EXPECT_TRUE(h.show(EditionForm::kFieldType, QStringLiteral("New ed."), editionTemplate(plainEditionOptions()),
                       model, QString()));
    EXPECT_EQ(f->Output()->text(), "New ed.");
    EXPECT_EQ(numbered(f), "0||100||");
    EXPECT_FALSE(f->NumVolume()->isEnabled());
    EXPECT_EQ(f->oldNumEditionStrRep(), "5th ed.");
    EXPECT_EQ(f->ReprintTextBox(3)->text(), "1990");  // the other kind keeps its widgets

    // The same text again raises no change: the widgets stay as edited.
    f->IsEnlarged()->click();
    EXPECT_EQ(f->Output()->text(), "New ed., enl.");
    EXPECT_TRUE(h.show(EditionForm::kFieldType, QStringLiteral("New ed., enl."), editionTemplate(plainEditionOptions()),
                       editionTemplate(amaEditionOptions()), QString()));
    EXPECT_EQ(numbered(f), "0||110||");
    EXPECT_FALSE(f->EditionOption(1)->isEnabled());
    EXPECT_EQ(f->oldNumEditionStrRep(), " ed");
    EXPECT_TRUE(h.fake->questions.isEmpty());
}

// A style template whose ordinals fail.
class FailingOrdinals : public template_::OutputTemplateEdition {
public:
    QString spinNumToStr(const QString&) override
    {
        throw Error(5, QStringLiteral("Invalid procedure call or argument"));
    }
};

TEST_F(EditionFormTest, ALoadPassesOverAFailingStepAndReportsItOnceAtTheEnd)
{
    auto model = std::make_shared<FailingOrdinals>();
    auto scratch = std::make_shared<reference::FormattedString>();
    scratch->Reset();
    model->Initialize(scratch);
    reference::EditionTemplateOptions options = amaEditionOptions();
    options.SupportReprintTitleAndPage = true;
    model->Reset(options);
    EditionForm* f = h.open<EditionForm>(EditionForm::kFieldType, QStringLiteral("2nd ed., enl."),
                                         editionTemplate(plainEditionOptions()), model, QString());
    ASSERT_NE(f, nullptr);
    // The steps before and after the failing one ran.
    EXPECT_EQ(f->reprintSupported().values(), (QList<bool>{true, true, true, true, true, true}));
    EXPECT_FALSE(f->EditionOption(1)->isEnabled());
    EXPECT_EQ(f->Output()->text(), "2nd ed., enl.");
    EXPECT_EQ(numbered(f), "0|2|010||");
    ASSERT_EQ(h.fake->questions.size(), 1);
    EXPECT_EQ(h.fake->questions.first().number, 5);
    EXPECT_EQ(h.fake->questions.first().procedure, "ParentWidgetChanged");

    // A missing model fails each step that reads it: still one report.
    h.fake->questions.clear();
    EXPECT_TRUE(h.show(EditionForm::kFieldType, QStringLiteral("3rd ed."), editionTemplate(plainEditionOptions()),
                       nullptr, QString()));
    EXPECT_EQ(f->NumEdition()->text(), "3");
    ASSERT_EQ(h.fake->questions.size(), 1);
    EXPECT_EQ(h.fake->questions.first().number, 91);
}

TEST_F(EditionFormTest, ANumberBeyondSixteenBitsMakesTheArrowsFailThroughTheLayer)
{
    EditionForm* f = openPlain(QString());
    ASSERT_NE(f, nullptr);
    forms::setText(f->NumEdition(), QStringLiteral("40000"));
    EXPECT_EQ(f->Output()->text(), "40000th ed. ");
    f->NumSpinButton()->clickUp();
    ASSERT_FALSE(h.fake->questions.isEmpty());
    EXPECT_EQ(h.fake->questions.first().number, 6);
    EXPECT_EQ(f->NumEdition()->text(), "40000");
    // Any other text is left by the arrows.
    h.fake->questions.clear();
    forms::setText(f->NumEdition(), QStringLiteral("abc"));
    f->NumSpinButton()->clickDown();
    EXPECT_EQ(f->NumEdition()->text(), "abc");
    EXPECT_TRUE(h.fake->questions.isEmpty());
}

TEST_F(EditionFormTest, LayoutTabOrderStateAndTheEndsOfTheForm)
{
    EditionForm* f = openPlain(QStringLiteral("2nd ed."));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Enter Edition Information");
    EXPECT_EQ(f->Name(), "EditionForm");
    EXPECT_EQ(f->size(), forms::twipsSize(4425, 6825));
    EXPECT_EQ(f->EditionOption(0)->text(), "Numbered or named edition");
    EXPECT_EQ(f->EditionOption(1)->toolTip(),
              "This book is a reprint or paperback edition.  Enter its corresponding publication here");
    EXPECT_EQ(f->NumEdition()->geometry(), forms::twipsRect(1080, 480, 855, 360));
    EXPECT_EQ(f->NumEdition()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(f->NumVolume()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(forms::tag(f->UpDown(0)), "NumSpinButton");
    EXPECT_EQ(forms::tag(f->UpDown(1)), "VolumeSpinButton");
    EXPECT_EQ(f->NumSpinButton(), f->UpDown(0));
    EXPECT_EQ(f->VolumeSpinButton(), f->UpDown(1));
    EXPECT_EQ(f->ReprintOptionHack()->geometry(), forms::twipsRect(120, 2040, 4215, 495));
    EXPECT_EQ(f->ReprintOptionHack()->text(), "");
    const char* labels[] = {"Title", "Page Number", "Author", "Year", "Place", "Publisher"};
    for (int i = 0; i < EditionForm::kReprintBoxes; ++i)
        EXPECT_EQ(f->ReprintLabel(i)->text(), labels[i]);
    EXPECT_EQ(f->ReprintTextBox(5)->geometry(), forms::twipsRect(1560, 4980, 2760, 360));
    EXPECT_EQ(f->TitlePageLabelHack(4)->geometry(), forms::twipsRect(1440, 4500, 2925, 495));
    // The etched separators: grey, and white a pixel below.
    EXPECT_EQ(f->SeparatorLine(0)->BorderColor(), forms::rgb(128, 128, 128));
    EXPECT_EQ(f->SeparatorLine(1)->BorderColor(), forms::rgb(255, 255, 255));
    EXPECT_EQ(f->SeparatorLine(0)->X1(), 1260);
    EXPECT_EQ(f->SeparatorLine(0)->X2(), 4425);
    EXPECT_EQ(f->SeparatorLine(1)->Y1(), 1080 + 15);
    EXPECT_EQ(f->SeparatorLine(2)->Y1(), 5535);
    EXPECT_EQ(f->SeparatorLine(2)->X1(), 0);
    EXPECT_TRUE(f->OkButton()->isDefault());
    EXPECT_EQ(f->cancelButton(), f->CancelButton());

    // Reading order, the preview last before OK; the preview has the focus.
    EXPECT_EQ(f->focusWidget(), f->Output());
    EXPECT_EQ(nextTabStop(f->Output()), f->OkButton());
    EXPECT_EQ(nextTabStop(f->EditionOption(0)), f->NumEdition());
    EXPECT_EQ(nextTabStop(f->NumEdition()), f->UpDown(0));

    DumpVariables d;
    f->dumpModuleVariables(d);
    QStringList names;
    for (const auto& e : d.entries())
        names << e.name;
    EXPECT_EQ(names, (QStringList{"mReprintSupported", "tokens", "mSuppressChanging", "mOldNumEditionStrRep",
                                  "mCallback", "mDefaultOutputTemplate"}));
    EXPECT_EQ(f->tokens().values(), (QStringList{"new", "enl.", "rev.", "ed.", "in"}));

    // Cancel sends nothing; the end is reported once.
    h.stub->calls.clear();
    f->IsEnlarged()->click();
    f->CancelButton()->click();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(7)"), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The close box likewise; then a grab to look at.
    f = openPlain(QStringLiteral("2nd ed., rev. J. Smith, enl."));
    ASSERT_NE(f, nullptr);
    if (const QByteArray dir = qgetenv("QUILLO_GRAB_DIR"); !dir.isEmpty())
        f->grab().save(QString::fromLocal8Bit(dir) + "/EditionForm.png");
    h.stub->calls.clear();
    f->close();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(7)"), 1);
    EXPECT_TRUE(h.fake->questions.isEmpty());
}

}  // namespace
