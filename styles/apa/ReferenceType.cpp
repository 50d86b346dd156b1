#include "styles/apa/ReferenceType.h"

#include "common/errortrap/rirProtector.h"
#include "helpers/word/CommonConstants.h"
#include "platform/automation/RequiredAs.h"
#include "platform/automation/VbConvert.h"
#include "platform/automation/VbDate.h"
#include "references/interfaces/IPageTemplate.h"
#include "references/interfaces/IYearTemplate.h"
#include "references/interfaces/ReferenceKind.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/apa/Library.h"
#include "styles/apa/Main2.h"
#include "styles/interface/Places.h"

#include <QRegularExpression>

namespace quillo::apa {
using reference::kindNumber;
using reference::ReferenceKind;
}  // namespace quillo::apa

namespace quillo::apa::FormatterImplementation {

namespace {

const Module kModule("FormatterImplementation");

constexpr qint16 kApaYearTemplate = 5;
constexpr qint16 kApaPageTemplate = 6;

// One distinguishing feature: markers found in any case, the kind they
// decide.
struct ApaFeature {
    QStringList markers;
    qint16 kind;
};

const QList<ApaFeature>& apaFeatures()
{
    static const QList<ApaFeature> features = {
        // ", Ed.)" closes the editors a book names after its title ("Title
        // (C. Johnson, Ed.).").
        // " ed.)" closes a book's edition statement ("Title (2nd ed.).").
        {{"Trans.", "(Ed.),", ", Ed.)", ", Eds.)", ". In ", "Vols.", "Vol.", "Rev.", "ed.,", " ed.)", "Enl."},
         kindNumber(ReferenceKind::Book)},
        {{"Suppl."}, kindNumber(ReferenceKind::Periodical)},
        // "website:" as newer renderings spell the owner's statement.
        {{"Web site:", "website:"}, kindNumber(ReferenceKind::WebPage)},
        {{"Message posted to"}, kindNumber(ReferenceKind::Email)},
    };
    return features;
}

const QString kEditorial = QStringLiteral("Editorial:");
const QString kIn = QStringLiteral(". In ");

// ". In " opens the book a chapter or an entry is in when what follows it
// names the book's editors, its pages or volume, an edition or a place and
// publisher; an article's title that begins "In" ("In waves of blue, a
// procession of grief. *New York Times*, p. A1.") does none of these.
bool inLeadsToABook(const QString& entry)
{
    const QString after = entry.mid(entry.indexOf(kIn, 0, Qt::CaseInsensitive) + kIn.size());
    for (const char* mark : {"(Ed", "(Comp", "(pp.", "(p.", "(Vol", "ed.)", "ed.,", ":"})
        if (after.contains(QLatin1String(mark)))
            return true;
    return false;
}

// The caller's part template of one field type: a missing entry is the
// subscript error 9, a template of another kind 438 naming the member.
template <class T>
std::shared_ptr<T> apaPartTemplate(const QList<ObjectPtr>& outputTemplates, qint16 index, const char* member)
{
    if (index >= outputTemplates.size())
        throw Error::subscriptOutOfRange(QString::fromLatin1(kLibraryName));
    return requiredAs<T>(outputTemplates.at(index), {.source = kLibraryName, .member = member});
}

bool isYearText(const QList<ObjectPtr>& outputTemplates, const QString& str)
{
    return apaPartTemplate<reference::IYearTemplate>(outputTemplates, kApaYearTemplate, "isYear")->isYear(str);
}

QString lastPiece(const kwstring::TextArray& pieces)
{
    return pieces.values().isEmpty() ? QString() : pieces.values().last();
}

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

bool isAbbreviation(const QString& word)
{
    static const QStringList shortForms = {QStringLiteral("Assn"), QStringLiteral("Assoc"), QStringLiteral("Bros"),
                                           QStringLiteral("Co"),   QStringLiteral("Dept"),  QStringLiteral("Inc"),
                                           QStringLiteral("Info"), QStringLiteral("Intl"),  QStringLiteral("Ltd"),
                                           QStringLiteral("Mfg"),  QStringLiteral("Natl"),  QStringLiteral("Pub"),
                                           QStringLiteral("Publ"), QStringLiteral("Soc"),   QStringLiteral("St"),
                                           QStringLiteral("Tech"), QStringLiteral("Univ")};
    if (word.size() == 1)
        return word.at(0).isUpper();
    return shortForms.contains(word);
}

void spaceEllipsis(QString& str)
{
    // Only the list's: after a name's comma ("L., … Griffin"), never one
    // inside a title ("typography … through TeX").
    static const QRegularExpression listEllipsis(QStringLiteral(",\\s*\u2026\\s+"));
    str.replace(listEllipsis, QStringLiteral(", . . . "));
}

QString lastWord(const QString& piece)
{
    // The letters at the end: "Bedford/St" ends in the short form "St".
    qsizetype start = piece.size();
    while (start > 0 && piece.at(start - 1).isLetter())
        --start;
    return piece.mid(start);
}

namespace {

// The last sentence of an entry: the pieces after its last period, joined
// back over the periods of initials and short forms and before a piece that
// goes on in lower case ("Dept. of Computer Science").
QString lastSentence(const QString& str)
{
    const QStringList pieces = strings().parseString(str, QStringLiteral("."), -1).values();
    if (pieces.isEmpty())
        return QString();
    qsizetype first = pieces.size() - 1;
    while (first > 0) {
        const QString& piece = pieces.at(first);
        const bool goesOn = !piece.isEmpty() && (piece.at(0).isLower() || piece.at(0) == QLatin1Char('&'));
        if (!goesOn && !isAbbreviation(lastWord(pieces.at(first - 1))))
            break;
        --first;
    }
    return pieces.mid(first).join(QStringLiteral(". "));
}

// A page as an entry ends with it: a number or a numeral, never a word that
// reads as a numeral and a note ("Inc" as the page "I", note "c").
bool looksLikePage(const QString& str)
{
    if (str.isEmpty())
        return true;
    for (const QChar c : str)
        if (isAsciiDigit(c))
            return true;
    static const QRegularExpression numeral(QStringLiteral("^(?:[ivxlcdm]+|[IVXLCDM]+)\\.?$"));
    return numeral.match(str).hasMatch();
}

}  // namespace

qint16 GetReferenceType(const QString& entry, const QString& title, const QList<ObjectPtr>& outputTemplates)
{
    return trap(context(), kModule, "GetReferenceType", {{"entry", entry}, {"title", title}}, [&]() -> qint16 {
        kwstring::Main2& s = strings();
        QString text = entry;
        s.removeAfter(text, QStringLiteral("doi:"), true);
        // An address at the end ("... Title. https://www.who.int/...") is no
        // part of the kind's pattern: its periods end no sentence.
        bool online = false;
        for (const char* scheme : {"https://", "http://", "www."})
            online = s.removeAfterForwards(text, QString::fromLatin1(scheme)) || online;
        s.removePostfix2(text, QStringLiteral("."));
        // A closing note of a reprint ("(Original work published 1898)") is
        // no page, whatever its digits: what it follows decides.
        static const QRegularExpression reprintNote(
            QStringLiteral("\\s*\\((?:Original work published|Reprinted from)[^()]*\\)\\.?$"));
        if (text.contains(reprintNote)) {
            text.remove(reprintNote);
            s.removePostfix2(text, QStringLiteral("."));
        }

        qint16 kind = kindNumber(ReferenceKind::WebPage);
        if (ReferenceTypeHasDistinguisingFeature(text, kind) || DistinguishedByPage(text, kind) ||
            EndsWithAPage(outputTemplates, text, kind) || DistinguishedByPublisher(text, kind))
            return kind;

        // A retrieval statement before an address is a page's, whatever its
        // date ("(2008). Title. Retrieved from http://..."), unless a
        // periodical's name follows the title ("(2007, December 11). Title.
        // *The Daily Courier*. Retrieved from http://..."): APA 6 (7.01, 7.03)
        // adds the statement to an article found online, and a book or an
        // article with its pages was told by the tests above.
        const bool retrieved = online && text.contains(QStringLiteral("Retrieved"));
        s.removeAfter(text, QStringLiteral("Retrieved"), true);
        QString inParentheses;
        QString after;
        // Past the date's parentheses; editor parentheses before them are
        // skipped. A pass that does not shorten the text ends the loop.
        for (;;) {
            s.removeBefore(text, QStringLiteral("("));
            const kwstring::TextArray parts = s.parseString(text, QStringLiteral(")"), 2);
            inParentheses = parts.values().value(0);
            after = parts.values().value(1);
            s.removePrefix2(after, QStringLiteral("."));
            s.removePostfix2(after, QStringLiteral("."));
            if (!startsWithEditor(inParentheses) || after.size() >= text.size())
                break;
            text = after;
        }
        // A book whose facts name its place alone ("(1796). *Title*.
        // London."): a year alone dates it, where a newspaper or magazine
        // gives its month and day, and no volume or page closes it; the
        // table of towns tells the place from a journal's name. A pasted
        // italic title right after the date is a book's too (APA 6, 6.29):
        // an article's title stands in roman ("(2000). *Title*. Harbour
        // Press.").
        if (!retrieved && after.contains(QLatin1Char('.')) && isYearText(outputTemplates, inParentheses)) {
            static const QRegularExpression digit(QStringLiteral("\\d"));
            const QString facts = lastSentence(after);
            const bool italicTitleFirst = !title.trimmed().isEmpty() && after.startsWith(title.trimmed());
            // A publishing house names itself by what it is ("Harbour Press",
            // "Coast Publishers", "Marsh & Sons", "Harbour University",
            // "Marsh Co.", "Tide Books Inc."), and so does a learned body
            // that publishes its own books ("Coast Historical Society",
            // "Marine Institute"); a periodical by its volume, issue and
            // pages, which the digit test leaves out.
            static const QRegularExpression house(
                QStringLiteral("(?:^|[\\s&])(?:Press|Publishers?|Publishing|Books|Sons|University|Univ\\.?|Co\\.?|"
                               "Inc\\.?|Ltd\\.?|Society|Institute|Institution|Association|Foundation|Museum)"
                               "(?=[\\s,.]|$)"));
            if (!facts.contains(digit) &&
                (styles::isPlaceOfPublication(facts) || styles::isLonePlaceOfPublication(facts, inParentheses) ||
                 italicTitleFirst || facts.contains(house)))
                return kindNumber(ReferenceKind::Book);
        }
        if (after.contains(QLatin1Char('.')))
            return kindNumber(ReferenceKind::Periodical);
        if (retrieved)
            return kindNumber(ReferenceKind::WebPage);
        // An undated work found at an address is a page ("(n.d.). Title. https://").
        if (online && inParentheses == QLatin1String("n.d."))
            return kindNumber(ReferenceKind::WebPage);
        if (isYearText(outputTemplates, inParentheses))
            return kindNumber(ReferenceKind::Book);
        return kindNumber(ReferenceKind::WebPage);
    });
}

bool isPossibleBookDate(const QString& str, bool isYear)
{
    return trap(context(), kModule, "isPossibleBookDate", {{"str", str}, {"isYear", isYear}}, [&] {
        // The cheap tests first: reading a date is the dear one.
        return isYear || str == QLatin1String("in press") || vb::IsNumeric(Variant(str)) || vb::IsDate(Variant(str));
    });
}

QString storedDate(const QString& inParentheses)
{
    return trap(context(), kModule, "storedDate", {{"inParentheses", inParentheses}}, [&] {
        static const QRegularExpression noDate(QStringLiteral("^n\\.\\s?d\\.?$"),
                                               QRegularExpression::CaseInsensitiveOption);
        return noDate.match(inParentheses.trimmed()).hasMatch() ? QString() : inParentheses;
    });
}

bool startsWithEditor(const QString& str)
{
    return trap(context(), kModule, "startsWithEditor", {{"str", str}}, [&] {
        kwstring::Main2& s = strings();
        return s.startsWith(str, QStringLiteral("Ed")) || s.startsWith(str, QStringLiteral("Comp")) ||
               s.startsWith(str, QStringLiteral("Trans"));
    });
}

bool ReferenceTypeHasDistinguisingFeature(const QString& entry, qint16& theModelType)
{
    return trap(context(), kModule, "ReferenceTypeHasDistinguisingFeature", {{"entry", entry}}, [&] {
        kwstring::Main2& s = strings();
        // A journal's volume and pages close an article's entry ("*Journal
        // of Tides*, *29*(3), 12-19."), whatever the parentheses after its
        // title name (APA 6, 7.01: "(M. Tongues, Trans.)"): no book ends so.
        static const QRegularExpression journalClose(QStringLiteral(
            "[.?!]\\s+[^.()]+,\\s*\\d+(?:\\([^)]*\\))?,\\s*[A-Za-z]?\\d+(?:\\s*[-\u2013]\\s*[A-Za-z]?\\d+)?\\.?\\s*$"));
        if (journalClose.match(entry).hasMatch()) {
            theModelType = kindNumber(ReferenceKind::Periodical);
            return true;
        }
        for (const ApaFeature& feature : apaFeatures()) {
            bool found = false;
            for (const QString& marker : feature.markers)
                found = found || (s.hasString(entry, marker) && (marker != kIn || inLeadsToABook(entry)));
            // A periodical's volume and issue count as its marker too.
            if (!found && feature.kind == kindNumber(ReferenceKind::Periodical))
                found = hasPeriodicalNumber(entry);
            if (found) {
                theModelType = feature.kind;
                return true;
            }
        }
        if (s.startsWith(entry, kEditorial)) {
            theModelType = kindNumber(ReferenceKind::Periodical);
            return true;
        }
        return false;
    });
}

bool DistinguishedByPage(QString str, qint16& theModelType)
{
    return trap(context(), kModule, "DistinguishedByPage", {{"str", str}}, [&] {
        // A page mark is a word of its own: the "p." ending "sleep." or
        // "Comp." is none.
        static const QRegularExpression pages(QStringLiteral("(?<![A-Za-z])pp\\."));
        static const QRegularExpression page(QStringLiteral("(?<![A-Za-z])p\\."));
        qsizetype index = str.indexOf(pages) + 1;
        if (index == 0) {
            // The "p." of "Comp." is no page.
            strings().removeBefore(str, QStringLiteral("Comp."));
            index = str.indexOf(page) + 1;
        }
        if (index == 0)
            return false;
        if (index == 1)
            theModelType = kindNumber(ReferenceKind::Periodical);
        else if (str.at(index - 2) == QLatin1Char('('))
            theModelType = kindNumber(ReferenceKind::Book);
        else
            theModelType = kindNumber(ReferenceKind::Periodical);
        return true;
    });
}

bool EndsWithAPage(const QList<ObjectPtr>& outputTemplates, const QString& str, qint16& theModelType)
{
    return trap(context(), kModule, "EndsWithAPage", {{"str", str}}, [&] {
        kwstring::Main2& s = strings();
        const QString sentence = lastPiece(s.parseString(str, QStringLiteral("."), -1));
        const QString last = lastPiece(s.parseString(sentence, QStringLiteral(","), -1));
        const bool page =
            looksLikePage(last) &&
            apaPartTemplate<reference::IPageTemplate>(outputTemplates, kApaPageTemplate, "isPage")->isPage(last);
        if (page)
            theModelType = kindNumber(ReferenceKind::Periodical);
        return page;
    });
}

bool DistinguishedByPublisher(const QString& str, qint16& theModelType)
{
    return trap(context(), kModule, "DistinguishedByPublisher", {{"str", str}}, [&] {
        bool publisher = lastSentence(str).contains(QLatin1Char(':'));
        // A work in press is an article's, unless a book's place and
        // publisher close it ("(in press). *Title*. Leeds: Harbour Press.").
        if (str.contains(QStringLiteral("(in press)"))) {
            static const QRegularExpression digit(QStringLiteral("\\d"));
            const QString facts = lastSentence(str);
            theModelType = publisher && !facts.mid(facts.indexOf(QLatin1Char(':'))).contains(digit)
                               ? kindNumber(ReferenceKind::Book)
                               : kindNumber(ReferenceKind::Periodical);
            return true;
        }
        // The facts after the title (APA 6, 6.30: "(1990). Title. Place:
        // Publisher."): the publisher runs from the place's colon to the end,
        // and its own short forms ("Wm. B. Eerdmans", "U.S. Govt. Printing
        // Office", "Pty. Ltd.") end no sentence. A colon in the title, the
        // first sentence after the date, is no place's; digits after the
        // colon are a periodical's volume or pages.
        if (const qsizetype date = str.indexOf(QStringLiteral(").")); !publisher && date > 0) {
            const QString afterDate = str.mid(date + 2);
            // The title's end: the first period and blank that closes no
            // initial or short form ("U.S. farms: A survey. Salon.").
            qsizetype titleEnd = afterDate.indexOf(QStringLiteral(". "));
            while (titleEnd > 0 && isAbbreviation(lastWord(afterDate.left(titleEnd))))
                titleEnd = afterDate.indexOf(QStringLiteral(". "), titleEnd + 1);
            const qsizetype colon = afterDate.lastIndexOf(QStringLiteral(": "));
            static const QRegularExpression digit(QStringLiteral("\\d"));
            publisher = titleEnd > 0 && colon > titleEnd && !afterDate.mid(colon).contains(digit);
        }
        if (publisher)
            theModelType = kindNumber(ReferenceKind::Book);
        return publisher;
    });
}

QString nameKeptWhole(const QString& names)
{
    QString name = names.trimmed();
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    if (name.isEmpty() || name.contains(QLatin1Char('&')) || name.contains(QLatin1Char('(')) ||
        name.contains(QStringLiteral(" and ")) || name.contains(QStringLiteral(". . .")) ||
        name.contains(QChar(0x2026)))
        return QString();
    const qsizetype comma = name.indexOf(QLatin1Char(','));
    if (comma < 0)
        return name.contains(QLatin1Char(' ')) ? name : QString();
    // Initials ("M. S.", "J.-P.", "Th."), else a suffix ("Jr.", "III"), open
    // a person's part after the comma.
    static const QRegularExpression personal(
        QStringLiteral("^(?:\\p{Lu}\\p{Ll}?\\.|Jr\\b|Sr\\b|[IVX]+\\b|\\p{Lu}\\.-\\p{Lu}\\.)"));
    return personal.match(names.trimmed().mid(comma + 1).trimmed()).hasMatch() ? QString() : name;
}

const QRegularExpression& dateGroup()
{
    static const QRegularExpression date(
        QStringLiteral("\\((?:\\d{4}[a-z]?|n\\.\\s?d\\.|in press)(?:, [^()]*)?\\)(?:\\.|$)"));
    return date;
}

bool hasPeriodicalNumber(const QString& str)
{
    return trap(context(), kModule, "hasPeriodicalNumber", {{"str", str}}, [&] {
        qsizetype at = str.indexOf(QLatin1Char('('));
        if (at <= 0)
            return false;
        for (; at >= 0; at = str.indexOf(QLatin1Char('('), at + 1)) {
            if (at > 0 && at + 1 < str.size() && isAsciiDigit(str.at(at - 1)) && isAsciiDigit(str.at(at + 1)))
                return true;
        }
        return false;
    });
}

}  // namespace quillo::apa::FormatterImplementation

namespace quillo::apa {

// ---- The entry-kind members of the modules class ----

bool ApaModules::ReferenceIsInFormatType(QString str, qint32 decoratedType, const QList<ObjectPtr>& outputTemplates)
{
    using namespace FormatterImplementation;
    return trap(context(), kModule, "ReferenceIsInFormatType", {{"str", str}, {"decoratedType", decoratedType}}, [&] {
        kwstring::Main2& s = strings();
        QString text = str;
        s.removeAfter(text, CommonConstants::leftQuote(), true);
        s.removeAfter(text, QStringLiteral("\""), true);
        if (s.startsWith(text, kEditorial))
            return true;
        s.removeBefore(text, QStringLiteral("("));
        if (startsWithEditor(text))
            s.removeBefore(text, QStringLiteral("("));
        const kwstring::TextArray pieces = s.parseString(text, QStringLiteral(")."), -1);
        for (QString piece : pieces.values()) {
            s.removeBefore(piece, QStringLiteral("("));
            s.removeAfter(piece, QStringLiteral(","), true);
            if (isPossibleBookDate(piece, isYearText(outputTemplates, piece)))
                return true;
        }
        return false;
    });
}

bool ApaModules::firstItalicizedInBookIsTitle(const QString&) { return true; }

}  // namespace quillo::apa
