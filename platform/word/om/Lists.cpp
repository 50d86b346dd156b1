#include "platform/word/om/Lists.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Edit.h"
#include "platform/word/model/Numbering.h"
#include "platform/word/model/StyleSheet.h"
#include "platform/word/model/Xml.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Targets.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace quillo::word {

namespace {

// The children of w:lvl in schema order.
const char* kLevelOrder[] = {"w:start",   "w:numFmt",         "w:lvlRestart", "w:pStyle", "w:isLgl", "w:suff",
                             "w:lvlText", "w:lvlPicBulletId", "w:legacy",     "w:lvlJc",  "w:pPr",   "w:rPr"};

pugi::xml_node levelChild(pugi::xml_node lvl, const char* name)
{
    if (pugi::xml_node c = lvl.child(name))
        return c;
    int rank = 0;
    while (rank < int(std::size(kLevelOrder)) && std::strcmp(kLevelOrder[rank], name) != 0)
        ++rank;
    for (pugi::xml_node c = lvl.first_child(); c; c = c.next_sibling()) {
        int r = 0;
        while (r < int(std::size(kLevelOrder)) && std::strcmp(kLevelOrder[r], c.name()) != 0)
            ++r;
        if (r > rank)
            return lvl.insert_child_before(name, c);
    }
    return lvl.append_child(name);
}

const struct {
    int style;
    const char* fmt;
} kNumberStyles[] = {
    {wdListNumberStyleArabic, "decimal"},
    {wdListNumberStyleUppercaseRoman, "upperRoman"},
    {wdListNumberStyleLowercaseRoman, "lowerRoman"},
    {wdListNumberStyleUppercaseLetter, "upperLetter"},
    {wdListNumberStyleLowercaseLetter, "lowerLetter"},
    {wdListNumberStyleOrdinal, "ordinal"},
    {wdListNumberStyleCardinalText, "cardinalText"},
    {wdListNumberStyleOrdinalText, "ordinalText"},
    {wdListNumberStyleArabicLZ, "decimalZero"},
    {wdListNumberStyleBullet, "bullet"},
    {wdListNumberStyleNone, "none"},
};

double twipsAttr(const pugi::xml_node& n, const char* a, const char* alt = nullptr)
{
    pugi::xml_attribute at = n.attribute(a);
    if (!at && alt)
        at = n.attribute(alt);
    return at ? QString::fromUtf8(at.value()).toDouble() / 20.0 : 0.0;
}

QString twips(double pt) { return QString::number(qRound(pt * 20.0)); }

// The run formatting of a list level.
class LevelRunTarget : public FormatTarget {
public:
    LevelRunTarget(ListTemplateRef ref, int index) : ref_(std::move(ref)), index_(index) {}
    void forEachEffective(const std::function<void(const model::PropertyBag&)>& f) override
    {
        f(model::PropertyBag::fromXml(ref_.level(index_).child("w:rPr"), model::PropKind::Run));
    }
    void update(const std::function<void(model::PropertyBag&)>& f) override
    {
        pugi::xml_node lvl = ref_.level(index_);
        model::PropertyBag bag = model::PropertyBag::fromXml(lvl.child("w:rPr"), model::PropKind::Run);
        f(bag);
        lvl.remove_child("w:rPr");
        if (!bag.isEmpty())
            bag.writeTo(lvl.append_child("w:rPr"));
        ref_.changed();
    }

private:
    ListTemplateRef ref_;
    int index_;
};

// The list definition of a gallery or document as comparable text: without
// its id, nsid and template code.
QByteArray comparable(const pugi::xml_node& definition)
{
    pugi::xml_document d;
    pugi::xml_node c = d.append_copy(definition);
    c.remove_attribute("w:abstractNumId");
    c.remove_child("w:nsid");
    c.remove_child("w:tmpl");
    c.remove_child("w:name");
    return xml::serializeNode(c);
}

model::Story& mainStory(Document& doc) { return doc.model().main(); }

}  // namespace

// ------------------------------------------------------------ template references

pugi::xml_node ListTemplateRef::definition() const
{
    if (gallery)
        return node;
    doc->ensureOpen();
    pugi::xml_node a = model::Numbering(doc->model()).abstractNum(abstractId);
    if (!a)
        throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("ListTemplate"));
    return a;
}

