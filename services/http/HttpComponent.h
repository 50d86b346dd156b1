#pragma once
// The HTTP component that carries the requests of the request workers and of
// the connectivity test. `NetworkComponent` is the real one (Qt's network
// access manager); tests can put a scripted one in its place through a
// `ComponentFactory`.
//
// What every implementation guarantees to its owner:
//   - `get` and `post` return at once; `onState` is called later, on the
//     owner's thread, from its event loop, at each change of state, never
//     from inside `get` or `post`;
//   - every request ends with state 0 (`httpCompleted`) within its time
//     limit, also when no answer comes;
//   - when state 0 follows a request, `response()` holds the text of a 2xx
//     answer (Windows-1252), and is empty after a failure, another status,
//     a time-out or an abort;
//   - right after `abort` the state is 0; the owner is still told of that
//     change by `onState`, later, from the event loop;
//   - an answer longer than `kReplyLimit` is refused while it arrives: the
//     request ends as a failure once its declared length or the bytes that
//     came exceed the limit, and nothing more of it is read.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

namespace quillo::http {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

class HttpComponent {
public:
    enum State {
        httpCompleted = 0,
        httpStartingRequest = 1,
        httpResolvingHost = 2,
        httpHostResolved = 3,
        httpConnecting = 4,
        httpConnected = 5,
        httpRequesting = 6,
        httpRequestSent = 7,
        httpReceivingResponse = 8,
        httpResponseReceived = 9,
        httpClosing = 10,
        httpClosed = 11,
        httpError = 12,
        httpResponseCompleted = 13,
        httpAborting = 14,
    };
    // The names of the fifteen states, for the log.
    static QString stateName(int state);

    // The time limit of a request, in seconds, unless set otherwise.
    static constexpr int kDefaultTimeLimit = 59;
    // The longest answer a request takes, in bytes. Every answer of the
    // service is a short text, but for one: the shared database's full list
    // (a rebuild, or a new computer's first synchronisation), at most
    // 32,767 records (its count is a 16-bit number), each a reference's
    // fields of a few hundred characters, form-encoded. 16 MB holds that
    // list at about 500 bytes a record, many times what a person's
    // references make. A larger answer is no answer of the protocol, and
    // taking it whole would hold the caller's thread and the memory its
    // text takes, several times its size, for nothing.
    static constexpr qint64 kReplyLimit = qint64(16) * 1024 * 1024;

    virtual ~HttpComponent() = default;

    virtual void setTimeLimit(int seconds) = 0;
    virtual void setUrl(const QString& url) = 0;
    virtual QString url() const = 0;
    virtual int state() const = 0;
    virtual void abort() = 0;
    virtual void get() = 0;
    // POSTs `body` to the URL. Without `headers` it is a form post
    // (application/x-www-form-urlencoded); otherwise `headers` are sent with
    // it (a multipart post gives its Content-Type there).
    virtual void post(const QByteArray& body, const HeaderList& headers = {}) = 0;
    // The answer's text once the state is 0 (see above).
    virtual QString response() const = 0;

    // The component's State event.
    std::function<void()> onState;
};

using ComponentFactory = std::function<std::unique_ptr<HttpComponent>()>;

// Makes NetworkComponents.
ComponentFactory networkComponentFactory();

}  // namespace quillo::http
