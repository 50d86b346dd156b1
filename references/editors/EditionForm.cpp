#include "references/editors/EditionForm.h"

#include "common/runtime/CommonLogger.h"
#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/Line.h"
#include "platform/forms/Twips.h"
#include "platform/forms/UpDown.h"
#include "references/editors/Callback.h"
#include "references/template/Library.h"
#include "references/template/TemplateText.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace quillo::template_ {

namespace {

const Module kModule("EditionForm");

const QString kNumSpinButton = QStringLiteral("NumSpinButton");
const QString kVolumeSpinButton = QStringLiteral("VolumeSpinButton");
const QString kIsNew = QStringLiteral("IsNew");
const QString kIsEnlarged = QStringLiteral("IsEnlarged");
const QString kIsRevised = QStringLiteral("IsRevised");
const QString kEd = QStringLiteral("ed.");

// The form's width in twips: the upper separator runs to its right edge.
constexpr int kWidthTwips = 4425;
// One pixel, in twips: the white line of an etched separator lies one
// pixel below its grey line.
constexpr int kPixelTwips = 15;

// The reprint boxes: caption of the label and top of the box.
struct ReprintRow {
    const char* caption;
    int top;
};
constexpr ReprintRow kReprintRows[EditionForm::kReprintBoxes] = {
    {"Title", 2580}, {"Page Number", 3060}, {"Author", 3540}, {"Year", 4020}, {"Place", 4500}, {"Publisher", 4980},
};
// The reprint boxes with a tooltip label over them (title, page number,
// place) and the label's top.
struct HackRow {
    int index;
    int top;
};
constexpr HackRow kTitlePageHacks[] = {{0, 2520}, {1, 3000}, {4, 4500}};

kwstring::Main2& strings() { return kwstring::instanceFor(context()); }

}  // namespace

class EditionForm::Suppress {
public:
    explicit Suppress(bool& flag) : flag_(flag) { flag_ = true; }
    ~Suppress() { flag_ = false; }
    Suppress(const Suppress&) = delete;
    Suppress& operator=(const Suppress&) = delete;

private:
    bool& flag_;
};

