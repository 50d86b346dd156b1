#include "tests/support/FakeService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <functional>
#include <mutex>
#include <stdexcept>

namespace quillo::test {

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// The value of a parameter such as boundary=... or name="..." in a header
// value; quotes are taken off.
QByteArray headerParam(const QByteArray& value, const QByteArray& param, bool* found = nullptr)
{
    if (found)
        *found = false;
    const QList<QByteArray> pieces = value.split(';');
    for (const QByteArray& raw : pieces) {
        const QByteArray piece = raw.trimmed();
        const int eq = piece.indexOf('=');
        if (eq < 0 || piece.left(eq).trimmed().toLower() != param)
            continue;
        QByteArray v = piece.mid(eq + 1).trimmed();
        if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
            v = v.mid(1, v.size() - 2);
        if (found)
            *found = true;
        return v;
    }
    return {};
}

QList<FormPart> parseMultipart(const QByteArray& body, const QByteArray& boundary)
{
    QList<FormPart> parts;
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        qsizetype start = pos + delimiter.size();
        if (body.mid(start, 2) == "--")
            break;  // closing delimiter
        if (body.mid(start, 2) == "\r\n")
            start += 2;
        const qsizetype next = body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            break;
        const QByteArray section = body.mid(start, next - start);
        const qsizetype headEnd = section.indexOf("\r\n\r\n");
        FormPart part;
        const QByteArray head = headEnd >= 0 ? section.left(headEnd) : QByteArray();
        part.data = headEnd >= 0 ? section.mid(headEnd + 4) : section;
        for (const QByteArray& line : head.split('\n')) {
            const QByteArray l = line.trimmed();
            const int colon = l.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = l.left(colon).trimmed().toLower();
            const QByteArray value = l.mid(colon + 1).trimmed();
            if (name == "content-disposition") {
                part.name = headerParam(value, "name");
                part.fileName = headerParam(value, "filename", &part.hasFileName);
            } else if (name == "content-type") {
                part.contentType = value;
            }
        }
        parts.append(part);
        pos = next + 2;
    }
    return parts;
}

QList<QPair<QByteArray, QByteArray>> parsePairs(const QByteArray& text)
{
    QList<QPair<QByteArray, QByteArray>> pairs;
    for (const QByteArray& piece : text.split('&')) {
        if (piece.isEmpty())
            continue;
        const int eq = piece.indexOf('=');
        if (eq < 0)
            pairs.append({percentDecode(piece), {}});
        else
            pairs.append({percentDecode(piece.left(eq)), percentDecode(piece.mid(eq + 1))});
    }
    return pairs;
}

}  // namespace

QByteArray percentDecode(const QByteArray& text)
{
    QByteArray plus = text;
    plus.replace('+', ' ');
    return QByteArray::fromPercentEncoding(plus);
}

QByteArray FakeRequest::header(const QByteArray& name) const
{
    const QByteArray wanted = name.toLower();
    for (const auto& h : headers)
        if (h.first.toLower() == wanted)
            return h.second;
    return {};
}

QByteArray FakeRequest::field(const QByteArray& name) const
{
    for (const auto& f : formFields)
        if (f.first == name)
            return f.second;
    for (const FormPart& p : parts)
        if (p.name == name && !p.hasFileName)
            return p.data;
    return {};
}

bool FakeRequest::hasField(const QByteArray& name) const
{
    for (const auto& f : formFields)
        if (f.first == name)
            return true;
    for (const FormPart& p : parts)
        if (p.name == name && !p.hasFileName)
            return true;
    return false;
}

const FormPart* FakeRequest::file(const QByteArray& name) const
{
    for (const FormPart& p : parts)
        if (p.name == name && p.hasFileName)
            return &p;
    return nullptr;
}

QByteArray FakeRequest::queryValue(const QByteArray& name) const
{
    for (const auto& pair : parsePairs(query))
        if (pair.first == name)
            return pair.second;
    return {};
}

FakeResponse FakeResponse::text(const QByteArray& body, int status)
{
    FakeResponse r;
    r.status = status;
    r.body = body;
    r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/plain; charset=windows-1252")));
    return r;
}

FakeResponse FakeResponse::withStatus(int code, const QByteArray& body) { return text(body, code); }

FakeResponse FakeResponse::slow(int delayMs, const QByteArray& body)
{
    FakeResponse r = text(body);
    r.delayMs = delayMs;
    return r;
}

FakeResponse FakeResponse::drop(int delayMs)
{
    FakeResponse r;
    r.kind = Kind::Drop;
    r.delayMs = delayMs;
    return r;
}

FakeResponse FakeResponse::malformed()
{
    FakeResponse r;
    r.kind = Kind::Malformed;
    return r;
}

