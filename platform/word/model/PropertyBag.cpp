#include "platform/word/model/PropertyBag.h"

#include "platform/word/model/Xml.h"

#include <algorithm>
#include <cstring>

namespace quillo::word::model {

namespace {

// Element order of the schema (CT_RPr, CT_PPrBase, CT_SectPr, ...). Names not
// listed (extensions of later versions) go last, in the order read.
const std::vector<const char*>& orderFor(PropKind kind)
{
    // A paragraph mark's w:rPr (CT_ParaRPr) opens with the tracked changes of the mark itself.
    static const std::vector<const char*> run = {"w:ins",
                                                 "w:del",
                                                 "w:moveFrom",
                                                 "w:moveTo",
                                                 "w:rStyle",
                                                 "w:rFonts",
                                                 "w:b",
                                                 "w:bCs",
                                                 "w:i",
                                                 "w:iCs",
                                                 "w:caps",
                                                 "w:smallCaps",
                                                 "w:strike",
                                                 "w:dstrike",
                                                 "w:outline",
                                                 "w:shadow",
                                                 "w:emboss",
                                                 "w:imprint",
                                                 "w:noProof",
                                                 "w:snapToGrid",
                                                 "w:vanish",
                                                 "w:webHidden",
                                                 "w:color",
                                                 "w:spacing",
                                                 "w:w",
                                                 "w:kern",
                                                 "w:position",
                                                 "w:sz",
                                                 "w:szCs",
                                                 "w:highlight",
                                                 "w:u",
                                                 "w:effect",
                                                 "w:bdr",
                                                 "w:shd",
                                                 "w:fitText",
                                                 "w:vertAlign",
                                                 "w:rtl",
                                                 "w:cs",
                                                 "w:em",
                                                 "w:lang",
                                                 "w:eastAsianLayout",
                                                 "w:specVanish",
                                                 "w:oMath",
                                                 "w:rPrChange"};
    static const std::vector<const char*> para = {"w:pStyle",
                                                  "w:keepNext",
                                                  "w:keepLines",
                                                  "w:pageBreakBefore",
                                                  "w:framePr",
                                                  "w:widowControl",
                                                  "w:numPr",
                                                  "w:suppressLineNumbers",
                                                  "w:pBdr",
                                                  "w:shd",
                                                  "w:tabs",
                                                  "w:suppressAutoHyphens",
                                                  "w:kinsoku",
                                                  "w:wordWrap",
                                                  "w:overflowPunct",
                                                  "w:topLinePunct",
                                                  "w:autoSpaceDE",
                                                  "w:autoSpaceDN",
                                                  "w:bidi",
                                                  "w:adjustRightInd",
                                                  "w:snapToGrid",
                                                  "w:spacing",
                                                  "w:ind",
                                                  "w:contextualSpacing",
                                                  "w:mirrorIndents",
                                                  "w:suppressOverlap",
                                                  "w:jc",
                                                  "w:textDirection",
                                                  "w:textAlignment",
                                                  "w:textboxTightWrap",
                                                  "w:outlineLvl",
                                                  "w:divId",
                                                  "w:cnfStyle",
                                                  "w:rPr",
                                                  "w:sectPr",
                                                  "w:pPrChange"};
    static const std::vector<const char*> section = {
        "w:headerReference", "w:footerReference", "w:footnotePr",      "w:endnotePr",   "w:type",          "w:pgSz",
        "w:pgMar",           "w:paperSrc",        "w:pgBorders",       "w:lnNumType",   "w:pgNumType",     "w:cols",
        "w:formProt",        "w:vAlign",          "w:noEndnote",       "w:titlePg",     "w:textDirection", "w:bidi",
        "w:rtlGutter",       "w:docGrid",         "w:printerSettings", "w:sectPrChange"};
    static const std::vector<const char*> table = {"w:tblStyle",
                                                   "w:tblpPr",
                                                   "w:tblOverlap",
                                                   "w:bidiVisual",
                                                   "w:tblStyleRowBandSize",
                                                   "w:tblStyleColBandSize",
                                                   "w:tblW",
                                                   "w:jc",
                                                   "w:tblCellSpacing",
                                                   "w:tblInd",
                                                   "w:tblBorders",
                                                   "w:shd",
                                                   "w:tblLayout",
                                                   "w:tblCellMar",
                                                   "w:tblLook",
                                                   "w:tblCaption",
                                                   "w:tblDescription",
                                                   "w:tblPrChange"};
    static const std::vector<const char*> row = {
        "w:cnfStyle", "w:divId",     "w:gridBefore", "w:gridAfter", "w:wBefore",
        "w:wAfter",   "w:cantSplit", "w:trHeight",   "w:tblHeader", "w:tblCellSpacing",
        "w:jc",       "w:hidden",    "w:ins",        "w:del",       "w:trPrChange"};
    static const std::vector<const char*> cell = {
        "w:cnfStyle", "w:tcW",     "w:gridSpan", "w:hMerge",        "w:vMerge",    "w:tcBorders",
        "w:shd",      "w:noWrap",  "w:tcMar",    "w:textDirection", "w:tcFitText", "w:vAlign",
        "w:hideMark", "w:headers", "w:cellIns",  "w:cellDel",       "w:cellMerge", "w:tcPrChange"};
    switch (kind) {
    case PropKind::Run:
        return run;
    case PropKind::Paragraph:
        return para;
    case PropKind::Section:
        return section;
    case PropKind::Table:
        return table;
    case PropKind::TableRow:
        return row;
    case PropKind::TableCell:
        return cell;
    }
    return run;
}

}  // namespace

int PropertyBag::rank(const QByteArray& name) const
{
    const auto& order = orderFor(kind_);
    for (size_t i = 0; i < order.size(); ++i)
        if (name == order[i])
            return int(i);
    return int(order.size());
}

PropertyBag PropertyBag::fromXml(const pugi::xml_node& container, PropKind kind,
                                 std::initializer_list<const char*> skip)
{
    PropertyBag bag(kind);
    std::vector<int> ranks;  // of the elements, each found once
    for (pugi::xml_node c = container.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (std::any_of(skip.begin(), skip.end(), [&](const char* s) { return std::strcmp(s, c.name()) == 0; }))
            continue;
        PropElement e;
        e.name = c.name();
        for (pugi::xml_attribute a : c.attributes())
            e.attrs.emplace_back(QByteArray(a.name()), QString::fromUtf8(a.value()));
        for (pugi::xml_node k = c.first_child(); k; k = k.next_sibling())
            e.inner += xml::serializeNode(k);
        ranks.push_back(bag.rank(e.name));
        bag.elements_.push_back(std::move(e));
    }
    // Files written by other programs may hold the elements out of order;
    // keep them in schema order so that setting one never reorders the rest.
    // Most files hold them in order already.
    if (!std::is_sorted(ranks.begin(), ranks.end())) {
        std::vector<size_t> order(ranks.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return ranks[a] < ranks[b]; });
        std::vector<PropElement> sorted;
        sorted.reserve(order.size());
        for (size_t i : order)
            sorted.push_back(std::move(bag.elements_[i]));
        bag.elements_ = std::move(sorted);
    }
    return bag;
}

