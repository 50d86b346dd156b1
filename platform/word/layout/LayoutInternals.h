#pragma once
// DocumentLayout::Impl, the layout of one document, private to the layout
// library. The pieces it is made of have headers by stage: LayoutLooks.h
// (measures and formats), LayoutLines.h (paragraphs and their lines),
// LayoutTables.h, LayoutPageParts.h (sections and pages), LayoutNotes.h,
// LayoutPartial.h (what partial layouts go on from) and LayoutPlaced.h
// (walks over placed lines, for the queries and painting). Its work is
// spread by concern: LayoutFormatting.cpp (styles and properties),
// LayoutDisplay.cpp (what a story shows), LayoutParagraphs.cpp,
// LayoutTables.cpp, LayoutSections.cpp (sections, settings, note numbers),
// LayoutPages.cpp (pagination, headers and footers, notes on their pages,
// partial layouts), LayoutPaint.cpp, and DocumentLayout.cpp (fonts, page
// numbers and the public queries).
#include "platform/word/layout/DocumentLayout.h"
#include "platform/word/layout/LayoutLines.h"
#include "platform/word/layout/LayoutLooks.h"
#include "platform/word/layout/LayoutNotes.h"
#include "platform/word/layout/LayoutPageParts.h"
#include "platform/word/layout/LayoutPartial.h"
#include "platform/word/layout/LayoutPlaced.h"
#include "platform/word/layout/LayoutTables.h"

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
    // after where it was laid out: how it keeps its lines (MarksKeep);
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

    std::map<const Story*, KeptParagraphs> kept;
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
};

}  // namespace quillo::word::layout
