#pragma once
// Stand-ins around the search results objects: a parser of database result
// records whose payload is "author|title" (with an optional "|location"),
// the pool callback that hands it out, and a recording search form.
//
//     DatabaseParser parser;                                  // reads "0^^^3^^^0^^^Smith|Civil War"
//     PoolCallback pool(parser);                              // answers the parser requests
//     auto shared = resultsFor(SearchResults::kSharedDatabase, pool);
//     RecordingSearchForm::Installation form;                 // the library's search form
//     shared->FinishedSearching(QStringLiteral("war"), false);
//     form->calls;                                            // {"UpdateUIAfterSearch 1 ..."}
#include "search/pipeline/IRecordParser.h"
#include "search/pipeline/ISearchForm.h"
#include "search/pipeline/SearchCallback.h"
#include "search/pipeline/SearchResults.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>

namespace quillo::searchtest {

using search::IRecordParser;
using search::ISearchForm;
using search::SearchCallback;
using search::SearchCallbackEvents;
using search::SearchResults;

// A database result record: source "1" as the shared database sends it, or
// "0" as the local database builds it.
inline QString dbRecord(const QString& votes, const QString& author, const QString& title,
                        const QString& source = QStringLiteral("0"))
{
    return QStringList{source, votes, QStringLiteral("0"), author + QLatin1Char('|') + title}.join(
        QStringLiteral("^^^"));
}

// Reads four-field records joined by "^^^" (field 1 the votes, field 3 the
// payload "author|title[|location]"), with or without the U+0008 and library
// name that a stored record ends in. Compares author and title as the
// database parser does: same lengths, case ignored; its match keys are the
// case-folded author and title. SearchResults answers from `twins` by
// location and term.
class DatabaseParser : public IRecordParser {
public:
    struct Parts {
        QStringList fields;  // the four fields
        QString tail;        // U+0008 and the library name, or empty
        QString author() const { return payload().value(0); }
        QString title() const { return payload().value(1); }
        QString location() const { return payload().value(2); }
        QStringList payload() const { return fields.value(3).split(QLatin1Char('|')); }
        QString join() const { return fields.join(QStringLiteral("^^^")) + tail; }
    };
    static Parts split(const QString& record)
    {
        const qsizetype mark = record.indexOf(QChar(0x0008));
        Parts p;
        p.fields = (mark < 0 ? record : record.left(mark)).split(QStringLiteral("^^^"));
        while (p.fields.size() < 4)
            p.fields << QString();
        p.tail = mark < 0 ? QString() : record.mid(mark);
        return p;
    }

    qint16 getRecordValues(const QString& record, StringArray&) override
    {
        return record.isEmpty() ? 0 : qint16(split(record).fields.at(2).toInt());
    }
    QString getKeyValues(const QString& record) override
    {
        ++keyValueCalls;
        const Parts p = split(record);
        if (p.author().isEmpty() && p.title().isEmpty())
            return {};
        return QStringList{p.author(), p.title(), {}, {}, p.location(), p.fields.at(1)}.join(QStringLiteral("~~~"));
    }
    qint16 getVote(const QString& record) override
    {
        return record.isEmpty() ? 0 : qint16(split(record).fields.at(1).toInt());
    }
    void setComparator(const QString& record) override
    {
        const Parts p = split(record);
        author_ = p.author();
        title_ = p.title();
        votes_ = p.fields.at(1);
    }
    void setAuthorTitleComparator(const QString& author, const QString& title) override
    {
        author_ = author;
        title_ = title;
    }
    bool sameRecord(const QString& record) override
    {
        ++comparisons;
        if (record.isEmpty())
            return false;
        const Parts p = split(record);
        return p.author().size() == author_.size() && p.title().size() == title_.size() &&
               p.author().compare(author_, Qt::CaseInsensitive) == 0 &&
               p.title().compare(title_, Qt::CaseInsensitive) == 0;
    }
    bool setLeftoverVotesToOne(QString& record) override
    {
        Parts p = split(record);
        if (record.isEmpty() || !p.fields.at(1).isEmpty())
            return false;
        p.fields[1] = QStringLiteral("1");
        record = p.join();
        return true;
    }
    QString mergeVotesIntoMyKwDatabaseModel(QString& record) override
    {
        if (record.isEmpty())
            return {};
        Parts p = split(record);
        p.fields[1] = QString::number(votes_.toInt() + 1);
        record = p.join();
        return p.fields.at(1);
    }
    QString changeVote(const QString& record, bool incrementVote, QString& vote) override
    {
        if (record.isEmpty())
            return {};
        Parts p = split(record);
        const int n = p.fields.at(1).toInt();
        p.fields[1] = incrementVote ? QString::number(n + 1) : (n <= 1 ? QString() : QString::number(n - 1));
        vote = p.fields.at(1);
        return p.join();
    }
    void UpdateLocation(QString& record, const QString& location) override
    {
        Parts p = split(record);
        p.fields[3] = p.author() + QLatin1Char('|') + p.title() + QLatin1Char('|') + location;
        record = p.join();
    }
    QString matchKey(const QString& record) override
    {
        if (!keys || record.isEmpty())
            return {};
        const Parts p = split(record);
        return keyOf(p.author(), p.title());
    }
    QString comparatorMatchKey() override { return keys ? keyOf(author_, title_) : QString(); }
    ObjectPtr SearchResults(qint32 SearchType, const QString& searchTerm) override
    {
        twinRequests << QStringLiteral("%1 %2").arg(SearchType).arg(searchTerm);
        return twins.value(QStringLiteral("%1 %2").arg(SearchType).arg(searchTerm));
    }