pugi::xml_node ListTemplateRef::level(int index) const
{
    pugi::xml_node def = definition();
    if (pugi::xml_node l = model::Numbering::levelOf(def, index))
        return l;
    // A definition with fewer levels gets the blank level in its place.
    pugi::xml_document blank;
    xml::parse(blank, model::Numbering::blankDefinition(false));
    pugi::xml_node from = model::Numbering::levelOf(blank.document_element(), index);
    pugi::xml_node after;
    for (pugi::xml_node l : def.children("w:lvl"))
        if (QString::fromUtf8(l.attribute("w:ilvl").value()).toInt() < index)
            after = l;
    pugi::xml_node copy;
    if (after)
        copy = def.insert_copy_after(from, after);
    else if (pugi::xml_node first = def.child("w:lvl"))
        copy = def.insert_copy_before(from, first);
    else
        copy = def.append_copy(from);
    changed();
    return copy;
}

void ListTemplateRef::changed() const
{
    if (doc)
        doc->model().stylesChanged();
}

// ------------------------------------------------------------ levels

QString ListLevel::NumberFormat() const { return xml::attr(node().child("w:lvlText"), "w:val"); }

void ListLevel::setNumberFormat(const QString& format)
{
    xml::setAttr(levelChild(node(), "w:lvlText"), "w:val", format);
    ref_.changed();
}

int ListLevel::TrailingCharacter() const
{
    const QString s = xml::attr(node().child("w:suff"), "w:val");
    return s == QLatin1String("space")     ? wdTrailingSpace
           : s == QLatin1String("nothing") ? wdTrailingNone
                                           : wdTrailingTab;
}

void ListLevel::setTrailingCharacter(int v)
{
    if (v < wdTrailingTab || v > wdTrailingNone)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("ListLevel"));
    xml::setAttr(levelChild(node(), "w:suff"), "w:val",
                 QLatin1String(v == wdTrailingSpace  ? "space"
                               : v == wdTrailingNone ? "nothing"
                                                     : "tab"));
    ref_.changed();
}

int ListLevel::NumberStyle() const
{
    const QString f = xml::attr(node().child("w:numFmt"), "w:val");
    for (const auto& s : kNumberStyles)
        if (f == QLatin1String(s.fmt))
            return s.style;
    return f.isEmpty() ? wdListNumberStyleArabic : wdListNumberStyleNone;
}

void ListLevel::setNumberStyle(int v)
{
    for (const auto& s : kNumberStyles) {
        if (s.style == v) {
            xml::setAttr(levelChild(node(), "w:numFmt"), "w:val", QLatin1String(s.fmt));
            ref_.changed();
            return;
        }
    }
    throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("ListLevel"));
}

double ListLevel::NumberPosition() const
{
    const pugi::xml_node ind = node().child("w:pPr").child("w:ind");
    const double left = twipsAttr(ind, "w:left", "w:start");
    if (ind.attribute("w:hanging"))
        return left - twipsAttr(ind, "w:hanging");
    return left + twipsAttr(ind, "w:firstLine");
}

double ListLevel::TextPosition() const { return twipsAttr(node().child("w:pPr").child("w:ind"), "w:left", "w:start"); }

namespace {
void setIndent(pugi::xml_node lvl, double numberPos, double textPos)
{
    pugi::xml_node pPr = levelChild(lvl, "w:pPr");
    pugi::xml_node ind = xml::child(pPr, "w:ind");
    ind.remove_attribute("w:start");
    ind.remove_attribute("w:hanging");
    ind.remove_attribute("w:firstLine");
    xml::setAttr(ind, "w:left", twips(textPos));
    if (textPos >= numberPos)
        xml::setAttr(ind, "w:hanging", twips(textPos - numberPos));
    else
        xml::setAttr(ind, "w:firstLine", twips(numberPos - textPos));
}
}  // namespace

void ListLevel::setNumberPosition(double pt)
{
    setIndent(node(), pt, TextPosition());
    ref_.changed();
}

void ListLevel::setTextPosition(double pt)
{
    setIndent(node(), NumberPosition(), pt);
    ref_.changed();
}

double ListLevel::TabPosition() const
{
    for (pugi::xml_node t : node().child("w:pPr").child("w:tabs").children("w:tab"))
        if (xml::attr(t, "w:val") == QLatin1String("num"))
            return twipsAttr(t, "w:pos");
    return double(wdUndefined);
}

