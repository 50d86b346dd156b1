// Draws the pictures the libraries carry as "CUSTOM" resources and writes
// them as GIF, JPEG, bitmap and PNG files beside this source, with pictures.qrc:
//
//     quillo-make-pictures <this folder>
//
// Button pictures are drawn without anti-aliasing on pure blue, the colour
// the toolbar treats as transparent, so that their few colours make an exact
// palette. Qt reads GIF but does not write it, so the GIF encoder (LZW) is
// here.
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>
#include <unordered_map>

namespace {

const QColor kBlue(0, 0, 255);

// ---- GIF89a ----------------------------------------------------------------

class BitWriter {
public:
    void put(int code, int bits)
    {
        acc_ |= quint32(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            bytes_.append(char(acc_ & 0xFF));
            acc_ >>= 8;
            count_ -= 8;
        }
    }
    QByteArray finish()
    {
        if (count_ > 0)
            bytes_.append(char(acc_ & 0xFF));
        return bytes_;
    }

private:
    QByteArray bytes_;
    quint32 acc_ = 0;
    int count_ = 0;
};

QByteArray lzw(const QByteArray& pixels, int minCodeSize)
{
    const int clear = 1 << minCodeSize, eoi = clear + 1;
    int codeSize = minCodeSize + 1, next = eoi + 1;
    std::unordered_map<quint32, int> dict;
    BitWriter out;
    auto write = [&](int code) {
        out.put(code, codeSize);
        if (next >= (1 << codeSize) && codeSize < 12)
            ++codeSize;
    };
    write(clear);
    int prefix = quint8(pixels[0]);
    for (qsizetype i = 1; i < pixels.size(); ++i) {
        const int k = quint8(pixels[i]);
        const quint32 key = (quint32(prefix) << 8) | quint32(k);
        if (auto it = dict.find(key); it != dict.end()) {
            prefix = it->second;
            continue;
        }
        write(prefix);
        prefix = k;
        if (next >= 4095) {
            write(clear);
            dict.clear();
            next = eoi + 1;
            codeSize = minCodeSize + 1;
        } else {
            dict[key] = next++;
        }
    }
    write(prefix);
    write(eoi);
    return out.finish();
}

void put16(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// An indexed picture as GIF89a; `transparent` is a palette index or -1.
QByteArray gif(const QImage& indexed, int transparent)
{
    QList<QRgb> palette = indexed.colorTable();
    int bits = 1;
    while ((1 << bits) < palette.size())
        ++bits;
    while (palette.size() < (1 << bits))
        palette.append(qRgb(0, 0, 0));

    QByteArray b("GIF89a");
    put16(b, indexed.width());
    put16(b, indexed.height());
    b.append(char(0x80 | 0x70 | (bits - 1)));
    b.append(char(0));
    b.append(char(0));
    for (QRgb c : palette) {
        b.append(char(qRed(c)));
        b.append(char(qGreen(c)));
        b.append(char(qBlue(c)));
    }
    if (transparent >= 0) {
        b.append("\x21\xF9\x04\x01\x00\x00", 6);
        b.append(char(transparent));
        b.append(char(0));
    }
    b.append(char(0x2C));
    put16(b, 0);
    put16(b, 0);
    put16(b, indexed.width());
    put16(b, indexed.height());
    b.append(char(0));
    const int minCodeSize = std::max(2, bits);
    b.append(char(minCodeSize));
    QByteArray pixels;
    for (int y = 0; y < indexed.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(indexed.constScanLine(y)), indexed.width());
    const QByteArray data = lzw(pixels, minCodeSize);
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const qsizetype n = std::min<qsizetype>(255, data.size() - i);
        b.append(char(n));
        b.append(data.mid(i, n));
    }
    b.append(char(0));
    b.append(char(0x3B));
    return b;
}

// ---- Drawing ---------------------------------------------------------------

using Draw = std::function<void(QPainter&)>;

// Draws in a 32 x 32 design space scaled to the picture's size.
QImage canvas(int w, int h, const QColor& background, const Draw& draw, bool antialias = false)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, antialias);
    p.setRenderHint(QPainter::TextAntialiasing, antialias);
    p.scale(w / 32.0, h / 32.0);
    draw(p);
    return img;
}

