#include "styles/ama/ReferenceType.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/RegExp.h"
#include "platform/automation/VbText.h"
#include "references/interfaces/ReferenceKind.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/ama/Book.h"
#include "styles/ama/Email.h"
#include "styles/ama/Library.h"
#include "styles/ama/Main2.h"
#include "styles/ama/OnlinePhrase.h"
#include "styles/ama/Periodical.h"
#include "styles/ama/Reference.h"
#include "styles/ama/WebReference.h"
#include "styles/interface/ReferenceKindTable.h"

#include <QRegularExpression>

namespace quillo::ama {

using reference::kindNumber;
using reference::ReferenceKind;

namespace {

// The style's classes of the five kinds, in kind order.
const styles::ReferenceKindTable& referenceKinds()
{
    return styles::referenceKindTable<Book, Periodical, Reference, WebReference, Email>();
}

}  // namespace

bool buildsReferenceKind(qint16 whichType) { return referenceKinds().builds(whichType); }

ObjectPtr createReferenceKind(qint16 whichType) { return referenceKinds().create(whichType); }

}  // namespace quillo::ama

namespace quillo::ama::FormatterImplementation {

namespace {

const Module kModule("FormatterImplementation");

constexpr qint16 kUndecidedKind = -1;

constexpr qint32 kUnderlined = 2;

kwstring::Main2& recognitionStrings() { return kwstring::instanceFor(context()); }

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

bool EndsWithYear(const QString& str)
{
    return trap(context(), kModule, "EndsWithYear", {{"str", str}}, [&] {
        RegExp re;
        re.Global = false;
        re.IgnoreCase = true;
        re.MultiLine = false;
        re.Pattern = str.size() == 4 ? QStringLiteral("\\d{4}$") : QStringLiteral(" \\d{4}$");
        return re.Test(str);
    });
}

}  // namespace quillo::ama::FormatterImplementation

namespace quillo::ama {

// ---- The entry-kind members of the modules class ----

bool AmaModules::ReferenceIsInFormatType(QString str, qint32 decoratedType, const QList<ObjectPtr>&)
{
    using namespace FormatterImplementation;
    return trap(context(), kModule, "ReferenceIsInFormatType", {{"str", str}, {"decoratedType", decoratedType}}, [&] {
        if (decoratedType == kUnderlined)
            return false;
        str = withSchemeBeforeBareAddress(str);
        RegExp re;
        re.Global = false;
        re.IgnoreCase = true;
        re.MultiLine = true;
        // Volume and issue or pages: "280(2):1-5", "2005;12".
        re.Pattern = QStringLiteral("(\\w|\\))(;|:)(\\w|\\d)");
        QString withoutDoi = str;
        withoutDoi.remove(QStringLiteral("doi:"), Qt::CaseSensitive);
        if (re.Test(withoutDoi))
            return true;
        // Ends with a year (and perhaps a word and a number) that no colon,
        // quoted title (its period or comma inside the marks or after them) or
        // accession number accompanies, and is no date.
        re.Pattern = QStringLiteral("\\d{4}(, \\w+( \\d+)?)?.$");
        static const QRegularExpression closedQuotation(QStringLiteral("[.,?!]\"|\"[.,]"));
        const bool quotedTitle = closedQuotation.match(str).hasMatch();
        if (re.Test(str) && !str.contains(QLatin1Char(':')) && !quotedTitle &&
            !str.contains(QStringLiteral("Accession No"))) {
            re.Pattern = QStringLiteral("\\d\\d?, \\d{4}(.|-.+)$");
            if (!re.Test(str))
                return true;
        }
        re.Pattern = QStringLiteral("\\d{4}\\((suppl )?\\d+\\).$");
        if (re.Test(str))
            return true;
        re.Pattern = QStringLiteral("\\w; \\d{4}");
        if (re.Test(str))
            return true;
        re.Pattern = QStringLiteral(" Available at: ");
        if (re.Test(str))
            return true;
        // The edition's dates after a page's address ("http://x. Published
        // 2008. Accessed March 3, 2009."); other styles give an access
        // date before the address or "Retrieved" one.
        static const QRegularExpression datedAddress(
            QStringLiteral("https?://\\S+\\. (Published|Updated|Accessed) \\S"));
        if (datedAddress.match(str).hasMatch())
            return true;
        return str.contains(QStringLiteral(", e-mail,"));
    });
}

qint16 AmaModules::GetReferenceType(QString entry, QString& title, const QList<ObjectPtr>&)
{
    using namespace FormatterImplementation;
    return trap(context(), kModule, "GetReferenceType", {{"entry", entry}, {"title", title}}, [&]() -> qint16 {
        entry = withSchemeBeforeBareAddress(entry);
        RegExp re;
        re.Global = false;
        re.IgnoreCase = true;
        re.MultiLine = false;
        re.Pattern = QStringLiteral("@");
        if (re.Test(entry))
            return kindNumber(ReferenceKind::Email);
        // "In:" as a word: "Before Darwin: Transformist Concepts" holds none.
        re.Pattern = QStringLiteral("\\bin: ");
        if (re.Test(entry))
            return kindNumber(ReferenceKind::Book);

        // A journal's year, volume and pages ("2005;24(2):225-229",
        // "1974;185:1124-1131"), whatever colon its article title holds.
        re.Pattern = QStringLiteral("\\d{4};\\s*\\d+(\\([^)]*\\))?:\\s*\\w");
        if (re.Test(entry))
            return kindNumber(ReferenceKind::Periodical);
        // A journal's year, volume and issue without pages ("2012;34(3).");
        // a newspaper's or magazine's date and page ("April 9, 2003:B1.",
        // "April 8, 2016:SR6.", "May 4, 2011:sect B:1.").
        re.Pattern = QStringLiteral(
            "\\d{4};\\s*\\d+(\\([^)]*\\))?\\.(\\s|$)|\\d, \\d{4}:\\s*([A-Z]{0,3}\\d|sect\\s+\\w+\\s*:\\s*\\w)");
        if (re.Test(entry))
            return kindNumber(ReferenceKind::Periodical);
        // An accepted article not yet out closes with "In press." after its
        // journal's name (AMA 10, 3.11.9); a book's "Place: Publisher"
        // comes before it.
        static const QRegularExpression inPress(QStringLiteral(R"(\.\s+([^.:;]+)\.\s+In press\.?\s*$)"),
                                                QRegularExpression::CaseInsensitiveOption);
        if (inPress.match(entry).hasMatch())
            return kindNumber(ReferenceKind::Periodical);

        // The publisher followed by the year.
        re.Pattern = QStringLiteral("; *\\d{4}[.:]");
        if (re.Test(entry))
            return kindNumber(ReferenceKind::Book);
        // A page's address as AMA 10 writes it, bare and dated after it
        // ("http://x. Published 2008. Accessed March 3, 2009."): a colon in
        // its title ("Trolling faith-heads: Your efforts are futile") is no
        // place's. The older "Available at:" form is told by its colon below.
        re.Pattern = QStringLiteral("https?://\\S+\\.\\s+(Published|Updated|Accessed) ");
        const bool datedAddress = !entry.contains(QStringLiteral("Available at:")) && re.Test(entry);
        // AMA 10 (3.11, 3.15) sets a journal's or newspaper's name in
        // italics and a web site's in roman: an italic name after the
        // authors and the article's title, before the address or a full date
        // ("Lind S. Harbour lights. *Boston Globe*. May 3, 2011."), is an
        // article's, found online or in print.
        static const QRegularExpression fullDate(QStringLiteral("[A-Z][a-z]+\\.? \\d{1,2}, \\d{4}"));
        if (const qsizetype at = title.isEmpty() ? -1 : entry.indexOf(QStringLiteral(". ") + title);
            at > 0 && entry.left(at).count(QStringLiteral(". ")) >= 1 &&
            (datedAddress || fullDate.match(entry, at).hasMatch()))
            return kindNumber(ReferenceKind::Periodical);
        // A magazine's or newspaper's date is a sentence of its own after
        // its name (AMA 10, 3.11.1): one that closes the entry ("New York
        // Times. September 1, 1996.") or stands before the address ("Time.
        // March 2001. http://x") dates an article; a page's own date comes
        // after its address, with "Published".
        static const QRegularExpression issueDate(
            QStringLiteral("\\.\\s+(?:Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)[a-z]*\\.?\\s+(?:\\d{1,2},\\s+)?"
                           "\\d{4}\\.(?:\\s*$|\\s+https?://)"));
        if (issueDate.match(entry).hasMatch())
            return kindNumber(ReferenceKind::Periodical);
        // An article of a paper or magazine read online gives the paper's
        // home address and the day it came out, after the paper's name
        // ("Lind S. Harbour lights. Coast Weekly. http://cw.example.
        // Published April 2, 2014."); a web page is cited by its own
        // page's address. So a bare host with "Published" after a name
        // sentence dates an article, in plain text as in italics.
        static const QRegularExpression homeAddressPublished(
            QStringLiteral(R"(\.\s+https?://[^/\s]+/?\.\s+Published\s)"), QRegularExpression::CaseInsensitiveOption);
        if (const QRegularExpressionMatch home = homeAddressPublished.match(entry);
            datedAddress && home.hasMatch() && entry.left(home.capturedStart()).count(QStringLiteral(". ")) >= 2)
            return kindNumber(ReferenceKind::Periodical);
        if (datedAddress)
            return kindNumber(ReferenceKind::WebPage);
        // An address that closes the entry, with no publisher's year before
        // it, is a page's (AMA 10, 3.15.1): a colon in its title
        // ("Recordings: 1918-1920") is no place's.
        static const QRegularExpression closingAddress(QStringLiteral("\\.\\s+https?://\\S+$"));
        if (closingAddress.match(entry).hasMatch())
            return kindNumber(ReferenceKind::WebPage);

        // Place and publisher after the title: a ": " that no digit follows.
        // The online part's "Available at:" is none after a page's date or
        // a journal's "year;volume" ("March 3, 2020. Available at: http://").
        QString temp = entry;
        {
            QString beforeOnline = entry;
            if (recognitionStrings().removeAfterForwards(beforeOnline, QStringLiteral(" Available at:"))) {
                static const QRegularExpression dated(QStringLiteral("\\d, *\\d{4}|\\d{4};"));
                if (dated.match(beforeOnline).hasMatch())
                    temp = beforeOnline;
            }
        }
        recognitionStrings().removeBefore(temp, title);
        const qsizetype index = vb::InStr(temp, QStringLiteral(": "));
        if (index > 0) {
            const qsizetype after = index + 2;  // 1-based position of the character after ": "
            const bool digitFollows = after <= temp.size() && isAsciiDigit(temp.at(after - 1));
            if (!digitFollows && index > vb::InStr(temp, title))
                return kindNumber(ReferenceKind::Book);
        }

        // The dates before the access date.
        QString entryWithoutAccessed = entry;
        recognitionStrings().removeAfter(entryWithoutAccessed, QStringLiteral("Accessed"), true);
        re.Pattern = QStringLiteral("\\d, *\\d{4}");
        if (re.Test(entryWithoutAccessed))
            return kindNumber(ReferenceKind::WebPage);
        re.Pattern = QStringLiteral(" *\\d{4}");
        if (re.Test(entryWithoutAccessed))
            return kindNumber(ReferenceKind::Periodical);

        re.Pattern = QStringLiteral("https?://");
        if (re.Test(entry))
            return kindNumber(ReferenceKind::WebPage);
        return kUndecidedKind;
    });
}

bool AmaModules::firstItalicizedInBookIsTitle(const QString&) { return true; }

}  // namespace quillo::ama
