#pragma once
// The layout's own pieces, shared by its files and private to the layout
// library: measures and small helpers, what a laid-out story is made of
// (paragraphs and their lines, table cells, sections, pages) and
// DocumentLayout::Impl, the layout of one document. Its work is spread by
// concern: LayoutFormatting.cpp (styles and properties), LayoutDisplay.cpp
// (what a story shows), LayoutParagraphs.cpp, LayoutTables.cpp,
// LayoutSections.cpp (sections, settings, note numbers), LayoutPages.cpp
// (pagination, headers and footers, notes on their pages), LayoutPaint.cpp,
// and DocumentLayout.cpp (fonts, page numbers and the public queries).
#include "platform/word/layout/DocumentLayout.h"

#include "platform/word/model/DocumentModel.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace quillo::word::layout {

using model::CharAttr;
using model::DocumentModel;
using model::PropertyBag;
using model::Special;
using model::Story;
namespace ch = model::ch;

constexpr double kTwip = 1.0 / 20.0;
constexpr double kSeparatorLength = 144.0;  // Word's footnote separator: two inches
// A line of exact height has its baseline this far down the line.
constexpr double kExactBaseline = 0.8;
// Word keeps no more custom tab stops in one paragraph; a file that lists
// more keeps the leftmost ones.
constexpr size_t kMaxTabStops = 64;
// A paragraph of more tabs than this sets them all at the default stops and
// shows no leaders: Qt measures the text from each tab that reaches a custom
// stop to the end of the paragraph, so custom stops would cost the square of
// the paragraph's tabs.
constexpr size_t kManyTabs = 256;

// Text is laid out on a 72 dpi device, so one layout unit is one point.
inline QPaintDevice* pointDevice()
{
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(2835);  // 72 dpi
        img.setDotsPerMeterY(2835);
        return img;
    }();
    return &device;
}

inline double number(const std::optional<QString>& v, double fallback)
{
    bool ok = false;
    const double d = v ? v->toDouble(&ok) : 0.0;
    return ok ? d : fallback;
}

inline QString attrOf(const std::vector<std::pair<QByteArray, QString>>& attrs, const char* name)
{
    for (const auto& [n, v] : attrs)
        if (n == name)
            return v;
    return {};
}

// The height a font gives a line of single spacing, in points: the leading
// and the ascent above the baseline, the descent below it.
struct FontLines {
    double lead = 0, ascent = 0, descent = 0;
};

// The font's line metrics as LibreOffice sets these files. It reads the
// font's hhea ascender, descender and line gap (the OS/2 typographic ones
// where the font asks for them, the Windows ones where hhea has none) at a
// reference resolution of six device units a twip, rounds each part to a
// device unit, and turns ascent plus descent, and the leading on its own,
// back into whole twips (the ascent alone too, for the baseline). Its 10-pt
// Liberation Serif line is so 11.55 pt high where the font's own figures
// make it 11.50.
FontLines fontLines(const QFont& font);

// Where a character format keeps the line metrics of its font at full size
// (a raised note reference takes the line its unscaled font would).
enum : int {
    kLineLead = QTextFormat::UserProperty + 1,
    kLineAscent,
    kLineDescent,
};

// How a run's letters are shown: as typed, all as capitals (w:caps), or
// small capitals (w:smallCaps): its small letters as capitals at 80 percent
// of the size, in the line of the full size, as LibreOffice draws them.
enum class Caps { None, All, Small };
constexpr double kSmallCapsScale = 0.8;
// The largest font size Word sets, in points.
constexpr double kLargestFontSize = 1638.0;

struct CharStyle {
    QTextCharFormat format;
    QFont font;
    FontLines lines;  // of the unscaled font
    bool hidden = false;
    Caps caps = Caps::None;
    QTextCharFormat smallFormat;  // of small capitals: the small letters' look
    // The run's font when it is a symbol font (Symbol, Wingdings), whose
    // codes the layout shows as the characters they stand for; else empty.
    QString symbolFont;
};

// The fonts the document's theme part names (a:fontScheme in
// word/theme/theme1.xml): headings' (a:majorFont) and body's (a:minorFont)
// Latin typefaces; empty where the theme names none.
struct ThemeFonts {
    QString major, minor;
};

inline const QString kThemeRelationship =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme");

struct TabStop {
    double pos = 0;
    QString type;    // left, center, right, decimal, bar
    QString leader;  // none, dot, hyphen, underscore, middleDot, heavy
};

// A framed paragraph (w:framePr): it stands at its frame's place, out of
// the text's flow, which goes on as if it were not there. Measures in
// points; a width of 0 is as wide as its text. Each anchor ("page",
// "margin", "text") says what x and y count from (where none is named, x
// from the margin, y from the top margin, as LibreOffice reads them), and
// an alignment
// (xAlign "left", "center", "right", "inside", "outside"; yAlign "top",
// "center", "bottom") takes the place of the offset.
struct Frame {
    bool on = false;
    double width = 0, height = 0, x = 0, y = 0;
    QString hAnchor, vAnchor, xAlign, yAlign;
};

