#include "search/sources/KwDatabaseParser.h"

#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/automation/VbText.h"
#include "platform/automation/RequiredAs.h"
#include "references/interfaces/OwnDatabase.h"
#include "search/Library.h"
#include "services/string/KwString.h"

#include <limits>

namespace quillo::search {

namespace {

const Module kModule("KwDatabaseParser");

const QString kFieldSeparator = QStringLiteral("^^^");
const QString kKeyValuesSeparator = QStringLiteral("~~~");

enum Field : qsizetype { kSource = 0, kVotes = 1, kKind = 2, kPayload = 3 };
enum Slot : qint32 { kTitleSlot = 0, kAuthorSlot = 1, kLocationSlot = 3 };

// Every "^^^" splits, with no limit, and empty fields are kept.
QStringList splitRecord(const QString& record) { return record.split(kFieldSeparator, Qt::KeepEmptyParts); }

QString joinRecord(const QStringList& fields) { return fields.join(kFieldSeparator); }

// A field the record must have: error 9 when it has fewer.
const QString& fieldOf(const QStringList& fields, qsizetype index)
{
    if (index >= fields.size())
        throw Error::subscriptOutOfRange();
    return fields.at(index);
}

void setFieldOf(QStringList& fields, qsizetype index, const QString& value)
{
    if (index >= fields.size())
        throw Error::subscriptOutOfRange();
    fields[index] = value;
}

// The two readings of a field as a number: a whole number in 16 bits
// (error 13 for a text that is no number, 6 outside the range; halves round
// to even) and a double.
qint16 wholeNumber(const QString& text) { return vb::CInt(Variant(text)); }
double number(const QString& text) { return vb::CDbl(Variant(text)); }

// Never empty, so that every non-empty record has a key.
QString keyOf(const QString& author, const QString& title)
{
    return vb::LCase(author) + QChar(0x1F) + vb::LCase(title);
}

// A count one up or one down; error 6 when it leaves 16 bits.
QString stepped(qint16 count, int step)
{
    const int n = int(count) + step;
    if (n > std::numeric_limits<qint16>::max() || n < std::numeric_limits<qint16>::min())
        throw Error::overflow();
    return vb::CStr(Variant(qint16(n)));
}

}  // namespace

KwDatabaseParser::KwDatabaseParser() : owner_(QThread::currentThread()) {}

void KwDatabaseParser::assertOwnerThread() const
{
    Q_ASSERT_X(QThread::currentThread() == owner_, "KwDatabaseParser",
               "only search runs off the thread that created the parser");
}

reference::IKwDbCallbackStub& KwDatabaseParser::stub() const
{
    if (!mKwDbCallbackStub)
        throw Error::objectNotSet();
    return *mKwDbCallbackStub;
}

void KwDatabaseParser::Initialize(const ObjectPtr& callbackToModel,
                                  const std::shared_ptr<InternalCallback>& callbackToController)
{
    trap(context(), kModule, "Initialize", {{"callbackToModel", callbackToModel}}, this, [&] {
        assertOwnerThread();
        std::shared_ptr<reference::IKwDbCallbackStub> stub;
        if (callbackToModel) {
            stub =
                requiredAs<reference::IKwDbCallbackStub>(callbackToModel, CastErrors::alike(CastError::TypeMismatch));
        }
        mKwDbCallbackStub = std::move(stub);
        mCallbackToController = callbackToController;
    });
}

void KwDatabaseParser::search(const QString& searchTerm, StringArray& records)
{
    trap(context(), kModule, "search", {{"searchTerm", searchTerm}, {"records", records}}, this,
         [&] { stub().search(searchTerm, records); });
}

QString KwDatabaseParser::parseKeywords(const QString& str)
{
    return trap(context(), kModule, "parseKeywords", {{"str", str}}, this, [&] {
        QString text = str;
        return stub().parseKeywords(text);
    });
}

ObjectPtr KwDatabaseParser::SearchResults(qint32 SearchType, const QString& searchTerm)
{
    return trap(context(), kModule, "SearchResults", {{"SearchType", SearchType}, {"searchTerm", searchTerm}}, this,
                [&] {
                    if (!mCallbackToController)
                        throw Error::objectNotSet();
                    return mCallbackToController->SearchResults(SearchType, searchTerm);
                });
}

qint16 KwDatabaseParser::recordValues(const QString& record, StringArray& values)
{
    if (record.isEmpty())
        return 0;
    const QStringList fields = splitRecord(record);
    const QString& votesField = fieldOf(fields, kVotes);
    qint16 votes = votesField.isEmpty() ? qint16(0) : wholeNumber(votesField);
    QString kindText = fieldOf(fields, kKind);
    const qint16 kind = wholeNumber(kindText);
    QString payload = fieldOf(fields, kPayload);
    stub().getValuesForPayload(kindText, votes, payload, values);
    return kind;
}

qint16 KwDatabaseParser::getRecordValues(const QString& record, StringArray& values)
{
    return trap(context(), kModule, "getRecordValues", {{"record", record}, {"values", values}}, this,
                [&] { return recordValues(record, values); });
}

QString KwDatabaseParser::votesOf(const QString& record)
{
    if (record.isEmpty())
        return {};
    return fieldOf(splitRecord(record), kVotes);
}

QString KwDatabaseParser::getVotes(const QString& record)
{
    return trap(context(), kModule, "getVotes", {{"record", record}}, this, [&] { return votesOf(record); });
}

qint16 KwDatabaseParser::getVote(const QString& record)
{
    return trap(context(), kModule, "getVote", {{"record", record}}, this, [&]() -> qint16 {
        const QString votes = votesOf(record);
        // A record without votes counted (a shared record may have none)
        // counts 0, as in getRecordValues.
        return votes.isEmpty() ? qint16(0) : wholeNumber(votes);
    });
}

void KwDatabaseParser::locationAndVotes(const QString& record, const StringArray& values, QString& location,
                                        QString& votes)
{
    if (record.isEmpty())
        return;
    const QStringList fields = splitRecord(record);
    QString where;
    if (number(fieldOf(fields, kSource)) == 0) {
        // The location slot may carry further text after a backspace.
        where = values(kLocationSlot);
        kwstring::instanceFor(context()).removeAfter(where, QString(QChar(8)), true);
    } else {
        where = reference::kSharedDatabaseLocation;
    }
    const QString& votesField = fieldOf(fields, kVotes);
    location = where;
    votes = votesField;
}

void KwDatabaseParser::getLocationAndVotes(const QString& record, const StringArray& values, QString& location,
                                           QString& votes)
{
    trap(context(), kModule, "getLocationAndVotes", {{"record", record}, {"values", values}}, this,
         [&] { locationAndVotes(record, values, location, votes); });
}

QString KwDatabaseParser::getKeyValues(const QString& record)
{
    return trap(context(), kModule, "getKeyValues", {{"record", record}}, this, [&] {
        QStringList row(6);
        StringArray values;
        recordValues(record, values);
        row[0] = values(kAuthorSlot);
        row[1] = values(kTitleSlot);
        if (row[0].isEmpty() && row[1].isEmpty())
            return QString();
        locationAndVotes(record, values, row[4], row[5]);
        return row.join(kKeyValuesSeparator);
    });
}

void KwDatabaseParser::setComparator(const QString& record)
{
    trap(context(), kModule, "setComparator", {{"record", record}}, this, [&] {
        assertOwnerThread();
        StringArray values;
        recordValues(record, values);
        QString author = values(kAuthorSlot);
        QString title = values(kTitleSlot);
        QString votes = votesOf(record);
        mAuthor = std::move(author);
        mTitle = std::move(title);
        mVotes = std::move(votes);
    });
}

void KwDatabaseParser::setAuthorTitleComparator(const QString& author, const QString& title)
{
    trap(context(), kModule, "setAuthorTitleComparator", {{"author", author}, {"title", title}}, this, [&] {
        assertOwnerThread();
        mAuthor = author;
        mTitle = title;
    });
}

bool KwDatabaseParser::sameRecord(const QString& record)
{
    return trap(context(), kModule, "sameRecord", {{"record", record}}, this, [&] {
        assertOwnerThread();
        if (record.isEmpty())
            return false;
        StringArray values;
        recordValues(record, values);
        const QString& author = values(kAuthorSlot);
        const QString& title = values(kTitleSlot);
        // Nothing is normalised: no trimming, no punctuation rule.
        return mAuthor.size() == author.size() && mTitle.size() == title.size() &&
               vb::LCase(mAuthor) == vb::LCase(author) && vb::LCase(mTitle) == vb::LCase(title);
    });
}

QString KwDatabaseParser::matchKey(const QString& record)
{
    return trap(context(), kModule, "matchKey", {{"record", record}}, this, [&] {
        if (record.isEmpty())
            return QString();
        StringArray values;
        recordValues(record, values);
        return keyOf(values(kAuthorSlot), values(kTitleSlot));
    });
}

QString KwDatabaseParser::comparatorMatchKey()
{
    return trap(context(), kModule, "comparatorMatchKey", {}, this, [&] {
        assertOwnerThread();
        return keyOf(mAuthor, mTitle);
    });
}

bool KwDatabaseParser::setLeftoverVotesToOne(QString& record)
{
    return trap(context(), kModule, "setLeftoverVotesToOne", {{"record", record}}, this, [&] {
        if (record.isEmpty() || !votesOf(record).isEmpty())
            return false;
        QStringList fields = splitRecord(record);
        setFieldOf(fields, kVotes, QStringLiteral("1"));
        record = joinRecord(fields);
        return true;
    });
}

QString KwDatabaseParser::mergeVotesIntoMyKwDatabaseModel(QString& record)
{
    return trap(context(), kModule, "mergeVotesIntoMyKwDatabaseModel", {{"record", record}}, this, [&] {
        assertOwnerThread();
        if (record.isEmpty())
            return QString();
        QStringList fields = splitRecord(record);
        // The comparator's count plus one, whatever the record held; a
        // comparator record without votes counts 0.
        const double held = mVotes.isEmpty() ? 0.0 : number(mVotes);
        const QString votes = vb::CStr(Variant(held + 1));
        setFieldOf(fields, kVotes, votes);
        record = joinRecord(fields);
        return votes;
    });
}

QString KwDatabaseParser::changeVote(const QString& record, bool incrementVote, QString& vote)
{
    return trap(context(), kModule, "changeVote", {{"record", record}, {"incrementVote", incrementVote}}, this, [&] {
        if (record.isEmpty())
            return QString();
        QStringList fields = splitRecord(record);
        const QString votes = fieldOf(fields, kVotes);
        QString changed;
        if (incrementVote)
            changed = votes.isEmpty() ? QStringLiteral("1") : stepped(wholeNumber(votes), 1);
        else
            changed = votes == QLatin1String("1") ? QString() : stepped(wholeNumber(votes), -1);
        fields[kVotes] = changed;
        vote = changed;
        return joinRecord(fields);
    });
}

void KwDatabaseParser::UpdateLocation(QString& record, const QString& location)
{
    trap(context(), kModule, "UpdateLocation", {{"record", record}, {"location", location}}, this, [&] {
        QStringList fields = splitRecord(record);
        QString kind = fieldOf(fields, kKind);
        QString payload = fieldOf(fields, kPayload);
        QString where = location;
        stub().UpdateLocation(kind, payload, where);
        fields[kKind] = kind;
        fields[kPayload] = payload;
        record = joinRecord(fields);
    });
}

void KwDatabaseParser::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mAuthor"), mAuthor);
    d(QStringLiteral("mTitle"), mTitle);
    d(QStringLiteral("mVotes"), mVotes);
    d(QStringLiteral("mKwDbCallbackStub"), mKwDbCallbackStub);
    d(QStringLiteral("mCallbackToController"), mCallbackToController);
}

}  // namespace quillo::search
