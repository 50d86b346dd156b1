// The search dialog's Hunt and clear commands: the checks before a search,
// a term that is an ISBN, handing each location's search to the
// controller, and clearing a term with its results and history entry.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/VbConvert.h"
#include "platform/forms/ControlEvents.h"
#include "search/Library.h"
#include "search/form/SearchForm.h"
#include "search/form/SearchFormPictures.h"
#include "search/pipeline/SearchResults.h"
#include "search/sources/CommonTestingFunctions.h"

#include <QPixmap>

namespace quillo::search::form {

namespace {

const Module kModule("SearchForm");

bool isOn(QCheckBox* box) { return forms::checkValue(box) != 0; }

}  // namespace

void SearchForm::setHuntFace(const QString& face)
{
    mHuntFace = face;
    SearchButton->setPixmap(QPixmap::fromImage(buttonFace(face)));
}

void SearchForm::SearchButton_MouseDown()
{
    trap(context(), kModule, "SearchButton_MouseDown", {}, [&] { setHuntFace(QStringLiteral("hunt_down")); });
}

void SearchForm::SearchButton_MouseUp()
{
    trap(context(), kModule, "SearchButton_MouseUp", {}, [&] { setHuntFace(QStringLiteral("hunt_up")); });
}

void SearchForm::SearchButtonClickImpl()
{
    trap(context(), kModule, "SearchButtonClickImpl", {}, [&] {
        QString searchTerm;
        const QString isbn = processPossibleISBN(forms::controlText(SearchBox));
        if (!isbn.isEmpty()) {
            // The new text runs the term box's change handling before the test.
            forms::setText(SearchBox, isbn);
            if (!CommonTestingFunctions::isISBN(isbn)) {
                updateStatus(kIsbnTypo, 2, nullptr, false);
                return;
            }
            forms::setCheckValue(SearchCheckBox(0), 0);
            forms::setCheckValue(SearchCheckBox(1), 0);
            forms::setCheckValue(SearchCheckBox(2), 1);
            searchTerm = isbn;
        } else {
            searchTerm = forms::controlText(SearchBox);
        }
        if (!isOn(SearchCheckBox(0)) && !isOn(SearchCheckBox(1)) && !isOn(SearchCheckBox(2))) {
            updateStatus(kNoLocation, 0, nullptr, false);
            return;
        }
        if (forms::controlText(SearchBox).isEmpty()) {
            updateStatus(kNoSearchTerm, 0, nullptr, false);
            return;
        }
        bool searchExecuted = false;
        // The own database is searched whenever either database box is on.
        searchExecuted |= DoSearch(isOn(SearchCheckBox(0)) || isOn(SearchCheckBox(1)), 0);
        searchExecuted |= DoSearch(isOn(SearchCheckBox(1)), 1);
        searchExecuted |= DoSearch(isOn(SearchCheckBox(2)), 2);
        if (searchExecuted && !hasSearchItem(searchTerm))
            forms::addItem(SearchBox, searchTerm);
        updateStopButton(true);
    });
}

QString SearchForm::processPossibleISBN(const QString& inputStr)
{
    const QString normal = CommonTestingFunctions::convertToISBNPureNumbers(inputStr);
    if (normal.size() <= 4)
        return {};
    const QString answer = QStringLiteral("ISBN: ") + normal;
    if (vb::IsNumeric(Variant(normal)))
        return answer;
    if (normal.endsWith(QLatin1Char('X')) && vb::IsNumeric(Variant(normal.left(normal.size() - 1))))
        return answer;
    return {};
}

bool SearchForm::hasSearchItem(const QString& Text) const
{
    const QString wanted = Text.toLower();
    for (int i = 0; i < SearchBox->count(); ++i)
        if (SearchBox->itemText(i).toLower() == wanted)
            return true;
    return false;
}

bool SearchForm::DoSearch(bool theCheckBox, qint32 SearchType)
{
    return trap(
        context(), kModule, "DoSearch", {{"theCheckBox", theCheckBox}, {"SearchType", SearchType}}, [&]() -> bool {
            if (!theCheckBox) {
                StopSearch(SearchType);
                return false;
            }
            if (!mController)
                return true;
            if (mController->search(SearchType)) {
                updateStatus(kHunting, SearchType, nullptr, false);
                return true;
            }
            // The location already held this search: the call resumed it.
            std::shared_ptr<SearchResults> results = mController->SearchResults(SearchType, QString(), QString());
            const bool hasSomething = results && (results->numDownloaded() > 0 || results->AllRecsDownloaded() ||
                                                  !results->SearchError().isEmpty());
            updateStatus(hasSomething ? kResults : kHunting, SearchType, nullptr, false);
            return true;
        });
}

void SearchForm::StopSearchButton_Click()
{
    trap(context(), kModule, "StopSearchButton_Click", {}, [&] {
        // The controller decides, not the face the picture shows.
        if (mController && mController->SearchIsStopped())
            DeleteButtonClickImpl();
        else
            StopSearchButtonClickImpl(-1);
    });
}

void SearchForm::DeleteButtonClickImpl()
{
    trap(context(), kModule, "DeleteButtonClickImpl", {}, [&] {
        auto emptyAndStartAfresh = [&] {
            forms::setText(SearchBox, QString());
            StartFromScratch();
        };
        if (SearchBox->count() == 0) {
            emptyAndStartAfresh();
            return;
        }
        if (mController)
            mController->DeleteCurrentSearch();
        const QString text = forms::controlText(SearchBox);
        int i = 0;
        while (i < SearchBox->count() && SearchBox->itemText(i) != text)
            ++i;
        if (i < SearchBox->count())
            forms::removeItem(SearchBox, i);
        if (SearchBox->count() == 0) {
            emptyAndStartAfresh();
            return;
        }
        if (i == SearchBox->count())
            --i;
        mOverrideExtraneousClick = true;
        forms::setListIndex(SearchBox, i);
        updateStopButton(true);
    });
}

}  // namespace quillo::search::form