struct ParaProps {
    double left = 0, right = 0, first = 0, before = 0, after = 0;
    QString lineRule = QStringLiteral("auto");
    double line = 240;  // 240ths of a line for auto, else twips
    Qt::Alignment align = Qt::AlignLeft;
    bool keepNext = false, keepLines = false, widow = false, breakBefore = false, contextual = false;
    // The space before or after is automatic (w:beforeAutospacing,
    // w:afterAutospacing): HTML's paragraph spacing, whatever w:before or
    // w:after say, and none where the paragraph's place takes it away
    // (Impl::autoSpaceInPlace).
    bool autoBefore = false, autoAfter = false;
    Frame frame;
    QString styleId;
    QString tableStyleId;  // in a table cell: the table's style (its w:tblStyle, else the default table style)
    std::vector<TabStop> tabs;
};

struct Para;
struct ParaText;  // a paragraph's text as it is gathered for Qt (LayoutParagraphs.cpp)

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
    double rules = 0;  // the width the rules above and below the cell add to its row
    double above = 0;  // of which above its text (a table's first row)
    double pad = 0;    // from the cell's left edge to its text: its left margin
    // The first cell of a vertical merge (w:vMerge "restart") that the rows
    // below continue: its text runs down over them, so its height counts in
    // the merge's last row, not in its own.
    bool mergedDown = false;
    // Of a merged cell: the rows of its merge, its own first, which it
    // keeps in order to place its lines in them.
    std::vector<const Para*> mergeRows;
    // Of a continuation: the merged cell it goes on with, and which of that
    // merge's rows this one is.
    const Cell* mergeTop = nullptr;
    size_t mergeRow = 0;
    // A cell of a merge whose rule below (above) is only drawn where the
    // row below it (its own row) begins a page: the row below, or null.
    const Para* openBelow = nullptr;
    bool openAbove = false;
};

struct LineBox {
    double height = 0;
    double baseline = 0;   // from the line's top
    double text = -1;      // how much of the height the text needs (extra spacing below may run past the body)
    int from = 0, to = 0;  // story positions [from, to)
};

// One paragraph, or the part of it up to a page break, laid out at a width.
struct Para {
    const Story* story = nullptr;
    int start = 0, end = 0;  // story positions; end is the terminating character
    int section = 0;
    ParaProps props;
    std::unique_ptr<QTextLayout> tl;
    std::vector<int> toStory;  // layout index -> story position less start (one more than the text)
    int numberLength = 0;      // a list number in front of the text (layout indexes 0 to this)
    std::vector<LineBox> lines;
    std::vector<std::pair<int, int>> notes;  // (line, footnote index)
    std::vector<Leader> leaders;             // by layout index
    // What the paragraph showed besides its own characters, which edits
    // elsewhere can change: its list number (with its tab or blank) and the
    // marks of the note references in it. A paragraph kept from the last
    // layout is laid out again when either differs now.
    QString number;
    QStringList noteMarks;
    // Its note marks were numbered again with the widths they had, so that
    // its lines stand as they stood: its text is laid out again only when
    // it is next drawn or hit (Impl::reshaped).
    bool reshape = false;
    QStringList shapedMarks;  // while it waits: the marks its laid-out text shows
    // Each mark its laid-out text shows is a number of its own look, in a
    // font whose digits share one advance: a number of as many digits takes
    // its place without moving anything.
    bool digitMarks = false;
    // Its marks were numbered again, each keeping its count of digits, and
    // noteMarks was not read again: it is read when needed (only while reshape).
    bool marksUnread = false;
    // In a list (numbered or not): its text may change the numbers of the
    // list paragraphs after it.
    bool listed = false;
    bool inCell = false;  // laid out as a cell's paragraph
    bool firstSegment = true;
    bool lastSegment = true;
    bool breakAfter = false;
    bool separator = false;  // the line above notes
    double width = 0;
    // A table row: one line as tall as its tallest cell.
    std::vector<Cell> cells;
    int table = -1;  // which table of the story (rows only)
    bool headerRow = false;
    bool cantSplit = false;  // the row goes to the next page whole (w:cantSplit)
    double minHeight = 0;    // w:trHeight
    // The last row of a vertical merge: how tall it must be for the merged
    // cell's text to end in it, after the rows above it in the merge.
    double mergeNeed = 0;
    // Set as pages are made: the row is the first of the table's on its
    // page, under the heading rows repeated there.
    bool startsPage = false;
    // A row after its table's first: the width of the table's top rule,
    // which LibreOffice draws above the row where it begins a page without
    // heading rows repeated there.
    double topRule = 0;
    double rowX = 0;  // the table's left edge from the margin
    // A row broken across pages has one line for each part; partFrom[m][c]
    // is the first line of cell c in part m, counted over the cell's
    // paragraphs. Empty for a row in one part.
    std::vector<std::vector<int>> partFrom;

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

inline double pageSide(double side, double letter)
{
    return side > 0 ? std::clamp(side, kMinPageSide, kMaxPageSide) : letter;
}

// Shrinks two opposite margins in proportion so that at least kMinText of
// the side stays between them. A negative top or bottom margin is a distance
// that the header or footer may not push (its size is what counts).
inline void leaveText(double& a, double& b, double side)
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

// Where pagination stood when a page began, so that it can go on again from
// there: the flow index and line it was at and what the gap before the
// next paragraph depends on.
struct Resume {
    bool valid = false;  // a page that was empty when pagination came to it (not a blank page for a section's parity)
    size_t i = 0;
    int k = 0;
    int section = -1;
    double y = 0, prevAfter = 0;
    QString prevStyle;
    bool prevContextual = false;
    bool softTop = false;
};

struct Page {
    int section = 0;
    int number = 1;
    bool firstOfSection = false;
    QRectF body;
    double notesTop = 0, notesHeight = 0;
    std::vector<Placed> lines, notes, header, footer;
    std::vector<Placed> frames;  // the main text's framed paragraphs on the page
    std::vector<int> footnotes;
    int noteFrom = 0;  // the first note begins at this line of it (the ones before are on the page before)
    int noteTo = -1;   // the last note ends before this line of it (-1: at its end; the rest goes on over)
    std::vector<std::unique_ptr<Para>> own;  // the separator paragraph (headers and footers are the layout's)
    QString headerPart, footerPart;
    Resume resume;
    // The last flow index pagination had looked at when this page was
    // done (its own and all before): an edit of the flow after it leaves
    // this page and the ones before it as they are.
    size_t reach = 0;
    bool repeatsRows = false;  // shows a table's heading rows again

