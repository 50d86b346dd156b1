// Pages whose body lines share the page with footnotes: a line stays on the
// page while its text fits above the notes it brings, and a note that does
// not fit whole goes on at the foot of the next page. Pages are those
// LibreOffice gives the same files.
//
// Where the file and LibreOffice's reading of it part: the separator note
// (w:footnote w:type="separator") holds a paragraph, and the format's text
// makes it the content shown between the text and the notes, so a reading
// that follows the text gives it a paragraph's height (a line of its font,
// 13.8 points here). LibreOffice draws a rule of its own there in 6.2 points
// (2.85 above, 0.5 of rule, 2.85 below). The format's text also places a
// note at the foot of the page that holds its reference (w:pos pageBottom)
// and shows a note that runs over under the continuation separator on the
// next page; LibreOffice moves a later note of the page whole to the next
// page where fewer lines of it fit than its widow control lets stand. The
// layout follows LibreOffice in both, as a student's printed paper is
// compared with the file as that program shows it.
#include "platform/word/layout/DocumentLayout.h"
#include "tests/platform/word/layout/LayoutFixture.h"

#include "platform/word/model/Edit.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace quillo;
using namespace quillo::test;
using namespace quillo::word::layout;

namespace notebreak {

QString textRun(const QString& t) { return QStringLiteral("<w:r><w:t xml:space=\"preserve\">%1</w:t></w:r>").arg(t); }

// Numbered words: prefix1 prefix2 ...
QString words(const char* prefix, int from, int to)
{
    QStringList w;
    for (int i = from; i <= to; ++i)
        w << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i);
    return w.join(QLatin1Char(' '));
}

// A note as a student's paper sets it: single-spaced ten-point text under a
// half-inch indent, ten points after each note.
const QString kNotePPr = QStringLiteral(
    "<w:widowControl/><w:spacing w:after=\"200\" w:line=\"240\" w:lineRule=\"auto\"/><w:ind w:firstLine=\"720\"/>");

QString note(const QString& text, const QString& pPr = kNotePPr)
{
    return QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"FootnoteText\"/>%2</w:pPr><w:r><w:rPr><w:rStyle "
                          "w:val=\"FootnoteReference\"/></w:rPr><w:footnoteRef/></w:r><w:r><w:t "
                          "xml:space=\"preserve\"> %1</w:t></w:r></w:p>")
        .arg(text, pPr);
}

const QString kSingle = QStringLiteral("<w:spacing w:after=\"0\"/>");
const QString kDoubled = QStringLiteral("<w:spacing w:after=\"0\" w:line=\"480\" w:lineRule=\"auto\"/>");

// count paragraphs "Line 1" ... of the given spacing; the ones in refs end
// in the reference to the next note.
QString numbered(int count, const QString& pPr, std::set<int> refs)
{
    QString body;
    int id = 0;
    for (int i = 1; i <= count; ++i)
        body += refs.count(i) ? QStringLiteral("<w:p><w:pPr>%1</w:pPr>%2%3</w:p>")
                                    .arg(pPr, textRun(QStringLiteral("Line %1").arg(i)), noteRef(++id))
                              : para(QStringLiteral("Line %1").arg(i), pPr);
    return body;
}

// One line "Crowded" holding the references to notes 1 to count, then a
// line "After".
QString crowdedLine(int count)
{
    QString refs;
    for (int id = 1; id <= count; ++id)
        refs += noteRef(id);
    return QStringLiteral("<w:p><w:pPr>%1</w:pPr>%2%3</w:p>").arg(kSingle, textRun(QStringLiteral("Crowded")), refs) +
           para(QStringLiteral("After"), kSingle);
}

// Notes "Note1." to "Note<count>.", a line each.
std::vector<QString> oneLineNotes(int count)
{
    std::vector<QString> notes;
    for (int id = 1; id <= count; ++id)
        notes.push_back(note(QStringLiteral("Note%1.").arg(id)));
    return notes;
}

