#include "platform/word/om/Pagination.h"

#include "platform/word/om/Document.h"

namespace quillo::word {

namespace {
PaginationFactory& factory()
{
    static PaginationFactory f;
    return f;
}
}  // namespace

void setPaginationFactory(PaginationFactory f) { factory() = std::move(f); }

Pagination* Document::pagination()
{
    ensureOpen();
    if (!pagination_ && factory())
        pagination_ = factory()(*model_);
    return pagination_.get();
}

}  // namespace quillo::word
