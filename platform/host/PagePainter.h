#pragma once
// A document's pages as the window and the PDF printer show them, drawn by
// the engine's layout (pages with margins, headers, footers and footnotes;
// fonts the machine lacks in their metric-compatible stand-ins), so both
// show the same pages. Units here are screen pixels of 1/96 inch; the layout
// works in points.
#include "platform/word/om/Document.h"

#include <QList>
#include <QPair>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;

namespace quillo::word::layout {
class DocumentLayout;
}

namespace quillo::host {

constexpr double kPixelsPerPoint = 96.0 / 72.0;

class PagePainter {
public:
    explicit PagePainter(const word::DocumentPtr& doc);
    ~PagePainter();

    int pageCount() const;
    // The size of page `index` (from 0) in pixels.
    QSizeF pageSize(int index = 0) const;
    // Paints page `index` with its top-left corner at the painter's origin.
    void paintPage(QPainter& painter, int index) const;

    // The main-text position nearest to a point of a page (page pixels);
    // -1 when the point is in a header, footer or note.
    int positionAt(int page, const QPointF& point) const;
    // The caret's rectangle at a main-text position: its page and its place.
    bool caretAt(int position, int* page, QRectF* rect) const;
    // One rectangle per line of [start, end) of the main text, with pages.
    QList<QPair<int, QRectF>> rectsOf(int start, int end) const;

private:
    word::DocumentPtr doc_;
    std::unique_ptr<word::layout::DocumentLayout> layout_;
};

// Prints the document's pages to a PDF file; Word's error 4198 when the file
// cannot be written.
void printToPdf(const word::DocumentPtr& doc, const QString& fileName);

}  // namespace quillo::host
