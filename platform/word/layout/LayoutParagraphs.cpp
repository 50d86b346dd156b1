// Paragraphs laid out: a story's text from one position to another split into
// paragraphs (and table rows), each broken into lines at its width with Qt's
// text layout, with list numbers, tabs and their leaders, inline shapes and
// the lines that hold footnote references.
#include "platform/word/layout/LayoutInternals.h"

#include "platform/word/layout/SymbolFonts.h"

#include "platform/word/model/Numbering.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

// Qt scales tab positions by the device's resolution over this one.
Q_GUI_EXPORT int qt_defaultDpiY();

namespace quillo::word::layout {

namespace {

// Qt looks for the end of a word before it breaks a word wider than the
// line, so each line of a very long word would cost the rest of the word and
// the word the square of its length. A line that starts in a word longer
// than this is broken anywhere first; when the word ends on that line after
// all, the line is broken again at word boundaries, which costs one line as
// the word then fits. Either way the line is the one Qt's breaking at word
// boundaries (or anywhere in a word that cannot fit) gives.
constexpr int kLongWord = 256;

// Whether a text has more than kLongWord characters in a row between
// blanks, which a word longer than kLongWord needs; most paragraphs do not,
// and their breaks are not looked for.
bool mayHoldLongWord(const QString& text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar::LineSeparator ? 0 : run + 1;
        if (run > kLongWord)
            return true;
    }
    return false;
}

// The line break opportunities of a text, ascending; none for a text that
// cannot hold a long word.
std::vector<int> lineBreaks(const QString& text)
{
    std::vector<int> out;
    if (text.size() <= kLongWord || !mayHoldLongWord(text))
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

// Qt keeps a glyph's advance in 64ths of a point, cut down from the font's
// own (its horizontal metrics in font units, scaled to the size), so that a
// line's text measures up to a 64th of a point a glyph short; LibreOffice
// fits a line by the font's own advances ("canal tannery" in 12-point
// Liberation Serif is 64.29 points, which Qt measures 64.20). What Qt cuts
// off each glyph of a font at a size, by glyph index.
const std::vector<float>& advanceCuts(const QRawFont& font)
{
    static std::map<std::tuple<QString, QString, qreal>, std::vector<float>> known;
    auto [at, added] = known.try_emplace({font.familyName(), font.styleName(), font.pixelSize()});
    if (!added)
        return at->second;
    const QByteArray head = font.fontTable("head"), hhea = font.fontTable("hhea"), hmtx = font.fontTable("hmtx");
    if (head.size() < 20 || hhea.size() < 36)
        return at->second;
    const auto u16 = [](const QByteArray& table, qsizetype offset) {
        return qFromBigEndian<quint16>(table.constData() + offset);
    };
    const double unitsPerEm = u16(head, 18);
    const qsizetype metrics = std::min<qsizetype>(u16(hhea, 34), hmtx.size() / 4);
    if (unitsPerEm <= 0)
        return at->second;
    std::vector<float>& cuts = at->second;
    cuts.resize(size_t(metrics));
    for (qsizetype g = 0; g < metrics; ++g) {
        const double exact = u16(hmtx, 4 * g) * font.pixelSize() / unitsPerEm * 64.0;
        cuts[size_t(g)] = float((exact - std::floor(exact)) / 64.0);
    }
    return cuts;
}

// The most Qt's measure of n glyphs can fall short of their own advances.
double mostCut(int glyphs) { return glyphs / 64.0; }

// The end of a line's text before its trailing blanks.
int textEnd(const QTextLayout& layout, const QTextLine& line)
{
    const int start = line.textStart();
    int end = start + line.textLength();
    while (end > start && layout.text().at(end - 1).isSpace())
        --end;
    return end;
}

// The width of a line's text less its trailing blanks by the font's own
// advances, from Qt's measure of it: the measure where it cannot fall short
// by enough to matter against width.
double ownAdvance(const QTextLine& line, int end, double measured, double width)
{
    const int start = line.textStart();
    if (end == start || measured + mostCut(end - start) <= width + 0.01)
        return measured;
    double cut = 0;
    for (const QGlyphRun& run : line.glyphRuns(start, end - start)) {
        const std::vector<float>& cuts = advanceCuts(run.rawFont());
        for (const quint32 g : run.glyphIndexes())
            cut += g < cuts.size() ? cuts[g] : 0.0f;
    }
    return measured + cut;
}

// A line whose text runs past width by the font's own advances gives up its
// last word, and is still aligned within width; a line of one word keeps it.
// A justified line is measured before it is spread.
void fitOwnAdvances(const QTextLayout& layout, QTextLine& line, double width)
{
    const int start = line.textStart();
    const int end = textEnd(layout, line);
    if (ownAdvance(line, end, line.naturalTextWidth(), width) <= width + 0.01)
        return;
    const QString& text = layout.text();
    int cut = end;  // after the blanks before the last word
    while (cut > start && !text.at(cut - 1).isSpace())
        --cut;
    if (cut > start)
        line.setNumColumns(cut - start, width);
}

// Qt counts the last glyph's overhang, rounded up to a whole point at the
// layout's resolution, as part of a line; LibreOffice fits a line by the
// advance of its text alone. Lays the line out at width, or at the point
// more where that takes more text and the text it then holds still ends
// within the width; answers the room it took. The wider try comes first: a
// line is then laid out twice, and a third time only where the point helps.
double breakByAdvance(QTextLayout& layout, QTextLine& line, double width, const std::vector<int>& breaks)
{
    breakLine(layout, line, width + 1.0, breaks);
    const int wider = line.textLength();
    const int end = textEnd(layout, line);
    const bool fits =
        ownAdvance(line, end, line.cursorToX(end) - line.cursorToX(line.textStart()), width) <= width + 0.01;
    breakLine(layout, line, width, breaks);
    if (wider <= line.textLength() || !fits)
        return 0.0;
    breakLine(layout, line, width + 1.0, breaks);
    return 1.0;
}

// A right or centred tab whose text cannot fit between where the tab starts
// and its stop gets no width from Qt, so that text would run on straight
// after the text before it ("TITLE1"). Word moves such a tab and what follows
// it to the next line, where the stop aligns it again. The line ends before
// the first tab that takes no room (a tab at the line's start stays); Qt
// keeps the tab as the line's trailing blank, so the next line is placed at
// the stop instead. Answers the index of that tab, or -1.
int wrapCrowdedTab(QTextLine& line, double width, const std::vector<int>& tabsAt)
{
    const int start = line.textStart();
    const int end = start + line.textLength();
    for (const int at : tabsAt) {
        if (at <= start || at >= end)
            continue;
        if (line.cursorToX(at + 1) - line.cursorToX(at) < 0.01) {
            line.setNumColumns(at - start, width);
            return at;
        }
    }
    return -1;
}

// The custom stop a tab that starts at x (from the margin) runs to.
std::optional<TabStop> stopAfter(const ParaProps& pp, double at)
{
    for (const TabStop& t : pp.tabs)
        if (t.type != QLatin1String("bar") && t.pos > at + 0.01)
            return t;
    return std::nullopt;
}

// A line that starts with a tab moved there from the line before: its
// text ends at a right stop or is centred on a centred one, when no
// other tab follows on the line.
void alignAtStop(QTextLine& line, double x, const TabStop& stop, const std::vector<int>& tabsAt)
{
    const int start = line.textStart();
    for (const int at : tabsAt)
        if (at > start && at < start + line.textLength())
            return;
    const double w = line.naturalTextWidth();
    double to = x;
    if (stop.type == QLatin1String("right") || stop.type == QLatin1String("end"))
        to = stop.pos - w;
    else if (stop.type == QLatin1String("center"))
        to = stop.pos - w / 2;
    line.setPosition(QPointF(std::max(x, to), 0));
}

// A line is as high as the tallest leading and ascent of the fonts on it
// above its baseline and the deepest descent below, each font's taken as
// LibreOffice measures it; a line with no text takes the mark's font. The
// lines are asked for in order, so the format ranges are walked once.
class LineMetrics {
public:
    LineMetrics(const QList<QTextLayout::FormatRange>& formats, const FontLines& markLines)
        : formats(formats), markLines(markLines)
    {
    }
    FontLines of(const QTextLine& line)
    {
        const int from = line.textStart(), to = from + line.textLength();
        while (nextRange < formats.size() && formats.at(nextRange).start + formats.at(nextRange).length <= from)
            ++nextRange;
        double up = 0, ascent = 0, descent = 0;
        bool any = false;
        for (qsizetype k = nextRange; k < formats.size() && formats.at(k).start < to; ++k) {
            const QTextCharFormat& f = formats.at(k).format;
            if (!f.hasProperty(kLineAscent))
                continue;
            const double a = f.doubleProperty(kLineAscent);
            up = std::max(up, f.doubleProperty(kLineLead) + a);
            ascent = std::max(ascent, a);
            descent = std::max(descent, f.doubleProperty(kLineDescent));
            any = true;
        }
        if (!any)
            return markLines;
        return FontLines{up - ascent, ascent, descent};
    }

private:
    const QList<QTextLayout::FormatRange>& formats;
    const FontLines& markLines;
    qsizetype nextRange = 0;
};

// The box of a line whose fonts measure m, with a shape of shapeHeight on
// it (0 for none), by the paragraph's line rule.
LineBox lineBoxFor(const ParaProps& pp, const FontLines& m, double shapeHeight)
{
    const double natural = m.lead + m.ascent + m.descent;
    const bool exact = pp.lineRule == QLatin1String("exact");
    const bool atLeast = pp.lineRule == QLatin1String("atLeast");
    LineBox box;
    if (exact)
        box.height = pp.line * kTwip;
    else if (atLeast)
        box.height = std::max(natural, pp.line * kTwip);
    else  // a multiple of single spacing, in whole twips cut down
        box.height = std::floor(natural / kTwip * pp.line / 240.0 + 1e-6) * kTwip;
    // A multiple of single spacing adds its extra below the text; an
    // at-least height keeps the text at the bottom of the line (the
    // extra above it); an exact height sets the baseline four fifths
    // down the line, whatever the font, as LibreOffice lays these files
    // out.
    if (exact)
        box.baseline = box.height * kExactBaseline;
    else if (atLeast)
        box.baseline = box.height - m.descent;
    else
        box.baseline = m.lead + m.ascent;
    // A shape on the line stands on the baseline and makes the line taller.
    if (shapeHeight > m.ascent && !exact) {
        box.height += shapeHeight - m.ascent;
        box.baseline += shapeHeight - m.ascent;
    }
    // The height a line needs above the notes at the foot of its page:
    // down to its text's foot, or the whole of an exact line.
    box.text = exact ? box.height : std::min(box.height, box.baseline + m.descent);
    return box;
}

// The tallest shape on a line (0 for none).
double shapeHeightOn(const std::map<int, double>& shapeHeights, const QTextLine& line)
{
    double height = 0;
    for (auto it = shapeHeights.lower_bound(line.textStart());
         it != shapeHeights.end() && it->first < line.textStart() + line.textLength(); ++it)
        height = std::max(height, it->second);
    return height;
}

// The lines cover the paragraph without gaps: hidden characters belong to
// the line before them, the terminator to the last line. A paragraph that
// made no line gets one in its mark's font.
void coverParagraph(Para& para, const FontLines& markLines)
{
    if (para.lines.empty()) {
        const FontLines& m = markLines;
        para.lines.push_back({m.lead + m.ascent + m.descent, m.lead + m.ascent, -1, para.start, para.end + 1});
    }
    para.lines.front().from = para.start;
    for (size_t k = 1; k < para.lines.size(); ++k)
        para.lines[k].from = para.lines[k - 1].to;
    para.lines.back().to = para.end + 1;
}

// Tab leaders: a tab runs to the first stop beyond where it starts. Only
// the stops with a leader matter, and a tab that starts past the last of
// them has none; the tabs are taken line by line.
void findLeaders(Para& para, const std::vector<int>& tabsAt)
{
    const ParaProps& pp = para.props;
    auto hasLeader = [](const TabStop& t) { return !t.leader.isEmpty() && t.leader != QLatin1String("none"); };
    double leaderReach = -1;
    for (const TabStop& t : pp.tabs)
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
}

}  // namespace

void DocumentLayout::Impl::buildParas(const Story& st, int from, int to, double width, const PageContext* ctx,
                                      int section, std::vector<std::unique_ptr<Para>>& out)
{
    int p = from;
    while (p < to) {
        if (st.attr(p).inTable && !inCell) {
            p = buildRow(st, p, to, width, ctx, section, out);
            continue;
        }
        const int mark = st.paragraphEnd(p);
        if (!inCell && takeKept(st, p, mark, width, section, out)) {
            p = mark + 1;
            continue;
        }
        ParaProps props = paraProps(st, mark);
        autoSpaceInPlace(st, p, mark, inCell && p == from, inCell && mark + 1 == to, props);
        const Display disp = display(st, ctx, p, mark + 1);
        int s = p;
        bool first = true;
        for (int i = p; i <= mark; ++i) {
            const char16_t c = st.at(i).unicode();
            const bool pageBreak = i < mark && (c == ch::PageBreak || c == ch::ColumnBreak);
            if (!pageBreak && i < mark)
                continue;
            auto segment = [&](double at) {
                auto para = std::make_unique<Para>();
                para->story = &st;
                para->start = s;
                para->end = i;
                para->section = section;
                para->props = props;
                para->firstSegment = first;
                para->lastSegment = !pageBreak;
                para->breakAfter = pageBreak;
                para->width = at;
                para->inCell = inCell;
                layoutPara(*para, disp, mark);
                return para;
            };
            auto para = segment(props.frame.on && props.frame.width > 0 ? props.frame.width : width);
            if (props.frame.on && props.frame.width <= 0) {
                // A frame as wide as its text: laid out again at the width
                // of its longest line.
                double text = 0;
                for (int l = 0; l < para->tl->lineCount(); ++l)
                    text = std::max(text, para->tl->lineAt(l).naturalTextWidth());
                para = segment(std::min(width, text + props.left + props.right + 0.01));
            }
            out.push_back(std::move(para));
            s = i + 1;
            first = false;
        }
        p = mark + 1;
    }
}

// The text Qt lays out for a paragraph, as it is gathered: the characters
// shown, their formats (a range merged into the one before where they
// meet), where its tabs stand and the heights of the shapes on it, by
// index in the text.
struct ParaText {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    std::vector<int> tabsAt;
    std::map<int, double> shapeHeights;

