#pragma once
// A scripted HTTP component for the client's logic: it sends nothing, keeps
// every request it is given and moves through the states as the test says,
// always from the event loop, like the real one.
#include "services/http/HttpComponent.h"
#include "services/http/IHttp.h"
#include "platform/automation/Object.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace quillo::http::test {

// A caller of the client that keeps every reply it is handed.
struct Caller : quillo::Object, IPostComplete {
    QStringList replies;
    void PostComplete(QString& str) override { replies << str; }
};

// Runs the event loop until `done` holds; false after `timeoutMs`.
inline bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

// Runs the event loop for a while, so that anything due happens.
inline void pumpFor(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class ScriptedNet;

class ScriptedComponent : public QObject, public HttpComponent {
public:
    explicit ScriptedComponent(ScriptedNet* net) : net_(net) {}
    ~ScriptedComponent() override;

    void setTimeLimit(int seconds) override { timeLimit = seconds; }
    void setUrl(const QString& u) override { url_ = u; }
    QString url() const override { return url_; }
    int state() const override { return state_; }
    void abort() override;
    void get() override { start("GET", {}, {}); }
    void post(const QByteArray& b, const HeaderList& h = {}) override { start("POST", b, h); }
    QString response() const override { return response_; }

    // Ends the request from the event loop with this answer.
    void finish(const QString& reply);
    // Moves to `state` from the event loop.
    void raise(int state);

    QByteArray verb;
    QByteArray body;
    HeaderList headers;
    int timeLimit = 0;
    int aborts = 0;

private:
    void start(const QByteArray& v, const QByteArray& b, const HeaderList& h);
    void set(int state)
    {
        state_ = state;
        if (onState)
            onState();
    }

    ScriptedNet* net_;
    QString url_;
    QString response_;
    int state_ = httpCompleted;
    bool stubborn_ = false;
};

// What the scripted components do with a request.
struct Script {
    enum Kind {
        Reply,       // connected, sent, then ended with `reply`
        Hold,        // connected and sent; ends when the test calls finish()
        FailUnsent,  // ends at once without being sent, empty answer
        Stubborn,    // like Hold, and an abort does not end it at once
    };
    Kind kind = Reply;
    QString reply;
};

class ScriptedNet {
public:
    // What each request gets; by default Reply with "OK".
    std::function<Script(const ScriptedComponent&)> script = [](const ScriptedComponent&) {
        return Script{Script::Reply, QStringLiteral("OK")};
    };
    // Every request started, in order (components stay listed after their
    // destruction as null pointers).
    QList<QPointer<ScriptedComponent>> started;
    QList<QString> startedUrls;
    QList<QByteArray> startedBodies;
    int aborts = 0;       // abort calls on busy components
    int lateEndings = 0;  // stubborn requests that ended after their abort

    // The request has ended (or its component is gone with its worker).
    bool ended(int i) const { return !started.value(i) || started.value(i)->state() == 0; }

    ComponentFactory factory()
    {
        return [this] { return std::unique_ptr<HttpComponent>(new ScriptedComponent(this)); };
    }
    int count() const { return int(started.size()); }
    ScriptedComponent* at(int i) const { return started.value(i); }

private:
    friend class ScriptedComponent;
    void record(ScriptedComponent* c)
    {
        started.append(c);
        startedUrls.append(c->url());
        startedBodies.append(c->body);
    }
};

inline ScriptedComponent::~ScriptedComponent() { onState = nullptr; }

inline void ScriptedComponent::start(const QByteArray& v, const QByteArray& b, const HeaderList& h)
{
    verb = v;
    body = b;
    headers = h;
    response_.clear();
    state_ = httpStartingRequest;
    net_->record(this);
    const Script s = net_->script(*this);
    if (s.kind == Script::FailUnsent) {
        raise(httpCompleted);
        return;
    }
    stubborn_ = s.kind == Script::Stubborn;
    QTimer::singleShot(0, this, [this, s] {
        if (state_ == httpCompleted)
            return;
        set(httpConnected);
        if (state_ == httpConnected)
            set(httpRequestSent);
        if (s.kind == Script::Reply && state_ == httpRequestSent)
            finish(s.reply);
    });
}

inline void ScriptedComponent::finish(const QString& reply)
{
    QTimer::singleShot(0, this, [this, reply] {
        if (state_ == httpCompleted)
            return;
        response_ = reply;
        set(httpCompleted);
    });
}

inline void ScriptedComponent::raise(int state)
{
    QTimer::singleShot(0, this, [this, state] { set(state); });
}

inline void ScriptedComponent::abort()
{
    ++aborts;
    if (state_ == httpCompleted)
        return;
    ++net_->aborts;
    if (stubborn_) {
        // Ends a little later, without an answer.
        QTimer::singleShot(20, this, [this] {
            if (state_ != httpCompleted) {
                ++net_->lateEndings;
                set(httpCompleted);
            }
        });
        return;
    }
    state_ = httpCompleted;
    response_.clear();
    raise(httpCompleted);
}

}  // namespace quillo::http::test
