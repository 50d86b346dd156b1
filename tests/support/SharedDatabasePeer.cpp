#include "tests/support/SharedDatabasePeer.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <array>

namespace quillo::test {

namespace {

const QString kPage = QStringLiteral("/zorirozozazuvo.duz");
const QString kValues = QStringLiteral("~~~");
const QString kFields = QStringLiteral("^^^");

// Code points of Windows-1252's bytes 0x80 to 0x9F (0 where it has none).
constexpr std::array<char16_t, 32> kHighBlock = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

SharedDatabasePeer::SharedDatabasePeer()
{
    service_.setHandler([this](const FakeRequest& r) { return answer(r); });
}

QString SharedDatabasePeer::pageAddress() const { return service_.url(kPage); }

void SharedDatabasePeer::hold(const QString& key, Record record)
{
    const std::lock_guard lock(mutex_);
    if (record.epoch == 0)
        record.epoch = ++lastEpoch_;
    lastEpoch_ = std::max(lastEpoch_, record.epoch);
    if (!records_.contains(key))
        order_.append(key);
    records_[key] = record;
}

std::optional<SharedDatabasePeer::Record> SharedDatabasePeer::record(const QString& key) const
{
    const std::lock_guard lock(mutex_);
    if (!records_.contains(key))
        return std::nullopt;
    return records_.value(key);
}

QStringList SharedDatabasePeer::keys() const
{
    const std::lock_guard lock(mutex_);
    return order_;
}

QStringList SharedDatabasePeer::payloads() const
{
    const std::lock_guard lock(mutex_);
    return payloads_;
}

QStringList SharedDatabasePeer::replies() const
{
    const std::lock_guard lock(mutex_);
    return replies_;
}

void SharedDatabasePeer::answerStatus(const QString& status)
{
    const std::lock_guard lock(mutex_);
    next_ = FakeResponse::text(formEncode(status));
}

void SharedDatabasePeer::answerEmpty()
{
    const std::lock_guard lock(mutex_);
    next_ = FakeResponse::text(QByteArray());
}

void SharedDatabasePeer::answerNext(const FakeResponse& response)
{
    const std::lock_guard lock(mutex_);
    next_ = response;
}

QByteArray SharedDatabasePeer::toWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(char(u));
            continue;
        }
        const auto* at = std::find(kHighBlock.begin(), kHighBlock.end(), u);
        bytes.append(u != 0 && at != kHighBlock.end() ? char(0x80 + (at - kHighBlock.begin())) : '?');
    }
    return bytes;
}

QString SharedDatabasePeer::fromWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = quint8(b);
        const char16_t high = u >= 0x80 && u < 0xA0 ? kHighBlock[u - 0x80] : char16_t(0);
        text.append(QChar(high ? high : char16_t(u)));
    }
    return text;
}

QByteArray SharedDatabasePeer::formEncode(const QString& text)
{
    QByteArray out;
    for (const char b : toWindows1252(text)) {
        const auto u = quint8(b);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '_' ||
            u == '.' || u == '~')
            out.append(char(u));
        else if (u == ' ')
            out.append('+');
        else
            out.append('%').append(QByteArray::number(u, 16).rightJustified(2, '0').toUpper());
    }
    return out;
}

void SharedDatabasePeer::refuseUnless(std::function<bool()> accepts, const FakeResponse& refusal)
{
    const std::lock_guard lock(mutex_);
    accepts_ = std::move(accepts);
    refusal_ = refusal;
}

void SharedDatabasePeer::holdAnswersUntil(std::function<bool()> release, int limitMs)
{
    const std::lock_guard lock(mutex_);
    release_ = std::move(release);
    holdLimitMs_ = limitMs;
}

bool SharedDatabasePeer::heldToTheLimit() const
{
    const std::lock_guard lock(mutex_);
    return heldToTheLimit_;
}

