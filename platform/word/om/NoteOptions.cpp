// Note options (numbering rule, starting number, number style, location):
// kept in w:footnotePr / w:endnotePr of each section, with the document's
// default in the settings part, as Word keeps them.
#include "platform/word/om/Footnotes.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Xml.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Sections.h"

#include <pugixml.hpp>

namespace quillo::word {

namespace {

// The children of a w:footnotePr element in schema order.
const char* const kOrder[] = {"w:pos", "w:numFmt", "w:numStart", "w:numRestart"};

const char* prName(bool endnote) { return endnote ? "w:endnotePr" : "w:footnotePr"; }

QString childVal(const pugi::xml_node& pr, const char* name)
{
    pugi::xml_node c = pr.child(name);
    return c ? QString::fromUtf8(c.attribute("w:val").value()) : QString();
}

// Sets a child of a w:footnotePr node in its place in the schema's order.
void setChildVal(pugi::xml_node pr, const char* name, const QString& value)
{
    pugi::xml_node c = pr.child(name);
    if (!c) {
        int rank = 0;
        while (std::strcmp(kOrder[rank], name) != 0)
            ++rank;
        pugi::xml_node next;
        for (pugi::xml_node n = pr.first_child(); n && !next; n = n.next_sibling()) {
            int r = 4;  // anything else (w:footnote separators) comes after
            for (int k = 0; k < 4; ++k)
                if (std::strcmp(kOrder[k], n.name()) == 0)
                    r = k;
            if (r > rank)
                next = n;
        }
        c = next ? pr.insert_child_before(name, next) : pr.append_child(name);
    }
    if (!c.attribute("w:val"))
        c.append_attribute("w:val");
    c.attribute("w:val") = value.toUtf8().constData();
}

// A section's own value, read from the raw children of its w:footnotePr.
QString sectionVal(const model::PropertyBag& sect, bool endnote, const char* name)
{
    const model::PropElement* e = sect.find(prName(endnote));
    if (!e || e->inner.isEmpty())
        return {};
    pugi::xml_document frag;
    if (!frag.load_buffer(e->inner.constData(), size_t(e->inner.size()), pugi::parse_default | pugi::parse_fragment))
        return {};
    return childVal(frag, name);
}

void setSectionVal(model::PropertyBag& sect, bool endnote, const char* name, const QString& value)
{
    model::PropElement e;
    if (const model::PropElement* old = sect.find(prName(endnote)))
        e = *old;
    e.name = prName(endnote);
    pugi::xml_document frag;
    frag.load_buffer(e.inner.constData(), size_t(e.inner.size()), pugi::parse_default | pugi::parse_fragment);
    setChildVal(frag, name, value);
    e.inner.clear();
    for (pugi::xml_node n : frag.children())
        e.inner += xml::serializeNode(n);
    sect.set(e);
}

QString fallback(bool endnote, const char* name)
{
    if (!std::strcmp(name, "w:numFmt"))
        return endnote ? QStringLiteral("lowerRoman") : QStringLiteral("decimal");
    if (!std::strcmp(name, "w:numStart"))
        return QStringLiteral("1");
    if (!std::strcmp(name, "w:numRestart"))
        return QStringLiteral("continuous");
    return endnote ? QStringLiteral("docEnd") : QStringLiteral("pageBottom");
}

// Word's numbers for the file's values of each option.
struct Named {
    int number;
    const char* value;
};
const Named kRules[] = {{0, "continuous"}, {1, "eachSect"}, {2, "eachPage"}};
const Named kNoteNumberStyles[] = {{0, "decimal"},     {1, "upperRoman"},  {2, "lowerRoman"},
                                   {3, "upperLetter"}, {4, "lowerLetter"}, {9, "chicago"}};
const Named kFootnoteLocations[] = {{0, "pageBottom"}, {1, "beneathText"}};
const Named kEndnoteLocations[] = {{0, "sectEnd"}, {1, "docEnd"}};

template <size_t N>
int numberOf(const Named (&table)[N], const QString& value)
{
    for (const Named& n : table)
        if (value == QLatin1String(n.value))
            return n.number;
    return table[0].number;
}

template <size_t N>
QString valueOf(const Named (&table)[N], int number, const QString& what)
{
    for (const Named& n : table)
        if (n.number == number)
            return QString::fromLatin1(n.value);
    throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), what);
}

}  // namespace

// The effective value of one option over the covered sections; nullopt-like
// empty text when they differ.
int Footnotes::option(const char* name) const
{
    doc_->ensureOpen();
    model::DocumentModel& m = doc_->model();
    pugi::xml_node settingsPr = m.settingsXml().document_element().child(prName(endnote_));
    QString docValue = childVal(settingsPr, name);
    if (docValue.isEmpty())
        docValue = fallback(endnote_, name);
    word::Sections sections(doc_, wholeDocument_ ? 0 : span_->start, wholeDocument_ ? m.main().length() : span_->end);
    std::optional<QString> common;
    const int n = sections.Count();
    for (int i = 1; i <= n; ++i) {
        const model::Special* s = m.object(sections.Item(i)->mark());
        QString v = s ? sectionVal(s->section, endnote_, name) : QString();
        if (v.isEmpty())
            v = docValue;
        if (common && *common != v)
            return int(wdUndefined);
        common = v;
    }
    const QString v = common.value_or(docValue);
    if (!std::strcmp(name, "w:numStart"))
        return v.toInt();
    if (!std::strcmp(name, "w:numRestart"))
        return numberOf(kRules, v);
    if (!std::strcmp(name, "w:numFmt"))
        return numberOf(kNoteNumberStyles, v);
    return endnote_ ? numberOf(kEndnoteLocations, v) : numberOf(kFootnoteLocations, v);
}

void Footnotes::setOption(const char* name, const QString& value)
{
    doc_->ensureOpen();
    model::DocumentModel& m = doc_->model();
    if (wholeDocument_) {
        setChildVal(m.settingsChild(prName(endnote_)), name, value);
    }
    word::Sections sections(doc_, wholeDocument_ ? 0 : span_->start, wholeDocument_ ? m.main().length() : span_->end);
    const int n = sections.Count();
    for (int i = 1; i <= n; ++i)
        if (model::Special* s = m.editObject(sections.Item(i)->mark()))
            setSectionVal(s->section, endnote_, name, value);
    m.formatEdits++;
}

int Footnotes::NumberingRule() const { return option("w:numRestart"); }
void Footnotes::setNumberingRule(int rule)
{
    setOption("w:numRestart", valueOf(kRules, rule, QStringLiteral("NumberingRule")));
}
int Footnotes::StartingNumber() const { return option("w:numStart"); }
void Footnotes::setStartingNumber(int number)
{
    if (number < 0 || number > 32767)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("StartingNumber"));
    setOption("w:numStart", QString::number(number));
}
int Footnotes::NumberStyle() const { return option("w:numFmt"); }
void Footnotes::setNumberStyle(int style)
{
    setOption("w:numFmt", valueOf(kNoteNumberStyles, style, QStringLiteral("NumberStyle")));
}
int Footnotes::Location() const { return option("w:pos"); }
void Footnotes::setLocation(int location)
{
    setOption("w:pos", endnote_ ? valueOf(kEndnoteLocations, location, QStringLiteral("Location"))
                                : valueOf(kFootnoteLocations, location, QStringLiteral("Location")));
}

}  // namespace quillo::word
