#include "platform/word/model/Numbering.h"

#include "platform/word/model/StyleSheet.h"
#include "platform/word/model/Xml.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace quillo::word::model {

namespace {

const QString kNumberingType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml");

const QByteArray kBlankNumbering =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<w:numbering xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"/>)";

int intAttr(const pugi::xml_node& n, const char* name, int fallback)
{
    const pugi::xml_attribute a = n.attribute(name);
    if (!a)
        return fallback;
    bool ok = false;
    const int v = QString::fromUtf8(a.value()).toInt(&ok);
    return ok ? v : fallback;
}

struct StoryNumbers {
    quint64 storyEdits = ~quint64(0);
    quint64 formatEdits = ~quint64(0);
    quint64 shape = 0;  // the paragraphs' formatting in order, hashed
    size_t paragraphs = 0;
    std::vector<ListEntry> entries;
};
// The numbers of each story of a document, as last computed.
using Cache = std::map<const Story*, StoryNumbers>;

QString roman(int n, bool upper)
{
    if (n <= 0 || n >= 4000)
        return QString::number(n);
    const struct {
        int v;
        const char* s;
    } parts[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
                 {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    QString out;
    for (const auto& p : parts)
        while (n >= p.v) {
            out += QLatin1String(p.s);
            n -= p.v;
        }
    return upper ? out.toUpper() : out;
}

// Word's letters: a..z, then aa..zz, then aaa...
QString letters(int n, bool upper)
{
    if (n <= 0)
        return QString::number(n);
    const QChar c = QChar(char16_t((upper ? u'A' : u'a') + (n - 1) % 26));
    return QString((n - 1) / 26 + 1, c);
}

QString cardinal(int n)
{
    static const char* ones[] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                                 "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                                 "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n < 0)
        return QString::number(n);
    if (n < 20)
        return QLatin1String(ones[n]);
    if (n < 100)
        return QLatin1String(tens[n / 10]) + (n % 10 ? QLatin1Char('-') + QLatin1String(ones[n % 10]) : QString());
    if (n < 1000)
        return QLatin1String(ones[n / 100]) + QLatin1String(" hundred") +
               (n % 100 ? QLatin1Char(' ') + cardinal(n % 100) : QString());
    if (n < 1000000)
        return cardinal(n / 1000) + QLatin1String(" thousand") +
               (n % 1000 ? QLatin1Char(' ') + cardinal(n % 1000) : QString());
    return QString::number(n);
}

QString ordinalText(int n)
{
    QString c = cardinal(n);
    static const struct {
        const char* from;
        const char* to;
    } irregular[] = {{"one", "first"},    {"two", "second"}, {"three", "third"},   {"five", "fifth"},
                     {"eight", "eighth"}, {"nine", "ninth"}, {"twelve", "twelfth"}};
    for (const auto& r : irregular)
        if (c.endsWith(QLatin1String(r.from)))
            return c.left(c.size() - int(std::strlen(r.from))) + QLatin1String(r.to);
    if (c.endsWith(QLatin1Char('y')))
        return c.left(c.size() - 1) + QLatin1String("ieth");
    return c + QLatin1String("th");
}

QByteArray levelXml(int ilvl, const char* numFmt, const QString& text, int left, int hanging, const char* jc = "left",
                    const char* font = nullptr)
{
    QByteArray x = "<w:lvl w:ilvl=\"" + QByteArray::number(ilvl) + "\"><w:start w:val=\"1\"/><w:numFmt w:val=\"" +
                   numFmt + "\"/><w:lvlText w:val=\"" + text.toHtmlEscaped().toUtf8() + "\"/><w:lvlJc w:val=\"" + jc +
                   "\"/><w:pPr><w:ind w:left=\"" + QByteArray::number(left) + "\" w:hanging=\"" +
                   QByteArray::number(hanging) + "\"/></w:pPr>";
    if (font)
        x += QByteArray("<w:rPr><w:rFonts w:ascii=\"") + font + "\" w:hAnsi=\"" + font +
             "\" w:hint=\"default\"/></w:rPr>";
    return x + "</w:lvl>";
}

QByteArray definition(const char* type, const std::function<QByteArray(int)>& level)
{
    QByteArray x = QByteArray("<w:abstractNum w:abstractNumId=\"0\"><w:multiLevelType w:val=\"") + type + "\"/>";
    for (int i = 0; i < 9; ++i)
        x += level(i);
    return x + "</w:abstractNum>";
}

}  // namespace

pugi::xml_document* DocumentModel::numberingXml(bool create)
{
    if (!numberingLoaded_ && !create) {
        auto rel = package_.relationshipByType(mainPart_, reltype::numbering);
        if (!rel || !package_.hasPart(Package::resolveTarget(mainPart_, rel->target)))
            return nullptr;
    }
    return &xmlPart(numbering_, numberingLoaded_, numberingPart_, reltype::numbering,
                    QStringLiteral("word/numbering.xml"), kNumberingType, kBlankNumbering, false);
}

pugi::xml_node Numbering::root(bool create)
{
    pugi::xml_document* x = doc_.numberingXml(create);
    if (!x)
        return {};
    pugi::xml_node r = x->document_element();
    if (!r && create)
        r = x->append_child("w:numbering");
    return r;
}

pugi::xml_node Numbering::abstractNum(int abstractId)
{
    for (pugi::xml_node a : root().children("w:abstractNum"))
        if (intAttr(a, "w:abstractNumId", -1) == abstractId)
            return a;
    return {};
}

pugi::xml_node Numbering::num(int numId)
{
    for (pugi::xml_node n : root().children("w:num"))
        if (intAttr(n, "w:numId", -1) == numId)
            return n;
    return {};
}

int Numbering::abstractIdOf(int numId)
{
    const pugi::xml_node n = num(numId);
    return n ? intAttr(n.child("w:abstractNumId"), "w:val", -1) : -1;
}

std::vector<int> Numbering::abstractIds()
{
    std::vector<int> ids;
    for (pugi::xml_node a : root().children("w:abstractNum"))
        ids.push_back(intAttr(a, "w:abstractNumId", -1));
    return ids;
}

pugi::xml_node Numbering::levelOf(const pugi::xml_node& abstractNum, int level)
{
    for (pugi::xml_node l : abstractNum.children("w:lvl"))
        if (intAttr(l, "w:ilvl", -1) == level)
            return l;
    return {};
}

pugi::xml_node Numbering::level(int numId, int level)
{
    const pugi::xml_node n = num(numId);
    for (pugi::xml_node o : n.children("w:lvlOverride"))
        if (intAttr(o, "w:ilvl", -1) == level && o.child("w:lvl"))
            return o.child("w:lvl");
    pugi::xml_node a = abstractNum(abstractIdOf(numId));
    // A definition may take its levels from a numbering style (w:numStyleLink).
    if (a && !levelOf(a, level) && a.child("w:numStyleLink")) {
        const QString styleId = xml::attr(a.child("w:numStyleLink"), "w:val");
        for (pugi::xml_node other : root().children("w:abstractNum"))
            if (xml::attr(other.child("w:styleLink"), "w:val") == styleId)
                return levelOf(other, level);
    }
    return levelOf(a, level);
}

int Numbering::addAbstract(const pugi::xml_node& definitionNode)
{
    pugi::xml_node r = root(true);
    int id = 0;
    for (pugi::xml_node a : r.children("w:abstractNum"))
        id = std::max(id, intAttr(a, "w:abstractNumId", -1) + 1);
    // Definitions come before the instances.
    pugi::xml_node before = r.child("w:num");
    if (!before)
        before = r.child("w:numIdMacAtCleanup");
    pugi::xml_node copy = before ? r.insert_copy_before(definitionNode, before) : r.append_copy(definitionNode);
    xml::setAttr(copy, "w:abstractNumId", QString::number(id));
    pugi::xml_node nsid = copy.child("w:nsid");
    if (!nsid)
        nsid = copy.prepend_child("w:nsid");
    xml::setAttr(nsid, "w:val",
                 QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')).toUpper());
    doc_.stylesChanged();
    return id;
}

int Numbering::addNum(int abstractId)
{
    pugi::xml_node r = root(true);
    int id = 1;
    for (pugi::xml_node n : r.children("w:num"))
        id = std::max(id, intAttr(n, "w:numId", 0) + 1);
    pugi::xml_node before = r.child("w:numIdMacAtCleanup");
    pugi::xml_node n = before ? r.insert_child_before("w:num", before) : r.append_child("w:num");
    n.append_attribute("w:numId") = id;
    n.append_child("w:abstractNumId").append_attribute("w:val") = abstractId;
    doc_.stylesChanged();
    return id;
}

int Numbering::numFor(int abstractId)
{
    for (pugi::xml_node n : root().children("w:num"))
        if (intAttr(n.child("w:abstractNumId"), "w:val", -1) == abstractId && !n.child("w:lvlOverride"))
            return intAttr(n, "w:numId", 0);
    return addNum(abstractId);
}

std::pair<int, int> Numbering::listOf(const Story& story, int mark)
{
    const ParaFormat& direct = doc_.paraFormats.at(story.attr(mark).para);
    StyleSheet sheet(doc_);
    const QString styleId = direct.val("w:pStyle").value_or(sheet.defaultParagraphStyleId());
    auto numPr = [](const PropertyBag& bag, int* numId, int* ilvl) {
        const PropElement* e = bag.find("w:numPr");
        if (!e)
            return false;
        pugi::xml_document d;
        xml::parse(d, "<w:numPr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" + e->inner +
                          "</w:numPr>");
        const pugi::xml_node n = d.document_element();
        if (n.child("w:numId"))
            *numId = intAttr(n.child("w:numId"), "w:val", 0);
        if (n.child("w:ilvl"))
            *ilvl = intAttr(n.child("w:ilvl"), "w:val", 0);
        return true;
    };
    int numId = -1, ilvl = -1;
    numPr(direct, &numId, &ilvl);
    bool fromStyle = false;
    if (numId < 0) {
        int sNum = -1, sLvl = -1;
        if (numPr(sheet.paraProps(styleId), &sNum, &sLvl)) {
            numId = sNum;
            if (ilvl < 0)
                ilvl = sLvl;
            fromStyle = true;
        }
    }
    if (numId <= 0)
        return {0, 0};
    if (ilvl < 0 && fromStyle) {
        // A style linked to a level names it in the level's w:pStyle.
        pugi::xml_node a = abstractNum(abstractIdOf(numId));
        for (pugi::xml_node l : a.children("w:lvl"))
            if (xml::attr(l.child("w:pStyle"), "w:val") == styleId)
                ilvl = intAttr(l, "w:ilvl", 0);
    }
    return {numId, std::clamp(ilvl, 0, 8)};
}

const std::vector<ListEntry>& Numbering::entries(const Story& story)
{
    if (!doc_.numberingCache)
        doc_.numberingCache = std::make_shared<Cache>();
    // Asked for paragraph after paragraph: the cache is read without a copy of its pointer.
    StoryNumbers& cache = (*static_cast<Cache*>(doc_.numberingCache.get()))[&story];
    if (cache.storyEdits == story.editCount() && cache.formatEdits == doc_.formatEdits)
        return cache.entries;
    if (!root()) {
        // No list definitions: no paragraph is numbered, whatever the paragraphs are.
        cache.storyEdits = story.editCount();
        cache.formatEdits = doc_.formatEdits;
        cache.shape = 0;
        cache.entries.clear();
        return cache.entries;
    }
    // An edit in one stretch that made and took no paragraph end (a typed
    // word) moves the marks after it and nothing else; the paragraphs are
    // not walked for it.
    int from = 0, oldTo = 0, newTo = 0;
    if (cache.formatEdits == doc_.formatEdits && cache.storyEdits != ~quint64(0) &&
        story.changedStretch(cache.storyEdits, from, oldTo, newTo)) {
        const PositionList& ends = story.paragraphEnds();
        const size_t next = ends.lowerBound(from);
        if (ends.size() == cache.paragraphs && (next == ends.size() || ends[next] >= newTo)) {
            for (ListEntry& e : cache.entries)
                if (e.mark >= oldTo)
                    e.mark += newTo - oldTo;
            cache.storyEdits = story.editCount();
            return cache.entries;
        }
    }
    // Numbers depend on the paragraphs and their formatting only: an edit of
    // their text (a field result, a typed word) moves the marks and nothing else.
    std::vector<int> marks;
    quint64 shape = 1469598103934665603ull;
    for (const int i : story.paragraphEnds().values()) {
        marks.push_back(i);
        shape = (shape ^ (quint64(story.attr(i).para) * 2 + (story.at(i) == QChar(ch::CellMark)))) * 1099511628211ull;
    }
    shape ^= quint64(marks.size());
    const bool sameShape = cache.formatEdits == doc_.formatEdits && cache.shape == shape;
    cache.storyEdits = story.editCount();
    cache.formatEdits = doc_.formatEdits;
    cache.shape = shape;
    cache.paragraphs = marks.size();
    if (sameShape) {
        for (ListEntry& e : cache.entries)
            e.mark = marks[size_t(e.ordinal)];
        return cache.entries;
    }
    cache.entries.clear();
    if (!root())
        return cache.entries;

    // The lists of one definition count on together, whichever of its
    // instances (w:num) a paragraph names, as LibreOffice counts them: an
    // instance that overrides a level's start (w:startOverride) sets that
    // level's count once, at its first paragraph of the level, and the
    // count goes on from there for every instance.
    struct Levels {
        std::array<int, 9> counters{};
        std::array<bool, 9> started{};
    };
    std::map<int, Levels> lists;  // by definition (w:abstractNumId)
    std::map<int, int> abstractOf;
    std::set<std::pair<int, int>> overridden;  // (numId, level) whose start override was taken
    std::map<std::pair<int, int>, pugi::xml_node> levelNodes;
    auto levelNode = [&](int numId, int l) {
        auto key = std::make_pair(numId, l);
        auto it = levelNodes.find(key);
        if (it == levelNodes.end())
            it = levelNodes.emplace(key, level(numId, l)).first;
        return it->second;
    };
    auto startOverride = [&](int numId, int l) -> std::optional<int> {
        for (pugi::xml_node o : num(numId).children("w:lvlOverride"))
            if (intAttr(o, "w:ilvl", -1) == l && o.child("w:startOverride"))
                return intAttr(o.child("w:startOverride"), "w:val", 1);
        return std::nullopt;
    };
    auto startOf = [&](int numId, int l) {
        return startOverride(numId, l).value_or(intAttr(levelNode(numId, l).child("w:start"), "w:val", 1));
    };
    auto listFor = [&](int numId) -> Levels& {
        auto it = abstractOf.find(numId);
        if (it == abstractOf.end())
            it = abstractOf.emplace(numId, abstractIdOf(numId)).first;
        // An instance without a definition counts on its own.
        return lists[it->second < 0 ? -1 - numId : it->second];
    };
    for (size_t ordinal = 0; ordinal < marks.size(); ++ordinal) {
        const int mark = marks[ordinal];
        if (story.at(mark) == QChar(ch::CellMark) && story.attr(mark).obj &&
            doc_.object(story.attr(mark).obj)->kind == Special::Row)
            continue;  // a row end is no paragraph
        const auto [numId, lvl] = listOf(story, mark);
        if (!numId)
            continue;
        const pugi::xml_node node = levelNode(numId, lvl);
        if (!node)
            continue;
        Levels& st = listFor(numId);
        const std::optional<int> restart = startOverride(numId, lvl);
        const bool firstOfOverride = restart && overridden.insert({numId, lvl}).second;
        st.counters[size_t(lvl)] =
            st.started[size_t(lvl)] && !firstOfOverride ? st.counters[size_t(lvl)] + 1 : startOf(numId, lvl);
        st.started[size_t(lvl)] = true;
        for (int k = lvl + 1; k < 9; ++k) {
            const pugi::xml_node deeper = levelNode(numId, k);
            const int restart =
                deeper && deeper.child("w:lvlRestart") ? intAttr(deeper.child("w:lvlRestart"), "w:val", k) : k;
            if (restart > 0 && lvl < restart)
                st.started[size_t(k)] = false;
        }
        ListEntry e;
        e.mark = mark;
        e.ordinal = int(ordinal);
        e.numId = numId;
        e.level = lvl;
        for (int k = 0; k < 9; ++k)
            e.counters[size_t(k)] = st.started[size_t(k)] ? st.counters[size_t(k)] : startOf(numId, k);
        const QString fmt = xml::attr(node.child("w:numFmt"), "w:val");
        const QString pattern = xml::attr(node.child("w:lvlText"), "w:val");
        const bool legal = node.child("w:isLgl") && xml::onOff(node.child("w:isLgl"));
        QString text;
        for (int i = 0; i < pattern.size(); ++i) {
            if (pattern[i] == QLatin1Char('%') && i + 1 < pattern.size() && pattern[i + 1] >= QLatin1Char('1') &&
                pattern[i + 1] <= QLatin1Char('9')) {
                const int k = pattern[i + 1].unicode() - '1';
                const QString kf = k == lvl ? fmt : xml::attr(levelNode(numId, k).child("w:numFmt"), "w:val");
                text += formatNumber(e.counters[size_t(k)], legal && k != lvl ? QStringLiteral("decimal") : kf);
                ++i;
            } else {
                text += pattern[i];
            }
        }
        if (fmt == QLatin1String("none"))
            text.clear();
        e.bullet = fmt == QLatin1String("bullet");
        e.text = text;
        const QString suff = xml::attr(node.child("w:suff"), "w:val");
        e.suffix = suff == QLatin1String("space") ? 1 : suff == QLatin1String("nothing") ? 2 : 0;
        cache.entries.push_back(e);
    }
    return cache.entries;
}

const ListEntry* Numbering::entryAt(const Story& story, int mark)
{
    const auto& all = entries(story);
    auto it = std::lower_bound(all.begin(), all.end(), mark, [](const ListEntry& e, int m) { return e.mark < m; });
    return it != all.end() && it->mark == mark ? &*it : nullptr;
}

QString Numbering::formatNumber(int n, const QString& numFmt)
{
    if (numFmt == QLatin1String("upperRoman"))
        return roman(n, true);
    if (numFmt == QLatin1String("lowerRoman"))
        return roman(n, false);
    if (numFmt == QLatin1String("upperLetter"))
        return letters(n, true);
    if (numFmt == QLatin1String("lowerLetter"))
        return letters(n, false);
    if (numFmt == QLatin1String("decimalZero"))
        return n >= 0 && n < 10 ? QLatin1Char('0') + QString::number(n) : QString::number(n);
    if (numFmt == QLatin1String("ordinal")) {
        const int t = n % 100;
        const char* suffix = t >= 11 && t <= 13 ? "th"
                             : n % 10 == 1      ? "st"
                             : n % 10 == 2      ? "nd"
                             : n % 10 == 3      ? "rd"
                                                : "th";
        return QString::number(n) + QLatin1String(suffix);
    }
    if (numFmt == QLatin1String("cardinalText")) {
        QString c = cardinal(n);
        if (!c.isEmpty())
            c[0] = c[0].toUpper();
        return c;
    }
    if (numFmt == QLatin1String("ordinalText")) {
        QString c = ordinalText(n);
        if (!c.isEmpty())
            c[0] = c[0].toUpper();
        return c;
    }
    if (numFmt == QLatin1String("none") || numFmt == QLatin1String("bullet"))
        return {};
    return QString::number(n);
}

QByteArray Numbering::blankDefinition(bool outline)
{
    return definition(outline ? "multilevel" : "hybridMultilevel", [&](int i) {
        QString text;
        if (outline)
            for (int k = 0; k <= i; ++k)
                text += QStringLiteral("%%1.").arg(k + 1);
        else
            text = QStringLiteral("%%1.").arg(i + 1);
        return levelXml(i, "decimal", text, 720 * (i + 1), 360);
    });
}

QByteArray Numbering::galleryXml(int gallery)
{
    QByteArray x = "<w:gallery xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">";
    if (gallery == 1) {
        // Bullets: one character for every level, with Word's usual nesting.
        const char16_t bullets[7][3] = {{u'\u2022', u'o', u'\u25AA'}, {u'o', u'\u25AA', u'\u2022'},
                                        {u'\u25AA', u'\u2022', u'o'}, {u'\u2756', u'o', u'\u25AA'},
                                        {u'\u27A2', u'o', u'\u25AA'}, {u'\u2713', u'o', u'\u25AA'},
                                        {u'\u2013', u'o', u'\u25AA'}};
        for (const auto& b : bullets)
            x += definition("hybridMultilevel",
                            [&](int i) { return levelXml(i, "bullet", QString(QChar(b[i % 3])), 720 * (i + 1), 360); });
    } else if (gallery == 2) {
        const struct {
            const char* fmt;
            const char* text;
            const char* jc;
        } kinds[] = {{"decimal", "%1.", "left"},     {"decimal", "%1)", "left"},     {"upperRoman", "%1.", "right"},
                     {"upperLetter", "%1.", "left"}, {"lowerLetter", "%1)", "left"}, {"lowerLetter", "%1.", "left"},
                     {"lowerRoman", "%1.", "right"}};
        for (const auto& k : kinds)
            x += definition("hybridMultilevel", [&](int i) {
                QString text = QString::fromLatin1(k.text);
                text.replace(QLatin1String("%1"), QStringLiteral("%%1").arg(i + 1));
                return levelXml(i, k.fmt, text, 720 * (i + 1), 360, k.jc);
            });
    } else {
        // Outline numbers: 1) a) i), 1. 1.1. 1.1.1., I. A. 1., and others.
        const char* styles[7][3] = {{"decimal", "lowerLetter", "lowerRoman"},  {"decimal", "decimal", "decimal"},
                                    {"upperRoman", "upperLetter", "decimal"},  {"decimal", "decimal", "decimal"},
                                    {"upperLetter", "decimal", "lowerLetter"}, {"decimal", "lowerLetter", "lowerRoman"},
                                    {"upperRoman", "upperLetter", "decimal"}};
        for (int t = 0; t < 7; ++t)
            x += definition("multilevel", [&](int i) {
                QString text;
                if (t == 1 || t == 3) {
                    for (int k = 0; k <= i; ++k)
                        text += QStringLiteral("%%1.").arg(k + 1);
                } else {
                    text = QStringLiteral("%%1%2").arg(i + 1).arg(t == 0 || t == 5 ? QStringLiteral(")")
                                                                                   : QStringLiteral("."));
                }
                return levelXml(i, styles[t][i % 3], text, 360 * (i + 1), 360);
            });
    }
    return x + "</w:gallery>";
}

}  // namespace quillo::word::model
