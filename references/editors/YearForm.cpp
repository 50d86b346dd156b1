#include "references/editors/YearForm.h"

#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "platform/forms/Captions.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/Twips.h"
#include "references/editors/Callback.h"
#include "references/template/Library.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quillo::template_ {

namespace {

const Module kModule("YearForm");

const QString kPublisherOption = QStringLiteral("PublisherOption");

}  // namespace

YearForm::YearForm() : TemplateFieldEditor(QStringLiteral("YearForm"), kModule, kFieldType)
{
    setupEditorWindow(QStringLiteral("Enter Year Information"), 4200, 3480);

    yearLabel_ = addLabel(QStringLiteral("YearLabel"), QStringLiteral("Year"), 120, 180, 540);
    year_ = forms::textBox(this);
    year_->setObjectName(QStringLiteral("Year"));
    forms::setGeometryTwips(year_, 600, 120, 1080, 315);

    auto option = [](QWidget* parent, int index, const QString& name, const QString& text, const QString& tag, int left,
                     int top, int width) {
        auto* o = new QRadioButton(text, parent);
        o->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(index));
        forms::setTag(o, tag);
        forms::setGeometryTwips(o, left, top, width, 360);
        forms::fitCaption(o);
        return o;
    };
    const QString outer = QStringLiteral("OptionButton");
    optionButton_.add(0, option(this, 0, outer, QStringLiteral("Year is taken from the original source"),
                                kPublisherOption, 240, 480, 3090));
    optionButton_.add(1, option(this, 1, outer, QStringLiteral("Year is not found in the original source, and you:"),
                                kPublisherOption, 240, 840, 4050));

    // The sub-options form a group of their own inside a borderless frame.
    yearNotFoundFrame_ = new QFrame(this);
    yearNotFoundFrame_->setObjectName(QStringLiteral("YearNotFoundFrame"));
    yearNotFoundFrame_->setFrameShape(QFrame::NoFrame);
    forms::setGeometryTwips(yearNotFoundFrame_, 240, 1200, 3840, 1365);
    const QString inner = QStringLiteral("YearNotKnownOption");
    const struct {
        const char* caption;
        int width;
    } subOptions[] = {{"Don't know the year", 2250},
                      {"Are guessing the year", 3330},
                      {"Are approximating the year", 2730},
                      {"Are sure of the year", 2850}};
    for (int i = 0; i < 4; ++i) {
        QRadioButton* o = option(yearNotFoundFrame_, i, inner, QString::fromLatin1(subOptions[i].caption),
                                 kPublisherOption, 360, 360 * i, subOptions[i].width);
        o->installEventFilter(this);
        yearNotKnownOption_.add(i, o);
    }
    optionButton_.add(2, option(this, 2, outer, QStringLiteral("Year is for a book not yet published"),
                                QStringLiteral("forthcoming"), 120, 2640, 3090));

    addOkCancel(commandButton_, 2025, 3105, 3000);
    label1_ = addLabel(QStringLiteral("Label1"), QStringLiteral("Output:"), 120, 3090, 540);
    outputLabel_ = addLabel(QStringLiteral("OutputLabel"), QString(), 720, 3090, 1260);

    // A new form: a year from the source, "Don't know the year" beneath.
    optionButton_(0)->setChecked(true);
    yearNotKnownOption_(0)->setChecked(true);

    // Reading order, OK before Cancel; the year box holds the focus.
    QWidget* order[] = {year_,
                        optionButton_(0),
                        optionButton_(1),
                        yearNotKnownOption_(0),
                        yearNotKnownOption_(1),
                        yearNotKnownOption_(2),
                        yearNotKnownOption_(3),
                        optionButton_(2),
                        commandButton_(0),
                        commandButton_(1)};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    year_->setFocus();

    optionButton_.onClick([this](int index) { OptionButton_Click(index); });
    yearNotKnownOption_.onClick([this](int index) { YearNotKnownOption_Click(index); });
    forms::onChange(year_, [this] { Year_Change(); });
    forms::onLostFocus(year_, [this] { Year_LostFocus(); });
}

void YearForm::ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                                   const QString& parentText, const QString&)
{
    trap(context(), kModule, "ParentWidgetChanged", {{"parentText", parentText}}, this, [&] {
        mDefaultOutputTemplate = templateOf(DefaultOutputTemplate);
        auto model = templateOf(modelOutputTemplate);
        mOutputPreviewTemplate = model->Clone();
        toggleEnabledWidgets(*model);
        // Parse may rewrite its text: the field's own text stays as it came.
        QString text = parentText;
        mDefaultOutputTemplate->Parse(text);
        setYearType(mDefaultOutputTemplate->yearType());
        forms::setText(year_, mDefaultOutputTemplate->Year());
        generateOutput();
    });
}