    void addFormat(int from, int len, const QTextCharFormat& f)
    {
        if (len <= 0)
            return;
        if (!formats.isEmpty() && formats.last().start + formats.last().length == from && formats.last().format == f) {
            formats.last().length += len;
            return;
        }
        formats.append({from, len, f});
    }
    // piece in format f, standing for story position storyPos of para.
    void add(Para& para, const QString& piece, const QTextCharFormat& f, int storyPos)
    {
        addFormat(int(text.size()), int(piece.size()), f);
        for (qsizetype k = 0; k < piece.size(); ++k)
            para.toStory.push_back(storyPos - para.start);
        text += piece;
    }
    // The same in capitals, as cs shows them: each character as its own
    // capital (one for one, so that positions keep their place), a small
    // letter of small capitals in the small capitals' look.
    void addCased(Para& para, const QString& piece, const CharStyle& cs, int storyPos)
    {
        for (const QChar c : piece) {
            const QChar upper = c.toUpper();
            // A blank between small letters keeps the full size, as in LibreOffice.
            addFormat(int(text.size()), 1, cs.caps == Caps::Small && upper != c ? cs.smallFormat : cs.format);
            para.toStory.push_back(storyPos - para.start);
            text += upper;
        }
    }
};

void DocumentLayout::Impl::layoutPara(Para& para, const Display& disp, int mark)
{
    const ParaProps& pp = para.props;
    ParaText t;
    if (para.firstSegment)
        addListNumber(para, mark, t);
    gatherText(para, disp, t);
    const CharStyle& markStyle = charStyle(para.story->attr(mark).run, pp.styleId, pp.tableStyleId);
    para.tl = std::make_unique<QTextLayout>(t.text, markStyle.font, pointDevice());
    para.tl->setFormats(t.formats);
    const bool customStops = t.tabsAt.size() <= kManyTabs;
    const TabsSet tabs = setTextOption(para, customStops);
    // Qt's shaped glyphs take some 35 bytes a character; left uncached they
    // go at endLayout() and come back for the lines a paint or a hit test
    // reads, so that a long document does not keep them for every paragraph.
    // A text of paper length (a thousand pages, some 70 MB of glyphs; the
    // read budget charges them) keeps them: printing it draws every line,
    // which would shape each paragraph a second time.
    para.tl->setCacheEnabled(doc.main().length() <= model::ReadBudget::kShapesKeptUpTo);
    breakLines(para, t, markStyle.lines, tabs);
    coverParagraph(para, markStyle.lines);
    if (customStops)
        findLeaders(para, t.tabsAt);
    para.noteMarks = noteMarksIn(*para.story, para.start, para.end);
    para.marksUnread = false;
    para.digitMarks = marksOfDigits(para);
    findNoteLines(para);
}

void DocumentLayout::Impl::addListNumber(Para& para, int mark, ParaText& t)
{
    const Story& st = *para.story;
    const ParaProps& pp = para.props;
    bool tab = false;
    QString number = listNumber(st, mark, &tab, &para.listed);
    if (number.isEmpty())
        return;
    // The label is set in the level's font and size over the mark's (a
    // bullet in Symbol, at the level's w:sz), as LibreOffice sets it; a
    // bullet in a symbol font (U+F0B7 in Symbol) shows the character its
    // code stands for.
    const model::ListEntry* e = model::Numbering(doc).entryAt(st, mark);
    const CharStyle& look = e ? labelStyle(st.attr(mark).run, pp.styleId, pp.tableStyleId, e->numId, e->level)
                              : charStyle(st.attr(mark).run, pp.styleId, pp.tableStyleId);
    if (!look.symbolFont.isEmpty())
        number = symbolFontText(look.symbolFont, number);
    if (tab)
        t.tabsAt.push_back(int(number.size()) - 1);
    t.addFormat(0, int(number.size()), look.format);
    for (int k = 0; k < number.size(); ++k)
        para.toStory.push_back(0);
    t.text += number;
    para.number = number;
    para.numberLength = int(number.size());
}

void DocumentLayout::Impl::addShownMarks(Para& para, const Display& disp, int i, ParaText& t)
{
    auto mark = disp.before.find(i);
    if (mark == disp.before.end())
        return;
    const Story& st = *para.story;
    QTextCharFormat gray =
        charStyle(st.attr(std::min(i, st.length() - 1)).run, para.props.styleId, para.props.tableStyleId).format;
    gray.setForeground(QColor(0x80, 0x80, 0x80));
    t.add(para, mark->second, gray, i);
}

void DocumentLayout::Impl::addShape(Para& para, const CharStyle& cs, const QSizeF& size, int i, ParaText& t)
{
    // A shape takes its width on the line as one widened blank.
    const double column = std::max(1.0, para.width - para.props.left - para.props.right - 0.5);
    const double w = size.width() > 0 ? std::min(size.width(), column) : column;
    QTextCharFormat f = cs.format;
    const QFontMetricsF fm(cs.font, pointDevice());
    f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    f.setFontLetterSpacing(std::max(0.0, w - fm.horizontalAdvance(QChar(0x00A0))));
    t.shapeHeights[int(t.text.size())] = size.height();
    t.addFormat(int(t.text.size()), 1, f);
    para.toStory.push_back(i - para.start);
    t.text += QChar(0x00A0);
}

void DocumentLayout::Impl::gatherText(Para& para, const Display& disp, ParaText& t)
{
    const Story& st = *para.story;
    const ParaProps& pp = para.props;
    QString& text = t.text;
    // Runs go on over many characters: their look is looked up once a run.
    const CharStyle* runStyle = nullptr;
    quint32 run = 0;
    const bool marks = !disp.before.empty();
    // The substitutions in order, met as the characters are walked.
    auto nextSub = disp.subst.lower_bound(para.start);
    text.reserve(text.size() + para.end - para.start + 1);
    para.toStory.reserve(para.toStory.size() + size_t(para.end - para.start) + 1);
    for (int i = para.start; i < para.end; ++i) {
        if (marks)
            addShownMarks(para, disp, i, t);
        while (nextSub != disp.subst.end() && nextSub->first < i)
            ++nextSub;
        const auto sub = nextSub != disp.subst.end() && nextSub->first == i ? nextSub : disp.subst.end();
        // What the display hides (a field's code) shows nothing whatever its look.
        if (disp.hiddenAt(i) && sub == disp.subst.end() && (disp.shapes.empty() || !disp.shapes.count(i))) {
            if (marks)
                continue;
            // On to the next character shown, substituted or a shape, in one search.
            int stop = para.end;
            if (nextSub != disp.subst.end())
                stop = std::min(stop, nextSub->first);
            if (auto sh = disp.shapes.upper_bound(i); sh != disp.shapes.end())
                stop = std::min(stop, sh->first);
            const char* from = disp.hidden.data() + (i - disp.base);
            const void* shown = std::memchr(from, 0, size_t(stop - i));
            i = (shown ? int(static_cast<const char*>(shown) - from) + i : stop) - 1;
            continue;
        }
        if (!runStyle || st.attr(i).run != run) {
            run = st.attr(i).run;
            runStyle = &charStyle(run, pp.styleId, pp.tableStyleId);
        }
        const CharStyle& cs = *runStyle;
        QString piece;
        if (auto sh = disp.shapes.find(i); sh != disp.shapes.end()) {
            addShape(para, cs, sh->second, i, t);
            continue;
        }
        if (sub != disp.subst.end()) {
            piece = sub->second;
        } else if (disp.hiddenAt(i) || cs.hidden) {
            continue;
        } else {
            const QChar c = st.at(i);
            switch (c.unicode()) {
            case ch::Tab:
                piece = QStringLiteral("\t");
                break;
            case ch::LineBreak:
                piece = QString(QChar::LineSeparator);
                break;
            case ch::NonBreakingHyphen:
                piece = QString(QChar(0x2011));
                break;
            case ch::OptionalHyphen:
                piece = QString(QChar(0x00AD));
                break;
            default:
                if (!cs.symbolFont.isEmpty()) {
                    piece = symbolFontText(cs.symbolFont, QString(c));
                    break;
                }
                // Most characters stand for themselves, one to one.
                if (cs.caps != Caps::None) {
                    t.addCased(para, QString(c), cs, i);
                    continue;
                }
                t.addFormat(int(text.size()), 1, cs.format);
                para.toStory.push_back(i - para.start);
                text += c;
                continue;
            }
        }
        if (piece == QLatin1String("\t"))
            t.tabsAt.push_back(int(text.size()));
        if (cs.caps != Caps::None)
            t.addCased(para, piece, cs, i);
        else
            t.add(para, piece, cs.format, i);
    }
    if (marks)
        addShownMarks(para, disp, para.end, t);
    para.toStory.push_back(para.end - para.start);
}

TabsSet DocumentLayout::Impl::setTextOption(Para& para, bool customStops)
{
    const ParaProps& pp = para.props;
    QTextOption opt;
    opt.setAlignment(pp.align);
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    opt.setUseDesignMetrics(true);
    opt.setTextDirection(Qt::LeftToRight);
    // Tab positions are given to Qt at its default resolution.
    const double tabScale = qt_defaultDpiY() / 72.0;
    opt.setTabStopDistance(defaultTab * tabScale);
    QList<QTextOption::Tab> tabs;
    TabsSet set;
    // Qt measures tab positions from where a line starts; Word from the
    // margin. The first line's start counts (a hanging indent's tab).
    const double lineStart = pp.left + (para.firstSegment ? pp.first : 0.0);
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
        tabs.append(QTextOption::Tab((t.pos - lineStart) * tabScale, type,
                                     type == QTextOption::DelimiterTab ? QChar('.') : QChar()));
        if (type == QTextOption::RightTab)
            set.rightTabReach = std::max(set.rightTabReach, t.pos);
    }
    set.any = !tabs.isEmpty();
    opt.setTabs(tabs);
    para.tl->setTextOption(opt);
    return set;
}