// About thirty pages of double-spaced body paragraphs with widow control,
// of numbered words (w1, w2, ...), with a note in `noted` paragraphs of
// every `outOf` whose words are n1, n2, ...; most notes are from one line to
// four, one in four up to a dozen.
DocSpec notedPaper(unsigned seed, unsigned noted, unsigned outOf, const QString& notePPr)
{
    DocSpec spec{QString()};
    int word = 0, noteWord = 0;
    auto next = [&](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int p = 0; p < 60; ++p) {
        const int n = 50 + int(next(150));
        const int first = word + 1;
        word += n;
        QString runs;
        if (const unsigned pick = next(outOf); pick >= 1 && pick <= noted) {
            const int at = first + int(next(unsigned(n)));
            runs = textRun(words("w", first, at)) + noteRef(int(spec.notes.size()) + 1) +
                   (at < word ? textRun(QLatin1Char(' ') + words("w", at + 1, word)) : QString());
            const int m = 5 + int(next(next(4) == 0 ? 160 : 40));
            spec.notes.push_back(note(words("n", noteWord + 1, noteWord + m), notePPr));
            noteWord += m;
        } else {
            runs = textRun(words("w", first, word));
        }
        spec.body += QStringLiteral("<w:p><w:pPr><w:widowControl/>%1<w:ind w:firstLine=\"720\"/></w:pPr>%2</w:p>")
                         .arg(kDoubled, runs);
    }
    return spec;
}

// About fifteen pages of a paper whose forty body paragraphs each bring a
// long note: double-spaced paragraphs of numbered words (w1, w2, ...) with a
// reference somewhere in each, and single-spaced notes of n1, n2, ... from
// three lines to a dozen, so that most pages hold several notes and many
// notes go on over a page's foot.
DocSpec longNotesPaper(unsigned seed)
{
    DocSpec spec{QString()};
    int word = 0, noteWord = 0;
    auto next = [&](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int p = 0; p < 40; ++p) {
        const int n = 30 + int(next(90));
        const int first = word + 1;
        word += n;
        const int at = first + int(next(unsigned(n)));
        const QString runs = textRun(words("w", first, at)) + noteRef(int(spec.notes.size()) + 1) +
                             (at < word ? textRun(QLatin1Char(' ') + words("w", at + 1, word)) : QString());
        const int m = 40 + int(next(130));
        spec.notes.push_back(note(words("n", noteWord + 1, noteWord + m)));
        noteWord += m;
        spec.body += QStringLiteral("<w:p><w:pPr><w:widowControl/>%1<w:ind w:firstLine=\"720\"/></w:pPr>%2</w:p>")
                         .arg(kDoubled, runs);
    }
    return spec;
}

// The page where text first shows in the main text or the notes (0: nowhere).
int pageOf(DocumentLayout& layout, word::model::DocumentModel& doc, const QString& text)
{
    const word::model::Story* stories[] = {&doc.main(), doc.hasNotes(false) ? &doc.footnotes().story : nullptr};
    for (const word::model::Story* st : stories) {
        if (!st)
            continue;
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(text))).match(st->text());
        if (!m.hasMatch())
            continue;
        const auto r = layout.rectsOf(*st, int(m.capturedStart()), int(m.capturedEnd()));
        if (!r.isEmpty())
            return r[0].page;
    }
    return 0;
}

// How many lines of a note show on each page.
std::map<int, int> noteLines(DocumentLayout& layout, word::model::DocumentModel& doc, const QString& first,
                             const QString& last)
{
    const word::model::Story& st = doc.footnotes().story;
    const int from = int(st.text().indexOf(first)), to = int(st.text().indexOf(last)) + int(last.size());
    std::map<int, std::set<int>> tops;
    for (const auto& r : layout.rectsOf(st, from, to))
        tops[r.page].insert(qRound(r.rect.top() * 10));
    std::map<int, int> out;
    for (const auto& [page, t] : tops)
        out[page] = int(t.size());
    return out;
}

}  // namespace notebreak

using namespace notebreak;

