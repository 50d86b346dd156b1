#pragma once
// ISearchControllerProxy: the search library's controller as the reference
// controller reaches it once the reference form's search has handed it over:
// it selects a reference in the search results, tells the votes the shared
// database gives a record, and hears of a reference's move to another place.
//
//     controller->setSearchController(proxy);                  // the first proxy stays
//     controller->getVotesFromSearchResults(author, title);    // proxy's votes, 0 without one
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

#include <QString>

namespace quillo::reference {

class ISearchControllerProxy {
public:
    virtual ~ISearchControllerProxy() = default;
    // Selects and shows the result row with this author and title, if any.
    virtual void SelectItem(const QString& author, const QString& title) = 0;
    // The votes of the shared-database results for this record; 0 when absent.
    virtual qint16 getVotesFromSearchResults(const QString& author, const QString& title) = 0;
    // The record with these values moved from oldLocation to newLocation; the
    // proxy lower-cases both locations in place. Error 12345 "Cannot add not
    // found index" when the record had to be added and was not found.
    virtual void UpdateLocation(StringArray& Data, bool& isExistingEntry, QString& oldLocation,
                                QString& newLocation) = 0;
};

}  // namespace quillo::reference
