#include "platform/word/layout/DocumentLayout.h"

#include "platform/word/model/Edit.h"
#include "platform/word/model/FieldCode.h"
#include "platform/word/model/Numbering.h"
#include "platform/word/model/Shapes.h"
#include "platform/word/model/StyleSheet.h"

#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>

// Qt scales tab positions by the device's resolution over this one.
Q_GUI_EXPORT int qt_defaultDpiY();

namespace quillo::word::layout {

using model::CharAttr;
using model::DocumentModel;
using model::PropertyBag;
using model::Special;
using model::Story;
namespace ch = model::ch;

// ------------------------------------------------------------------ fonts and numbers

QString substituteFamily(const QString& family)
{
    static const QHash<QString, QString> stand = {
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("times"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("arial narrow"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("calibri"), QStringLiteral("Carlito")},
        {QStringLiteral("cambria"), QStringLiteral("Caladea")},
    };
    const QString key = family.trimmed().toLower();
    auto it = stand.constFind(key);
    if (it != stand.constEnd()) {
        if (QFontDatabase::hasFamily(*it))
            return *it;
        // A stand-in that is not installed either: the nearest Liberation face.
        if (key == QLatin1String("calibri"))
            return QStringLiteral("Liberation Sans");
        if (key == QLatin1String("cambria"))
            return QStringLiteral("Liberation Serif");
    }
    if (!family.isEmpty() && QFontDatabase::hasFamily(family))
        return family;
    return QStringLiteral("Liberation Serif");
}

namespace {

QString roman(int n)
{
    static const struct { int v; const char* s; } table[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                                                             {90, "xc"},  {50, "l"},   {40, "xl"},  {10, "x"},   {9, "ix"},
                                                             {5, "v"},    {4, "iv"},   {1, "i"}};
    QString out;
    for (const auto& t : table)
        for (; n >= t.v; n -= t.v)
            out += QLatin1String(t.s);
    return out;
}

}  // namespace

QString formatPageNumber(int number, const QString& fmt)
{
    if (number <= 0 || fmt.isEmpty() || fmt == QLatin1String("decimal"))
        return QString::number(number);
    if (fmt == QLatin1String("lowerRoman"))
        return roman(number);
    if (fmt == QLatin1String("upperRoman"))
        return roman(number).toUpper();
    if (fmt == QLatin1String("chicago")) {
        // *, dagger, double dagger, section sign; then doubled, tripled, ...
        static const QChar symbols[4] = {QChar(u'*'), QChar(0x2020), QChar(0x2021), QChar(0x00A7)};
        return QString(((number - 1) / 4) + 1, symbols[(number - 1) % 4]);
    }
    if (fmt == QLatin1String("lowerLetter") || fmt == QLatin1String("upperLetter")) {
        // a..z, then aa..zz, as Word counts letters.
        const QChar c = QChar(u'a' + (number - 1) % 26);
        QString s(((number - 1) / 26) + 1, c);
        return fmt == QLatin1String("upperLetter") ? s.toUpper() : s;
    }
    return QString::number(number);
}

namespace {

constexpr double kTwip = 1.0 / 20.0;
constexpr double kSeparatorLength = 144.0;  // Word's footnote separator: two inches
// Word keeps no more custom tab stops in one paragraph; a file that lists
// more keeps the leftmost ones.
constexpr size_t kMaxTabStops = 64;
// A paragraph of more tabs than this sets them all at the default stops and
// shows no leaders: Qt measures the text from each tab that reaches a custom
// stop to the end of the paragraph, so custom stops would cost the square of
// the paragraph's tabs.
constexpr size_t kManyTabs = 256;

// Text is laid out on a 72 dpi device, so one layout unit is one point.
QPaintDevice* pointDevice()
{
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(2835);  // 72 dpi
        img.setDotsPerMeterY(2835);
        return img;
    }();
    return &device;
}

double number(const std::optional<QString>& v, double fallback)
{
    bool ok = false;
    const double d = v ? v->toDouble(&ok) : 0.0;
    return ok ? d : fallback;
}

QString attrOf(const std::vector<std::pair<QByteArray, QString>>& attrs, const char* name)
{
    for (const auto& [n, v] : attrs)
        if (n == name)
            return v;
    return {};
}

// Qt looks for the end of a word before it breaks a word wider than the
// line, so each line of a very long word would cost the rest of the word and
// the word the square of its length. A line that starts in a word longer
// than this is broken anywhere first; when the word ends on that line after
// all, the line is broken again at word boundaries, which costs one line as
// the word then fits. Either way the line is the one Qt's breaking at word
// boundaries (or anywhere in a word that cannot fit) gives.
constexpr int kLongWord = 256;

// The line break opportunities of a text, ascending; none for a text too
// short to hold a long word.
std::vector<int> lineBreaks(const QString& text)
{
    std::vector<int> out;
    if (text.size() <= kLongWord)
        return out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype b = finder.toNextBoundary(); b >= 0; b = finder.toNextBoundary())
        out.push_back(int(b));
    return out;
}

// Lays out a line at a width, with a long word broken where it cannot fit.
void breakLine(QTextLayout& layout, QTextLine& line, double width, const std::vector<int>& breaks)
{
    const int start = line.textStart();
    const auto next = std::upper_bound(breaks.begin(), breaks.end(), start);
    const int wordEnd = next == breaks.end() ? int(layout.text().size()) : *next;
    if (breaks.empty() || wordEnd - start <= kLongWord) {
        line.setLineWidth(width);
        return;
    }
    QTextOption option = layout.textOption();
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    line.setLineWidth(width);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int end = wordEnd;  // the word without the blanks after it
    while (end > start && layout.text().at(end - 1).isSpace())
        --end;
    if (line.textStart() + line.textLength() >= end)
        line.setLineWidth(width);
}

struct CharStyle {
    QTextCharFormat format;
    QFont font;
    bool hidden = false;
};

struct TabStop {
    double pos = 0;
    QString type;    // left, center, right, decimal, bar
    QString leader;  // none, dot, hyphen, underscore, middleDot, heavy
};

struct ParaProps {
    double left = 0, right = 0, first = 0, before = 0, after = 0;
    QString lineRule = QStringLiteral("auto");
    double line = 240;  // 240ths of a line for auto, else twips
    Qt::Alignment align = Qt::AlignLeft;
    bool keepNext = false, keepLines = false, widow = false, breakBefore = false, contextual = false;
    QString styleId;
    std::vector<TabStop> tabs;
};

struct Para;

// The leader a tab shows: where the tab runs on its line (layout x).
struct Leader {
    int at = 0;  // layout index of the tab
    QString style;
    double x1 = 0, x2 = 0;
};

struct Border {
    bool on = false;
    double width = 0.5;
    QColor color = Qt::black;
};

// A cell of a table row: its paragraphs laid out at the cell's width.
struct Cell {
    double x = 0, width = 0;  // from the table's left edge
    std::vector<std::unique_ptr<Para>> paras;
    Border top, left, bottom, right;
};

struct LineBox {
    double height = 0;
    double baseline = 0;  // from the line's top
    double text = -1;     // how much of the height the text needs (extra spacing below may run past the body)
    int from = 0, to = 0;  // story positions [from, to)
};

// One paragraph, or the part of it up to a page break, laid out at a width.
struct Para {
    const Story* story = nullptr;
    int start = 0, end = 0;  // story positions; end is the terminating character
    int section = 0;
    ParaProps props;
    std::unique_ptr<QTextLayout> tl;
    std::vector<int> toStory;  // layout index -> story position (one more than the text)
    int numberLength = 0;      // a list number in front of the text (layout indexes 0 to this)
    std::vector<LineBox> lines;
    std::vector<std::pair<int, int>> notes;  // (line, footnote index)
    std::vector<Leader> leaders;  // by layout index
    bool firstSegment = true;
    bool lastSegment = true;
    bool breakAfter = false;
    bool separator = false;  // the line above notes
    double width = 0;
    // A table row: one line as tall as its tallest cell.
    std::vector<Cell> cells;
    int table = -1;       // which table of the story (rows only)
    bool headerRow = false;
    double rowX = 0;      // the table's left edge from the margin