// Small files whose pages LibreOffice ends where each case says. Lines of
// the body are 13.8 points (27.6 double-spaced), of the notes 11.5; the body
// ends at 720.
TEST(FootnotePageBreak, ALineStaysWhereItsTextFitsAboveTheNotes)
{
    const QString exact = QStringLiteral("<w:spacing w:after=\"0\" w:line=\"200\" w:lineRule=\"exact\"/>");
    // Sixty lines of exactly 10 points with a note on the first, then a line
    // of the given height: the room under it is the separator's and the
    // note's line.
    auto exactPage = [&](int twips) {
        return numbered(60, exact, {1}) +
               para(QStringLiteral("Filler"),
                    QStringLiteral("<w:spacing w:after=\"0\" w:line=\"%1\" w:lineRule=\"exact\"/>").arg(twips)) +
               para(QStringLiteral("After"), exact);
    };
    const QString noWidow = QStringLiteral("<w:widowControl w:val=\"0\"/><w:spacing w:after=\"200\" w:line=\"240\" "
                                           "w:lineRule=\"auto\"/><w:ind w:firstLine=\"720\"/>");
    const QString twoLines = words("n", 1, 40), fourLines = words("n", 1, 85);
    struct Case {
        const char* name;
        QString body;
        std::vector<QString> notes;
        std::vector<std::pair<const char*, int>> pages;  // text and its page
        std::map<int, int> lines;                        // the last note's lines on each page
    } cases[] = {
        // The separator takes 6.2 points: a line of 30.25 points fits above
        // the note, one of 30.5 does not.
        {"separator-fits", exactPage(605), {note(QStringLiteral("One line."))}, {{"Filler", 1}, {"After", 2}}, {}},
        {"separator-full", exactPage(610), {note(QStringLiteral("One line."))}, {{"Filler", 2}}, {}},
        // The space after the last note takes no room: 44 lines over a
        // two-line note.
        {"space-after", numbered(50, kSingle, {40}), {note(twoLines)}, {{"Line 44", 1}, {"Line 45", 2}}, {{1, 2}}},
        // A double-spaced note: the space under its last line's text takes
        // no room either.
        {"doubled-note",
         numbered(50, kSingle, {45}),
         {note(QStringLiteral("One line."), kDoubled)},
         {{"Line 45", 1}, {"Line 46", 2}},
         {{1, 1}}},
        // A double-spaced line needs only its text's height above the notes.
        {"doubled-line", numbered(30, kDoubled, {23}), {note(words("n", 1, 10))}, {{"Line 23", 1}, {"Line 24", 2}}, {}},
        {"doubled-line-over",
         numbered(30, kDoubled, {23}),
         {note(twoLines)},
         {{"Line 22", 1}, {"Line 23", 2}},
         {{2, 2}}},
        // A later note of the page keeps the lines that fit and goes on at
        // the foot of the next page, its last line alone there.
        {"split",
         numbered(50, kSingle, {5, 42}),
         {note(QStringLiteral("First note.")), note(fourLines)},
         {{"Line 42", 1}, {"Line 43", 2}},
         {{1, 3}, {2, 1}}},
        // Only one line of it fits, which its widow control does not let
        // stand alone: it moves whole to the next page, and its line and
        // the next stay.
        {"moved",
         numbered(50, kSingle, {5, 44}),
         {note(QStringLiteral("First note.")), note(fourLines)},
         {{"Line 44", 1}, {"Line 45", 1}, {"Line 46", 2}},
         {{2, 4}}},
        // Not a line of it fits: its line goes over with it.
        {"no-line-fits",
         numbered(50, kSingle, {5, 45}),
         {note(QStringLiteral("First note.")), note(fourLines)},
         {{"Line 44", 1}, {"Line 45", 2}},
         {{2, 4}}},
        // The page's first note with one line room: its line goes over with
        // it, unless the note has no widow control.
        {"first-orphan", numbered(50, kSingle, {45}), {note(twoLines)}, {{"Line 44", 1}, {"Line 45", 2}}, {{2, 2}}},
        {"first-no-widow",
         numbered(50, kSingle, {45}),
         {note(twoLines, noWidow)},
         {{"Line 45", 1}, {"Line 46", 2}},
         {{1, 1}, {2, 1}}},
    };
    for (const Case& c : cases) {
        auto doc = makeDocument({c.body, c.notes});
        keepDocx(*doc, c.name);
        DocumentLayout layout(*doc);
        for (const auto& [text, page] : c.pages)
            EXPECT_EQ(pageOf(layout, *doc, QLatin1String(text)), page) << c.name << " " << text;
        if (!c.lines.empty()) {
            // The lines of the note of numbered words, or else of the one-line note.
            const bool numberedNote = doc->footnotes().story.text().contains(QLatin1String("n1 "));
            const QString first = numberedNote ? QStringLiteral("n1 ") : QStringLiteral("One");
            const QString last = !numberedNote                                   ? QStringLiteral("line.")
                                 : c.notes.back().contains(QLatin1String("n85")) ? QStringLiteral("n85")
                                                                                 : QStringLiteral("n40");
            EXPECT_EQ(noteLines(layout, *doc, first, last), c.lines) << c.name;
        }
    }
}

