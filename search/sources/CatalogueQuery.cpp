#include "search/sources/CatalogueQuery.h"

#include "common/errortrap/rirProtector.h"
#include "common/runtime/LanguageExtensions.h"
#include "helpers/ui/CommonTestingFunctions.h"
#include "search/Library.h"
#include "search/sources/CommonTestingFunctions.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

namespace quillo::search::CatalogueQuery {

namespace {

const Module kModule("CatalogueQuery");

const QString kQueryPrefix = QStringLiteral("@attr 4=1 @attr 2=3 @or ");
const QString kTitleOnlyPrefix = QStringLiteral("@attr 4=1 @attr 2=3 ");
const QChar kQueryQuote(u'"');
// The author template's room: seven names.
constexpr qint32 kMaxQueryAuthors = 7;

// A name or title as a quoted term reads it: a backslash and a double quote
// get the prefix format's escape, and so does an "@" at the start, which the
// toolkit would read as the start of an attribute set ("@1.2.840...").
QString quotedText(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || (i == 0 && c == QLatin1Char('@')))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// Body plus a placeholder for the check character the shared sums skip.
QString withPlaceholder(const QString& body) { return body + QLatin1Char('?'); }

// The number of authors a query uses.
qint32 usedAuthors(const StringArray& authors)
{
    return qMin(qint32(authors.uBound() - authors.lBound() + 1), kMaxQueryAuthors);
}

}  // namespace

QString convertToISBN13(const QString& isbn)
{
    return trap(context(), kModule, "convertToISBN13", {{"isbn", isbn}}, [&] {
        return isbn + QString::number(CommonTestingFunctions::calculateISBNCheckSum13(withPlaceholder(isbn)));
    });
}

QString convertToISBN10(const QString& isbn)
{
    return trap(context(), kModule, "convertToISBN10", {{"isbn", isbn}}, [&] {
        const qint16 check = CommonTestingFunctions::calculateISBNCheckSum10(withPlaceholder(isbn));
        return isbn + (check == 10 ? QStringLiteral("X") : QString::number(check));
    });
}

QString convertISBNToOtherStandard(const QString& isbn)
{
    return trap(context(), kModule, "convertISBNToOtherStandard", {{"isbn", isbn}}, [&]() -> QString {
        const QString body = isbn.left(isbn.size() - 1);
        if (body.size() == 9)
            return convertToISBN13(QStringLiteral("978") + body);
        if (kwstring::instanceFor(context()).startsWith(body, QStringLiteral("978")))
            return convertToISBN10(body.mid(3));
        return {};
    });
}

QString isbnQuery(const QString& searchTerm)
{
    return trap(context(), kModule, "isbnQuery", {{"searchTerm", searchTerm}}, [&] {
        const QString isbn = CommonTestingFunctions::convertToISBNPureNumbers(searchTerm);
        const QString other = convertISBNToOtherStandard(isbn);
        QStringList forms{isbn};
        if (!other.isEmpty())
            forms << other;
        QString query = kwstring::instanceFor(context()).Replicate(qint32(forms.size() - 1), QStringLiteral("@or "));
        for (const QString& form : forms)
            query += QStringLiteral("@attr 1=7 ") + form + QLatin1Char(' ');
        while (query.endsWith(QLatin1Char(' ')))
            query.chop(1);
        return query;
    });
}

void getAuthorAndString(QString& output, const StringArray& authors)
{
    trap(context(), kModule, "getAuthorAndString", {{"authors", authors}}, [&] {
        if (isEmptyArrayString(context(), authors))
            return;
        output = kwstring::instanceFor(context()).Replicate(usedAuthors(authors) - 1, QStringLiteral("@and "));
    });
}

void getAuthorString(QString& output, const StringArray& authors)
{
    trap(context(), kModule, "getAuthorString", {{"authors", authors}}, [&] {
        if (isEmptyArrayString(context(), authors))
            return;
        QString terms = QStringLiteral("@attr 1=1 ") + kQueryQuote;
        const qint32 count = usedAuthors(authors);
        for (qint32 i = 0; i < count; ++i) {
            if (i > 0)
                terms += kQueryQuote + QStringLiteral(" @attr 1=1 ") + kQueryQuote;
            terms += quotedText(RemoveInitials(authors(authors.lBound() + i)));
        }
        output = terms + kQueryQuote;
    });
}

void getTitleString(QString& output, const QString& title)
{
    trap(context(), kModule, "getTitleString", {{"title", title}}, [&] {
        if (title.isEmpty())
            return;
        output = QStringLiteral(" @attr 1=4 ") + kQueryQuote + quotedText(title) + kQueryQuote;
    });
}

QString getQueryString(const QString& searchTerm, const StringArray& authors)
{
    return trap(context(), kModule, "getQueryString", {{"searchTerm", searchTerm}, {"authors", authors}},
                [&]() -> QString {
                    if (searchTerm.isEmpty())
                        return {};
                    QString title;
                    getTitleString(title, searchTerm);
                    if (isEmptyArrayString(context(), authors))
                        return kTitleOnlyPrefix + title.mid(1);  // without the title's leading blank
                    QString ands;
                    QString names;
                    getAuthorAndString(ands, authors);
                    getAuthorString(names, authors);
                    return kQueryPrefix + ands + names + title;
                });
}

QString RemoveInitials(const QString& str)
{
    return trap(context(), kModule, "RemoveInitials", {{"str", str}}, [&] {
        auto& strings = kwstring::instanceFor(context());
        const StringArray words = strings.parseString(str, QStringLiteral(" "), -1);
        QStringList kept;
        for (qint32 i = words.lBound(); i <= words.uBound(); ++i)
            kept << words(i);
        // Only the run of initials at the end goes; the first word stays.
        while (kept.size() > 1 && quillo::CommonTestingFunctions::isInitial(kept.last()))
            kept.removeLast();
        QString result = kept.join(QLatin1Char(' '));
        strings.removePostfix2(result, QStringLiteral(","));
        return result;
    });
}

}  // namespace quillo::search::CatalogueQuery
