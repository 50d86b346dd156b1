#pragma once
// What a style writes, measured against an independent renderer: every work
// of a style's outside-works table (tests/styles/<style>/outside-works.txt,
// the fields of real works from their source data and the renderer's text of
// each form) is written through the style from its fields, in each form the
// table has a text of, and compared with the renderer's text after the
// normalisation of blanks, quote and dash characters and italics
// (renderedForm). Where the two differ, the style's table of departures
// (tests/styles/<style>/outside-departures.txt) must explain it: a row
// rewrites the renderer's text into the edition's form where the renderer
// departs from the edition, or into the form the product writes on purpose,
// and names the rule. The test prints per style and form the share identical
// and the share explained, fails on a difference no row explains, on a row
// that explains nothing, and where a cell has more differences still open
// than its "open" line allows (and says so where it has fewer).
//
// A departures file holds one row a line, "#" starting a comment:
//
//     <form> | <kinds> | <pattern> | <replacement> | <why>
//     bibliography | book | University Press | UP | departure: MLA 7, 7.5: ...
//     open | note | book | 3
//
// <form> is "note", "bibliography", "short" or "citation" (or "*" for
// every form), <kinds> a comma list of book, periodical, work, webpage,
// email (or "*"), or of journal, magazine, newspaper for a periodical of that
// kind, <pattern> a regular expression over the renderer's
// normalised text and <replacement> its replacement (\1 for a capture), <why>
// "departure: <the edition's rule>" or "product: <the form the product writes
// and why>". Two replacements are relations rather than texts: "{any case}"
// lets the whole text differ in case where the pattern matches,
// "{short title}" lets the pattern's first capture in our text be a short
// title of the renderer's (isShortTitleOf), which writes titles in full (in any
// case after an "{any case}" row that applies),
// "{capital}" gives the first letter of the pattern's first capture a
// capital wherever it matches, "{lower case}" a small letter, and "{web address}" lets our text close with the work's
// web address (its WebSite field, "http://" before one without a scheme or "doi:") in angle brackets where the pattern
// matches the renderer's text, which leaves it out; "{print for a doi}" puts ". Print." in place of the pattern's
// match where the work's WebSite field is a DOI; "{page range}" likewise lets it close with ", " and the
// article's page range (from the first page of its PageRange field) before its final period. In any other replacement
// "{Field}" stands for that field of the work ("{ReferenceWork}"). An "open" line counts the differences of a form and
// kind that no row explains yet: listed as work to do, never as explained. QUILLO_PRINT_RENDER_MISSES=1 prints every
// difference left with both texts.
//
//     checkOutsideRenderings(std::make_shared<mla::Main2>(), QStringLiteral(QUILLO_MLA_OUTSIDE_WORKS),
//                            QStringLiteral(QUILLO_MLA_OUTSIDE_DEPARTURES), "MLA");
#include "helpers/ui/CommonTestingFunctions.h"
#include "tests/support/PastedWorks.h"

#include <QRegularExpression>

#include <cstdio>

namespace quillo::test {

// A rendering as a reader compares two: the same letters, italics and
// punctuation, whatever the blanks, the quote characters (curly or
// straight), a hyphen or an en dash (an em dash stays one), and whichever
// side of an italic run's edge a blank or a mark of punctuation falls.
inline QString renderedForm(QString marked)
{
    marked = marked.normalized(QString::NormalizationForm_C);
    for (const QChar c : {QChar(0x2018), QChar(0x2019), QChar(0x2032)})
        marked.replace(c, QLatin1Char('\''));
    for (const QChar c : {QChar(0x201C), QChar(0x201D), QChar(0x2033)})
        marked.replace(c, QLatin1Char('"'));
    for (const QChar c : {QChar(0x2010), QChar(0x2011), QChar(0x2013), QChar(0x2212)})
        marked.replace(c, QLatin1Char('-'));
    for (const QChar c : {QChar(0x00A0), QChar(0x2009), QChar(0x202F)})
        marked.replace(c, QLatin1Char(' '));
    marked.remove(QStringLiteral("**"));
    // Blanks and punctuation at an italic run's edges stand outside it.
    QString out;
    const QStringList pieces = marked.split(QLatin1Char('*'));
    static const QString edge = QStringLiteral(" .,;:");
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QString piece = pieces[i];
        if (i % 2 == 0) {
            out += piece;
            continue;
        }
        qsizetype front = 0;
        while (front < piece.size() && edge.contains(piece[front]))
            ++front;
        qsizetype back = piece.size();
        while (back > front && edge.contains(piece[back - 1]))
            --back;
        out += piece.left(front);
        if (back > front)
            out += QLatin1Char('*') + piece.mid(front, back - front) + QLatin1Char('*');
        out += piece.mid(back);
    }
    out.replace(QStringLiteral("**"), QString());
    return out.simplified();
}

