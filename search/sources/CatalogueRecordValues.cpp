// The catalogue source as the parser of its records: the result row and
// the book values of a stored record, the voting and matching members
// (catalogue records have no votes) and the members that only database
// records support.
#include "search/sources/KwLibraryInterface.h"

#include "search/Library.h"

namespace quillo::search {

namespace {

const Module kModule("KwLibraryInterface");

const QString kRowSeparator = QStringLiteral("~~~");

}  // namespace

QString KwLibraryInterface::getKeyValues(const QString& record)
{
    return trap(context(), kModule, "getKeyValues", {{"record", record}}, this, [&]() -> QString {
        if (record.isEmpty())
            return {};
        // A record without U+0008 is all record, with no location.
        const qsizetype mark = record.indexOf(QChar(0x0008));
        mRecord = mark < 0 ? record : record.left(mark);
        const QString location = mark < 0 ? QString() : record.mid(mark + 1);
        QString tag = QStringLiteral("245");
        QString field;
        parseRecordEntry(tag, field);
        const QString author = parseAuthor();
        if (author.isEmpty())
            return {};
        const QString title = parseTitle();
        if (title.isEmpty() || title == author)
            return {};
        return QStringList{author, title, QString(), QString(), location, QString()}.join(kRowSeparator);
    });
}

qint16 KwLibraryInterface::getRecordValues(const QString& record, StringArray& values)
{
    return trap(context(), kModule, "getRecordValues", {{"record", record}}, this, [&]() -> qint16 {
        mRecord = record;
        // A book's 21 slots; title and author come from the picked row.
        values = StringArray(0, 20);
        StringArray kwlValues(0, 7);
        parsePublisher(kwlValues, values);
        parseMultiVol(kwlValues, values);
        parseEdition(kwlValues, values);
        return 0;
    });
}

bool KwLibraryInterface::setLeftoverVotesToOne(QString& record)
{
    return trap(context(), kModule, "setLeftoverVotesToOne", {{"record", record}}, this, [] { return false; });
}

bool KwLibraryInterface::sameRecord(const QString& record)
{
    return trap(context(), kModule, "sameRecord", {{"record", record}}, this, [] { return false; });
}

qint16 KwLibraryInterface::findRecord(const QString& record, qint16 index, const QString& votes,
                                      const StringArray& records)
{
    return trap(context(), kModule, "findRecord",
                {{"record", record}, {"index", index}, {"votes", votes}, {"records", records}}, this,
                [] { return qint16(0); });
}

qint16 KwLibraryInterface::getVote(const QString& record)
{
    return trap(context(), kModule, "getVote", {{"record", record}}, this,
                [&]() -> qint16 { throw Error::notSupported(QStringLiteral("getVote")); });
}

void KwLibraryInterface::setComparator(const QString& record)
{
    trap(context(), kModule, "setComparator", {{"record", record}}, this,
         [&] { throw Error::notSupported(QStringLiteral("setComparator")); });
}

void KwLibraryInterface::setAuthorTitleComparator(const QString& author, const QString& title)
{
    trap(context(), kModule, "setAuthorTitleComparator", {{"author", author}, {"title", title}}, this,
         [&] { throw Error::notSupported(QStringLiteral("setAuthorTitleComparator")); });
}

QString KwLibraryInterface::mergeVotesIntoMyKwDatabaseModel(QString& record)
{
    return trap(context(), kModule, "mergeVotesIntoMyKwDatabaseModel", {{"record", record}}, this,
                [&]() -> QString { throw Error::notSupported(QStringLiteral("mergeVotesIntoMyKwDatabaseModel")); });
}

QString KwLibraryInterface::changeVote(const QString& record, bool incrementVote, QString& vote)
{
    return trap(context(), kModule, "changeVote",
                {{"record", record}, {"incrementVote", incrementVote}, {"vote", vote}}, this,
                [&]() -> QString { throw Error::notSupported(QStringLiteral("changeVote")); });
}

void KwLibraryInterface::UpdateLocation(QString& record, const QString& location)
{
    trap(context(), kModule, "UpdateLocation", {{"record", record}, {"location", location}}, this,
         [&] { throw Error::notSupported(QStringLiteral("UpdateLocation")); });
}

ObjectPtr KwLibraryInterface::SearchResults(qint32 SearchType, const QString& searchTerm)
{
    return trap(context(), kModule, "SearchResults", {{"SearchType", SearchType}, {"searchTerm", searchTerm}}, this,
                [&]() -> ObjectPtr { throw Error::notSupported(QStringLiteral("SearchResults")); });
}

}  // namespace quillo::search
