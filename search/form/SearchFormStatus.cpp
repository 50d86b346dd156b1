// The search dialog's status labels, stock messages and the pipeline's
// progress reports.
#include "common/errortrap/rirProtector.h"
#include "helpers/ui/ListViewColumnResizer.h"
#include "platform/forms/ControlEvents.h"
#include "search/Library.h"
#include "search/form/ParentFormUtilities.h"
#include "search/form/SearchForm.h"
#include "search/pipeline/SearchResults.h"

namespace quillo::search::form {

namespace {

const Module kModule("SearchForm");

const QString kFieldSeparator = QStringLiteral("~~~");

}  // namespace

void SearchForm::updateStatus(qint32 status, qint32 SearchType, SearchResults* results, bool rebuildEverything)
{
    trap(context(), kModule, "updateStatus", {{"status", status}, {"SearchType", SearchType}}, [&] {
        if (mStockMessages.isEmpty())
            mStockMessages = {QStringLiteral("Please enter a search term"), QStringLiteral("Choose a search location")};
        if (status == kNoSearchTerm || status == kNoLocation || status == kClear) {
            setStockMessages(status, SearchType);
            return;
        }
        if (forms::checkValue(SearchCheckBox(SearchType)) == 0) {
            updateStatusImpl(SearchType, QString());
            return;
        }
        QString text;
        if (status == kIsbnTypo)
            text = QStringLiteral("There is a typo in the ISBN");
        else if (status == kHunting)
            text = QStringLiteral("Hunting...");
        else if (status == kResults)
            text = UpdateStatusForSearchResults(SearchType, results, rebuildEverything);
        updateStatusImpl(SearchType, text);
    });
}

void SearchForm::setStockMessages(qint32 status, qint32 SearchType)
{
    if (status == kNoSearchTerm) {
        updateSingleStatus(forms::controlText(SearchBox).isEmpty() ? mStockMessages.at(0) : QString());
    } else if (status == kNoLocation) {
        bool anyTicked = false;
        for (int i = 0; i < 3; ++i)
            anyTicked = anyTicked || forms::checkValue(SearchCheckBox(i)) != 0;
        updateSingleStatus(anyTicked ? QString() : mStockMessages.at(1));
    } else if (status == kClear) {
        if (SearchType == 0 && mStockMessages.contains(StatusLabel(0)->text()))
            return;
        StatusLabel(SearchType)->setText(QString());
    }
}

void SearchForm::updateSingleStatus(const QString& str)
{
    StatusLabel(0)->setText(str);
    StatusLabel(1)->setText(QString());
    StatusLabel(2)->setText(QString());
}

void SearchForm::updateStatusImpl(qint32 SearchType, const QString& str)
{
    StatusLabel(SearchType)->setText(str);
    clearKwDbStockMessages(SearchType);
}

void SearchForm::clearKwDbStockMessages(qint32 SearchType)
{
    if (SearchType == 2 && mStockMessages.contains(StatusLabel(0)->text()))
        StatusLabel(0)->setText(QString());
}

QString SearchForm::summaryText(const QString& error, qint16 n, qint16 N, bool rebuildEverything)
{
    if (!error.isEmpty())
        return error;
    if (n == 0)
        return QStringLiteral("No records found");
    if (n == N)
        return QStringLiteral("Downloaded all %1 records").arg(N);
    if (n >= 0) {
        return rebuildEverything ? QStringLiteral("Stopped at \r\n%1/%2").arg(n).arg(N)
                                 : QStringLiteral("Got %1/%2\r\n Hunting...").arg(n).arg(N);
    }
    return {};
}

QString SearchForm::UpdateStatusForSearchResults(qint32 SearchType, SearchResults* results, bool rebuildEverything)
{
    return trap(context(), kModule, "UpdateStatusForSearchResults", {{"SearchType", SearchType}}, [&] {
        std::shared_ptr<SearchResults> current;
        if (!results && mController) {
            current = mController->SearchResults(SearchType, QString(), QString());
            results = current.get();
        }
        if (!results)
            return QString();
        return summaryText(results->SearchError(), results->numDownloaded(), results->totalNumberOfRecords(),
                           rebuildEverything);
    });
}

void SearchForm::applyVoteCommand(const QStringList& fields)
{
    // A vote command is a record index and a count; an entry of any other
    // shape (a field holding the separator) shows nothing.
    if (fields.size() != 2)
        return;
    bool ok = false;
    const int index = fields.at(0).toInt(&ok);
    if (!ok || index < -32768 || index > 32767)
        return;
    if (!filteredOutByKwDbCheckboxes(0))
        mergeVotesIntoMyKwDatabase(qint16(index), fields.at(1));
}

void SearchForm::applyResultCommand(qint32 SearchType, qint32 index, const QString& command)
{
    if (command.isEmpty())
        return;
    const QStringList fields = command.split(kFieldSeparator);
    if (fields.size() == 6) {
        if (!filteredOutByKwDbCheckboxes(SearchType))
            addItemToReferenceList(SearchType, qint16(index), StringArray::fromList(fields));
        return;
    }
    applyVoteCommand(fields);
}

void SearchForm::UpdateUIAfterSearch(qint32 SearchType, StringArray& commands, SearchResults& results,
                                     bool rebuildEverything)
{
    trap(context(), kModule, "UpdateUIAfterSearch", {{"SearchType", SearchType}}, [&] {
        updateStopButton(true);
        if (commands.hasStorage() && !commands.isEmpty() && mListViewColumnResizer) {
            mListViewColumnResizer->enableRefreshs(false);
            for (qint32 i = commands.lBound(); i <= commands.uBound(); ++i)
                applyResultCommand(SearchType, i, commands(i));
            mListViewColumnResizer->enableRefreshs(true);
            mListViewColumnResizer->Sort();
        }
        updateStatus(kResults, results.SearchType(), &results, rebuildEverything);
        updateAddButton();
    });
}

void SearchForm::UpdateUIAfterFinalSearch(StringArray& commands)
{
    trap(context(), kModule, "UpdateUIAfterFinalSearch", {}, [&] {
        if (!commands.hasStorage() || commands.isEmpty() || !mListViewColumnResizer)
            return;
        mListViewColumnResizer->enableRefreshs(false);
        for (qint32 i = commands.lBound(); i <= commands.uBound(); ++i) {
            if (!commands(i).isEmpty())
                applyVoteCommand(commands(i).split(kFieldSeparator));
        }
        mListViewColumnResizer->enableRefreshs(true);
    });
}

void SearchForm::SearchFailed(qint32 SearchType, SearchResults& results)
{
    trap(context(), kModule, "SearchFailed", {{"SearchType", SearchType}}, [&] {
        // A failure can end the last running search: the stop picture then
        // offers to clear, as after a last chunk.
        updateStopButton(true);
        updateStatus(kResults, SearchType, &results, false);
    });
}

void SearchForm::RemoveSearchResultsLabel(qint32 SearchType)
{
    trap(context(), kModule, "RemoveSearchResultsLabel", {{"SearchType", SearchType}}, [&] {
        updateStopButton(true);
        updateStatus(kResults, SearchType, nullptr, false);
    });
}

void SearchForm::StatusLabel_MouseMove(int index)
{
    trap(context(), kModule, "StatusLabel_MouseMove", {{"index", index}}, [&] {
        QString caption = StatusLabel(index)->text();
        if (!caption.isEmpty() && mUtilities)
            mUtilities->TooltipShow(caption);
    });
}

}  // namespace quillo::search::form