void ListLevel::setTabPosition(double pt)
{
    pugi::xml_node pPr = levelChild(node(), "w:pPr");
    pugi::xml_node tabs = pPr.child("w:tabs");
    if (tabs)
        for (pugi::xml_node t = tabs.first_child(); t;) {
            pugi::xml_node next = t.next_sibling();
            if (xml::attr(t, "w:val") == QLatin1String("num"))
                tabs.remove_child(t);
            t = next;
        }
    if (pt != double(wdUndefined)) {
        if (!tabs)
            tabs = pPr.first_child()
                       ? pPr.insert_child_before("w:tabs", pPr.child("w:ind") ? pPr.child("w:ind") : pPr.first_child())
                       : pPr.append_child("w:tabs");
        pugi::xml_node t = tabs.append_child("w:tab");
        t.append_attribute("w:val") = "num";
        t.append_attribute("w:pos") = twips(pt).toUtf8().constData();
    } else if (tabs && !tabs.first_child()) {
        pPr.remove_child(tabs);
    }
    ref_.changed();
}

int ListLevel::Alignment() const
{
    const QString j = xml::attr(node().child("w:lvlJc"), "w:val");
    if (j == QLatin1String("center"))
        return wdListLevelAlignCenter;
    if (j == QLatin1String("right") || j == QLatin1String("end"))
        return wdListLevelAlignRight;
    return wdListLevelAlignLeft;
}

void ListLevel::setAlignment(int v)
{
    if (v < 0 || v > 2)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("ListLevel"));
    xml::setAttr(levelChild(node(), "w:lvlJc"), "w:val", QLatin1String(v == 1 ? "center" : v == 2 ? "right" : "left"));
    ref_.changed();
}

int ListLevel::ResetOnHigher() const
{
    const pugi::xml_node r = node().child("w:lvlRestart");
    return r ? xml::attr(r, "w:val").toInt() : index_;
}

void ListLevel::setResetOnHigher(int level)
{
    if (level < 0 || level > index_)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("ListLevel"));
    xml::setAttr(levelChild(node(), "w:lvlRestart"), "w:val", QString::number(level));
    ref_.changed();
}

int ListLevel::StartAt() const
{
    const pugi::xml_node s = node().child("w:start");
    return s ? xml::attr(s, "w:val").toInt() : 1;
}

void ListLevel::setStartAt(int v)
{
    if (v < 0 || v > 32767)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("ListLevel"));
    xml::setAttr(levelChild(node(), "w:start"), "w:val", QString::number(v));
    ref_.changed();
}

QString ListLevel::linkedStyleValue() const { return xml::attr(node().child("w:pStyle"), "w:val"); }

QString ListLevel::LinkedStyle() const
{
    const QString v = linkedStyleValue();
    if (v.isEmpty() || !ref_.doc)
        return v;  // a gallery level keeps the style's name
    const pugi::xml_node s = model::StyleSheet(ref_.doc->model()).byId(v);
    return s ? model::StyleSheet::nameOf(s) : QString();
}

void ListLevel::setLinkedStyle(const QString& name)
{
    pugi::xml_node lvl = node();
    if (name.isEmpty()) {
        lvl.remove_child("w:pStyle");
        ref_.changed();
        return;
    }
    if (!ref_.doc) {
        xml::setAttr(levelChild(lvl, "w:pStyle"), "w:val", name);
        return;
    }
    // In a document the style is linked to the level both ways.
    StylePtr style = ref_.doc->Styles()->Item(name);
    style->LinkToListTemplate(std::make_shared<word::ListTemplate>(ref_), index_ + 1);
}

FontPtr ListLevel::Font() const
{
    node();
    return std::make_shared<word::Font>(std::make_shared<LevelRunTarget>(ref_, index_));
}

ListLevelPtr ListLevels::Item(int index) const
{
    if (index < 1 || index > 9)
        throw noSuchMember(QStringLiteral("ListLevels"));
    ref_.definition();
    return std::make_shared<ListLevel>(ref_, index - 1);
}

// ------------------------------------------------------------ templates

ListLevelsPtr ListTemplate::ListLevels() const
{
    ref_.definition();
    return std::make_shared<word::ListLevels>(ref_);
}

bool ListTemplate::OutlineNumbered() const
{
    return xml::attr(ref_.definition().child("w:multiLevelType"), "w:val") == QLatin1String("multilevel");
}

void ListTemplate::setOutlineNumbered(bool v)
{
    pugi::xml_node def = ref_.definition();
    pugi::xml_node t = def.child("w:multiLevelType");
    if (!t)
        t = def.child("w:nsid") ? def.insert_child_after("w:multiLevelType", def.child("w:nsid"))
                                : def.prepend_child("w:multiLevelType");
    xml::setAttr(t, "w:val", QLatin1String(v ? "multilevel" : "hybridMultilevel"));
    ref_.changed();
}

