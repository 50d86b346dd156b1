#include "platform/word/layout/PdfPages.h"

#include "platform/word/layout/FontSubset.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>

#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace quillo::word::layout {

namespace {

constexpr double kPointsPerInch = 72.0;

QByteArray num(double v)
{
    if (std::abs(v) < 0.00005)
        return "0";
    QByteArray s = QByteArray::number(v, 'f', 4);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s.chop(1);
    return s;
}

QByteArray matrix(const QTransform& m)
{
    return num(m.m11()) + ' ' + num(m.m12()) + ' ' + num(m.m21()) + ' ' + num(m.m22()) + ' ' + num(m.dx()) + ' ' +
           num(m.dy());
}

QByteArray rgb(const QColor& c) { return num(c.redF()) + ' ' + num(c.greenF()) + ' ' + num(c.blueF()); }

// A text string of PDF: UTF-16 with its byte-order mark, in hexadecimal.
QByteArray textString(const QString& s)
{
    QByteArray out = "<FEFF";
    for (const QChar c : s)
        out += QByteArray::number(c.unicode() | 0x10000, 16).right(4).toUpper();
    return out + '>';
}

QByteArray deflated(const QByteArray& data)
{
    // qCompress puts the length before the zlib stream that FlateDecode reads.
    return qCompress(data, 6).mid(4);
}

// The characters of text, one entry a character (a surrogate pair is one).
std::vector<QString> characters(const QString& text)
{
    std::vector<QString> out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QString c = text.mid(i, n);
        // What a reader should find for the marks the layout draws as other glyphs.
        if (c == QLatin1String("\t") || c == QString(QChar::Nbsp))
            c = QStringLiteral(" ");
        else if (c == QString(QChar(0x00AD)) || c == QString(QChar(0x2011)))
            c = QStringLiteral("-");
        out.push_back(c);
        i += n - 1;
    }
    return out;
}

}  // namespace

// ------------------------------------------------------------------ the file

class PdfPages::Writer {
public:
    Writer(const QString& fileName, int dpi) : file_(fileName), dpi_(dpi) {}

    QFile file_;
    int dpi_;
    QString error_;
    QString title_, creator_;
    QSizeF pageSize_{612, 792};
    QByteArray content_;
    bool pageOpen_ = false;
    std::vector<std::pair<int, QSizeF>> pages_;  // content object, size
    std::vector<qint64> offsets_{0};             // object 0 is the free head
    struct Font {
        int id = 0;  // the object number reserved for the Type0 font
        std::unique_ptr<FontSubset> subset;
    };
    std::map<QString, Font> fonts_;
    std::vector<std::pair<int, int>> images_;  // object, resource number: on the page that drew them
    std::vector<int> pageFonts_, pageImages_;
    std::vector<QByteArray> pageResources_;
    int imageCount_ = 0;
    // Objects whose number was taken before they are written (fonts).
    int reserve()
    {
        offsets_.push_back(-1);
        return int(offsets_.size() - 1);
    }

