#pragma once
// Works this project did not write, as a student pastes them: a style's
// outside-works table (tests/styles/<style>/outside-works.txt) holds real
// works rendered in the style's edition by an independent renderer, with the
// fields their source data gives (scripts/make-outside-works.mjs writes it;
// docs/DEVELOPING.md says how). Each text is pasted three ways, as plain text
// with straight quotes, as plain text with the curly quotes the renderer
// writes, and as HTML with its italics, through the road the product's paste
// takes (PasteRoad), and every field is scored: right when the record reads
// it as the source gives it (or as any of the values "{one of} A | B" lists,
// where the form writes them alike), after the normalisation a person accepts
// (acceptedField). Nothing here renders: the texts are the renderer's.
//
// The table is split by source file into a tuning part, the works the
// parsers' rules are mended looking at, and a held-out part nobody looks at
// while mending (the script names its files). The test prints the share of
// works each field reads right in, per part, form and paste. Every held-out
// cell is asserted at the goal, 95 %; every cell of both parts is also
// asserted at its floor (tests/styles/<style>/outside-floors.txt): the floors
// are what the parsers reach today, rounded down, so that a mend raises them
// and a regression fails. The test prints every held-out cell under the goal.
// QUILLO_PRINT_FLOORS=1 prints the floors file as the parsers reach it now;
// QUILLO_PRINT_MISSES=1 prints every wrong field with its text.
//
//     checkOutsideWorks(std::make_shared<mla::Main2>(), QStringLiteral(QUILLO_MLA_OUTSIDE_WORKS),
//                       QStringLiteral(QUILLO_MLA_OUTSIDE_FLOORS), "MLA");
#include "tests/support/PastedWorks.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace quillo::test {

