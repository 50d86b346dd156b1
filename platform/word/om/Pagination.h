#pragma once
// The seam through which the object model asks for pages: PAGE and NUMPAGES
// field results, the page numbers of a table of contents and the rectangle of
// a range. The engine has no pagination of its own; the layout library
// (platform/word/layout) installs one with setPaginationFactory, and without
// one a document answers nothing that needs pages (fields keep their results).
#include "platform/word/model/DocumentModel.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

namespace quillo::word {

class Pagination {
public:
    virtual ~Pagination() = default;
    virtual int pageCount() = 0;
    // The page (from 1) that shows pos of story; 0 when no page shows it.
    virtual int pageOf(const model::Story& story, int pos) = 0;
    // The number printed on a page, with section restarts, and as its number style shows it.
    virtual int pageNumber(int page) = 0;
    virtual QString pageNumberText(int page) = 0;
    // The rectangle of [start, end) of story on the first page that shows it,
    // in points from that page's top left corner; page is 0 when none does.
    virtual QRectF rectOf(const model::Story& story, int start, int end, int* page) = 0;
};

using PaginationFactory = std::function<std::shared_ptr<Pagination>(model::DocumentModel&)>;
// Installs the pagination every document asks from then on.
void setPaginationFactory(PaginationFactory factory);

}  // namespace quillo::word
