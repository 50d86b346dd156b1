#include "platform/word/model/Xml.h"

#include "platform/word/package/ByteWriter.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace quillo::word::xml {

namespace {
bool isHex(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// The _xHHHH_ escape of one UTF-16 unit, as Word writes it ("_x0001_").
QString escapeOf(ushort u)
{
    return QStringLiteral("_x%1_").arg(QString::number(u, 16).toUpper(), 4, QLatin1Char('0'));
}

// True where s holds "_xHHHH_" at i.
bool escapeAt(const QString& s, qsizetype i)
{
    if (i + 7 > s.size() || s[i] != QLatin1Char('_') || s[i + 1] != QLatin1Char('x') || s[i + 6] != QLatin1Char('_'))
        return false;
    for (int k = 2; k < 6; ++k)
        if (!isHex(s[i + k]))
            return false;
    return true;
}

// Whether XML 1.0 may hold the character c.
bool isXmlChar(uint c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The length of the well-formed UTF-8 sequence at p (before end) and its
// character; 0 where the bytes there are not one (a surrogate written as
// three bytes, an overlong form, a stray continuation byte, a cut sequence).
int utf8At(const uchar* p, const uchar* end, uint* character)
{
    const uchar b = p[0];
    int n = 0;
    uint c = 0, least = 0;
    if (b < 0x80) {
        *character = b;
        return 1;
    }
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2, c = b & 0x1F, least = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3, c = b & 0x0F, least = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4, c = b & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (end - p < n)
        return 0;
    for (int k = 1; k < n; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (p[k] & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    *character = c;
    return n;
}

// The character reference at p ("&#1;", "&#x1F;", before end): its length up
// to and with the ";" and its value; 0 where p holds none.
int characterReferenceAt(const char* p, const char* end, uint* value)
{
    if (end - p < 4 || p[0] != '&' || p[1] != '#')
        return 0;
    const bool hex = p[2] == 'x';
    const char* q = p + (hex ? 3 : 2);
    const char* digits = q;
    quint64 v = 0;
    for (; q < end && q - digits < 10; ++q) {
        const char c = *q;
        const int d = c >= '0' && c <= '9'          ? c - '0'
                      : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                    : -1;
        if (d < 0)
            break;
        v = v * (hex ? 16 : 10) + quint64(d);
    }
    if (q == digits || q >= end || *q != ';')
        return 0;
    *value = v > 0x7FFFFFFF ? 0x7FFFFFFF : uint(v);
    return int(q + 1 - p);
}

// The written form of a character XML cannot hold: a control character and
// the non-characters U+FFFE and U+FFFF as their _xHHHH_ escape, which the
// engine reads back as the character; anything else (a surrogate, a number
// past Unicode) as U+FFFD.
QByteArray writableFormOf(uint c)
{
    if (c < 0x20 || c == 0xFFFE || c == 0xFFFF)
        return escapeOf(ushort(c)).toLatin1();
    return QByteArrayLiteral("\xEF\xBF\xBD");
}

// Whether any of the eight bytes in w may start something validXml mends
// outside CDATA: a byte below 0x20 (a tab or a line end too, which the byte
// by byte look then lets pass), one of 0x80 or above, or a '&'.
bool mayNeedMending(quint64 w)
{
    constexpr quint64 ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    const quint64 below20 = (w - 0x20 * ones) & ~w & highs;
    const quint64 amp = w ^ ('&' * ones);
    const quint64 isAmp = (amp - ones) & ~amp & highs;
    return ((w & highs) | below20 | isAmp) != 0;
}

// The serialised part made valid XML in UTF-8. pugixml writes the tree as it
// holds it, and its parser holds more than XML allows: a reference to a
// control character ("&#x1;") reads as that character, which is written back
// as "&#01;"; one to a surrogate ("&#xD800;") as bytes that are not UTF-8.
// Such characters are written in their writable form (writableFormOf); bytes
// that are not UTF-8 become U+FFFD as QString::fromUtf8 reads them, so what
// the engine read is what reads back. Inside CDATA a "&#" is text and stays.
// A part with nothing to mend (nearly all) is returned as it is.
QByteArray validXml(const QByteArray& bytes)
{
    const char* const begin = bytes.constData();
    const char* const end = begin + bytes.size();
    QByteArray out;
    const char* copied = begin;  // bytes before this are in out (once mending)
    auto mend = [&](const char* at, qsizetype length, const QByteArray& with) {
        if (out.isNull())
            out.reserve(bytes.size() + 64);
        out.append(copied, at - copied).append(with);
        copied = at + length;
    };
    // The bytes that may start something to mend, or (with CDATA in the
    // part) the start or end of a CDATA section; any other byte is skipped
    // with one look-up.
    using Table = std::array<bool, 256>;
    static const Table plain = [] {
        Table t{};
        for (int b = 0; b < 0x20; ++b)
            t[size_t(b)] = b != 0x9 && b != 0xA && b != 0xD;
        for (int b = 0x80; b < 0x100; ++b)
            t[size_t(b)] = true;
        t[size_t('&')] = true;
        return t;
    }();
    static const Table withCdata = [] {
        Table t = plain;
        t[size_t('<')] = t[size_t(']')] = true;
        return t;
    }();
    const Table& stops = bytes.contains("<![CDATA[") ? withCdata : plain;
    const bool cdata = &stops == &withCdata;
    bool inCdata = false;
    const char* p = begin;
    while (p < end) {
        // Eight bytes at a time over the plain stretches, which are nearly all of a part.
        if (!cdata) {
            quint64 w;
            while (end - p >= 8 && (std::memcpy(&w, p, 8), !mayNeedMending(w)))
                p += 8;
            if (p == end)
                break;
        }
        const uchar b = uchar(*p);
        if (!stops[b]) {
            ++p;
            continue;
        }
        uint c = 0;
        if (b == '<' && !inCdata && end - p >= 9 && std::memcmp(p, "<![CDATA[", 9) == 0) {
            inCdata = true;
            p += 9;
        } else if (b == ']' && inCdata && end - p >= 3 && std::memcmp(p, "]]>", 3) == 0) {
            inCdata = false;
            p += 3;
        } else if (b == '&' && !inCdata) {
            const int n = characterReferenceAt(p, end, &c);
            if (n > 0 && !isXmlChar(c))
                mend(p, n, writableFormOf(c));
            p += std::max(n, 1);
        } else if (b < 0x20) {
            if (b != 0x9 && b != 0xA && b != 0xD)
                mend(p, 1, writableFormOf(b));
            ++p;
        } else if (b >= 0x80) {
            const auto* u = reinterpret_cast<const uchar*>(p);
            const auto* uend = reinterpret_cast<const uchar*>(end);
            if (const int n = utf8At(u, uend, &c)) {
                if (!isXmlChar(c))
                    mend(p, n, writableFormOf(c));
                p += n;
            } else {
                // The bytes up to the next character that is well formed.
                const char* q = p + 1;
                while (q < end && uchar(*q) >= 0x80 && !utf8At(reinterpret_cast<const uchar*>(q), uend, &c))
                    ++q;
                mend(p, q - p, QString::fromUtf8(p, q - p).toUtf8());
                p = q;
            }
        } else {
            ++p;
        }
    }
    if (out.isNull())
        return bytes;
    out.append(copied, end - copied);
    return out;
}
// The serialised part with its declaration naming the encoding it is written
// in: a part read in UTF-16 or Latin-1 keeps its declaration in the tree
// ("<?xml version="1.0" encoding="UTF-16"?>"), and a declaration that names
// anything but UTF-8 over UTF-8 bytes is a file other programs refuse.
QByteArray declaredUtf8(QByteArray bytes)
{
    if (!bytes.startsWith("<?xml"))
        return bytes;
    const qsizetype end = bytes.indexOf("?>");
    const qsizetype at = bytes.indexOf("encoding=", 5);
    if (end < 0 || at < 0 || at > end || at + 10 > end)
        return bytes;
    const char quote = bytes[at + 9];
    const qsizetype close = bytes.indexOf(quote, at + 10);
    if ((quote != '"' && quote != '\'') || close < 0 || close > end)
        return bytes;
    const qsizetype from = at + 10;
    if (bytes.mid(from, close - from).compare("UTF-8", Qt::CaseInsensitive) != 0)
        bytes.replace(from, close - from, "UTF-8");
    return bytes;
}

// The length of the well-formed UTF-8 sequence at p (before end), or 0.
int utf8SequenceAt(const uchar* p, const uchar* end)
{
    const uchar b = p[0];
    int n = 0;
    uchar lo = 0x80, hi = 0xBF;  // the second byte's range
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        lo = b == 0xE0 ? 0xA0 : 0x80;  // no overlong form
        hi = b == 0xED ? 0x9F : 0xBF;  // no surrogate
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        lo = b == 0xF0 ? 0x90 : 0x80;
        hi = b == 0xF4 ? 0x8F : 0xBF;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (end - p < n || p[1] < lo || p[1] > hi)
        return 0;
    for (int i = 2; i < n; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    return n;
}

// Whether the part is read as UTF-8: no byte-order mark or zero bytes of
// UTF-16 or UTF-32 at its start, and a declaration naming UTF-8 or no
// encoding.
bool readAsUtf8(const QByteArray& bytes)
{
    if (bytes.size() >= 2 &&
        (uchar(bytes[0]) == 0xFE || uchar(bytes[0]) == 0xFF || bytes[0] == '\0' || bytes[1] == '\0'))
        return false;
    if (!bytes.startsWith("<?xml"))
        return true;
    const qsizetype end = bytes.indexOf("?>");
    const qsizetype at = bytes.indexOf("encoding=", 5);
    if (end < 0 || at < 0 || at > end || at + 10 > end)
        return true;
    const QByteArray named = bytes.mid(at + 10, 5);
    return named.compare("UTF-8", Qt::CaseInsensitive) == 0 || named.compare("utf8\"", Qt::CaseInsensitive) == 0 ||
           named.compare("utf8'", Qt::CaseInsensitive) == 0;
}

// A part read as UTF-8 that holds bytes UTF-8 cannot: each byte outside a
// well-formed sequence is taken as the Latin-1 character of its value, as
// the program that wrote Latin-1 under the default declaration meant it.
QByteArray latin1Mended(const QByteArray& bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 8);
    const uchar* p = reinterpret_cast<const uchar*>(bytes.constData());
    const uchar* const end = p + bytes.size();
    while (p < end) {
        if (*p < 0x80) {
            out.append(char(*p++));
        } else if (const int n = utf8SequenceAt(p, end)) {
            out.append(reinterpret_cast<const char*>(p), n);
            p += n;
        } else {
            out.append(char(0xC0 | (*p >> 6)));
            out.append(char(0x80 | (*p & 0x3F)));
            ++p;
        }
    }
    return out;
}
}  // namespace

bool parse(pugi::xml_document& doc, const QByteArray& bytes)
{
    const unsigned options = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;
    if (!QByteArrayView(bytes).isValidUtf8() && readAsUtf8(bytes)) {
        const QByteArray mended = latin1Mended(bytes);
        return bool(doc.load_buffer(mended.constData(), size_t(mended.size()), options, pugi::encoding_utf8));
    }
    return bool(doc.load_buffer(bytes.constData(), size_t(bytes.size()), options, pugi::encoding_auto));
}

bool nestsDeeperThan(const pugi::xml_node& node, int limit)
{
    int depth = 0;
    pugi::xml_node n = node;
    while (n) {
        if (pugi::xml_node c = n.first_child()) {
            if (++depth > limit)
                return true;
            n = c;
            continue;
        }
        // Up to the nearest ancestor with a next sibling, never above node.
        while (depth > 0 && !n.next_sibling()) {
            n = n.parent();
            --depth;
        }
        if (depth == 0)
            return false;
        n = n.next_sibling();
    }
    return false;
}

QByteArray serialize(const pugi::xml_document& doc)
{
    ByteWriter w;
    doc.save(w, "",
             pugi::format_raw | (doc.first_child().type() == pugi::node_declaration ? 0 : pugi::format_no_declaration),
             pugi::encoding_utf8);
    return declaredUtf8(validXml(w.out));
}

QByteArray serializeNode(const pugi::xml_node& node)
{
    ByteWriter w;
    node.print(w, "", pugi::format_raw, pugi::encoding_utf8);
    return w.out;
}

void appendRaw(pugi::xml_node parent, const QByteArray& raw)
{
    parent.append_buffer(raw.constData(), size_t(raw.size()), pugi::parse_default | pugi::parse_ws_pcdata_single,
                         pugi::encoding_utf8);
}

bool onOff(const pugi::xml_node& n)
{
    const auto a = n.attribute("w:val");
    if (!a)
        return true;
    const QString v = QString::fromUtf8(a.value());
    return v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("on");
}

pugi::xml_node child(pugi::xml_node parent, const char* name)
{
    auto c = parent.child(name);
    return c ? c : parent.append_child(name);
}

QString escapeControl(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        const ushort u = c.unicode();
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF) {
            out += escapeOf(u);
        } else if (escapeAt(s, i)) {
            out += QStringLiteral("_x005F_");
        } else if (u == 0x0D || u == 0x0A || u == 0x09) {
            // XML normalises line ends and attribute whitespace; keep them exact.
            out += escapeOf(u);
        } else {
            out += c;
        }
    }
    return out;
}

QString unescapeControl(const QString& s)
{
    if (!s.contains(QLatin1String("_x")))
        return s;
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (escapeAt(s, i)) {
            out += QChar(ushort(s.mid(i + 2, 4).toUInt(nullptr, 16)));
            i += 6;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace quillo::word::xml
