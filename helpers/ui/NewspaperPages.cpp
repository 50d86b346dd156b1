#include "helpers/ui/NewspaperPages.h"

#include <QRegularExpression>

namespace quillo {

namespace {

// `pages` with `letter` before each run of figures that no letter or figure
// precedes: "1, 4" in section A reads "A1, A4"; "A1" stays.
QString lettered(const QString& pages, const QString& letter)
{
    if (letter.isEmpty())
        return pages;
    static const QRegularExpression bareFigures(QStringLiteral("(?<![0-9A-Za-z])([0-9]+)"));
    QString out = pages;
    out.replace(bareFigures, letter + QStringLiteral("\\1"));
    return out;
}

// The cited page without a closing "+" ("A1+" cites A1).
QString withoutRunOn(QString page)
{
    while (page.endsWith(QLatin1Char('+')) || page.endsWith(QLatin1Char(' ')))
        page.chop(1);
    return page;
}

}  // namespace

NewspaperPages readNewspaperPages(const QString& section, const QString& page)
{
    static const QRegularExpression namedSection(QStringLiteral(R"(^sec(?:\.\s*|\s+)(\S.*)$)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sectionLetter(QStringLiteral("^[A-Za-z]{1,3}$"));
    static const QRegularExpression letteredPages(QStringLiteral("^([A-Za-z]{1,3})[0-9]"));
    const QString s = section.trimmed();
    const QString p = page.trimmed();
    NewspaperPages read;
    if (const QRegularExpressionMatch named = namedSection.match(s); named.hasMatch()) {
        read.section = named.captured(1).trimmed();
        read.pages = p;
        read.cited = withoutRunOn(p);
    } else if ((!s.isEmpty() && s.front().isDigit() && !p.isEmpty()) ||
               (s.size() > 3 && !s.contains(QRegularExpression(QStringLiteral("[0-9]"))))) {
        read.section = s;
        read.pages = p;
        read.cited = withoutRunOn(p);
    } else if (sectionLetter.match(s).hasMatch()) {
        // The letter alone where no page is given: nothing typed is lost.
        read.pages = p.isEmpty() ? s : lettered(p, s);
        read.cited = withoutRunOn(lettered(p, s));
    } else if (!s.isEmpty()) {
        read.pages = s;
        read.cited = withoutRunOn(lettered(p, letteredPages.match(s).captured(1)));
    } else {
        read.pages = p;
        read.cited = withoutRunOn(p);
    }
    return read;
}

}  // namespace quillo
