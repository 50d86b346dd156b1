#include "platform/word/layout/FontSubset.h"

#include <QtEndian>

#include <algorithm>
#include <set>

namespace quillo::word::layout {

namespace {

quint16 u16(const QByteArray& t, qsizetype at)
{
    return at + 2 <= t.size() ? qFromBigEndian<quint16>(t.constData() + at) : 0;
}
qint16 s16(const QByteArray& t, qsizetype at) { return qint16(u16(t, at)); }
quint32 u32(const QByteArray& t, qsizetype at)
{
    return at + 4 <= t.size() ? qFromBigEndian<quint32>(t.constData() + at) : 0;
}

void put16(QByteArray& out, quint16 v)
{
    out.append(char(v >> 8));
    out.append(char(v & 0xFF));
}
void put32(QByteArray& out, quint32 v)
{
    put16(out, quint16(v >> 16));
    put16(out, quint16(v & 0xFFFF));
}

quint32 tableChecksum(const QByteArray& t)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < t.size(); i += 4) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | quint8(i + k < t.size() ? t[i + k] : 0);
        sum += word;
    }
    return sum;
}

QByteArray hex16(quint32 v) { return QByteArray::number(v | 0x10000, 16).right(4).toUpper(); }

// Composite glyph flags (the glyf table's component records).
constexpr quint16 kArgsAreWords = 0x0001;
constexpr quint16 kHaveScale = 0x0008;
constexpr quint16 kMoreComponents = 0x0020;
constexpr quint16 kHaveXYScale = 0x0040;
constexpr quint16 kHaveTwoByTwo = 0x0080;

}  // namespace

FontSubset::FontSubset(const QRawFont& font) : font_(font)
{
    head_ = font.fontTable("head");
    hhea_ = font.fontTable("hhea");
    hmtx_ = font.fontTable("hmtx");
    maxp_ = font.fontTable("maxp");
    loca_ = font.fontTable("loca");
    glyf_ = font.fontTable("glyf");
    cvt_ = font.fontTable("cvt ");
    fpgm_ = font.fontTable("fpgm");
    prep_ = font.fontTable("prep");
    if (head_.size() < 54 || hhea_.size() < 36 || maxp_.size() < 6) {
        glyf_.clear();
        return;
    }
    upm_ = std::max<quint16>(16, u16(head_, 18));
    xMin_ = s16(head_, 36);
    yMin_ = s16(head_, 38);
    xMax_ = s16(head_, 40);
    yMax_ = s16(head_, 42);
    longLoca_ = s16(head_, 50) != 0;
    ascent_ = s16(hhea_, 4);
    descent_ = s16(hhea_, 6);
    longMetrics_ = u16(hhea_, 34);
    glyphCount_ = u16(maxp_, 4);
    const QByteArray os2 = font.fontTable("OS/2");
    capHeight_ = u16(os2, 0) >= 2 && os2.size() >= 90 ? s16(os2, 88) : ascent_;
    const QByteArray post = font.fontTable("post");
    italicAngle_ = post.size() >= 8 ? double(qint32(u32(post, 4))) / 65536.0 : 0.0;
    italic_ = font.style() != QFont::StyleNormal || italicAngle_ != 0;
    if (loca_.size() < (glyphCount_ + 1) * (longLoca_ ? 4 : 2) || longMetrics_ == 0)
        glyf_.clear();
}

void FontSubset::use(quint32 glyph, const QString& text)
{
    auto [it, added] = used_.try_emplace(glyph, text);
    if (!added && it->second.isEmpty())
        it->second = text;
}

double FontSubset::width(quint32 glyph) const
{
    if (longMetrics_ == 0)
        return 0;
    const int metric = std::min<int>(int(glyph), longMetrics_ - 1);
    return u16(hmtx_, qsizetype(metric) * 4) * 1000.0 / upm_;
}

QByteArray FontSubset::baseName(int serial) const
{
    // Six capital letters of the subset, then the name without spaces.
    QByteArray tag;
    for (int i = 0, n = serial; i < 6; ++i, n /= 26)
        tag.prepend(char('A' + n % 26));
    QByteArray name = (font_.familyName() + QLatin1Char('-') + font_.styleName()).toLatin1();
    name.replace(' ', "");
    for (char& c : name)
        if (c < 33 || c > 126 || QByteArray("()<>[]{}/%#").contains(c))
            c = '_';
    return tag + '+' + name;
}

QByteArray FontSubset::bbox() const
{
    return '[' + QByteArray::number(scaled(xMin_)) + ' ' + QByteArray::number(scaled(yMin_)) + ' ' +
           QByteArray::number(scaled(xMax_)) + ' ' + QByteArray::number(scaled(yMax_)) + ']';
}

