#include "search/worker/SearcherFactory.h"

#include "platform/automation/VbConvert.h"
#include "search/worker/Library.h"
#include "search/worker/SearcherDatabase.h"
#include "search/worker/SearcherLibrary.h"
#include "search/worker/SearcherMyDatabase.h"

#include <mutex>

namespace quillo::huntworker {

namespace {

// The location numbers key 0 is compared with.
constexpr double kCatalogueLocation = 2;
constexpr double kOwnDatabaseLocation = 0;

struct SearcherChoice {
    std::mutex mutex;
    SearcherFactory factory;
};

SearcherChoice& searcherChoice() { return context().state<SearcherChoice>(); }

}  // namespace

void setSearcherFactory(SearcherFactory factory)
{
    SearcherChoice& choice = searcherChoice();
    std::lock_guard lock(choice.mutex);
    choice.factory = std::move(factory);
}

std::unique_ptr<ISearcher> makeRealSearcher(const Variant& searchType)
{
    const double location = vb::CDbl(searchType);
    if (location == kCatalogueLocation)
        return std::make_unique<SearcherLibrary>();
    if (location == kOwnDatabaseLocation)
        return std::make_unique<SearcherMyDatabase>();
    return std::make_unique<SearcherDatabase>();
}

std::unique_ptr<ISearcher> makeSearcher(const Variant& searchType)
{
    vb::CDbl(searchType);  // a search type that is no number is error 13, whoever makes the searcher
    SearcherFactory factory;
    {
        SearcherChoice& choice = searcherChoice();
        std::lock_guard lock(choice.mutex);
        factory = choice.factory;
    }
    return factory ? factory(searchType) : makeRealSearcher(searchType);
}

}  // namespace quillo::huntworker