    // Empties what pagination fills in, so that the page can be laid out
    // again from its start; its place, number and section stay.
    void clearFlow()
    {
        lines.clear();
        frames.clear();
        footnotes.clear();
        notesHeight = 0;
        notes.clear();
        own.clear();
        repeatsRows = false;
        noteFrom = 0;
        noteTo = -1;
    }
};

// The main text's note references, by position: (endnote, index among the
// footnotes or among the endnotes).
class NoteRefs {
public:
    using Entry = std::pair<int, std::pair<bool, int>>;
    using const_iterator = std::vector<Entry>::const_iterator;
    const_iterator begin() const { return list_.begin(); }
    const_iterator end() const { return list_.end(); }
    const_iterator lower_bound(int pos) const
    {
        return std::lower_bound(list_.begin(), list_.end(), pos, [](const Entry& e, int p) { return e.first < p; });
    }
    const_iterator find(int pos) const
    {
        auto it = lower_bound(pos);
        return it != end() && it->first == pos ? it : end();
    }
    void clear() { list_.clear(); }
    // In the order of their positions.
    void append(int pos, bool endnote, int index) { list_.push_back({pos, {endnote, index}}); }
    bool anyIn(int from, int to) const
    {
        auto it = lower_bound(from);
        return it != end() && it->first < to;
    }
    // The references in [from, to) go and those after move by `by`, the
    // footnotes among them from index notesFrom on by indexBy; with
    // `added`, a footnote reference of index `index` comes at `at`.
    void replace(int from, int to, int by, int notesFrom, int indexBy, bool added, int at, int index)
    {
        auto first =
            std::lower_bound(list_.begin(), list_.end(), from, [](const Entry& e, int p) { return e.first < p; });
        auto last = first;
        while (last != list_.end() && last->first < to)
            ++last;
        first = list_.erase(first, last);
        for (auto it = first; it != list_.end(); ++it) {
            it->first += by;
            if (!it->second.first && it->second.second >= notesFrom)
                it->second.second += indexBy;
        }
        if (added)
            list_.insert(
                std::lower_bound(list_.begin(), list_.end(), at, [](const Entry& e, int p) { return e.first < p; }),
                {at, {false, index}});
    }
    // The references from pos on move by `by` with the text.
    void shift(int pos, int by)
    {
        for (auto it =
                 std::lower_bound(list_.begin(), list_.end(), pos, [](const Entry&e, int p) { return e.first < p; });
             it != list_.end(); ++it)
            it->first += by;
    }

private:
    std::vector<Entry> list_;
};

// What the positions [base, base + hidden.size()) of a story show in place
// of their characters.
struct Display {
    int base = 0;
    std::vector<char> hidden;
    bool hiddenAt(int pos) const { return hidden[size_t(pos - base)] != 0; }
    std::map<int, QString> subst;   // text shown in place of the character at a position
    std::map<int, QString> before;  // marks shown before the character at a position (bookmark brackets)
    // Inline shapes with their size in points (a width of 0: as wide as the column).
    std::map<int, QSizeF> shapes;
};

struct PageContext {
    QString page, pages, sectionPages;
};

struct DocumentLayout::Impl {
    explicit Impl(DocumentModel& m) : doc(m) {}

    DocumentModel& doc;
    quint64 laidOutAt = ~quint64(0);
    std::vector<Section> sections;
    std::vector<std::unique_ptr<Para>> flow;                // main text and endnotes, in order
    std::vector<std::vector<std::unique_ptr<Para>>> notes;  // per footnote
    std::vector<Page> pages;
    std::map<std::tuple<quint32, QString, QString>, CharStyle> charStyles;
    // List labels' looks, by the mark's run and styles, list and level.
    std::map<std::tuple<quint32, QString, QString, int, int>, CharStyle> labelStyles;
    double defaultTab = 36;
    bool evenOdd = false;
    ViewOptions view;
    std::vector<QString> footnoteMarks, endnoteMarks;
    NoteRefs mainRefs;
    // The flow's main-text paragraphs are flow[0, mainFlowEnd); the endnotes follow.
    size_t mainFlowEnd = 0;
    // The rule over the footnotes: 0.5 points with 2.85 points of space
    // above and below it (124 twips), whatever the separator note holds.
    double separatorHeight = 6.2;

    // ------------------------------------------------------------ formatting