QByteArray FontSubset::program() const
{
    auto offset = [&](int g) -> quint32 { return longLoca_ ? u32(loca_, g * 4) : quint32(u16(loca_, g * 2)) * 2; };
    // The glyphs drawn, the parts of composite glyphs among them, and glyph
    // 0 (.notdef), which every font keeps.
    std::set<int> keep{0};
    std::vector<int> open;
    for (const auto& [g, text] : used_)
        if (int(g) < glyphCount_)
            open.push_back(int(g));
    while (!open.empty()) {
        const int g = open.back();
        open.pop_back();
        if (!keep.insert(g).second && g != 0)
            continue;
        const quint32 from = offset(g), to = offset(g + 1);
        if (to <= from + 10 || to > quint32(glyf_.size()) || s16(glyf_, from) >= 0)
            continue;
        for (qsizetype at = from + 10; at + 4 <= qsizetype(to);) {
            const quint16 flags = u16(glyf_, at);
            const int part = u16(glyf_, at + 2);
            if (part < glyphCount_ && !keep.count(part))
                open.push_back(part);
            at += 4 + ((flags & kArgsAreWords) ? 4 : 2);
            at += (flags & kHaveScale) ? 2 : (flags & kHaveXYScale) ? 4 : (flags & kHaveTwoByTwo) ? 8 : 0;
            if (!(flags & kMoreComponents))
                break;
        }
    }
    QByteArray glyf, loca;
    for (int g = 0; g < glyphCount_; ++g) {
        put32(loca, quint32(glyf.size()));
        const quint32 from = offset(g), to = offset(g + 1);
        if (keep.count(g) && to > from && to <= quint32(glyf_.size())) {
            glyf.append(glyf_.constData() + from, qsizetype(to - from));
            while (glyf.size() % 4)
                glyf.append('\0');
        }
    }
    put32(loca, quint32(glyf.size()));
    QByteArray head = head_;
    qToBigEndian<quint32>(0, head.data() + 8);  // checkSumAdjustment
    qToBigEndian<qint16>(1, head.data() + 50);  // indexToLocFormat: long offsets

    // The tables a PDF reader needs of an embedded TrueType font, in tag order.
    std::vector<std::pair<QByteArray, QByteArray>> tables = {{"cvt ", cvt_}, {"fpgm", fpgm_}, {"glyf", glyf},
                                                             {"head", head}, {"hhea", hhea_}, {"hmtx", hmtx_},
                                                             {"loca", loca}, {"maxp", maxp_}, {"prep", prep_}};
    std::erase_if(tables, [](const auto& t) { return t.second.isEmpty(); });
    const quint16 count = quint16(tables.size());
    quint16 power = 1, log2 = 0;
    while (power * 2 <= count) {
        power = quint16(power * 2);
        ++log2;
    }
    QByteArray out;
    put32(out, 0x00010000);
    put16(out, count);
    put16(out, quint16(power * 16));
    put16(out, log2);
    put16(out, quint16(count * 16 - power * 16));
    quint32 at = 12 + 16 * quint32(count);
    for (const auto& [tag, data] : tables) {
        out.append(tag);
        put32(out, tableChecksum(data));
        put32(out, at);
        put32(out, quint32(data.size()));
        at += quint32((data.size() + 3) / 4 * 4);
    }
    for (const auto& [tag, data] : tables) {
        out.append(data);
        while (out.size() % 4)
            out.append('\0');
    }
    return out;
}

QByteArray FontSubset::widths() const
{
    QByteArray w = "[";
    for (const auto& [g, text] : used_)
        w += QByteArray::number(g) + " [" + QByteArray::number(std::lround(width(g))) + "] ";
    return w + ']';
}

QByteArray FontSubset::toUnicode() const
{
    QByteArray entries;
    int inBlock = 0, blocks = 0;
    QByteArray block;
    auto flush = [&] {
        if (inBlock == 0)
            return;
        entries += QByteArray::number(inBlock) + " beginbfchar\n" + block + "endbfchar\n";
        block.clear();
        inBlock = 0;
        ++blocks;
    };
    for (const auto& [g, text] : used_) {
        if (text.isEmpty())
            continue;
        QByteArray units;
        for (const QChar c : text)
            units += hex16(c.unicode());
        block += '<' + hex16(g) + "> <" + units + ">\n";
        if (++inBlock == 100)
            flush();
    }
    flush();
    return "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
           "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
           "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
           "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n" +
           entries + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

}  // namespace quillo::word::layout
