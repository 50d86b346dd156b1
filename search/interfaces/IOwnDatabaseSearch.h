#pragma once
// IOwnDatabaseSearch: the search of the user's own reference database as the
// catalogue search worker reaches it. The search parameters of the two
// database locations hold the database parser under key 2; the worker's
// own-database searcher casts that object to this interface.
//
//     auto own = std::dynamic_pointer_cast<IOwnDatabaseSearch>(parameters->Item(2).object());
//     StringArray records;
//     own->search(term, records);   // "0^^^votes^^^kind^^^payload" per match, appended
//
// The call may come from the worker's thread; the implementation carries it
// to the thread that owns the database.
#include "platform/automation/Variant.h"

#include <QString>

#include <memory>

namespace quillo::search {

class IOwnDatabaseSearch {
public:
    virtual ~IOwnDatabaseSearch() = default;
    // Appends one result record per own-database reference that matches the
    // term; records already in `records` stay. An empty term adds nothing.
    virtual void search(const QString& searchTerm, StringArray& records) = 0;
};

using IOwnDatabaseSearchPtr = std::shared_ptr<IOwnDatabaseSearch>;

}  // namespace quillo::search
