#pragma once
// SearchResults: the results of one search key at one location (the user's
// own database, the shared database, or a library catalogue): one location
// list (SearchResultsForLocation) per location name, to which nearly every
// request goes, and the decisions on top of them: which list a request
// reaches, which way a moved record's votes go, how shared votes merge into
// the user's own results, and what the search form is told after a step.
//
//     auto results = std::make_shared<SearchResults>();
//     results->Initialize(poolCallback, 1);                  // the shared database
//     results->process(30, chunk, QString(), 0);             // the first 5 hits
//     results->FinishedSearching(term, false);               // rows to the search form
//
// Lists. A database search (location 0 or 1) has one list, under the empty
// name, and answers every request with it whatever name is given. A
// catalogue search (location 2) has one list per library name given through
// setLibraryName, in the order given; the last name given is the current
// list, and giving a name again makes its list current with its records and
// counters as they were. An empty name means the current list. `process`,
// `records` and `IsStale` take the given name only for a catalogue search;
// `setSearchError` only for a catalogue search and a name that is not
// empty. A name without a list is an error through the layer that names
// the library; no list is made for it.
//
// Records of the database locations are four fields joined by "^^^": 0 a
// number from the record's source (read by the parser only), 1 the votes
// ("" while no count is held), 2 the reference kind, 3 the payload. Votes
// always mean field 1; every read and write of them goes through the
// location's parser, which the pool's callback supplies anew at each use.
//
// Reference values (`data`): six texts, 0 author, 1 title, 2 keywords, 3 the
// record, 4 the new location, 5 the votes; this object reads 0, 1 and 4 and
// writes 5.
//
// Counts and indices are 16-bit, as the location lists keep them. Every
// member runs on the search form's thread; workers never call this object.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "search/pipeline/IOwnDatabaseResults.h"
#include "search/pipeline/IRecordParser.h"

#include <QString>

#include <memory>

namespace quillo::search {

class SearchCallback;
class SearchResultsForLocation;

class SearchResults : public Object, public IOwnDatabaseResults, public ModuleVariables {
public:
    // The location of the user's own database, of the shared database and
    // of a library catalogue.
    static constexpr qint32 kOwnDatabase = 0;
    static constexpr qint32 kSharedDatabase = 1;
    static constexpr qint32 kCatalogue = 2;

    // Keeps the pool's callback and the location; a database location gets
    // its one list under the empty name.
    void Initialize(const std::shared_ptr<SearchCallback>& callbackToForemanPool, qint32 SearchType);
    // Catalogue search: makes that library's list current, creating it the
    // first time; nothing for a database search.
    void setLibraryName(const QString& name);

    // Stores a record in the current list: a removed record of the same
    // reference comes back at its index (the own database stores the given
    // record there, the shared database the removed one); otherwise the own
    // database appends it and the shared database answers -1.
    qint16 AddSearchResults(const QString& record);
    // Removes the reference (author data(0), title data(1)) from the current
    // list; `oldIndex` is its index, -1 when it is not there. With
    // `changeVote` the answer is the record with its votes one up (the
    // shared database) or one down (the own database), rewritten for the
    // location data(4), and data(5) gets the new count; otherwise the answer
    // is empty and data(5) stays.
    QString RemoveSearchResults(StringArray& data, qint16& oldIndex, bool changeVote);
    // The index of the first live record of that author and title (any
    // case), or -1.
    qint16 RecordIndex(const QString& author, const QString& title);
    // The votes of that reference; 0 when it is missing or holds no count.
    qint16 getVotesFromSearchResults(const QString& author, const QString& title);
    // Rewrites the reference's record for the location data(4); its index,
    // or -1 (nothing changes).
    qint16 UpdateLocation(const StringArray& data);

    // Sets the error text of a list (see the header's note on names).
    void setSearchError(const QString& error, const QString& library);
    // Hands one chunk to a list; false when the list refuses it.
    bool process(qint16 theSize, const StringArray& results, const QString& library, qint16 startIndex);

    // The current list's download state and error text.
    bool AllRecsDownloaded();
    qint16 numDownloaded();
    qint16 alreadyDownloadedIndex();
    qint16 nextDownloadSize();
    qint16 totalNumberOfRecords();
    QString SearchError();
    qint32 SearchType();

    // Tells the search form what the last step brought (an error, nothing
    // found, or each list's row commands), merging a shared search's hits
    // into the own-database results of the same term and, once the shared
    // search is complete, giving the own rows without a count the count 1.
    void FinishedSearching(const QString& searchTerm, bool rebuildEverything);
    // Own-database results: every record without a count gets "1", and the
    // search form shows the changed rows.
    void setLeftoverVotesToOne();
    // Own-database results: the own record of the shared record's reference
    // gets the shared count plus one; its index and the new count, true;
    // -1 and false when there is none (`votes` stays).
    bool mergeVotesIntoMyKwDatabaseModel(const QString& record, qint16& index, QString& votes) override;

    // Whether a chunk finished for that library is out of date: a catalogue
    // search whose current library is another; never a database search.
    bool IsStale(const QString& library);
    // The record at `index` of a list; "" for a removed record.
    QString records(qint16 index, const QString& library);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    bool IsKwL() const;
    // The list of a location name (the current one for an empty name).
    SearchResultsForLocation& Implementor(const QString& library);
    // The location source's parser, asked of the pool's callback.
    IRecordParserPtr parser();

    QString mLocation;
    qint32 mSearchType = 0;
    std::shared_ptr<Dictionary> mSearchResults;
    std::shared_ptr<SearchCallback> mCallbackToModel;
};

}  // namespace quillo::search
