#pragma once
// ISearchCallback: what the catalogue search worker sees of the callback it
// is handed: the two reports of one chunk of a search. The worker calls
// exactly one of them per chunk, on the thread that owns the search objects,
// and ignores any error the call raises.
//
//     QString status = QStringLiteral("Could not connect to server");
//     callback->FailedSearching(status, libraryName);
//     callback->FinishedSearching(records, total, libraryName, startIndex);
//
// Every argument is the caller's variable, passed on as it comes, without
// any check: a listener that changes one changes the caller's.
#include "platform/automation/Variant.h"

#include <QString>

#include <memory>

namespace quillo::search {

class ISearchCallback {
public:
    virtual ~ISearchCallback() = default;
    // The chunk failed: the catalogue's or the service's error text, and the
    // library searched (empty for the two database locations).
    virtual void FailedSearching(QString& errorMessage, QString& libraryName) = 0;
    // The chunk arrived: its records (indices from 0, or no storage when
    // none came), the search's total number of hits, the library searched
    // and the start position the chunk was asked for.
    virtual void FinishedSearching(StringArray& results, qint16& totalNumRecords, QString& libraryName,
                                   qint16& startIndex) = 0;
};

using ISearchCallbackPtr = std::shared_ptr<ISearchCallback>;

}  // namespace quillo::search
