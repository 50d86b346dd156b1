#pragma once
// A PDF file that a QPainter draws pages onto, written by the engine itself
// so that text goes in as text: each run of glyphs of one font is one text
// object (a TJ array of the glyphs with the adjustments that put each glyph
// where the layout placed it), its font embedded as a subset with a ToUnicode
// map from each glyph to the characters it stands for (a ligature to its
// letters, a letter outside the Basic Multilingual Plane to itself), so that
// a reader extracts and finds the text drawn. Lines, rectangles and paths go
// in as PDF paths, pictures as images.
//
// Text reaches it through drawGlyphs (the layout hands it each run with its
// text, see LayoutPaint.cpp); text a painter draws by drawText is drawn as
// outlines.
//
// Example:
//   PdfPages pdf("paper.pdf", 96);
//   pdf.setPageSize(QSizeF(612, 792));
//   QPainter painter(&pdf);
//   ... paint page 1 ...; pdf.newPage(); ... paint page 2 ...
//   painter.end();  // writes the fonts and closes the file
//   if (!pdf.error().isEmpty()) ...
#include <QGlyphRun>
#include <QPaintDevice>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <memory>

namespace quillo::word::layout {

class PdfPages : public QPaintDevice {
public:
    // Device units of `dpi` a inch, as a QPdfWriter's resolution.
    PdfPages(const QString& fileName, int dpi);
    ~PdfPages() override;
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    void setTitle(const QString& title);
    void setCreator(const QString& creator);
    // The size in points of the page being drawn and of those after it.
    void setPageSize(const QSizeF& points);
    // Ends the page and begins the next.
    void newPage();
    // Empty while every write succeeded; else what failed.
    QString error() const;

    // The glyphs of run drawn with their positions offset by origin, under
    // the painter's transform, in color, standing for text (the characters
    // the run was shaped from, in order).
    void drawGlyphs(const QTransform& transform, const QPointF& origin, const QGlyphRun& run, const QString& text,
                    const QColor& color);

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Writer;
    class Engine;
    std::unique_ptr<Writer> writer_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace quillo::word::layout
