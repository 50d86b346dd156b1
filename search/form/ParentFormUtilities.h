#pragma once
// ParentFormUtilities: the search dialog's only link to its parent, the
// reference form. Each member forwards one request to the reference
// library's subform callback stub, with the caller's own arguments in the
// same order and by reference, and answers what the stub answers, unchanged
// (an empty text included).
//
//     ParentFormUtilities utilities;
//     utilities.Initialize(stub);                        // kept until released
//     QString page = CommonConstants::kSharedDatabasePage;
//     QString address = utilities.websiteAddress(page);  // the stub's WebsiteAddress
//     utilities.SynchronizeToValues(kind, values);       // the caller's own list reaches the stub
//
// A member called before Initialize fails with error 91 through the error
// layer, as does any failure of the stub's handler.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/ISubformCallbackStub.h"

#include <QString>
#include <QStringList>

namespace quillo::search {

class ParentFormUtilities : public Object, public ModuleVariables {
public:
    void Initialize(const reference::ISubformCallbackStubPtr& callbackToSubformUtilities);

    // The local reference database's callback stub.
    ObjectPtr myRevizeRodeziroStub();
    // The service address of a page, from the product's settings.
    QString websiteAddress(QString& fileName);
    void TooltipShow(QString& str);
    void TooltipHide();
    // An author as the current style writes it in a bibliography.
    QString formatAuthor(QString& str);
    // Fills the reference form with a found record: its kind and values.
    void SynchronizeToValues(qint16& referenceIndex, QStringList& values);
    // Stores the reference form's current reference in the own database.
    void AddReferenceToMyRevizeRodeziro();
    void ShowHelp();

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    reference::ISubformCallbackStub& stub() const;

    reference::ISubformCallbackStubPtr mCallbackToSubformUtilities;
};

}  // namespace quillo::search
