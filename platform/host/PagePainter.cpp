#include "platform/host/PagePainter.h"

#include "platform/automation/Error.h"
#include "platform/word/WordError.h"
#include "platform/word/om/Collections.h"
#include "platform/word/om/Range.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

namespace quillo::host {

PageGeometry pageGeometry(const word::DocumentPtr& doc)
{
    PageGeometry g;
    try {
        auto ps = doc->PageSetup();
        // A value that differs between sections reads 9999999: keep Letter.
        auto pick = [](double v, double fallback) { return v > 0 && v < 9999999 ? v : fallback; };
        g.width = pick(ps->PageWidth(), g.width);
        g.height = pick(ps->PageHeight(), g.height);
        g.left = pick(ps->LeftMargin(), g.left);
        g.right = pick(ps->RightMargin(), g.right);
        g.top = pick(ps->TopMargin(), g.top);
        g.bottom = pick(ps->BottomMargin(), g.bottom);
    } catch (const Error&) {
    }
    return g;
}

QString availableFontFamily(const QString& family)
{
    if (QFontDatabase::hasFamily(family))
        return family;
    static const QList<QPair<QString, QString>> metricTwins = {
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("Cambria"), QStringLiteral("Caladea")},
        {QStringLiteral("Calibri"), QStringLiteral("Carlito")},
    };
    for (const auto& [name, twin] : metricTwins)
        if (family.compare(name, Qt::CaseInsensitive) == 0 && QFontDatabase::hasFamily(twin))
            return twin;
    return QFontDatabase::hasFamily(QStringLiteral("Liberation Serif")) ? QStringLiteral("Liberation Serif") : family;
}

PagePainter::PagePainter(const word::DocumentPtr& doc) : geometry_(pageGeometry(doc))
{
    font_ = QFont(availableFontFamily(QStringLiteral("Times New Roman")));
    font_.setPixelSize(16);  // 12 points
    QString text = doc->isOpen() ? doc->Content()->Text() : QString();
    exact_ = doc->isOpen() && text.size() == doc->Content()->End();
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    text.replace(QChar(11), QChar(0x2028));  // manual line break

    const double bodyWidth = (geometry_.width - geometry_.left - geometry_.right) * kPixelsPerPoint;
    const double bodyHeight = (geometry_.height - geometry_.top - geometry_.bottom) * kPixelsPerPoint;
    pages_.emplace_back();
    double y = 0;
    int offset = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\r'))) {
        const QStringList pieces = paragraph.split(QChar(12));
        for (int piece = 0; piece < pieces.size(); ++piece) {
            const int pieceStart = offset;
            offset += int(pieces[piece].size()) + 1;  // the break or the paragraph mark
            if (piece > 0) {  // a page or section break
                pages_.emplace_back();
                y = 0;
                if (pieces[piece].isEmpty() && piece == pieces.size() - 1)
                    continue;
            }
            auto layout = std::make_unique<QTextLayout>(pieces[piece], font_);
            layout->beginLayout();
            int lineNo = 0;
            for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine(), ++lineNo) {
                line.setLineWidth(bodyWidth);
                line.setPosition(QPointF(0, 0));
                if (y + line.height() > bodyHeight && !pages_.back().empty()) {
                    pages_.emplace_back();
                    y = 0;
                }
                pages_.back().push_back(Line{int(layouts_.size()), lineNo, y});
                y += line.height();
            }
            layout->endLayout();
            layouts_.push_back(std::move(layout));
            layoutStart_.push_back(pieceStart);
        }
    }
}

PagePainter::~PagePainter() = default;

QSizeF PagePainter::pageSize() const
{
    return QSizeF(geometry_.width * kPixelsPerPoint, geometry_.height * kPixelsPerPoint);
}

void PagePainter::paintPage(QPainter& painter, int index) const
{
    painter.fillRect(QRectF(QPointF(0, 0), pageSize()), Qt::white);
    if (index < 0 || index >= pageCount())
        return;
    painter.setPen(Qt::black);
    const QPointF body(geometry_.left * kPixelsPerPoint, geometry_.top * kPixelsPerPoint);
    for (const Line& l : pages_[size_t(index)]) {
        const QTextLine line = layouts_[size_t(l.layout)]->lineAt(l.line);
        line.draw(&painter, body + QPointF(0, l.y));
    }
}

int PagePainter::positionAt(int page, const QPointF& point) const
{
    if (page < 0 || page >= pageCount() || pages_[size_t(page)].empty())
        return 0;
    const QPointF body(geometry_.left * kPixelsPerPoint, geometry_.top * kPixelsPerPoint);
    const QPointF p = point - body;
    const std::vector<Line>& lines = pages_[size_t(page)];
    const Line* hit = &lines.front();
    for (const Line& l : lines)
        if (p.y() >= l.y)
            hit = &l;
    const QTextLine line = layouts_[size_t(hit->layout)]->lineAt(hit->line);
    int column = line.xToCursor(p.x());
    // The end of a wrapped line is the start of the next one: stay on this line.
    if (column >= line.textStart() + line.textLength() && hit->line + 1 < layouts_[size_t(hit->layout)]->lineCount())
        column = line.textStart() + std::max(0, line.textLength() - 1);
    return layoutStart_[size_t(hit->layout)] + column;
}

bool PagePainter::caretAt(int position, int* page, QRectF* rect) const
{
    const QPointF body(geometry_.left * kPixelsPerPoint, geometry_.top * kPixelsPerPoint);
    for (int pg = 0; pg < pageCount(); ++pg) {
        for (const Line& l : pages_[size_t(pg)]) {
            const QTextLayout& layout = *layouts_[size_t(l.layout)];
            const QTextLine line = layout.lineAt(l.line);
            const int start = layoutStart_[size_t(l.layout)] + line.textStart();
            const bool lastLine = l.line + 1 == layout.lineCount();
            const int end = start + line.textLength();
            if (position < start || position > end || (position == end && !lastLine))
                continue;
            const double x = line.cursorToX(position - layoutStart_[size_t(l.layout)]);
            *page = pg;
            *rect = QRectF(body.x() + x, body.y() + l.y, 1, line.height());
            return true;
        }
    }
    return false;
}

void printToPdf(const word::DocumentPtr& doc, const QString& fileName)
{
    PagePainter pages(doc);
    const PageGeometry& g = pages.geometry();
    QPdfWriter writer(fileName);
    if (!QFileInfo(fileName).absoluteDir().exists())
        throw word::wordError(word::wdErrCommandFailed,
                              QStringLiteral("The file %1 cannot be written: its folder does not exist.").arg(fileName));
    writer.setResolution(96);
    writer.setPageSize(QPageSize(QSizeF(g.width, g.height), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(doc->Name());
    writer.setCreator(QStringLiteral("Quillo Paper"));
    QPainter painter;
    if (!painter.begin(&writer))
        throw word::wordError(word::wdErrCommandFailed, QStringLiteral("The file %1 cannot be written.").arg(fileName));
    for (int i = 0; i < pages.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        pages.paintPage(painter, i);
    }
    painter.end();
}

}  // namespace quillo::host
