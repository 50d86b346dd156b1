#pragma once
// ISubFormProxy: the field-editor host of the template library, as the
// reference library's subform utilities hold it. It builds the popup editor
// of a field type code (or takes the search library's form for 16), keeps
// at most one popup open beside the reference form, and relays every report
// of the popup to the subform callback stub.
//
//     auto host = std::dynamic_pointer_cast<ISubFormProxy>(templates->buildSubformProxy());
//     host->Initialize(stub, referenceFormHeightTwips);
//     bool refreshed = host->ShowForm(11, product, icon, referenceForm, {}, {}, text, QString());
//     host->HideForm(0);
//
// Every member runs under the template library's error-trapping layer:
// a code without a popup (3, 12, 13, below 0 or above 16) and hwnd with no
// popup open fail there (error 91, object not set).
#include "platform/automation/Object.h"
#include "references/interfaces/ISubformCallbackStub.h"

#include <QIcon>
#include <QString>

class QWidget;

namespace quillo::reference {

// HideForm's commands.
namespace hide {
constexpr qint16 UserTurnedAway = 0;  // another field, another kind, the search button
constexpr qint16 ReferenceFormHides = 1;
constexpr qint16 UtilitiesEnd = 2;
}  // namespace hide

class ISubFormProxy {
public:
    virtual ~ISubFormProxy() = default;
    // Once, right after creation: the stub every relay goes to, and the
    // reference form's height in twips for the search form.
    virtual void Initialize(const ISubformCallbackStubPtr& callbackToSubForm, float parentFormHeight) = 0;
    // The open popup's window handle.
    virtual qint32 hwnd() = 0;
    // Shows the popup of a field, or refreshes the open one with the
    // field's templates and texts. True: a popup was open and was only
    // refreshed; false: a new one was shown, or none was built (an editor
    // not in this build).
    virtual bool ShowForm(qint16 targetOutputTemplateInt, const QString& productName, const QIcon& icon,
                          QWidget* parentForm, const ObjectPtr& DefaultOutputTemplate,
                          const ObjectPtr& modelOutputTemplate, const QString& parentText,
                          const QString& secondaryText) = 0;
    // The search library's search controller; null without the library.
    virtual ObjectPtr SearchController() = 0;
    // Closes the open popup (see the hide:: commands).
    virtual void HideForm(qint16 command) = 0;
};

}  // namespace quillo::reference