// Whether `shortened` is a short title of `title` as Chicago 16 14.28 and
// Turabian 8 16.4.2 give it (the renderer writes titles in full): the title
// itself; or, for a title of more than four words, its first key words,
// whole words from the start of the main title (no subtitle) without an
// initial article, at most four words not counting articles (a fifth where it
// closes its phrase at a comma or the main title's end), not ending on an
// article, a preposition or a conjunction. A posted message's subject opened
// by a reply mark ("Re: Subject") is no main title and subtitle: its short
// title is the mark and a short title of the subject.
inline bool isShortTitleOf(const QString& shortened, const QString& title)
{
    if (shortened == title)
        return true;
    static const QRegularExpression replyMark(QStringLiteral("^(?:re|fwd?):\\s*"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch mark = replyMark.match(title); mark.hasMatch())
        return shortened.startsWith(mark.captured(0).trimmed()) &&
               isShortTitleOf(shortened.mid(mark.captured(0).trimmed().size()).trimmed(),
                              title.mid(mark.capturedLength()));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const auto wordsOf = [](const QString& text) { return text.split(blanks, Qt::SkipEmptyParts); };
    const auto isArticle = [](const QString& word) { return QStringList{"a", "an", "the"}.contains(word.toLower()); };
    if (wordsOf(title).size() <= 4)
        return false;
    QStringList main = wordsOf(title.section(QLatin1Char(':'), 0, 0));
    if (!main.isEmpty() && isArticle(main.first()))
        main.removeFirst();
    const QStringList words = wordsOf(shortened);
    if (words.isEmpty() || words.size() > main.size())
        return false;
    static const QStringList little = {"a",  "an", "the", "and", "or",   "nor", "but",  "of",   "in",
                                       "on", "at", "to",  "for", "from", "by",  "with", "into", "de"};
    const QString last = words.last();
    if (little.contains(last.toLower()))
        return false;
    qsizetype counted = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString whole = main.at(i);
        const bool lastWord = i == words.size() - 1;
        // The last word may lose the comma or other mark the cut left.
        if (words.at(i) != whole && !(lastWord && whole.startsWith(words.at(i)) &&
                                      QStringLiteral(",;:.").contains(whole.mid(words.at(i).size()))))
            return false;
        if (!isArticle(words.at(i)))
            ++counted;
    }
    // A fifth word may close a phrase that would else break (Chicago 16
    // 14.246: "Evanston Public Library Strategic Plan").
    const QString closing = main.at(words.size() - 1);
    return counted <= 4 || (counted == 5 && (words.size() == main.size() || closing.endsWith(QLatin1Char(',')) ||
                                             closing.endsWith(QLatin1Char(';'))));
}

// A replacement with each "{Field}" written as that field of the work
// ("*{ReferenceWork}*, s.v. \1" gives "*Oxford English Dictionary*, s.v. \1").
inline QString withFields(QString replacement, const PastedWork& work)
{
    for (const auto& field : work.fields)
        replacement.replace(QLatin1Char('{') + field.first + QLatin1Char('}'), field.second);
    return replacement;
}