void PropertyBag::writeTo(pugi::xml_node container) const
{
    for (const PropElement& e : elements_) {
        auto n = container.append_child(e.name.constData());
        for (const auto& [name, value] : e.attrs)
            n.append_attribute(name.constData()) = value.toUtf8().constData();
        if (!e.inner.isEmpty())
            xml::appendRaw(n, e.inner);
    }
}

QByteArray PropertyBag::key() const
{
    // Built in one buffer: run formats are interned by this key on every
    // formatted insertion.
    qsizetype size = 0;
    for (const PropElement& e : elements_) {
        size += e.name.size() + e.inner.size() + 3;
        for (const auto& [name, value] : e.attrs)
            size += name.size() + 3 * value.size() + 4;
    }
    QByteArray k;
    k.reserve(size);
    for (const PropElement& e : elements_) {
        k.append('<').append(e.name);
        for (const auto& [name, value] : e.attrs)
            k.append(' ').append(name).append("=\"").append(value.toUtf8()).append('"');
        k.append('>').append(e.inner).append('/');
    }
    return k;
}

const PropElement* PropertyBag::find(const char* name) const
{
    for (const PropElement& e : elements_)
        if (e.name == name)
            return &e;
    return nullptr;
}

PropElement* PropertyBag::findMutable(const char* name)
{
    for (PropElement& e : elements_)
        if (e.name == name)
            return &e;
    return nullptr;
}

std::optional<QString> PropertyBag::attr(const char* name, const char* attrName) const
{
    const PropElement* e = find(name);
    if (!e)
        return std::nullopt;
    for (const auto& [n, v] : e->attrs)
        if (n == attrName)
            return v;
    return std::nullopt;
}

void PropertyBag::set(PropElement element)
{
    if (PropElement* e = findMutable(element.name.constData())) {
        *e = std::move(element);
        return;
    }
    const int r = rank(element.name);
    auto pos = std::find_if(elements_.begin(), elements_.end(), [&](const PropElement& e) { return rank(e.name) > r; });
    elements_.insert(pos, std::move(element));
}