    QString paraStyleOf(const Story& st, int mark);
    // A run's look in a paragraph of paraStyle, in a table of tableStyle
    // (empty outside tables).
    const CharStyle& charStyle(quint32 run, const QString& paraStyle, const QString& tableStyle = QString());
    // The look of a list label: the paragraph mark's run (run, paraStyle,
    // tableStyle as charStyle takes them) under the level's own w:rPr.
    const CharStyle& labelStyle(quint32 run, const QString& paraStyle, const QString& tableStyle, int numId, int level);
    // The run properties of a run in a paragraph of paraStyle, in a table of
    // tableStyle: the defaults under the styles under its own.
    PropertyBag runProps(quint32 run, const QString& paraStyle, const QString& tableStyle);
    CharStyle styleOfProps(const PropertyBag& bag);
    // The family a theme font name (w:asciiTheme="minorHAnsi") stands for;
    // empty for an empty name. The theme part is read once.
    QString themeFont(const QString& name);
    const ThemeFonts& themeFonts();
    std::optional<ThemeFonts> theme;

    // Tab stops while the style chain adds them up, by position in
    // hundredths of a point: a stop at the same place replaces the one before.
    using TabStops = std::map<qint64, TabStop>;

    static void mergeTabs(TabStops& tabs, const pugi::xml_node& tabsNode);
    static void mergeTabs(TabStops& tabs, const PropertyBag& bag);

    // By paragraph formatting and the style of the table the paragraph is in.
    std::map<std::pair<quint32, QString>, ParaProps> paraPropsCache;

    const ParaProps& paraProps(const Story& st, int mark);
    ParaProps computeParaProps(const Story& st, int mark);
    // The automatic space of a paragraph, 14 points (5 where the settings
    // turn HTML's spacing off, w:doNotUseHTMLParagraphAutoSpacing).
    double autoSpacing = 14.0;
    // Automatic space goes where LibreOffice takes it away: before the main
    // text's first paragraph and a cell's first, after a cell's last, and
    // between two paragraphs of one list (w:numId), each side that is
    // automatic. The paragraph [p, mark] of st; firstInCell and lastInCell
    // tell its place in a table cell.
    void autoSpaceInPlace(const Story& st, int p, int mark, bool firstInCell, bool lastInCell, ParaProps& props);

    // ------------------------------------------------------------ what a story shows

    Display display(const Story& st, const PageContext* ctx, int from, int to);
    // The mark a note reference or note mark character at pos shows in its
    // place; nothing for one shown as it is.
    std::optional<QString> noteMarkShown(const Story& st, int pos);

    // ------------------------------------------------------------ paragraphs

    bool inCell = false;  // laying out a cell's paragraphs: no table rows are looked for

    // Tables: the current table's grid and borders, from its first row.
    struct TableState {
        int id = -1;
        QString styleId;  // w:tblStyle, else the default table style
        std::vector<double> grid;
        double indent = 0;
        std::map<QString, Border> borders;  // top, left, bottom, right, insideH, insideV
        // The cells' left and right margins (w:tblCellMar of the table, else
        // of its style), which a cell's own w:tcMar overrides.
        double marginLeft = kCellPad, marginRight = kCellPad;
        std::vector<Para*> headerRows;
        // Vertical merges still open, by the grid column they begin at:
        // the rows they take so far (the first holds the merged cell) and
        // that cell's index in it.
        struct Merge {
            std::vector<std::pair<Para*, size_t>> rows;  // each row and the merge's cell in it
            double above = 0;                            // the height of the rows before the last
            double text = -1;                            // the height of the merged cell's text, once measured
        };
        std::map<size_t, Merge> merges;
    };
    TableState table;
    int tableCount = 0;

    static Border borderOf(const pugi::xml_node& n);
    // The left and right widths of a w:tblCellMar or w:tcMar (its XML, or
    // its children's), where it gives them; left and right keep theirs
    // elsewhere.
    static void readMargins(const pugi::xml_node& mar, double& left, double& right);
    static void readMargins(const QByteArray& inner, double& left, double& right);
    static void readBorders(std::map<QString, Border>& out, const QByteArray& inner);
    // The table that row begins, in a text of the width given: its grid,
    // borders, margins and where it stands.
    void startTable(const Special& row, double width);

    // Lays out the table row that begins at p; answers the position after it.
    int buildRow(const Story& st, int p, int to, double width, const PageContext* ctx, int section,
                 std::vector<std::unique_ptr<Para>>& out);

    std::map<int, std::vector<Para*>> headerRowsOf;

    // Rows across pages. The number of lines of a cell, and the height
    // lines [from, to) of it take with the space before and after of the
    // paragraphs that begin and end among them.
    // A row's part in the vertical merges of its table: the merges it goes
    // on with (grid column, cell) and those it begins.
    void mergeDown(Para& row, const std::vector<std::pair<size_t, size_t>>& restarts,
                   const std::vector<std::pair<size_t, size_t>>& continued);
    static int cellLines(const Cell& c);
    static double cellHeight(const Cell& c, int from, int to);
    // The height of one part of a broken row: its tallest cell with its rules.
    static double partHeight(const Para& row, size_t part);
    // The row in one part again, as tall as buildRow made it.
    static void joinRow(Para& row);
    // The last row of a vertical merge broken by a page, placed at the top
    // of a page or not (atTop): it grows so that the merged cell's lines
    // that go on below the break end in it.
    static void growForBrokenMerge(Para& row, bool atTop);
    // Breaks the row's last part where room runs out: each cell keeps the
    // lines that fit in room and the rest make a new last part. False where the row may not break
    // or no cell has a line that fits.
    bool splitRow(Para& row, double room);
    // Undoes the last break of a row.
    static void mergeLastParts(Para& row);
    // The height of the heading rows a table repeats above row on a page
    // that begins with it.
    double repeatedHeight(const Para& row, const Page& page);
    // Readies part k of a row for a page where it would stand at top: a
    // row placed from its start is whole again, and a part taller than the
    // room left on the page is broken. Answers the height of the heading
    // rows repeated above it.
    double fitRow(Para& row, int k, const Page& page, double top);