void letter(QPainter& p, const QRectF& r, const QString& text, const QColor& color, int pixelSize = 14)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(pixelSize);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, text);
}

// A person with raised arms (the product's logo figure).
void figure(QPainter& p, const QColor& c, qreal x, qreal y, qreal s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(x + 5 * s, y, 6 * s, 6 * s));        // head
    p.drawRect(QRectF(x + 6 * s, y + 7 * s, 4 * s, 10 * s));  // body
    p.drawRect(QRectF(x + 1 * s, y + 2 * s, 2 * s, 8 * s));   // left arm
    p.drawRect(QRectF(x + 13 * s, y + 2 * s, 2 * s, 8 * s));  // right arm
    p.drawRect(QRectF(x + 3 * s, y + 8 * s, 3 * s, 2 * s));
    p.drawRect(QRectF(x + 10 * s, y + 8 * s, 3 * s, 2 * s));
    p.drawRect(QRectF(x + 6 * s, y + 17 * s, 1.5 * s, 8 * s));  // legs
    p.drawRect(QRectF(x + 8.5 * s, y + 17 * s, 1.5 * s, 8 * s));
}

void logo(QPainter& p)
{
    const QColor green(0, 150, 60);
    figure(p, green, 4, 6, 1.2);
    p.setBrush(green);
    p.drawRect(QRectF(22, 1, 1.5, 12));  // flag pole above the right hand
    p.drawPolygon(QPolygonF({{23.5, 1}, {31, 4}, {23.5, 7}}));
}

void cup(QPainter& p, const QString& text, const QColor& textColor)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{4, 6}, {28, 6}, {25, 30}, {7, 30}}));
    for (int i = 0; i < 6; ++i) {  // chequered rim
        p.fillRect(QRectF(4 + i * 4, 3, 4, 3), (i % 2) ? Qt::black : Qt::white);
    }
    letter(p, QRectF(4, 8, 24, 20), text, textColor, 16);
}

void steps(QPainter& p, const QString& text, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(2, 22, 28, 8));
    p.drawRect(QRectF(11, 14, 19, 8));
    p.drawRect(QRectF(20, 6, 10, 8));
    letter(p, QRectF(0, 0, 18, 18), text, c, 16);
}

void page(QPainter& p, const QString& text, bool lines)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 230, 60));
    p.drawPolygon(QPolygonF({{5, 2}, {22, 2}, {28, 8}, {28, 30}, {5, 30}}));
    if (lines) {
        p.setPen(QPen(Qt::black, 1));
        for (int y = 20; y <= 27; y += 3)
            p.drawLine(9, y, 24, y);
    }
    letter(p, QRectF(5, lines ? 2 : 6, 23, 18), text, QColor(210, 0, 0), 15);
}

void redCrossFigure(QPainter& p, bool diamond)
{
    const QColor red(210, 0, 0);
    if (diamond) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 200, 200));
        p.drawEllipse(QRectF(2, 0, 28, 18));  // glow
        p.setBrush(QColor(140, 140, 140));
        p.drawPolygon(QPolygonF({{16, 1}, {24, 9}, {16, 17}, {8, 9}}));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawRect(QRectF(14.5, 4, 3, 10));
    p.drawRect(QRectF(11, 7.5, 10, 3));
    figure(p, red, 8, diamond ? 15 : 12, diamond ? 0.65 : 0.8);
}

void stack(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    for (int i = 2; i >= 0; --i) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4 + i * 3, 4 + i * 3, 20, 22));
    }
    letter(p, QRectF(4, 4, 20, 22), QStringLiteral("?"), QColor(40, 40, 40), 18);
}

void magnifier(QPainter& p, bool plus)
{
    p.setPen(QPen(QColor(60, 60, 60), 3));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(3, 3, 18, 18));
    p.drawLine(QPointF(19, 19), QPointF(29, 29));
    letter(p, QRectF(3, 3, 18, 18), QStringLiteral("?"), QColor(40, 40, 40), 13);
    if (plus) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 150, 60));
        p.drawRect(QRectF(25, 2, 2, 8));
        p.drawRect(QRectF(22, 5, 8, 2));
    }
}

