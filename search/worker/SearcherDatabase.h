#pragma once
// The searcher of the shared reference database: one request to the service
// brings every hit of the term at once; the records are handed on one by one.
//
// Request: key 6 of the search parameters (the service's page address) with
// "cmd=search&location=1&keywords=" and the term (key 1) added to its query;
// the HTTP client sends the query as the form body, never in the address
// line. Every "&" of the term is written "_and_", as the client writes an
// "&" inside a value, so that no term adds a parameter of its own:
//
//     "rivers"       ->  cmd=search&location=1&keywords=rivers
//     "a&cmd=x"      ->  cmd=search&location=1&keywords=a_and_cmd=x
//
// Reply: "" (no connection), "0" (no hits), or the count and the records
// joined by "~~~", each record "source^^^votes^^^kind^^^payload":
//
//     "2~~~1^^^3^^^0^^^P1~~~1^^^^^^1^^^P2"   ->  total 2, two records
//
// A count above 32,767 counts as 32,767: the search keeps 16-bit counts, and
// the user gets the first hits rather than an overflow. No more than that
// many records are kept.
//
// Records come from other users through the service, so `Record` hands on a
// record the result parser could not read as the empty text, which the run
// drops: fewer than four fields, a source that is no number, votes neither
// empty nor a 16-bit whole number, a kind that is no whole number from 0 to 4.
#include "platform/automation/Variant.h"
#include "search/worker/ISearcher.h"

namespace quillo::huntworker {

class SearcherDatabase : public ISearcher {
public:
    // Sets `numRecsToDownload` to the total. The failure texts are the
    // service's own message, or "Could not connect to server" for an empty
    // reply. A bare count other than "0" raises 9; the HTTP client's
    // failures raise as they come.
    QString startBlockingSearch(const Dictionary& searchParameters, qint16 startIndex,
                                qint16& numRecsToDownload) override;
    // Error 9 past the records of the reply.
    QString Record(qint16 index) override;
    void Reset() override;

    // Whether the result parser can read a record of the service.
    static bool isReadableRecord(const QString& record);
    // The request's query for a term.
    static QString requestQuery(const QString& term);

private:
    StringArray mRecords;
};

}  // namespace quillo::huntworker
