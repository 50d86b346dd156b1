// The search dialog's result list: rows tied to their records by their tags,
// votes on the user's own rows, records moving between locations, the hand-
// over of a chosen row to the reference form, and sorting.
#include "common/errortrap/rirProtector.h"
#include "common/runtime/CommonLogger.h"
#include "helpers/ui/ListViewColumnResizer.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ListView.h"
#include "search/Library.h"
#include "search/form/ParentFormUtilities.h"
#include "search/form/SearchForm.h"

#include <QTreeWidgetItem>

namespace quillo::search::form {

namespace {

const Module kModule("SearchForm");

constexpr int kVotesColumn = 3;
constexpr int kLocationColumn = 2;

// A tag split at its first backspace, both parts as numbers; false for an
// empty tag.
bool splitTag(const QString& tag, qint32& location, qint32& index)
{
    if (tag.isEmpty())
        return false;
    const int cut = tag.indexOf(QChar(8));
    location = (cut < 0 ? tag : tag.left(cut)).toInt();
    index = cut < 0 ? 0 : tag.mid(cut + 1).toInt();
    return true;
}

}  // namespace

QString SearchForm::tagOf(const QTreeWidgetItem* item) { return item->data(0, Qt::UserRole).toString(); }

QString SearchForm::setTag(qint32 SearchType, qint16 index)
{
    return QString::number(SearchType) + QChar(8) + QString::number(index);
}

QTreeWidgetItem* SearchForm::addItemToReferenceList(qint32 SearchType, qint16 index, const StringArray& data)
{
    return trap(
        context(), kModule, "addItemToReferenceList", {{"SearchType", SearchType}, {"index", index}},
        [&]() -> QTreeWidgetItem* {
            QString author = data(0);
            const QStringList words{data(1), mUtilities ? mUtilities->formatAuthor(author) : author, data(4), data(5)};
            if (index == -1)
                throw Error(kIndexNotFoundError, QStringLiteral("Cannot add not found index"),
                            QString::fromLatin1(kLibraryName));
            qint16 position = -1;
            qint16 firstRowHeader = 0;
            const qint16 at = mListViewColumnResizer->addRow(words, position, firstRowHeader, false);
            QTreeWidgetItem* row = ReferenceListView->row(at);
            row->setData(0, Qt::UserRole, setTag(SearchType, index));
            return row;
        });
}

bool SearchForm::filteredOutByKwDbCheckboxes(qint32 SearchType) const
{
    return (SearchType == 0 || SearchType == 1) && forms::checkValue(SearchCheckBox(SearchType)) == 0;
}

void SearchForm::mergeVotesIntoMyKwDatabase(qint16 index, const QString& votes)
{
    for (int p = 1; p <= ReferenceListView->rowCount(); ++p) {
        QTreeWidgetItem* row = ReferenceListView->row(p);
        qint32 location = 0, rowIndex = 0;
        if (splitTag(tagOf(row), location, rowIndex) && location == 0 && rowIndex == index) {
            row->setText(kVotesColumn, votes);
            return;
        }
    }
}

QTreeWidgetItem* SearchForm::getItem(qint32 SearchType, qint16 index, qint16& indexOfItem) const
{
    for (int p = 1; p <= ReferenceListView->rowCount(); ++p) {
        QTreeWidgetItem* row = ReferenceListView->row(p);
        qint32 location = 0, rowIndex = 0;
        if (splitTag(tagOf(row), location, rowIndex) && location == SearchType && rowIndex == index) {
            indexOfItem = qint16(p);
            return row;
        }
    }
    return nullptr;
}

void SearchForm::SelectItem(qint32 SearchType, qint16 index)
{
    trap(context(), kModule, "SelectItem", {{"SearchType", SearchType}, {"index", index}}, [&] {
        qint16 position = 0;
        if (QTreeWidgetItem* row = getItem(SearchType, index, position)) {
            ReferenceListView->setCurrentItem(row);
            row->setSelected(true);
            ReferenceListView->scrollToItem(row);
        }
    });
}

void SearchForm::UpdateLocation(qint32 SearchType, StringArray& data, qint16 oldIndex, qint16 index, bool forceAdd,
                                qint32 newSearchType, const QString& oldLocation, const QString& newLocation)
{
    trap(context(), kModule, "UpdateLocation",
         {{"SearchType", SearchType}, {"oldIndex", oldIndex}, {"index", index}, {"newSearchType", newSearchType}}, [&] {
             updateStatus(kResults, 0, nullptr, false);
             updateStatus(kResults, 1, nullptr, false);
             if (forceAdd) {
                 addItemToReferenceList(newSearchType, index, data);
                 return;
             }
             UpdateLocationSearches(data, index, oldLocation, newLocation);
             if (oldIndex == -1) {
                 if (newLocation.isEmpty())
                     updateAddButton();
                 return;
             }
             qint16 indexOfItem = 0;
             QTreeWidgetItem* row = getItem(SearchType, oldIndex, indexOfItem);
             if (!row)
                 return;
             if (index == -1) {
                 mListViewColumnResizer->remove(indexOfItem);
                 return;
             }
             row->setData(0, Qt::UserRole, setTag(newSearchType, index));
             if (oldLocation.toLower() == forms::controlText(SearchBox).toLower()) {
                 mListViewColumnResizer->remove(indexOfItem);
             } else {
                 row->setText(kLocationColumn, data(4));
                 if (!data(5).isEmpty())
                     row->setText(kVotesColumn, data(5));
             }
         });
}

void SearchForm::UpdateLocationSearches(const StringArray& data, qint16 index, const QString& oldLocation,
                                        const QString& newLocation)
{
    trap(context(), kModule, "UpdateLocationSearches", {{"index", index}}, [&] {
        const QString term = forms::controlText(SearchBox).toLower();
        Log(context(), QStringLiteral("SearchForm.UpdateLocationSearches new=") + newLocation +
                           QStringLiteral(" / old=") + oldLocation + QStringLiteral(" searchBox=") + term);
        if (newLocation == oldLocation || index == -1)
            return;
        if (oldLocation == term) {
            Log(context(), QStringLiteral("SearchForm.UpdateLocationSearches remove ") + oldLocation);
            qint16 position = 0;
            if (getItem(0, index, position))
                mListViewColumnResizer->remove(position);
        } else if (newLocation == term) {
            Log(context(), QStringLiteral("SearchForm.UpdateLocationSearches add ") + newLocation);
            addItemToReferenceList(0, index, data);
            mListViewColumnResizer->Sort();
            SelectItem(0, index);
        }
    });
}

void SearchForm::updateAddButton()
{
    AddButton->setEnabled(ReferenceListView->rowCount() > 0 && !ReferenceListView->selectedItems().isEmpty());
}

void SearchForm::ToggleSearchResults(bool showResults, qint32 SearchType)
{
    trap(context(), kModule, "ToggleSearchResults", {{"showResults", showResults}, {"SearchType", SearchType}}, [&] {
        if (showResults) {
            if (mController)
                mController->FinishedSearching(SearchType, true);
            return;
        }
        ResetReferenceListView(SearchType);
        updateStatus(kClear, SearchType, nullptr, false);
        updateAddButton();
        StopSearchButtonClickImpl(SearchType);
    });
}

void SearchForm::ReferenceListView_ItemClick(QTreeWidgetItem* item)
{
    trap(context(), kModule, "ReferenceListView_ItemClick", {}, [&] {
        if (!item || !mController)
            return;
        qint32 location = 0, index = 0;
        if (!splitTag(tagOf(item), location, index))
            return;
        StringArray values;
        qint16 referenceIndex = mController->getRecordValues(
            location, qint16(index), values, forms::controlText(SearchBox), item->text(kLocationColumn));
        QStringList list = values.hasStorage() ? values.values() : QStringList();
        while (list.size() < 2)
            list << QString();
        list[0] = item->text(0);
        list[1] = item->text(1);
        if (mUtilities)
            mUtilities->SynchronizeToValues(referenceIndex, list);
        updateAddButton();
    });
}

void SearchForm::ReferenceListView_ColumnClick(int column)
{
    trap(context(), kModule, "ReferenceListView_ColumnClick", {{"column", column}}, [&] {
        if (mListViewColumnResizer)
            mListViewColumnResizer->ColumnClick(column);
    });
}

void SearchForm::AddButton_Click()
{
    trap(context(), kModule, "AddButton_Click", {}, [&] {
        const QList<QTreeWidgetItem*> selected = ReferenceListView->selectedItems();
        ReferenceListView_ItemClick(selected.isEmpty() ? nullptr : selected.first());
        if (mUtilities)
            mUtilities->AddReferenceToMyRevizeRodeziro();
    });
}

int SearchForm::searchListIndex(const QString& searchTerm) const
{
    qsizetype start = 0;
    while (start < searchTerm.size() && searchTerm.at(start) == QLatin1Char(' '))
        ++start;
    const QString term = searchTerm.mid(start).toLower();
    for (int i = 0; i < SearchBox->count(); ++i)
        if (SearchBox->itemText(i).toLower() == term)
            return i;
    return -1;
}

}  // namespace quillo::search::form