// One row of a departures file.
struct RenderDeparture {
    QStringList forms;  // empty: every form
    QStringList kinds;  // empty: every kind
    QRegularExpression pattern;
    QString replacement;
    QString why;
    int line = 0;
    int explained = 0;  // differences the row took part in explaining
};

struct RenderDepartures {
    QList<RenderDeparture> rows;
    QMap<QString, int> open;  // "form kind" to the differences still open
};

inline QString renderCell(const QString& form, ReferenceKind kind)
{
    return form + QLatin1Char(' ') + pastedKindNames().value(kind);
}

inline RenderDepartures readRenderDepartures(const QString& path)
{
    RenderDepartures out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return out;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const auto listOf = [](const QString& column) {
        const QString t = column.trimmed();
        QStringList items;
        if (t != QLatin1String("*"))
            for (const QString& item : t.split(QLatin1Char(','), Qt::SkipEmptyParts))
                items << item.trimmed();
        return items;
    };
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList columns = line.split(QStringLiteral(" | "));
        if (columns.size() == 4 && columns[0].trimmed() == QLatin1String("open")) {
            out.open.insert(columns[1].trimmed() + QLatin1Char(' ') + columns[2].trimmed(), columns[3].toInt());
            continue;
        }
        if (columns.size() != 5) {
            ADD_FAILURE() << path.toStdString() << ":" << n + 1
                          << ": not a row of five columns: " << line.toStdString();
            continue;
        }
        RenderDeparture row;
        row.forms = listOf(columns[0]);
        row.kinds = listOf(columns[1]);
        row.pattern = QRegularExpression(columns[2].trimmed());
        row.replacement = columns[3].trimmed();
        row.why = columns[4].trimmed();
        row.line = int(n + 1);
        EXPECT_TRUE(row.pattern.isValid()) << path.toStdString() << ":" << n + 1 << ": " << columns[2].toStdString();
        EXPECT_TRUE(row.why.startsWith(QLatin1String("departure: ")) || row.why.startsWith(QLatin1String("product: ")))
            << path.toStdString() << ":" << n + 1 << ": a row says whose form it writes: " << line.toStdString();
        out.rows << row;
    }
    return out;
}

// Identical, explained and still open, per "form kind".
struct RenderTally {
    int identical = 0;
    int explained = 0;
    int open = 0;
    int all() const { return identical + explained + open; }
};

// Whether a row's kinds take in the work: its kind, or the kind of
// periodical its label opens with ("newspaper" for "newspaper article: ...").
inline bool appliesToKind(const RenderDeparture& row, const PastedWork& work)
{
    if (row.kinds.isEmpty() || row.kinds.contains(pastedKindNames().value(work.kind)))
        return true;
    return work.kind == kPeriodical && row.kinds.contains(work.label.section(QLatin1Char(' '), 0, 0));
}

class OutsideRendering {
public:
    OutsideRendering(std::shared_ptr<styles::Main2> style, RenderDepartures departures)
        : trip_(std::move(style)), departures_(std::move(departures))
    {
    }