QString ListTemplate::Name() const { return xml::attr(ref_.definition().child("w:name"), "w:val"); }

void ListTemplate::setName(const QString& name)
{
    pugi::xml_node def = ref_.definition();
    pugi::xml_node n = def.child("w:name");
    if (!n) {
        pugi::xml_node before = def.child("w:styleLink")      ? def.child("w:styleLink")
                                : def.child("w:numStyleLink") ? def.child("w:numStyleLink")
                                                              : def.child("w:lvl");
        n = before ? def.insert_child_before("w:name", before) : def.append_child("w:name");
    }
    xml::setAttr(n, "w:val", name);
    ref_.changed();
}

int ListTemplate::abstractIdIn(Document& doc) const
{
    if (ref_.doc) {
        if (ref_.doc.get() != &doc)
            throw wordError(wdErrBadParameter, QStringLiteral("The list template belongs to another document."),
                            QStringLiteral("ListTemplate"));
        return ref_.abstractId;
    }
    model::Numbering numbering(doc.model());
    // Style links in a gallery name styles; the document's copy names their ids.
    pugi::xml_document copy;
    pugi::xml_node def = copy.append_copy(ref_.node);
    for (pugi::xml_node l : def.children("w:lvl")) {
        if (pugi::xml_node ps = l.child("w:pStyle")) {
            const pugi::xml_node s = model::StyleSheet(doc.model()).byName(xml::attr(ps, "w:val"), false);
            if (s)
                xml::setAttr(ps, "w:val", model::StyleSheet::idOf(s));
            else
                l.remove_child(ps);
        }
    }
    const QByteArray wanted = comparable(def);
    for (int id : numbering.abstractIds())
        if (comparable(numbering.abstractNum(id)) == wanted)
            return id;
    return numbering.addAbstract(def);
}

int ListTemplates::Count() const
{
    if (gallery_)
        return int(std::distance(gallery_->document_element().children("w:abstractNum").begin(),
                                 gallery_->document_element().children("w:abstractNum").end()));
    doc_->ensureOpen();
    return int(model::Numbering(doc_->model()).abstractIds().size());
}

ListTemplatePtr ListTemplates::Item(int index) const
{
    if (index < 1 || index > Count())
        throw noSuchMember(QStringLiteral("ListTemplates"));
    ListTemplateRef ref;
    if (gallery_) {
        int i = 0;
        for (pugi::xml_node a : gallery_->document_element().children("w:abstractNum"))
            if (++i == index)
                ref.node = a;
        ref.gallery = gallery_;
    } else {
        ref.doc = doc_;
        ref.abstractId = model::Numbering(doc_->model()).abstractIds()[size_t(index - 1)];
    }
    return std::make_shared<ListTemplate>(ref);
}

ListTemplatePtr ListTemplates::Add(bool outlineNumbered, const QString& name)
{
    if (gallery_)
        throw wordError(wdErrCommandFailed, QStringLiteral("Command failed"), QStringLiteral("ListTemplates"));
    doc_->ensureOpen();
    pugi::xml_document blank;
    xml::parse(blank, model::Numbering::blankDefinition(outlineNumbered));
    ListTemplateRef ref;
    ref.doc = doc_;
    ref.abstractId = model::Numbering(doc_->model()).addAbstract(blank.document_element());
    auto t = std::make_shared<ListTemplate>(ref);
    if (!name.isEmpty())
        t->setName(name);
    return t;
}

// ------------------------------------------------------------ galleries

namespace {

// A gallery's built-in definitions, parsed once: the program's state is
// saved after every macro, and each save asks every gallery's every
// template whether it was changed.
const pugi::xml_document& builtinGallery(int type)
{
    static std::map<int, pugi::xml_document> parsed;
    auto [at, added] = parsed.try_emplace(type);
    if (added)
        xml::parse(at->second, model::Numbering::galleryXml(type));
    return at->second;
}

}  // namespace

bool ListGallery::Modified(int index) const
{
    auto t = ListTemplates()->Item(index);
    const pugi::xml_document& builtin = builtinGallery(type_);
    int i = 0;
    for (pugi::xml_node a : builtin.document_element().children("w:abstractNum"))
        if (++i == index)
            return comparable(a) != comparable(t->ref().node);
    return false;
}

