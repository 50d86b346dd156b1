#pragma once
// IEditorCallback: the editor callback as other libraries hold it (the
// search library keeps it for its whole life). A field editor, or the
// search library, reports to the field-editor host through it; each member
// raises the host's event of the same name and returns once the host has
// answered. Arguments are references: a receiver that changes one changes
// the caller's variable. With no receiver attached every member returns at
// once, a result empty ("" or no object).
//
//     QString server = QStringLiteral("DatabaseServerName");
//     QString last = callback->getPersistentValue(server);
//     qint16 code = 16;
//     callback->Terminate(code);                 // the search form has closed
//
// The template library's own editors also report their OK through the
// class itself (setParentWidgetsValue), which is not part of this face.
#include "platform/automation/Object.h"

#include <QString>

#include <memory>

namespace quillo::reference {

class IEditorCallback {
public:
    virtual ~IEditorCallback() = default;
    // The popup of this field type code has ended (16: the search form).
    virtual void Terminate(qint16& theOutputTemplate) = 0;
    // The web address of a page of the service ("" for its base address).
    virtual QString WebsiteAddress(QString& fileName) = 0;
    // A user setting ("DatabaseServerName": the last catalogue searched).
    virtual QString getPersistentValue(QString& key) = 0;
    virtual void setPersistentValue(QString& key, QString& value) = 0;
    // The reference library's default part template of a field type code;
    // the shared object itself, null when there is none.
    virtual ObjectPtr DefaultOutputTemplate(qint16& whichType) = 0;
    // Hands the keyboard focus back to the reference form.
    virtual void ReturnFocus() = 0;
    // The reference library's tooltip, anchored at the open popup.
    virtual void TooltipShow(QString& str) = 0;
    virtual void TooltipHide() = 0;
};

using IEditorCallbackPtr = std::shared_ptr<IEditorCallback>;

}  // namespace quillo::reference