EditionForm::EditionForm() : TemplateFieldEditor(QStringLiteral("EditionForm"), kModule, kFieldType)
{
    setupEditorWindow(QStringLiteral("Enter Edition Information"), kWidthTwips, 6825);

    auto textBox = [this](const QString& name, int left, int top, int width, bool centred) {
        QLineEdit* box = forms::textBox(this);
        box->setObjectName(name);
        forms::setGeometryTwips(box, left, top, width, 360);
        if (centred)
            box->setAlignment(Qt::AlignHCenter);
        return box;
    };
    auto checkBox = [this](const QString& name, const QString& text, int left, int top, int width) {
        auto* c = new QCheckBox(text, this);
        c->setObjectName(name);
        forms::setGeometryTwips(c, left, top, width, 255);
        forms::fitCaption(c);
        return c;
    };
    auto option = [this](int index, const QString& text, int top, int width) {
        auto* o = new QRadioButton(text, this);
        o->setObjectName(QStringLiteral("EditionOption(%1)").arg(index));
        forms::setGeometryTwips(o, 120, top, width, 375);
        forms::fitCaption(o);
        editionOption_.add(index, o);
        return o;
    };
    auto spin = [this](int index, const QString& tag, int left, int top) {
        auto* s = new forms::UpDown(this);
        s->setObjectName(QStringLiteral("UpDown(%1)").arg(index));
        forms::setTag(s, tag);
        forms::setGeometryTwips(s, left, top, 240, 360);
        upDown_.add(index, s);
    };
    auto etched = [this](int index, int x1, int x2, int y) {
        lines_.add(index, new forms::Line(this, x1, y, x2, y, forms::rgb(128, 128, 128)));
        lines_(index)->setObjectName(QStringLiteral("Line(%1)").arg(index));
        lines_.add(index + 1,
                   new forms::Line(this, x1, y + kPixelTwips, x2, y + kPixelTwips, forms::rgb(255, 255, 255)));
        lines_(index + 1)->setObjectName(QStringLiteral("Line(%1)").arg(index + 1));
    };

    // The numbered or named edition.
    option(0, QStringLiteral("Numbered or named edition"), 80, 2415);
    numberedLabel_ = addLabel(QStringLiteral("NumberedLabel"), QStringLiteral("Number"), 360, 563, 660);
    numEdition_ = textBox(QStringLiteral("NumEdition"), 1080, 480, 855, true);
    spin(0, kNumSpinButton, 1935, 480);
    isNew_ = checkBox(kIsNew, QStringLiteral("New"), 2385, 540, 735);
    isEnlarged_ = checkBox(kIsEnlarged, QStringLiteral("Enlarged"), 3150, 480, 1155);
    isRevised_ = checkBox(kIsRevised, QStringLiteral("Revised"), 360, 960, 900);
    etched(0, 1260, kWidthTwips, 1080);
    revisedLabel_.add(0, addLabel(QStringLiteral("RevisedLabel(0)"), QStringLiteral("Revised by"), 630, 1363, 900));
    revised_ = textBox(QStringLiteral("Revised"), 1560, 1280, 2760, false);
    revisedLabel_.add(1, addLabel(QStringLiteral("RevisedLabel(1)"), QStringLiteral("In"), 630, 1838, 240));
    numVolume_ = textBox(QStringLiteral("NumVolume"), 880, 1755, 855, true);
    spin(1, kVolumeSpinButton, 1740, 1755);
    revisedLabel_.add(2, addLabel(QStringLiteral("RevisedLabel(2)"), QStringLiteral("volume(s)"), 2160, 1838, 900));

    // The reprint or paperback edition.
    QRadioButton* reprint =
        option(1, QStringLiteral("Reprint or paperback edition, previously published by:"), 2145, 4335);
    reprint->setToolTip(
        QStringLiteral("This book is a reprint or paperback edition.  Enter its corresponding publication here"));
    for (int i = 0; i < kReprintBoxes; ++i) {
        reprintLabel_.add(i,
                          addLabel(QStringLiteral("ReprintLabel(%1)").arg(i),
                                   QString::fromLatin1(kReprintRows[i].caption), 360, kReprintRows[i].top + 83, 1095));
        reprintTextBox_.add(
            i, textBox(QStringLiteral("ReprintTextBox(%1)").arg(i), 1560, kReprintRows[i].top, 2760, false));
    }

    // The preview, the value of the form.
    etched(2, 0, kWidthTwips, 5535);
    label1_ = addLabel(QStringLiteral("Label1"), QStringLiteral("Preview"), 360, 5805, 615);
    output_ = textBox(QStringLiteral("Output"), 1080, 5760, 3240, false);

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("OkButton"));
    forms::setGeometryTwips(okButton_, 2000, 6285, 1095, 375);
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    forms::setGeometryTwips(cancelButton_, 3220, 6285, 1095, 375);
    setCancelButton(cancelButton_);

    // The caption-less labels that take the mouse over disabled controls.
    reprintOptionHack_ = addTooltipLabel(reprint, QStringLiteral("ReprintOptionHack"),
                                         [this](int, int, int, int) { ReprintOptionHack_MouseMove(); });
    forms::setGeometryTwips(reprintOptionHack_, 120, 2040, 4215, 495);
    for (const HackRow& row : kTitlePageHacks) {
        const int i = row.index;
        QLabel* hack = addTooltipLabel(reprintTextBox_(i), QStringLiteral("TitlePageLabelHack(%1)").arg(i),
                                       [this, i](int, int, int, int) { TitlePageLabelHack_MouseMove(i); });
        forms::setGeometryTwips(hack, 1440, row.top, 2925, 495);
        titlePageLabelHack_.add(i, hack);
    }

    // A new form: the numbered option, its widgets enabled; the revised-by
    // and volume widgets and the reprint side disabled.
    editionOption_(0)->setChecked(true);
    for (int i = 0; i <= 2; ++i)
        revisedLabel_(i)->setEnabled(false);
    revised_->setEnabled(false);
    numVolume_->setEnabled(false);
    upDown_(1)->setEnabled(false);
    for (int i = 0; i < kReprintBoxes; ++i) {
        reprintLabel_(i)->setEnabled(false);
        reprintTextBox_(i)->setEnabled(false);
    }

    // Reading order, the preview last before OK; the preview holds the focus.
    QList<QWidget*> order{editionOption_(0), numEdition_, upDown_(0), isNew_,     isEnlarged_,
                          isRevised_,        revised_,    numVolume_, upDown_(1), editionOption_(1)};
    for (int i = 0; i < kReprintBoxes; ++i)
        order << reprintTextBox_(i);
    order << output_ << okButton_ << cancelButton_;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    output_->setFocus();

    Form_Load();

    editionOption_.onClick([this](int index) { EditionOption_Click(index); });
    forms::onChange(numEdition_, [this] { NumEdition_Change(); });
    forms::onLostFocus(numEdition_, [this] { NumEdition_LostFocus(); });
    upDown_.on(&forms::UpDown::upClick, [this](int index) { UpDown_UpClick(index); });
    upDown_.on(&forms::UpDown::downClick, [this](int index) { UpDown_DownClick(index); });
    forms::onClick(isNew_, [this] { IsNew_Click(); });
    forms::onClick(isEnlarged_, [this] { IsEnlarged_Click(); });
    forms::onClick(isRevised_, [this] { IsRevised_Click(); });
    forms::onChange(revised_, [this] { Revised_Change(); });
    forms::onLostFocus(revised_, [this] { Revised_LostFocus(); });
    forms::onChange(numVolume_, [this] { NumVolume_Change(); });
    forms::onLostFocus(numVolume_, [this] { NumVolume_LostFocus(); });
    reprintTextBox_.onChange([this](int index) { ReprintTextBox_Change(index); });
    reprintTextBox_.onLostFocus([this](int index) { ReprintTextBox_LostFocus(index); });
    forms::onChange(output_, [this] { Output_Change(); });
    forms::onLostFocus(output_, [this] { Output_LostFocus(); });
    forms::onMouseMove(this, [this](int, int, int, int) { Form_MouseMove(); });
    QObject::connect(okButton_, &QPushButton::clicked, this, [this] { OkButton_Click(); });
    QObject::connect(cancelButton_, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

QString EditionForm::reprintOptionTooltip() { return QStringLiteral("This option is not supported by AMA."); }

QString EditionForm::titlePageTooltip()
{
    return QStringLiteral("Specifying the Title, Author and Page Number of a reprinted work is only supported by APA.");
}

void EditionForm::Form_Load()
{
    trap(context(), kModule, "Form_Load", {}, this, [&] {
        strings().StringArray(
            tokens_,
            VariantArray::fromList({Variant(QStringLiteral("new")), Variant(QStringLiteral("enl.")),
                                    Variant(QStringLiteral("rev.")), Variant(kEd), Variant(QStringLiteral("in"))}));
    });
}

void EditionForm::ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                                      const QString& parentText, const QString&)
{
    Frame f(context(), kModule, "ParentWidgetChanged", {{"parentText", parentText}}, this);
    // Each step runs on its own: a failure is traced and remembered, and the
    // next step runs; the last one is reported at the end.
    std::optional<Failure> remembered;
    const auto step = [&](const auto& statement) {
        f.run([&] {
            try {
                statement();
            } catch (const std::exception&) {
                remembered = currentFailure();
                Log(context(), QStringLiteral("EditionForm.ParentWidgetChanged passed over error %1: %2")
                                   .arg(remembered->number)
                                   .arg(remembered->description));
            }
        });
    };
    const auto model = [&] { return templateOf(modelOutputTemplate); };
    step([&] { mDefaultOutputTemplate = templateOf(DefaultOutputTemplate); });
    step([&] {
        const reference::EditionFields& m = model()->fields();
        for (int i = 0; i <= 2; ++i)
            mReprintSupported(i) = m.SupportReprintTitleAndPage;
        mReprintSupported(3) = true;
        mReprintSupported(4) = m.SupportPlace;
        mReprintSupported(5) = m.SupportPublisher;
    });
    step([&] {
        auto m = model();
        mOldNumEditionStrRep = m->spinNumToStr(m->fields().NumEdition) +
                               (m->fields().EdHasPeriod ? QStringLiteral(" ed.") : QStringLiteral(" ed"));
    });
    step([&] {
        if (model()->fields().SupportReprint) {
            editionOption_(1)->setEnabled(true);
        } else {
            editionOption_(1)->setEnabled(false);
            forms::setValue(editionOption_(0), true);
        }
    });
    step([&] { forms::setText(output_, parentText); });
    f.run([&] {
        if (remembered && remembered->number > 0)
            throw Error(remembered->number, remembered->description, remembered->source);
    });
}