// A page's first line with more notes than the page holds stays there with
// the notes that fit under it, and the others go on whole at the foot of the
// next page: no note is drawn over the text. The notes take at most four
// fifths of the body: LibreOffice keeps 24 of these 40 notes (21.5 points
// each) on the first page, and the line after the crowded one there too.
TEST(FootnotePageBreak, NotesAFirstLineCannotHoldGoOnTheNextPage)
{
    auto doc = makeDocument({crowdedLine(40), oneLineNotes(40)});
    keepDocx(*doc, "crowded-first-line");
    DocumentLayout layout(*doc);
    EXPECT_EQ(pageOf(layout, *doc, QStringLiteral("Crowded")), 1);
    EXPECT_EQ(pageOf(layout, *doc, QStringLiteral("After")), 1);
    EXPECT_EQ(pageOf(layout, *doc, QStringLiteral("Note1")), 1);
    EXPECT_EQ(pageOf(layout, *doc, QStringLiteral("Note24")), 1);
    EXPECT_EQ(pageOf(layout, *doc, QStringLiteral("Note25")), 2);
    EXPECT_EQ(pageOf(layout, *doc, QStringLiteral("Note40")), 2);
    const word::model::Story& notes = doc->footnotes().story;
    const auto line = layout.rectsOf(doc->main(), 0, int(QStringLiteral("Crowded").size()));
    ASSERT_FALSE(line.isEmpty());
    std::map<int, int> perPage;
    for (int id = 1; id <= 40; ++id) {
        const QString text = QStringLiteral("Note%1.").arg(id);
        const int at = int(notes.text().indexOf(text));
        ASSERT_GE(at, 0) << id;
        const auto rects = layout.rectsOf(notes, at, at + int(text.size()));
        ASSERT_EQ(rects.size(), 1) << id;
        ++perPage[rects[0].page];
        if (rects[0].page == line[0].page) {
            EXPECT_GT(rects[0].rect.top(), line[0].rect.bottom()) << id;
        }
        // Each stays above the page's foot.
        EXPECT_LE(rects[0].rect.bottom(), 720.5) << id;
    }
    EXPECT_EQ(perPage, (std::map<int, int>{{1, 24}, {2, 16}}));
}

