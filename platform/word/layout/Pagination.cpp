#include "platform/word/layout/Pagination.h"

#include "platform/word/layout/DocumentLayout.h"
#include "platform/word/om/Pagination.h"

namespace quillo::word::layout {

namespace {

class LayoutPagination : public word::Pagination {
public:
    explicit LayoutPagination(model::DocumentModel& doc) : layout_(doc) {}
    int pageCount() override { return layout_.pageCount(); }
    int pageOf(const model::Story& story, int pos) override { return layout_.pageOf(story, pos); }
    int pageNumber(int page) override { return layout_.pageNumber(page); }
    QString pageNumberText(int page) override { return layout_.pageNumberText(page); }
    QRectF rectOf(const model::Story& story, int start, int end, int* page) override
    {
        const QList<PageRect> rects = layout_.rectsOf(story, start, end);
        if (page)
            *page = rects.isEmpty() ? 0 : rects.first().page;
        QRectF r;
        for (const PageRect& pr : rects)
            if (pr.page == rects.first().page)
                r = r.isNull() ? pr.rect : r.united(pr.rect);
        return r;
    }

private:
    DocumentLayout layout_;
};

}  // namespace

void installPagination()
{
    word::setPaginationFactory([](model::DocumentModel& doc) { return std::make_shared<LayoutPagination>(doc); });
}

}  // namespace quillo::word::layout