    bool open()
    {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            error_ = file_.errorString();
            return false;
        }
        write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
        return true;
    }
    void write(const QByteArray& bytes)
    {
        if (error_.isEmpty() && file_.write(bytes) != bytes.size())
            error_ = file_.errorString();
    }
    int object(const QByteArray& body, int id = 0)
    {
        if (id == 0)
            id = reserve();
        offsets_[size_t(id)] = file_.pos();
        write(QByteArray::number(id) + " 0 obj\n" + body + "\nendobj\n");
        return id;
    }
    int stream(const QByteArray& data, const QByteArray& dict = {}, bool compress = true, int id = 0)
    {
        const QByteArray bytes = compress ? deflated(data) : data;
        return object("<< /Length " + QByteArray::number(bytes.size()) + (compress ? " /Filter /FlateDecode" : "") +
                          ' ' + dict + " >>\nstream\n" + bytes + "\nendstream",
                      id);
    }

    // The device's coordinates (dpi_ units an inch, y down) in the page's points (y up).
    QTransform toPage() const
    {
        const double s = kPointsPerInch / dpi_;
        return QTransform(s, 0, 0, -s, 0, pageSize_.height());
    }

    void beginPage()
    {
        if (pageOpen_)
            return;
        pageOpen_ = true;
        content_.clear();
        pageFonts_.clear();
        pageImages_.clear();
    }
    void endPage()
    {
        beginPage();
        QByteArray resources = "<< /Font << ";
        for (int f : pageFonts_)
            resources += "/F" + QByteArray::number(f) + ' ' + QByteArray::number(f) + " 0 R ";
        resources += ">> /XObject << ";
        for (int im : pageImages_)
            resources += "/Im" + QByteArray::number(im) + ' ' + QByteArray::number(im) + " 0 R ";
        resources += ">> >>";
        const int content = stream(content_);
        pages_.emplace_back(content, pageSize_);
        pageResources_.push_back(resources);
        content_.clear();
        pageOpen_ = false;
    }

    Font& fontOf(const QRawFont& raw)
    {
        const QString key = raw.familyName() + QLatin1Char('\n') + raw.styleName() + QLatin1Char('\n') +
                            QString::number(raw.weight()) + QString::number(int(raw.style()));
        auto it = fonts_.find(key);
        if (it == fonts_.end()) {
            Font f;
            f.subset = std::make_unique<FontSubset>(raw);
            f.id = f.subset->embeddable() ? reserve() : 0;
            it = fonts_.emplace(key, std::move(f)).first;
        }
        return it->second;
    }

    void usePageFont(int id)
    {
        if (std::find(pageFonts_.begin(), pageFonts_.end(), id) == pageFonts_.end())
            pageFonts_.push_back(id);
    }

    void writeFonts()
    {
        int serial = 0;
        for (auto& [key, f] : fonts_) {
            if (f.id == 0)
                continue;
            const FontSubset& s = *f.subset;
            const QByteArray name = s.baseName(serial++);
            const int file = stream(s.program());
            const int descriptor = object(
                "<< /Type /FontDescriptor /FontName /" + name + " /Flags " + QByteArray::number(s.italic() ? 68 : 4) +
                " /FontBBox " + s.bbox() + " /ItalicAngle " + num(s.italicAngle()) + " /Ascent " +
                QByteArray::number(s.ascent()) + " /Descent " + QByteArray::number(s.descent()) + " /CapHeight " +
                QByteArray::number(s.capHeight()) + " /StemV 80 /FontFile2 " + QByteArray::number(file) + " 0 R >>");
            const int cid =
                object("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
                       " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                       " /FontDescriptor " +
                       QByteArray::number(descriptor) + " 0 R /CIDToGIDMap /Identity /W " + s.widths() + " >>");
            const int unicode = stream(s.toUnicode());
            object("<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [" +
                       QByteArray::number(cid) + " 0 R] /ToUnicode " + QByteArray::number(unicode) + " 0 R >>",
                   f.id);
        }
    }

    void finish()
    {
        if (pageOpen_ || pages_.empty())
            endPage();
        writeFonts();
        const int pagesId = reserve();
        QByteArray kids;
        for (size_t i = 0; i < pages_.size(); ++i) {
            const auto& [content, size] = pages_[i];
            const int page = object("<< /Type /Page /Parent " + QByteArray::number(pagesId) + " 0 R /MediaBox [0 0 " +
                                    num(size.width()) + ' ' + num(size.height()) + "] /Resources " + pageResources_[i] +
                                    " /Contents " + QByteArray::number(content) + " 0 R >>");
            kids += QByteArray::number(page) + " 0 R ";
        }
        object("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(qulonglong(pages_.size())) + " >>",
               pagesId);
        const int catalog = object("<< /Type /Catalog /Pages " + QByteArray::number(pagesId) + " 0 R >>");
        const int info = object("<< /Title " + textString(title_) + " /Creator " + textString(creator_) +
                                " /Producer " + textString(creator_) + " >>");
        const qint64 xref = file_.pos();
        QByteArray table = "xref\n0 " + QByteArray::number(qulonglong(offsets_.size())) + "\n0000000000 65535 f \n";
        for (size_t i = 1; i < offsets_.size(); ++i)
            table += QByteArray::number(std::max<qint64>(0, offsets_[i])).rightJustified(10, '0') + " 00000 n \n";
        write(table + "trailer\n<< /Size " + QByteArray::number(qulonglong(offsets_.size())) + " /Root " +
              QByteArray::number(catalog) + " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n" +
              QByteArray::number(xref) + "\n%%EOF\n");
        file_.close();
        if (error_.isEmpty() && file_.error() != QFileDevice::NoError)
            error_ = file_.errorString();
    }
};

