#pragma once
// The searcher of a library catalogue over Z39.50: one connection for the
// run, opened on the first search and kept for the next chunk; the hit count,
// then each hit as the toolkit renders USMARC records. No "timeout" option is
// set: the toolkit's own limit of 30 seconds an operation holds.
#include "search/worker/ISearcher.h"

#include <QString>

#include <memory>

namespace quillo::huntworker {

class ZoomConnection;
class ZoomFactory;
class ZoomResultSet;

class SearcherLibrary : public ISearcher {
public:
    // `recordSyntax` is the "preferredRecordSyntax" asked for; only USMARC
    // records are handed out.
    explicit SearcherLibrary(QString recordSyntax = QStringLiteral("USmarc"));
    ~SearcherLibrary() override;

    // Set-up failures (a port that is not a number, a refused option, an empty
    // or malformed query) raise; a failure to connect or search is the result
    // text, the toolkit's message ("Connect failed", a server's diagnostic).
    QString startBlockingSearch(const Dictionary& searchParameters, qint16 startIndex,
                                qint16& numRecsToDownload) override;
    // The rendering of a USMARC record, the empty text for any other syntax;
    // a failure to fetch raises.
    QString Record(qint16 index) override;
    // Drops the connection: the next search connects anew.
    void Reset() override;

    // The connection of this run, when one is made.
    const ZoomConnection* connection() const { return mConnection.get(); }

private:
    void PrepareConnection(const Dictionary& searchParameters, qint16 startIndex, qint16 numRecsToDownload);

    std::unique_ptr<ZoomFactory> mFactory;
    std::shared_ptr<ZoomConnection> mConnection;
    std::shared_ptr<ZoomResultSet> mResultSet;
    QString recordSyntax_{};
};

}  // namespace quillo::huntworker
