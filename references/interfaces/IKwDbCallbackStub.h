#pragma once
// IKwDbCallbackStub: the local reference database's callback stub as other
// libraries call it. The HTTP client delivers the reply of a synchronisation
// request through `PostComplete`; the search library's shared-database parser
// reaches the reference models through the other four members. Each member
// raises the stub's event of the same name with the caller's own arguments
// (by reference; `search` hands on a copy of the term) and returns what the
// listener left; with no listener a result is empty and every argument comes
// back unchanged.
//
//     auto stub = std::dynamic_pointer_cast<IKwDbCallbackStub>(subforms->myRevizeRodeziroStub());
//     StringArray records;
//     stub->search(term, records);             // one result record per match
//     stub->UpdateLocation(kind, payload, location);   // payload rewritten in place
#include "platform/automation/Variant.h"
#include "services/http/IHttp.h"

#include <QString>

namespace quillo::reference {

class IKwDbCallbackStub : public http::IPostComplete {
public:
    // The records of the user's own database that match `searchTerm`, each a
    // four-field result record, added to `records`.
    virtual void search(const QString& searchTerm, StringArray& records) = 0;
    // The field values of the reference of kind `referenceType` that
    // `payload` holds, its votes set to `Votes`.
    virtual void getValuesForPayload(QString& referenceType, qint16& Votes, QString& payload, StringArray& values) = 0;
    // Rewrites `payload` to carry `location`.
    virtual void UpdateLocation(QString& referenceType, QString& payload, QString& location) = 0;
    // The search keywords of a text, lower-cased, in word order.
    virtual QString parseKeywords(QString& str) = 0;
};

}  // namespace quillo::reference
