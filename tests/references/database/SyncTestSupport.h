#pragma once
// What the tests of the store's synchronisation share: the service's page
// address, the HTTP client's side that records each post, and the users'
// stub's answer to the page address.
#include "references/database/KwDbCallbackStub.h"
#include "services/http/IHttp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace quillo::test {

inline const QString kPage = QStringLiteral("http://peer.test/zorirozozazuvo.duz");
inline const QString kPrefix = kPage + QStringLiteral("?cmd=sync&payload=");

// The HTTP client's side: every post recorded, each answered with `answer`.
class RecordingHttp : public Object, public http::IHttp {
public:
    QStringList sites;
    QList<ObjectPtr> callbacks;
    QString answer = http::kReplyPending;
    int cancels = 0;
    // Runs inside each post, before it answers (another process writing the
    // file while a synchronous post waits, say).
    std::function<void()> whilePosting;
    void Browse(QString&) override {}
    QString DownloadFile(QString&) override { return {}; }
    bool ConnectedToInternet() override { return false; }
    QString post(QString site, const ObjectPtr& callback, const ObjectPtr&, const QString&) override
    {
        sites << site;
        callbacks << callback;
        if (whilePosting)
            whilePosting();
        return answer;
    }
    void CancelPost() override { ++cancels; }
    // Delivers the reply of post i as the client does when it comes in.
    void reply(qsizetype i, QString text)
    {
        const auto stub = std::dynamic_pointer_cast<http::IPostComplete>(callbacks.value(i));
        ASSERT_NE(stub, nullptr);
        stub->PostComplete(text);
    }
};

// The adapter's side of the users' stub: it answers the page address.
class PrefixAnswerer : public reference::IKwDbCallbackEvents {
public:
    void getHttpPrefix(QString& retValue) override { retValue = kPage; }
};

// Runs this thread's events until `done` holds or `ms` have passed.
inline bool waitUntil(const std::function<bool()>& done, int ms = 10000)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

}  // namespace quillo::test