    // Lays out the paragraphs of [from, to) of a story, splitting them at
    // page breaks; ctx gives the page fields of a header or footer. A
    // paragraph the last layout made and no edit touched is taken over.
    void buildParas(const Story& st, int from, int to, double width, const PageContext* ctx, int section,
                    std::vector<std::unique_ptr<Para>>& out);
    // Lays out one paragraph (or its segment) in steps: its text gathered,
    // Qt's text option with its tab stops set, the text broken into lines,
    // the lines made to cover it, its tab leaders found.
    void layoutPara(Para& para, const Display& disp, int mark);
    // The steps of layoutPara. The text gathered: a list paragraph's number
    // (then its tab or blank, in the mark's formatting), and the characters
    // of para shown in the display, with the marks it shows before them
    // and its shapes each as one widened blank.
    void addListNumber(Para& para, int mark, ParaText& t);
    void gatherText(Para& para, const Display& disp, ParaText& t);
    void addShownMarks(Para& para, const Display& disp, int i, ParaText& t);
    void addShape(Para& para, const CharStyle& cs, const QSizeF& size, int i, ParaText& t);
    // Whether custom tab stops were given to Qt, and the farthest
    // right-aligned one.
    struct TabsSet {
        bool any = false;
        double rightTabReach = 0.0;
    };
    TabsSet setTextOption(Para& para, bool customStops);
    static void breakLines(Para& para, const ParaText& t, const FontLines& markLines, const TabsSet& tabs);
    // The number a list paragraph shows before its text, with the tab or
    // blank after it (tab says which); empty when it shows none.
    QString listNumber(const Story& st, int mark, bool* tab = nullptr, bool* listed = nullptr);
    // The lines of a main-text paragraph that hold footnote references.
    void findNoteLines(Para& para);
    // The note marks shown in [from, to) of a story, in order.
    QStringList noteMarksIn(const Story& st, int from, int to);
    // Whether the note marks shown in [from, to) are marks, read without
    // making the list.
    bool noteMarksAre(const Story& st, int from, int to, const QStringList& marks);
    // A paragraph whose note marks were numbered again, `by` characters
    // after where it was laid out: how it keeps its lines. Marks that read
    // as before keep everything; marks of their own look as wide as the old
    // ones keep the lines and wait to be laid out until shown (Lazy); others
    // are laid out now, kept only when they break into the same lines
    // (Now, with the paragraph laid out in `fresh`); else its lines change.
    // Unread: the numbers of its marks changed, each keeping its digits, in
    // a paragraph of digitMarks: its lines stand and its marks are read later.
    enum class MarksKeep { Same, Lazy, Now, Lines, Unread };
    // `now` are the marks it shows from now on.
    MarksKeep keepLinesForMarks(const Para& p, int by, std::unique_ptr<Para>& fresh, QStringList& now);
    // Applies what keepLinesForMarks answered to the paragraph, moved.
    void applyMarksKeep(Para& p, MarksKeep keep, std::unique_ptr<Para>& fresh, QStringList& now);
    // A character's advance in a mark's font, kept per font: renumbering
    // looks at the same few digits in one or two fonts.
    double markAdvance(const QFont& font, QChar c);
    // Whether the paragraph's marks are digitMarks, in its laid-out text.
    bool marksOfDigits(const Para& p);
    std::vector<std::pair<QFont, std::map<char16_t, double>>> markAdvances;
    // The paragraph laid out again at its place, as buildParas lays it out.
    std::unique_ptr<Para> laidOutAgain(const Para& p);
    // Lays a paragraph waiting since its marks were renumbered out before
    // its text is drawn or measured.
    void reshaped(Para& p);

    // ------------------------------------------------------------ what the last layout made

    // A paragraph of the last layout (its segments) that no edit since has
    // touched, its positions moved to where its text now stands.
    struct KeptParagraph {
        int start = 0, mark = 0;
        size_t first = 0, count = 0;  // its segments in KeptParagraphs::segments
    };
    // By story, in the order of their text; buildParas asks for them in that
    // order too, so each story's list is read once from its front (next).
    // The segments of all of them lie in one list, in order.
    struct KeptParagraphs {
        std::vector<KeptParagraph> list;
        std::vector<std::unique_ptr<Para>> segments;
        size_t next = 0;
    };
    std::map<const Story*, KeptParagraphs> kept;
    // What the last layout was made from: the edit counts of the stories
    // whose paragraphs it keeps, and what all paragraphs depend on.
    struct Made {
        bool valid = false;
        quint64 formatEdits = 0, styleEdits = 0;
        // The change count of everything but the main text, and how many
        // note marks the footnotes' text had.
        quint64 otherEdits = 0;
        size_t footnoteMarks = 0;
        double defaultTab = 0;
        bool evenOdd = false;
        std::map<const Story*, quint64> storyEdits;
    };
    Made made;
    // Takes the paragraphs of the last layout that still hold into `kept`.
    void keepUntouched(std::vector<std::unique_ptr<Para>>& old);
    // A kept paragraph that fits where [p, mark] is laid out now at width;
    // its segments go to out.
    bool takeKept(const Story& st, int p, int mark, double width, int section, std::vector<std::unique_ptr<Para>>& out);

