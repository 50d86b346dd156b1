#include "styles/mla/ReferenceType.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/VbDate.h"
#include "platform/automation/VbText.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/interfaces/IPageTemplate.h"
#include "references/interfaces/ReferenceKind.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/interface/ReferenceKindTable.h"
#include "styles/mla/Book.h"
#include "styles/mla/Email.h"
#include "styles/mla/Library.h"
#include "styles/mla/Main2.h"
#include "styles/mla/Periodical.h"
#include "styles/mla/ReferenceWork.h"
#include "styles/mla/WebReference.h"
#include "styles/mla/WordMarks.h"

#include <QRegularExpression>

namespace quillo::mla {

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

}  // namespace quillo::mla

namespace quillo::mla::FormatterImplementation {

namespace {

const Module kModule("FormatterImplementation");

constexpr qint16 kUndecided = -1;

constexpr qint16 kPageTemplate = 6;
constexpr qint32 kUnderlined = 2;

kwstring::Main2& kindStrings() { return kwstring::instanceFor(context()); }

bool readsAsDate(const QString& text) { return vb::IsDate(Variant(text)); }

// The caller's page template; a missing entry is the caller's subscript
// error, a template without `isPage` its 438.
std::shared_ptr<reference::IPageTemplate> pageTemplate(const QList<ObjectPtr>& outputTemplates)
{
    if (kPageTemplate >= outputTemplates.size())
        throw Error::subscriptOutOfRange(QString::fromLatin1(kLibraryName));
    return requiredAs<reference::IPageTemplate>(outputTemplates.at(kPageTemplate), kObjectErrors.naming("isPage"));
}

// An MLA date at the end of a text ("3 Mar. 2009", "19 July 2010", a
// month's "Feb. 2008" where the source gives no day).
const QRegularExpression& finalDate()
{
    static const QRegularExpression date(QStringLiteral(R"((^|\s)(?:\d{1,2}\s+)?[A-Z][a-z]{2,8}\.?\s+\d{4}$)"));
    return date;
}

// Whether an entry closes as the style closes an online entry: the access
// date and the address in angle brackets ("3 Mar. 2009
// <http://nsidc.org/glaciers>."), or "Web." and the access date.
bool closesAsOnline(QStringView entry)
{
    QString text = entry.trimmed().toString();
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('>'))) {
        const qsizetype open = text.lastIndexOf(QStringLiteral(" <"));
        if (open < 0)
            return false;
        text.truncate(open);
        // The edition's own form closes the access date with a period
        // before the address ("Web. 3 Mar. 2009. <http://x>.").
        if (text.endsWith(QLatin1Char('.')) && text.contains(QStringLiteral(". Web. ")))
            text = text.mid(text.lastIndexOf(QStringLiteral(". Web. ")) + 7).chopped(1);
    } else {
        const qsizetype web = text.lastIndexOf(QStringLiteral(". Web. "));
        if (web < 0)
            return false;
        text = text.mid(web + 7);
    }
    return finalDate().match(text).hasMatch();
}

// Whether the text after an article's quoted title goes on as a
// periodical's does: its name and a date ("New Yorker 23 June 2014: 30-36",
// a monthly's "Atlantic July 2008: 56-63"),
// or its volume and issue with the year in parentheses ("October 28.1
// (1984)").
bool carriesPeriodicalPattern(const QString& entry)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"([\x{201D}"]\s+[^\d(),.]*[^\W\d][^\d(),.]*\s(\d{1,2}\s+[A-Z][a-z]{2,8}\.?\s+\d{4}|[A-Z][a-z]{2,8}\.?\s+\d{4}:|\d+(\.\d+)?\s*\(\d{4}\)))"));
    return pattern.match(entry).hasMatch();
}