QString EditionForm::GetTag(const QString& key)
{
    return trap(context(), kModule, "GetTag", {{"key", key}}, this, [&] { return fieldTemplate()->GetTag(key); });
}

QString EditionForm::spinNumToStr(const QString& word)
{
    return trap(context(), kModule, "spinNumToStr", {{"word", word}}, this,
                [&] { return fieldTemplate()->spinNumToStr(word); });
}

QString EditionForm::spinStrToNum(const QString& word)
{
    return trap(context(), kModule, "spinStrToNum", {{"word", word}}, this,
                [&] { return fieldTemplate()->spinStrToNum(word); });
}

editionedits::EditionWords EditionForm::words()
{
    return {tokens_.values(), [this](const QString& word) { return spinStrToNum(word); }};
}

forms::UpDown* EditionForm::NumSpinButton()
{
    return trap(context(), kModule, "NumSpinButton[Get]", {}, this,
                [&] { return CommonFormProcessingFunctions::getWidgetWithTag(context(), upDown_(0), kNumSpinButton); });
}

forms::UpDown* EditionForm::VolumeSpinButton()
{
    return trap(context(), kModule, "VolumeSpinButton[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), upDown_(1), kVolumeSpinButton);
    });
}

void EditionForm::EditionOption_Click(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "EditionOption_Click", {{"Index", index}}, this, [&] {
        // The enabled states first, so that the rendering reads the boxes of
        // the option just selected.
        const bool numbered = editionOption_(0)->isChecked();
        numberedLabel_->setEnabled(numbered);
        numEdition_->setEnabled(numbered);
        NumSpinButton()->setEnabled(numbered);
        isNew_->setEnabled(numbered);
        isEnlarged_->setEnabled(numbered);
        isRevised_->setEnabled(numbered);
        ToggleRevisedWidgets();
        for (int i = 0; i < kReprintBoxes; ++i) {
            const bool enabled = mReprintSupported(i) && !numbered;
            reprintLabel_(i)->setEnabled(enabled);
            reprintTextBox_(i)->setEnabled(enabled);
        }
        HandleWidgetChange();
    });
}