    // Header and footer paragraphs as laid out for a page context, by part;
    // kept while the part's story, the formats and the view stay the same.
    struct LaidOutPart {
        quint64 edits = 0;
        std::map<std::tuple<double, QString, QString, QString>, std::vector<std::unique_ptr<Para>>> byContext;
    };
    std::map<QString, LaidOutPart> headerCache;
    static double natural(const QFont& f);
    double paraHeight(const Para& p) const;

    // ------------------------------------------------------------ sections and notes

    void readSections();
    void readSettings();
    int sectionAt(int pos) const;

    // The marks the notes show: numbered in the order of their references,
    // restarting per section where the settings ask it.
    void numberNotes();
    // How a section numbers its footnotes or endnotes, read once a numbering.
    struct NoteNumbering {
        bool restartEachSection = false;
        int start = 1;
        QString format;
        std::vector<QString>* texts = nullptr;  // the format's marks, by number
    };
    std::map<int, NoteNumbering> noteNumbering[2];  // by section
    const NoteNumbering& numberingOf(bool endnote, int section);
    // The marks numbers show, by number format, for numbers below kCachedMarks.
    static constexpr int kCachedMarks = 100000;
    std::map<QString, std::vector<QString>> markTexts;
    QString markText(const NoteNumbering& how, int n);
    // Each footnote's number and the section of its reference.
    std::vector<int> footnoteNumbers, footnoteSections;
    // The numbers again after the main text's [from, oldTo) became `by`
    // longer and the footnote `index` came (its reference at `at`) or
    // went: the later footnotes whose marks changed go to renumbered.
    // False where the references do not read as that change.
    // sameDigits tells for each renumbered footnote whether its old and new
    // marks are numbers of as many digits.
    bool renumberFootnotes(int from, int oldTo, int by, int at, bool added, int index, std::vector<size_t>& renumbered,
                           std::vector<char>* sameDigits = nullptr);

    // ------------------------------------------------------------ pages

    const std::vector<std::unique_ptr<Para>>& headerParas(const QString& part, int section, const PageContext& ctx);
    QString headerPartFor(const Page& page, bool footer) const;

    // The top left corner on the page of a framed paragraph of a page of
    // section sec: anchored to the text, it counts from anchorTop (the top
    // of the paragraph after it); margin is the box inside the margins.
    QPointF framePlace(const Para& p, const Section& sec, const QRectF& margin, double anchorTop) const;
    // Places header and footer paragraphs of a page; answers their heights.
    std::pair<double, double> placeHeaderFooter(Page& page, const PageContext& ctx);
    PageContext contextFor(const Page& page, int pageCount, int sectionPages) const;
    void startPage(int section, bool firstOfSection);
    // Lines [from, to) of a note (to -1: to its end): their height with the
    // space around its paragraphs, less the space under the last one's text.
    double notePart(int index, int from, int to) const;
    // The space under the text of a note's last line (its spacing below the
    // text and its paragraph's space after).
    double noteAfter(int index) const;
    // The height a note adds to the notes of a page after the note prev (-1:
    // none there yet).
    double noteRoom(int prev, int index) const;
    // The notes of a page as lines are added to it: a note that does not fit
    // whole keeps its first lines there and goes on at the foot of the next
    // page, or moves there whole; the notes after it follow it there.
    struct NotesOnPage {
        double height = 0;                     // of the notes at the foot of the page
        int last = -1;                         // the page's last note
        bool over = false;                     // a note goes on over the page
        std::vector<std::pair<int, int>> cut;  // (note, its lines on this page: 0 for none)
        double most = 0;                       // the most the notes may take of the body
    };
    NotesOnPage notesOn(const Page& page, bool over) const;
    // Adds the notes whose references a line holds, with room for notes under
    // the line's text; false where the line must go over with them. A line
    // that stands on the page whatever its notes need (the first of an empty
    // page: `placed`) keeps the notes that fit, and the others go on whole at
    // the foot of the next page, as LibreOffice sets such a page.
    bool addLineNotes(const Para& p, int line, double room, NotesOnPage& on, bool placed = false) const;
    // Places a placed line's notes on the page, or keeps them for the next one.
    void placeLineNotes(const Para& p, int line, const NotesOnPage& on, Page& page,
                        std::vector<std::pair<int, int>>& over) const;
    // A new page takes the notes that went on over the page before, first.
    void takeOverNotes(Page& page, std::vector<std::pair<int, int>>& over) const;

    struct Mark {
        size_t para;
        size_t lines, footnotes;
        double notesHeight;
        size_t over;
        int noteTo;
    };

