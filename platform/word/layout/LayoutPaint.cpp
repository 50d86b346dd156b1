// Pages painted: white paper, then the lines of the header, body, notes and
// footer with their tab leaders, table cell borders and the footnote
// separator; and a page rendered to an image.
#include "platform/word/layout/LayoutInternals.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

namespace quillo::word::layout {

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
            for (const Placed& pl : Impl::expand(outer)) {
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
                line.draw(&painter, offset);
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
                        painter.drawGlyphRun(QPointF(0, top), run);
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