// ------------------------------------------------------------------ painting

class PdfPages::Engine : public QPaintEngine {
public:
    explicit Engine(Writer& w) : QPaintEngine(AllFeatures), w_(w) {}

    bool begin(QPaintDevice*) override { return w_.file_.isOpen() || w_.open(); }
    bool end() override
    {
        w_.finish();
        return w_.error_.isEmpty();
    }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags f = state.state();
        if (f & DirtyTransform)
            transform_ = state.transform();
        if (f & DirtyPen)
            pen_ = state.pen();
        if (f & DirtyBrush)
            brush_ = state.brush();
    }

    void drawPath(const QPainterPath& path) override
    {
        const bool fill = brush_.style() != Qt::NoBrush && brush_.color().alpha() > 0;
        const bool stroke = pen_.style() != Qt::NoPen && pen_.color().alpha() > 0;
        if ((!fill && !stroke) || path.isEmpty())
            return;
        QByteArray& c = begun();
        c += "q " + matrix(transform_ * w_.toPage()) + " cm ";
        if (fill)
            c += rgb(brush_.color()) + " rg ";
        if (stroke)
            c += rgb(pen_.color()) + " RG " + num(pen_.widthF() > 0 ? pen_.widthF() : 1.0) + " w ";
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.isMoveTo()) {
                c += num(e.x) + ' ' + num(e.y) + " m ";
            } else if (e.isLineTo()) {
                c += num(e.x) + ' ' + num(e.y) + " l ";
            } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
                const QPainterPath::Element a = path.elementAt(i + 1), b = path.elementAt(i + 2);
                c += num(e.x) + ' ' + num(e.y) + ' ' + num(a.x) + ' ' + num(a.y) + ' ' + num(b.x) + ' ' + num(b.y) +
                     " c ";
                i += 2;
            }
        }
        const bool evenOdd = path.fillRule() == Qt::OddEvenFill;
        c += fill && stroke ? (evenOdd ? "B* " : "B ") : fill ? (evenOdd ? "f* " : "f ") : "S ";
        c += "Q\n";
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            QPainterPath p;
            p.addRect(rects[i]);
            drawPath(p);
        }
    }
    void drawLines(const QLineF* lines, int count) override
    {
        const QBrush kept = brush_;
        brush_ = Qt::NoBrush;
        for (int i = 0; i < count; ++i) {
            QPainterPath p(lines[i].p1());
            p.lineTo(lines[i].p2());
            drawPath(p);
        }
        brush_ = kept;
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (count < 2)
            return;
        QPainterPath p(points[0]);
        for (int i = 1; i < count; ++i)
            p.lineTo(points[i]);
        if (mode == PolylineMode) {
            const QBrush kept = brush_;
            brush_ = Qt::NoBrush;
            drawPath(p);
            brush_ = kept;
            return;
        }
        p.closeSubpath();
        p.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        drawPath(p);
    }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override
    {
        // On white paper: what is transparent shows the paper.
        QImage part = image.copy(sr.toAlignedRect());
        QImage flat(part.size(), QImage::Format_RGB888);
        flat.fill(Qt::white);
        {
            QPainter p(&flat);
            p.drawImage(0, 0, part);
        }
        QByteArray pixels;
        pixels.reserve(qsizetype(flat.width()) * flat.height() * 3);
        for (int y = 0; y < flat.height(); ++y)
            pixels.append(reinterpret_cast<const char*>(flat.constScanLine(y)), qsizetype(flat.width()) * 3);
        const int id = w_.stream(pixels, "/Type /XObject /Subtype /Image /Width " + QByteArray::number(flat.width()) +
                                             " /Height " + QByteArray::number(flat.height()) +
                                             " /ColorSpace /DeviceRGB /BitsPerComponent 8");
        w_.pageImages_.push_back(id);
        begun() += "q " + matrix(transform_ * w_.toPage()) + " cm " +
                   matrix(QTransform(r.width(), 0, 0, -r.height(), r.x(), r.y() + r.height())) + " cm /Im" +
                   QByteArray::number(id) + " Do Q\n";
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // Text a painter draws by itself, not through the layout: as outlines.
        QPainterPath path;
        path.addText(p, item.font(), item.text());
        const QBrush kept = brush_;
        const QPen pen = pen_;
        brush_ = pen_.color();
        pen_ = Qt::NoPen;
        drawPath(path);
        brush_ = kept;
        pen_ = pen;
    }

    QByteArray& begun()
    {
        w_.beginPage();
        return w_.content_;
    }

    void glyphs(const QTransform& t, const QPointF& origin, const QGlyphRun& run, const QString& text,
                const QColor& color)
    {
        const QRawFont raw = run.rawFont();
        const QList<quint32> ids = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        if (ids.isEmpty() || !raw.isValid())
            return;
        Writer::Font& font = w_.fontOf(raw);
        const double size = raw.pixelSize();
        if (font.id == 0 || size <= 0) {
            // A font without TrueType outlines to embed: its glyphs as paths.
            QPainterPath path;
            for (qsizetype i = 0; i < ids.size(); ++i)
                path.addPath(raw.pathForGlyph(ids[i]).translated(origin + at[i]));
            const QTransform kept = transform_;
            const QBrush brush = brush_;
            const QPen pen = pen_;
            transform_ = t;
            brush_ = color;
            pen_ = Qt::NoPen;
            drawPath(path);
            transform_ = kept;
            brush_ = brush;
            pen_ = pen;
            return;
        }
        mapText(*font.subset, raw, ids, text);
        w_.usePageFont(font.id);
        QByteArray& c = begun();
        c += "q " + matrix(t * w_.toPage()) + " cm " + rgb(color) + " rg BT /F" + QByteArray::number(font.id) + ' ' +
             num(size) + " Tf ";
        // One TJ array for each stretch of glyphs on one baseline. The pen
        // moves by each glyph's width; where a glyph stands off the pen's
        // place by more than kDrift (justified spaces, letter spacing, the
        // layout's rounding) the offset is written before it, in
        // thousandths of the em against the direction of the text, so that
        // no glyph strays further from its place than that.
        constexpr double kDrift = 0.02;  // points
        double pen = 0, y = 0;
        bool open = false;
        for (qsizetype i = 0; i < ids.size(); ++i) {
            const QPointF p = origin + at[i];
            if (!open || std::abs(p.y() - y) > 0.001) {
                if (open)
                    c += "] TJ ";
                c += "1 0 0 -1 " + num(p.x()) + ' ' + num(p.y()) + " Tm [";
                open = true;
                y = p.y();
                pen = p.x();
            } else if (std::abs(p.x() - pen) > kDrift) {
                const double gap = std::round((p.x() - pen) * 1000.0 / size * 10) / 10;
                c += num(-gap) + ' ';
                pen += gap * size / 1000.0;
            }
            c += '<' + QByteArray::number(ids[i] | 0x10000, 16).right(4).toUpper() + '>';
            pen += font.subset->width(ids[i]) * size / 1000.0;
        }
        c += "] TJ ET Q\n";
    }

    // Records the characters each glyph of the run stands for. The glyphs
    // follow the text: a glyph the font maps the next character to stands
    // for it; one the font maps no character to is a ligature of the
    // characters up to the one the next glyph stands for (fi, ti, ffi);
    // a character without a glyph of its own (a joiner) is passed over.
    void mapText(FontSubset& font, const QRawFont& raw, const QList<quint32>& ids, const QString& text)
    {
        const std::vector<QString> chars = characters(text);
        std::vector<quint32> mapped(chars.size(), 0);
        for (size_t k = 0; k < chars.size(); ++k) {
            const QString& c = chars[k];
            QList<quint32> g = raw.glyphIndexesForString(c);
            mapped[k] = g.isEmpty() ? 0 : g.first();
        }
        const size_t n = chars.size();
        size_t i = 0;
        for (qsizetype j = 0; j < ids.size(); ++j) {
            const quint32 g = ids[j];
            if (i >= n) {
                font.use(g, QString());
                continue;
            }
            if (mapped[i] == g) {
                font.use(g, chars[i++]);
                continue;
            }
            if (i + 1 < n && mapped[i + 1] == g) {
                ++i;
                font.use(g, chars[i++]);
                continue;
            }
            // A ligature: the characters until the next glyph's own.
            size_t k = i + 2;
            const bool last = j + 1 == ids.size();
            while (k < n && k < i + 4 && !(!last && mapped[k] == ids[j + 1]))
                ++k;
            if (!last && (k >= n || mapped[k] != ids[j + 1]))
                k = i + 1;  // no sure ligature: the glyph stands for one character
            QString joined;
            for (size_t m = i; m < std::min(k, n); ++m)
                joined += chars[m];
            font.use(g, joined);
            i = std::min(k, n);
        }
    }

    Writer& w_;
    QTransform transform_;
    QPen pen_;
    QBrush brush_;
};

