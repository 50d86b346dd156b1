#include "references/editors/PublisherForm.h"

#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/Twips.h"
#include "references/editors/Callback.h"
#include "references/template/Library.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quillo::template_ {

namespace {

const Module kModule("PublisherForm");

const QString kPublisherTag = QStringLiteral("Publisher");
const QString kSecondaryPublisherTag = QStringLiteral("SecondaryPublisher");

// The options by kind: caption, tag (read by nothing), top in the frame, width.
struct PublisherOption {
    const char* caption;
    const char* tag;
    int top;
    int width;
};
constexpr PublisherOption kPublisherOptions[] = {
    {"Publisher", "PublisherOption", 337, 1050},
    {"Publisher unknown", "AcceptedOption", 1270, 3795},
    {"Submitted for publication, but not yet accepted", "AuthorOption", 1630, 4455},
    {"Printed by the author", "PrivateOption", 1990, 2160},
};
static_assert(std::size(kPublisherOptions) == reference::MAX_PUBLISHER_TYPE + 1);

}  // namespace

PublisherForm::PublisherForm() : TemplateFieldEditor(QStringLiteral("PublisherForm"), kModule, kFieldType)
{
    setupEditorWindow(QStringLiteral("Enter Publisher Information"), 5610, 3135);

    publisherFrame_ = new QGroupBox(QStringLiteral("Publisher options"), this);
    publisherFrame_->setObjectName(QStringLiteral("PublisherFrame"));
    forms::setGeometryTwips(publisherFrame_, 100, 60, 5400, 2445);
    for (int i = 0; i <= reference::MAX_PUBLISHER_TYPE; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(kPublisherOptions[i].caption), publisherFrame_);
        o->setObjectName(QStringLiteral("OptionButton(%1)").arg(i));
        forms::setTag(o, QString::fromLatin1(kPublisherOptions[i].tag));
        forms::setGeometryTwips(o, 100, kPublisherOptions[i].top, kPublisherOptions[i].width, 360);
        forms::fitCaption(o);
        optionButton_.add(i, o);
    }
    optionButton_(reference::NormalPublisher)->setChecked(true);

    auto box = [this](int index, const QString& tag, int left, int top, int width) {
        QLineEdit* t = forms::textBox(publisherFrame_);
        t->setObjectName(QStringLiteral("TextBox(%1)").arg(index));
        forms::setTag(t, tag);
        forms::setGeometryTwips(t, left, top, width, 315);
        textBox_.add(index, t);
    };
    box(0, kPublisherTag, 1185, 360, 3960);
    // "MS Sans Serif" is drawn with the forms' own face.
    imprintLabel_ = new QLabel(QStringLiteral("Imprint or subsidiary"), publisherFrame_);
    imprintLabel_->setObjectName(QStringLiteral("ImprintLabel"));
    imprintLabel_->setFont(forms::tahoma());
    forms::setGeometryTwips(imprintLabel_, 360, 900, 1380, 195);
    forms::fitCaption(imprintLabel_);
    box(1, kSecondaryPublisherTag, 1920, 840, 3240);

    addOkCancel(commandButton_, 3460, 4540, 2640);

    // Reading order, OK before Cancel; the publisher box holds the focus.
    QList<QWidget*> order{optionButton_(0), textBox_(0), textBox_(1)};
    for (int i = 1; i <= reference::MAX_PUBLISHER_TYPE; ++i)
        order << optionButton_(i);
    order << commandButton_(0) << commandButton_(1);
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    textBox_(0)->setFocus();

    for (int i = 0; i < 2; ++i) {
        forms::onChange(textBox_(i), [this, i] { TextBox_Change(i); });
        forms::onGotFocus(textBox_(i), [this, i] { TextBox_GotFocus(i); });
        forms::onLostFocus(textBox_(i), [this, i] { TextBox_LostFocus(i); });
        textBox_(i)->installEventFilter(this);
    }
}

