// The layout's formatting: the character style of a run and the properties
// of a paragraph (indents, spacing, alignment, keeping, tab stops), merged from
// the document defaults, the style chain, list levels and direct formatting.
#include "platform/word/layout/LayoutInternals.h"

#include "platform/word/layout/SymbolFonts.h"

#include "platform/word/model/Numbering.h"
#include "platform/word/model/StyleSheet.h"

#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QtEndian>

#include <cmath>
#include <mutex>

namespace quillo::word::layout {

namespace {

constexpr double kSuperscriptScale = 0.58;

// The reference resolution of the line metrics: six device units a twip.
constexpr double kUnitsPerTwip = 6.0;

qint16 signedAt(const QByteArray& table, int at) { return qFromBigEndian<qint16>(table.constData() + at); }

FontLines measuredLines(const QFont& font)
{
    const double points = font.pointSizeF();
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray hhea = raw.isValid() ? raw.fontTable("hhea") : QByteArray();
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    const double em = raw.isValid() ? raw.unitsPerEm() : 0.0;
    double ascender = 0, descender = 0, gap = 0;
    if (hhea.size() >= 10) {
        ascender = signedAt(hhea, 4);
        descender = -signedAt(hhea, 6);
        gap = signedAt(hhea, 8);
    }
    if (os2.size() >= 78) {
        if (ascender == 0 && descender == 0) {
            ascender = qFromBigEndian<quint16>(os2.constData() + 74);
            descender = qFromBigEndian<quint16>(os2.constData() + 76);
            gap = 0;
        }
        const bool typographic = (qFromBigEndian<quint16>(os2.constData() + 62) & 0x80) != 0;
        if (typographic && signedAt(os2, 68) >= 0 && signedAt(os2, 70) <= 0) {
            ascender = signedAt(os2, 68);
            descender = -signedAt(os2, 70);
            gap = signedAt(os2, 72);
        }
    }
    if (em <= 0 || points <= 0 || (ascender == 0 && descender == 0)) {
        // A font without these tables: Qt's own figures.
        const QFontMetricsF fm(font, pointDevice());
        return {fm.leading(), fm.ascent(), fm.descent()};
    }
    const double size = std::round(points * 20 * kUnitsPerTwip);
    auto units = [&](double v) { return std::round(v * size / em); };
    const double a = units(ascender), d = units(descender), l = units(std::max(0.0, gap));
    const double ascent = std::round(a / kUnitsPerTwip);
    const double height = std::round((a + d) / kUnitsPerTwip);
    return {std::round(l / kUnitsPerTwip) * kTwip, ascent * kTwip, (height - ascent) * kTwip};
}

}  // namespace

FontLines fontLines(const QFont& font)
{
    static std::mutex lock;
    static QHash<QString, FontLines> known;
    const QString key = font.key();
    {
        const std::lock_guard<std::mutex> hold(lock);
        if (auto it = known.constFind(key); it != known.constEnd())
            return *it;
    }
    const FontLines lines = measuredLines(font);
    const std::lock_guard<std::mutex> hold(lock);
    known.insert(key, lines);
    return lines;
}

QString DocumentLayout::Impl::paraStyleOf(const Story& st, int mark)
{
    const auto& pf = doc.paraFormats.at(st.attr(mark).para);
    if (auto id = pf.val("w:pStyle"))
        return *id;
    return model::StyleSheet(doc).defaultParagraphStyleId();
}

const ThemeFonts& DocumentLayout::Impl::themeFonts()
{
    if (theme)
        return *theme;
    theme.emplace();
    const Package& package = doc.package();
    const auto rel = package.relationshipByType(doc.mainPart(), kThemeRelationship);
    const QString part = rel ? Package::resolveTarget(doc.mainPart(), rel->target) : QString();
    const QByteArray bytes = part.isEmpty() || !package.hasPart(part) ? QByteArray() : package.part(part);
    pugi::xml_document xml;
    if (bytes.isEmpty() || !xml.load_buffer(bytes.constData(), size_t(bytes.size())))
        return *theme;
    const pugi::xml_node scheme = xml.first_element_by_path("a:theme/a:themeElements/a:fontScheme");
    auto latin = [&](const char* which) {
        return QString::fromUtf8(scheme.child(which).child("a:latin").attribute("typeface").value()).trimmed();
    };
    theme->major = latin("a:majorFont");
    theme->minor = latin("a:minorFont");
    return *theme;
}

QString DocumentLayout::Impl::themeFont(const QString& name)
{
    if (name.isEmpty())
        return {};
    // majorAscii, majorHAnsi, majorBidi, majorEastAsia name the headings'
    // font; the minor ones the body's. A document without a theme part is
    // drawn as Word draws it, in its default theme's body font.
    const bool major = name.startsWith(QLatin1String("major"));
    const QString& named = major ? themeFonts().major : themeFonts().minor;
    return named.isEmpty() ? QStringLiteral("Calibri") : named;
}

const CharStyle& DocumentLayout::Impl::charStyle(quint32 run, const QString& paraStyle, const QString& tableStyle)
{
    const auto key = std::make_tuple(run, paraStyle, tableStyle);
    auto it = charStyles.find(key);
    if (it != charStyles.end())
        return it->second;
    return charStyles.emplace(key, styleOfProps(runProps(run, paraStyle, tableStyle))).first->second;
}

const CharStyle& DocumentLayout::Impl::labelStyle(quint32 run, const QString& paraStyle, const QString& tableStyle,
                                                  int numId, int level)
{
    const auto key = std::make_tuple(run, paraStyle, tableStyle, numId, level);
    auto it = labelStyles.find(key);
    if (it != labelStyles.end())
        return it->second;
    // The level's own run properties (w:lvl/w:rPr: a bullet's Symbol font,
    // a number's size) stand over those of the paragraph's mark.
    PropertyBag bag = runProps(run, paraStyle, tableStyle);
    const PropertyBag own =
        PropertyBag::fromXml(model::Numbering(doc).level(numId, level).child("w:rPr"), model::PropKind::Run);
    if (auto cs = own.val("w:rStyle"))
        bag.overlay(model::StyleSheet(doc).runProps(*cs));
    bag.overlay(own);
    return labelStyles.emplace(key, styleOfProps(bag)).first->second;
}

PropertyBag DocumentLayout::Impl::runProps(quint32 run, const QString& paraStyle, const QString& tableStyle)
{
    model::StyleSheet sheet(doc);
    PropertyBag bag = sheet.defaultRunProps();
    // The table's style stands between the document's defaults and the
    // paragraph's style.
    if (!tableStyle.isEmpty())
        bag.overlay(sheet.runProps(tableStyle));
    bag.overlay(sheet.runProps(paraStyle));
    const PropertyBag& direct = doc.runFormats.at(run);
    if (auto cs = direct.val("w:rStyle"))
        bag.overlay(sheet.runProps(*cs));
    bag.overlay(direct);
    return bag;
}

CharStyle DocumentLayout::Impl::styleOfProps(const PropertyBag& bag)
{
    CharStyle cs;
    // A theme font, where the run names one, stands before a named font of
    // the same element, as Word reads w:rFonts.
    QString family = themeFont(
        bag.attr("w:rFonts", "w:asciiTheme").value_or(bag.attr("w:rFonts", "w:hAnsiTheme").value_or(QString())));
    if (family.isEmpty())
        family = bag.attr("w:rFonts", "w:ascii").value_or(bag.attr("w:rFonts", "w:hAnsi").value_or(QString()));
    if (family.isEmpty())
        family = QStringLiteral("Times New Roman");
    if (isSymbolFont(family))
        cs.symbolFont = family;
    // Word sets no text larger than 1638 points; Qt's font engines give out
    // far above it (a size of 2^31 half points ends the paint).
    double size = std::min(number(bag.val("w:sz"), 20) / 2.0, kLargestFontSize);
    const QString vert = bag.val("w:vertAlign").value_or(QString());
    const bool raised = vert == QLatin1String("superscript") || vert == QLatin1String("subscript");
    QFont f(substituteFamily(family));
    // A superscript (a note's reference) is set at 58 percent of its size,
    // raised so that its top keeps to the top of the text beside it, as
    // LibreOffice sets these files: its width decides where lines wrap.
    const bool superscript = vert == QLatin1String("superscript");
    f.setPointSizeF(std::max(1.0, superscript ? size * kSuperscriptScale : size));
    f.setBold(bag.onOff("w:b").value_or(false));
    f.setItalic(bag.onOff("w:i").value_or(false));
    const QString u = bag.val("w:u").value_or(QStringLiteral("none"));
    f.setUnderline(bag.has("w:u") && u != QLatin1String("none"));
    f.setStrikeOut(bag.onOff("w:strike").value_or(false) || bag.onOff("w:dstrike").value_or(false));
    // Qt's own capitalization holds only for a layout's font, not for the
    // formats of its ranges: the letters are made capitals as the text is
    // gathered (gatherText).
    cs.caps = bag.onOff("w:caps").value_or(false)        ? Caps::All
              : bag.onOff("w:smallCaps").value_or(false) ? Caps::Small
                                                         : Caps::None;
    if (auto sp = bag.val("w:spacing"))
        f.setLetterSpacing(QFont::AbsoluteSpacing, sp->toDouble() * kTwip);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    cs.font = QFont(f, pointDevice());
    cs.format.setFont(cs.font, QTextCharFormat::FontPropertiesAll);
    {
        QFont whole(cs.font);
        whole.setPointSizeF(std::max(1.0, size));
        cs.lines = fontLines(whole);
    }
    cs.format.setProperty(kLineLead, cs.lines.lead);
    cs.format.setProperty(kLineAscent, cs.lines.ascent);
    cs.format.setProperty(kLineDescent, cs.lines.descent);
    if (superscript) {
        const QFontMetricsF fm(cs.font, pointDevice());
        const double rise = fm.ascent() * (1 / kSuperscriptScale - 1);
        cs.format.setBaselineOffset(100 * rise / fm.height());
    } else if (raised) {
        cs.format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    }
    const QString color = bag.val("w:color").value_or(QStringLiteral("auto"));
    if (color.compare(QLatin1String("auto"), Qt::CaseInsensitive) != 0 && color.size() == 6)
        cs.format.setForeground(QColor(QLatin1Char('#') + color));
    cs.hidden = bag.onOff("w:vanish").value_or(false);
    if (cs.caps == Caps::Small) {
        cs.smallFormat = cs.format;
        // Qt sets text on the point device at whole sizes only (9.6 points
        // as 10): the nearest whole size, stretched to the advances of the
        // size asked for.
        QFont small(cs.font);
        const double want = std::max(1.0, cs.font.pointSizeF() * kSmallCapsScale);
        const double whole = std::max(1.0, std::round(want));
        small.setPointSizeF(whole);
        if (std::abs(whole - want) > 0.01)
            small.setStretch(int(std::lround(100 * want / whole)));
        cs.smallFormat.setFont(QFont(small, pointDevice()), QTextCharFormat::FontPropertiesAll);
    }
    return cs;
}

void DocumentLayout::Impl::mergeTabs(TabStops& tabs, const pugi::xml_node& tabsNode)
{
    for (pugi::xml_node t = tabsNode.child("w:tab"); t; t = t.next_sibling("w:tab")) {
        const double pos = t.attribute("w:pos").as_double() * kTwip;
        const QString val = QString::fromUtf8(t.attribute("w:val").value());
        const qint64 key = std::llround(pos * 100);
        if (val == QLatin1String("clear")) {
            tabs.erase(key);
            continue;
        }
        tabs[key] = {pos, val, QString::fromUtf8(t.attribute("w:leader").value())};
    }
}

void DocumentLayout::Impl::mergeTabs(TabStops& tabs, const PropertyBag& bag)
{
    const model::PropElement* e = bag.find("w:tabs");
    if (!e)
        return;
    pugi::xml_document x;
    const QByteArray wrapped = "<w:tabs>" + e->inner + "</w:tabs>";
    if (x.load_buffer(wrapped.constData(), size_t(wrapped.size())))
        mergeTabs(tabs, x.child("w:tabs"));
}

const ParaProps& DocumentLayout::Impl::paraProps(const Story& st, int mark)
{
    const auto key = std::make_pair(st.attr(mark).para, inCell ? table.styleId : QString());
    auto it = paraPropsCache.find(key);
    if (it == paraPropsCache.end())
        it = paraPropsCache.emplace(key, computeParaProps(st, mark)).first;
    return it->second;
}

ParaProps DocumentLayout::Impl::computeParaProps(const Story& st, int mark)
{
    model::StyleSheet sheet(doc);
    ParaProps p;
    p.styleId = paraStyleOf(st, mark);
    p.tableStyleId = inCell ? table.styleId : QString();
    const PropertyBag& direct = doc.paraFormats.at(st.attr(mark).para);
    // The order the format gives: the document's defaults, the table's
    // style, list levels, the paragraph's style, its own formatting. A table
    // style's single spacing thus holds in a cell of a style that sets no
    // spacing, and a paragraph style's own spacing holds over it.
    PropertyBag bag = sheet.defaultParaProps();
    if (!p.tableStyleId.isEmpty())
        bag.overlay(sheet.paraProps(p.tableStyleId));
    // A list level's indents stand between the style's and the paragraph's
    // own; under the style's when the style brings the list.
    PropertyBag levelIndent(model::PropKind::Paragraph);
    model::Numbering numbering(doc);
    if (const model::ListEntry* e = numbering.entryAt(st, mark)) {
        const PropertyBag level =
            PropertyBag::fromXml(numbering.level(e->numId, e->level).child("w:pPr"), model::PropKind::Paragraph);
        if (const model::PropElement* ind = level.find("w:ind"))
            levelIndent.set(*ind);
    }
    const bool listFromStyle = !direct.has("w:numPr");
    if (listFromStyle)
        bag.overlay(levelIndent);
    bag.overlay(sheet.paraProps(p.styleId));
    if (!listFromStyle)
        bag.overlay(levelIndent);
    bag.overlay(direct);

    p.left = number(bag.attr("w:ind", "w:left"), number(bag.attr("w:ind", "w:start"), 0)) * kTwip;
    p.right = number(bag.attr("w:ind", "w:right"), number(bag.attr("w:ind", "w:end"), 0)) * kTwip;
    if (auto h = bag.attr("w:ind", "w:hanging"))
        p.first = -number(h, 0) * kTwip;
    else
        p.first = number(bag.attr("w:ind", "w:firstLine"), 0) * kTwip;
    auto onOff = [&](const char* attr) {
        const QString v = bag.attr("w:spacing", attr).value_or(QString());
        return v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("on");
    };
    p.autoBefore = onOff("w:beforeAutospacing");
    p.autoAfter = onOff("w:afterAutospacing");
    p.before = p.autoBefore ? autoSpacing : number(bag.attr("w:spacing", "w:before"), 0) * kTwip;
    p.after = p.autoAfter ? autoSpacing : number(bag.attr("w:spacing", "w:after"), 0) * kTwip;
    p.lineRule = bag.attr("w:spacing", "w:lineRule").value_or(QStringLiteral("auto"));
    p.line = number(bag.attr("w:spacing", "w:line"), 240);
    if (const model::PropElement* f = bag.find("w:framePr")) {
        // A frame that only drops a capital (w:dropCap) is not read: the
        // letter stays in its paragraph.
        const QString dropCap = attrOf(f->attrs, "w:dropCap");
        p.frame.on = dropCap.isEmpty() || dropCap == QLatin1String("none");
        p.frame.width = std::max(0.0, attrOf(f->attrs, "w:w").toDouble() * kTwip);
        p.frame.height = std::max(0.0, attrOf(f->attrs, "w:h").toDouble() * kTwip);
        p.frame.x = attrOf(f->attrs, "w:x").toDouble() * kTwip;
        p.frame.y = attrOf(f->attrs, "w:y").toDouble() * kTwip;
        p.frame.hAnchor = attrOf(f->attrs, "w:hAnchor");
        p.frame.vAnchor = attrOf(f->attrs, "w:vAnchor");
        p.frame.xAlign = attrOf(f->attrs, "w:xAlign");
        p.frame.yAlign = attrOf(f->attrs, "w:yAlign");
    }
    const QString jc = bag.val("w:jc").value_or(QStringLiteral("left"));
    p.align = jc == QLatin1String("center")                                        ? Qt::AlignHCenter
              : (jc == QLatin1String("right") || jc == QLatin1String("end"))       ? Qt::AlignRight
              : (jc == QLatin1String("both") || jc == QLatin1String("distribute")) ? Qt::AlignJustify
                                                                                   : Qt::AlignLeft;
    p.keepNext = bag.onOff("w:keepNext").value_or(false);
    p.keepLines = bag.onOff("w:keepLines").value_or(false);
    // Word keeps widow and orphan control on unless a paragraph turns it off.
    p.widow = bag.onOff("w:widowControl").value_or(true);
    p.breakBefore = bag.onOff("w:pageBreakBefore").value_or(false);
    p.contextual = bag.onOff("w:contextualSpacing").value_or(false);

    // Tab stops add up along the style chain; a "clear" removes one.
    TabStops stops;
    mergeTabs(stops, sheet.defaultParaProps());
    if (!p.tableStyleId.isEmpty())
        for (const pugi::xml_node& s : sheet.inheritanceChain(p.tableStyleId))
            mergeTabs(stops, s.child("w:pPr").child("w:tabs"));
    for (const pugi::xml_node& s : sheet.inheritanceChain(p.styleId))
        mergeTabs(stops, s.child("w:pPr").child("w:tabs"));
    mergeTabs(stops, direct);
    // Word keeps at most 64 custom stops in a paragraph: the leftmost.
    for (const auto& [key, stop] : stops) {
        if (p.tabs.size() == kMaxTabStops)
            break;
        p.tabs.push_back(stop);
    }
    // A hanging indent acts as a tab stop for the first line.
    if (p.first < 0 && std::none_of(p.tabs.begin(), p.tabs.end(), [&](const TabStop& t) {
            return t.pos > p.left + p.first + 0.01 && t.pos < p.left - 0.01;
        }))
        p.tabs.push_back({p.left, QStringLiteral("left"), QString()});
    std::sort(p.tabs.begin(), p.tabs.end(), [](const TabStop& a, const TabStop& b) { return a.pos < b.pos; });
    return p;
}

void DocumentLayout::Impl::autoSpaceInPlace(const Story& st, int p, int mark, bool firstInCell, bool lastInCell,
                                            ParaProps& props)
{
    if (!props.autoBefore && !props.autoAfter)
        return;
    model::Numbering numbering(doc);
    auto listOf = [&](int m) {
        const model::ListEntry* e = numbering.entryAt(st, m);
        return e ? e->numId : 0;
    };
    const int list = listOf(mark);
    // The paragraphs before and after in the same run of text (not across
    // a cell's or a row's end).
    const bool prevInList = list && p > 0 && st.at(p - 1) == QChar(ch::ParagraphMark) && listOf(p - 1) == list;
    const bool nextInList = list && st.at(mark) == QChar(ch::ParagraphMark) && mark + 1 < st.length() &&
                            listOf(st.paragraphEnd(mark + 1)) == list;
    const bool documentStart = p == 0 && st.type() == model::StoryType::MainText;
    if (props.autoBefore && (firstInCell || documentStart || prevInList))
        props.before = 0;
    if (props.autoAfter && (lastInCell || nextInList))
        props.after = 0;
}

}  // namespace quillo::word::layout
