#pragma once
// FieldEditorForm: the base of the template library's popup field editors.
// It gives the editor contract's common part on the popup form base: the
// kept callback, the window icon, the product name, the window handle, the
// name, the frame's place in twips, showing and unloading. An editor adds
// its controls, ParentWidgetChanged, and its two reports:
//
//     void okClicked()   { QString a = main->text(), b = second->text();
//                          editorCallback()->setParentWidgetsValue(a, b); Unload(); }
//     void Form_Unload(bool&) override { reportTerminate(11); }
#include "platform/forms/PopupForm.h"
#include "references/interfaces/IEditorForm.h"

#include <QIcon>
#include <QString>

#include <memory>

namespace quillo::template_ {

class Callback;

class FieldEditorForm : public forms::PopupForm, public reference::IEditorForm {
public:
    explicit FieldEditorForm(const QString& name, QWidget* parent = nullptr);

    void Initialize(const reference::IEditorCallbackPtr& callback, const QString& productName,
                    const QIcon& icon) override;
    void Show(qint16 modal, QWidget* owner) override;
    qint32 hwnd() override;
    QString Name() const override;
    qint32 Left() const override;
    qint32 Top() const override;
    void setLeft(qint32 twips) override;
    void setTop(qint32 twips) override;
    bool Unload() override;
    QWidget* widget() override { return this; }

protected:
    // The callback as the library's own editors call it (null before
    // Initialize, or when it is not this library's Callback).
    Callback* editorCallback() const;
    const QString& productName() const { return productName_; }
    // Reports the end of the editor with its field type code.
    void reportTerminate(qint16 code);

private:
    std::shared_ptr<Callback> callback_;
    QString productName_;
};

}  // namespace quillo::template_
