#include "search/Library.h"
#include "search/form/ISearchFormController.h"
#include "search/pipeline/SearchController.h"

namespace quillo::search {

namespace {

struct ControllerMakerSlot {
    SearchFormControllerMaker maker;
};

}  // namespace

ISearchFormControllerPtr makeSearchFormController()
{
    auto& slot = context().state<ControllerMakerSlot>();
    if (slot.maker)
        return slot.maker();
    return std::make_shared<SearchController>();
}

void setSearchFormControllerMaker(SearchFormControllerMaker maker)
{
    context().state<ControllerMakerSlot>().maker = std::move(maker);
}

}  // namespace quillo::search