void PropertyBag::add(PropElement element)
{
    const int r = rank(element.name);
    auto pos = std::find_if(elements_.begin(), elements_.end(), [&](const PropElement& e) { return rank(e.name) > r; });
    elements_.insert(pos, std::move(element));
}

void PropertyBag::setAttr(const char* name, const char* attrName, const QString& value)
{
    PropElement* e = findMutable(name);
    if (!e) {
        PropElement fresh;
        fresh.name = name;
        set(std::move(fresh));
        e = findMutable(name);
    }
    for (auto& [n, v] : e->attrs) {
        if (n == attrName) {
            v = value;
            return;
        }
    }
    e->attrs.emplace_back(QByteArray(attrName), value);
}

void PropertyBag::removeAttr(const char* name, const char* attrName)
{
    PropElement* e = findMutable(name);
    if (!e)
        return;
    std::erase_if(e->attrs, [&](const auto& a) { return a.first == attrName; });
}

void PropertyBag::remove(const char* name)
{
    std::erase_if(elements_, [&](const PropElement& e) { return e.name == name; });
}

std::optional<bool> PropertyBag::onOff(const char* name) const
{
    const PropElement* e = find(name);
    if (!e)
        return std::nullopt;
    for (const auto& [n, v] : e->attrs)
        if (n == "w:val")
            return v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("on");
    return true;
}

void PropertyBag::setOnOff(const char* name, bool on)
{
    PropElement e;
    e.name = name;
    if (!on)
        e.attrs.emplace_back(QByteArray("w:val"), QStringLiteral("0"));
    set(std::move(e));
}

namespace {

// Elements whose attributes inherit one by one, as Word reads a style chain
// or direct formatting over a style: a derived style that sets only the
// space after a paragraph keeps its base style's line spacing. Each entry
// lists, besides the element, the groups of attributes that say the same
// thing in other words: setting one of a group drops the others inherited
// (a hanging indent replaces a first-line indent; an explicit font replaces
// a theme font, which would otherwise win).
struct AttributeWiseElement {
    const char* name;
    std::vector<std::vector<const char*>> alternatives;
};

const std::vector<AttributeWiseElement>& attributeWiseElements()
{
    static const std::vector<AttributeWiseElement> elements = {
        {"w:spacing", {{"w:before", "w:beforeLines"}, {"w:after", "w:afterLines"}}},
        {"w:ind",
         {{"w:firstLine", "w:hanging", "w:firstLineChars", "w:hangingChars"},
          {"w:left", "w:start", "w:leftChars", "w:startChars"},
          {"w:right", "w:end", "w:rightChars", "w:endChars"}}},
        {"w:rFonts",
         {{"w:ascii", "w:asciiTheme"},
          {"w:hAnsi", "w:hAnsiTheme"},
          {"w:eastAsia", "w:eastAsiaTheme"},
          {"w:cs", "w:cstheme"}}},
        {"w:lang", {}},
    };
    return elements;
}

const AttributeWiseElement* attributeWise(const QByteArray& name)
{
    for (const AttributeWiseElement& e : attributeWiseElements())
        if (name == e.name)
            return &e;
    return nullptr;
}

void setAttribute(PropElement& element, const QByteArray& name, const QString& value)
{
    for (auto& [n, v] : element.attrs)
        if (n == name) {
            v = value;
            return;
        }
    element.attrs.emplace_back(name, value);
}

void dropAttribute(PropElement& element, const char* name)
{
    std::erase_if(element.attrs, [&](const auto& a) { return a.first == name; });
}

// Layers `over` onto `base` attribute by attribute.
void mergeAttributes(PropElement& base, const PropElement& over, const AttributeWiseElement& rule)
{
    for (const auto& [name, value] : over.attrs) {
        for (const std::vector<const char*>& group : rule.alternatives)
            if (std::any_of(group.begin(), group.end(), [&](const char* a) { return name == a; }))
                for (const char* other : group)
                    if (name != other)
                        dropAttribute(base, other);
        setAttribute(base, name, value);
    }
}

}  // namespace

void PropertyBag::overlay(const PropertyBag& other)
{
    for (const PropElement& e : other.elements_) {
        PropElement* mine = findMutable(e.name.constData());
        const AttributeWiseElement* rule = attributeWise(e.name);
        if (mine && rule && e.inner.isEmpty() && mine->inner.isEmpty())
            mergeAttributes(*mine, e, *rule);
        else
            set(e);
    }
}

}  // namespace quillo::word::model