    // Every form the work has a renderer's text of, written through the
    // style from the work's fields: a note cites the page the table's note
    // cites.
    void compare(const PastedWork& work)
    {
        for (auto text = work.texts.begin(); text != work.texts.end(); ++text) {
            const QString& form = text.key();
            PastedWork typed = work;
            const QMap<QString, QString> written = work.written.value(form);
            if (form != QLatin1String("bibliography") && written.contains(QStringLiteral("Page"))) {
                typed.fields.removeIf([](const auto& f) { return f.first == QLatin1String("Page"); });
                typed.fields.append({QStringLiteral("Page"), written.value(QStringLiteral("Page"))});
            }
            const QString ours = renderedForm(trip_.render(typed, {form}).value(form));
            const QString theirs = renderedForm(text.value());
            RenderTally& tally = tally_[renderCell(form, work.kind)];
            if (ours == theirs) {
                ++tally.identical;
                continue;
            }
            QString mended = theirs;
            bool anyCase = false;
            QString withoutAddress = ours;
            QList<RenderDeparture*> used;
            for (RenderDeparture& row : departures_.rows) {
                if ((!row.forms.isEmpty() && !row.forms.contains(form)) || !appliesToKind(row, work))
                    continue;
                if (row.replacement == QLatin1String("{short title}")) {
                    // The renderer's title (capture 1) stands for ours where
                    // ours is a short title of it.
                    const QRegularExpressionMatch full = row.pattern.match(mended);
                    const QRegularExpressionMatch cut = row.pattern.match(ours);
                    // After an "{any case}" row the two titles compare in
                    // any case too.
                    const auto fold = [&](const QString& t) { return anyCase ? t.toCaseFolded() : t; };
                    if (full.hasMatch() && cut.hasMatch() && cut.captured(1) != full.captured(1) &&
                        isShortTitleOf(fold(cut.captured(1)), fold(full.captured(1)))) {
                        mended.replace(full.capturedStart(1), full.capturedLength(1), cut.captured(1));
                        used << &row;
                    }
                    continue;
                }
                if (row.replacement == QLatin1String("{capital}") || row.replacement == QLatin1String("{lower case}")) {
                    // The first letter of each match's first capture takes a
                    // capital, or a small letter.
                    const bool capital = row.replacement == QLatin1String("{capital}");
                    const QString before = mended;
                    for (auto it = row.pattern.globalMatch(before); it.hasNext();) {
                        const QRegularExpressionMatch m = it.next();
                        if (m.capturedLength(1) > 0) {
                            const QChar letter = mended.at(m.capturedStart(1));
                            mended[m.capturedStart(1)] = capital ? letter.toUpper() : letter.toLower();
                        }
                    }
                    if (mended != before)
                        used << &row;
                    continue;
                }
                if (row.replacement == QLatin1String("{web address}")) {
                    // Ours may close with the work's web address, which the
                    // renderer leaves out, where the pattern matches.
                    QString site;
                    for (const auto& field : work.fields)
                        if (field.first == QLatin1String("WebSite"))
                            site = field.second;
                    if (!site.isEmpty() && row.pattern.match(mended).hasMatch()) {
                        const QString scheme =
                            site.contains(QStringLiteral("://")) || site.startsWith(QStringLiteral("doi:"))
                                ? QString()
                                : QStringLiteral("http://");
                        const QString closing = QStringLiteral(" <") + scheme + site + QStringLiteral(">.");
                        if (ours.endsWith(closing)) {
                            withoutAddress = ours.chopped(closing.size());
                            used << &row;
                        }
                    }
                    continue;
                }
                if (row.replacement == QLatin1String("{print for a doi}")) {
                    // Where the pattern matches, ours may give the medium
                    // "Print." of an article whose address is a DOI, where
                    // the renderer writes "Web." for any article with one.
                    QString site;
                    for (const auto& field : work.fields)
                        if (field.first == QLatin1String("WebSite"))
                            site = field.second;
                    if (CommonTestingFunctions::isDoiAddress(site) && row.pattern.match(mended).hasMatch()) {
                        mended.replace(row.pattern, QStringLiteral(". Print."));
                        used << &row;
                    }
                    continue;
                }
                if (row.replacement == QLatin1String("{page range}")) {
                    // Ours may close with the article's page range, which the
                    // renderer leaves out, where the pattern matches: ", "
                    // and a range from the first page of the work's
                    // PageRange field before the final period.
                    QString range;
                    for (const auto& field : work.fields)
                        if (field.first == QLatin1String("PageRange"))
                            range = field.second;
                    static const QRegularExpression closing(QStringLiteral(",\\s(\\d+)-\\d+\\.$"));
                    const QRegularExpressionMatch m = closing.match(withoutAddress);
                    if (!range.isEmpty() && row.pattern.match(mended).hasMatch() && m.hasMatch() &&
                        range.section(QLatin1Char('-'), 0, 0).trimmed() == m.captured(1)) {
                        withoutAddress = withoutAddress.left(m.capturedStart()) + QLatin1Char('.');
                        used << &row;
                    }
                    continue;
                }
                if (row.replacement == QLatin1String("{any case}")) {
                    if (row.pattern.match(mended).hasMatch()) {
                        anyCase = true;
                        used << &row;
                    }
                    continue;
                }
                const QString before = mended;
                mended.replace(row.pattern, withFields(row.replacement, work));
                if (mended != before)
                    used << &row;
            }
            mended = renderedForm(mended);
            if (mended == ours || mended == withoutAddress ||
                (anyCase && (mended.toCaseFolded() == ours.toCaseFolded() ||
                             mended.toCaseFolded() == withoutAddress.toCaseFolded()))) {
                ++tally.explained;
                for (RenderDeparture* row : used)
                    ++row->explained;
                continue;
            }
            ++tally.open;
            if (misses_)
                std::cout << "render miss " << renderCell(form, work.kind).toStdString() << " "
                          << work.label.toStdString() << "\n  ours:     " << ours.toStdString()
                          << "\n  renderer: " << theirs.toStdString()
                          << (mended != theirs ? "\n  mended:   " + mended.toStdString() : std::string()) << "\n";
        }
    }

