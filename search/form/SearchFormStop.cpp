// The search dialog's stop picture: stopping the searches of a location or
// of all three, and the stop or clear face it shows.
#include "common/errortrap/rirProtector.h"
#include "search/Library.h"
#include "search/form/SearchForm.h"
#include "search/form/SearchFormPictures.h"
#include "search/pipeline/SearchResults.h"

#include <QPixmap>

namespace quillo::search::form {

namespace {

const Module kModule("SearchForm");

}  // namespace

QString SearchForm::StopButtonCommand()
{
    return mController && !mController->SearchIsStopped() ? QStringLiteral("stop_") : QStringLiteral("clear_");
}

void SearchForm::updateStopButton(bool up)
{
    trap(context(), kModule, "updateStopButton", {{"up", up}}, [&] {
        mStopFace = StopButtonCommand() + (up ? QStringLiteral("up") : QStringLiteral("down"));
        StopSearchButton->setPixmap(QPixmap::fromImage(buttonFace(mStopFace)));
    });
}

void SearchForm::StopSearch(qint32 SearchType)
{
    trap(context(), kModule, "StopSearch", {{"SearchType", SearchType}}, [&] {
        if (!mController)
            return;
        if (SearchType == -1) {
            for (qint32 location : {0, 1, 2})
                StopSearch(location);
            return;
        }
        if (!mController->StopSearch(SearchType))
            return;
        std::shared_ptr<SearchResults> results = mController->SearchResults(SearchType, QString(), QString());
        if (!results || results->numDownloaded() == -1)
            updateStatus(kClear, SearchType, nullptr, false);
        else
            updateStatus(kResults, SearchType, results.get(), true);
    });
}

void SearchForm::StopSearchButtonClickImpl(qint32 SearchType)
{
    trap(context(), kModule, "StopSearchButtonClickImpl", {{"SearchType", SearchType}}, [&] {
        StopSearch(SearchType);
        updateStopButton(true);
    });
}

}  // namespace quillo::search::form