void PublisherForm::ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                                        const QString& parentText, const QString&)
{
    trap(context(), kModule, "ParentWidgetChanged", {{"parentText", parentText}}, this, [&] {
        mDefaultOutputTemplate = templateOf(DefaultOutputTemplate);
        auto model = templateOf(modelOutputTemplate);
        enablePublisherOptions(model->SupportAdvancedOptions());
        // Parse rewrites its text: the field's own text stays as it came.
        QString text = parentText;
        mDefaultOutputTemplate->Parse(text);
        setPublisherType(mDefaultOutputTemplate->PublisherType());
        forms::setText(textBox_(0), mDefaultOutputTemplate->Publisher());
        forms::setText(textBox_(1), mDefaultOutputTemplate->SecondaryPublisher());
        // Setting a text equal to the box's raises no change: the imprint
        // rule runs here all the same.
        TextBox_Change(0);
    });
}

void PublisherForm::enablePublisherOptions(bool enable)
{
    trap(context(), kModule, "enablePublisherOptions", {{"enable", enable}}, this, [&] {
        optionButton_(reference::ManuscriptSubmitted)->setEnabled(enable);
        optionButton_(reference::ByTheAuthor)->setEnabled(enable);
    });
}

qint32 PublisherForm::PublisherType()
{
    return trap(context(), kModule, "PublisherType[Get]", {}, this, [&]() -> qint32 {
        for (int i = 0; i <= reference::MAX_PUBLISHER_TYPE; ++i)
            if (optionButton_(i)->isChecked())
                return i;
        return reference::NormalPublisher;
    });
}

void PublisherForm::setPublisherType(qint32 index)
{
    trap(context(), kModule, "PublisherType[Let]", {{"Index", index}}, this, [&] {
        if (PublisherType() == index)
            return;
        QRadioButton* option = optionButton_(index);
        // A disabled option cannot take the focus: it is selected all the
        // same, so the parsed kind is shown and OK writes it back.
        if (option->isEnabled())
            option->setFocus();
        forms::setValue(option, true);
        if (Callback* cb = editorCallback())
            cb->ReturnFocus();
    });
}

QLineEdit* PublisherForm::Publisher()
{
    return trap(context(), kModule, "Publisher[Get]", {}, this,
                [&] { return CommonFormProcessingFunctions::getWidgetWithTag(context(), textBox_(0), kPublisherTag); });
}

QLineEdit* PublisherForm::SecondaryPublisher()
{
    return trap(context(), kModule, "SecondaryPublisher[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), textBox_(1), kSecondaryPublisherTag);
    });
}

void PublisherForm::TextBox_Change(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "TextBox_Change", {{"Index", index}}, this, [&] {
        if (forms::tag(textBox_(index)) != kPublisherTag)
            return;
        // The imprint keeps its text while it is disabled.
        const bool named = !Publisher()->text().isEmpty();
        SecondaryPublisher()->setEnabled(named);
        imprintLabel_->setEnabled(named);
    });
}

void PublisherForm::TextBox_GotFocus(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "TextBox_GotFocus", {{"Index", index}}, this,
         [&] { forms::setValue(optionButton_(reference::NormalPublisher), true); });
}

bool PublisherForm::eventFilter(QObject* watched, QEvent* event)
{
    // A click into a box gives it the focus; when the click also activates
    // the form (the form opened beside the reference form), the platform
    // reports that focus as the window's and not the box's own: the focus
    // rule runs on the click itself, and selecting "Publisher" twice does
    // nothing more.
    if (event->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < 2; ++i)
            if (watched == textBox_(i))
                TextBox_GotFocus(i);
    return FieldEditorForm::eventFilter(watched, event);
}

void PublisherForm::TextBox_LostFocus(int index)
{
    if (!handlersActive())
        return;
    trap(context(), kModule, "TextBox_LostFocus", {{"Index", index}}, this,
         [&] { CommonUIFunctions::PreprocessTextField(context(), textBox_(index)); });
}

void PublisherForm::writeFields(reference::IPublisherTemplate& outputTemplate)
{
    // Both names go back whatever the kind and the imprint's state.
    outputTemplate.setPublisherType(PublisherType());
    outputTemplate.setPublisher(Publisher()->text());
    outputTemplate.setSecondaryPublisher(SecondaryPublisher()->text());
}

void PublisherForm::dumpModuleVariables(DumpVariables& d) const
{
    dumpCallbackAndTemplate(d, QStringLiteral("OutputTemplatePublisher"));
}

}  // namespace quillo::template_