    const QMap<QString, RenderTally>& tally() const { return tally_; }
    const RenderDepartures& departures() const { return departures_; }

private:
    PastedTrip trip_;
    RenderDepartures departures_;
    QMap<QString, RenderTally> tally_;
    const bool misses_ = qEnvironmentVariableIsSet("QUILLO_PRINT_RENDER_MISSES");
};

// One style over its outside works: every form written and compared, the
// shares printed, every difference explained by a row or counted open as
// its cell's "open" line says, every row of use.
inline void checkOutsideRenderings(const std::shared_ptr<styles::Main2>& style, const QString& worksFile,
                                   const QString& departuresFile, const char* styleName)
{
    FakeErrorReport::Installation errors;
    const QList<PastedWork> works = readPastedWorks(worksFile);
    ASSERT_GE(works.size(), 300);
    OutsideRendering rendering(style, readRenderDepartures(departuresFile));
    for (const PastedWork& work : works)
        rendering.compare(work);
    std::printf("%s, works from outside written by the style, against the renderer's text\n", styleName);
    std::printf("  %-24s %-8s %-18s %-18s %-10s\n", "form kind", "works", "identical", "explained", "open");
    const auto share = [](int n, int all) {
        return QStringLiteral("%1 (%2 %)").arg(n).arg(all ? 100 * n / all : 0).toStdString();
    };
    for (auto it = rendering.tally().begin(); it != rendering.tally().end(); ++it) {
        const RenderTally& t = it.value();
        std::printf("  %-24s %-8d %-18s %-18s %-10d\n", it.key().toUtf8().constData(), t.all(),
                    share(t.identical, t.all()).c_str(), share(t.identical + t.explained, t.all()).c_str(), t.open);
    }
    std::fflush(stdout);
    const RenderDepartures& departures = rendering.departures();
    for (auto it = rendering.tally().begin(); it != rendering.tally().end(); ++it) {
        const int open = departures.open.value(it.key());
        EXPECT_LE(it.value().open, open) << styleName << " " << it.key().toStdString()
                                         << ": differences no row explains "
                                         << "(QUILLO_PRINT_RENDER_MISSES=1 prints them)";
        if (it.value().open < open)
            std::printf("  %s %s: %d differences open, fewer than its open line's %d: lower the line\n", styleName,
                        it.key().toUtf8().constData(), it.value().open, open);
    }
    for (auto it = departures.open.begin(); it != departures.open.end(); ++it)
        EXPECT_TRUE(rendering.tally().contains(it.key()))
            << "an open line for a cell no work has: " << it.key().toStdString();
    for (const RenderDeparture& row : departures.rows)
        EXPECT_GT(row.explained, 0) << styleName << " departures line " << row.line
                                    << " explains no difference: " << row.why.toStdString();
    for (const auto& q : errors->questions)
        ADD_FAILURE() << "error " << q.number << " " << q.description.toStdString() << " in "
                      << q.procedure.toStdString();
}

}  // namespace quillo::test
