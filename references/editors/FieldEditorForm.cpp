#include "references/editors/FieldEditorForm.h"

#include "helpers/ui/CommonUIFunctions.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "references/template/Library.h"
#include "references/editors/Callback.h"

namespace quillo::template_ {

FieldEditorForm::FieldEditorForm(const QString& name, QWidget* parent) : forms::PopupForm(parent)
{
    setObjectName(name);
}

void FieldEditorForm::Initialize(const reference::IEditorCallbackPtr& callback, const QString& productName,
                                 const QIcon& icon)
{
    callback_ = std::dynamic_pointer_cast<Callback>(callback);
    productName_ = productName;
    CommonUIFunctions::SetFormIcon(context(), this, icon);
}

void FieldEditorForm::Show(qint16 modal, QWidget* owner) { forms::PopupForm::Show(modal, owner); }

qint32 FieldEditorForm::hwnd() { return forms::handleOf(this); }

QString FieldEditorForm::Name() const { return objectName(); }

// A form's Left and Top are its frame's place: pos() reads it, move() sets it.
qint32 FieldEditorForm::Left() const { return forms::pixelsToTwips(pos().x()); }

qint32 FieldEditorForm::Top() const { return forms::pixelsToTwips(pos().y()); }

void FieldEditorForm::setLeft(qint32 twips) { move(forms::twipsToPixels(twips), pos().y()); }

void FieldEditorForm::setTop(qint32 twips) { move(pos().x(), forms::twipsToPixels(twips)); }

bool FieldEditorForm::Unload() { return forms::PopupForm::Unload(); }

Callback* FieldEditorForm::editorCallback() const { return callback_.get(); }

void FieldEditorForm::reportTerminate(qint16 code)
{
    if (callback_)
        callback_->Terminate(code);
}

}  // namespace quillo::template_
