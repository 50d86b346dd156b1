#pragma once
// ZTestServer: the YAZ toolkit's test server (yaz-ztest) as a Z39.50
// catalogue for tests, started on a free port (or a given one) of 127.0.0.1,
// or of the address "localhost" resolves to first, and stopped with the object.
// It runs in one process (no forked sessions), so stopping it ends every session.
//
//     quillo::test::ZTestServer server;                  // listening at once
//     ASSERT_TRUE(server.isRunning());
//     server.host(), server.port()                       // "127.0.0.1", 40123
//     server.serverEntry()                               // "127.0.0.1:40123/Default"
//     server.log()                                       // its log: sessions, queries
//     server.sessions()                                  // sessions opened so far
//     server.stop();
//
// A machine without yaz-ztest fails the test that asks, never skips it:
//     ASSERT_TRUE(server.isRunning()) << server.startFailure().toStdString();
// names scripts/setup-deps, which installs it (Debian package yaz).
//
// What yaz-ztest answers, with the database "Default" (any other name, such as
// "Nothing", gives the diagnostic "Database unavailable"):
// - a query on a number, "@attr 1=4 12", has that many hits ("@attr 1=4 40000":
//   40000); a query on a word has a number of hits derived from the word;
// - every record is one of a few fixed USMARC records in ASCII (with
//   "preferredRecordSyntax" "SUTRS", text records); the first one is 366 bytes
//   long and renders with the lines "100 10 $a Jack Collins" and
//   "245 10 $a How to program a computer";
// - the toolkit asks for no record past the hit count: there is none there;
// - the 24 built-in records repeat after the 24th; among them "The Computer
//   Bible" (4th), "The Puget Sound Region" with its "490" series (5th) and
//   workshop proceedings whose statements of responsibility run to several
//   clauses (3rd, 6th, 7th); tests/search/data/ztest/ keeps some renderings;
// - databases whose names start with "db" are served like "Default"; "Slow"
//   waits before answering ("Slow5": five seconds); options may follow a "?"
//   in the database name ("Default?search-delay=1", "fetch-delay",
//   "present-delay", "seed");
// - a closed port gives "Connect failed" (10000) with "host:port" as its
//   additional information; ZOOM_query_prefix refuses "@and x".
// The log has one "[session] Session - OK" line a connection and one
// "[request] Search" line a search, with the query's bytes as they arrived.
#include <QByteArray>
#include <QString>

#include <memory>

class QProcess;

namespace quillo::test {

class ZTestServer {
public:
    // A port that nothing listens on at the moment of asking.
    static quint16 freePort();

    // Starts the server on `port` (0: a free one) of `host`.
    explicit ZTestServer(quint16 port = 0, QString host = QStringLiteral("127.0.0.1"));
    ~ZTestServer();
    ZTestServer(const ZTestServer&) = delete;
    ZTestServer& operator=(const ZTestServer&) = delete;

    bool isRunning() const;
    // Why the server is not running: empty while it runs.
    QString startFailure() const;
    const QString& host() const { return host_; }
    quint16 port() const { return port_; }
    // The server as a catalogue entry names it: "host:port/Default".
    QString serverEntry() const;
    void stop();

    QByteArray log() const;
    int sessions() const;

private:
    void start();

    QString host_;
    quint16 port_ = 0;
    QString logPath_;
    bool started_ = false;
    std::unique_ptr<QProcess> process_;
};

}  // namespace quillo::test