void ListGallery::Reset(int index)
{
    auto t = ListTemplates()->Item(index);
    const pugi::xml_document& builtin = builtinGallery(type_);
    int i = 0;
    for (pugi::xml_node a : builtin.document_element().children("w:abstractNum"))
        if (++i == index) {
            pugi::xml_node old = t->ref().node;
            old.parent().insert_copy_after(a, old);
            old.parent().remove_child(old);
        }
}

ListGalleries::ListGalleries()
{
    for (int g = 0; g < 3; ++g) {
        xml_[g] = std::make_shared<pugi::xml_document>();
        xml::parse(*xml_[g], model::Numbering::galleryXml(g + 1));
    }
}

ListGalleryPtr ListGalleries::Item(int index) const
{
    if (index < 1 || index > 3)
        throw noSuchMember(QStringLiteral("ListGalleries"));
    return std::make_shared<ListGallery>(index, xml_[index - 1]);
}

QByteArray ListGalleries::saveState() const
{
    QByteArray out = "<w:galleries xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">";
    for (const auto& x : xml_)
        out += xml::serializeNode(x->document_element());
    return out + "</w:galleries>";
}

void ListGalleries::restoreState(const QByteArray& state)
{
    pugi::xml_document d;
    if (!xml::parse(d, state))
        return;  // a damaged state keeps the galleries as they are
    int g = 0;
    for (pugi::xml_node gallery : d.document_element().children("w:gallery")) {
        if (g >= 3)
            break;
        int n = 0;
        for (pugi::xml_node a : gallery.children("w:abstractNum")) {
            Q_UNUSED(a);
            ++n;
        }
        if (n == 7) {
            auto x = std::make_shared<pugi::xml_document>();
            x->append_copy(gallery);
            // Keep the same document so templates handed out stay valid.
            pugi::xml_node root = xml_[g]->document_element();
            while (root.first_child())
                root.remove_child(root.first_child());
            for (pugi::xml_node a : gallery.children("w:abstractNum"))
                root.append_copy(a);
        }
        ++g;
    }
}

ListGalleriesPtr Application::ListGalleries()
{
    if (!listGalleries_)
        listGalleries_ = std::make_shared<word::ListGalleries>();
    return listGalleries_;
}

// ------------------------------------------------------------ styles and lists

ListTemplatePtr Style::ListTemplate() const
{
    doc_->ensureOpen();
    model::Numbering numbering(doc_->model());
    if (!numbering.root())
        return nullptr;
    const model::PropertyBag props = model::StyleSheet(doc_->model()).paraProps(id_);
    const auto numPr = props.find("w:numPr");
    if (!numPr)
        return nullptr;
    static const QRegularExpression re(QStringLiteral(R"re(<w:numId w:val="(-?\d+)")re"));
    const auto m = re.match(QString::fromUtf8(numPr->inner));
    const int abstractId = m.hasMatch() ? numbering.abstractIdOf(m.captured(1).toInt()) : -1;
    if (abstractId < 0)
        return nullptr;
    ListTemplateRef ref;
    ref.doc = doc_;
    ref.abstractId = abstractId;
    return std::make_shared<word::ListTemplate>(ref);
}

int Style::ListLevelNumber() const
{
    const model::PropertyBag props = model::StyleSheet(doc_->model()).paraProps(id_);
    const auto numPr = props.find("w:numPr");
    if (!numPr)
        return 0;
    static const QRegularExpression re(QStringLiteral(R"re(<w:ilvl w:val="(\d+)")re"));
    const auto m = re.match(QString::fromUtf8(numPr->inner));
    if (m.hasMatch())
        return m.captured(1).toInt() + 1;
    if (auto t = ListTemplate())
        for (int i = 1; i <= 9; ++i)
            if (t->ListLevels()->Item(i)->linkedStyleValue() == id_)
                return i;
    return 1;
}