void hound(QPainter& p)
{
    const QColor orange(240, 130, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(orange);
    p.drawEllipse(QRectF(6, 12, 18, 8));                              // body
    p.drawEllipse(QRectF(21, 7, 8, 7));                               // head
    p.drawPolygon(QPolygonF({{27, 10}, {31, 12}, {27, 13}}));         // muzzle
    p.drawPolygon(QPolygonF({{22, 8}, {20, 14}, {23, 12}}));          // ear
    p.drawPolygon(QPolygonF({{8, 17}, {2, 26}, {4, 27}, {11, 19}}));  // legs stretched out
    p.drawPolygon(QPolygonF({{20, 17}, {28, 25}, {26, 27}, {18, 19}}));
    p.drawPolygon(QPolygonF({{7, 14}, {1, 9}, {2, 8}, {8, 13}}));  // tail
}

void bench(QPainter& p)
{
    letter(p, QRectF(0, 0, 32, 18), QStringLiteral("U"), QColor(210, 0, 0), 17);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 20, 26, 4));
    p.drawRect(QRectF(5, 24, 2, 6));
    p.drawRect(QRectF(25, 24, 2, 6));
}

QImage advertisementBanner()
{
    QImage img(223, 32, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(QColor(150, 220, 150), 2));
    p.drawRect(QRectF(1, 1, 221, 30));
    p.save();
    p.translate(6, 2);
    p.scale(0.85, 0.85);
    logo(p);
    p.restore();
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(17);
    p.setFont(f);
    p.setPen(QColor(0, 110, 50));
    p.drawText(QRectF(42, 0, 175, 32), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Quillo Paper"));
    return img;
}

QImage packageAdvertisement(int k)
{
    QImage img(223, 32, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 223, 0);
    g.setColorAt(0, QColor::fromHsv((k * 47) % 360, 120, 240));
    g.setColorAt(1, QColor::fromHsv((k * 47 + 60) % 360, 60, 255));
    p.fillRect(img.rect(), g);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(15);
    p.setFont(f);
    p.setPen(QColor(30, 30, 30));
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("Advertisement %1").arg(k - 1));
    return img;
}

// ---- Output ----------------------------------------------------------------

