#include "references/editors/SeriesForm.h"

#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/Twips.h"
#include "references/editors/Callback.h"
#include "references/editors/SpinTyping.h"
#include "references/template/Library.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quillo::template_ {

namespace {

const Module kModule("SeriesForm");

const QString kNumberedOptionTag = QStringLiteral("NumberedOption");

// The options: caption, tag, tooltip, top in the frame, width.
struct SeriesOption {
    const char* caption;
    const char* tag;
    const char* tooltip;
    int top;
    int width;
};
constexpr SeriesOption kSeriesOptions[] = {
    {"Numbered series", "NumberedOption", "Periodical designated as part of a numbered series", 240, 1605},
    {"Old series", "OldOption", "Periodical designated as \"old series\"", 580, 1050},
    {"New series", "NewOption", "Periodical designated as \"new series\"", 920, 1170},
};

}  // namespace

SeriesForm::SeriesForm() : TemplateFieldEditor(QStringLiteral("SeriesForm"), kModule, kFieldType)
{
    setupEditorWindow(QStringLiteral("Enter Series Information"), 2970, 1935);

    frame1_ = new QGroupBox(QStringLiteral("Series type"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    forms::setGeometryTwips(frame1_, 105, 30, 2760, 1320);
    for (int i = 0; i < int(std::size(kSeriesOptions)); ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(kSeriesOptions[i].caption), frame1_);
        o->setObjectName(QStringLiteral("OptionButton(%1)").arg(i));
        forms::setTag(o, QString::fromLatin1(kSeriesOptions[i].tag));
        o->setToolTip(QString::fromLatin1(kSeriesOptions[i].tooltip));
        forms::setGeometryTwips(o, 100, kSeriesOptions[i].top, kSeriesOptions[i].width, 360);
        forms::fitCaption(o);
        optionButton_.add(i, o);
    }
    optionButton_(0)->setChecked(true);

    QLineEdit* number = forms::textBox(frame1_);
    number->setObjectName(QStringLiteral("TextBox(0)"));
    forms::setTag(number, QStringLiteral("NumSeries"));
    number->setToolTip(QStringLiteral("2d, 3d, 4th, 5th, etc. series number"));
    forms::setGeometryTwips(number, 1780, 240, 490, 360);
    textBox_.add(0, number);
    typing_ = new SpinTyping(number, kMaxTypedDigits);

    auto* spin = new forms::UpDown(frame1_);
    spin->setObjectName(QStringLiteral("UpDown(0)"));
    forms::setTag(spin, QStringLiteral("NumSpinButton"));
    forms::setGeometryTwips(spin, 2280, 240, 240, 360);
    upDown_.add(0, spin);

    addOkCancel(commandButton_, 825, 1905, 1470);

    // Reading order: the numbered row, the other two options, OK, Cancel;
    // the number box holds the focus.
    QWidget* order[] = {optionButton_(0),  number,           spin, optionButton_(1), optionButton_(2),
                        commandButton_(0), commandButton_(1)};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    number->setFocus();

    optionButton_.onClick([this](int index) { OptionButton_Click(index); });
    forms::onChange(number, [this] { TextBox_Change(0); });
    forms::onGotFocus(number, [this] { TextBox_GotFocus(0); });
    forms::onLostFocus(number, [this] { TextBox_LostFocus(0); });
    number->installEventFilter(this);
    upDown_.on(&forms::UpDown::downClick, [this](int index) { UpDown_DownClick(index); });
    upDown_.on(&forms::UpDown::upClick, [this](int index) { UpDown_UpClick(index); });
}

void SeriesForm::finishInitialize() { oldNumSeriesValue_.clear(); }

void SeriesForm::ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr&,
                                     const QString& parentText, const QString&)
{
    trap(context(), kModule, "ParentWidgetChanged", {{"parentText", parentText}}, this, [&] {
        mDefaultOutputTemplate = templateOf(DefaultOutputTemplate);
        QString text = parentText;
        mDefaultOutputTemplate->Parse(text);
        switch (mDefaultOutputTemplate->SeriesType()) {
        case reference::SeriesOld:
            forms::setValue(OldOption(), true);
            break;
        case reference::SeriesNew:
            forms::setValue(NewOption(), true);
            break;
        default:
            // A text that is no series is offered to the box, which refuses it.
            forms::setValue(NumberedOption(), true);
            forms::setText(NumSeries(), mDefaultOutputTemplate->SeriesNumber());
            break;
        }
    });
}