// A field as a person compares it with the source: the same letters in the
// same order. Curly and straight quotes are one, so are the dashes and a
// hyphen, "&" and "and", runs of spaces; a case change is not a change (the
// editions recase titles: headline style in Turabian and MLA); a period,
// comma, colon or semicolon at either end belongs to the entry's punctuation,
// not to the field; an abbreviated page range ("212-16", as Chicago and MLA
// write it) is the range in full; a date is its year, month and day in
// whichever order and spelling an edition writes it ("March 4, 2004",
// "4 Mar. 2004", "2004, March 4").
inline QString acceptedDate(const QString& value)
{
    static const QStringList months{"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
    static const QRegularExpression monthDayYear(QStringLiteral("^([A-Za-z]+)\\.? (?:(\\d{1,2}), )?(\\d{4})$"));
    static const QRegularExpression dayMonthYear(QStringLiteral("^(?:(\\d{1,2}) )?([A-Za-z]+)\\.? (\\d{4})$"));
    static const QRegularExpression yearMonthDay(QStringLiteral("^(\\d{4}), ([A-Za-z]+)\\.?(?: (\\d{1,2}))?$"));
    QString year, month, day;
    if (const auto m = monthDayYear.match(value); m.hasMatch())
        month = m.captured(1), day = m.captured(2), year = m.captured(3);
    else if (const auto m = dayMonthYear.match(value); m.hasMatch())
        day = m.captured(1), month = m.captured(2), year = m.captured(3);
    else if (const auto m = yearMonthDay.match(value); m.hasMatch())
        year = m.captured(1), month = m.captured(2), day = m.captured(3);
    const qsizetype number = months.indexOf(month.left(3).toLower());
    if (year.isEmpty() || number < 0)
        return value;
    return QStringLiteral("%1-%2-%3")
        .arg(year)
        .arg(number + 1, 2, 10, QLatin1Char('0'))
        .arg(day.toInt(), 2, 10, QLatin1Char('0'));
}

inline QString acceptedField(QString value)
{
    value = value.normalized(QString::NormalizationForm_C);
    for (const QChar c : {QChar(0x2018), QChar(0x2019), QChar(0x201A), QChar(0x201B), QChar(0x2032)})
        value.replace(c, QLatin1Char('\''));
    for (const QChar c : {QChar(0x201C), QChar(0x201D), QChar(0x201E), QChar(0x2033)})
        value.replace(c, QLatin1Char('"'));
    for (const QChar c : {QChar(0x2010), QChar(0x2011), QChar(0x2012), QChar(0x2013), QChar(0x2014), QChar(0x2212)})
        value.replace(c, QLatin1Char('-'));
    for (const QChar c : {QChar(0x00A0), QChar(0x2009), QChar(0x202F)})
        value.replace(c, QLatin1Char(' '));
    value.replace(QLatin1String(" & "), QLatin1String(" and "));
    value = value.simplified();
    static const QString ends = QStringLiteral(".,;: ");
    while (!value.isEmpty() && ends.contains(value.back()))
        value.chop(1);
    while (!value.isEmpty() && ends.contains(value.front()))
        value.remove(0, 1);
    static const QRegularExpression range(QStringLiteral("^(\\d+) ?- ?(\\d+)$"));
    if (const auto m = range.match(value); m.hasMatch()) {
        const QString first = m.captured(1);
        QString last = m.captured(2);
        if (last.size() < first.size())
            last = first.left(first.size() - last.size()) + last;
        value = first + QLatin1Char('-') + last;
    }
    return acceptedDate(value).toCaseFolded();
}

// The three ways a text is pasted.
enum class PasteForm { StraightQuotes, CurlyQuotes, Html };

inline const char* pasteFormName(PasteForm paste)
{
    switch (paste) {
    case PasteForm::StraightQuotes:
        return "straight";
    case PasteForm::CurlyQuotes:
        return "curly";
    case PasteForm::Html:
        break;
    }
    return "html";
}

// A marked text with every curly quote typed straight, as a student types it.
inline QString straightQuoted(QString marked)
{
    for (const QChar c : {QChar(0x2018), QChar(0x2019)})
        marked.replace(c, QLatin1Char('\''));
    for (const QChar c : {QChar(0x201C), QChar(0x201D)})
        marked.replace(c, QLatin1Char('"'));
    return marked;
}

// Right and all, per cell: part ("tuning", "held-out"), form ("bibliography",
// "note"), paste, field.
using OutsideTally = QMap<QString, std::pair<int, int>>;

inline QString outsideCell(const QString& part, const QString& form, PasteForm paste, const QString& field)
{
    return part + QLatin1Char(' ') + form + QLatin1Char(' ') + QLatin1String(pasteFormName(paste)) + QLatin1Char(' ') +
           field;
}

// The goal of every cell, in per cent.
constexpr int kOutsideGoal = 95;

class OutsideScore {
public:
    explicit OutsideScore(std::shared_ptr<styles::Main2> style) : road_(std::move(style)) {}

    // Every form of the work, pasted each way: the kind and each field
    // scored. A field of a paste read as another kind is wrong.
    void score(const PastedWork& work)
    {
        QMap<QString, QString> source;
        for (const auto& [name, value] : work.fields) {
            const auto field = recordField(work.kind, name);
            EXPECT_TRUE(field) << "no field " << name.toStdString() << " in " << work.label.toStdString();
            if (field)
                source.insert(name, value);
        }
        for (auto text = work.texts.begin(); text != work.texts.end(); ++text) {
            // A short note and a citation are written, not pasted
            // (OutsideRenderings.h compares them).
            if (text.key() == QLatin1String("short") || isCitationForm(text.key()))
                continue;
            QMap<QString, QString> expected = source;
            const QMap<QString, QString> written = work.written.value(text.key());
            for (auto w = written.begin(); w != written.end(); ++w)
                expected.insert(w.key(), w.value());
            // The source's values as the record holds them: a record's own
            // view of a field (a name list, a shortened range) is its
            // storage, the same for the source's value and the parsed one.
            const QMap<QString, QStringList> want = held(work.kind, expected);
            for (const PasteForm paste : {PasteForm::StraightQuotes, PasteForm::CurlyQuotes, PasteForm::Html}) {
                const QString marked = paste == PasteForm::StraightQuotes ? straightQuoted(text.value()) : text.value();
                const PasteReading reading = road_.read(marked, paste == PasteForm::Html, work.kind);
                const bool rightKind = reading.kind == qint16(work.kind);
                const QString part = work.part.isEmpty() ? QStringLiteral("tuning") : work.part;
                count(outsideCell(part, text.key(), paste, QStringLiteral("(kind)")), rightKind, work.label,
                      QStringLiteral("kind %1").arg(reading.kind), QString::number(work.kind), marked);
                for (auto it = want.begin(); it != want.end(); ++it) {
                    const QString got = rightKind ? recordField(work.kind, it.key())->get(*reading.record) : QString();
                    const bool right = std::ranges::any_of(
                        it.value(), [&](const QString& value) { return acceptedField(got) == acceptedField(value); });
                    count(outsideCell(part, text.key(), paste, it.key()), right, work.label, got,
                          it.value().join(QLatin1String(" or ")), marked);
                }
            }
        }
    }

    const OutsideTally& tally() const { return tally_; }

private:
    // The fields as a record of the kind holds them once set, each value a
    // field may be read as (fieldAlternatives) held in a record of its own
    // beside the other fields, so that no record holds the list itself.
    QMap<QString, QStringList> held(ReferenceKind kind, const QMap<QString, QString>& values)
    {
        const auto holding = [&](const QMap<QString, QString>& set) {
            road_.install(kind);
            auto record = kindRecord(kind, road_.installed().controller);
            for (auto it = set.begin(); it != set.end(); ++it)
                recordField(kind, it.key())->set(*record, it.value());
            QMap<QString, QString> out;
            for (auto it = set.begin(); it != set.end(); ++it)
                out.insert(it.key(), recordField(kind, it.key())->get(*record));
            return out;
        };
        QMap<QString, QString> single = values;
        for (auto it = single.begin(); it != single.end(); ++it)
            it.value() = fieldAlternatives(it.value()).first();
        QMap<QString, QStringList> out;
        const QMap<QString, QString> first = holding(single);
        for (auto it = first.begin(); it != first.end(); ++it)
            out.insert(it.key(), {it.value()});
        for (auto it = values.begin(); it != values.end(); ++it) {
            const QStringList alternatives = fieldAlternatives(it.value());
            for (qsizetype i = 1; i < alternatives.size(); ++i) {
                QMap<QString, QString> other = single;
                other.insert(it.key(), alternatives[i]);
                out[it.key()] << holding(other).value(it.key());
            }
        }
        return out;
    }

    void count(const QString& cell, bool right, const QString& label, const QString& got, const QString& want,
               const QString& text)
    {
        auto& t = tally_[cell];
        t.first += right ? 1 : 0;
        t.second += 1;
        if (!right && misses_)
            std::cout << "miss " << cell.toStdString() << ": \"" << got.toStdString() << "\", not \""
                      << want.toStdString() << "\", in " << label.toStdString() << ": " << text.toStdString() << "\n";
    }

    PasteRoad road_;
    OutsideTally tally_;
    const bool misses_ = qEnvironmentVariableIsSet("QUILLO_PRINT_MISSES");
};

// Whole per cent, rounded down.
inline int outsidePercent(const std::pair<int, int>& t) { return t.second ? 100 * t.first / t.second : 0; }

// "<form> <paste> <field> <floor>" lines; "#" starts a comment.
inline QMap<QString, int> readOutsideFloors(const QString& path)
{
    QMap<QString, int> floors;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return floors;
    }
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString entry = line.trimmed();
        if (entry.isEmpty() || entry.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype space = entry.lastIndexOf(QLatin1Char(' '));
        bool number = false;
        const int floor = entry.mid(space + 1).toInt(&number);
        EXPECT_TRUE(space > 0 && number) << "not a floor line: " << line.toStdString();
        floors.insert(entry.left(space), floor);
    }
    return floors;
}