void Style::LinkToListTemplate(const ListTemplatePtr& listTemplate, int listLevelNumber)
{
    doc_->ensureOpen();
    if (listLevelNumber < 1 || listLevelNumber > 9)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("Style"));
    model::Numbering numbering(doc_->model());
    // The definition first: a copy of the gallery's that is already here keeps its link.
    const int abstractId = listTemplate ? listTemplate->abstractIdIn(*doc_) : -1;
    // The style leaves whatever other level it was linked to.
    if (numbering.root())
        for (int id : numbering.abstractIds())
            for (pugi::xml_node l : numbering.abstractNum(id).children("w:lvl"))
                if (xml::attr(l.child("w:pStyle"), "w:val") == id_ &&
                    (id != abstractId || xml::attr(l, "w:ilvl").toInt() != listLevelNumber - 1))
                    l.remove_child("w:pStyle");
    StyleTarget target(doc_, id_, true);
    if (!listTemplate) {
        target.update([](model::PropertyBag& b) { b.remove("w:numPr"); });
        doc_->model().stylesChanged();
        return;
    }
    const int numId = numbering.numFor(abstractId);
    ListTemplateRef ref;
    ref.doc = doc_;
    ref.abstractId = abstractId;
    xml::setAttr(levelChild(ref.level(listLevelNumber - 1), "w:pStyle"), "w:val", id_);
    target.update([&](model::PropertyBag& b) {
        model::PropElement e;
        e.name = "w:numPr";
        if (listLevelNumber > 1)
            e.inner = "<w:ilvl w:val=\"" + QByteArray::number(listLevelNumber - 1) + "\"/>";
        e.inner += "<w:numId w:val=\"" + QByteArray::number(numId) + "\"/>";
        b.set(e);
    });
    doc_->model().stylesChanged();
}

// ------------------------------------------------------------ document lists

std::vector<int> Lists::numIds() const
{
    doc_->ensureOpen();
    std::vector<int> ids;
    std::set<int> seen;
    for (const model::ListEntry& e : model::Numbering(doc_->model()).entries(mainStory(*doc_)))
        if (seen.insert(e.numId).second)
            ids.push_back(e.numId);
    return ids;
}

int Lists::Count() const { return int(numIds().size()); }

ListPtr Lists::Item(int index) const
{
    const auto ids = numIds();
    if (index < 1 || size_t(index) > ids.size())
        throw noSuchMember(QStringLiteral("Lists"));
    return std::make_shared<word::List>(doc_, ids[size_t(index - 1)]);
}

ListParagraphsPtr List::ListParagraphs() const
{
    return std::make_shared<word::ListParagraphs>(doc_, numId_, 0, mainStory(*doc_).length());
}

RangePtr List::Range() const
{
    auto p = ListParagraphs();
    if (p->Count() == 0)
        throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("List"));
    return doc_->Range(p->First()->Range()->Start(), p->Last()->Range()->End());
}

int List::CountNumberedItems() const { return ListParagraphs()->Count(); }

ListTemplatePtr List::ListTemplate() const
{
    ListTemplateRef ref;
    ref.doc = doc_;
    ref.abstractId = model::Numbering(doc_->model()).abstractIdOf(numId_);
    if (ref.abstractId < 0)
        return nullptr;
    return std::make_shared<word::ListTemplate>(ref);
}

ListParagraphs::ListParagraphs(DocumentPtr doc, int numId, int start, int end)
    : doc_(std::move(doc)), numId_(numId), span_(doc_->model().main().track(start, end))
{
}

const std::vector<std::pair<int, int>>& ListParagraphs::spans() const
{
    doc_->ensureOpen();
    model::Story& st = mainStory(*doc_);
    Cache& c = cache_;
    if (c.storyEdits == st.editCount() && c.formatEdits == doc_->model().formatEdits && c.start == span_->start &&
        c.end == span_->end)
        return c.spans;
    std::vector<std::pair<int, int>>& out = c.spans;
    out.clear();
    for (const model::ListEntry& e : model::Numbering(doc_->model()).entries(st)) {
        if (numId_ && e.numId != numId_)
            continue;
        const int s = st.paragraphStart(e.mark);
        const bool in = span_->start == span_->end ? (s <= span_->start && span_->start <= e.mark)
                                                   : (s < span_->end && e.mark >= span_->start);
        if (in)
            out.emplace_back(s, e.mark + 1);
    }
    c.storyEdits = st.editCount();
    c.formatEdits = doc_->model().formatEdits;
    c.start = span_->start;
    c.end = span_->end;
    return out;
}

int ListParagraphs::Count() const { return int(spans().size()); }

ParagraphPtr ListParagraphs::Item(int index) const
{
    const auto& s = spans();
    if (index < 1 || size_t(index) > s.size())
        throw noSuchMember(QStringLiteral("ListParagraphs"));
    return std::make_shared<Paragraph>(doc_, &mainStory(*doc_), s[size_t(index - 1)].first,
                                       s[size_t(index - 1)].second);
}

