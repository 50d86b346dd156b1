#pragma once
// FakeService: a stand-in for the product's web service, for tests.
//
// It is a small HTTP/1.1 server on 127.0.0.1 at a free port, run on a thread
// of its own inside the test process, so a test may block its own thread (a
// synchronous post, a nested event loop) and the service still answers. It
// records every request it receives and answers each from a script that the
// test sets. Nothing leaves the machine, and no outside process is started.
//
// How a test uses it:
//
//     quillo::test::FakeService service;                 // listening at once
//     service.respond(FakeResponse::text("OK"));          // default answer
//     service.enqueue(FakeResponse::text("first"));       // next answers, in order
//     service.enqueue(FakeResponse::slow(2000, "late"));  // answers after 2 s
//     service.enqueue(FakeResponse::drop());              // closes without answer
//     service.enqueue(FakeResponse::malformed());         // answers garbage
//     service.enqueue(FakeResponse::hang());              // never answers
//     service.enqueue(FakeResponse::stream(64 << 20, "1~~~", "x"));  // 64 MB, made as it goes
//     auto held = FakeResponse::stream(64 << 20, "1~~~", "x", false); // no Content-Length: ends at close
//     held.holdAtBytes = 1 << 20;                         // stops after 1 MB ...
//     service.releaseStreams();                           // ... until the test lets it go on
//     service.setHandler([](const FakeRequest& r) {       // or decide per request
//         return r.path == "/search" ? FakeResponse::text("hits")
//                                    : FakeResponse::withStatus(404); });
//
//     QString site = service.url("/sync.php?user=ann");   // http://127.0.0.1:<port>/sync.php?...
//     ... run the code under test against `site` ...
//
//     ASSERT_TRUE(service.waitForRequests(1));            // pumps this thread's events
//     FakeRequest r = service.requests().at(0);
//     r.method, r.path, r.query                           // "POST", "/sync.php", "user=ann"
//     r.header("Content-Type"), r.body                    // raw header and body bytes
//     r.field("name")                                     // a form field: url-encoded body or
//                                                         //   a multipart part without file name
//     r.file("fileToUpload")                              // a multipart file part (name, fileName, data)
//     r.queryValue("user")                                // a query value, percent-decoded bytes
//
// Order of answers: a handler, when set, decides every answer; otherwise the
// queue of enqueued answers is used up first, then the default answer (200
// with an empty body unless `respond` set another). The handler runs on the
// service's thread: it must not touch the test's objects without a lock.
// A request is recorded once the handler has returned, so what the handler
// did is visible as soon as `waitForRequests` sees the request.
// Values come back as raw bytes, exactly as the client sent them; decoding
// text (for example Windows-1252) is the test's business. Every answer
// closes its connection ("Connection: close"). Request bodies must carry a
// Content-Length (chunked uploads are not understood).
// A streamed answer declares its whole length and is written a chunk at a
// time as the client takes it, never held whole; `streamedBytes` counts its
// body bytes written so far and `streamEnded` tells whether all of them went
// out, so a test sees where a client stopped reading. Paced, it writes a
// chunk of 256 KB at a time, as a network delivers one, so that the client
// sees it arrive piece by piece.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

namespace quillo::test {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// One part of a multipart/form-data body.
struct FormPart {
    QByteArray name;      // name="..." of Content-Disposition
    QByteArray fileName;  // filename="..." (empty for a plain field)
    bool hasFileName = false;
    QByteArray contentType;  // the part's own Content-Type, if any
    QByteArray data;         // the part's bytes, without the closing CR LF
};

struct FakeRequest {
    QByteArray method;   // "GET", "POST", ...
    QByteArray target;   // the request target as sent: path and query
    QByteArray path;     // target up to "?"
    QByteArray query;    // target behind "?", raw
    HeaderList headers;  // in the order received
    QByteArray body;

    // Form fields of an application/x-www-form-urlencoded body (decoded
    // bytes), in order.
    QList<QPair<QByteArray, QByteArray>> formFields;
    // Parts of a multipart/form-data body, in order.
    QList<FormPart> parts;

    // The first header of that name (compared without regard to case).
    QByteArray header(const QByteArray& name) const;
    // A form field: from the url-encoded body, else a multipart part without
    // a file name. Empty when missing.
    QByteArray field(const QByteArray& name) const;
    bool hasField(const QByteArray& name) const;
    // The multipart part of that name that carries a file name, or nullptr.
    const FormPart* file(const QByteArray& name) const;
    // A query value, percent-decoded ("+" is a space). Empty when missing.
    QByteArray queryValue(const QByteArray& name) const;
};

struct FakeResponse {
    enum class Kind {
        Normal,     // status line, headers and body
        Drop,       // the connection is closed without any answer
        Malformed,  // bytes that are no HTTP answer, then close
        Hang,       // no answer at all; the connection stays open
        Stream,     // `body`, then `filler` again and again up to `streamBytes`
    };
    Kind kind = Kind::Normal;
    int status = 200;
    HeaderList headers;  // extra headers (Content-Length is added)
    QByteArray body;
    int delayMs = 0;  // wait this long before answering (or dropping)
    QByteArray filler;
    qint64 streamBytes = 0;
    bool declareLength = true;  // a streamed answer's Content-Length; without it the close ends the body
    qint64 holdAtBytes = -1;    // a streamed answer waits there for releaseStreams()
    int paceMs = 0;             // a streamed answer's chunks this far apart, as a network spaces them

    static FakeResponse text(const QByteArray& body, int status = 200);
    static FakeResponse withStatus(int code, const QByteArray& body = {});
    static FakeResponse slow(int delayMs, const QByteArray& body);
    static FakeResponse drop(int delayMs = 0);
    static FakeResponse malformed();
    static FakeResponse hang();
    static FakeResponse stream(qint64 totalBytes, const QByteArray& head, const QByteArray& filler,
                               bool declareLength = true);
};

// "%XX" and "+" decoding of a query or form value into bytes.
QByteArray percentDecode(const QByteArray& text);

class FakeService {
public:
    FakeService();
    ~FakeService();
    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;

    quint16 port() const;
    // "http://127.0.0.1:<port>" followed by `pathAndQuery` (which should
    // begin with "/").
    QString url(const QString& pathAndQuery = QStringLiteral("/")) const;

    using Handler = std::function<FakeResponse(const FakeRequest&)>;
    void setHandler(Handler handler);
    void respond(const FakeResponse& response);
    void enqueue(const FakeResponse& response);

    QList<FakeRequest> requests() const;
    int requestCount() const;
    // Connections accepted so far (also those that never sent a request).
    int connectionCount() const;
    // Waits, pumping the calling thread's events, until at least `count`
    // requests have arrived; false after `timeoutMs`.
    bool waitForRequests(int count, int timeoutMs = 5000) const;
    // Forgets the recorded requests (the script stays).
    void clearRequests();
    // Body bytes of streamed answers written so far; whether the last
    // streamed answer was written whole.
    qint64 streamedBytes() const;
    bool streamEnded() const;
    // Lets streamed answers held at their holdAtBytes go on.
    void releaseStreams();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace quillo::test