void DocumentLayout::Impl::breakLines(Para& para, const ParaText& t, const FontLines& markLines, const TabsSet& tabs)
{
    const ParaProps& pp = para.props;
    std::optional<TabStop> crowdedStop;
    LineMetrics metrics(t.formats, markLines);
    const std::vector<int> breaks = lineBreaks(t.text);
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
        const double overhang = tabs.rightTabReach >= lineEnd - 0.01 ? 1.0 : 0.0;
        const double lineWidth = std::max(1.0, lineEnd - x + overhang);
        // A line takes the point of the last glyph's overhang where its text
        // still fits by advance, and is aligned within its width all the
        // same (a justified one spreads over the point).
        if (overhang > 0)
            breakLine(*para.tl, line, lineWidth, breaks);
        if (overhang == 0 && breakByAdvance(*para.tl, line, lineWidth, breaks) > 0) {
            const Qt::Alignment h = pp.align & Qt::AlignHorizontal_Mask;
            const double back = h == Qt::AlignRight ? 1.0 : h == Qt::AlignHCenter ? 0.5 : 0.0;
            line.setPosition(QPointF(x - back, 0));
        } else if (overhang == 0) {
            fitOwnAdvances(*para.tl, line, lineWidth);
        }
        if (crowdedStop) {
            alignAtStop(line, x, *crowdedStop, t.tabsAt);
            crowdedStop.reset();
        }
        if (tabs.any && (pp.align & Qt::AlignHorizontal_Mask) == Qt::AlignLeft) {
            const int at = wrapCrowdedTab(line, lineWidth, t.tabsAt);
            if (at >= 0)
                crowdedStop = stopAfter(pp, line.cursorToX(at));
        }
        firstLine = false;
        LineBox box = lineBoxFor(pp, metrics.of(line), shapeHeightOn(t.shapeHeights, line));
        box.from = para.start + para.toStory[size_t(line.textStart())];
        box.to =
            para.start +
            para.toStory[size_t(std::min<int>(line.textStart() + line.textLength(), int(para.toStory.size()) - 1))];
        para.lines.push_back(box);
    }
    para.tl->endLayout();
}

