#include "search/pipeline/SearchResultsForLocation.h"

#include "common/runtime/CommonLogger.h"
#include "search/Library.h"
#include "search/pipeline/IOwnDatabaseResults.h"
#include "search/pipeline/IRecordParser.h"
#include "services/string/KwString.h"

#include <algorithm>
#include <limits>

namespace quillo::search {

namespace {

const Module kModule("SearchResultsForLocation");

// The separator of the two parts of a vote command ("7~~~4").
const QString kCommandSeparator = QStringLiteral("~~~");

// A count or index computed in 32 bits, as the 16-bit field that keeps it
// allows: error 6 past its range.
qint16 locationCount(qint32 value)
{
    if (value > std::numeric_limits<qint16>::max() || value < std::numeric_limits<qint16>::min())
        throw Error::overflow();
    return qint16(value);
}

// A parser argument that is not set is VB's unset object reference.
IRecordParser& parserOf(IRecordParser* parser)
{
    if (!parser)
        throw Error::objectNotSet();
    return *parser;
}

}  // namespace

void SearchResultsForLocation::setSearchError(const QString& error)
{
    trap(context(), kModule, "SearchError[Let]", {{"error", error}}, this, [&] { mSearchError = error; });
}

QString SearchResultsForLocation::SearchError()
{
    return trap(context(), kModule, "SearchError[Get]", {}, this, [&] { return mSearchError; });
}

qint16 SearchResultsForLocation::nextSize() const
{
    if (mNumRecordsDownloaded <= 0)
        return 5;
    if (mNumRecordsDownloaded == 5)
        return 20;
    return 100;
}

qint16 SearchResultsForLocation::nextDownloadSize()
{
    return trap(context(), kModule, "nextDownloadSize[Get]", {}, this, [&] { return nextSize(); });
}

qint16 SearchResultsForLocation::alreadyDownloadedIndex()
{
    return trap(context(), kModule, "alreadyDownloadedIndex[Get]", {}, this, [&] { return mNumRecordsDownloaded; });
}

qint16 SearchResultsForLocation::numDownloaded()
{
    return trap(context(), kModule, "numDownloaded[Get]", {}, this,
                [&] { return locationCount(qint32(mNumRecordsDownloaded) + mLocalModification); });
}

qint16 SearchResultsForLocation::totalNumberOfRecords()
{
    return trap(context(), kModule, "totalNumberOfRecords[Get]", {}, this,
                [&] { return locationCount(qint32(mTotalNumberOfRecords) + mLocalModification); });
}

bool SearchResultsForLocation::AllRecsDownloaded()
{
    return trap(context(), kModule, "AllRecsDownloaded", {}, this,
                [&] { return mTotalNumberOfRecords == mNumRecordsDownloaded; });
}

bool SearchResultsForLocation::ignoredAllDownloads()
{
    return trap(context(), kModule, "ignoredAllDownloads[Get]", {}, this,
                [&] { return mOldIndex == 0 && mChunkSize == 0; });
}

bool SearchResultsForLocation::process(qint16 totalNumRecords, const StringArray& results, const QString& library,
                                       qint16 startIndex)
{
    return trap(
        context(), kModule, "process",
        {{"totalNumRecords", totalNumRecords}, {"results", results}, {"library", library}, {"startIndex", startIndex}},
        this, [&] {
            Log(context(), QStringLiteral("SearchResultsForLocation.process"));
            if (mIndex != startIndex) {
                Log(context(),
                    QStringLiteral("SearchResultsForLocation.process discarded on %1<>%2").arg(mIndex).arg(startIndex));
                return false;
            }
            const qint32 total = std::max<qint32>(totalNumRecords, 0);
            const qint32 length = qint32(results.size());
            const qint16 chunkSize = locationCount(length);
            mTotalNumberOfRecords = qint16(total);
            mOldIndex = mIndex;
            mChunkSize = chunkSize;
            if (mNumRecordsDownloaded == -1)
                mNumRecordsDownloaded = 0;
            // Wider than the field, so that growing by 100 near the top of
            // the range cannot overflow before the cap.
            qint32 position = qint32(mNumRecordsDownloaded) + nextSize();
            if (position > total)
                position = total;
            else if (length - 1 >= position)
                position = length;
            mNumRecordsDownloaded = qint16(std::min(position, total));
            if (!mFirstSearchCompleted) {
                mFirstSearchCompleted = true;
                if (mTotalNumberOfRecords > 0)
                    mRecords.reDimPreserve(0, mTotalNumberOfRecords - 1);
            }
            if (mRecords.hasStorage()) {
                const qint32 end = qint32(mIndex) + length;  // one past the chunk's last hit
                const qint16 next = locationCount(std::max<qint32>(end, mNumRecordsDownloaded));
                if (end - 1 > mRecords.uBound())
                    mRecords.reDimPreserve(0, locationCount(end - 1));
                const QChar separator(0x0008);
                for (qint32 k = 0; k < length; ++k) {
                    mRecords(mIndex + k) = results.values().at(k) + separator + library;
                    keyChanged(mIndex + k);
                }
                mIndex = next;
            }
            return true;
        });
}

void SearchResultsForLocation::getResultIndexes(qint16& startIndex, qint16& numRecords, bool rebuildEverything)
{
    trap(context(), kModule, "getResultIndexes",
         {{"startIndex", startIndex}, {"numRecords", numRecords}, {"rebuildEverything", rebuildEverything}}, this, [&] {
             if (rebuildEverything) {
                 startIndex = 0;
                 numRecords = mRecords.hasStorage() ? locationCount(highestIndex() + 1) : qint16(0);
             } else {
                 startIndex = mOldIndex;
                 numRecords = mChunkSize;
             }
         });
}

void SearchResultsForLocation::FinishedSearching(bool rebuildEverything, IOwnDatabaseResults* myKwDbSearchResults,
                                                 IRecordParser* parser, StringArray& UICommands)
{
    trap(context(), kModule, "FinishedSearching",
         {{"rebuildEverything", rebuildEverything}, {"UICommands", UICommands}}, this, [&] {
             qint16 startIndex = 0;
             qint16 numRecords = 0;
             getResultIndexes(startIndex, numRecords, rebuildEverything);
             if (numRecords <= 0)
                 return;
             StringArray commands(startIndex, qint32(startIndex) + numRecords - 1);
             for (qint32 j = startIndex; j < qint32(startIndex) + numRecords; ++j) {
                 const QString record = liveRecord(j);
                 if (record.isEmpty())
                     continue;
                 qint16 index = -1;
                 QString votes;
                 if (partnerMergedVotes(myKwDbSearchResults, record, index, votes)) {
                     remove(qint16(j));
                     commands(j) = QString::number(index) + kCommandSeparator + votes;
                 } else {
                     commands(j) = parserOf(parser).getKeyValues(record);
                 }
             }
             UICommands = std::move(commands);
         });
}

bool SearchResultsForLocation::partnerMergedVotes(IOwnDatabaseResults* myKwDbSearchResults, const QString& record,
                                                  qint16& index, QString& votes)
{
    return trap(context(), kModule, "partnerMergedVotes", {{"record", record}, {"index", index}, {"votes", votes}},
                this, [&] {
                    if (!myKwDbSearchResults)
                        return false;
                    return myKwDbSearchResults->mergeVotesIntoMyKwDatabaseModel(record, index, votes);
                });
}

void SearchResultsForLocation::setLeftoverVotesToOne(IRecordParser* parser, StringArray& UICommands)
{
    trap(context(), kModule, "setLeftoverVotesToOne", {{"UICommands", UICommands}}, this, [&] {
        if (!mRecords.hasStorage())
            return;
        QStringList commands;
        for (qint32 i = mRecords.lBound(); i <= highestIndex(); ++i) {
            QString record = liveRecord(i);
            if (!record.isEmpty() && parserOf(parser).setLeftoverVotesToOne(record)) {
                mRecords(i) = record;
                keyChanged(i);
                commands.append(QString::number(i) + kCommandSeparator + QStringLiteral("1"));
            }
        }
        UICommands = StringArray::fromList(commands);
    });
}

QString SearchResultsForLocation::records(qint16 index)
{
    return trap(context(), kModule, "records[Get]", {{"index", index}}, this, [&] {
        const QString& entry = mRecords(index);
        return kwstring::instanceFor(context()).startsWith(entry, kDeletedTag) ? QString() : entry;
    });
}

void SearchResultsForLocation::setRecords(qint16 index, const QString& record)
{
    trap(context(), kModule, "records[Let]", {{"index", index}, {"record", record}}, this, [&] {
        mRecords(index) = record;
        keyChanged(index);
    });
}

void SearchResultsForLocation::remove(qint16 index)
{
    trap(context(), kModule, "remove", {{"index", index}}, this, [&] {
        QString& entry = mRecords(index);
        addLocalModification(-1);
        entry.prepend(kDeletedTag);
        keyChanged(index);
    });
}

qint16 SearchResultsForLocation::AddSearchResults(IRecordParser* parser, const QString& newRecord, bool isKwDB)
{
    return trap(context(), kModule, "AddSearchResults", {{"newRecord", newRecord}, {"isKwDB", isKwDB}}, this,
                [&]() -> qint16 {
                    if (!mRecords.hasStorage()) {
                        if (!isKwDB)
                            return -1;
                        addLocalModification(1);
                        mRecords.reDim(0, 0);
                        mRecords(0) = newRecord;
                        keyChanged(0);
                        return 0;
                    }
                    IRecordParser& p = parserOf(parser);
                    p.setComparator(newRecord);
                    kwstring::Main2& strings = kwstring::instanceFor(context());
                    const QString tag = kDeletedTag;
                    for (qint32 i = mRecords.lBound(); i <= highestIndex(); ++i) {
                        QString entry = mRecords(i);
                        if (strings.removeBefore(entry, tag).isEmpty())
                            continue;
                        if (p.sameRecord(entry)) {
                            addLocalModification(1);
                            mRecords(i) = isKwDB ? newRecord : entry;
                            keyChanged(i);
                            return qint16(i);
                        }
                    }
                    if (!isKwDB)
                        return -1;
                    const qint16 appended = locationCount(highestIndex() + 1);
                    addLocalModification(1);
                    mRecords.reDimPreserve(0, appended);
                    mRecords(appended) = newRecord;
                    keyChanged(appended);
                    return appended;
                });
}

qint16 SearchResultsForLocation::RecordIndex(IRecordParser* parser)
{
    return trap(context(), kModule, "RecordIndex", {}, this, [&]() -> qint16 {
        if (!mRecords.hasStorage())
            return -1;
        IRecordParser& p = parserOf(parser);
        const QString key = p.comparatorMatchKey();
        if (!key.isEmpty()) {
            refreshKeys(p);
            const auto found = mIndicesOfKey.constFind(key);
            if (found == mIndicesOfKey.cend())
                return -1;
            // The key narrows the walk; the parser still has the last word.
            for (qint32 i : *found) {
                const QString record = liveRecord(i);
                if (!record.isEmpty() && p.sameRecord(record))
                    return qint16(i);
            }
            return -1;
        }
        for (qint32 i = mRecords.lBound(); i <= highestIndex(); ++i) {
            const QString record = liveRecord(i);
            if (!record.isEmpty() && p.sameRecord(record))
                return qint16(i);
        }
        return -1;
    });
}

void SearchResultsForLocation::keyChanged(qint32 index)
{
    if (mKeysBuilt)
        mChangedKeys.insert(index);
}

void SearchResultsForLocation::refreshKeys(IRecordParser& parser)
{
    const auto store = [&](qint32 index) {
        QString& slot = mKeyOf[index];
        if (!slot.isEmpty()) {
            QList<qint32>& indices = mIndicesOfKey[slot];
            indices.removeOne(index);
            if (indices.isEmpty())
                mIndicesOfKey.remove(slot);
        }
        const QString record = liveRecord(index);
        slot = record.isEmpty() ? QString() : parser.matchKey(record);
        if (slot.isEmpty())
            return;
        QList<qint32>& indices = mIndicesOfKey[slot];
        indices.insert(std::lower_bound(indices.begin(), indices.end(), index) - indices.begin(), index);
    };
    const qint32 size = highestIndex() + 1;
    if (mKeyOf.size() < size)
        mKeyOf.resize(size);
    if (!mKeysBuilt) {
        mKeysBuilt = true;
        mChangedKeys.clear();
        for (qint32 i = 0; i < size; ++i)
            store(i);
        return;
    }
    for (qint32 index : std::as_const(mChangedKeys))
        if (index >= 0 && index < size)
            store(index);
    mChangedKeys.clear();
}

QString SearchResultsForLocation::storedEntry(qint16 index) const { return mRecords(index); }

QString SearchResultsForLocation::liveRecord(qint32 index) const
{
    if (!mRecords.hasStorage() || index < mRecords.lBound() || index > mRecords.uBound())
        return {};
    const QString& entry = mRecords(index);
    return entry.startsWith(kDeletedTag) ? QString() : entry;
}

qint32 SearchResultsForLocation::highestIndex() const { return mRecords.hasStorage() ? mRecords.uBound() : -1; }

void SearchResultsForLocation::addLocalModification(qint32 delta)
{
    mLocalModification = locationCount(qint32(mLocalModification) + delta);
}

void SearchResultsForLocation::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mSearchError"), mSearchError);
    d(QStringLiteral("mTotalNumberOfRecords"), mTotalNumberOfRecords);
    d(QStringLiteral("mNumRecordsDownloaded"), mNumRecordsDownloaded);
    d(QStringLiteral("mIndex"), mIndex);
    d(QStringLiteral("mOldIndex"), mOldIndex);
    d(QStringLiteral("mChunkSize"), mChunkSize);
    d(QStringLiteral("mFirstSearchCompleted"), mFirstSearchCompleted);
    d(QStringLiteral("mRecords"), mRecords);
    d(QStringLiteral("mLocalModification"), mLocalModification);
}

}  // namespace quillo::search