ListTemplatesPtr Document::ListTemplates()
{
    ensureOpen();
    return std::make_shared<word::ListTemplates>(shared_from_this());
}

ListsPtr Document::Lists()
{
    ensureOpen();
    return std::make_shared<word::Lists>(shared_from_this());
}

ListParagraphsPtr Document::ListParagraphs()
{
    ensureOpen();
    return std::make_shared<word::ListParagraphs>(shared_from_this(), 0, 0, model_->main().length());
}

// ------------------------------------------------------------ list format of a range

ListFormat::ListFormat(DocumentPtr doc, model::Story* story, int start, int end)
    : doc_(std::move(doc)), story_(story), span_(story->track(start, end))
{
}

std::vector<int> ListFormat::marks() const
{
    doc_->ensureOpen();
    return paragraphMarks(*story_, span_->start, span_->end);
}

QString ListFormat::ListString() const
{
    const auto m = marks();
    const model::ListEntry* e = model::Numbering(doc_->model()).entryAt(*story_, m.front());
    return e ? e->text : QString();
}

int ListFormat::ListValue() const
{
    const auto m = marks();
    const model::ListEntry* e = model::Numbering(doc_->model()).entryAt(*story_, m.front());
    return e ? e->counters[size_t(e->level)] : 0;
}

int ListFormat::ListLevelNumber() const
{
    const auto m = marks();
    const model::ListEntry* e = model::Numbering(doc_->model()).entryAt(*story_, m.front());
    return e ? e->level + 1 : 1;
}

void ListFormat::setListLevelNumber(int level)
{
    if (level < 1 || level > 9)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("ListFormat"));
    model::Numbering numbering(doc_->model());
    model::DocumentModel& m = doc_->model();
    for (int mark : marks()) {
        const auto [numId, lvl] = numbering.listOf(*story_, mark);
        Q_UNUSED(lvl);
        if (!numId)
            continue;
        model::ParaFormat bag = m.paraFormats.at(story_->attr(mark).para);
        model::PropElement e;
        e.name = "w:numPr";
        e.inner = "<w:ilvl w:val=\"" + QByteArray::number(level - 1) + "\"/><w:numId w:val=\"" +
                  QByteArray::number(numId) + "\"/>";
        bag.set(e);
        story_->editAttr(mark, [&](auto& c) { c.para = m.paraFormats.intern(bag); });
    }
    story_->touchFormatting();
}

int ListFormat::ListType() const
{
    const auto m = marks();
    model::Numbering numbering(doc_->model());
    const model::ListEntry* e = numbering.entryAt(*story_, m.front());
    if (!e)
        return wdListNoNumbering;
    const pugi::xml_node lvl = numbering.level(e->numId, e->level);
    if (xml::attr(lvl.child("w:numFmt"), "w:val") == QLatin1String("bullet"))
        return wdListBullet;
    const pugi::xml_node def = numbering.abstractNum(numbering.abstractIdOf(e->numId));
    return xml::attr(def.child("w:multiLevelType"), "w:val") == QLatin1String("multilevel") ? wdListOutlineNumbering
                                                                                            : wdListSimpleNumbering;
}

ListTemplatePtr ListFormat::ListTemplate() const
{
    auto l = List();
    return l ? l->ListTemplate() : nullptr;
}

ListPtr ListFormat::List() const
{
    const auto m = marks();
    const model::ListEntry* e = model::Numbering(doc_->model()).entryAt(*story_, m.front());
    return e ? std::make_shared<word::List>(doc_, e->numId) : nullptr;
}

namespace {

// A list that does not continue the one before is a list of its own: its
// own copy of the definition, which no paragraph style names as its list
// (no w:styleLink, no level's w:pStyle).
// Instances of one definition count on together (as Word and LibreOffice
// number them), so a second instance of the same one would go on counting.
int ownCopy(model::Numbering& numbering, int abstractId)
{
    pugi::xml_document copy;
    pugi::xml_node definition = copy.append_copy(numbering.abstractNum(abstractId));
    definition.remove_child("w:styleLink");
    for (pugi::xml_node l : definition.children("w:lvl"))
        l.remove_child("w:pStyle");
    return numbering.addAbstract(definition);
}

}  // namespace

