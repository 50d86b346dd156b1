#pragma once
// ISearchForm: what the search pipeline calls on the library's one search
// form (the search dialog): the reports of a search step from the result
// objects, and the selection and moves of a record from the controller. The
// dialog implements it and installs its maker with installSearchForm; the
// pipeline reaches it through SearchForm(), which makes it on first use.
//
//     installSearchForm([] { return std::make_shared<SearchDialog>(); });   // at the library's start
//     SearchForm()->UpdateUIAfterSearch(1, commands, results, false);      // a chunk of location 1
//
// Result commands (`commands` of UpdateUIAfterSearch) are indexed by the
// record indices they cover, from the chunk's first index (from 0 for a
// rebuild); an entry is empty (no row), six fields joined by "~~~" (add the
// record's row), or "row~~~votes" (show these votes on that row of the
// user's own-database results). Final commands (UpdateUIAfterFinalSearch)
// are "row~~~1" entries from index 0. An array without storage carries no
// command. Locations (`SearchType`) are 0 the user's own database, 1 the
// shared database, 2 a library catalogue; indices are 16-bit.
//
// Until a maker is installed, SearchForm() raises error 429 "The search form
// is not available yet" through the error layer. Every call comes on the
// thread of the search objects.
#include "platform/automation/Variant.h"

#include <QString>

#include <functional>
#include <memory>

namespace quillo::search {

class SearchResults;

class ISearchForm {
public:
    virtual ~ISearchForm() = default;

    // The results of that location failed: show their error text.
    virtual void SearchFailed(qint32 SearchType, SearchResults& results) = 0;
    // The location's last chunk began at 0 and brought no record: clear its
    // result status.
    virtual void RemoveSearchResultsLabel(qint32 SearchType) = 0;
    // Apply one location list's result commands and refresh the status.
    virtual void UpdateUIAfterSearch(qint32 SearchType, StringArray& commands, SearchResults& results,
                                     bool rebuildEverything) = 0;
    // Apply the final vote commands to the user's own-database rows.
    virtual void UpdateUIAfterFinalSearch(StringArray& commands) = 0;

    // Select and show the row of that location and record index; nothing
    // when there is none.
    virtual void SelectItem(qint32 SearchType, qint16 index) = 0;
    // A record moved between locations: update its rows. `data` holds the
    // reference values (4 the new location, 5 the votes).
    virtual void UpdateLocation(qint32 SearchType, StringArray& data, qint16 oldIndex, qint16 index, bool forceAdd,
                                qint32 newSearchType, const QString& oldLocation, const QString& newLocation) = 0;
};

using ISearchFormPtr = std::shared_ptr<ISearchForm>;
using SearchFormMaker = std::function<ISearchFormPtr()>;

// Installs the maker of the search form; any form an earlier maker made is
// dropped, and an empty maker uninstalls.
void installSearchForm(SearchFormMaker maker);
// The library's one search form, made on first use; error 429 while no maker
// is installed (through the error layer: the answer is then none).
ISearchFormPtr SearchForm();
// Drops the form made so far and keeps the maker: the next SearchForm()
// makes a new one (the library's dialog after it was unloaded).
void forgetSearchForm();

}  // namespace quillo::search
