#pragma once
// IEditorForm: the contract every popup field editor follows (the editors of
// the template library and the search library's search form). The
// field-editor host builds one for a field, has the reference library place
// it, then calls Initialize, Show and ParentWidgetChanged, reads hwnd, and
// unloads it on a hide; it calls nothing else of a popup.
//
//     form->Initialize(callback, QStringLiteral("Quillo Paper"), icon);
//     form->Show(0, referenceForm);            // modeless, above its owner
//     form->ParentWidgetChanged(defaultTemplate, modelTemplate, text, secondary);
//
// An editor reports through the callback: on OK it writes the field's new
// texts (the template library's Callback::setParentWidgetsValue) and
// unloads itself; whenever it unloads, for whatever reason (OK, Cancel,
// Esc, its close box, the host's Unload), it reports Terminate with its own
// field type code exactly once. The search form reports 16 when it closes.
//
// A popup is a QWidget that lives as long as Qt keeps it: unloading deletes
// it later, never while one of its handlers is on the stack. Holders keep a
// QPointer to widget() to know whether it is still there.
#include "platform/automation/Object.h"
#include "references/interfaces/IEditorCallback.h"

#include <QIcon>
#include <QString>

class QWidget;

namespace quillo::reference {

// The name that marks the search library's form.
inline constexpr const char* kSearchFormName = "SearchForm";

class IEditorForm {
public:
    virtual ~IEditorForm() = default;
    // Keeps the callback for every report, takes the icon as its window
    // icon and names the product with productName.
    virtual void Initialize(const IEditorCallbackPtr& callback, const QString& productName, const QIcon& icon) = 0;
    // Shows the form: modal 0 is modeless; owner (the reference form's
    // window) keeps it above itself.
    virtual void Show(qint16 modal, QWidget* owner) = 0;
    // Fills the controls from the field's templates (part templates, null
    // for a field without one) and its main and secondary texts.
    virtual void ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate, const ObjectPtr& modelOutputTemplate,
                                     const QString& parentText, const QString& secondaryText) = 0;
    // The window handle of the form (the handle table's).
    virtual qint32 hwnd() = 0;
    // The form's name; "SearchForm" for the search form.
    virtual QString Name() const = 0;
    // The outer frame's place on the screen, in twips.
    virtual qint32 Left() const = 0;
    virtual qint32 Top() const = 0;
    virtual void setLeft(qint32 twips) = 0;
    virtual void setTop(qint32 twips) = 0;
    // Unloads the form as code does: the form's query-unload and unload
    // handlers run now; false when the form refused.
    virtual bool Unload() = 0;
    // The search form only: stops a running search, has the search
    // controller report its end and hides the form (it stays loaded).
    // Editor forms have no such member: theirs does nothing.
    virtual void CloseForm() {}
    // The form as a widget.
    virtual QWidget* widget() = 0;
};

}  // namespace quillo::reference
