#pragma once
// The result set of one search. It holds the connection that made it, and
// every record taken from it holds the set, so neither is freed while in use.
#include "search/worker/zoom/ZoomRecord.h"

#include <QString>
#include <yaz/zoom.h>

#include <memory>

namespace quillo::huntworker {

class ZoomConnection;

class ZoomResultSet : public std::enable_shared_from_this<ZoomResultSet> {
public:
    explicit ZoomResultSet(std::shared_ptr<ZoomConnection> connection);
    ~ZoomResultSet();
    ZoomResultSet(const ZoomResultSet&) = delete;
    ZoomResultSet& operator=(const ZoomResultSet&) = delete;

    QString Class() const { return QStringLiteral("ZoomResultSet"); }

    // The number of hits; 6 (overflow) when it does not fit 32 bits.
    qint32 GetSize() const;
    // The record at a 0-based position, fetched when the search did not bring
    // it; 102 for a toolkit failure, 104 when there is no record there.
    ZoomRecord GetRecord(qint32 which);

    int ErrorCode() const;
    QString errorMessage() const;
    QString AdditionalInfo() const;

    // Takes the toolkit's handle, freeing the one held before.
    void setHandle(ZOOM_resultset handle);
    ZOOM_resultset Handle() const { return handle_; }
    const std::shared_ptr<ZoomConnection>& Connection() const { return connection_; }

private:
    ZOOM_resultset handle_ = nullptr;
    std::shared_ptr<ZoomConnection> connection_;
};

}  // namespace quillo::huntworker