    double height() const
    {
        double h = 0;
        for (const LineBox& l : lines)
            h += l.height;
        return h;
    }
};

struct Placed {
    Para* para = nullptr;
    int line = 0;
    double x = 0;  // the page x of the layout's origin
    double y = 0;  // the top of the line on the page
};

// Page sizes and text areas. A page side keeps within the sizes a page
// setup takes, from one inch to 22 inches; a side of zero or less is no size
// and the page stays Letter. Margins (and the headers and footers that push
// the body back) that would leave less than half an inch of text across or
// down give way in proportion, so that a page always holds some text and a
// short document never runs into thousands of pages.
constexpr double kMinPageSide = 72.0;
constexpr double kMaxPageSide = 22 * 72.0;
constexpr double kMinText = 36.0;

double pageSide(double side, double letter)
{
    return side > 0 ? std::clamp(side, kMinPageSide, kMaxPageSide) : letter;
}

// Shrinks two opposite margins in proportion so that at least kMinText of
// the side stays between them. A negative top or bottom margin is a distance
// that the header or footer may not push (its size is what counts).
void leaveText(double& a, double& b, double side)
{
    const double room = side - kMinText;
    const double used = std::abs(a) + std::abs(b);
    if (used <= room || used <= 0)
        return;
    const double f = std::max(0.0, room) / used;
    a *= f;
    b *= f;
}

struct Section {
    int from = 0, to = 0;  // main-text positions [from, to]
    QSizeF size{612, 792};
    double top = 72, bottom = 72, left = 72, right = 72, header = 36, footer = 36;
    bool titlePg = false;
    QString type = QStringLiteral("nextPage");
    QString numFmt;
    int numStart = -1;
    QString vAlign = QStringLiteral("top");
    QString headers[3], footers[3];  // default, first, even: the part shown, after linking
    // The section's own note options (w:footnotePr, w:endnotePr), by child name.
    std::map<QString, QString> noteOptions[2];
    double width() const { return std::max(1.0, size.width() - left - right); }
};

struct Page {
    int section = 0;
    int number = 1;
    bool firstOfSection = false;
    QRectF body;
    double notesTop = 0, notesHeight = 0;
    std::vector<Placed> lines, notes, header, footer;
    std::vector<int> footnotes;
    std::vector<std::unique_ptr<Para>> own;  // header, footer and separator paragraphs
    QString headerPart, footerPart;
};

// What a story shows in place of its characters.
struct Display {
    std::vector<char> hidden;
    std::map<int, QString> subst;   // text shown in place of the character at a position
    std::map<int, QString> before;  // marks shown before the character at a position (bookmark brackets)
    // Inline shapes with their size in points (a width of 0: as wide as the column).
    std::map<int, QSizeF> shapes;
};

struct PageContext {
    QString page, pages, sectionPages;
};

}  // namespace

// ------------------------------------------------------------------ implementation

struct DocumentLayout::Impl {
    explicit Impl(DocumentModel& m) : doc(m) {}

    DocumentModel& doc;
    quint64 laidOutAt = ~quint64(0);
    std::vector<Section> sections;
    std::vector<std::unique_ptr<Para>> flow;                 // main text and endnotes, in order
    std::vector<std::vector<std::unique_ptr<Para>>> notes;  // per footnote
    std::vector<Page> pages;
    std::map<std::pair<quint32, QString>, CharStyle> charStyles;
    double defaultTab = 36;
    bool evenOdd = false;
    ViewOptions view;
    std::vector<QString> footnoteMarks, endnoteMarks;
    std::map<int, std::pair<bool, int>> mainRefs;  // main position -> (endnote, index)
    double separatorHeight = 13.8;

    // ------------------------------------------------------------ formatting

    QString paraStyleOf(const Story& st, int mark)
    {
        const auto& pf = doc.paraFormats.at(st.attr(mark).para);
        if (auto id = pf.val("w:pStyle"))
            return *id;
        return model::StyleSheet(doc).defaultParagraphStyleId();
    }

    const CharStyle& charStyle(quint32 run, const QString& paraStyle)
    {
        const auto key = std::make_pair(run, paraStyle);
        auto it = charStyles.find(key);
        if (it != charStyles.end())
            return it->second;
        model::StyleSheet sheet(doc);
        PropertyBag bag = sheet.defaultRunProps();
        bag.overlay(sheet.runProps(paraStyle));
        const PropertyBag& direct = doc.runFormats.at(run);
        if (auto cs = direct.val("w:rStyle"))
            bag.overlay(sheet.runProps(*cs));
        bag.overlay(direct);

        CharStyle cs;
        QString family = bag.attr("w:rFonts", "w:ascii").value_or(bag.attr("w:rFonts", "w:hAnsi").value_or(QString()));
        if (family.isEmpty()) {
            const QString theme = bag.attr("w:rFonts", "w:asciiTheme").value_or(QString());
            family = theme.isEmpty() ? QStringLiteral("Times New Roman") : QStringLiteral("Calibri");
        }
        double size = number(bag.val("w:sz"), 20) / 2.0;
        const QString vert = bag.val("w:vertAlign").value_or(QString());
        const bool raised = vert == QLatin1String("superscript") || vert == QLatin1String("subscript");
        QFont f(substituteFamily(family));
        f.setPointSizeF(std::max(1.0, size));
        f.setBold(bag.onOff("w:b").value_or(false));
        f.setItalic(bag.onOff("w:i").value_or(false));
        const QString u = bag.val("w:u").value_or(QStringLiteral("none"));
        f.setUnderline(bag.has("w:u") && u != QLatin1String("none"));
        f.setStrikeOut(bag.onOff("w:strike").value_or(false) || bag.onOff("w:dstrike").value_or(false));
        if (bag.onOff("w:caps").value_or(false))
            f.setCapitalization(QFont::AllUppercase);
        else if (bag.onOff("w:smallCaps").value_or(false))
            f.setCapitalization(QFont::SmallCaps);
        if (auto sp = bag.val("w:spacing"))
            f.setLetterSpacing(QFont::AbsoluteSpacing, sp->toDouble() * kTwip);
        f.setKerning(false);
        f.setHintingPreference(QFont::PreferNoHinting);
        cs.font = QFont(f, pointDevice());
        cs.format.setFont(cs.font, QTextCharFormat::FontPropertiesAll);
        if (raised)
            cs.format.setVerticalAlignment(vert == QLatin1String("superscript") ? QTextCharFormat::AlignSuperScript
                                                                                : QTextCharFormat::AlignSubScript);
        const QString color = bag.val("w:color").value_or(QStringLiteral("auto"));
        if (color.compare(QLatin1String("auto"), Qt::CaseInsensitive) != 0 && color.size() == 6)
            cs.format.setForeground(QColor(QLatin1Char('#') + color));
        cs.hidden = bag.onOff("w:vanish").value_or(false);
        return charStyles.emplace(key, cs).first->second;
    }

    // Tab stops while the style chain adds them up, by position in
    // hundredths of a point: a stop at the same place replaces the one before.
    using TabStops = std::map<qint64, TabStop>;

    static void mergeTabs(TabStops& tabs, const pugi::xml_node& tabsNode)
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

    static void mergeTabs(TabStops& tabs, const PropertyBag& bag)
    {
        const model::PropElement* e = bag.find("w:tabs");
        if (!e)
            return;
        pugi::xml_document x;
        const QByteArray wrapped = "<w:tabs>" + e->inner + "</w:tabs>";
        if (x.load_buffer(wrapped.constData(), size_t(wrapped.size())))
            mergeTabs(tabs, x.child("w:tabs"));
    }

    std::map<quint32, ParaProps> paraPropsCache;

    const ParaProps& paraProps(const Story& st, int mark)
    {
        const quint32 key = st.attr(mark).para;
        auto it = paraPropsCache.find(key);
        if (it == paraPropsCache.end())
            it = paraPropsCache.emplace(key, computeParaProps(st, mark)).first;
        return it->second;
    }

