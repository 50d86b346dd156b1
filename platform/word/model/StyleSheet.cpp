#include "platform/word/model/StyleSheet.h"

#include "platform/word/model/Xml.h"

#include <QHash>

#include <algorithm>
#include <cstring>

namespace quillo::word::model {

namespace {

const BuiltinStyle kBuiltins[] = {
    {-1, "Normal", "Normal", "Normal", 1},
    {-2, "heading 1", "Heading 1", "Heading1", 1},
    {-3, "heading 2", "Heading 2", "Heading2", 1},
    {-4, "heading 3", "Heading 3", "Heading3", 1},
    {-5, "heading 4", "Heading 4", "Heading4", 1},
    {-6, "heading 5", "Heading 5", "Heading5", 1},
    {-7, "heading 6", "Heading 6", "Heading6", 1},
    {-8, "heading 7", "Heading 7", "Heading7", 1},
    {-9, "heading 8", "Heading 8", "Heading8", 1},
    {-10, "heading 9", "Heading 9", "Heading9", 1},
    {-11, "index 1", "Index 1", "Index1", 1},
    {-12, "index 2", "Index 2", "Index2", 1},
    {-13, "index 3", "Index 3", "Index3", 1},
    {-20, "toc 1", "TOC 1", "TOC1", 1},
    {-21, "toc 2", "TOC 2", "TOC2", 1},
    {-22, "toc 3", "TOC 3", "TOC3", 1},
    {-23, "toc 4", "TOC 4", "TOC4", 1},
    {-24, "toc 5", "TOC 5", "TOC5", 1},
    {-25, "toc 6", "TOC 6", "TOC6", 1},
    {-26, "toc 7", "TOC 7", "TOC7", 1},
    {-27, "toc 8", "TOC 8", "TOC8", 1},
    {-28, "toc 9", "TOC 9", "TOC9", 1},
    {-29, "Normal Indent", "Normal Indent", "NormalIndent", 1},
    {-30, "footnote text", "Footnote Text", "FootnoteText", 1},
    {-31, "annotation text", "Comment Text", "CommentText", 1},
    {-32, "header", "Header", "Header", 1},
    {-33, "footer", "Footer", "Footer", 1},
    {-34, "index heading", "Index Heading", "IndexHeading", 1},
    {-35, "caption", "Caption", "Caption", 1},
    {-36, "table of figures", "Table of Figures", "TableofFigures", 1},
    {-39, "footnote reference", "Footnote Reference", "FootnoteReference", 2},
    {-40, "annotation reference", "Comment Reference", "CommentReference", 2},
    {-41, "line number", "Line Number", "LineNumber", 2},
    {-42, "page number", "Page Number", "PageNumber", 2},
    {-43, "endnote reference", "Endnote Reference", "EndnoteReference", 2},
    {-44, "endnote text", "Endnote Text", "EndnoteText", 1},
    {-63, "Title", "Title", "Title", 1},
    {-66, "Default Paragraph Font", "Default Paragraph Font", "DefaultParagraphFont", 2},
    {-67, "Body Text", "Body Text", "BodyText", 1},
    {-75, "Subtitle", "Subtitle", "Subtitle", 1},
    {-86, "Hyperlink", "Hyperlink", "Hyperlink", 2},
    {-87, "FollowedHyperlink", "FollowedHyperlink", "FollowedHyperlink", 2},
    {-88, "Strong", "Strong", "Strong", 2},
    {-89, "Emphasis", "Emphasis", "Emphasis", 2},
    {-106, "Normal Table", "Table Normal", "TableNormal", 3},
};

// More style names than documents hold: the names known start again past it.
constexpr qsizetype kMaxKnownNames = 4096;

}  // namespace

const BuiltinStyle* StyleSheet::builtin(int number)
{
    for (const BuiltinStyle& b : kBuiltins)
        if (b.number == number)
            return &b;
    return nullptr;
}

const BuiltinStyle* StyleSheet::builtinByName(const QString& name)
{
    for (const BuiltinStyle& b : kBuiltins)
        if (name.compare(QLatin1String(b.xmlName), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String(b.localName), Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

QString StyleSheet::localName(const QString& xmlName)
{
    // A walk over paragraphs asks for the name of each one's style: the few
    // names a document uses are each compared with the built-in list once.
    thread_local QHash<QString, QString> known;
    if (const auto it = known.constFind(xmlName); it != known.constEnd())
        return *it;
    QString name = xmlName;
    for (const BuiltinStyle& b : kBuiltins)
        if (xmlName.compare(QLatin1String(b.xmlName), Qt::CaseInsensitive) == 0) {
            name = QString::fromLatin1(b.localName);
            break;
        }
    if (known.size() >= kMaxKnownNames)
        known.clear();
    known.insert(xmlName, name);
    return name;
}

int StyleSheet::typeOf(const pugi::xml_node& style)
{
    const QString t = xml::attr(style, "w:type");
    if (t == QLatin1String("character"))
        return 2;
    if (t == QLatin1String("table"))
        return 3;
    if (t == QLatin1String("numbering"))
        return 4;
    return 1;
}

pugi::xml_node StyleSheet::root() { return doc_.stylesXml().document_element(); }

pugi::xml_node StyleSheet::byId(const QString& id)
{
    // Ids are short and nearly always ASCII: such an id is looked up as a
    // copy on the stack rather than as a new UTF-8 array.
    char ascii[64];
    bool plain = id.size() <= qsizetype(sizeof ascii);
    for (qsizetype i = 0; plain && i < id.size(); ++i) {
        const char16_t c = id.at(i).unicode();
        plain = c < 0x80;
        ascii[i] = char(c);
    }
    const QByteArray utf8 = plain ? QByteArray::fromRawData(ascii, id.size()) : id.toUtf8();
    // A walk over paragraphs asks for a style by id for each of them: the
    // ids are listed once per change of the styles part. A style listed
    // there still carries its id; an id not listed is looked for in the
    // part, since a style is made and named before its change is recorded.
    pugi::xml_node styles = root();
    if (!doc_.styleIdsCached) {
        for (pugi::xml_node s : styles.children("w:style")) {
            const QByteArray styleId(s.attribute("w:styleId").value());
            if (!doc_.styleIdCache.contains(styleId))
                doc_.styleIdCache.insert(styleId, s);
        }
        doc_.styleIdsCached = true;
    }
    if (auto it = doc_.styleIdCache.constFind(utf8);
        it != doc_.styleIdCache.constEnd() && utf8 == it->attribute("w:styleId").value())
        return *it;
    for (pugi::xml_node s : styles.children("w:style"))
        if (utf8 == s.attribute("w:styleId").value())
            return s;
    return {};
}

std::vector<pugi::xml_node> StyleSheet::all()
{
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node s : root().children("w:style"))
        out.push_back(s);
    return out;
}

pugi::xml_node StyleSheet::byName(const QString& name, bool createBuiltin)
{
    for (pugi::xml_node s : root().children("w:style")) {
        const QString xmlName = QString::fromUtf8(s.child("w:name").attribute("w:val").value());
        if (xmlName.compare(name, Qt::CaseInsensitive) == 0 ||
            localName(xmlName).compare(name, Qt::CaseInsensitive) == 0)
            return s;
    }
    if (const BuiltinStyle* b = builtinByName(name))
        return byBuiltin(b->number, createBuiltin);
    return {};
}

pugi::xml_node StyleSheet::byBuiltin(int number, bool create)
{
    const BuiltinStyle* b = builtin(number);
    if (!b)
        return {};
    for (pugi::xml_node s : root().children("w:style")) {
        const QString xmlName = QString::fromUtf8(s.child("w:name").attribute("w:val").value());
        if (xmlName.compare(QLatin1String(b->xmlName), Qt::CaseInsensitive) == 0)
            return s;
    }
    if (number == -1)  // files name the base style "Normal"; match its id as a last resort
        if (pugi::xml_node s = byId(QStringLiteral("Normal")))
            return s;
    if (!create)
        return {};
    // A latent built-in style comes into the part on first use.
    pugi::xml_node s = root().append_child("w:style");
    const char* types[] = {"paragraph", "paragraph", "character", "table", "numbering"};
    s.append_attribute("w:type") = types[b->type];
    QString id = QString::fromLatin1(b->styleId);
    for (int n = 1; byId(id) && byId(id) != s; ++n)
        id = QString::fromLatin1(b->styleId) + QString::number(n);
    s.append_attribute("w:styleId") = id.toUtf8().constData();
    s.append_child("w:name").append_attribute("w:val") = b->xmlName;
    if (b->type == 1 && number != -1)
        s.append_child("w:basedOn").append_attribute("w:val") = defaultParagraphStyleId().toUtf8().constData();
    if (number <= -2 && number >= -10) {
        pugi::xml_node pPr = s.append_child("w:pPr");
        pPr.append_child("w:keepNext");
        pPr.append_child("w:outlineLvl").append_attribute("w:val") = -2 - number;
        s.append_child("w:rPr").append_child("w:b");
    }
    doc_.stylesChanged();
    return s;
}

pugi::xml_node StyleSheet::add(const QString& name, int type)
{
    pugi::xml_node s = root().append_child("w:style");
    s.append_attribute("w:type") = type == 2   ? "character"
                                   : type == 3 ? "table"
                                   : type == 4 ? "numbering"
                                               : "paragraph";
    QString base;
    for (QChar c : name)
        if (c.isLetterOrNumber())
            base += c;
    if (base.isEmpty())
        base = QStringLiteral("Style");
    QString id = base;
    for (int n = 1; byId(id) && byId(id) != s; ++n)
        id = base + QString::number(n);
    s.append_attribute("w:styleId") = id.toUtf8().constData();
    s.append_child("w:name").append_attribute("w:val") = name.toUtf8().constData();
    if (type == 1) {
        s.append_child("w:basedOn").append_attribute("w:val") = defaultParagraphStyleId().toUtf8().constData();
        s.append_child("w:qFormat");
    }
    doc_.stylesChanged();
    return s;
}

QString StyleSheet::defaultStyleId(const char* type)
{
    for (pugi::xml_node s : root().children("w:style"))
        if (xml::attr(s, "w:type") == QLatin1String(type) &&
            (xml::attr(s, "w:default") == QLatin1String("1") || xml::attr(s, "w:default") == QLatin1String("true")))
            return idOf(s);
    return {};
}

QString StyleSheet::defaultParagraphStyleId()
{
    if (doc_.defaultParagraphStyleCache)
        return *doc_.defaultParagraphStyleCache;
    const QString id = defaultStyleId("paragraph");
    doc_.defaultParagraphStyleCache = id.isEmpty() ? QStringLiteral("Normal") : id;
    return *doc_.defaultParagraphStyleCache;
}

std::vector<pugi::xml_node> StyleSheet::inheritanceChain(const QString& styleId)
{
    std::vector<pugi::xml_node> chain;
    for (pugi::xml_node s = byId(styleId); s && chain.size() < 32; s = byId(xml::attr(s.child("w:basedOn"), "w:val")))
        chain.push_back(s);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

bool StyleSheet::breakBasedOnLoops(pugi::xml_node stylesRoot)
{
    QHash<QByteArray, pugi::xml_node> byId;  // the first style of each id, as byId finds it
    for (pugi::xml_node s : stylesRoot.children("w:style")) {
        const QByteArray id(s.attribute("w:styleId").value());
        if (!byId.contains(id))
            byId.insert(id, s);
    }
    enum Walk { Unseen, OnPath, Done };
    QHash<const void*, Walk> walk;
    bool broken = false;
    for (pugi::xml_node s : stylesRoot.children("w:style")) {
        std::vector<pugi::xml_node> path;
        for (pugi::xml_node at = s; at && walk.value(at.internal_object(), Unseen) == Unseen;) {
            walk[at.internal_object()] = OnPath;
            path.push_back(at);
            const QByteArray baseId(at.child("w:basedOn").attribute("w:val").value());
            const pugi::xml_node base = baseId.isEmpty() ? pugi::xml_node() : byId.value(baseId);
            if (base && walk.value(base.internal_object(), Unseen) == OnPath) {
                broken = at.remove_child("w:basedOn") || broken;
                break;
            }
            at = base;
        }
        for (const pugi::xml_node& n : path)
            walk[n.internal_object()] = Done;
    }
    return broken;
}

PropertyBag StyleSheet::runProps(const QString& styleId)
{
    if (auto it = doc_.styleRunCache.find(styleId); it != doc_.styleRunCache.end())
        return it->second;
    PropertyBag bag(PropKind::Run);
    for (const pugi::xml_node& s : inheritanceChain(styleId))
        bag.overlay(PropertyBag::fromXml(s.child("w:rPr"), PropKind::Run));
    doc_.styleRunCache.emplace(styleId, bag);
    return bag;
}

PropertyBag StyleSheet::paraProps(const QString& styleId)
{
    if (auto it = doc_.styleParaCache.find(styleId); it != doc_.styleParaCache.end())
        return it->second;
    PropertyBag bag(PropKind::Paragraph);
    for (const pugi::xml_node& s : inheritanceChain(styleId))
        bag.overlay(PropertyBag::fromXml(s.child("w:pPr"), PropKind::Paragraph, {"w:rPr", "w:sectPr"}));
    doc_.styleParaCache.emplace(styleId, bag);
    return bag;
}

PropertyBag StyleSheet::defaultRunProps()
{
    if (!doc_.defaultRunCache)
        doc_.defaultRunCache =
            PropertyBag::fromXml(root().child("w:docDefaults").child("w:rPrDefault").child("w:rPr"), PropKind::Run);
    return *doc_.defaultRunCache;
}

PropertyBag StyleSheet::defaultParaProps()
{
    if (!doc_.defaultParaCache)
        doc_.defaultParaCache = PropertyBag::fromXml(root().child("w:docDefaults").child("w:pPrDefault").child("w:pPr"),
                                                     PropKind::Paragraph);
    return *doc_.defaultParaCache;
}

namespace {
// Puts a property container where the schema wants it inside w:style:
// after the names and flags, w:pPr before w:rPr, both before table parts.
void replaceContainer(pugi::xml_node style, const char* name, const PropertyBag& bag)
{
    style.remove_child(name);
    if (bag.isEmpty())
        return;
    pugi::xml_node before;
    const char* successors[] = {"w:rPr", "w:tblPr", "w:trPr", "w:tcPr", "w:tblStylePr"};
    for (const char* s : successors) {
        if (std::strcmp(name, "w:rPr") == 0 && std::strcmp(s, "w:rPr") == 0)
            continue;
        if ((before = style.child(s)))
            break;
    }
    pugi::xml_node c = before ? style.insert_child_before(name, before) : style.append_child(name);
    bag.writeTo(c);
}
}  // namespace

void StyleSheet::setRunProps(const QString& styleId, const PropertyBag& bag)
{
    if (pugi::xml_node s = byId(styleId)) {
        replaceContainer(s, "w:rPr", bag);
        doc_.stylesChanged();
    }
}

void StyleSheet::setParaProps(const QString& styleId, const PropertyBag& bag)
{
    if (pugi::xml_node s = byId(styleId)) {
        replaceContainer(s, "w:pPr", bag);
        doc_.stylesChanged();
    }
}

}  // namespace quillo::word::model