FakeResponse SharedDatabasePeer::answer(const FakeRequest& request)
{
    std::function<bool()> release;
    int limitMs = 0;
    {
        const std::lock_guard lock(mutex_);
        if (accepts_ && !accepts_())
            return refusal_;
        release = release_;
        limitMs = holdLimitMs_;
    }
    if (release) {
        QDeadlineTimer limit(limitMs);
        while (!release() && !limit.hasExpired())
            QThread::msleep(20);
        if (!release()) {
            const std::lock_guard lock(mutex_);
            heldToTheLimit_ = true;
        }
    }
    {
        const std::lock_guard lock(mutex_);
        if (next_) {
            const FakeResponse once = *next_;
            next_.reset();
            return once;
        }
    }
    if (request.field("cmd") == "search" && request.field("location") == "1") {
        const QString keywords = fromWindows1252(request.field("keywords"));
        const std::lock_guard lock(mutex_);
        searches_.append(keywords);
        return FakeResponse::text(formEncode(searchTextLocked(keywords)));
    }
    if (request.field("cmd") != "sync")
        return FakeResponse::withStatus(404);
    QString payload = fromWindows1252(request.field("payload"));
    payload.replace(QStringLiteral("amp;"), QStringLiteral("&"));
    const QString text = reply(payload);
    return FakeResponse::text(formEncode(text));
}

QStringList SharedDatabasePeer::searches() const
{
    const std::lock_guard lock(mutex_);
    return searches_;
}

QString SharedDatabasePeer::searchText(const QString& keywords) const
{
    const std::lock_guard lock(mutex_);
    return searchTextLocked(keywords);
}

QByteArray SharedDatabasePeer::searchReply(const QString& keywords) const { return formEncode(searchText(keywords)); }

QString SharedDatabasePeer::searchTextLocked(const QString& keywords) const
{
    const QStringList wanted = keywords.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList hits;
    for (const QString& key : order_) {
        const Record r = records_.value(key);
        const QStringList held = r.keywords.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool all = !wanted.isEmpty() &&
                         std::all_of(wanted.begin(), wanted.end(), [&](const QString& w) { return held.contains(w); });
        if (all)
            hits.append(QStringList{QStringLiteral("1"), r.votes, r.kind, r.payload}.join(kFields));
    }
    if (hits.isEmpty())
        return QStringLiteral("0");
    return QString::number(hits.size()) + kValues + hits.join(kValues);
}

QString SharedDatabasePeer::wholeRecord(const QString& key, const Record& r) const
{
    return QStringList{key, r.kind, QString::number(r.epoch), r.payload, r.keywords, QStringLiteral("0"), QString()}
        .join(kFields);
}

QString SharedDatabasePeer::reply(const QString& payload)
{
    const std::lock_guard lock(mutex_);
    payloads_.append(payload);
    QStringList entries;
    QStringList named;
    const QStringList values = payload.isEmpty() ? QStringList() : payload.split(kValues);
    for (const QString& value : values) {
        const QStringList words = value.split(kFields);
        if (words.size() < 3)
            continue;
        const QString& key = words.at(0);
        named.append(key);
        if (words.at(1) == QStringLiteral("-1")) {
            const QString kind = records_.contains(key) ? records_.value(key).kind : QStringLiteral("0");
            records_.remove(key);
            order_.removeAll(key);
            entries.append(key + kFields + kind);
        } else if (words.size() >= 5) {
            if (!records_.contains(key))
                order_.append(key);
            records_[key] = Record{words.at(1), words.at(3), words.at(4), ++lastEpoch_};
            entries.append(QStringList{key, words.at(1), QString::number(lastEpoch_)}.join(kFields));
        } else if (!records_.contains(key)) {
            entries.append(key + kFields + words.at(1));
        } else if (words.at(2).toInt() < records_.value(key).epoch) {
            entries.append(wholeRecord(key, records_.value(key)));
        }
    }
    for (const QString& key : order_)
        if (!named.contains(key))
            entries.append(wholeRecord(key, records_.value(key)));
    QString text = QString::number(entries.size());
    if (!entries.isEmpty())
        text += kValues + entries.join(kValues);
    replies_.append(text);
    return text;
}

}  // namespace quillo::test
