#pragma once
// SharedDatabasePeer: the shared-database service as the tests of the local
// reference database need it, scripted on a FakeService. It keeps a user's
// master copy (shared key to kind, epoch, payload and keywords, the epochs
// given from one counter) and answers "cmd=sync" requests as the service
// does, and "cmd=search" requests of location 1 as the shared-database search
// does; anything else gets 404.
//
// How a test uses it:
//
//     quillo::test::SharedDatabasePeer peer;                    // listening at once
//     peer.hold(QStringLiteral("12"), {"3", "P", "kw"});         // another computer's record
//     QString page = peer.pageAddress();   // http://127.0.0.1:<port>/zorirozozazuvo.duz
//     ... synchronise a store whose prefix is appendQuery(page, "cmd=sync&payload=") ...
//     ASSERT_TRUE(peer.service().waitForRequests(1));
//     peer.payloads()            // each request's payload, decoded ("amp;" back to "&")
//     peer.replies()             // each reply text as the client decodes it
//     peer.record("12")          // what the peer holds now (std::nullopt when nothing)
//     peer.answerStatus("no_email");   // the next reply is that text in place of a count
//     peer.answerEmpty();              // the next reply is empty
//     peer.answerNext(FakeResponse::drop());  // the next answer as FakeService gives it
//     peer.answerNext(FakeResponse::slow(200, peer.searchReply("rivers")));   // a slow search
//     peer.refuseUnless([&] { return locked(); }, FakeResponse::withStatus(503));  // only while it holds
//
// A search answers with the records whose keywords hold every word of the
// "keywords" value (compared in lower case): "0" for none, else the count and
// the records joined by "~~~", each "1^^^votes^^^kind^^^payload" with the
// votes the test gave (possibly empty). `searches()` lists the keywords each
// search asked for.
//
// The payload's values are handled in order: a deletion ("key^^^-1^^^epoch")
// removes the record and answers a removal entry (key, and the kind it had,
// or "0"); a changed record (five fields) is stored with a new epoch and
// answered with an epoch entry (key, kind, epoch); a record the peer holds
// in a newer epoch (three fields) comes back whole (seven fields, dirty "0",
// internal key empty), and one the peer does not hold gets a removal entry.
// Records the request did not name come whole after those (an empty payload
// gets every record). The reply is the count of entries, then each entry,
// joined by "~~~", form-encoded in Windows-1252 as the HTTP client decodes it.
// The handler runs on the service's thread: the state is kept under a lock.
#include "tests/support/FakeService.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <optional>

namespace quillo::test {

class SharedDatabasePeer {
public:
    struct Record {
        QString kind{};
        QString payload{};
        QString keywords{};
        qint32 epoch = 0;  // 0: the peer gives the next one
        QString votes{};   // the votes a search reply gives the record
    };

    SharedDatabasePeer();

    FakeService& service() { return service_; }
    // The shared-database page of the service, without a query.
    QString pageAddress() const;

    void hold(const QString& key, Record record);
    std::optional<Record> record(const QString& key) const;
    QStringList keys() const;
    QStringList payloads() const;
    QStringList replies() const;
    QStringList searches() const;
    // The reply text (before form encoding) a search for `keywords` gets.
    QString searchText(const QString& keywords) const;
    // The same, encoded as the service sends it.
    QByteArray searchReply(const QString& keywords) const;

    void answerStatus(const QString& status);
    void answerEmpty();
    void answerNext(const FakeResponse& response);
    // Every request that arrives while `accepts` answers false gets
    // `refusal` and changes nothing; `accepts` runs on the service's thread,
    // before a next answer is taken.
    void refuseUnless(std::function<bool()> accepts, const FakeResponse& refusal);
    // Every request that is not refused waits for its answer until
    // `release` answers true, at most `limitMs`; the service answers nothing
    // else meanwhile. `heldToTheLimit` tells whether a wait ran out.
    void holdAnswersUntil(std::function<bool()> release, int limitMs);
    bool heldToTheLimit() const;

    // Windows-1252 text and its percent-encoded form, both ways.
    static QByteArray toWindows1252(const QString& text);
    static QString fromWindows1252(const QByteArray& bytes);
    static QByteArray formEncode(const QString& text);

private:
    FakeResponse answer(const FakeRequest& request);
    QString reply(const QString& payload);
    QString searchTextLocked(const QString& keywords) const;
    QString wholeRecord(const QString& key, const Record& r) const;

    mutable std::mutex mutex_;
    QMap<QString, Record> records_;
    QStringList order_;  // keys in the order the peer took them in
    qint32 lastEpoch_ = 0;
    QStringList payloads_;
    QStringList replies_;
    QStringList searches_;
    std::optional<FakeResponse> next_;
    std::function<bool()> accepts_;
    std::function<bool()> release_;
    int holdLimitMs_ = 0;
    bool heldToTheLimit_ = false;
    FakeResponse refusal_;
    FakeService service_;
};

}  // namespace quillo::test