// Thirty pages of a paper with notes in its body paragraphs: every page
// begins with the word LibreOffice begins it with, and the notes at its foot
// with the note word LibreOffice shows first there (a note that went on
// over the page before, or moved whole to this one, shows first). The
// papers' note references are superscripts at 58 percent of the text's
// size, whose width decides where their lines wrap.
TEST(FootnotePageBreak, PapersWithNotesBreakWhereLibreOfficeBreaksThem)
{
    const struct {
        const char* name;
        DocSpec spec;
        std::vector<int> pageStarts;                  // the first body word of each page
        std::vector<std::pair<int, int>> noteStarts;  // the first note word of a page, and the page
    } papers[] = {
        // Single-spaced notes ten points apart, in two paragraphs of three.
        {"turabian",
         notedPaper(11, 2, 3, kNotePPr),
         {1,    349,  645,  943,  1198, 1461, 1696, 1962, 2242, 2453, 2698, 2957, 3240, 3507, 3757,
          4016, 4254, 4527, 4808, 5067, 5309, 5545, 5748, 6020, 6281, 6546, 6808, 7058, 7354, 7622},
         {{1, 1},     {21, 2},    {101, 3},   {139, 4},   {209, 5},   {241, 6},   {404, 7},   {491, 8},   {502, 9},
          {525, 10},  {675, 11},  {712, 13},  {740, 14},  {864, 15},  {903, 16},  {1041, 17}, {1074, 20}, {1148, 21},
          {1284, 22}, {1509, 23}, {1540, 24}, {1602, 25}, {1698, 26}, {1760, 27}, {1809, 28}, {1817, 29}}},
        // Double-spaced notes in one paragraph of four.
        {"apa",
         notedPaper(5, 1, 4, QStringLiteral("<w:widowControl/>") + kDoubled),
         {1,    352,  650,  979,  1263, 1556, 1844, 2129, 2410, 2700, 2981, 3272, 3533, 3814, 4088,
          4375, 4662, 4945, 5229, 5505, 5772, 6044, 6332, 6548, 6754, 7025, 7315, 7590, 7870, 8156},
         {{1, 1}, {7, 2}, {82, 11}, {95, 12}, {130, 19}, {161, 21}, {201, 23}, {246, 24}, {388, 27}, {419, 30}}},
        // A long note in every paragraph; its pages from pdftotext of
        // LibreOffice's PDF, page by page. Seventeen pages; a line's height
        // short of LibreOffice's by a fraction of a point (11.48 for 11.55
        // in the notes) kept n3859 to n3875 on page 16.
        {"long-notes",
         longNotesPaper(7),
         {1, 261, 456, 649, 842, 1078, 1271, 1493, 1697, 1865, 2068, 2247, 2396, 2570, 2728, 2912, 3066},
         {{1, 1},
          {282, 2},
          {585, 3},
          {855, 4},
          {1100, 5},
          {1327, 6},
          {1537, 7},
          {1675, 8},
          {1899, 9},
          {2213, 10},
          {2412, 11},
          {2572, 12},
          {2828, 13},
          {3073, 14},
          {3324, 15},
          {3487, 16},
          {3859, 17}}},
    };
    for (const auto& paper : papers) {
        auto doc = makeDocument(paper.spec);
        keepDocx(*doc, paper.name);
        DocumentLayout layout(*doc);
        EXPECT_EQ(layout.pageCount(), int(paper.pageStarts.size())) << paper.name;
        for (size_t i = 0; i < paper.pageStarts.size(); ++i) {
            const int w = paper.pageStarts[i];
            EXPECT_EQ(pageOf(layout, *doc, QStringLiteral("w%1").arg(w)), int(i) + 1) << paper.name << " w" << w;
            if (w > 1) {
                EXPECT_EQ(pageOf(layout, *doc, QStringLiteral("w%1").arg(w - 1)), int(i))
                    << paper.name << " w" << w - 1;
            }
        }
        for (const auto& [n, page] : paper.noteStarts) {
            EXPECT_EQ(pageOf(layout, *doc, QStringLiteral("n%1").arg(n)), page) << paper.name << " n" << n;
            if (n > 1) {
                EXPECT_LT(pageOf(layout, *doc, QStringLiteral("n%1").arg(n - 1)), page) << paper.name << " n" << n - 1;
            }
        }
        // Words typed into the body and taken back, page after page, while
        // notes go on over page feet: the layout kept from before each edit
        // shows the pages and lines of one made from scratch.
        auto sameAsFresh = [&](const QString& edit) {
            DocumentLayout fresh(*doc);
            ASSERT_EQ(layout.pageCount(), fresh.pageCount()) << paper.name << " " << edit.toStdString();
            for (const word::model::Story* st : {&doc->main(), &doc->footnotes().story}) {
                const QList<PageRect> a = layout.rectsOf(*st, 0, st->length()), b = fresh.rectsOf(*st, 0, st->length());
                ASSERT_EQ(a.size(), b.size()) << paper.name << " " << edit.toStdString();
                for (qsizetype r = 0; r < a.size(); ++r) {
                    EXPECT_EQ(a[r].page, b[r].page) << paper.name << " " << edit.toStdString();
                    EXPECT_EQ(a[r].rect, b[r].rect) << paper.name << " " << edit.toStdString();
                }
            }
            for (int pg = 1; pg <= fresh.pageCount(); ++pg)
                EXPECT_TRUE(layout.renderPage(pg, 24) == fresh.renderPage(pg, 24))
                    << paper.name << " " << edit.toStdString() << ": page " << pg;
        };
        for (size_t pg = 2; pg < paper.pageStarts.size(); pg += 2) {
            const int w = paper.pageStarts[pg];
            const int at = int(doc->main().text().indexOf(QStringLiteral("w%1 ").arg(w)));
            ASSERT_GE(at, 0);
            const QString words = QStringLiteral("and a few more words that push the lines on ");
            word::model::insertText(*doc, doc->main(), at, words);
            sameAsFresh(QStringLiteral("words before w%1").arg(w));
            word::model::deleteText(*doc, doc->main(), at, at + int(words.size()));
            sameAsFresh(QStringLiteral("the words before w%1 taken back").arg(w));
        }
    }
}