FakeResponse FakeResponse::hang()
{
    FakeResponse r;
    r.kind = Kind::Hang;
    return r;
}

FakeResponse FakeResponse::stream(qint64 totalBytes, const QByteArray& head, const QByteArray& filler,
                                  bool declareLength)
{
    FakeResponse r = text(head);
    r.declareLength = declareLength;
    r.kind = Kind::Stream;
    r.filler = filler.isEmpty() ? QByteArray("x") : filler;
    r.streamBytes = totalBytes;
    return r;
}

struct FakeService::Impl {
    mutable std::mutex mutex;
    QList<FakeRequest> requests;
    Handler handler;
    QList<FakeResponse> queue;
    FakeResponse fallback;
    int connections = 0;
    qint64 streamed = 0;
    bool streamEnded = false;
    bool streamsReleased = false;
    // Each held stream's way on, run on the service's thread.
    QList<std::function<void()>> heldStreams;

    QThread thread;
    QObject* anchor = nullptr;  // lives on `thread`; owns the server and sockets
    quint16 port = 0;

    // The request is recorded once its answer is decided, so that a test
    // which saw it arrive also sees what the handler did with it.
    FakeResponse answerFor(const FakeRequest& request)
    {
        Handler h;
        {
            std::lock_guard lock(mutex);
            if (!handler) {
                requests.append(request);
                if (!queue.isEmpty())
                    return queue.takeFirst();
                return fallback;
            }
            h = handler;
        }
        FakeResponse response = h(request);
        std::lock_guard lock(mutex);
        requests.append(request);
        return response;
    }

    // Parses one request out of `buffer`; false while it is incomplete.
    static bool parseRequest(const QByteArray& buffer, FakeRequest& out)
    {
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return false;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        out.method = requestLine.value(0);
        out.target = requestLine.value(1);
        const int q = out.target.indexOf('?');
        out.path = q < 0 ? out.target : out.target.left(q);
        out.query = q < 0 ? QByteArray() : out.target.mid(q + 1);
        out.headers.clear();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
            const int colon = line.indexOf(':');
            if (colon > 0)
                out.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
        const qsizetype length = out.header("Content-Length").toLongLong();
        if (buffer.size() - (headEnd + 4) < length)
            return false;
        out.body = buffer.mid(headEnd + 4, length);
        const QByteArray type = out.header("Content-Type");
        if (type.toLower().startsWith("application/x-www-form-urlencoded"))
            out.formFields = parsePairs(out.body);
        else if (type.toLower().startsWith("multipart/form-data"))
            out.parts = parseMultipart(out.body, headerParam(type, "boundary"));
        return true;
    }

    // Writes a streamed answer's body as the client takes it: the socket's
    // buffer is topped up to a little more than a chunk, no more.
    void stream(QTcpSocket* socket, const FakeResponse& response)
    {
        constexpr qint64 kChunk = 256 * 1024;
        QByteArray chunk;
        while (chunk.size() < kChunk)
            chunk += response.filler;
        auto sent = std::make_shared<qint64>(0);
        QPointer<QTcpSocket> guard(socket);
        const auto topUp = [this, socket, response, chunk, sent, guard] {
            while (*sent < response.streamBytes && socket->bytesToWrite() < kChunk &&
                   socket->state() == QAbstractSocket::ConnectedState) {
                if (response.holdAtBytes >= 0 && *sent >= response.holdAtBytes && !released()) {
                    // Once written out, the socket stays quiet until released.
                    std::lock_guard lock(mutex);
                    heldStreams.append([socket, guard] {
                        if (guard)
                            emit socket->bytesWritten(0);
                    });
                    return;
                }
                const QByteArray& next = *sent < response.body.size() ? response.body : chunk;
                const qint64 from = *sent < response.body.size() ? *sent : 0;
                const QByteArray piece =
                    next.mid(from, std::min<qint64>(next.size() - from, response.streamBytes - *sent));
                socket->write(piece);
                *sent += piece.size();
                {
                    std::lock_guard lock(mutex);
                    streamed += piece.size();
                    streamEnded = *sent >= response.streamBytes;
                }
                if (response.paceMs > 0)
                    break;  // one chunk a beat
            }
            if (*sent >= response.streamBytes) {
                socket->disconnectFromHost();
            } else if (response.paceMs > 0 && socket->state() == QAbstractSocket::ConnectedState) {
                QTimer::singleShot(response.paceMs, socket, [socket, guard] {
                    if (guard)
                        emit socket->bytesWritten(0);
                });
            }
        };
        {
            std::lock_guard lock(mutex);
            streamEnded = false;
        }
        // Paced, only the pace's timer asks for the next chunk (through the
        // same signal); otherwise each write that drains asks.
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [topUp, response](qint64 written) {
            if (response.paceMs == 0 || written == 0)
                topUp();
        });
        QByteArray head = "HTTP/1.1 200 OK\r\n";
        for (const auto& h : response.headers)
            head += h.first + ": " + h.second + "\r\n";
        if (response.declareLength)
            head += "Content-Length: " + QByteArray::number(response.streamBytes) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        topUp();
    }

    bool released()
    {
        std::lock_guard lock(mutex);
        return streamsReleased;
    }

    void send(QTcpSocket* socket, const FakeResponse& response)
    {
        switch (response.kind) {
        case FakeResponse::Kind::Stream:
            stream(socket, response);
            return;
        case FakeResponse::Kind::Hang:
            return;
        case FakeResponse::Kind::Drop:
            socket->abort();
            return;
        case FakeResponse::Kind::Malformed:
            socket->write("THIS IS NO HTTP ANSWER\r\n\r\n\x01\x02");
            socket->disconnectFromHost();
            return;
        case FakeResponse::Kind::Normal:
            break;
        }
        QByteArray out =
            "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
        for (const auto& h : response.headers)
            out += h.first + ": " + h.second + "\r\n";
        out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n";
        out += response.body;
        socket->write(out);
        socket->disconnectFromHost();
    }

    void accept(QTcpServer* server)
    {
        while (QTcpSocket* socket = server->nextPendingConnection()) {
            {
                std::lock_guard lock(mutex);
                ++connections;
            }
            auto buffer = std::make_shared<QByteArray>();
            auto done = std::make_shared<bool>(false);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, done] {
                *buffer += socket->readAll();
                if (*done)
                    return;
                FakeRequest request;
                if (!parseRequest(*buffer, request))
                    return;
                *done = true;
                const FakeResponse response = answerFor(request);
                if (response.delayMs > 0)
                    QTimer::singleShot(response.delayMs, socket, [this, socket, response] { send(socket, response); });
                else
                    send(socket, response);
            });
        }
    }
};