void ListFormat::ApplyListTemplate(const ListTemplatePtr& tmpl, bool continuePreviousList)
{
    if (!tmpl)
        throw Error::objectRequired(QStringLiteral("ApplyListTemplate"));
    model::DocumentModel& m = doc_->model();
    model::Numbering numbering(m);
    const int abstractId = tmpl->abstractIdIn(*doc_);
    int numId = 0;
    const auto ms = marks();
    if (continuePreviousList) {
        // The nearest list paragraph before the range of the same definition.
        for (const model::ListEntry& e : numbering.entries(*story_))
            if (e.mark < story_->paragraphStart(ms.front()) && numbering.abstractIdOf(e.numId) == abstractId)
                numId = e.numId;
    }
    if (!numId)
        numId = continuePreviousList ? numbering.numFor(abstractId) : numbering.addNum(ownCopy(numbering, abstractId));
    for (int mark : ms) {
        const auto [oldNum, lvl] = numbering.listOf(*story_, mark);
        model::ParaFormat bag = m.paraFormats.at(story_->attr(mark).para);
        model::PropElement e;
        e.name = "w:numPr";
        e.inner = "<w:ilvl w:val=\"" + QByteArray::number(oldNum ? lvl : 0) + "\"/><w:numId w:val=\"" +
                  QByteArray::number(numId) + "\"/>";
        bag.set(e);
        story_->editAttr(mark, [&](auto& c) { c.para = m.paraFormats.intern(bag); });
    }
    story_->touchFormatting();
}

void ListFormat::RemoveNumbers()
{
    model::DocumentModel& m = doc_->model();
    model::Numbering numbering(m);
    for (int mark : marks()) {
        model::ParaFormat bag = m.paraFormats.at(story_->attr(mark).para);
        bag.remove("w:numPr");
        // A style's numbering is switched off by numId 0.
        story_->editAttr(mark, [&](auto& c) { c.para = m.paraFormats.intern(bag); });
        if (numbering.listOf(*story_, mark).first) {
            model::PropElement e;
            e.name = "w:numPr";
            e.inner = "<w:numId w:val=\"0\"/>";
            bag.set(e);
            story_->editAttr(mark, [&](auto& c) { c.para = m.paraFormats.intern(bag); });
        }
    }
    story_->touchFormatting();
}

ListFormatPtr Range::ListFormat()
{
    ensureOpen();
    return std::make_shared<word::ListFormat>(Document(), &story(), Start(), End());
}

ListParagraphsPtr Range::ListParagraphs()
{
    ensureOpen();
    if (story().type() != model::StoryType::MainText)
        return std::make_shared<word::ListParagraphs>(Document(), -1, 0, 0);
    return std::make_shared<word::ListParagraphs>(Document(), 0, Start(), End());
}

// ------------------------------------------------------------ numbers for fields

namespace lists {

QString listString(Document& doc, const model::Story& story, int mark)
{
    const model::ListEntry* e = model::Numbering(doc.model()).entryAt(story, mark);
    return e ? e->text : QString();
}

QString paragraphNumber(Document& doc, const model::Story& story, int pos, const QString& switchName)
{
    model::Numbering numbering(doc.model());
    const int mark = story.paragraphEnd(pos);
    const model::ListEntry* e = numbering.entryAt(story, mark);
    if (!e)
        return {};
    QString text = e->text;
    if (switchName == QLatin1String("\\w")) {
        // Full context: the numbers of the higher levels in front, each as its own level shows it.
        QString full;
        for (int k = 0; k < e->level; ++k) {
            const pugi::xml_node lvl = numbering.level(e->numId, k);
            QString part = xml::attr(lvl.child("w:lvlText"), "w:val");
            const QString token = QStringLiteral("%%1").arg(k + 1);
            if (!text.contains(token) && part.contains(token)) {
                part =
                    model::Numbering::formatNumber(e->counters[size_t(k)], xml::attr(lvl.child("w:numFmt"), "w:val"));
                full += part;
            }
        }
        text = full + text;
    }
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

std::vector<std::pair<QString, int>> numberedItems(Document& doc)
{
    std::vector<std::pair<QString, int>> items;
    model::Story& st = doc.model().main();
    for (const model::ListEntry& e : model::Numbering(doc.model()).entries(st)) {
        if (e.text.isEmpty() || e.bullet)
            continue;  // bullets are no numbered items
        QString text = model::visibleText(st, st.paragraphStart(e.mark), e.mark);
        text.replace(QChar(model::ch::Tab), QLatin1Char(' '));
        items.emplace_back(e.text + QLatin1Char(' ') + text, e.mark);
    }
    return items;
}

}  // namespace lists

}  // namespace quillo::word
