#pragma once
// The engine's own pagination: the stories of a document laid out into pages
// with Qt's text layout, at each section's page size and margins, with the
// headers and footers of each page and the footnotes at the foot of the page
// that holds their reference. All measures are points; a page's origin is
// its top left corner.
//
// The layout follows the document: every query first lays the document out
// again when the model changed since the last layout (the model's change
// count says so), so callers never see stale pages.
#include "platform/word/model/DocumentModel.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace quillo::word::layout {

// A rectangle of a range on one page (pages count from 1).
struct PageRect {
    int page = 0;
    QRectF rect;
};

// A position of a story, as a hit test answers it.
struct StoryPosition {
    const model::Story* story = nullptr;
    int pos = 0;
};

// Font families a document names that are not installed are shown in their
// metric-compatible stand-ins (Times New Roman in Liberation Serif, ...), so
// lines break where they break in the named font.
QString substituteFamily(const QString& family);

// The page number as a number style shows it ("decimal", "lowerRoman",
// "upperRoman", "lowerLetter", "upperLetter").
QString formatPageNumber(int number, const QString& numberFormat);

// What a document window shows besides the printed page: field codes in
// braces in place of field results, and grey brackets around bookmarks.
// The printed page shows neither.
struct ViewOptions {
    bool showFieldCodes = false;
    bool showBookmarks = false;
};

class DocumentLayout {
public:
    explicit DocumentLayout(model::DocumentModel& doc);
    ~DocumentLayout();

    // Lays the pages out again when the options change.
    void setViewOptions(const ViewOptions& options);
    ViewOptions viewOptions() const;
    DocumentLayout(const DocumentLayout&) = delete;
    DocumentLayout& operator=(const DocumentLayout&) = delete;

    // Lays the document out again when it changed since the last layout.
    void update();

    int pageCount();
    // The page (from 1) that shows pos of story; a header or footer answers
    // the first page that shows it; 0 when no page shows it.
    int pageOf(const model::Story& story, int pos);
    // The number printed on a page, with section restarts and number styles.
    int pageNumber(int page);
    QString pageNumberText(int page);
    // The section (from 1) that a page belongs to.
    int sectionOfPage(int page);
    QSizeF pageSize(int page);
    // The sizes of all pages, in order.
    std::vector<QSizeF> pageSizes();
    // The body area of a page (inside margins, header and footer).
    QRectF bodyRect(int page);
    // The first and the last main-text position a page shows (-1 when none).
    std::pair<int, int> mainSpan(int page);

    // One rectangle per line the range covers; a collapsed range gives the
    // caret's place, zero wide.
    QList<PageRect> rectsOf(const model::Story& story, int start, int end);
    // The story position nearest to a point of a page.
    std::optional<StoryPosition> positionAt(int page, const QPointF& point);
    // The main-text line number (from 1, counted per page) of a position.
    int lineOnPage(const model::Story& story, int pos);

    // Paints a page in points at the painter's current transform: white
    // paper, body, footnotes, header and footer.
    void paintPage(QPainter& painter, int page);
    // The page as an image at dpi dots per inch.
    QImage renderPage(int page, double dpi = 96.0);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace quillo::word::layout
