#pragma once
// IRecordParser: the parser of one search location's records as the search
// pipeline calls it. The two database locations are read by the database
// parser, whose records are fields joined by "^^^" (field 0 "0" for the
// user's own database, field 1 the votes, field 2 the reference kind, field
// 3 the payload); a library catalogue is read by its source, whose records
// are rendered MARC records followed by U+0008 and the library name, and
// which carries no votes (sameRecord and setLeftoverVotesToOne answer false
// and change nothing; the members that only database records serve raise
// error 438).
//
//     parser->setComparator(sharedHit);              // the record to look for
//     if (parser->sameRecord(ownRecord)) ...         // author and title, any case
//     QString row = parser->getKeyValues(record);    // "author~~~title~~~~~~~~~location~~~votes"
//
// Key values are six fields joined by "~~~" (author, title, two empty
// fields, location, votes); the empty string means the record gets no row.
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

#include <QString>

#include <memory>

namespace quillo::search {

class IRecordParser {
public:
    virtual ~IRecordParser() = default;

    // Fills `values` with the record's reference values and answers the
    // reference kind; an empty record answers 0 and leaves `values` alone.
    virtual qint16 getRecordValues(const QString& record, StringArray& values) = 0;
    // The record's result row (six fields joined by "~~~"), or empty.
    virtual QString getKeyValues(const QString& record) = 0;
    // The record's votes; 0 for an empty record.
    virtual qint16 getVote(const QString& record) = 0;

    // The target of later comparisons: the record's author, title and votes.
    virtual void setComparator(const QString& record) = 0;
    // The target of later comparisons: this author and title.
    virtual void setAuthorTitleComparator(const QString& author, const QString& title) = 0;
    // True when the record's author and title equal the comparator's,
    // ignoring case; false for an empty record.
    virtual bool sameRecord(const QString& record) = 0;

    // A record whose votes field is empty gets "1" there: true and the
    // record rewritten; false and the record unchanged otherwise.
    virtual bool setLeftoverVotesToOne(QString& record) = 0;
    // The record's votes become the comparator's votes plus one; answers the
    // new count (empty, record unchanged, for an empty record).
    virtual QString mergeVotesIntoMyKwDatabaseModel(QString& record) = 0;
    // The record with its votes one up (or "1" when empty) or one down
    // (empty from "1"); `vote` receives the new votes field.
    virtual QString changeVote(const QString& record, bool incrementVote, QString& vote) = 0;
    // Rewrites the record's payload for another location name.
    virtual void UpdateLocation(QString& record, const QString& location) = 0;

    // Match keys, which let a result list find a reference without comparing
    // it with every record: a record's key equals the comparator's key
    // exactly when sameRecord accepts the record (author and title, each
    // case-folded, joined by U+001F: "smith\x1fcivil war"). Every non-empty
    // record has one. A parser without keys answers empty, and the lists
    // then compare record by record.
    virtual QString matchKey(const QString& record)
    {
        Q_UNUSED(record);
        return {};
    }
    virtual QString comparatorMatchKey() { return {}; }

    // The result list the controller keeps for that location (0 own
    // database, 1 shared database, 2 catalogue) and term, or none.
    virtual ObjectPtr SearchResults(qint32 SearchType, const QString& searchTerm) = 0;
};

using IRecordParserPtr = std::shared_ptr<IRecordParser>;

}  // namespace quillo::search