    // What changed in the flow since the last pagination: the entries
    // [from, to) are new, and the ones after them are the last layout's,
    // `shift` places further on.
    struct Repaginate {
        size_t from = 0, to = 0;
        std::ptrdiff_t shift = 0;
        // The footnotes from this index on moved by noteShift places (a
        // note inserted or removed before them).
        int notesFrom = std::numeric_limits<int>::max();
        int noteShift = 0;
        // Further runs of new entries after [from, to), in order: the last
        // layout's entries after each stand `shift` places further on
        // (counting every run before it).
        struct Run {
            size_t from = 0, to = 0;
            std::ptrdiff_t shift = 0;
        };
        std::vector<Run> later;
    };
    // Paginates the flow; with `again`, from the page where the flow first
    // differs from the last pagination's, taking over the last pages from
    // where a new page begins as the old one began, up to the page that
    // reaches the next run of new entries. The pages made anew are the
    // ranges [from, to) of `remade`, in order.
    void paginate(const Repaginate* again = nullptr);
    struct Paginator;  // pagination's state and steps (LayoutPages.cpp)
    std::vector<std::pair<size_t, size_t>> remade;
    // Notes, vertical alignment and headers of the pages made anew; the
    // headers of all pages when the page counts they may show changed.
    void finishPages();
    std::vector<int> finishedSectionPages;  // pages per section at the last finish
    void build();
    // What every partial layout below asks first: the last layout's pages
    // stand, made with the formats, styles and view there are now.
    bool pagesHold() const;
    // And then, reading the settings again: the default tab and the even and
    // odd headers are as the last layout read them, and every section's text
    // stands at the top of its page (text aligned on its page moves with
    // every line the page gains).
    bool pageSettingsHold();
    // Lays out again only what an edit of the main text touched, when all
    // else the layout read is as it was; false when a full build is needed.
    bool buildAgain();
    // The same for an edit of one footnote's text: that note is laid out
    // again and the pages from the one that placed its reference.
    bool buildNoteAgain();
    // The same for a footnote reference added or removed with its note:
    // the paragraphs around the reference, the notes whose numbers changed
    // and the main-text paragraphs that show them are laid out again.
    bool buildRefAgain();
    // The same for changes of the main text far apart from one another in
    // one step (an undo that puts back a note's reference and its entry in
    // the bibliography): each run of paragraphs they touched is laid out
    // again on its own, at most one of them with a footnote reference that
    // came or went, and the pages from each run while they move.
    bool buildApartAgain();
    struct ApartRelay;  // buildApartAgain's state and steps (LayoutPages.cpp)
    // The changes of the main text since edit count `since`, which lie in
    // [from, oldTo) of the text as it stood then, in runs of paragraphs with
    // paragraphs no change touched between them: for each run, its stretch
    // [from, oldTo) as it stood then, now delta longer, and the first
    // position of its first paragraph. False when they are not so apart.
    struct Apart {
        int from = 0, oldTo = 0, delta = 0, start = 0;
    };
    bool changesApart(quint64 since, int from, int oldTo, int newTo, std::vector<Apart>& out) const;
    // Lays out again the main text's paragraphs that the change of
    // [from, oldTo) into [from, newTo) touched, when no note reference,
    // section break, table or list is among them and they end before
    // `limit`; the text after them moves. Answers the new entries of the
    // flow; the replaced ones go to `gone`.
    bool relayText(int from, int oldTo, int newTo, int limit, Repaginate::Run& out,
                   std::vector<std::unique_ptr<Para>>& gone);
    // The same for a change that adds or removes one footnote reference
    // with its note (the footnotes' text [nFrom, nOldTo) became [nFrom,
    // nNewTo)): the notes are numbered again, and those and the paragraphs
    // whose marks changed are laid out again, all before `limit`. A
    // renumbered reference at or past `limit` is left for the caller: the
    // last of them is the footnote `later` (else -1).
    bool relayRef(int from, int oldTo, int newTo, int nFrom, int nOldTo, int nNewTo, int limit, Repaginate& out,
                  int& later, std::vector<std::unique_ptr<Para>>& gone);
    struct RefRelay;  // relayRef's state and steps (LayoutPages.cpp)
    // The main-text paragraphs that a change of [from, oldTo) of the text
    // touched, [first, last) of the flow: those from the first that ends at
    // or after the change to the last that begins at or before its end,
    // with all their segments.
    std::pair<size_t, size_t> touchedParas(int from, int oldTo) const;
    static void shiftPara(Para& p, int by);
    // Puts the fresh paragraphs in place of flow[f, l) of the main text;
    // answers the ones replaced, which pages may still show until they are
    // paginated again.
    std::vector<std::unique_ptr<Para>> spliceFlow(size_t f, size_t l, std::vector<std::unique_ptr<Para>>& fresh);
    void update();
    // For the queries: per page, the end of the main text shown on it and
    // on the pages before it (-1 before any).
    std::vector<int> pageMainEnd;
    bool repeatedRows = false;
    void indexPages();
    // The first page (from 0) that may show main-text position pos on; 0
    // when heading rows repeated on pages make positions come back.
    size_t firstPageReaching(int pos) const;

    // ------------------------------------------------------------ queries

    static constexpr double kCellPad = 108 * kTwip;

    // The lines a placed line stands for: itself, or the lines of a table row's cells.
    static std::vector<Placed> expand(const Placed& pl);

