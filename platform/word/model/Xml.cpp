#include "platform/word/model/Xml.h"

#include "platform/word/package/ByteWriter.h"

namespace quillo::word::xml {

namespace {
bool isHex(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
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
}  // namespace

bool parse(pugi::xml_document& doc, const QByteArray& bytes)
{
    const unsigned options = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;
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
    return w.out;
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
            out += QStringLiteral("_x%1_")
                       .arg(u, 4, 16, QLatin1Char('0'))
                       .toUpper()
                       .replace(QLatin1String("_X"), QLatin1String("_x"));
        } else if (escapeAt(s, i)) {
            out += QStringLiteral("_x005F_");
        } else if (u == 0x0D || u == 0x0A || u == 0x09) {
            // XML normalises line ends and attribute whitespace; keep them exact.
            out += QStringLiteral("_x%1_")
                       .arg(u, 4, 16, QLatin1Char('0'))
                       .toUpper()
                       .replace(QLatin1String("_X"), QLatin1String("_x"));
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
