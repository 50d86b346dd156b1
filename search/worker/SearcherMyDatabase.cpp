#include "search/worker/SearcherMyDatabase.h"

#include "platform/automation/Dictionary.h"
#include "platform/automation/Error.h"
#include "platform/automation/RequiredAs.h"
#include "platform/automation/VbConvert.h"
#include "search/interfaces/IOwnDatabaseSearch.h"
#include "search/worker/Library.h"
#include "search/worker/SearchTotals.h"

namespace quillo::huntworker {

namespace {

// The search-parameter keys the own-database search reads.
constexpr qint32 kOwnTerm = 1;
constexpr qint32 kOwnSearchObject = 2;

}  // namespace

QString SearcherMyDatabase::startBlockingSearch(const Dictionary& searchParameters, qint16, qint16& numRecsToDownload)
{
    const Variant termValue = searchParameters.Item(kOwnTerm);
    const QString term = termValue.isEmpty() ? QString() : vb::CStr(termValue);
    auto own = requiredAs<search::IOwnDatabaseSearch>(searchParameters.Item(kOwnSearchObject).object(),
                                                      CastErrors::alike(CastError::TypeMismatch, kLibraryName));
    own->search(term, mRecords);
    if (!mRecords.hasStorage() || mRecords.isEmpty())
        return QStringLiteral("0");
    const qint16 total = readTotal(QString::number(mRecords.size()));
    numRecsToDownload = total;
    return QString::number(total);
}

QString SearcherMyDatabase::Record(qint16 index) { return mRecords(index); }

void SearcherMyDatabase::Reset() { mRecords = StringArray(); }

}  // namespace quillo::huntworker