// Whether an entry reads as one in a familiar reference work (MLA 7,
// 5.5.7): the quoted entry, the work's name, perhaps its edition, the year
// alone and the medium ("Tides." *Book of the Sea*. 3rd ed. 2004. Print.);
// a periodical's name is followed by its date or volume instead.
bool readsAsReferenceEntry(const QString& entry)
{
    static const QRegularExpression referenceEntry(
        QStringLiteral(
            R"([\x{201D}"]\s+[^.\d\x{201C}\x{201D}"]+\.\s+(?:\d+\p{L}{2}\s+ed\.\s+)?\d{4}\.\s+(?:Print|Web|CD-ROM)\.)"),
        QRegularExpression::UseUnicodePropertiesOption);
    const qsizetype close =
        std::max(entry.indexOf(QChar(0x201D)), entry.indexOf(QLatin1Char('"'), entry.indexOf(QLatin1Char('"')) + 1));
    return close > 0 && referenceEntry.match(entry, close).hasMatch();
}

// Whether an entry reads as the style writes a web page: it closes as an
// online entry, and before that holds no book's "Place: Publisher, Year",
// no journal's parentheses and no marker of a reference work or a message.
bool readsAsWebPage(const QString& entry)
{
    // A book's "Place: Publisher, Year", the publisher perhaps MLA's "n.p."
    // ("Leeds: N.p., 1788"); an entry led by its editors with an italic
    // title and a year alone after "N.p." or a publisher ("Ridley, Ann, ed.
    // *Small Harbours*. N.p., 2004. Web.") is a book put online, since a
    // site gives the day of its version.
    static const QRegularExpression publisher(QStringLiteral(R"(:\s(?:[^.:]+|[Nn]\.\s?[Pp]\.),\s*\d{4})"));
    static const QRegularExpression editedBook(QStringLiteral(
        R"(^[^\x{201C}"]+?,\s+eds?\.\s[^\x{201C}"]+\.\s(?:[^.,:]+|[Nn]\.\s?[Pp]\.),\s*\d{4}\.\s+Web\.)"));
    static const QStringList otherKinds = {QStringLiteral("Encyclop"), QStringLiteral("Dictionary"),
                                           QStringLiteral("Atlas"), QStringLiteral("online posting"),
                                           QStringLiteral("e-mail to")};
    // The medium "Web." may close the entry without the date of access
    // (MLA 7, 5.6.2 asks for it, but a page may not give it).
    static const QRegularExpression bareMedium(QStringLiteral(R"(\.\s+Web\.\s*$)"));
    if (!closesAsOnline(entry) && !bareMedium.match(entry).hasMatch())
        return false;
    const QString before = entry.left(entry.lastIndexOf(QStringLiteral(" <")));
    // The publication facts follow a quoted title: a colon inside it
    // ("Leaders Speak: Recordings of 1918, 1918-1920.") is the subtitle's.
    const qsizetype quoteClose = std::max(before.lastIndexOf(QChar(0x201D)), before.lastIndexOf(QLatin1Char('"')));
    const QString facts = quoteClose < 0 ? before : before.mid(quoteClose + 1);
    if (before.contains(QLatin1Char('(')) || publisher.match(facts).hasMatch() || editedBook.match(before).hasMatch())
        return false;
    // A magazine or newspaper found online keeps its name and date after
    // the quoted title ("Salon 29 Mar. 2000. Web."): an article (MLA 7, 5.6.2.c).
    if (carriesPeriodicalPattern(entry) || readsAsReferenceEntry(entry))
        return false;
    for (const QString& marker : otherKinds)
        if (kindStrings().hasString(entry, marker))
            return false;
    return true;
}

}  // namespace

void InitializeCitationTemplate(const std::shared_ptr<reference::IOutputTemplateCitation>& theCitationOutputTemplate,
                                bool useAuthor, bool titleIsQuoted, bool titleInItsOwnPlace)
{
    trap(context(), kModule, "InitializeCitationTemplate",
         {{"useAuthor", useAuthor}, {"titleIsQuoted", titleIsQuoted}, {"titleInItsOwnPlace", titleInItsOwnPlace}}, [&] {
             // useWebsiteWhenNoAuthorAndDate, journalCentric and PSEPR keep
             // the template's defaults.
             required(theCitationOutputTemplate, kObjectErrors)
                 ->Reset({
                     .SEPAR = QStringLiteral(" "),
                     .useNoDate = false,
                     .volPrefix = QStringLiteral("vol."),
                     .useAuthorOrPeriodicalTitle = useAuthor,
                     .useTitle = true,
                     .titleIsQuoted = titleIsQuoted,
                     .useEmailKey = QString(),
                     .titleInItsOwnPlace = titleInItsOwnPlace,
                     // A volume cited whole follows a comma, "(Pelikan, vol.
                     // 1)"; a page of the one volume listed stands alone
                     // (MLA 7, 6.4.5).
                     .VSEPR = QStringLiteral(", "),
                     .pageOnlyForAVolume = true,
                     // Two works of one author: "(Shelley, Frankenstein 103)".
                     .TSEPR = QStringLiteral(", "),
                     // An anthology's editors lead its entry (MLA 7, 5.5.5)
                     // and so its citation (MLA 7, 6.4.1).
                     .editorsForMissingAuthor = true,
                     // "(Shelley, Last Man 12)" (MLA 7, 6.4.6).
                     .titleWithoutLeadingArticle = true,
                     // "(P. Shelley 12)", "(M. Shelley 103)" (MLA 7, 6.4.6).
                     .namesakes = reference::NamesakeNaming::InitialOrFirstName,
                 });
         });
}

