#include "platform/host/PagePainter.h"

#include "platform/automation/Error.h"
#include "platform/word/WordError.h"
#include "platform/word/layout/DocumentLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

namespace quillo::host {

PagePainter::PagePainter(const word::DocumentPtr& doc)
    : doc_(doc), layout_(std::make_unique<word::layout::DocumentLayout>(doc->model()))
{
}

PagePainter::~PagePainter() = default;

int PagePainter::pageCount() const { return doc_->isOpen() ? layout_->pageCount() : 0; }

QSizeF PagePainter::pageSize(int index) const
{
    if (!doc_->isOpen() || pageCount() == 0)
        return QSizeF(816, 1056);
    return layout_->pageSize(std::clamp(index + 1, 1, pageCount())) * kPixelsPerPoint;
}

void PagePainter::paintPage(QPainter& painter, int index) const
{
    if (index < 0 || index >= pageCount())
        return;
    painter.save();
    painter.scale(kPixelsPerPoint, kPixelsPerPoint);
    layout_->paintPage(painter, index + 1);
    painter.restore();
}

int PagePainter::positionAt(int page, const QPointF& point) const
{
    if (page < 0 || page >= pageCount())
        return -1;
    const auto hit = layout_->positionAt(page + 1, point / kPixelsPerPoint);
    if (!hit || hit->story != &doc_->model().main())
        return -1;
    return hit->pos;
}

bool PagePainter::caretAt(int position, int* page, QRectF* rect) const
{
    if (!doc_->isOpen())
        return false;
    const QList<word::layout::PageRect> rects = layout_->rectsOf(doc_->model().main(), position, position);
    if (rects.isEmpty())
        return false;
    *page = rects.first().page - 1;
    const QRectF r = rects.first().rect;
    *rect = QRectF(r.topLeft() * kPixelsPerPoint, QSizeF(1, r.height() * kPixelsPerPoint));
    return true;
}

QList<QPair<int, QRectF>> PagePainter::rectsOf(int start, int end) const
{
    QList<QPair<int, QRectF>> out;
    if (!doc_->isOpen())
        return out;
    for (const word::layout::PageRect& r : layout_->rectsOf(doc_->model().main(), start, end))
        out.append({r.page - 1, QRectF(r.rect.topLeft() * kPixelsPerPoint, r.rect.size() * kPixelsPerPoint)});
    return out;
}

void printToPdf(const word::DocumentPtr& doc, const QString& fileName)
{
    if (!QFileInfo(fileName).absoluteDir().exists())
        throw word::wordError(word::wdErrCommandFailed,
                              QStringLiteral("The file %1 cannot be written: its folder does not exist.").arg(fileName));
    PagePainter pages(doc);
    QPdfWriter writer(fileName);
    writer.setResolution(96);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(doc->Name());
    writer.setCreator(QStringLiteral("Quillo Paper"));
    auto pageSizeOf = [&](int i) { return QPageSize(pages.pageSize(i) / kPixelsPerPoint, QPageSize::Point); };
    writer.setPageSize(pageSizeOf(0));
    QPainter painter;
    if (!painter.begin(&writer))
        throw word::wordError(word::wdErrCommandFailed, QStringLiteral("The file %1 cannot be written.").arg(fileName));
    for (int i = 0; i < pages.pageCount(); ++i) {
        if (i > 0) {
            writer.setPageSize(pageSizeOf(i));
            writer.newPage();
        }
        pages.paintPage(painter, i);
    }
    painter.end();
}

}  // namespace quillo::host
