#include "search/Library.h"
#include "search/pipeline/ISearchForm.h"

#include "common/errortrap/rirProtector.h"

namespace quillo::search {

namespace {

const Module kModule("GlobalConstants");

struct SearchFormSlot {
    SearchFormMaker maker;
    ISearchFormPtr form;
};

SearchFormSlot& searchFormSlot() { return context().state<SearchFormSlot>(); }

}  // namespace

void installSearchForm(SearchFormMaker maker)
{
    SearchFormSlot& slot = searchFormSlot();
    slot.form.reset();
    slot.maker = std::move(maker);
}

void forgetSearchForm() { searchFormSlot().form.reset(); }

ISearchFormPtr SearchForm()
{
    return trap(context(), kModule, "SearchForm", {}, [&] {
        SearchFormSlot& slot = searchFormSlot();
        if (!slot.form) {
            if (!slot.maker)
                throw Error(429, QStringLiteral("The search form is not available yet"),
                            QString::fromLatin1(kLibraryName));
            slot.form = slot.maker();
        }
        return slot.form;
    });
}

}  // namespace quillo::search