// ------------------------------------------------------------------ the device

PdfPages::PdfPages(const QString& fileName, int dpi)
    : writer_(std::make_unique<Writer>(fileName, dpi)), engine_(std::make_unique<Engine>(*writer_))
{
}

PdfPages::~PdfPages() = default;

void PdfPages::setTitle(const QString& title) { writer_->title_ = title; }

void PdfPages::setCreator(const QString& creator) { writer_->creator_ = creator; }

void PdfPages::setPageSize(const QSizeF& points)
{
    if (!points.isEmpty())
        writer_->pageSize_ = points;
}

void PdfPages::newPage() { writer_->endPage(); }

QString PdfPages::error() const { return writer_->error_; }

void PdfPages::drawGlyphs(const QTransform& transform, const QPointF& origin, const QGlyphRun& run, const QString& text,
                          const QColor& color)
{
    engine_->glyphs(transform, origin, run, text, color);
}

QPaintEngine* PdfPages::paintEngine() const { return engine_.get(); }

int PdfPages::metric(PaintDeviceMetric metric) const
{
    const double scale = writer_->dpi_ / kPointsPerInch;
    switch (metric) {
    case PdmWidth:
        return int(std::lround(writer_->pageSize_.width() * scale));
    case PdmHeight:
        return int(std::lround(writer_->pageSize_.height() * scale));
    case PdmWidthMM:
        return int(std::lround(writer_->pageSize_.width() * 25.4 / kPointsPerInch));
    case PdmHeightMM:
        return int(std::lround(writer_->pageSize_.height() * 25.4 / kPointsPerInch));
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return writer_->dpi_;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

}  // namespace quillo::word::layout
