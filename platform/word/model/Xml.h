#pragma once
// Small helpers over pugixml for WordprocessingML: parts are parsed keeping
// whitespace-only text (a "<w:t> </w:t>" is a blank the user typed) and are
// written back without reformatting.
#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

namespace quillo::word::xml {

// Parses a part; answers false when the bytes are not well-formed XML. A
// part read as UTF-8 (so declared, or declaring no encoding) whose bytes
// are not all UTF-8 is read with each stray byte as its Latin-1 character
// ("caf\xE9" reads "café").
bool parse(pugi::xml_document& doc, const QByteArray& bytes);
// True when nodes nest more than limit levels below node (its children are
// one level down). Walks the tree without recursion, so any depth is safe to
// ask about; the readers, and pugixml's removal of a node, recurse.
bool nestsDeeperThan(const pugi::xml_node& node, int limit);
// The document as a part's bytes, always valid XML in UTF-8: characters the
// parser let in that XML cannot hold (a control character or a surrogate
// from a character reference, bytes that are not UTF-8) are written as their
// _xHHHH_ escape, a surrogate or a bad byte as U+FFFD. Its declaration
// names UTF-8, whatever encoding the part was read in.
QByteArray serialize(const pugi::xml_document& doc);
// The element and everything in it as raw XML (no declaration).
QByteArray serializeNode(const pugi::xml_node& node);
// Appends raw XML (one or more elements) as children of parent.
void appendRaw(pugi::xml_node parent, const QByteArray& raw);

inline QString text(const char* s) { return QString::fromUtf8(s); }
inline QString attr(const pugi::xml_node& n, const char* name) { return QString::fromUtf8(n.attribute(name).value()); }
inline void setAttr(pugi::xml_node n, const char* name, const QString& value)
{
    auto a = n.attribute(name);
    if (!a)
        a = n.append_attribute(name);
    a.set_value(value.toUtf8().constData());
}
// A WordprocessingML on/off value: absent attribute or "1"/"true"/"on" is on.
bool onOff(const pugi::xml_node& n);
// The child element named name, created in place when missing.
pugi::xml_node child(pugi::xml_node parent, const char* name);

// Word writes control characters that XML cannot carry as _xHHHH_ (and a
// literal "_x" that would be mistaken for such an escape as _x005F_x).
QString escapeControl(const QString& s);
QString unescapeControl(const QString& s);

}  // namespace quillo::word::xml