    ParaProps computeParaProps(const Story& st, int mark)
    {
        model::StyleSheet sheet(doc);
        ParaProps p;
        p.styleId = paraStyleOf(st, mark);
        const PropertyBag& direct = doc.paraFormats.at(st.attr(mark).para);
        PropertyBag bag = sheet.defaultParaProps();
        // A list level's indents stand between the style's and the paragraph's
        // own; under the style's when the style brings the list.
        PropertyBag levelIndent(model::PropKind::Paragraph);
        model::Numbering numbering(doc);
        if (const model::ListEntry* e = numbering.entryAt(st, mark)) {
            const PropertyBag level = PropertyBag::fromXml(numbering.level(e->numId, e->level).child("w:pPr"), model::PropKind::Paragraph);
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
        p.before = number(bag.attr("w:spacing", "w:before"), 0) * kTwip;
        p.after = number(bag.attr("w:spacing", "w:after"), 0) * kTwip;
        p.lineRule = bag.attr("w:spacing", "w:lineRule").value_or(QStringLiteral("auto"));
        p.line = number(bag.attr("w:spacing", "w:line"), 240);
        const QString jc = bag.val("w:jc").value_or(QStringLiteral("left"));
        p.align = jc == QLatin1String("center")                               ? Qt::AlignHCenter
                  : (jc == QLatin1String("right") || jc == QLatin1String("end")) ? Qt::AlignRight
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

    // ------------------------------------------------------------ what a story shows

    Display display(const Story& st, const PageContext* ctx)
    {
        Display d;
        const int n = st.length();
        d.hidden.assign(size_t(n), 0);
        for (const model::FieldSpan& f : st.fields()) {
            const int codeEnd = f.separator >= 0 ? f.separator : f.end;
            if (view.showFieldCodes) {
                // The code between braces; the result is not shown.
                d.subst[f.begin] = QStringLiteral("{");
                for (int i = codeEnd; i < f.end && i < n; ++i)
                    d.hidden[size_t(i)] = 1;
                if (f.end < n)
                    d.subst[f.end] = QStringLiteral("}");
                continue;
            }
            for (int i = f.begin; i <= codeEnd && i < n; ++i)
                d.hidden[size_t(i)] = 1;
            if (f.end < n)
                d.hidden[size_t(f.end)] = 1;
            if (!ctx)
                continue;
            const QStringList words = model::fieldCodeWords(model::fieldCodeOf(st, f));
            const QString kw = words.isEmpty() ? QString() : words.first().toUpper();
            const QString* value = kw == QLatin1String("PAGE")           ? &ctx->page
                                   : kw == QLatin1String("NUMPAGES")     ? &ctx->pages
                                   : kw == QLatin1String("SECTIONPAGES") ? &ctx->sectionPages
                                                                         : nullptr;
            if (!value)
                continue;
            // The page fields of a header show the page they are printed on.
            for (int i = f.separator + 1; f.separator >= 0 && i < f.end; ++i)
                d.hidden[size_t(i)] = 1;
            if (f.end < n)
                d.subst[f.end] = *value;
        }
        if (view.showBookmarks) {
            // Brackets around each bookmark a person made (hidden "_" ones stay hidden).
            for (const model::Bookmark& b : st.bookmarks()) {
                if (b.name.startsWith(QLatin1Char('_')))
                    continue;
                d.before[b.start] += QStringLiteral("[");
                d.before[b.end] = QStringLiteral("]") + d.before[b.end];
            }
        }
        const bool noteStory = st.type() == model::StoryType::Footnotes || st.type() == model::StoryType::Endnotes;
        for (int i = 0; i < n; ++i) {
            const char16_t c = st.at(i).unicode();
            if (c == ch::NoteReference) {
                const Special* s = doc.object(st.attr(i).obj);
                if (!s)
                    continue;
                const bool custom = s->xml.contains("customMarkFollows=\"1\"") || s->xml.contains("customMarkFollows=\"true\"");
                if (s->kind == Special::NoteReference) {
                    auto it = mainRefs.find(i);
                    if (&st == &doc.main() && it != mainRefs.end() && !custom) {
                        const auto& marks = it->second.first ? endnoteMarks : footnoteMarks;
                        d.subst[i] = size_t(it->second.second) < marks.size() ? marks[size_t(it->second.second)] : QString();
                    } else {
                        d.subst[i] = QString();
                    }
                } else if (s->kind == Special::NoteMark && noteStory) {
                    const auto& starts = st.noteStarts();
                    const int index = int(std::upper_bound(starts.begin(), starts.end(), i) - starts.begin()) - 1;
                    const auto& marks = st.type() == model::StoryType::Endnotes ? endnoteMarks : footnoteMarks;
                    d.subst[i] = index >= 0 && size_t(index) < marks.size() && !custom ? marks[size_t(index)] : QString();
                }
            } else if (c == ch::InlineObject && doc.object(st.attr(i).obj) &&
                       model::shapes::kindOf(doc.object(st.attr(i).obj)->xml) != model::shapes::Kind::None) {
                d.shapes[i] = model::shapes::sizeOf(doc.object(st.attr(i).obj)->xml);
            } else if (c < 32 && c != ch::Tab && c != ch::LineBreak && c != ch::PageBreak && c != ch::ParagraphMark &&
                       c != ch::CellMark && c != ch::ColumnBreak && c != ch::NonBreakingHyphen &&
                       c != ch::OptionalHyphen) {
                d.hidden[size_t(i)] = 1;
            }
        }
        return d;
    }

    // ------------------------------------------------------------ paragraphs

    // Lays out the paragraphs of [from, to) of a story, splitting them at page breaks.
    bool inCell = false;

    // Tables: the current table's grid and borders, from its first row.
    struct TableState {
        int id = -1;
        std::vector<double> grid;
        double indent = 0;
        std::map<QString, Border> borders;  // top, left, bottom, right, insideH, insideV
        std::vector<Para*> headerRows;
    };
    TableState table;
    int tableCount = 0;

    static Border borderOf(const pugi::xml_node& n)
    {
        Border b;
        const QString val = QString::fromUtf8(n.attribute("w:val").value());
        b.on = n && !val.isEmpty() && val != QLatin1String("nil") && val != QLatin1String("none");
        b.width = std::max(0.25, n.attribute("w:sz").as_double(4) / 8.0);
        const QString color = QString::fromUtf8(n.attribute("w:color").value());
        if (color.size() == 6)
            b.color = QColor(QLatin1Char('#') + color);
        return b;
    }

    static void readBorders(std::map<QString, Border>& out, const QByteArray& inner)
    {
        pugi::xml_document x;
        const QByteArray wrapped = "<b>" + inner + "</b>";
        if (!x.load_buffer(wrapped.constData(), size_t(wrapped.size())))
            return;
        for (pugi::xml_node c : x.child("b").children()) {
            QString name = QString::fromUtf8(c.name()).mid(2);
            if (name == QLatin1String("start"))
                name = QStringLiteral("left");
            else if (name == QLatin1String("end"))
                name = QStringLiteral("right");
            out[name] = borderOf(c);
        }
    }

    void startTable(const Special& row)
    {
        table = TableState();
        table.id = tableCount++;
        pugi::xml_document g;
        if (g.load_buffer(row.grid.constData(), size_t(row.grid.size())))
            for (pugi::xml_node c : g.child("w:tblGrid").children("w:gridCol"))
                table.grid.push_back(c.attribute("w:w").as_double() * kTwip);
        table.indent = number(row.tableProps.attr("w:tblInd", "w:w"), 0) * kTwip;
        // The table style's borders, then the table's own.
        if (auto styleId = row.tableProps.val("w:tblStyle")) {
            model::StyleSheet sheet(doc);
            for (const pugi::xml_node& s : sheet.inheritanceChain(*styleId))
                for (pugi::xml_node c : s.child("w:tblPr").child("w:tblBorders").children()) {
                    QString name = QString::fromUtf8(c.name()).mid(2);
                    table.borders[name == QLatin1String("start") ? QStringLiteral("left") : name == QLatin1String("end") ? QStringLiteral("right") : name] = borderOf(c);
                }
        }
        if (const model::PropElement* e = row.tableProps.find("w:tblBorders"))
            readBorders(table.borders, e->inner);
    }

    // Lays out the table row that begins at p; answers the position after it.
    int buildRow(const Story& st, int p, int to, double width, const Display& disp, int section,
                 std::vector<std::unique_ptr<Para>>& out)
    {
        int rowEnd = p;
        auto isKind = [&](int i, Special::Kind k) {
            const Special* s = doc.object(st.attr(i).obj);
            return st.at(i) == QChar(ch::CellMark) && s && s->kind == k;
        };
        while (rowEnd < to - 1 && !isKind(rowEnd, Special::Row))
            ++rowEnd;
        const Special* row = doc.object(st.attr(rowEnd).obj);
        if (!row || row->kind != Special::Row) {
            // Not a well-formed row: lay its text out as paragraphs.
            inCell = true;
            buildParas(st, p, rowEnd + 1, width, disp, section, out);
            inCell = false;
            return rowEnd + 1;
        }
        if (row->tableStart || table.id < 0)
            startTable(*row);
        auto para = std::make_unique<Para>();
        para->story = &st;
        para->start = p;
        para->end = rowEnd;
        para->section = section;
        para->width = width;
        para->table = table.id;
        para->headerRow = row->props.onOff("w:tblHeader").value_or(false);
        para->rowX = table.indent;
        const double pad = kCellPad;  // cell margins of the default table
        size_t col = 0;
        double x = 0, rowHeight = 0;
        std::vector<std::pair<int, int>> cellSpans;
        for (int c = p; c < rowEnd;) {
            int cellEnd = c;
            while (cellEnd < rowEnd && !isKind(cellEnd, Special::Cell))
                ++cellEnd;
            cellSpans.emplace_back(c, cellEnd);
            c = cellEnd + 1;
        }
        for (const auto& [c, cellEnd] : cellSpans) {
            const Special* cs = doc.object(st.attr(std::min(cellEnd, rowEnd)).obj);
            const int span = cs ? std::max(1, int(number(cs->props.val("w:gridSpan"), 1))) : 1;
            double w = 0;
            for (int k = 0; k < span && col < table.grid.size(); ++k, ++col)
                w += table.grid[col];
            if (w <= 0)
                w = cs && cs->props.attr("w:tcW", "w:w") && cs->props.attr("w:tcW", "w:type").value_or(QString()) == QLatin1String("dxa")
                        ? number(cs->props.attr("w:tcW", "w:w"), 0) * kTwip
                        : width / std::max<size_t>(1, cellSpans.size());
            Cell cell;
            cell.x = x;
            cell.width = w;
            std::map<QString, Border> own;
            if (cs)
                if (const model::PropElement* e = cs->props.find("w:tcBorders"))
                    readBorders(own, e->inner);
            const bool firstCol = &c == &cellSpans.front().first, lastCol = &c == &cellSpans.back().first;
            auto pick = [&](const char* side, const char* outer, const char* inner, bool edge) {
                auto it = own.find(QString::fromLatin1(side));
                if (it != own.end())
                    return it->second;
                auto t = table.borders.find(QString::fromLatin1(edge ? outer : inner));
                return t != table.borders.end() ? t->second : Border();
            };
            cell.left = pick("left", "left", "insideV", firstCol);
            cell.right = pick("right", "right", "insideV", lastCol);
            cell.top = pick("top", "top", "insideH", row->tableStart);
            cell.bottom = pick("bottom", "bottom", "insideH", true);
            if (cellEnd > c || cellEnd == c) {
                inCell = true;
                buildParas(st, c, std::min(cellEnd, rowEnd) + 1, std::max(1.0, w - 2 * pad), disp, section, cell.paras);
                inCell = false;
            }
            double h = 0;
            for (const auto& cp : cell.paras)
                h += paraHeight(*cp);
            rowHeight = std::max(rowHeight, h);
            x += w;
            para->cells.push_back(std::move(cell));
        }
        rowHeight = std::max(rowHeight, number(row->props.attr("w:trHeight", "w:val"), 0) * kTwip);
        para->lines.push_back({rowHeight, 0, -1, p, rowEnd + 1});
        // Footnote references inside the row travel with it.
        for (auto it = mainRefs.lower_bound(p); &st == &doc.main() && it != mainRefs.end() && it->first < rowEnd; ++it)
            if (!it->second.first)
                para->notes.emplace_back(0, it->second.second);
        // Heading rows are the table's leading rows marked to repeat.
        if (para->headerRow && (row->tableStart || (!out.empty() && out.back()->table == table.id && out.back()->headerRow)))
            table.headerRows.push_back(para.get());
        headerRowsOf[table.id] = table.headerRows;
        out.push_back(std::move(para));
        return rowEnd + 1;
    }

    std::map<int, std::vector<Para*>> headerRowsOf;

    void buildParas(const Story& st, int from, int to, double width, const Display& disp, int section,
                    std::vector<std::unique_ptr<Para>>& out)
    {
        int p = from;
        while (p < to) {
            if (st.attr(p).inTable && !inCell) {
                p = buildRow(st, p, to, width, disp, section, out);
                continue;
            }
            const int mark = st.paragraphEnd(p);
            const ParaProps props = paraProps(st, mark);
            int s = p;
            bool first = true;
            for (int i = p; i <= mark; ++i) {
                const char16_t c = st.at(i).unicode();
                const bool pageBreak = i < mark && (c == ch::PageBreak || c == ch::ColumnBreak);
                if (!pageBreak && i < mark)
                    continue;
                auto para = std::make_unique<Para>();
                para->story = &st;
                para->start = s;
                para->end = i;
                para->section = section;
                para->props = props;
                para->firstSegment = first;
                para->lastSegment = !pageBreak;
                para->breakAfter = pageBreak;
                para->width = width;
                layoutPara(*para, disp, mark);
                out.push_back(std::move(para));
                s = i + 1;
                first = false;
            }
            p = mark + 1;
        }
    }

    void layoutPara(Para& para, const Display& disp, int mark)
    {
        const Story& st = *para.story;
        const ParaProps& pp = para.props;
        QString text;
        QList<QTextLayout::FormatRange> formats;
        std::vector<int> tabsAt;
        auto addFormat = [&](int from, int len, const QTextCharFormat& f) {
            if (len <= 0)
                return;
            if (!formats.isEmpty() && formats.last().start + formats.last().length == from && formats.last().format == f) {
                formats.last().length += len;
                return;
            }
            formats.append({from, len, f});
        };
        // A list paragraph's number, then its tab or blank, in the mark's formatting.
        if (para.firstSegment) {
            if (const model::ListEntry* e = model::Numbering(doc).entryAt(st, mark); e && !e->text.isEmpty()) {
                QString number = e->text;
                if (e->suffix == 0) {
                    tabsAt.push_back(int(number.size()));
                    number += QLatin1Char('\t');
                } else if (e->suffix == 1) {
                    number += QLatin1Char(' ');
                }
                addFormat(0, int(number.size()), charStyle(st.attr(mark).run, pp.styleId).format);
                for (int k = 0; k < number.size(); ++k)
                    para.toStory.push_back(para.start);
                text += number;
                para.numberLength = int(number.size());
            }
        }
        auto addMarks = [&](int i) {
            auto mark = disp.before.find(i);
            if (mark == disp.before.end())
                return;
            QTextCharFormat gray = charStyle(st.attr(std::min(i, st.length() - 1)).run, pp.styleId).format;
            gray.setForeground(QColor(0x80, 0x80, 0x80));
            addFormat(int(text.size()), int(mark->second.size()), gray);
            for (qsizetype k = 0; k < mark->second.size(); ++k)
                para.toStory.push_back(i);
            text += mark->second;
        };
        std::map<int, double> shapeHeights;  // layout index -> height of the shape there
        for (int i = para.start; i < para.end; ++i) {
            addMarks(i);
            const CharStyle& cs = charStyle(st.attr(i).run, pp.styleId);
            QString piece;
            auto sub = disp.subst.find(i);
            if (auto sh = disp.shapes.find(i); sh != disp.shapes.end()) {
                // A shape takes its width on the line as one widened blank.
                const double column = std::max(1.0, para.width - pp.left - pp.right - 0.5);
                const double w = sh->second.width() > 0 ? std::min(sh->second.width(), column) : column;
                QTextCharFormat f = cs.format;
                const QFontMetricsF fm(cs.font, pointDevice());
                f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
                f.setFontLetterSpacing(std::max(0.0, w - fm.horizontalAdvance(QChar(0x00A0))));
                shapeHeights[int(text.size())] = sh->second.height();
                addFormat(int(text.size()), 1, f);
                para.toStory.push_back(i);
                text += QChar(0x00A0);
                continue;
            }
            if (sub != disp.subst.end()) {
                piece = sub->second;
            } else if (disp.hidden[size_t(i)] || cs.hidden) {
                continue;
            } else {
                const QChar c = st.at(i);
                switch (c.unicode()) {
                case ch::Tab: piece = QStringLiteral("\t"); break;
                case ch::LineBreak: piece = QString(QChar::LineSeparator); break;
                case ch::NonBreakingHyphen: piece = QString(QChar(0x2011)); break;
                case ch::OptionalHyphen: piece = QString(QChar(0x00AD)); break;
                default: piece = QString(c); break;
                }
            }
            if (piece == QLatin1String("\t"))
                tabsAt.push_back(int(text.size()));
            addFormat(int(text.size()), int(piece.size()), cs.format);
            for (int k = 0; k < piece.size(); ++k)
                para.toStory.push_back(i);
            text += piece;
        }
        addMarks(para.end);
        para.toStory.push_back(para.end);

        const CharStyle& markStyle = charStyle(st.attr(mark).run, pp.styleId);
        para.tl = std::make_unique<QTextLayout>(text, markStyle.font, pointDevice());
        para.tl->setFormats(formats);
        QTextOption opt;
        opt.setAlignment(pp.align);
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        opt.setUseDesignMetrics(true);
        opt.setTextDirection(Qt::LeftToRight);
        // Tab positions are given to Qt at its default resolution.
        const double tabScale = qt_defaultDpiY() / 72.0;
        opt.setTabStopDistance(defaultTab * tabScale);
        QList<QTextOption::Tab> tabs;
        double rightTabReach = 0.0;  // the farthest right-aligned stop
        // Qt measures tab positions from where a line starts; Word from the
        // margin. The first line's start counts (a hanging indent's tab).
        const double lineStart = pp.left + (para.firstSegment ? pp.first : 0.0);
        const bool customStops = tabsAt.size() <= kManyTabs;
        for (const TabStop& t : customStops ? pp.tabs : std::vector<TabStop>()) {
            if (t.type == QLatin1String("bar") || t.pos - lineStart <= 0.0)
                continue;
            QTextOption::TabType type = QTextOption::LeftTab;
            if (t.type == QLatin1String("right") || t.type == QLatin1String("end"))
                type = QTextOption::RightTab;
            else if (t.type == QLatin1String("center"))
                type = QTextOption::CenterTab;
            else if (t.type == QLatin1String("decimal"))
                type = QTextOption::DelimiterTab;
            tabs.append(QTextOption::Tab((t.pos - lineStart) * tabScale, type, type == QTextOption::DelimiterTab ? QChar('.') : QChar()));
            if (type == QTextOption::RightTab)
                rightTabReach = std::max(rightTabReach, t.pos);
        }
        opt.setTabs(tabs);
        para.tl->setTextOption(opt);
        para.tl->setCacheEnabled(true);

        const std::vector<int> breaks = lineBreaks(text);
        para.tl->beginLayout();
        bool firstLine = para.firstSegment;
        for (;;) {
            QTextLine line = para.tl->createLine();
            if (!line.isValid())
                break;
            const double x = pp.left + (firstLine ? pp.first : 0.0);
            line.setPosition(QPointF(x, 0));
            // Text aligned at a right tab on the margin ends at the margin; Qt
            // counts the last glyph's overhang as well and would wrap it, so
            // such a line gets that point of room.
            const double lineEnd = para.width - pp.right;
            const double overhang = rightTabReach >= lineEnd - 0.01 ? 1.0 : 0.0;
            breakLine(*para.tl, line, std::max(1.0, lineEnd - x + overhang), breaks);
            firstLine = false;
            const double natural = line.ascent() + line.descent() + line.leading();
            LineBox box;
            if (pp.lineRule == QLatin1String("exact"))
                box.height = pp.line * kTwip;
            else if (pp.lineRule == QLatin1String("atLeast"))
                box.height = std::max(natural, pp.line * kTwip);
            else
                box.height = natural * pp.line / 240.0;
            // Extra line spacing goes below the text; an exact height keeps
            // the text at the bottom of the line.
            box.baseline = pp.lineRule == QLatin1String("exact") ? box.height - line.descent() : line.leading() + line.ascent();
            // A shape on the line stands on the baseline and makes the line taller.
            double shapeHeight = 0;
            for (auto it = shapeHeights.lower_bound(line.textStart());
                 it != shapeHeights.end() && it->first < line.textStart() + line.textLength(); ++it)
                shapeHeight = std::max(shapeHeight, it->second);
            if (shapeHeight > line.ascent() && pp.lineRule != QLatin1String("exact")) {
                box.height += shapeHeight - line.ascent();
                box.baseline += shapeHeight - line.ascent();
            }
            box.text = std::min(box.height, box.baseline + line.descent());
            box.from = para.toStory[size_t(line.textStart())];
            box.to = para.toStory[size_t(std::min<int>(line.textStart() + line.textLength(), int(para.toStory.size()) - 1))];
            para.lines.push_back(box);
        }
        para.tl->endLayout();
        if (para.lines.empty())
            para.lines.push_back({natural(markStyle.font), natural(markStyle.font), -1, para.start, para.end + 1});
        // The lines cover the paragraph without gaps: hidden characters
        // belong to the line before them, the terminator to the last line.
        para.lines.front().from = para.start;
        for (size_t k = 1; k < para.lines.size(); ++k)
            para.lines[k].from = para.lines[k - 1].to;
        para.lines.back().to = para.end + 1;

        // Tab leaders: a tab runs to the first stop beyond where it starts.
        // Only the stops with a leader matter, and a tab that starts past
        // the last of them has none; the tabs are taken line by line.
        auto hasLeader = [](const TabStop& t) { return !t.leader.isEmpty() && t.leader != QLatin1String("none"); };
        double leaderReach = -1;
        for (const TabStop& t : customStops ? pp.tabs : std::vector<TabStop>())
            if (hasLeader(t))
                leaderReach = t.pos;
        size_t nextTab = 0;
        for (int k = 0; leaderReach >= 0 && k < para.tl->lineCount() && nextTab < tabsAt.size(); ++k) {
            const QTextLine line = para.tl->lineAt(k);
            const int lineEnd = line.textStart() + line.textLength();
            bool past = false;
            for (; nextTab < tabsAt.size() && tabsAt[nextTab] < lineEnd; ++nextTab) {
                const int at = tabsAt[nextTab];
                if (past || at < line.textStart())
                    continue;
                const double x = line.cursorToX(at);
                if (x + 0.01 >= leaderReach) {
                    past = true;  // the tabs after it on the line start farther right
                    continue;
                }
                auto t = std::upper_bound(pp.tabs.begin(), pp.tabs.end(), x + 0.01,
                                          [](double v, const TabStop& stop) { return v < stop.pos; });
                if (t != pp.tabs.end() && hasLeader(*t))
                    para.leaders.push_back({at, t->leader, x, line.cursorToX(at + 1)});
            }
        }
        // Footnote references of the main text, by line.
        if (st.type() == model::StoryType::MainText) {
            for (size_t k = 0; k < para.lines.size(); ++k) {
                for (auto it = mainRefs.lower_bound(para.lines[k].from); it != mainRefs.end() && it->first < para.lines[k].to; ++it)
                    if (!it->second.first)
                        para.notes.emplace_back(int(k), it->second.second);
            }
        }
    }

    static double natural(const QFont& f)
    {
        const QFontMetricsF fm(f, pointDevice());
        return fm.ascent() + fm.descent() + fm.leading();
    }

    double paraHeight(const Para& p) const
    {
        return p.height() + (p.firstSegment ? p.props.before : 0) + (p.lastSegment ? p.props.after : 0);
    }

    // ------------------------------------------------------------ sections and notes

    void readSections()
    {
        sections.clear();
        const Story& main = doc.main();
        int from = 0;
        for (int i = 0; i < main.length(); ++i) {
            const CharAttr& a = main.attr(i);
            const Special* s = doc.object(a.obj);
            if (!((a.sectionMark || i == main.length() - 1) && s && s->kind == Special::Section))
                continue;
            Section sec;
            sec.from = from;
            sec.to = i;
            const PropertyBag& b = s->section;
            sec.size = QSizeF(pageSide(number(b.attr("w:pgSz", "w:w"), 12240) * kTwip, 612),
                              pageSide(number(b.attr("w:pgSz", "w:h"), 15840) * kTwip, 792));
            sec.top = number(b.attr("w:pgMar", "w:top"), 1440) * kTwip;
            sec.bottom = number(b.attr("w:pgMar", "w:bottom"), 1440) * kTwip;
            sec.left = number(b.attr("w:pgMar", "w:left"), 1440) * kTwip + number(b.attr("w:pgMar", "w:gutter"), 0) * kTwip;
            sec.right = number(b.attr("w:pgMar", "w:right"), 1440) * kTwip;
            sec.header = std::clamp(number(b.attr("w:pgMar", "w:header"), 720) * kTwip, 0.0, sec.size.height() - kMinText);
            sec.footer = std::clamp(number(b.attr("w:pgMar", "w:footer"), 720) * kTwip, 0.0, sec.size.height() - kMinText);
            leaveText(sec.left, sec.right, sec.size.width());
            leaveText(sec.top, sec.bottom, sec.size.height());
            sec.titlePg = b.onOff("w:titlePg").value_or(false);
            sec.type = b.val("w:type").value_or(QStringLiteral("nextPage"));
            sec.numFmt = b.attr("w:pgNumType", "w:fmt").value_or(QString());
            if (auto st = b.attr("w:pgNumType", "w:start"))
                sec.numStart = st->toInt();
            sec.vAlign = b.val("w:vAlign").value_or(QStringLiteral("top"));
            for (int e = 0; e < 2; ++e) {
                const model::PropElement* pr = b.find(e ? "w:endnotePr" : "w:footnotePr");
                pugi::xml_document frag;
                if (!pr || !frag.load_buffer(pr->inner.constData(), size_t(pr->inner.size()),
                                             pugi::parse_default | pugi::parse_fragment))
                    continue;
                for (pugi::xml_node c : frag.children())
                    sec.noteOptions[e][QString::fromUtf8(c.name())] = QString::fromUtf8(c.attribute("w:val").value());
            }
            // Headers and footers: a section without its own follows the one before.
            const Section* prev = sections.empty() ? nullptr : &sections.back();
            static const char* kinds[3] = {"default", "first", "even"};
            for (int k = 0; k < 3; ++k) {
                sec.headers[k] = prev ? prev->headers[k] : QString();
                sec.footers[k] = prev ? prev->footers[k] : QString();
            }
            for (const model::PropElement& e : b.elements()) {
                const bool footer = e.name == "w:footerReference";
                if (!footer && e.name != "w:headerReference")
                    continue;
                const QString type = attrOf(e.attrs, "w:type");
                auto rel = doc.package().relationshipById(doc.mainPart(), attrOf(e.attrs, "r:id"));
                if (!rel)
                    continue;
                const QString part = Package::resolveTarget(doc.mainPart(), rel->target);
                for (int k = 0; k < 3; ++k)
                    if (type == QLatin1String(kinds[k]) || (k == 0 && type.isEmpty()))
                        (footer ? sec.footers : sec.headers)[k] = part;
            }
            sections.push_back(sec);
            from = i + 1;
        }
        if (sections.empty())
            sections.push_back(Section{});
    }

    void readSettings()
    {
        pugi::xml_node s = doc.settingsXml().document_element();
        defaultTab = s.child("w:defaultTabStop") ? s.child("w:defaultTabStop").attribute("w:val").as_double(720) * kTwip : 36.0;
        if (defaultTab <= 0)
            defaultTab = 36.0;
        pugi::xml_node eo = s.child("w:evenAndOddHeaders");
        evenOdd = eo && QString::fromUtf8(eo.attribute("w:val").as_string("1")) != QLatin1String("0") &&
                  QString::fromUtf8(eo.attribute("w:val").as_string("1")) != QLatin1String("false");
    }

    int sectionAt(int pos) const
    {
        for (size_t i = 0; i < sections.size(); ++i)
            if (pos <= sections[i].to)
                return int(i);
        return int(sections.size()) - 1;
    }

    // The marks the notes show: numbered in the order of their references,
    // restarting per section where the settings ask it.
    void numberNotes()
    {
        mainRefs.clear();
        footnoteMarks.clear();
        endnoteMarks.clear();
        pugi::xml_node settings = doc.settingsXml().document_element();
        auto noteSetting = [&](bool endnote, const char* what, const char* fallback, int section) {
            const auto& own = sections[size_t(section)].noteOptions[endnote ? 1 : 0];
            if (auto it = own.find(QString::fromLatin1(what)); it != own.end() && !it->second.isEmpty())
                return it->second;
            pugi::xml_node pr = settings.child(endnote ? "w:endnotePr" : "w:footnotePr");
            const char* v = pr.child(what).attribute("w:val").value();
            return QString::fromUtf8(*v ? v : fallback);
        };
        const Story& main = doc.main();
        int counters[2] = {0, 0};
        int lastSection[2] = {-1, -1};
        for (int i = 0; i < main.length(); ++i) {
            if (main.at(i) != QChar(ch::NoteReference))
                continue;
            const Special* s = doc.object(main.attr(i).obj);
            if (!s || s->kind != Special::NoteReference)
                continue;
            const int e = s->endnote ? 1 : 0;
            const int sec = sectionAt(i);
            const QString restart = noteSetting(s->endnote, "w:numRestart", "continuous", sec);
            const int start = noteSetting(s->endnote, "w:numStart", "1", sec).toInt();
            if (lastSection[e] < 0 || (restart == QLatin1String("eachSect") && sec != lastSection[e]))
                counters[e] = start - 1;
            lastSection[e] = sec;
            ++counters[e];
            auto& marks = e ? endnoteMarks : footnoteMarks;
            mainRefs[i] = {bool(e), int(marks.size())};
            marks.push_back(formatPageNumber(counters[e], noteSetting(s->endnote, "w:numFmt", e ? "lowerRoman" : "decimal", sec)));
        }
    }

    // ------------------------------------------------------------ pages

    std::vector<std::unique_ptr<Para>> headerParas(const QString& part, int section, const PageContext& ctx)
    {
        std::vector<std::unique_ptr<Para>> out;
        if (part.isEmpty())
            return out;
        model::HeaderFooterStory* hf = doc.headerFooter(part);
        if (!hf)
            return out;
        const Display disp = display(hf->story, &ctx);
        buildParas(hf->story, 0, hf->story.length(), sections[size_t(section)].width(), disp, section, out);
        return out;
    }

    QString headerPartFor(const Page& page, bool footer) const
    {
        const Section& sec = sections[size_t(page.section)];
        const QString* parts = footer ? sec.footers : sec.headers;
        if (sec.titlePg && page.firstOfSection)
            return parts[1];
        if (evenOdd && page.number % 2 == 0)
            return parts[2];
        return parts[0];
    }

    // Places header and footer paragraphs of a page; answers their heights.
    std::pair<double, double> placeHeaderFooter(Page& page, const PageContext& ctx)
    {
        const Section& sec = sections[size_t(page.section)];
        page.own.clear();
        page.header.clear();
        page.footer.clear();
        page.headerPart = headerPartFor(page, false);
        page.footerPart = headerPartFor(page, true);
        double heights[2] = {0, 0};
        for (int f = 0; f < 2; ++f) {
            auto paras = headerParas(f ? page.footerPart : page.headerPart, page.section, ctx);
            double total = 0;
            for (const auto& p : paras)
                total += paraHeight(*p);
            heights[f] = total;
            double y = f ? sec.size.height() - sec.footer - total : sec.header;
            for (auto& p : paras) {
                y += p->firstSegment ? p->props.before : 0;
                for (size_t k = 0; k < p->lines.size(); ++k) {
                    (f ? page.footer : page.header).push_back({p.get(), int(k), sec.left, y});
                    y += p->lines[k].height;
                }
                y += p->lastSegment ? p->props.after : 0;
                page.own.push_back(std::move(p));
            }
        }
        return {heights[0], heights[1]};
    }

    PageContext contextFor(const Page& page, int pageCount, int sectionPages) const
    {
        const QString fmt = sections[size_t(page.section)].numFmt;
        return {formatPageNumber(page.number, fmt), QString::number(pageCount), QString::number(sectionPages)};
    }

    void startPage(int section, bool firstOfSection)
    {
        Page page;
        page.section = section;
        page.firstOfSection = firstOfSection;
        const Section& sec = sections[size_t(section)];
        if (pages.empty())
            page.number = sec.numStart >= 0 ? sec.numStart : 1;
        else
            page.number = firstOfSection && sec.numStart >= 0 ? sec.numStart : pages.back().number + 1;
        const auto [hh, fh] = placeHeaderFooter(page, contextFor(page, int(pages.size()) + 1, 1));
        double top = sec.top < 0 ? -sec.top : std::max(sec.top, sec.header + hh);
        double bottom = sec.bottom < 0 ? -sec.bottom : std::max(sec.bottom, sec.footer + fh);
        // Tall headers and footers push the body back only so far.
        leaveText(top, bottom, sec.size.height());
        page.body = QRectF(sec.left, top, sec.width(), std::max(1.0, sec.size.height() - top - bottom));
        pages.push_back(std::move(page));
    }

    double noteHeight(int index) const
    {
        double h = 0;
        if (size_t(index) < notes.size())
            for (const auto& p : notes[size_t(index)])
                h += paraHeight(*p);
        return h;
    }

    struct Mark {
        size_t para;
        size_t lines, footnotes;
        double notesHeight;
    };

    void paginate()
    {
        pages.clear();
        if (flow.empty())
            return;
        int section = -1;
        double y = 0;
        double prevAfter = 0;
        QString prevStyle;
        bool prevContextual = false;
        std::vector<Mark> marks;  // paragraphs begun on the current page
        bool softTop = false;  // the page began where the previous one was full
        auto newPage = [&](int sec, bool firstOfSection, bool soft = false) {
            softTop = soft;
            startPage(sec, firstOfSection);
            y = pages.back().body.top();
            prevAfter = 0;
            marks.clear();
        };
        size_t i = 0;
        int k = 0;  // the next line of flow[i] to place
        while (i < flow.size()) {
            Para& p = *flow[i];
            if (p.section != section) {
                const Section& sec = sections[size_t(p.section)];
                const bool continuous = section >= 0 && sec.type == QLatin1String("continuous");
                section = p.section;
                if (!continuous) {
                    newPage(section, true);
                    // Odd- and even-page sections begin on a page of their parity.
                    const bool wantOdd = sec.type == QLatin1String("oddPage");
                    if ((wantOdd || sec.type == QLatin1String("evenPage")) && pages.size() > 1 &&
                        (pages.back().number % 2 == 1) != wantOdd) {
                        pages.back().firstOfSection = false;
                        newPage(section, false);
                        pages.back().firstOfSection = true;
                    }
                }
            }
            Page* page = &pages.back();
            const bool empty = page->lines.empty();
            if (k == 0 && p.firstSegment && p.props.breakBefore && !empty) {
                newPage(section, false);
                continue;
            }
            double gap = 0;
            if (k == 0 && p.firstSegment) {
                const bool same = prevStyle == p.props.styleId && p.props.contextual && prevContextual;
                // The larger of the space after and the space before, as
                // Word-compatible layouts of these files show it.
                gap = same ? 0 : std::max(prevAfter, p.props.before);
                // At the top of a page the space before stays only where the
                // page was begun on purpose (a document, section or page break).
                if (empty)
                    gap = softTop ? 0 : p.props.before;
            }
            // How many of the remaining lines fit, with the notes they bring.
            const int n = int(p.lines.size());
            double yy = y + gap;
            double notesH = page->notesHeight;
            int fit = 0;
            for (int j = k; j < n; ++j) {
                double extra = 0;
                for (const auto& [line, fn] : p.notes)
                    if (line == j)
                        extra += noteHeight(fn) + (notesH + extra == 0 ? separatorHeight : 0);
                const LineBox& lb = p.lines[size_t(j)];
                if (yy + (lb.text >= 0 ? lb.text : lb.height) > page->body.bottom() - notesH - extra + 0.001)
                    break;
                yy += p.lines[size_t(j)].height;
                notesH += extra;
                ++fit;
            }
            int place = fit;
            if (fit < n - k) {
                const bool starts = k == 0;
                if (starts && p.props.keepLines && !empty)
                    place = 0;
                if (p.props.widow && place > 0) {
                    if (n - k - place < 2 && n - k >= 3)
                        place = n - k - 2;  // no widow: two lines go over
                    if (starts && place < 2 && n >= 2)
                        place = 0;  // no orphan: the paragraph moves whole
                }
                if (place <= 0 && empty)
                    place = std::max(1, fit);  // an empty page takes what it can
            }
            if (place <= 0) {
                // Move to the next page, with the paragraphs kept with this one.
                size_t s = marks.size();
                while (s > 0 && flow[marks[s - 1].para]->props.keepNext && flow[marks[s - 1].para]->lastSegment &&
                       marks[s - 1].lines > 0)
                    --s;
                if (s < marks.size() && s > 0 && k == 0) {
                    const Mark m = marks[s];
                    page->lines.resize(m.lines);
                    page->footnotes.resize(m.footnotes);
                    page->notesHeight = m.notesHeight;
                    i = m.para;
                }
                newPage(section, false, true);
                k = 0;
                continue;
            }
            if (k == 0)
                marks.push_back({i, page->lines.size(), page->footnotes.size(), page->notesHeight});
            y += gap;
            // A table that runs onto a new page repeats its heading rows there.
            if (p.table >= 0 && !p.headerRow && page->lines.empty()) {
                for (Para* h : headerRowsOf[p.table]) {
                    page->lines.push_back({h, 0, page->body.left(), y});
                    y += h->lines[0].height;
                }
            }
            for (int j = k; j < k + place; ++j) {
                for (const auto& [line, fn] : p.notes) {
                    if (line != j)
                        continue;
                    if (page->footnotes.empty())
                        page->notesHeight += separatorHeight;
                    page->footnotes.push_back(fn);
                    page->notesHeight += noteHeight(fn);
                }
                page->lines.push_back({&p, j, page->body.left(), y});
                y += p.lines[size_t(j)].height;
            }
            k += place;
            if (k < n) {
                newPage(section, false, true);
                continue;
            }
            prevAfter = p.lastSegment ? p.props.after : 0;
            prevStyle = p.props.styleId;
            prevContextual = p.props.contextual;
            ++i;
            k = 0;
            if (p.breakAfter && i < flow.size() && flow[i]->section == section)
                newPage(section, false);
        }
    }

    void finishPages()
    {
        // Sections' page counts for SECTIONPAGES.
        std::map<int, int> perSection;
        for (const Page& pg : pages)
            ++perSection[pg.section];
        for (Page& page : pages) {
            // Footnotes at the foot of the body.
            page.notesTop = page.body.bottom() - page.notesHeight;
            page.notes.clear();
            if (!page.footnotes.empty()) {
                auto sep = std::make_unique<Para>();
                sep->separator = true;
                sep->section = page.section;
                sep->lines.push_back({separatorHeight, separatorHeight, -1, 0, 0});
                page.notes.push_back({sep.get(), 0, page.body.left(), page.notesTop});
                double y = page.notesTop + separatorHeight;
                page.own.push_back(std::move(sep));
                for (int fn : page.footnotes) {
                    for (const auto& p : notes[size_t(fn)]) {
                        y += p->firstSegment ? p->props.before : 0;
                        for (size_t k = 0; k < p->lines.size(); ++k) {
                            page.notes.push_back({p.get(), int(k), page.body.left(), y});
                            y += p->lines[k].height;
                        }
                        y += p->lastSegment ? p->props.after : 0;
                    }
                }
            }
            // Vertical alignment of the section's text on the page.
            const QString va = sections[size_t(page.section)].vAlign;
            if (va != QLatin1String("top") && !page.lines.empty()) {
                const Placed& last = page.lines.back();
                const double free = page.notesTop - (last.y + last.para->lines[size_t(last.line)].height);
                if (free > 0) {
                    if (va == QLatin1String("center") || va == QLatin1String("bottom")) {
                        const double dy = va == QLatin1String("center") ? free / 2 : free;
                        for (Placed& pl : page.lines)
                            pl.y += dy;
                    } else if (va == QLatin1String("both")) {
                        int gaps = 0;
                        for (size_t j = 1; j < page.lines.size(); ++j)
                            gaps += page.lines[j].para != page.lines[j - 1].para;
                        double shift = 0;
                        for (size_t j = 1; j < page.lines.size() && gaps > 0; ++j) {
                            if (page.lines[j].para != page.lines[j - 1].para)
                                shift += free / gaps;
                            page.lines[j].y += shift;
                        }
                    }
                }
            }
        }
        // Headers and footers again, now that the page count is known.
        for (Page& page : pages) {
            std::vector<std::unique_ptr<Para>> keep;
            for (auto& p : page.own)
                if (p->separator)
                    keep.push_back(std::move(p));
            placeHeaderFooter(page, contextFor(page, int(pages.size()), perSection[page.section]));
            for (auto& p : keep)
                page.own.push_back(std::move(p));
        }
    }

    void build()
    {
        charStyles.clear();
        paraPropsCache.clear();
        table = TableState();
        tableCount = 0;
        headerRowsOf.clear();
        flow.clear();
        notes.clear();
        readSettings();
        readSections();
        numberNotes();
        // The footnote separator takes one line of the default font.
        separatorHeight = natural(charStyle(0, model::StyleSheet(doc).defaultParagraphStyleId()).font);

        const Story& main = doc.main();
        const Display mainDisplay = display(main, nullptr);
        for (size_t s = 0; s < sections.size(); ++s) {
            const Section& sec = sections[s];
            buildParas(main, sec.from, sec.to + 1, sec.width(), mainDisplay, int(s), flow);
        }
        if (doc.hasNotes(false)) {
            const model::NoteStory& ns = doc.footnotes();
            const Display d = display(ns.story, nullptr);
            for (size_t n = 0; n < ns.story.noteStarts().size(); ++n) {
                notes.emplace_back();
                const auto [from, to] = model::noteSpan(ns, int(n));
                // The note's section gives its width.
                int sec = 0;
                for (const auto& [pos, ref] : mainRefs)
                    if (!ref.first && ref.second == int(n))
                        sec = sectionAt(pos);
                buildParas(ns.story, from, to, sections[size_t(sec)].width(), d, sec, notes.back());
            }
        }
        if (doc.hasNotes(true) && !doc.endnotes().story.noteStarts().empty()) {
            // Endnotes follow the text at the end of the document, under a separator.
            const model::NoteStory& ns = doc.endnotes();
            const int last = int(sections.size()) - 1;
            auto sep = std::make_unique<Para>();
            sep->separator = true;
            sep->section = last;
            sep->lines.push_back({separatorHeight, separatorHeight, -1, 0, 0});
            flow.push_back(std::move(sep));
            const Display d = display(ns.story, nullptr);
            const auto& starts = ns.story.noteStarts();
            buildParas(ns.story, starts.front(), ns.story.length() - 1, sections[size_t(last)].width(), d, last, flow);
        }
        paginate();
        finishPages();
    }

    void update()
    {
        const quint64 now = doc.changeCount();
        if (now == laidOutAt && !pages.empty())
            return;
        build();
        laidOutAt = now;
    }

    // ------------------------------------------------------------ queries

    static constexpr double kCellPad = 108 * kTwip;

    // The lines a placed line stands for: itself, or the lines of a table row's cells.
    static std::vector<Placed> expand(const Placed& pl)
    {
        if (pl.para->cells.empty())
            return {pl};
        std::vector<Placed> out;
        for (const Cell& cell : pl.para->cells) {
            double y = pl.y;
            for (const auto& cp : cell.paras) {
                y += cp->firstSegment ? cp->props.before : 0;
                for (size_t k = 0; k < cp->lines.size(); ++k) {
                    const std::vector<Placed> inner = expand({cp.get(), int(k), pl.x + pl.para->rowX + cell.x + kCellPad, y});
                    out.insert(out.end(), inner.begin(), inner.end());
                    y += cp->lines[k].height;
                }
                y += cp->lastSegment ? cp->props.after : 0;
            }
        }
        return out;
    }

    template <class F>
    void forEachLine(F f)
    {
        for (size_t pg = 0; pg < pages.size(); ++pg) {
            Page& page = pages[pg];
            for (auto* list : {&page.lines, &page.notes, &page.header, &page.footer})
                for (const Placed& outer : *list)
                    for (const Placed& pl : expand(outer))
                        if (!pl.para->separator && !f(int(pg) + 1, pl))
                            return;
        }
    }

    static int layoutIndex(const Para& p, int pos)
    {
        // The text, not the list number in front of it.
        auto it = std::lower_bound(p.toStory.begin() + p.numberLength, p.toStory.end(), pos);
        return int(it - p.toStory.begin());
    }
};

// ------------------------------------------------------------------ public face

DocumentLayout::DocumentLayout(model::DocumentModel& doc) : d(std::make_unique<Impl>(doc)) {}
DocumentLayout::~DocumentLayout() = default;

void DocumentLayout::setViewOptions(const ViewOptions& options)
{
    if (options.showFieldCodes == d->view.showFieldCodes && options.showBookmarks == d->view.showBookmarks)
        return;
    d->view = options;
    d->laidOutAt = ~quint64(0);
}

ViewOptions DocumentLayout::viewOptions() const { return d->view; }

void DocumentLayout::update() { d->update(); }

int DocumentLayout::pageCount()
{
    d->update();
    return int(d->pages.size());
}

int DocumentLayout::pageOf(const model::Story& story, int pos)
{
    d->update();
    int found = 0;
    d->forEachLine([&](int page, const Placed& pl) {
        const LineBox& b = pl.para->lines[size_t(pl.line)];
        if (pl.para->story == &story && pos >= b.from && pos < b.to) {
            found = page;
            return false;
        }
        return true;
    });
    if (!found && &story == &d->doc.main() && pos >= d->doc.main().length() && !d->pages.empty())
        found = int(d->pages.size());
    return found;
}

int DocumentLayout::pageNumber(int page)
{
    d->update();
    return page >= 1 && size_t(page) <= d->pages.size() ? d->pages[size_t(page - 1)].number : 0;
}

QString DocumentLayout::pageNumberText(int page)
{
    d->update();
    if (page < 1 || size_t(page) > d->pages.size())
        return {};
    const Page& p = d->pages[size_t(page - 1)];
    return formatPageNumber(p.number, d->sections[size_t(p.section)].numFmt);
}

int DocumentLayout::sectionOfPage(int page)
{
    d->update();
    return page >= 1 && size_t(page) <= d->pages.size() ? d->pages[size_t(page - 1)].section + 1 : 0;
}

QSizeF DocumentLayout::pageSize(int page)
{
    d->update();
    if (page < 1 || size_t(page) > d->pages.size())
        return {};
    return d->sections[size_t(d->pages[size_t(page - 1)].section)].size;
}

QRectF DocumentLayout::bodyRect(int page)
{
    d->update();
    return page >= 1 && size_t(page) <= d->pages.size() ? d->pages[size_t(page - 1)].body : QRectF();
}

std::pair<int, int> DocumentLayout::mainSpan(int page)
{
    d->update();
    if (page < 1 || size_t(page) > d->pages.size())
        return {-1, -1};
    const Page& p = d->pages[size_t(page - 1)];
    int from = -1, to = -1;
    for (const Placed& pl : p.lines) {
        if (pl.para->separator || pl.para->story != &d->doc.main())
            continue;
        const LineBox& b = pl.para->lines[size_t(pl.line)];
        if (from < 0)
            from = b.from;
        to = b.to - 1;
    }
    return {from, to};
}

QList<PageRect> DocumentLayout::rectsOf(const model::Story& story, int start, int end)
{
    d->update();
    QList<PageRect> out;
    if (end < start)
        std::swap(start, end);
    d->forEachLine([&](int page, const Placed& pl) {
        const Para& p = *pl.para;
        const LineBox& b = p.lines[size_t(pl.line)];
        if (p.story != &story)
            return true;
        const bool hit = start == end ? (start >= b.from && start < b.to) : (start < b.to && end > b.from);
        if (!hit)
            return true;
        QTextLine line = p.tl->lineAt(pl.line);
        const int a = std::max(Impl::layoutIndex(p, std::max(start, b.from)), line.textStart());
        const int z = std::min(Impl::layoutIndex(p, std::min(end, b.to)), line.textStart() + line.textLength());
        const double x1 = line.cursorToX(a);
        const double x2 = start == end ? x1 : std::max(x1, line.cursorToX(std::max(a, z)));
        out.append({page, QRectF(pl.x + x1, pl.y, x2 - x1, b.height)});
        return start != end;  // a caret has one place
    });
    return out;
}

std::optional<StoryPosition> DocumentLayout::positionAt(int page, const QPointF& point)
{
    d->update();
    if (page < 1 || size_t(page) > d->pages.size())
        return std::nullopt;
    const Page& pg = d->pages[size_t(page - 1)];
    double bestDist = 1e300;
    std::optional<Placed> best;
    for (auto* list : {&pg.lines, &pg.notes, &pg.header, &pg.footer}) {
        for (const Placed& outer : *list) {
            for (const Placed& pl : Impl::expand(outer)) {
                if (pl.para->separator)
                    continue;
                const double h = pl.para->lines[size_t(pl.line)].height;
                const double dy = point.y() < pl.y ? pl.y - point.y() : point.y() > pl.y + h ? point.y() - pl.y - h : 0.0;
                const QTextLine line = pl.para->tl->lineAt(pl.line);
                const double left = pl.x + line.x(), right = left + line.naturalTextWidth();
                const double dx = point.x() < left ? left - point.x() : point.x() > right ? point.x() - right : 0.0;
                const double dist = dy * 1000 + dx;  // the nearest line first, then the nearest column
                if (dist < bestDist) {
                    bestDist = dist;
                    best = pl;
                }
            }
        }
    }
    if (!best)
        return std::nullopt;
    QTextLine line = best->para->tl->lineAt(best->line);
    const int idx = line.xToCursor(point.x() - best->x);
    return StoryPosition{best->para->story, best->para->toStory[size_t(std::clamp(idx, 0, int(best->para->toStory.size()) - 1))]};
}

int DocumentLayout::lineOnPage(const model::Story& story, int pos)
{
    d->update();
    int result = 0;
    for (const Page& pg : d->pages) {
        int n = 0;
        for (const Placed& outer : pg.lines) {
            for (const Placed& pl : Impl::expand(outer)) {
                if (pl.para->separator)
                    continue;
                ++n;
                const LineBox& b = pl.para->lines[size_t(pl.line)];
                if (pl.para->story == &story && pos >= b.from && pos < b.to)
                    return n;
            }
        }
    }
    return result;
}

void DocumentLayout::paintPage(QPainter& painter, int page)
{
    d->update();
    if (page < 1 || size_t(page) > d->pages.size())
        return;
    const Page& pg = d->pages[size_t(page - 1)];
    const QSizeF size = d->sections[size_t(pg.section)].size;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    painter.setPen(Qt::black);
    auto drawBorder = [&](const Border& b, QPointF from, QPointF to) {
        if (!b.on)
            return;
        painter.setPen(QPen(b.color, b.width));
        painter.drawLine(from, to);
    };
    for (auto* list : {&pg.header, &pg.lines, &pg.notes, &pg.footer}) {
        for (const Placed& outer : *list) {
            // Table rows: their cells' borders, then their lines.
            if (!outer.para->cells.empty()) {
                const double h = outer.para->lines[0].height;
                for (const Cell& c : outer.para->cells) {
                    const QRectF r(outer.x + outer.para->rowX + c.x, outer.y, c.width, h);
                    drawBorder(c.top, r.topLeft(), r.topRight());
                    drawBorder(c.bottom, r.bottomLeft(), r.bottomRight());
                    drawBorder(c.left, r.topLeft(), r.bottomLeft());
                    drawBorder(c.right, r.topRight(), r.bottomRight());
                }
                painter.setPen(Qt::black);
            }
          for (const Placed& pl : Impl::expand(outer)) {
            const Para& p = *pl.para;
            const LineBox& b = p.lines[size_t(pl.line)];
            if (p.separator) {
                painter.setPen(QPen(Qt::black, 0.5));
                const double y = pl.y + b.height / 2;
                painter.drawLine(QPointF(pl.x, y), QPointF(pl.x + std::min(kSeparatorLength, p.width > 0 ? p.width : kSeparatorLength), y));
                painter.setPen(Qt::black);
                continue;
            }
            QTextLine line = p.tl->lineAt(pl.line);
            const QPointF offset(pl.x, pl.y + b.baseline - (line.y() + line.ascent()));
            line.draw(&painter, offset);
            auto lead = std::lower_bound(p.leaders.begin(), p.leaders.end(), line.textStart(),
                                         [](const Leader& l, int at) { return l.at < at; });
            for (; lead != p.leaders.end() && lead->at < line.textStart() + line.textLength(); ++lead) {
                const double x1 = pl.x + lead->x1, x2 = pl.x + lead->x2;
                const QFont f = p.tl->font();
                painter.setFont(f);
                const QString& leader = lead->style;
                const QString dot = leader == QLatin1String("hyphen") ? QStringLiteral("-")
                                    : leader == QLatin1String("underscore") ? QStringLiteral("_")
                                    : leader == QLatin1String("middleDot") ? QString(QChar(0x00B7))
                                                                           : QStringLiteral(".");
                const QFontMetricsF fm(f, pointDevice());
                const double step = std::max(1.0, fm.horizontalAdvance(dot) * 1.6);
                // Leader dots on a grid, so that the dots of lines above one another align.
                for (double x = std::ceil((x1 + 1) / step) * step; x + fm.horizontalAdvance(dot) < x2 - 1; x += step)
                    painter.drawText(QPointF(x, pl.y + b.baseline), dot);
            }
          }
        }
    }
    painter.restore();
}

QImage DocumentLayout::renderPage(int page, double dpi)
{
    const QSizeF size = pageSize(page);
    if (size.isEmpty())
        return {};
    const double scale = dpi / 72.0;
    QImage img(QSize(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale))), QImage::Format_RGB32);
    img.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    img.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.scale(scale, scale);
    paintPage(painter, page);
    painter.end();
    return img;
}

}  // namespace quillo::word::layout