    // The same, one by one, without making a list.
    // The story positions [from, to) a placed body line may show: its own,
    // or for a part of a table row broken across pages the whole row's, as
    // the row's cells keep their lines in cell order, not in the order of
    // the parts.
    static std::pair<int, int> spanOf(const Placed& pl)
    {
        const Para& p = *pl.para;
        if (!p.cells.empty()) {
            // A row that begins a page, or goes on over one, shows the
            // lines of the cells merged down into it that go on there.
            int from = p.lines.front().from;
            for (const Cell& c : p.cells)
                if (c.mergeTop && (p.startsPage || p.lines.size() > 1))
                    from = std::min(from, c.mergeTop->mergeRows.front()->lines.front().from);
            return {from, p.lines.back().to};
        }
        const LineBox& b = p.lines[size_t(pl.line)];
        return {b.from, b.to};
    }

    template <class F>
    static void forEachPlaced(const Placed& pl, F&& f)
    {
        if (pl.para->cells.empty()) {
            f(pl);
            return;
        }
        const Para& row = *pl.para;
        const size_t part = size_t(pl.line);
        for (size_t c = 0; c < row.cells.size(); ++c) {
            const Cell& cell = row.cells[c];
            // A vertically merged cell's lines go with the rows of the merge
            // on each page: those the page's first of its rows holds.
            // Each part of a broken row goes on with them on its new page.
            if (cell.mergedDown) {
                forEachMerged(cell, part, pl.x + row.rowX + cell.x + cell.pad, pl.y, f);
                continue;
            }
            if (cell.mergeTop) {
                if (row.startsPage || part > 0)
                    forEachMerged(*cell.mergeTop, mergePartOf(*cell.mergeTop, cell.mergeRow, part),
                                  pl.x + row.rowX + cell.x + cell.pad, pl.y, f);
                continue;
            }
            // The cell's lines in this part of the row (all of them in a row of one part).
            const int from = part < row.partFrom.size() ? row.partFrom[part][c] : 0;
            const int to = part + 1 < row.partFrom.size() ? row.partFrom[part + 1][c] : cellLines(cell);
            double y = pl.y + (part == 0 ? cell.above : 0.0);
            int first = 0;
            for (const auto& cp : cell.paras) {
                const int n = int(cp->lines.size());
                const int a = std::max(from, first), b = std::min(to, first + n);
                if (a < b) {
                    y += a == first && cp->firstSegment ? cp->props.before : 0;
                    for (int k = a; k < b; ++k) {
                        forEachPlaced({cp.get(), k - first, pl.x + row.rowX + cell.x + cell.pad, y}, f);
                        y += cp->lines[size_t(k - first)].height;
                    }
                    y += b == first + n && cp->lastSegment ? cp->props.after : 0;
                }
                first += n;
            }
        }
    }

    // The parts of a vertical merge's rows, row by row, each part of a row
    // broken across pages on its own: its height, and whether it begins a
    // page (a row placed at a page's top, or a row's part after a break).
    struct MergePart {
        double height;
        bool startsPage;
    };
    static std::vector<MergePart> mergeParts(const Cell& merged)
    {
        std::vector<MergePart> parts;
        for (size_t r = 0; r < merged.mergeRows.size(); ++r) {
            const Para& row = *merged.mergeRows[r];
            for (size_t m = 0; m < row.lines.size(); ++m)
                parts.push_back({row.lines[m].height, m > 0 || (r > 0 && row.startsPage)});
        }
        return parts;
    }
    // Which of those parts part `part` of the merge's row `row` is.
    static size_t mergePartOf(const Cell& merged, size_t row, size_t part)
    {
        size_t n = part;
        for (size_t r = 0; r < row; ++r)
            n += merged.mergeRows[r]->lines.size();
        return n;
    }

    // The lines of a vertically merged cell that stand in its merge's row
    // parts from part `from` up to the next that begins a page, placed from
    // y at x: a line stands in the first part that it ends in. Below a page
    // break the lines follow one another from the top of the part that
    // begins the page, as LibreOffice breaks such a cell.
    template <class F>
    static void forEachMerged(const Cell& merged, size_t from, double x, double y, F&& f)
    {
        const std::vector<MergePart> parts = mergeParts(merged);
        size_t to = from + 1;
        while (to < parts.size() && !parts[to].startsPage)
            ++to;
        std::vector<double> bottoms;
        double sum = 0;
        for (const MergePart& part : parts)
            bottoms.push_back(sum += part.height);
        double top = merged.above, base = 0;
        bool first = true;
        size_t home = 0;  // the lines' parts only grow, as the lines go down
        for (const auto& cp : merged.paras) {
            top += cp->firstSegment ? cp->props.before : 0;
            for (size_t k = 0; k < cp->lines.size(); ++k) {
                const double h = cp->lines[k].height;
                while (home + 1 < parts.size() && top + h > bottoms[home] + 0.01)
                    ++home;
                if (home >= from && home < to) {
                    if (first && from > 0)
                        base = top;
                    first = false;
                    forEachPlaced({cp.get(), int(k), x, y + top - base}, f);
                }
                top += h;
            }
            top += cp->lastSegment ? cp->props.after : 0;
        }
    }

    template <class F>
    void forEachLine(F f)
    {
        for (size_t pg = 0; pg < pages.size(); ++pg) {
            Page& page = pages[pg];
            for (auto* list : {&page.lines, &page.frames, &page.notes, &page.header, &page.footer})
                for (const Placed& outer : *list)
                    for (const Placed& pl : expand(outer))
                        if (!pl.para->separator && !f(int(pg) + 1, pl))
                            return;
        }
    }

    static int layoutIndex(const Para& p, int pos);
};

}  // namespace quillo::word::layout
