#include "references/editors/FieldEditorForm.h"

#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/ui/LoadedForms.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "references/template/Library.h"
#include "references/editors/Callback.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLineEdit>

namespace quillo::template_ {

FieldEditorForm::FieldEditorForm(const QString& name, const Module& module, qint16 fieldType, QWidget* parent)
    : forms::PopupForm(parent), module_(module), fieldType_(fieldType)
{
    setObjectName(name);
}

FieldEditorForm::~FieldEditorForm() { loadedForms(context()).unload(this); }

void FieldEditorForm::setupEditorWindow(const QString& caption, int widthTwips, int heightTwips)
{
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(forms::tahoma());
    setFixedSize(forms::twipsSize(widthTwips, heightTwips));
}

void FieldEditorForm::addOkCancel(forms::ControlArray<QPushButton>& buttons, int okLeft, int cancelLeft, int top)
{
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("CommandButton(0)"));
    forms::setTag(ok, QStringLiteral("OkButton"));
    forms::setGeometryTwips(ok, okLeft, top, 960, 360);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CommandButton(1)"));
    forms::setTag(cancel, QStringLiteral("CancelButton"));
    forms::setGeometryTwips(cancel, cancelLeft, top, 960, 360);
    setCancelButton(cancel);
    buttons.add(0, ok);
    buttons.add(1, cancel);
    buttons.onClick([this, &buttons](int index) { CommandButton_Click(buttons, index); });
}

bool FieldEditorForm::isOkButton(const QPushButton* button)
{
    return button && forms::tag(button) == QStringLiteral("OkButton");
}

QLabel* FieldEditorForm::addLabel(const QString& name, const QString& text, int left, int top, int width)
{
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    forms::setGeometryTwips(l, left, top, width, 195);
    forms::fitCaption(l);
    return l;
}

namespace {

// Keeps a tooltip label's mouse handling in step with the control beneath.
class TooltipLabelFollower : public QObject {
public:
    TooltipLabelFollower(QWidget* control, QLabel* label) : QObject(label), label_(label)
    {
        control->installEventFilter(this);
        follow(control);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            follow(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void follow(const QWidget* control)
    {
        label_->setAttribute(Qt::WA_TransparentForMouseEvents, control->isEnabled());
    }
    QLabel* label_;
};

}  // namespace

QLabel* FieldEditorForm::addTooltipLabel(QWidget* control, const QString& name,
                                         std::function<void(int button, int shift, int x, int y)> handler)
{
    auto* label = new QLabel(control->parentWidget());
    label->setObjectName(name);
    label->setGeometry(control->geometry());
    label->raise();
    new TooltipLabelFollower(control, label);
    forms::onMouseMove(label, std::move(handler));
    return label;
}

void FieldEditorForm::hideEvent(QHideEvent* event)
{
    if (!isLoaded())
        loadedForms(context()).unload(this);
    forms::PopupForm::hideEvent(event);
}

void FieldEditorForm::Initialize(const reference::IEditorCallbackPtr& callback, const QString& productName,
                                 const QIcon& icon)
{
    trap(context(), module_, "Initialize", {{"productName", productName}}, this, [&] {
        // The icon first: a failure to set it is ignored there.
        CommonUIFunctions::SetFormIcon(context(), this, icon);
        callback_ = std::dynamic_pointer_cast<Callback>(callback);
        productName_ = productName;
        finishInitialize();
    });
}

void FieldEditorForm::Show(qint16 modal, QWidget* owner)
{
    // Labels, frames and group boxes take their own mouse moves, as the
    // form's bare surface alone reports moves over itself.
    forms::stopMouseMoves(this);
    if (isLoaded())
        loadedForms(context()).load(this, objectName());
    forms::PopupForm::Show(modal, owner);
}

qint32 FieldEditorForm::hwnd() { return forms::handleOf(this); }

QString FieldEditorForm::Name() const { return objectName(); }

// A form's Left and Top are its frame's place: pos() reads it, move() sets it.
qint32 FieldEditorForm::Left() const { return forms::pixelsToTwips(pos().x()); }

qint32 FieldEditorForm::Top() const { return forms::pixelsToTwips(pos().y()); }

void FieldEditorForm::setLeft(qint32 twips) { move(forms::twipsToPixels(twips), pos().y()); }

void FieldEditorForm::setTop(qint32 twips) { move(pos().x(), forms::twipsToPixels(twips)); }

bool FieldEditorForm::Unload() { return forms::PopupForm::Unload(); }

Callback* FieldEditorForm::editorCallback() const { return callback_.get(); }

void FieldEditorForm::dumpCallback(DumpVariables& d) const
{
    d(QStringLiteral("mCallback"), callback_ ? QStringLiteral("Callback") : QString());
}

void FieldEditorForm::acceptField(FieldText text)
{
    if (callback_)
        callback_->setParentWidgetsValue(text.parentText, text.secondaryText);
    Unload();
}

void FieldEditorForm::CommandButton_Click(const forms::ControlArray<QPushButton>& buttons, int index)
{
    trap(context(), module_, "CommandButton_Click", {{"Index", index}}, this, [&] {
        if (!isOkButton(buttons(index))) {
            Unload();
            return;
        }
        acceptField(okFields());
    });
}

void FieldEditorForm::OkButton_Click()
{
    trap(context(), module_, "OkButton_Click", {}, this, [&] { acceptField(okFields()); });
}

void FieldEditorForm::CancelButton_Click()
{
    trap(context(), module_, "CancelButton_Click", {}, this, [&] { Unload(); });
}

// The editor's own variables make the trap's module dump.
void FieldEditorForm::Form_QueryUnload(bool&, UnloadMode)
{
    trap(context(), module_, "Form_QueryUnload", {}, this, [&] {
        silenceChanges();
        qint16 code = fieldType_;
        if (callback_)
            callback_->Terminate(code);
    });
}

void FieldEditorForm::Form_Unload(bool&)
{
    trap(context(), module_, "Form_Unload", {}, this, [&] {
        releaseTemplates();
        callback_.reset();
    });
}

QString FieldEditorForm::stateOf(const QObject* control)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    return button && button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

QHash<const QObject*, QString> FieldEditorForm::controlStates() const
{
    QHash<const QObject*, QString> states;
    for (const QLineEdit* box : findChildren<QLineEdit*>())
        states.insert(box, stateOf(box));
    for (const QAbstractButton* button : findChildren<QAbstractButton*>())
        if (button->isCheckable())
            states.insert(button, stateOf(button));
    return states;
}

void FieldEditorForm::rememberShownField(const QString& parentText)
{
    shownText_ = parentText;
    shownStates_ = controlStates();
    shown_ = true;
}

bool FieldEditorForm::isAsShown(const QObject* box) const { return shown_ && shownStates_.value(box) == stateOf(box); }

void FieldEditorForm::keepAsShown(const QObject* box)
{
    if (shownStates_.contains(box))
        shownStates_.insert(box, stateOf(box));
}

std::optional<QString> FieldEditorForm::unchangedField() const
{
    if (!shown_ || controlStates() != shownStates_)
        return std::nullopt;
    return shownText_;
}

}  // namespace quillo::template_