bool ReferenceTypeHasDistinguisingFeature(const QString& entry, qint16& theModelType)
{
    struct MarkerGroup {
        QStringList markers;
        qint16 kind;
    };
    // Tried in this order; any marker of a group decides, found in any case,
    // also inside words.
    static const QList<MarkerGroup> groups = {
        {{"trans.", "comp.", "n.p.", "n.d.", ". Ed.", ", ed.", "vol."}, kindNumber(ReferenceKind::Book)},
        {{"+", "Journal", "Magazine"}, kindNumber(ReferenceKind::Periodical)},
        {{"vers."}, kindNumber(ReferenceKind::WebPage)},
        {{"online posting", "e-mail to"}, kindNumber(ReferenceKind::Email)},
        {{"Encyclop", "Dictionary", "Atlas"}, kindNumber(ReferenceKind::ReferenceWork)},
    };
    // A journal's year in parentheses after its volume ("28.1 (1984)", "12
    // (n.d.)"); any other parenthesis (a publisher's "URW (Rubow Weber)
    // Verlag", a title's "(2 Volumes)") marks no periodical.
    static const QRegularExpression journalYear(QStringLiteral(R"(\d\s*\((\d{4}|n\.\s?d\.)\))"));
    return trap(context(), kModule, "ReferenceTypeHasDistinguisingFeature", {{"entry", entry}}, [&] {
        // A translated article (MLA 7, 5.4.2: "Title." Trans. Ann Moor.
        // *Journal* 29 (2006): 12-19.): the translators follow the quoted
        // title and the journal's year follows them; "Trans." marks a book
        // only elsewhere.
        const qsizetype close = std::max(entry.lastIndexOf(QChar(0x201D)), entry.lastIndexOf(QLatin1Char('"')));
        if (close > 0) {
            const QString rest = entry.mid(close + 1).trimmed();
            if (rest.startsWith(QStringLiteral("Trans. ")) && journalYear.match(rest).hasMatch()) {
                theModelType = kindNumber(ReferenceKind::Periodical);
                return true;
            }
        }
        // A journal's year after the quoted title decides before a book's
        // markers: its "(n.d.)" or an ", ed." after the author's name is
        // the article's ("Moor, Ann, ed. "Salt Marshes." *Journal* 29.3
        // (n.d.): 12-19.").
        if (close > 0 && journalYear.match(entry, close).hasMatch()) {
            theModelType = kindNumber(ReferenceKind::Periodical);
            return true;
        }
        // A newspaper's edition after its date (MLA 7, 5.4.5: "3 May 2011,
        // natl. ed.: B4", "late ed., sec. 2: 4") names no editor.
        static const QRegularExpression newspaperEdition(QStringLiteral(
            R"(\d{1,2}\s+[A-Z][a-z]{2,8}\.?\s+\d{4},\s+(?:\p{L}+\.?\s+)+ed\.(?:\s*[,:]|\s+(?:Print|Web)\.))"));
        if (close > 0 && newspaperEdition.match(entry, close).hasMatch()) {
            theModelType = kindNumber(ReferenceKind::Periodical);
            return true;
        }
        if (readsAsReferenceEntry(entry)) {
            theModelType = kindNumber(ReferenceKind::ReferenceWork);
            return true;
        }
        // "Diss." or "MA thesis." names a thesis (MLA 7, 5.5.26, 5.5.27),
        // read as a book.
        static const QRegularExpression thesis(QStringLiteral(R"(\b(?:Diss|[Tt]hesis)\.\s)"));
        if (thesis.match(entry).hasMatch()) {
            theModelType = kindNumber(ReferenceKind::Book);
            return true;
        }
        for (const MarkerGroup& group : groups) {
            if (group.kind == kindNumber(ReferenceKind::Periodical) && journalYear.match(entry).hasMatch()) {
                theModelType = kindNumber(ReferenceKind::Periodical);
                return true;
            }
            // "vers." marks a web page's version only as a word of its own:
            // "Slow Rivers." holds none.
            if (group.kind == kindNumber(ReferenceKind::WebPage)) {
                if (firstMarkAt(entry.toLower(), QStringLiteral("vers.")) < 0)
                    continue;
                theModelType = kindNumber(ReferenceKind::WebPage);
                return true;
            }
            // A reference work's entry is quoted ("Tides." Encyclopedia of
            // the Sea); a book named a dictionary or an atlas is not.
            if (group.kind == kindNumber(ReferenceKind::ReferenceWork) && !entry.contains(QChar(0x201C)) &&
                entry.count(QLatin1Char('"')) < 2)
                continue;
            for (const QString& marker : group.markers) {
                if (kindStrings().hasString(entry, marker)) {
                    theModelType = group.kind;
                    return true;
                }
            }
        }
        return false;
    });
}

