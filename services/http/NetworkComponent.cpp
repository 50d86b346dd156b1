#include "services/http/NetworkComponent.h"

#include "platform/automation/Ansi.h"
#include "services/http/HttpLog.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>
#include <cstring>

namespace quillo::http {

namespace {

// A request body that can be read once. When a connection closes before the
// answer, Qt's network layer sends the request again on a new connection, on
// the assumption that the service never saw it; a service that took a post
// and then dropped the connection would act on it twice. A body that cannot
// be rewound makes that second send fail, and the request ends as a failure.
class OnceReadBody : public QIODevice {
public:
    OnceReadBody(QByteArray data, QObject* parent) : QIODevice(parent), data_(std::move(data))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return data_.size(); }
    bool seek(qint64 pos) override { return (!read_ || pos == this->pos()) && QIODevice::seek(pos); }
    bool reset() override { return !read_ && QIODevice::reset(); }

protected:
    qint64 readData(char* out, qint64 maxSize) override
    {
        const qint64 at = pos();
        const qint64 n = std::min(maxSize, qint64(data_.size()) - at);
        if (n <= 0)
            return at >= data_.size() ? -1 : 0;
        read_ = true;
        std::memcpy(out, data_.constData() + at, size_t(n));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    bool read_ = false;
};

}  // namespace

ComponentFactory networkComponentFactory()
{
    return [] { return std::unique_ptr<HttpComponent>(new NetworkComponent); };
}

NetworkComponent::NetworkComponent()
{
    limit_.setSingleShot(true);
    QObject::connect(&limit_, &QTimer::timeout, this, [this] {
        // No answer in time: the request ends like a failed one.
        if (reply_)
            reply_->abort();
    });
}

NetworkComponent::~NetworkComponent()
{
    onState = nullptr;
    dropReply();
}

void NetworkComponent::dropReply()
{
    limit_.stop();
    if (QNetworkReply* reply = reply_) {
        reply_ = nullptr;
        QObject::disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

void NetworkComponent::setState(int state)
{
    state_ = state;
    if (onState)
        onState();
}

void NetworkComponent::get() { start(QByteArrayLiteral("GET"), {}, {}); }

void NetworkComponent::post(const QByteArray& body, const HeaderList& headers)
{
    start(QByteArrayLiteral("POST"), body, headers);
}

void NetworkComponent::start(const QByteArray& verb, const QByteArray& body, const HeaderList& headers)
{
    dropReply();
    const quint64 generation = ++generation_;
    response_.clear();
    arrived_.clear();
    state_ = httpStartingRequest;  // no event from inside a start call
    if (!manager_)
        manager_ = new QNetworkAccessManager(this);

    QNetworkRequest request{QUrl(url_)};
    bool hasType = false;
    for (const auto& header : headers) {
        request.setRawHeader(header.first, header.second);
        hasType = hasType || header.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
    }
    if (verb == "POST" && !hasType)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(timeLimit_ * 1000);

    QNetworkReply* reply = nullptr;
    if (verb == "GET") {
        reply = manager_->get(request);
    } else {
        // Streamed from the body itself, which Qt then cannot send twice.
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto* device = new OnceReadBody(body, nullptr);
        reply = manager_->post(request, device);
        device->setParent(reply);
    }
    reply_ = reply;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, this, [this, generation] {
        if (generation != generation_ || !reply_)
            return;
        const qint64 declared = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (declared > kReplyLimit)
            refuseTooLong(declared);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, this, [this, generation] {
        if (generation == generation_)
            takeArrived();
    });
    QObject::connect(reply, &QNetworkReply::socketStartedConnecting, this, [this, generation] {
        if (generation == generation_ && state_ != httpCompleted)
            setState(httpConnecting);
    });
    QObject::connect(reply, &QNetworkReply::requestSent, this, [this, generation] {
        if (generation != generation_ || state_ == httpCompleted)
            return;
        setState(httpConnected);
        // The owner may have aborted on "connected".
        if (generation == generation_ && state_ == httpConnected)
            setState(httpRequestSent);
    });
    QObject::connect(reply, &QNetworkReply::finished, this, [this, generation] {
        if (generation == generation_)
            onFinished();
    });
    limit_.start(timeLimit_ * 1000);
}

bool NetworkComponent::takeArrived()
{
    if (!reply_)
        return false;
    arrived_ += reply_->readAll();
    if (arrived_.size() <= kReplyLimit)
        return true;
    refuseTooLong(arrived_.size());
    return false;
}

void NetworkComponent::refuseTooLong(qint64 length)
{
    Log(QStringLiteral("The answer of %1 is refused: %2 bytes, more than the %3 a reply may hold")
            .arg(url_)
            .arg(length)
            .arg(kReplyLimit));
    dropReply();
    arrived_ = QByteArray();
    response_.clear();
    setState(httpCompleted);
}

void NetworkComponent::onFinished()
{
    if (!takeArrived())
        return;
    QNetworkReply* reply = reply_;
    limit_.stop();
    reply_ = nullptr;
    QObject::disconnect(reply, nullptr, this, nullptr);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300)
        response_ = fromAnsi(arrived_);
    else
        response_.clear();
    arrived_ = QByteArray();
    reply->deleteLater();
    setState(httpCompleted);
}

void NetworkComponent::abort()
{
    if (state_ == httpCompleted)
        return;
    dropReply();
    response_.clear();
    arrived_ = QByteArray();
    state_ = httpCompleted;
    // The owner hears of the end from the event loop, as of any other end.
    const quint64 generation = generation_;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == generation_ && state_ == httpCompleted && onState)
            onState();
    });
}

}  // namespace quillo::http
