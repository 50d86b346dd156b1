#pragma once
// What the background run asks of a searcher: one search for a chunk, the
// records of it one by one, and a reset before the run's one retry.
#include <QString>

namespace quillo {
class Dictionary;
}

namespace quillo::huntworker {

class ISearcher {
public:
    virtual ~ISearcher() = default;

    // Searches with the search parameters for the records from `startIndex`
    // on; the result is the number of hits as decimal text, or a failure text.
    // A searcher that brings every hit at once sets `numRecsToDownload` to
    // their number.
    virtual QString startBlockingSearch(const Dictionary& searchParameters, qint16 startIndex,
                                        qint16& numRecsToDownload) = 0;
    // The hit at a 0-based position as text; the empty text for a hit the run
    // drops.
    virtual QString Record(qint16 index) = 0;
    virtual void Reset() = 0;
};

}  // namespace quillo::huntworker
