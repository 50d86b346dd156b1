// Pages painted: white paper, then the lines of the header, body, notes and
// footer with their tab leaders, table cell borders and the footnote
// separator; and a page rendered to an image.
#include "platform/word/layout/LayoutInternals.h"

#include "platform/word/layout/PdfPages.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

namespace quillo::word::layout {

namespace {

// A run of glyphs standing for text: on a PDF page written with its text,
// elsewhere through the painter.
void drawRun(QPainter& painter, const QPointF& origin, const QGlyphRun& run, const QString& text, const QColor& color)
{
    auto* pdf = dynamic_cast<PdfPages*>(painter.device());
    if (!pdf) {
        painter.save();
        painter.setPen(color);
        painter.drawGlyphRun(origin, run);
        painter.restore();
        return;
    }
    pdf->drawGlyphs(painter.combinedTransform(), origin, run, text, color);
    if (!run.underline() && !run.strikeOut() && !run.overline())
        return;
    // The lines through or under the text, as Qt draws them with a glyph run.
    const QList<QPointF> at = run.positions();
    const QList<quint32> ids = run.glyphIndexes();
    const QRawFont raw = run.rawFont();
    const QList<QPointF> last = raw.advancesForGlyphIndexes({ids.last()}, QRawFont::UseDesignMetrics);
    const double x1 = origin.x() + at.first().x(), x2 = origin.x() + at.last().x() + last.first().x();
    const double y = origin.y() + at.first().y();
    const double thick = std::max(raw.lineThickness(), 0.5);
    auto rule = [&](double dy) { painter.fillRect(QRectF(x1, y + dy - thick / 2, x2 - x1, thick), color); };
    if (run.underline())
        rule(raw.underlinePosition());
    if (run.strikeOut())
        rule(-raw.ascent() / 3);
    if (run.overline())
        rule(-raw.ascent());
}

// The glyphs of a line on a PDF page, one run of one font at a time with the
// characters it was shaped from; elsewhere the line as Qt draws it.
void drawLine(QPainter& painter, const QTextLayout& layout, const QTextLine& line, const QPointF& offset)
{
    if (!dynamic_cast<PdfPages*>(painter.device())) {
        line.draw(&painter, offset);
        return;
    }
    const QString& text = layout.text();
    const int from = line.textStart(), to = from + line.textLength();
    // The stretches of one format, with the colour each is drawn in and the
    // format that may raise or lower it.
    struct Stretch {
        int start;
        QColor color;
        QTextCharFormat format;
    };
    std::vector<Stretch> starts{{from, Qt::black, {}}};
    for (const QTextLayout::FormatRange& f : layout.formats()) {
        const int a = std::max(from, f.start), b = std::min(to, f.start + f.length);
        if (a >= b)
            continue;
        const QColor color =
            f.format.hasProperty(QTextFormat::ForegroundBrush) ? f.format.foreground().color() : QColor(Qt::black);
        if (starts.back().start == a)
            starts.back() = {a, color, f.format};
        else
            starts.push_back({a, color, f.format});
        starts.push_back({b, Qt::black, {}});
    }
    for (size_t k = 0; k < starts.size(); ++k) {
        const int a = starts[k].start, b = k + 1 < starts.size() ? starts[k + 1].start : to;
        if (a >= b)
            continue;
        const QTextCharFormat& format = starts[k].format;
        const QColor& color = starts[k].color;
        // Glyph runs stand on the line's baseline; a raised or lowered run
        // moves by the share of its font's height that Qt's own drawing of
        // the line moves it (superscripts by their baseline offset,
        // subscripts by the subscript baseline).
        auto at = [&](const QGlyphRun& run) {
            const QRawFont raw = run.rawFont();
            const double height = raw.ascent() + raw.descent();
            double dy = -height * format.baselineOffset() / 100;
            if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
                dy += height * format.subScriptBaseline() / 100;
            else if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
                dy -= height * format.superScriptBaseline() / 100;
            return offset + QPointF(0, dy);
        };
        const QList<QGlyphRun> runs = line.glyphRuns(a, b - a);
        if (runs.size() == 1) {
            drawRun(painter, at(runs.first()), runs.first(), text.mid(a, b - a), color);
            continue;
        }
        // Runs of another script or a fallback font within one format: each
        // run with the characters it was shaped from, the longest stretch
        // that is one run.
        for (int c = a; c < b;) {
            int e = c + 1;
            while (e < b && line.glyphRuns(c, e + 1 - c).size() <= 1)
                ++e;
            for (const QGlyphRun& r : line.glyphRuns(c, e - c))
                drawRun(painter, at(r), r, text.mid(c, e - c), color);
            c = e;
        }
    }
}

}  // namespace

void DocumentLayout::paintPage(QPainter& painter, int page)
{
    d->update();
    if (page < 1 || size_t(page) > d->pages.size())
        return;
    const Page& pg = d->pages[size_t(page - 1)];
    const QSizeF size = d->sections[size_t(pg.section)].size;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    painter.setPen(Qt::black);
    auto drawBorder = [&](const Border& b, QPointF from, QPointF to) {
        if (!b.on)
            return;
        painter.setPen(QPen(b.color, b.width));
        painter.drawLine(from, to);
    };
    for (auto* list : {&pg.header, &pg.lines, &pg.frames, &pg.notes, &pg.footer}) {
        for (const Placed& outer : *list) {
            // Table rows: their cells' borders, then their lines. Each part
            // of a row broken across pages is drawn closed on all sides.
            if (!outer.para->cells.empty()) {
                const double h = outer.para->lines[size_t(outer.line)].height;
                for (const Cell& c : outer.para->cells) {
                    const QRectF r(outer.x + outer.para->rowX + c.x, outer.y, c.width, h);
                    // A vertically merged cell is one across its rows: no
                    // rule between them but where a page breaks it.
                    if (!c.openAbove || outer.para->startsPage)
                        drawBorder(c.top, r.topLeft(), r.topRight());
                    if (!c.openBelow || c.openBelow->startsPage)
                        drawBorder(c.bottom, r.bottomLeft(), r.bottomRight());
                    drawBorder(c.left, r.topLeft(), r.bottomLeft());
                    drawBorder(c.right, r.topRight(), r.bottomRight());
                }
                painter.setPen(Qt::black);
            }
            for (const Placed& pl : expand(outer)) {
                d->reshaped(*pl.para);
                const Para& p = *pl.para;
                const LineBox& b = p.lines[size_t(pl.line)];
                if (p.separator) {
                    painter.setPen(QPen(Qt::black, 0.5));
                    const double y = pl.y + b.height / 2;
                    painter.drawLine(
                        QPointF(pl.x, y),
                        QPointF(pl.x + std::min(kSeparatorLength, p.width > 0 ? p.width : kSeparatorLength), y));
                    painter.setPen(Qt::black);
                    continue;
                }
                QTextLine line = p.tl->lineAt(pl.line);
                const QPointF offset(pl.x, pl.y + b.baseline - (line.y() + line.ascent()));
                drawLine(painter, *p.tl, line, offset);
                auto lead = std::lower_bound(p.leaders.begin(), p.leaders.end(), line.textStart(),
                                             [](const Leader& l, int at) { return l.at < at; });
                for (; lead != p.leaders.end() && lead->at < line.textStart() + line.textLength(); ++lead) {
                    const double x1 = pl.x + lead->x1, x2 = pl.x + lead->x2;
                    const QString& leader = lead->style;
                    const QString dot = leader == QLatin1String("hyphen")       ? QStringLiteral("-")
                                        : leader == QLatin1String("underscore") ? QStringLiteral("_")
                                        : leader == QLatin1String("middleDot")  ? QString(QChar(0x00B7))
                                                                                : QStringLiteral(".");
                    // The dot is shaped as the line's text is, in points, so
                    // that it has the text's size on a device of any
                    // resolution; the leader is one run of its glyphs.
                    QTextLayout dotLayout(dot, p.tl->font(), pointDevice());
                    dotLayout.beginLayout();
                    const QTextLine dotLine = dotLayout.createLine();
                    dotLayout.endLayout();
                    // The leader runs from the text before the tab, without a
                    // gap, to the text after it, one dot after the other,
                    // as LibreOffice draws a dot leader.
                    const double step = std::max(1.0, dotLine.horizontalAdvance());
                    const double top = pl.y + b.baseline - dotLine.ascent();
                    for (QGlyphRun run : dotLayout.glyphRuns()) {
                        const QList<quint32> glyph = run.glyphIndexes();
                        const QList<QPointF> at = run.positions();
                        QList<quint32> glyphs;
                        QList<QPointF> positions;
                        for (double x = x1; x + step <= x2 + 0.01; x += step)
                            for (qsizetype g = 0; g < glyph.size(); ++g) {
                                glyphs.append(glyph[g]);
                                positions.append(at[g] + QPointF(x, 0));
                            }
                        run.setGlyphIndexes(glyphs);
                        run.setPositions(positions);
                        drawRun(painter, QPointF(0, top), run,
                                QString(glyphs.size() / std::max<qsizetype>(1, glyph.size()), dot.at(0)),
                                painter.pen().color());
                    }
                }
            }
        }
    }
    painter.restore();
}

QImage DocumentLayout::renderPage(int page, double dpi)
{
    const QSizeF size = pageSize(page);
    if (size.isEmpty())
        return {};
    const double scale = dpi / 72.0;
    QImage img(QSize(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale))),
               QImage::Format_RGB32);
    img.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    img.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.scale(scale, scale);
    paintPage(painter, page);
    painter.end();
    return img;
}

}  // namespace quillo::word::layout
