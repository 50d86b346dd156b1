#include "platform/host/PagePainter.h"

#include "platform/automation/Error.h"
#include "platform/word/WordError.h"
#include "platform/word/layout/DocumentLayout.h"
#include "platform/word/layout/PdfPages.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quillo::host {

PagePainter::PagePainter(const word::DocumentPtr& doc, bool fieldCodes, bool bookmarks)
    : doc_(doc), layout_(std::make_unique<word::layout::DocumentLayout>(doc->model()))
{
    layout_->setViewOptions({fieldCodes, bookmarks});
}

PagePainter::~PagePainter() = default;

void PagePainter::setViewOptions(bool fieldCodes, bool bookmarks) { layout_->setViewOptions({fieldCodes, bookmarks}); }

int PagePainter::pageCount() const { return doc_->isOpen() ? layout_->pageCount() : 0; }

QSizeF PagePainter::pageSize(int index) const
{
    if (!doc_->isOpen() || pageCount() == 0)
        return QSizeF(816, 1056);
    return layout_->pageSize(std::clamp(index + 1, 1, pageCount())) * kPixelsPerPoint;
}

std::vector<QSizeF> PagePainter::pageSizes() const
{
    if (!doc_->isOpen())
        return {};
    std::vector<QSizeF> sizes = layout_->pageSizes();
    for (QSizeF& s : sizes)
        s *= kPixelsPerPoint;
    return sizes;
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

PagePainter::Hit PagePainter::hitAt(int page, const QPointF& point) const
{
    if (page < 0 || page >= pageCount())
        return {};
    const auto hit = layout_->positionAt(page + 1, point / kPixelsPerPoint);
    if (!hit || !hit->story)
        return {};
    // The layout reads the stories; the view edits them.
    return {const_cast<word::model::Story*>(hit->story), hit->pos};
}

int PagePainter::positionAt(const word::model::Story& story, int page, const QPointF& point) const
{
    const Hit hit = hitAt(page, point);
    return hit.story == &story ? hit.pos : -1;
}

bool PagePainter::caretAt(const word::model::Story& story, int position, int* page, QRectF* rect, int onPage) const
{
    if (!doc_->isOpen())
        return false;
    if (&story == &doc_->model().main())
        return caretAt(position, page, rect);
    // The place of the character at the position: a collapsed range would
    // answer the first page only.
    const int end = std::min(position + 1, story.length());
    const QList<word::layout::PageRect> rects = layout_->rectsOf(story, position, std::max(end, position));
    if (rects.isEmpty())
        return false;
    word::layout::PageRect r = rects.first();
    for (const word::layout::PageRect& each : rects)
        if (each.page - 1 == onPage) {
            r = each;
            break;
        }
    *page = r.page - 1;
    *rect = QRectF(r.rect.topLeft() * kPixelsPerPoint, QSizeF(1, r.rect.height() * kPixelsPerPoint));
    return true;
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

QList<QPair<int, QRectF>> PagePainter::rectsOf(const word::model::Story& story, int start, int end) const
{
    if (!doc_->isOpen() || &story == &doc_->model().main())
        return rectsOf(start, end);
    QList<QPair<int, QRectF>> out;
    for (const word::layout::PageRect& r : layout_->rectsOf(story, start, end))
        out.append({r.page - 1, QRectF(r.rect.topLeft() * kPixelsPerPoint, r.rect.size() * kPixelsPerPoint)});
    return out;
}

bool PagePainter::printsAsShown(const word::DocumentPtr& doc) const
{
    const word::layout::ViewOptions options = layout_->viewOptions();
    return doc_ == doc && !options.showFieldCodes && !options.showBookmarks;
}

namespace {

// The pages to print: those a window shows where they show what prints (a
// layout of a long paper costs as much as painting it), else pages laid out
// for the printing alone, kept in `own`.
const PagePainter& printedPages(const word::DocumentPtr& doc, const PagePainter* shown,
                                std::unique_ptr<PagePainter>& own)
{
    if (shown && shown->printsAsShown(doc))
        return *shown;
    own = std::make_unique<PagePainter>(doc);
    return *own;
}

void writePdf(const word::DocumentPtr& doc, const PagePainter& pages, const QString& fileName, const QList<int>& which);

// Qt's PDF writer compresses each page through two buffers of 16 MB that it
// takes and frees again. With the C library's first settings the freed
// buffers lie at the top of the heap, which goes back to the system and is
// taken again page after page, so that every page faults 32 MB in anew (two
// fifths of the time a long paper took to print). The heap is set as the C
// library's own tuning ends up after such buffers (blocks below 32 MB from
// the heap, up to 64 MB kept free at its top), and what is free goes back to
// the system once the pages are written.
class HeapKeptForPages {
public:
    HeapKeptForPages()
    {
#if defined(__GLIBC__)
        static const bool set = [] {
            mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
            mallopt(M_TRIM_THRESHOLD, 2 * kLargestHeapBlock);
            return true;
        }();
        (void)set;
#endif
    }
    ~HeapKeptForPages()
    {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
    HeapKeptForPages(const HeapKeptForPages&) = delete;
    HeapKeptForPages& operator=(const HeapKeptForPages&) = delete;

private:
    static constexpr int kLargestHeapBlock = 32 * 1024 * 1024;
};

// Paints the chosen pages (from 1) onto a device that starts a page with
// `newPage`.
template <class NewPage>
void paintPages(QPainter& painter, const PagePainter& pages, const QList<int>& which, NewPage newPage)
{
    bool first = true;
    for (int page : which) {
        if (!first)
            newPage(page - 1);
        first = false;
        pages.paintPage(painter, page - 1);
    }
}

QList<int> allPages(int count)
{
    QList<int> list;
    for (int i = 1; i <= count; ++i)
        list.append(i);
    return list;
}

}  // namespace

QList<int> parsePageRange(const QString& text, int pageCount)
{
    QList<int> pages;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return allPages(pageCount);
    for (const QString& part : trimmed.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts)) {
        static const QRegularExpression piece(QStringLiteral("^\\s*(\\d+)\\s*(?:-\\s*(\\d+)\\s*)?$"));
        const QRegularExpressionMatch m = piece.match(part);
        if (!m.hasMatch())
            throw word::wordError(word::wdErrBadParameter,
                                  QStringLiteral("\"%1\" is not a page range. Type page numbers and ranges separated "
                                                 "by commas, for example 1, 3, 5-12.")
                                      .arg(text));
        const int from = m.captured(1).toInt();
        const int to = m.captured(2).isEmpty() ? from : m.captured(2).toInt();
        for (int p = from; p <= to; ++p)
            if (p >= 1 && p <= pageCount && !pages.contains(p))
                pages.append(p);
    }
    return pages;
}

QStringList printerNames() { return QPrinterInfo::availablePrinterNames(); }

QString defaultPrinterName() { return QPrinterInfo::defaultPrinterName(); }

void printDocument(const word::DocumentPtr& doc, const PrintRequest& request, const PagePainter* shown)
{
    std::unique_ptr<PagePainter> own;
    const PagePainter& pages = printedPages(doc, shown, own);
    QList<int> which = parsePageRange(request.pages, pages.pageCount());
    if (which.isEmpty())
        throw word::wordError(word::wdErrValueOutOfRange,
                              QStringLiteral("The document has no page in the range %1.").arg(request.pages));
    if (!request.pdfFile.isEmpty()) {
        QList<int> copies;
        for (int c = 0; c < request.copies; ++c)
            copies += which;
        writePdf(doc, pages, request.pdfFile, copies);
        return;
    }
    const QString name = request.printer.isEmpty() ? defaultPrinterName() : request.printer;
    if (printerNames().isEmpty())
        throw word::wordError(word::wdErrCommandFailed,
                              QStringLiteral("No printer is installed on this computer. Install a printer, or print "
                                             "to a PDF file instead."));
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        throw word::wordError(word::wdErrCommandFailed, QStringLiteral("The printer %1 is not installed.").arg(name));
    const HeapKeptForPages heap;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(doc->Name());
    printer.setCopyCount(request.copies);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(pages.pageSize(which.first() - 1) / kPixelsPerPoint, QPageSize::Point));
    QPainter painter;
    if (!painter.begin(&printer))
        throw word::wordError(word::wdErrCommandFailed, QStringLiteral("The printer %1 cannot be opened.").arg(name));
    // The pages are drawn at 96 pixels an inch; the printer has its own resolution.
    const double scale = printer.resolution() / 96.0;
    painter.scale(scale, scale);
    paintPages(painter, pages, which, [&](int index) {
        printer.setPageSize(QPageSize(pages.pageSize(index) / kPixelsPerPoint, QPageSize::Point));
        printer.newPage();
    });
    painter.end();
}

void printToPdf(const word::DocumentPtr& doc, const QString& fileName, const QList<int>& only, const PagePainter* shown)
{
    std::unique_ptr<PagePainter> own;
    writePdf(doc, printedPages(doc, shown, own), fileName, only);
}

namespace {

// The pages are drawn at 96 pixels an inch, as on the screen.
constexpr int kScreenDpi = 96;

void writePdf(const word::DocumentPtr& doc, const PagePainter& pages, const QString& fileName, const QList<int>& only)
{
    if (!QFileInfo(fileName).absoluteDir().exists())
        throw word::wordError(
            word::wdErrCommandFailed,
            QStringLiteral("The file %1 cannot be written: its folder does not exist.").arg(fileName));
    // The engine writes the file itself: each run of glyphs as one text
    // object of its font, with the characters it stands for.
    word::layout::PdfPages writer(fileName, kScreenDpi);
    writer.setTitle(doc->Name());
    writer.setCreator(QStringLiteral("Quillo Paper"));
    auto pageSizeOf = [&](int i) { return pages.pageSize(i) / kPixelsPerPoint; };
    const QList<int> which = only.isEmpty() ? allPages(pages.pageCount()) : only;
    writer.setPageSize(pageSizeOf(which.isEmpty() ? 0 : which.first() - 1));
    QPainter painter;
    if (!painter.begin(&writer))
        throw word::wordError(word::wdErrCommandFailed, QStringLiteral("The file %1 cannot be written.").arg(fileName));
    paintPages(painter, pages, which, [&](int index) {
        writer.newPage();
        writer.setPageSize(pageSizeOf(index));
    });
    if (!painter.end() || !writer.error().isEmpty())
        throw word::wordError(word::wdErrCommandFailed,
                              QStringLiteral("The file %1 cannot be written: %2").arg(fileName, writer.error()));
}

}  // namespace

}  // namespace quillo::host
