#pragma once
// ISubformCallbackStub: the reference library's callback stub between the
// field editors and the reference library, as the field-editor host and the
// search library call it. Each member raises the reference library's event
// of the same name with its arguments (all by reference) and, where it has
// a result, returns what the event's receiver left; with no receiver a
// member returns an empty string or no object. The stub itself belongs to
// the reference library's subform utilities.
//
//     bool moved = false;
//     stub->SetFormPosition(moved, popup);      // places the popup beside the form
//     qint16 code = 11;
//     stub->ProcessSubformWorkCompleted(code);  // the keywords editor has ended
#include "platform/automation/Object.h"
#include "references/interfaces/IEditorForm.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quillo::reference {

class ISubformCallbackStub {
public:
    virtual ~ISubformCallbackStub() = default;
    // Places the popup: subFormMoved false puts it flush against the
    // reference form's right edge, tops level; true brings the reference
    // form after the moved popup.
    virtual void SetFormPosition(bool& subFormMoved, IEditorForm* subForm) = 0;
    // An editor's OK: the field's new main and secondary texts.
    virtual void SetParentWidgetsValue(QString& parentVal, QString& secondaryVal) = 0;
    // A hide of the popup has ended.
    virtual void HideFormPostProcessing() = 0;
    virtual QString getPersistentValue(QString& key) = 0;
    virtual void setPersistentValue(QString& key, QString& value) = 0;
    virtual ObjectPtr DefaultOutputTemplate(qint16& whichType) = 0;
    // The popup of this field type code has ended.
    virtual void ProcessSubformWorkCompleted(qint16& theOutputTemplate) = 0;
    virtual void ReturnFocus() = 0;
    // The local reference database's callback stub, for the search library.
    virtual ObjectPtr myRevizeRodeziroStub() = 0;
    virtual QString WebsiteAddress(QString& fileName) = 0;
    virtual void TooltipShow(QString& str) = 0;
    virtual void TooltipHide() = 0;
    // An author as the current style writes it in a result list.
    virtual QString formatAuthor(QString& str) = 0;
    // A search result chosen: the reference type's index and its values.
    virtual void SynchronizeToValues(qint16& referenceIndex, QStringList& values) = 0;
    virtual void AddReferenceToMyRevizeRodeziro() = 0;
    virtual void ShowHelp() = 0;
};

using ISubformCallbackStubPtr = std::shared_ptr<ISubformCallbackStub>;

}  // namespace quillo::reference