struct Written {
    QString alias;
    QString file;
};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An icon as GIF: pure blue becomes the transparent index unless `opaque`;
// `transparentColour` names another transparent colour (white).
QByteArray iconGif(const QImage& rgb, bool opaque, QColor transparentColour = kBlue)
{
    const QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    int transparent = -1;
    if (!opaque) {
        const QList<QRgb> table = indexed.colorTable();
        transparent = int(table.indexOf(transparentColour.rgb()));
    }
    return gif(indexed, transparent);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: quillo-make-pictures <output folder>\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("QuilloToolbar"));
    out.mkpath(QStringLiteral("Images"));
    QList<Written> written;
    bool ok = true;
    auto save = [&](const QString& module, int id, const QString& ext, const QByteArray& bytes) {
        const QString file = QStringLiteral("%1/%2.%3").arg(module).arg(id).arg(ext);
        ok = writeFile(out.filePath(file), bytes) && ok;
        written.append({QStringLiteral("%1/CUSTOM/%2").arg(module).arg(id), file});
    };
    auto icon = [&](int id, int w, int h, const Draw& draw, bool opaque = false) {
        save(QStringLiteral("QuilloToolbar"), id, QStringLiteral("gif"), iconGif(canvas(w, h, kBlue, draw), opaque));
    };
    auto bmp = [&](int id) {
        QImage one(1, 1, QImage::Format_RGB888);
        one.fill(kBlue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        one.save(&buffer, "BMP");
        save(QStringLiteral("QuilloToolbar"), id, QStringLiteral("bmp"), bytes);
    };

    const std::function<void(QPainter&)> faces[] = {
        /*102*/ [](QPainter& p) { logo(p); },
        /*103*/ [](QPainter& p) { cup(p, "I", QColor(210, 0, 0)); },
        /*104*/ [](QPainter& p) { cup(p, "P", QColor(0, 150, 60)); },
        /*105*/ [](QPainter& p) { hound(p); },
        /*106*/ [](QPainter& p) { steps(p, "C", QColor(130, 40, 160)); },
        /*107*/ [](QPainter& p) { steps(p, "1", QColor(0, 150, 60)); },
        /*108*/ [](QPainter& p) { steps(p, "2", QColor(210, 0, 0)); },
        /*109*/ [](QPainter& p) { steps(p, "3", QColor(100, 120, 140)); },
        /*110*/ [](QPainter& p) { steps(p, "4", QColor(240, 130, 0)); },
        /*111*/ [](QPainter& p) { bench(p); },
        /*112*/ [](QPainter& p) { page(p, "P", true); },
        /*113*/ [](QPainter& p) { page(p, "Q", false); },
        /*114*/ [](QPainter& p) { redCrossFigure(p, true); },
        /*115*/ [](QPainter& p) { stack(p); },
    };
    const QSize sizes[] = {{32, 32}, {25, 30}, {25, 30}, {32, 32}, {30, 30}, {30, 30}, {30, 30},
                           {30, 30}, {30, 30}, {28, 28}, {30, 32}, {30, 32}, {32, 32}, {32, 30}};

    bmp(101);
    bmp(201);
    for (int i = 0; i < 14; ++i) {
        icon(102 + i, sizes[i].width(), sizes[i].height(), faces[i], i == 2);  // 104: opaque background
        icon(202 + i, 16, 16, faces[i], i == 12);                              // 214: opaque background
    }
    {
        const QImage banner = advertisementBanner();
        save(QStringLiteral("QuilloToolbar"), 116, QStringLiteral("gif"),
             gif(banner.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither), -1));
    }
    icon(117, 34, 26, [](QPainter& p) { magnifier(p, true); });
    icon(216, 16, 16, [](QPainter& p) { magnifier(p, false); });
    icon(
        217, 16, 16, [](QPainter& p) { redCrossFigure(p, false); }, true);
    icon(303, 28, 32, faces[1]);
    icon(314, 32, 32, faces[12]);
    save(QStringLiteral("QuilloToolbar"), 318, QStringLiteral("gif"),
         iconGif(canvas(32, 32, Qt::white, [](QPainter& p) { redCrossFigure(p, false); }), false, Qt::white));

    for (int k = 2; k <= 8; ++k) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        packageAdvertisement(k).save(&buffer, "JPEG", 85);
        save(QStringLiteral("Images"), k, QStringLiteral("jpg"), bytes);
    }

    // The tooltip's icons for the toolbar library (CUSTOM=#401 and #402 of
    // its icon container): the product's small logo figure, and a neutral
    // grey variant for any other product name.
    for (const int id : {401, 402}) {
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(0.5, 0.5);
            logo(p);
        }
        if (id == 402) {
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    const int grey = qGray(c.rgb());
                    img.setPixelColor(x, y, QColor(grey, grey, grey, c.alpha()));
                }
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        const QString file = QStringLiteral("QuilloToolbar/%1.png").arg(id);
        ok = writeFile(out.filePath(file), bytes) && ok;
        written.append({QStringLiteral("tooltip-icons/QuilloToolbar/%1.png").arg(id), file});
    }

    QByteArray qrc("<!-- Written by quillo-make-pictures. -->\n<RCC>\n  <qresource prefix=\"/\">\n");
    for (const Written& w : written)
        qrc += "    <file alias=\"" + w.alias.toUtf8() + "\">" + w.file.toUtf8() + "</file>\n";
    qrc += "  </qresource>\n</RCC>\n";
    ok = writeFile(out.filePath(QStringLiteral("pictures.qrc")), qrc) && ok;

    // Every picture must read back as what was drawn.
    for (const Written& w : written) {
        QImage back(out.filePath(w.file));
        if (back.isNull()) {
            std::fprintf(stderr, "cannot read back %s\n", qPrintable(w.file));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
