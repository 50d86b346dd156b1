#pragma once
// Stand-ins for the search pipeline's tests: a scripted record parser over
// records written "author|title|votes" and an own-database result list that
// merges votes the way the real one does, over a real location list.
//
//     ScriptedParser parser;
//     list.process(30, hits({"Smith|History|", "Jones|Rivers|2"}), "", 0);
//     OwnDatabaseList own(parser);                 // own.list holds the own hits
//     shared.FinishedSearching(false, &own, &parser, commands);
#include "search/pipeline/IOwnDatabaseResults.h"
#include "search/pipeline/IRecordParser.h"
#include "search/pipeline/SearchResultsForLocation.h"

#include <QStringList>

namespace quillo::searchtest {

using search::IOwnDatabaseResults;
using search::IRecordParser;
using search::SearchResultsForLocation;

// A chunk of hits as the worker hands it over (indices from 0).
inline StringArray hits(const QStringList& records) { return StringArray::fromList(records); }

// `count` hits "author<first + i>|title<first + i>|" (no votes).
inline StringArray numberedHits(int first, int count)
{
    QStringList records;
    for (int i = first; i < first + count; ++i)
        records << QStringLiteral("author%1|title%1|").arg(i);
    return hits(records);
}

// Reads records "author|title|votes", with or without the U+0008 and
// location that a stored record ends in; compares author and title by
// length and ignoring case, as the database parser does.
class ScriptedParser : public IRecordParser {
public:
    struct Fields {
        QString author, title, votes, location;
    };

    static Fields split(const QString& record)
    {
        const qsizetype mark = record.indexOf(QChar(0x0008));
        const QStringList parts = (mark < 0 ? record : record.left(mark)).split(QLatin1Char('|'));
        Fields f;
        f.author = parts.value(0);
        f.title = parts.value(1);
        f.votes = parts.value(2);
        f.location = mark < 0 ? QString() : record.mid(mark + 1);
        return f;
    }
    static QString join(const Fields& f, const QString& record)
    {
        const qsizetype mark = record.indexOf(QChar(0x0008));
        return f.author + QLatin1Char('|') + f.title + QLatin1Char('|') + f.votes +
               (mark < 0 ? QString() : record.mid(mark));
    }

    qint16 getRecordValues(const QString&, StringArray&) override { return 0; }
    QString getKeyValues(const QString& record) override
    {
        keyValuesAsked << record;
        const Fields f = split(record);
        if (f.author.isEmpty() && f.title.isEmpty())
            return {};
        return QStringList{f.author, f.title, {}, {}, f.location, f.votes}.join(QStringLiteral("~~~"));
    }
    qint16 getVote(const QString& record) override
    {
        return record.isEmpty() ? 0 : qint16(split(record).votes.toInt());
    }
    void setComparator(const QString& record) override { comparator = split(record); }
    void setAuthorTitleComparator(const QString& author, const QString& title) override
    {
        comparator = Fields{author, title, {}, {}};
    }
    bool sameRecord(const QString& record) override
    {
        ++comparisons;
        if (record.isEmpty())
            return false;
        const Fields f = split(record);
        return f.author.size() == comparator.author.size() && f.title.size() == comparator.title.size() &&
               f.author.compare(comparator.author, Qt::CaseInsensitive) == 0 &&
               f.title.compare(comparator.title, Qt::CaseInsensitive) == 0;
    }
    bool setLeftoverVotesToOne(QString& record) override
    {
        Fields f = split(record);
        if (record.isEmpty() || !f.votes.isEmpty())
            return false;
        f.votes = QStringLiteral("1");
        record = join(f, record);
        return true;
    }
    QString mergeVotesIntoMyKwDatabaseModel(QString& record) override
    {
        if (record.isEmpty())
            return {};
        Fields f = split(record);
        f.votes = QString::number(comparator.votes.toInt() + 1);
        record = join(f, record);
        return f.votes;
    }
    QString changeVote(const QString& record, bool incrementVote, QString& vote) override
    {
        Fields f = split(record);
        const int n = f.votes.toInt();
        f.votes = incrementVote ? QString::number(n + 1) : (n <= 1 ? QString() : QString::number(n - 1));
        vote = f.votes;
        return join(f, record);
    }
    void UpdateLocation(QString&, const QString&) override {}
    ObjectPtr SearchResults(qint32, const QString&) override { return {}; }

    Fields comparator;
    int comparisons = 0;
    QStringList keyValuesAsked;
};

// The own-database result list of a search term as a shared-database list
// reaches it: the comparator set from the shared hit, the own hit found by
// RecordIndex of a real list, its votes rewritten by the parser and stored
// back. Every request is recorded.
class OwnDatabaseList : public IOwnDatabaseResults {
public:
    explicit OwnDatabaseList(IRecordParser& parser) : parser_(parser) {}

    bool mergeVotesIntoMyKwDatabaseModel(const QString& record, qint16& index, QString& votes) override
    {
        asked << record;
        parser_.setComparator(record);
        index = list.RecordIndex(&parser_);
        if (index == -1)
            return false;
        QString own = list.records(index);
        votes = parser_.mergeVotesIntoMyKwDatabaseModel(own);
        list.setRecords(index, own);
        return true;
    }

    SearchResultsForLocation list;
    QStringList asked;

private:
    IRecordParser& parser_;
};

}  // namespace quillo::searchtest
