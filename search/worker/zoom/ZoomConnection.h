#pragma once
// One Z39.50 connection of the toolkit's ZOOM layer. The handle is made with
// the object and freed with it; a result set holds its connection, so the
// connection goes only after every result set it made. Every call blocks until
// the toolkit returns; the toolkit's own limit (30 seconds an operation) is the
// only time-out, since no "timeout" option is set. Texts go to the toolkit in
// Windows-1252 and come back from it; one connection is used by one thread.
#include <QString>
#include <yaz/zoom.h>

#include <memory>

namespace quillo::huntworker {

class ZoomQuery;
class ZoomResultSet;

class ZoomConnection : public std::enable_shared_from_this<ZoomConnection> {
public:
    ZoomConnection();
    ~ZoomConnection();
    ZoomConnection(const ZoomConnection&) = delete;
    ZoomConnection& operator=(const ZoomConnection&) = delete;

    QString Class() const { return QStringLiteral("ZoomConnection"); }

    // Where `Connect` goes; changing them once connected changes nothing.
    const QString& Host() const { return host_; }
    void setHost(const QString& host) { host_ = host; }
    qint32 Port() const { return port_; }
    void setPort(qint32 port) { port_ = port; }
    bool isConnected() const { return connected_; }

    // Opens the connection unless it is open; a failed attempt raises 102 and
    // leaves it closed, so the next `Search` tries again.
    void Connect();
    // Connects when needed, runs the query and gives the result set, which
    // holds this connection. A toolkit failure raises 102 and frees the set.
    std::shared_ptr<ZoomResultSet> Search(const ZoomQuery& query);
    // One of the toolkit's option names (105 for any other) and its value; an
    // error left by an earlier call is not raised again here.
    void SetOption(const QString& name, const QString& value);

    int ErrorCode() const;
    QString errorMessage() const;  // "No error" when ErrorCode is 0
    QString AdditionalInfo() const;
    // Raises 102 with the code, message and additional information when the
    // last toolkit call left an error.
    void CheckError() const;

    ZOOM_connection Handle() const { return handle_; }

private:
    QString host_ = QStringLiteral("localhost");
    qint32 port_ = 210;
    bool connected_ = false;
    ZOOM_connection handle_ = nullptr;
};

}  // namespace quillo::huntworker
