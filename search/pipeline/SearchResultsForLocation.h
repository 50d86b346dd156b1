#pragma once
// SearchResultsForLocation: the hits of one search at one location (the
// user's own database, the shared database, or one library of a catalogue
// search), each at a fixed index (its place in the search's hit list), with
// the counters that say where the next chunk starts, how large it is and
// when every hit is in.
//
//     SearchResultsForLocation list;
//     list.process(30, firstFive, "Library of Congress", 0);   // accepted: 0 to 4
//     list.nextDownloadSize();                                // 20, asked at alreadyDownloadedIndex 5
//     list.FinishedSearching(false, nullptr, parser, commands);  // rows for 0 to 4
//
// Stored records. A hit stored by `process` is its text, U+0008 and the
// library name of its chunk (empty for the database locations). An entry of
// the record array is empty (not downloaded yet), live (a record) or a
// tombstone: "__DELETED__" followed by the record it replaces, which keeps
// its index so that no other record ever moves (the search form's rows are
// tied to these indices).
//
// Chunks. Sizes grow: 5 while nothing is downloaded, 20 after the first 5,
// then 100. The download position (`alreadyDownloadedIndex`) grows by the
// size asked for and is capped at the total; after a chunk is stored the
// next one is expected at the download position, or after the chunk's last
// hit when that lies further: a chunk that brought fewer hits than asked
// leaves the entries in between empty and the search goes on. A chunk for
// any other start is refused and changes nothing. The array is sized to the
// total at the first chunk (when the total is above 0) and grows only when a
// chunk reaches past it (a total that grew) or the own-database location
// appends a record. A negative total counts as no hit at all.
//
// Row commands (`FinishedSearching`, `setLeftoverVotesToOne`): an empty
// entry does nothing; the parser's key values add a row for the record at
// that index; "7~~~4" shows the vote count 4 on row 7 of the own-database
// list.
//
// Finding a reference (`RecordIndex`): with a parser that gives match keys
// the list keeps its live records' keys (computed once for each record it
// stores, removes or brings back) and compares only the records of the
// comparator's key, so that merging a shared search into the own results
// grows with their sizes, not with their product; the answer is the same
// as a walk's: the first match in list order, removed records never
// matching. Without keys the list walks its records.
//
// Counts are 16-bit, as the search keeps them: arithmetic runs in 32 bits
// and a result past 32,767 (an appended index, `mLocalModification`, a
// count read from it) raises error 6; an index outside the record array
// raises error 9. Errors go to the error layer; no operation returns a code.
// Every call comes on the thread that owns the search objects; nothing locks.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace quillo::search {

class IRecordParser;
class IOwnDatabaseResults;

class SearchResultsForLocation : public Object, public ModuleVariables {
public:
    // The tag in front of a removed record.
    static constexpr QLatin1StringView kDeletedTag{"__DELETED__"};

    // The error text of the location's last failed chunk.
    void setSearchError(const QString& error);
    QString SearchError();

    // Stores one chunk that starts at `startIndex`; false when the chunk is
    // not the one expected (nothing changes then).
    bool process(qint16 totalNumRecords, const StringArray& results, const QString& library, qint16 startIndex);

    // The size of the next chunk: 5, 20 after the first 5, then 100.
    qint16 nextDownloadSize();
    // How many hits the accepted chunks cover; -1 before the first chunk.
    qint16 alreadyDownloadedIndex();
    // alreadyDownloadedIndex with the records added less those removed.
    qint16 numDownloaded();
    // The reported total with the records added less those removed.
    qint16 totalNumberOfRecords();
    // The download position has reached the reported total.
    bool AllRecsDownloaded();
    // The last accepted chunk was the first one and held no hit.
    bool ignoredAllDownloads();

    // The range of row commands: the last accepted chunk, or (rebuild) every
    // entry of the record array, tombstones and entries not downloaded too.
    void getResultIndexes(qint16& startIndex, qint16& numRecords, bool rebuildEverything);
    // The row commands of that range into `UICommands`, whose lower bound is
    // the range's first index; a hit that the own-database list also holds
    // becomes a tombstone here and its command carries the own index and
    // the merged votes. An empty range leaves `UICommands` as it was.
    void FinishedSearching(bool rebuildEverything, IOwnDatabaseResults* myKwDbSearchResults, IRecordParser* parser,
                           StringArray& UICommands);
    // Asks the own-database list to merge the votes of `record`; false
    // without one.
    bool partnerMergedVotes(IOwnDatabaseResults* myKwDbSearchResults, const QString& record, qint16& index,
                            QString& votes);
    // Own-database location: live records without votes get "1"; the
    // commands ("2~~~1", ...) fill `UICommands` from index 0, an array with
    // no element when none changed; untouched when no record was ever held.
    void setLeftoverVotesToOne(IRecordParser* parser, StringArray& UICommands);

    // The record at `index`; empty for a tombstone or an entry not
    // downloaded.
    QString records(qint16 index);
    // Stores `record` at `index` as it is, over whatever the entry held.
    void setRecords(qint16 index, const QString& record);
    // Turns the record at `index` into a tombstone; checks nothing.
    void remove(qint16 index);
    // Brings a removed record that the parser calls the same back at its
    // index (the new record on the own-database location, the old one
    // elsewhere); otherwise the own-database location appends it. The
    // index, or -1 when nothing was placed.
    qint16 AddSearchResults(IRecordParser* parser, const QString& newRecord, bool isKwDB);
    // The lowest index of a live record that the parser calls the same as
    // its comparator; -1 for none.
    qint16 RecordIndex(IRecordParser* parser);

    // The stored entry as it is (tombstone tag included); error 9 outside
    // the array.
    QString storedEntry(qint16 index) const;
    // The record array as it is.
    const StringArray& storedEntries() const { return mRecords; }
    // The index the next chunk must start at.
    qint16 expectedStartIndex() const { return mIndex; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    qint16 nextSize() const;
    // The entry at `index` unless it is a tombstone; empty outside the array.
    QString liveRecord(qint32 index) const;
    qint32 highestIndex() const;
    void addLocalModification(qint32 delta);
    // The entry's match key must be computed again before the next lookup.
    void keyChanged(qint32 index);
    // Brings the key lookup up to date for `parser` (all records the first
    // time, the changed ones after that).
    void refreshKeys(IRecordParser& parser);

    QString mSearchError;
    qint16 mTotalNumberOfRecords = 0;
    qint16 mNumRecordsDownloaded = -1;
    qint16 mIndex = 0;
    qint16 mOldIndex = 0;
    qint16 mChunkSize = 0;
    bool mFirstSearchCompleted = false;
    StringArray mRecords;
    qint16 mLocalModification = 0;

    // The key lookup (a cache, not part of a dump): each live record's key,
    // the indices of each key in ascending order, the entries changed since.
    bool mKeysBuilt = false;
    QList<QString> mKeyOf;
    QHash<QString, QList<qint32>> mIndicesOfKey;
    QSet<qint32> mChangedKeys;
};

}  // namespace quillo::search