bool distinguishedByColon(const QList<ObjectPtr>& outputTemplates, QString str, qint16& theModelType)
{
    return trap(context(), kModule, "distinguishedByColon", {{"str", str}}, [&] {
        // A book's colon stands between place and publisher (then a comma
        // and the year), a periodical's before its pages; a colon inside a
        // quoted title is its subtitle's ("Well-Being: A Survey." *Monitor*
        // May 2008: 26-29.).
        const qsizetype quoteClose = std::max(str.lastIndexOf(QChar(0x201D)), str.lastIndexOf(QLatin1Char('"')));
        if (quoteClose > 0 && str.count(QLatin1Char('"')) != 1)
            str = str.mid(quoteClose + 1);
        if (!str.contains(QLatin1Char(':')))
            return false;
        kindStrings().removeBefore(str, QStringLiteral(":"));
        while (str.startsWith(QLatin1Char(' ')))
            str.remove(0, 1);
        qsizetype index = vb::InStr(str, QStringLiteral(","));
        const qsizetype index2 = vb::InStr(str, QStringLiteral("."));
        if (index2 > 1 && index2 < index)
            index = index2;
        else if (index < 2)
            return false;
        const QString field = vb::Left(str, index - 1);
        theModelType = pageTemplate(outputTemplates)->isPage(field) ? kindNumber(ReferenceKind::Periodical)
                                                                    : kindNumber(ReferenceKind::Book);
        return true;
    });
}

bool isWebsite(QString str)
{
    return trap(context(), kModule, "isWebsite", {{"str", str}}, [&] {
        kindStrings().removeAfter(str, QStringLiteral("<"), true);
        const QStringList words = kindStrings().parseString(str, QStringLiteral(","), -1).values();
        if (words.size() < 3)
            return false;
        if (readsAsDate(words.last()) && readsAsDate(words.at(words.size() - 3)))
            return true;
        if (str.contains(QStringLiteral("Ed."))) {
            kindStrings().removeBefore(str, QStringLiteral("Ed."));
            kindStrings().removeBefore(str, QStringLiteral("."));
        } else {
            kindStrings().removeBefore(str, QStringLiteral("."));
        }
        const qsizetype first = vb::InStr(str, QStringLiteral("."));
        const qsizetype index = first > 0 ? vb::InStr(first + 1, str, QStringLiteral(".")) : 0;
        if (index == 0)
            return false;
        if (!readsAsDate(vb::Left(str, index - 1)))
            return false;
        str = vb::Mid(str, index);
        if (readsAsDate(str))
            return true;
        kindStrings().removeBefore(str, QStringLiteral("."));
        return readsAsDate(str);
    });
}