void EditionForm::ToggleRevisedWidgets()
{
    trap(context(), kModule, "ToggleRevisedWidgets", {}, this, [&] {
        const bool revised = editionOption_(0)->isChecked() && isRevised_->isChecked();
        for (int i = 0; i <= 2; ++i)
            revisedLabel_(i)->setEnabled(revised);
        revised_->setEnabled(revised);
        numVolume_->setEnabled(revised);
        VolumeSpinButton()->setEnabled(revised);
    });
}

QString EditionForm::ReprintTextBoxText(int index)
{
    return trap(context(), kModule, "ReprintTextBoxText", {{"Index", index}}, this, [&] {
        QLineEdit* box = reprintTextBox_(index);
        return box->isEnabled() ? box->text() : QString();
    });
}

void EditionForm::HandleWidgetChange()
{
    if (mSuppressChanging || !ready())
        return;
    trap(context(), kModule, "HandleWidgetChange", {}, this, [&] {
        Suppress guard(mSuppressChanging);
        reference::IEditionTemplate& t = *fieldTemplate();
        reference::EditionFields& fields = t.fields();
        if (editionOption_(0)->isChecked()) {
            fields.NumberedOrNamedEdition = true;
            fields.NumEdition = numEdition_->text();
            fields.IsNew = isNew_->isChecked();
            fields.IsEnlarged = isEnlarged_->isChecked();
            fields.IsRevised = isRevised_->isChecked();
            fields.RevisedBy = revised_->text();
            fields.NumVolume = numVolume_->text();
        } else {
            fields.NumberedOrNamedEdition = false;
            fields.title = ReprintTextBoxText(0);
            fields.author = ReprintTextBoxText(2);
            fields.Publisher = ReprintTextBoxText(5);
            fields.Place = ReprintTextBoxText(4);
            fields.Year = ReprintTextBoxText(3);
            fields.Page = ReprintTextBoxText(1);
        }
        forms::setText(output_, t.toString());
    });
}