QString DocumentLayout::Impl::listNumber(const Story& st, int mark, bool* tab, bool* listed)
{
    const model::ListEntry* e = model::Numbering(doc).entryAt(st, mark);
    if (listed)
        *listed = e != nullptr;
    if (!e || e->text.isEmpty())
        return QString();
    if (tab)
        *tab = e->suffix == 0;
    return e->text + (e->suffix == 0 ? QStringLiteral("\t") : e->suffix == 1 ? QStringLiteral(" ") : QString());
}

void DocumentLayout::Impl::findNoteLines(Para& para)
{
    para.notes.clear();
    if (para.story->type() != model::StoryType::MainText)
        return;
    if (para.lines.empty())
        return;
    // The lines are in story order: one walk over the references they span.
    size_t k = 0;
    for (auto it = mainRefs.lower_bound(para.lines.front().from);
         it != mainRefs.end() && it->first < para.lines.back().to; ++it) {
        while (k < para.lines.size() && para.lines[k].to <= it->first)
            ++k;
        if (k == para.lines.size())
            break;
        if (!it->second.first && it->first >= para.lines[k].from)
            para.notes.emplace_back(int(k), it->second.second);
    }
}

QStringList DocumentLayout::Impl::noteMarksIn(const Story& st, int from, int to)
{
    QStringList out;
    const model::PositionList& refs = st.noteReferenceMarks();
    for (size_t r = refs.lowerBound(from); r < refs.size() && refs[r] < to; ++r)
        if (std::optional<QString> mark = noteMarkShown(st, refs[r]))
            out.append(*mark);
    return out;
}

