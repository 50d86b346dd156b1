#pragma once
// The HTTP component over Qt's network access manager. Each component has a
// manager of its own, made on the thread that first uses it, so components
// work on any thread that runs an event loop.
//
// Qt reports less of a request's progress than the states name. The states
// raised are: 4 when the socket starts connecting, 5 and then 7 once the
// request has been written (a connection exists by then), and 0 when the
// request ends (answer, failure, time-out or abort). "https" addresses use
// TLS with Qt's certificate checks. A post goes out once: when the service
// closes the connection without answering, it is not sent again (Qt would
// otherwise repeat it on a new connection) and ends as a failure. Qt's own
// network thread reads the socket; the answer reaches this object a piece at
// a time, each taken at once, and an answer beyond the reply limit is
// aborted as soon as its length shows it.
#include "services/http/HttpComponent.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkReply;

namespace quillo::http {

class NetworkComponent : public QObject, public HttpComponent {
public:
    NetworkComponent();
    ~NetworkComponent() override;

    void setTimeLimit(int seconds) override { timeLimit_ = seconds; }
    void setUrl(const QString& url) override { url_ = url; }
    QString url() const override { return url_; }
    int state() const override { return state_; }
    void abort() override;
    void get() override;
    void post(const QByteArray& body, const HeaderList& headers = {}) override;
    QString response() const override { return response_; }

private:
    void start(const QByteArray& verb, const QByteArray& body, const HeaderList& headers);
    void setState(int state);
    void onFinished();
    // Takes what has come of the answer; false when it was refused as too long.
    bool takeArrived();
    void refuseTooLong(qint64 length);
    void dropReply();

    QNetworkAccessManager* manager_ = nullptr;
    QPointer<QNetworkReply> reply_;
    QTimer limit_;
    QString url_;
    QString response_;
    QByteArray arrived_;  // the answer's bytes so far
    int state_ = httpCompleted;
    int timeLimit_ = kDefaultTimeLimit;
    quint64 generation_ = 0;  // counts requests, so a stale event is dropped
};

}  // namespace quillo::http
