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
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;

namespace quillo::word::layout {
class DocumentLayout;
}
namespace quillo::word::model {
class Story;
}

namespace quillo::host {

constexpr double kPixelsPerPoint = 96.0 / 72.0;

class PagePainter {
public:
    // With field codes and bookmark brackets as a window's View shows them.
    explicit PagePainter(const word::DocumentPtr& doc, bool fieldCodes = false, bool bookmarks = false);
    ~PagePainter();
    // Field codes and bookmark brackets shown or not from now on.
    void setViewOptions(bool fieldCodes, bool bookmarks);

    int pageCount() const;
    // The size of page `index` (from 0) in pixels.
    QSizeF pageSize(int index = 0) const;
    // The sizes of all pages in pixels, in order (none when the document is closed).
    std::vector<QSizeF> pageSizes() const;
    // Paints page `index` with its top-left corner at the painter's origin.
    void paintPage(QPainter& painter, int index) const;

    // The main-text position nearest to a point of a page (page pixels);
    // -1 when the point is in a header, footer or note.
    int positionAt(int page, const QPointF& point) const;
    // The story (main text, a note's story, a header or footer) and its
    // position nearest to a point of a page; a null story where the page
    // shows no text.
    struct Hit {
        word::model::Story* story = nullptr;
        int pos = -1;
    };
    Hit hitAt(int page, const QPointF& point) const;
    // The position of `story` nearest to a point of a page, or -1 when the
    // nearest text there is another story's.
    int positionAt(const word::model::Story& story, int page, const QPointF& point) const;
    // The caret's rectangle at a main-text position: its page and its place.
    bool caretAt(int position, int* page, QRectF* rect) const;
    // The same in any story; a header or footer shows on many pages: the
    // place on page `onPage` (from 0) when it shows there, else the first.
    bool caretAt(const word::model::Story& story, int position, int* page, QRectF* rect, int onPage = -1) const;
    // One rectangle per line of [start, end) of the main text, with pages.
    QList<QPair<int, QRectF>> rectsOf(int start, int end) const;
    // The same in any story (a header's lines on every page that shows it).
    QList<QPair<int, QRectF>> rectsOf(const word::model::Story& story, int start, int end) const;
    // Whether these are doc's pages as they print (no field codes, no
    // bookmark brackets), so that printing can paint them as they are.
    bool printsAsShown(const word::DocumentPtr& doc) const;

private:
    word::DocumentPtr doc_;
    std::unique_ptr<word::layout::DocumentLayout> layout_;
};

// Prints the document's pages (all, or those listed, from 1) to a PDF file;
// Word's error 4198 when the file cannot be written. `shown` is what a window
// shows of the document, if one does: where it shows the pages as they
// print, they are painted as they stand, without a layout of their own.
void printToPdf(const word::DocumentPtr& doc, const QString& fileName, const QList<int>& pages = {},
                const PagePainter* shown = nullptr);

// What the Print dialog asks for: a printer by name (empty: the default
// one), copies, pages ("1-3, 5"; empty: all) or, with pdfFile set, a PDF file
// instead of a printer.
struct PrintRequest {
    QString printer;
    int copies = 1;
    QString pages;
    QString pdfFile;
};
// The printers the machine knows and its default one (empty when none).
QStringList printerNames();
QString defaultPrinterName();
// The pages a page-range text names, within 1..pageCount; Word's error 5843
// for a text that is no page range.
QList<int> parsePageRange(const QString& text, int pageCount);
// Prints as the request says (`shown` as for printToPdf); Word's error 4198
// with a clear message when no printer is installed or the printer cannot be
// opened.
void printDocument(const word::DocumentPtr& doc, const PrintRequest& request, const PagePainter* shown = nullptr);

}  // namespace quillo::host