bool DocumentLayout::Impl::noteMarksAre(const Story& st, int from, int to, const QStringList& marks)
{
    const model::PositionList& refs = st.noteReferenceMarks();
    qsizetype n = 0;
    for (size_t r = refs.lowerBound(from); r < refs.size() && refs[r] < to; ++r) {
        if (std::optional<QString> mark = noteMarkShown(st, refs[r]))
            if (n == marks.size() || marks[n++] != *mark)
                return false;
    }
    return n == marks.size();
}

std::unique_ptr<Para> DocumentLayout::Impl::laidOutAgain(const Para& p)
{
    auto q = std::make_unique<Para>();
    q->story = p.story;
    q->start = p.start;
    q->end = p.end;
    q->section = p.section;
    q->props = p.props;
    q->firstSegment = p.firstSegment;
    q->lastSegment = p.lastSegment;
    q->breakAfter = p.breakAfter;
    q->width = p.width;
    q->inCell = p.inCell;
    const Story& st = *p.story;
    const int mark = st.paragraphEnd(p.start);
    const Display disp = display(st, nullptr, st.paragraphStart(p.start), mark + 1);
    layoutPara(*q, disp, mark);
    return q;
}

double DocumentLayout::Impl::markAdvance(const QFont& font, QChar c)
{
    auto known =
        std::find_if(markAdvances.begin(), markAdvances.end(), [&](const auto& entry) { return entry.first == font; });
    if (known == markAdvances.end()) {
        markAdvances.emplace_back(font, std::map<char16_t, double>());
        known = markAdvances.end() - 1;
    }
    auto [at, added] = known->second.try_emplace(c.unicode(), 0.0);
    if (added)
        at->second = QFontMetricsF(font, pointDevice()).horizontalAdvance(c);
    return at->second;
}