FakeService::FakeService() : d(std::make_unique<Impl>())
{
    d->thread.setObjectName(QStringLiteral("FakeService"));
    d->thread.start();
    d->anchor = new QObject;
    d->anchor->moveToThread(&d->thread);
    bool listening = false;
    QMetaObject::invokeMethod(
        d->anchor,
        [this, &listening] {
            auto* server = new QTcpServer(d->anchor);
            QObject::connect(server, &QTcpServer::newConnection, server, [this, server] { d->accept(server); });
            listening = server->listen(QHostAddress::LocalHost, 0);
            d->port = server->serverPort();
        },
        Qt::BlockingQueuedConnection);
    if (!listening) {
        d->thread.quit();
        d->thread.wait();
        throw std::runtime_error("FakeService: cannot listen on 127.0.0.1");
    }
}

FakeService::~FakeService()
{
    QObject* anchor = d->anchor;
    QMetaObject::invokeMethod(
        anchor, [anchor] { delete anchor; }, Qt::BlockingQueuedConnection);
    d->thread.quit();
    d->thread.wait();
}

quint16 FakeService::port() const { return d->port; }

QString FakeService::url(const QString& pathAndQuery) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(d->port).arg(pathAndQuery);
}

void FakeService::setHandler(Handler handler)
{
    std::lock_guard lock(d->mutex);
    d->handler = std::move(handler);
}

void FakeService::respond(const FakeResponse& response)
{
    std::lock_guard lock(d->mutex);
    d->fallback = response;
}

void FakeService::enqueue(const FakeResponse& response)
{
    std::lock_guard lock(d->mutex);
    d->queue.append(response);
}

QList<FakeRequest> FakeService::requests() const
{
    std::lock_guard lock(d->mutex);
    return d->requests;
}

int FakeService::requestCount() const
{
    std::lock_guard lock(d->mutex);
    return int(d->requests.size());
}

int FakeService::connectionCount() const
{
    std::lock_guard lock(d->mutex);
    return d->connections;
}

bool FakeService::waitForRequests(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (requestCount() < count) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

void FakeService::clearRequests()
{
    std::lock_guard lock(d->mutex);
    d->requests.clear();
}

void FakeService::releaseStreams()
{
    QList<std::function<void()>> held;
    {
        std::lock_guard lock(d->mutex);
        d->streamsReleased = true;
        held.swap(d->heldStreams);
    }
    QMetaObject::invokeMethod(
        d->anchor,
        [held] {
            for (const auto& goOn : held)
                goOn();
        },
        Qt::QueuedConnection);
}

qint64 FakeService::streamedBytes() const
{
    std::lock_guard lock(d->mutex);
    return d->streamed;
}

bool FakeService::streamEnded() const
{
    std::lock_guard lock(d->mutex);
    return d->streamEnded;
}

}  // namespace quillo::test