    // Results objects by "location term" ("0 war").
    QHash<QString, ObjectPtr> twins;
    QStringList twinRequests;
    int comparisons = 0;
    int keyValueCalls = 0;
    // Whether the parser gives match keys (false: lists walk their records).
    bool keys = true;

private:
    static QString keyOf(const QString& author, const QString& title)
    {
        return author.toCaseFolded() + QChar(0x001F) + title.toCaseFolded();
    }
    QString author_, title_, votes_;
};

// A foreman pool's callback whose pool answers every parser request with
// `parser` and counts them, and answers IsStale with `stale`.
class PoolCallback : public SearchCallbackEvents {
public:
    explicit PoolCallback(IRecordParser& parser) : parser_(&parser) {}
    // The parser the pool answers from now on.
    void use(IRecordParser& parser) { parser_ = &parser; }
    void GetParser(search::IRecordParserPtr& retValue) override
    {
        ++parserRequests;
        retValue = search::IRecordParserPtr(std::shared_ptr<void>(), parser_);  // not owned
    }

    // The pool's answer to IsStale, and the identities it was asked about.
    void IsStale(qint32& searchResultsPtr, bool& retValue) override
    {
        staleAsked << searchResultsPtr;
        retValue = stale;
    }

    int parserRequests = 0;
    bool stale = false;
    QList<qint32> staleAsked;

private:
    IRecordParser* parser_;
};

// The pool's callback and its listener, kept together.
struct Pool {
    explicit Pool(IRecordParser& parser)
        : events(std::make_shared<PoolCallback>(parser)), callback(std::make_shared<SearchCallback>())
    {
        callback->attach(events);
    }
    std::shared_ptr<PoolCallback> events;
    std::shared_ptr<SearchCallback> callback;
};

// A results object of that location, initialised with the pool's callback
// and, for a catalogue search, given `library`.
inline std::shared_ptr<SearchResults> resultsFor(qint32 SearchType, Pool& pool, const QString& library = {})
{
    auto results = std::make_shared<SearchResults>();
    results->Initialize(pool.callback, SearchType);
    results->setLibraryName(library);
    return results;
}

// Records every call as one line, and the command arrays it was handed.
class RecordingSearchForm : public ISearchForm {
public:
    void SearchFailed(qint32 SearchType, SearchResults& results) override
    {
        calls << QStringLiteral("SearchFailed %1 %2").arg(SearchType).arg(results.SearchError());
    }
    void RemoveSearchResultsLabel(qint32 SearchType) override
    {
        calls << QStringLiteral("RemoveSearchResultsLabel %1").arg(SearchType);
    }
    void UpdateUIAfterSearch(qint32 SearchType, StringArray& commands, SearchResults&, bool rebuildEverything) override
    {
        calls << QStringLiteral("UpdateUIAfterSearch %1 %2").arg(SearchType).arg(rebuildEverything);
        searchCommands << commands;
        if (whileShowing)
            whileShowing();
    }
    void UpdateUIAfterFinalSearch(StringArray& commands) override
    {
        calls << QStringLiteral("UpdateUIAfterFinalSearch");
        finalCommands << commands;
    }
    void SelectItem(qint32 SearchType, qint16 index) override
    {
        calls << QStringLiteral("SelectItem %1 %2").arg(SearchType).arg(index);
    }
    void UpdateLocation(qint32 SearchType, StringArray&, qint16 oldIndex, qint16 index, bool forceAdd,
                        qint32 newSearchType, const QString& oldLocation, const QString& newLocation) override
    {
        calls << QStringLiteral("UpdateLocation %1 %2 %3 %4").arg(SearchType).arg(oldIndex).arg(index).arg(forceAdd);
        moves << QStringLiteral("%1 %2 %3 %4 %5 %6|%7")
                     .arg(SearchType)
                     .arg(oldIndex)
                     .arg(index)
                     .arg(forceAdd)
                     .arg(newSearchType)
                     .arg(oldLocation, newLocation);
    }

    QStringList calls;
    // Every UpdateLocation whole: "source oldIndex index forceAdd newSearchType oldLocation|newLocation".
    QStringList moves;
    QList<StringArray> searchCommands;
    // Runs inside each UpdateUIAfterSearch.
    std::function<void()> whileShowing;
    QList<StringArray> finalCommands;

    // Installs a recording form as the library's search form for a scope.
    class Installation {
    public:
        Installation() : form_(std::make_shared<RecordingSearchForm>())
        {
            search::installSearchForm([form = form_] { return form; });
        }
        ~Installation() { search::installSearchForm({}); }
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;
        RecordingSearchForm* operator->() const { return form_.get(); }
        RecordingSearchForm& operator*() const { return *form_; }

    private:
        std::shared_ptr<RecordingSearchForm> form_;
    };
};

// The entries of a command array from its lower bound ("" for empty ones);
// an array without storage gives none.
inline QStringList commandList(const StringArray& commands)
{
    QStringList out;
    if (!commands.hasStorage())
        return out;
    for (qint32 i = commands.lBound(); i <= commands.uBound(); ++i)
        out << commands(i);
    return out;
}

}  // namespace quillo::searchtest