void EditionForm::Output_Change()
{
    if (mSuppressChanging || !ready())
        return;
    trap(context(), kModule, "Output_Change", {}, this, [&] {
        Suppress guard(mSuppressChanging);
        forms::setValue(editionOption_(0), true);
        reference::IEditionTemplate& t = *fieldTemplate();
        // Parse rewrites its text: the preview stays as typed.
        QString text = output_->text();
        t.Parse(text);
        const reference::EditionFields& fields = t.fields();
        if (fields.NumberedOrNamedEdition) {
            forms::setText(numEdition_, fields.NumEdition);
            forms::setValue(isNew_, fields.IsNew);
            forms::setValue(isEnlarged_, fields.IsEnlarged);
            forms::setValue(isRevised_, fields.IsRevised);
            forms::setText(revised_, fields.RevisedBy);
            forms::setText(numVolume_, fields.NumVolume);
            return;
        }
        forms::setText(reprintTextBox_(0), fields.title);
        forms::setText(reprintTextBox_(1), fields.Page);
        forms::setText(reprintTextBox_(2), fields.author);
        forms::setText(reprintTextBox_(5), fields.Publisher);
        forms::setText(reprintTextBox_(4), fields.Place);
        forms::setText(reprintTextBox_(3), fields.Year);
        if (!output_->text().isEmpty() && editionOption_(1)->isEnabled())
            forms::setValue(editionOption_(1), true);
    });
}

void EditionForm::leaveOutput()
{
    CommonUIFunctions::PreprocessTextField(context(), output_);
    if (editionOption_(0)->isChecked() && !output_->text().contains(kEd))
        forms::setText(output_, output_->text() + QStringLiteral(" ed."));
}

void EditionForm::Output_LostFocus()
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "Output_LostFocus", {}, this, [&] { leaveOutput(); });
}

void EditionForm::NumEdition_Change()
{
    if (mSuppressChanging || !ready())
        return;
    trap(context(), kModule, "NumEdition_Change", {}, this, [&] {
        Suppress guard(mSuppressChanging);
        forms::setText(numEdition_, withoutSpaces(numEdition_->text()));
        const editionedits::NumberEdit edit =
            editionedits::numberChanged(output_->text(), spinNumToStr(numEdition_->text()), mOldNumEditionStrRep);
        forms::setText(output_, edit.preview);
        mOldNumEditionStrRep = edit.oldNumEditionStrRep;
    });
}

void EditionForm::NumEdition_LostFocus()
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "NumEdition_LostFocus", {}, this,
         [&] { CommonUIFunctions::PreprocessTextField(context(), numEdition_); });
}

void EditionForm::UpDown_UpClick(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "UpDown_UpClick", {{"Index", index}}, this, [&] {
        if (forms::tag(upDown_(index)) == kNumSpinButton)
            CommonFormProcessingFunctions::processSpinUp(context(), numEdition_, 2);
        else
            CommonFormProcessingFunctions::processSpinUp(context(), numVolume_, 1);
    });
}

void EditionForm::UpDown_DownClick(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "UpDown_DownClick", {{"Index", index}}, this, [&] {
        if (forms::tag(upDown_(index)) == kNumSpinButton)
            CommonFormProcessingFunctions::processSpinDown(context(), numEdition_, 1, false);
        else
            CommonFormProcessingFunctions::processSpinDown(context(), numVolume_, 0, false);
    });
}

void EditionForm::IsNew_Click()
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "IsNew_Click", {}, this, [&] { processCheckBoxChange(isNew_, kIsNew, false); });
}

void EditionForm::IsEnlarged_Click()
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "IsEnlarged_Click", {}, this,
         [&] { processCheckBoxChange(isEnlarged_, kIsEnlarged, true); });
}