bool DocumentLayout::Impl::marksOfDigits(const Para& p)
{
    if (p.noteMarks.isEmpty() || !p.tl || p.separator)
        return false;
    const Story& st = *p.story;
    const model::PositionList& refs = st.noteReferenceMarks();
    const QList<QTextLayout::FormatRange> formats = p.tl->formats();
    const QString& text = p.tl->text();
    qsizetype n = 0;
    for (size_t r = refs.lowerBound(p.start); r < refs.size() && refs[r] < p.end; ++r) {
        if (!noteMarkShown(st, refs[r]))
            continue;
        if (n == p.noteMarks.size())
            return false;
        const QString& mark = p.noteMarks[n++];
        if (mark.isEmpty() || !std::all_of(mark.begin(), mark.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return false;
        const int at = layoutIndex(p, refs[r]);
        if (QStringView(text).mid(at, mark.size()) != mark)
            return false;
        // A look of its own: shaped alone, it kerns with nothing around it.
        auto own = std::find_if(formats.cbegin(), formats.cend(), [&](const QTextLayout::FormatRange& f) {
            return f.start == at && f.length == mark.size();
        });
        if (own == formats.cend())
            return false;
        const QFont font = own->format.font();
        const double zero = markAdvance(font, u'0');
        for (char16_t c = u'1'; c <= u'9'; ++c)
            if (markAdvance(font, c) != zero)
                return false;
    }
    return n == p.noteMarks.size();
}

MarksKeep DocumentLayout::Impl::keepLinesForMarks(const Para& p, int by, std::unique_ptr<Para>& fresh, QStringList& now)
{
    if (!p.story || !p.tl || p.separator || p.listed || p.inCell || p.table >= 0 || !p.cells.empty())
        return MarksKeep::Lines;
    const Story& st = *p.story;
    // The marks it shows now, and where each stands.
    const model::PositionList& refs = st.noteReferenceMarks();
    QVarLengthArray<int, 8> markAt;
    now.clear();
    for (size_t r = refs.lowerBound(p.start + by); r < refs.size() && refs[r] < p.end + by; ++r)
        if (std::optional<QString> mark = noteMarkShown(st, refs[r])) {
            now.append(*mark);
            markAt.append(refs[r]);
        }
    if (!p.marksUnread && now == p.noteMarks)
        return MarksKeep::Same;
    // The marks its laid-out text shows (older ones while it waits).
    const QStringList& shown = p.reshape ? p.shapedMarks : p.noteMarks;
    if (now.size() != shown.size())
        return MarksKeep::Lines;
    // Each changed mark has a look of its own in the laid-out text (nothing
    // it could kern with) and the width of the mark it replaces.
    bool sameWidths = true;
    QList<QTextLayout::FormatRange> formats;
    for (qsizetype n = 0; sameWidths && n < now.size(); ++n) {
        const QString& was = shown[n];
        const QString& is = now[n];
        if (was == is)
            continue;
        if (was.size() != is.size()) {
            sameWidths = false;
            break;
        }
        const int at = layoutIndex(p, markAt[n] - by);
        if (formats.isEmpty())
            formats = p.tl->formats();
        auto own = std::find_if(formats.cbegin(), formats.cend(), [&](const QTextLayout::FormatRange& f) {
            return f.start == at && f.length == was.size();
        });
        if (own == formats.cend() || QStringView(p.tl->text()).mid(at, was.size()) != was) {
            sameWidths = false;
            break;
        }
        // Character by character: a mark of its own look is shaped alone, and
        // numbers' digits do not kern; a character's advance needs no shaping.
        const QFont font = own->format.font();
        for (qsizetype c = 0; sameWidths && c < was.size(); ++c)
            sameWidths = was.at(c) == is.at(c) || markAdvance(font, was.at(c)) == markAdvance(font, is.at(c));
    }
    if (sameWidths)
        return MarksKeep::Lazy;
    // Laid out now; kept where it breaks as before.
    Para moved;
    moved.story = p.story;
    moved.start = p.start + by;
    moved.end = p.end + by;
    moved.section = p.section;
    moved.props = p.props;
    moved.firstSegment = p.firstSegment;
    moved.lastSegment = p.lastSegment;
    moved.breakAfter = p.breakAfter;
    moved.width = p.width;
    moved.inCell = p.inCell;
    fresh = laidOutAgain(moved);
    if (fresh->lines.size() != p.lines.size() || fresh->listed)
        return MarksKeep::Lines;
    for (size_t k = 0; k < p.lines.size(); ++k) {
        const LineBox &a = p.lines[k], &b = fresh->lines[k];
        if (a.from + by != b.from || a.to + by != b.to || a.height != b.height || a.baseline != b.baseline ||
            a.text != b.text)
            return MarksKeep::Lines;
    }
    return MarksKeep::Now;
}

void DocumentLayout::Impl::applyMarksKeep(Para& p, MarksKeep keep, std::unique_ptr<Para>& fresh, QStringList& now)
{
    if (keep == MarksKeep::Lazy || keep == MarksKeep::Unread) {
        if (!p.reshape)
            p.shapedMarks = std::move(p.noteMarks);
        p.reshape = true;
        p.marksUnread = keep == MarksKeep::Unread;
        p.noteMarks = p.marksUnread ? QStringList() : std::move(now);
    } else if (keep == MarksKeep::Now && fresh) {
        p.reshape = false;
        p.marksUnread = false;
        p.digitMarks = fresh->digitMarks;
        p.shapedMarks.clear();
        p.tl = std::move(fresh->tl);
        p.toStory = std::move(fresh->toStory);
        p.leaders = std::move(fresh->leaders);
        p.noteMarks = std::move(fresh->noteMarks);
        fresh.reset();
    }
}

void DocumentLayout::Impl::reshaped(Para& p)
{
    if (!p.reshape)
        return;
    p.reshape = false;
    p.marksUnread = false;
    p.shapedMarks.clear();
    std::unique_ptr<Para> q = laidOutAgain(p);
    p.digitMarks = q->digitMarks;
    p.tl = std::move(q->tl);
    p.toStory = std::move(q->toStory);
    p.leaders = std::move(q->leaders);
    p.noteMarks = std::move(q->noteMarks);
}

double DocumentLayout::Impl::natural(const QFont& f)
{
    const FontLines m = fontLines(f);
    return m.lead + m.ascent + m.descent;
}

double DocumentLayout::Impl::paraHeight(const Para& p) const
{
    return p.height() + (p.firstSegment ? p.props.before : 0) + (p.lastSegment ? p.props.after : 0);
}

}  // namespace quillo::word::layout
