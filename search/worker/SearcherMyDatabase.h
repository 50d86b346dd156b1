#pragma once
// The searcher of the user's own reference database: the search object under
// key 2 of the search parameters (the result parser, through
// search::IOwnDatabaseSearch) fills every matching record at once, called
// from the worker's thread; the object carries the call to the thread that
// owns the database and waits for it.
//
//     key 1 "rivers", four matches   ->  "4", Record(0) to Record(3)
//     no match                       ->  "0"
#include "platform/automation/Variant.h"
#include "search/worker/ISearcher.h"

namespace quillo::huntworker {

class SearcherMyDatabase : public ISearcher {
public:
    // Sets `numRecsToDownload` to the total. Error 13 when key 2 holds no
    // own-database search object; its failures raise as they come.
    QString startBlockingSearch(const Dictionary& searchParameters, qint16 startIndex,
                                qint16& numRecsToDownload) override;
    // The record unchanged; error 9 past the records.
    QString Record(qint16 index) override;
    void Reset() override;

private:
    StringArray mRecords;
};

}  // namespace quillo::huntworker