void EditionForm::processCheckBoxChange(QCheckBox* box, const QString& key, bool append)
{
    if (mSuppressChanging || !ready())
        return;
    trap(context(), kModule, "processCheckBoxChange", {{"append", append}}, this, [&] {
        Suppress guard(mSuppressChanging);
        const QString tag = GetTag(key);
        forms::setText(output_, editionedits::checkBoxChanged(output_->text(), tag, box->isChecked(), append));
    });
}

void EditionForm::IsRevised_Click()
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "IsRevised_Click", {}, this, [&] {
        ToggleRevisedWidgets();
        if (mSuppressChanging || !mDefaultOutputTemplate)
            return;
        Suppress guard(mSuppressChanging);
        const QString revTag = GetTag(kIsRevised);
        const QString preview = output_->text();
        forms::setText(output_,
                       isRevised_->isChecked()
                           ? editionedits::revisedChecked(preview, revTag, revised_->text(), numVolume_->text())
                           : editionedits::revisedUnchecked(preview, revTag, revised_->text(), words()));
    });
}

void EditionForm::Revised_Change()
{
    if (!ready())
        return;
    trap(context(), kModule, "Revised_Change", {}, this, [&] {
        if (output_->text().isEmpty() || mSuppressChanging)
            return;
        const std::optional<QString> preview =
            editionedits::revisedByChanged(output_->text(), GetTag(kIsRevised), revised_->text(), words());
        if (!preview)
            return;
        Suppress guard(mSuppressChanging);
        forms::setText(output_, *preview);
    });
}

void EditionForm::Revised_LostFocus()
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "Revised_LostFocus", {}, this,
         [&] { CommonUIFunctions::PreprocessTextField(context(), revised_); });
}

void EditionForm::NumVolume_Change()
{
    if (mSuppressChanging || !ready())
        return;
    trap(context(), kModule, "NumVolume_Change", {}, this, [&] {
        Suppress guard(mSuppressChanging);
        forms::setText(numVolume_, withoutSpaces(numVolume_->text()));
        forms::setText(output_, editionedits::volumeChanged(output_->text(), numVolume_->text()));
    });
}

void EditionForm::NumVolume_LostFocus()
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "NumVolume_LostFocus", {}, this,
         [&] { CommonUIFunctions::PreprocessTextField(context(), numVolume_); });
}

void EditionForm::ReprintTextBox_Change(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "ReprintTextBox_Change", {{"Index", index}}, this, [&] { HandleWidgetChange(); });
}

void EditionForm::ReprintTextBox_LostFocus(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "ReprintTextBox_LostFocus", {{"Index", index}}, this,
         [&] { CommonUIFunctions::PreprocessTextField(context(), reprintTextBox_(index)); });
}

void EditionForm::Form_MouseMove()
{
    trap(context(), kModule, "Form_MouseMove", {}, this, [&] {
        if (Callback* cb = editorCallback())
            cb->TooltipHide();
    });
}

void EditionForm::ReprintOptionHack_MouseMove()
{
    trap(context(), kModule, "ReprintOptionHack_MouseMove", {}, this, [&] {
        if (editionOption_(1)->isEnabled())
            return;
        QString text = reprintOptionTooltip();
        if (Callback* cb = editorCallback())
            cb->TooltipShow(text);
    });
}

void EditionForm::TitlePageLabelHack_MouseMove(int index)
{
    trap(context(), kModule, "TitlePageLabelHack_MouseMove", {{"Index", index}}, this, [&] {
        if (!editionOption_(1)->isChecked() || reprintTextBox_(index)->isEnabled())
            return;
        QString text = strings().htmlWordWrap(titlePageTooltip());
        if (Callback* cb = editorCallback())
            cb->TooltipShow(text);
    });
}

EditionForm::FieldText EditionForm::okFields()
{
    leaveOutput();
    QString parentVal = output_->text();
    if (withoutSpaces(parentVal) == kEd)
        parentVal.clear();
    return parentVal;
}

void EditionForm::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mReprintSupported"), Variant(mReprintSupported));
    d(QStringLiteral("tokens"), Variant(tokens_));
    d(QStringLiteral("mSuppressChanging"), mSuppressChanging);
    d(QStringLiteral("mOldNumEditionStrRep"), mOldNumEditionStrRep);
    dumpCallbackAndTemplate(d, QStringLiteral("OutputTemplateEdition"));
}

}  // namespace quillo::template_