bool distinguishedByPeriodAfterTitle(const QString& str, const QString& decoratedStr, qint16& theModelType)
{
    return trap(context(), kModule, "distinguishedByPeriodAfterTitle", {{"str", str}, {"decoratedStr", decoratedStr}},
                [&] {
                    if (decoratedStr.isEmpty())
                        return false;
                    if (!kindStrings().hasString(str, QStringLiteral(".")))
                        return false;
                    // A book's title ends with a period, a periodical's is
                    // followed by its volume.
                    const qsizetype after = vb::InStr(str, decoratedStr) + decoratedStr.size();
                    theModelType = vb::Mid(str, after, 1) == QLatin1String(".") ? kindNumber(ReferenceKind::Book)
                                                                                : kindNumber(ReferenceKind::Periodical);
                    return true;
                });
}

}  // namespace quillo::mla::FormatterImplementation

// ---- The entry-kind members of the modules class ----

namespace quillo::mla {

bool MlaModules::ReferenceIsInFormatType(QString str, qint32 decoratedType, const QList<ObjectPtr>&)
{
    using namespace FormatterImplementation;
    return trap(context(), kModule, "ReferenceIsInFormatType", {{"str", str}, {"decoratedType", decoratedType}}, [&] {
        if (decoratedType == kUnderlined)
            return true;
        // The medium, the access date and address of an online entry, or a
        // message's own words.
        return str.contains(QStringLiteral(". Print.")) || str.contains(QStringLiteral(". Web.")) ||
               closesAsOnline(str) || str.contains(QStringLiteral(" E-mail to ")) ||
               str.contains(QStringLiteral(" Online posting."));
    });
}

bool MlaModules::firstItalicizedInBookIsTitle(const QString&) { return false; }

qint16 MlaModules::GetReferenceType(QString entry, QString& title, const QList<ObjectPtr>& outputTemplates)
{
    using namespace FormatterImplementation;
    return trap(context(), kModule, "GetReferenceType", {{"entry", entry}, {"title", title}}, [&]() -> qint16 {
        qint16 kind = kindNumber(ReferenceKind::Book);
        // A web page's "Ed." names its editor: the page's own close decides
        // before the book's markers.
        if (readsAsWebPage(entry))
            return kindNumber(ReferenceKind::WebPage);
        // A message in the edition's form: "Message to ...", its date and
        // the medium "E-mail.".
        static const QRegularExpression message(QStringLiteral(R"(\bMessage to .+\.\s+E-mail\.?\s*$)"));
        if (message.match(entry).hasMatch())
            return kindNumber(ReferenceKind::Email);
        if (ReferenceTypeHasDistinguisingFeature(entry, kind))
            return kind;
        if (distinguishedByColon(outputTemplates, entry, kind))
            return kind;
        // An article pasted as plain text, its periodical's name not known.
        if (title.isEmpty() && carriesPeriodicalPattern(entry))
            return kindNumber(ReferenceKind::Periodical);
        // A book's facts without a place, its last sentences "Publisher,
        // Year." or "Place, Year." and the medium ("Slow Rivers. Northfield
        // Press, 2019.", "Leeds, 1896. Print."); a chapter's pages follow
        // the year in a sentence of their own (MLA 7, 5.5.6: "Tides of the
        // North. Harbour Press, 1998. 13-40. Print."), which no article's
        // date and pages do.
        static const QRegularExpression newerBook(QStringLiteral(
            R"([.?!]\s+[^.:?!"\x{201C}\x{201D}]+,\s*\d{4}\.(\s+\d+(?:\s*[-\x{2013}]\s*\d+)?\.)?(?:\s+Print\.)?\s*$)"));
        const QRegularExpressionMatch book = newerBook.match(entry);
        const bool quoted = entry.contains(QChar(0x201C)) || entry.contains(QLatin1Char('"'));
        if (book.hasMatch() && (!quoted || book.hasCaptured(1)))
            return kindNumber(ReferenceKind::Book);
        if (isWebsite(entry))
            return kindNumber(ReferenceKind::WebPage);
        if (distinguishedByPeriodAfterTitle(entry, title, kind))
            return kind;
        return kUndecided;
    });
}

}  // namespace quillo::mla