// The table of one style: each field's share per part, form and paste, the
// kind's first.
inline void printOutsideTally(const char* styleName, const OutsideTally& tally)
{
    QMap<QString, QMap<QString, QString>> rows;  // "part form field" to paste to "right/all (n %)"
    for (auto it = tally.begin(); it != tally.end(); ++it) {
        const QStringList parts = it.key().split(QLatin1Char(' '));
        rows[parts[0] + QLatin1Char(' ') + parts[1] + QLatin1Char(' ') + parts[3]][parts[2]] =
            QStringLiteral("%1/%2 %3%").arg(it.value().first).arg(it.value().second).arg(outsidePercent(it.value()));
    }
    std::printf("%s, works from outside, fields right per paste (goal: %d %% in every cell)\n", styleName,
                kOutsideGoal);
    std::printf("  %-50s %-18s %-18s %-18s\n", "part form field", "straight quotes", "curly quotes", "HTML");
    for (auto it = rows.begin(); it != rows.end(); ++it)
        std::printf("  %-50s %-18s %-18s %-18s\n", it.key().toUtf8().constData(),
                    it.value().value(QStringLiteral("straight")).toUtf8().constData(),
                    it.value().value(QStringLiteral("curly")).toUtf8().constData(),
                    it.value().value(QStringLiteral("html")).toUtf8().constData());
    int under = 0;
    for (auto it = tally.begin(); it != tally.end(); ++it)
        if (it.key().startsWith(QLatin1String("held-out ")) && outsidePercent(it.value()) < kOutsideGoal) {
            if (under++ == 0)
                std::printf("%s, held-out cells under the goal of %d %%:\n", styleName, kOutsideGoal);
            std::printf("  %-50s %d %%\n", it.key().toUtf8().constData(), outsidePercent(it.value()));
        }
    std::printf("%s, held-out cells under the goal: %d\n", styleName, under);
    std::fflush(stdout);
}

