#pragma once
// Which searcher a run uses: key 0 of the search parameters compared with the
// numbers 2 and 0 as VB compares a value with a number ("2" and 2 alike):
//
//     2               ->  SearcherLibrary (a Z39.50 catalogue)
//     0 (or empty)    ->  SearcherMyDatabase (the user's own database)
//     anything else   ->  SearcherDatabase (the shared database)
//
// A text that is no number is error 13. Tests put scripted searchers in:
//
//     setSearcherFactory([](const Variant& searchType) { return std::make_unique<Scripted>(); });
//     setSearcherFactory({});   // the three real classes again
#include "platform/automation/Variant.h"
#include "search/worker/ISearcher.h"

#include <functional>
#include <memory>

namespace quillo::huntworker {

using SearcherFactory = std::function<std::unique_ptr<ISearcher>(const Variant& searchType)>;

// Replaces the factory for every later run (of any thread).
void setSearcherFactory(SearcherFactory factory);
// A new searcher for the search type (key 0).
std::unique_ptr<ISearcher> makeSearcher(const Variant& searchType);
// The real classes.
std::unique_ptr<ISearcher> makeRealSearcher(const Variant& searchType);

}  // namespace quillo::huntworker
