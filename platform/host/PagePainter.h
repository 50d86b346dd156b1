#pragma once
// Lays a document's main text out into pages and paints them, for the
// window and for printing to PDF alike, so both show the same pages. Units
// are layout pixels of 1/96 inch; a page break (character 12) starts a new
// page. Fonts the machine lacks map to metric-compatible free fonts.
#include "platform/word/om/Document.h"

#include <QFont>
#include <QList>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QTextLayout;

namespace quillo::host {

struct PageGeometry {
    // Points, as the document's page setup gives them (Letter, 1" margins
    // where sections differ).
    double width = 612, height = 792, left = 72, right = 72, top = 72, bottom = 72;
};

constexpr double kPixelsPerPoint = 96.0 / 72.0;

class PagePainter {
public:
    explicit PagePainter(const word::DocumentPtr& doc);
    ~PagePainter();

    const PageGeometry& geometry() const { return geometry_; }
    // The page's size in layout pixels.
    QSizeF pageSize() const;
    int pageCount() const { return int(pages_.size()); }
    // Paints page `index` (from 0) with its top-left corner at the painter's
    // origin: the white sheet and the text inside the margins.
    void paintPage(QPainter& painter, int index) const;

    // Whether the laid-out text has the story's positions one for one (it
    // has not where fields show results instead of codes); editing and hit
    // testing rely on it.
    bool positionsExact() const { return exact_; }
    // The story position nearest to a point of a page (page coordinates).
    int positionAt(int page, const QPointF& point) const;
    // The caret's rectangle at a story position: its page and its place on it.
    bool caretAt(int position, int* page, QRectF* rect) const;

private:
    struct Line {
        int layout;
        int line;
        double y;
    };
    PageGeometry geometry_;
    QFont font_;
    std::vector<std::unique_ptr<QTextLayout>> layouts_;
    std::vector<int> layoutStart_;  // story position of each layout's first character
    bool exact_ = false;
    std::vector<std::vector<Line>> pages_;
};

PageGeometry pageGeometry(const word::DocumentPtr& doc);

// "Times New Roman" -> "Liberation Serif" and the like, when the named font
// is not installed.
QString availableFontFamily(const QString& family);

// Prints the document's pages to a PDF file; Word's error 4198 when the file
// cannot be written.
void printToPdf(const word::DocumentPtr& doc, const QString& fileName);

}  // namespace quillo::host