// One style over its outside works: every text pasted each way, the table
// printed, each cell at or above its floor and each held-out cell at the goal,
// no failure reaching the error layer.
inline void checkOutsideWorks(const std::shared_ptr<styles::Main2>& style, const QString& worksFile,
                              const QString& floorsFile, const char* styleName)
{
    FakeErrorReport::Installation errors;
    const QList<PastedWork> works = readPastedWorks(worksFile);
    ASSERT_GE(works.size(), 300);
    OutsideScore score(style);
    for (const PastedWork& work : works)
        score.score(work);
    printOutsideTally(styleName, score.tally());
    if (qEnvironmentVariableIsSet("QUILLO_PRINT_FLOORS")) {
        std::cout << "# The floor of each cell of OutsideWorksTest: the share of outside-works.txt, in whole per\n"
                     "# cent rounded down, that the field reads right in today, in the tuning part and in the\n"
                     "# held-out part. A mend that raises a cell raises its floor; the goal is 95 in every cell\n"
                     "# of both parts. Written by QUILLO_PRINT_FLOORS=1 (DEVELOPING.md).\n"
                     "# part form paste field floor\n";
        for (auto it = score.tally().begin(); it != score.tally().end(); ++it)
            std::cout << it.key().toStdString() << " " << outsidePercent(it.value()) << "\n";
    }
    const QMap<QString, int> floors = readOutsideFloors(floorsFile);
    for (auto it = score.tally().begin(); it != score.tally().end(); ++it) {
        if (!floors.contains(it.key())) {
            ADD_FAILURE() << "no floor for " << it.key().toStdString();
            continue;
        }
        EXPECT_GE(outsidePercent(it.value()), floors.value(it.key()))
            << styleName << " " << it.key().toStdString() << ": " << it.value().first << " of " << it.value().second
            << " right, under its floor";
    }
    // The held-out works measure the rules on works nobody mended them by.
    for (auto it = score.tally().begin(); it != score.tally().end(); ++it) {
        if (it.key().startsWith(QLatin1String("held-out "))) {
            EXPECT_GE(outsidePercent(it.value()), kOutsideGoal)
                << styleName << " " << it.key().toStdString() << ": " << it.value().first << " of " << it.value().second
                << " right, under the goal";
        }
    }
    for (auto it = floors.begin(); it != floors.end(); ++it)
        EXPECT_TRUE(score.tally().contains(it.key()))
            << "a floor for a cell no work scores: " << it.key().toStdString();
    for (const auto& q : errors->questions)
        ADD_FAILURE() << "error " << q.number << " " << q.description.toStdString() << " in "
                      << q.procedure.toStdString();
}

}  // namespace quillo::test