void YearForm::toggleEnabledWidgets(reference::IYearTemplate& model)
{
    trap(context(), kModule, "toggleEnabledWidgets", {}, this, [&] {
        for (int i = 1; i <= 4; ++i)
            yearNotKnownOption_(i - 1)->setEnabled(model.Supports(reference::YearTypeEnum(i)));
        optionButton_(2)->setEnabled(model.Supports(reference::yearForthcoming));
    });
}

int YearForm::yearTypeToOuterType(qint32 theType)
{
    return trap(context(), kModule, "yearTypeToOuterType", {{"theType", theType}}, nullptr, [&] {
        switch (theType) {
        case reference::yearOriginalSource:
            return 0;
        case reference::yearForthcoming:
            return 2;
        default:
            return 1;
        }
    });
}

int YearForm::yearTypeToInnerType(qint32 theType)
{
    return trap(context(), kModule, "yearTypeToInnerType", {{"theType", theType}}, nullptr, [&] {
        if (theType >= reference::yearNotKnown && theType <= reference::yearForSure)
            return int(theType) - 1;
        return 0;
    });
}

qint32 YearForm::yearType()
{
    return trap(context(), kModule, "yearType[Get]", {}, this, [&]() -> qint32 {
        if (optionButton_(0)->isChecked())
            return reference::yearOriginalSource;
        if (optionButton_(1)->isChecked()) {
            for (int i = 0; i < 4; ++i)
                if (yearNotKnownOption_(i)->isChecked())
                    return i + 1;
            return reference::yearOriginalSource;
        }
        if (optionButton_(2)->isChecked())
            return reference::yearForthcoming;
        return reference::yearOriginalSource;
    });
}

void YearForm::setYearType(qint32 theType)
{
    trap(context(), kModule, "yearType[Let]", {{"theType", theType}}, this, [&] {
        if (yearType() == theType)
            return;
        // A disabled option is selected all the same: the kind is shown.
        const int outer = yearTypeToOuterType(theType);
        forms::setValue(optionButton_(outer), true);
        if (outer == 1)
            forms::setValue(yearNotKnownOption_(yearTypeToInnerType(theType)), true);
        if (Callback* cb = editorCallback())
            cb->ReturnFocus();
    });
}

QRadioButton* YearForm::ForthcomingOption()
{
    return trap(context(), kModule, "ForthcomingOption[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), optionButton_(2),
                                                               QStringLiteral("forthcoming"));
    });
}

void YearForm::generateOutput()
{
    trap(context(), kModule, "generateOutput", {}, this, [&] {
        if (!mOutputPreviewTemplate)
            throw Error::objectNotSet(kModule.name());
        writeFields(*mOutputPreviewTemplate);
        outputLabel_->setText(mOutputPreviewTemplate->toString());
    });
}

void YearForm::OptionButton_Click(int index)
{
    if (!handlersActive() || !mOutputPreviewTemplate)
        return;
    trap(context(), kModule, "OptionButton_Click", {{"Index", index}}, this, [&] { generateOutput(); });
}

void YearForm::YearNotKnownOption_Click(int index)
{
    if (!handlersActive() || !mOutputPreviewTemplate)
        return;
    trap(context(), kModule, "YearNotKnownOption_Click", {{"Index", index}}, this, [&] { generateOutput(); });
}

void YearForm::YearNotKnownOption_MouseUp(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "YearNotKnownOption_MouseUp", {{"Index", index}}, this,
         [&] { forms::setValue(optionButton_(1), true); });
}

bool YearForm::eventFilter(QObject* watched, QEvent* event)
{
    // A mouse button released after a press on a sub-option (disabled ones
    // get no mouse events), whichever button and wherever it is released.
    if (event->type() == QEvent::MouseButtonRelease)
        for (int i = 0; i < 4; ++i)
            if (watched == yearNotKnownOption_(i) && yearNotKnownOption_(i)->isEnabled())
                YearNotKnownOption_MouseUp(i);
    return FieldEditorForm::eventFilter(watched, event);
}

void YearForm::Year_Change()
{
    if (!handlersActive() || !mOutputPreviewTemplate)
        return;
    trap(context(), kModule, "Year_Change", {}, this, [&] { generateOutput(); });
}

void YearForm::Year_LostFocus()
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "Year_LostFocus", {}, this,
         [&] { CommonUIFunctions::PreprocessTextField(context(), year_); });
}

void YearForm::writeFields(reference::IYearTemplate& t)
{
    t.setYearType(reference::YearTypeEnum(yearType()));
    t.setYear(year_->text());
}

void YearForm::dumpModuleVariables(DumpVariables& d) const
{
    dumpCallbackAndTemplate(d, QStringLiteral("OutputTemplateYear"));
    d(QStringLiteral("mOutputPreviewTemplate"),
      mOutputPreviewTemplate ? QStringLiteral("OutputTemplateYear") : QString());
}

}  // namespace quillo::template_