QLineEdit* SeriesForm::NumSeries()
{
    return trap(context(), kModule, "NumSeries[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), textBox_(0), QStringLiteral("NumSeries"));
    });
}

QRadioButton* SeriesForm::NumberedOption()
{
    return trap(context(), kModule, "NumberedOption[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), optionButton_(0), kNumberedOptionTag);
    });
}

QRadioButton* SeriesForm::OldOption()
{
    return trap(context(), kModule, "OldOption[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), optionButton_(1),
                                                               QStringLiteral("OldOption"));
    });
}

QRadioButton* SeriesForm::NewOption()
{
    return trap(context(), kModule, "NewOption[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), optionButton_(2),
                                                               QStringLiteral("NewOption"));
    });
}

void SeriesForm::enableNumberedValues(bool enable)
{
    trap(context(), kModule, "enableNumberedValues", {{"enable", enable}}, this, [&] {
        // The box stays enabled: only its text turns grey.
        CommonFormProcessingFunctions::ToggleWidgetFont(context(), NumSeries(), enable);
        upDown_(0)->setEnabled(enable);
    });
}

void SeriesForm::OptionButton_Click(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "OptionButton_Click", {{"Index", index}}, this,
         [&] { enableNumberedValues(forms::tag(optionButton_(index)) == kNumberedOptionTag); });
}

void SeriesForm::TextBox_Change(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "TextBox_Change", {{"Index", index}}, this, [&] {
        if (typing_->waitsForMore(kNumberFloor))
            return;
        CommonFormProcessingFunctions::validateSpinChange(context(), NumSeries(), oldNumSeriesValue_, kNumberFloor);
    });
}

void SeriesForm::checkWaitingNumber()
{
    if (SpinTyping::isNumberBelowFloor(NumSeries()->text(), kNumberFloor))
        CommonFormProcessingFunctions::validateSpinChange(context(), NumSeries(), oldNumSeriesValue_, kNumberFloor);
}

void SeriesForm::TextBox_GotFocus(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "TextBox_GotFocus", {{"Index", index}}, this,
         [&] { forms::setValue(NumberedOption(), true); });
}

bool SeriesForm::eventFilter(QObject* watched, QEvent* event)
{
    // A click into the number box gives it the focus; when the click also
    // activates the form, the platform reports that focus as the window's
    // and not the box's own: the focus rule runs on the click itself.
    if (event->type() == QEvent::MouseButtonPress && watched == textBox_(0))
        TextBox_GotFocus(0);
    return FieldEditorForm::eventFilter(watched, event);
}

void SeriesForm::TextBox_LostFocus(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "TextBox_LostFocus", {{"Index", index}}, this, [&] { checkWaitingNumber(); });
}

void SeriesForm::UpDown_DownClick(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "UpDown_DownClick", {{"Index", index}}, this, [&] {
        checkWaitingNumber();
        CommonFormProcessingFunctions::processSpinDown(context(), NumSeries(), 1, false);
    });
}

void SeriesForm::UpDown_UpClick(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "UpDown_UpClick", {{"Index", index}}, this, [&] {
        checkWaitingNumber();
        CommonFormProcessingFunctions::processSpinUp(context(), NumSeries(), kNumberFloor);
    });
}

void SeriesForm::writeFields(reference::ISeriesTemplate& outputTemplate)
{
    checkWaitingNumber();
    if (NumberedOption()->isChecked()) {
        // The number as it stands: not trimmed, maybe empty.
        outputTemplate.setSeriesType(reference::SeriesNumbered);
        outputTemplate.setSeriesNumber(NumSeries()->text());
    } else if (OldOption()->isChecked()) {
        outputTemplate.setSeriesType(reference::SeriesOld);
    } else if (NewOption()->isChecked()) {
        outputTemplate.setSeriesType(reference::SeriesNew);
    }
}

void SeriesForm::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("oldNumSeriesValue"), oldNumSeriesValue_);
    dumpCallbackAndTemplate(d, QStringLiteral("OutputTemplateSeries"));
}

}  // namespace quillo::template_
