#include "styles/turabian/ReferenceType.h"

#include "common/errortrap/rirProtector.h"
#include "helpers/word/CommonConstants.h"
#include "references/interfaces/IPageTemplate.h"
#include "references/interfaces/IYearTemplate.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/turabian/Library.h"

namespace quillo::turabian::FormatterImplementation {

namespace {

const Module kModule("FormatterImplementation");

constexpr qint16 kBook = 0;
constexpr qint16 kPeriodical = 1;
constexpr qint16 kReferenceWork = 2;
constexpr qint16 kWebPage = 3;
constexpr qint16 kEmail = 4;

constexpr qint16 kYearTemplate = 5;
constexpr qint16 kPageTemplate = 6;

kwstring::Main2& strings() { return kwstring::instanceFor(context()); }

// The containment test: anywhere, in any case, also inside words.
bool contains(const QString& text, const QString& marker) { return strings().hasString(text, marker); }

// The containment test folds each unit to its upper-case form. The pairs
// of neighbouring folded units a text holds, hashed into a set of bits,
// tell at once that most markers are not in it: a marker with a pair the
// text lacks is not there in any case, and only the others are searched.
class MarkerSieve {
public:
    explicit MarkerSieve(const QString& text)
    {
        // Each unit is folded once, for the pair it ends and the one it begins.
        const QChar* units = text.constData();
        char16_t previous = text.isEmpty() ? char16_t(0) : fold(units[0]);
        for (qsizetype i = 1; i < text.size(); ++i) {
            const char16_t folded = fold(units[i]);
            add(pairOfFolded(previous, folded));
            previous = folded;
        }
    }
    bool mayContain(const QString& marker) const
    {
        const QChar* units = marker.constData();
        for (qsizetype i = 1; i < marker.size(); ++i)
            if (!has(pairOf(units[i - 1], units[i])))
                return false;
        return true;
    }

private:
    static char16_t fold(QChar c)
    {
        const char16_t u = c.unicode();
        if (u < 128)
            return u >= u'a' && u <= u'z' ? char16_t(u - 32) : u;
        // The search's own table maps these four as well.
        switch (u) {
        case 353:
            return 352;
        case 339:
            return 338;
        case 382:
            return 381;
        case 255:
            return 376;
        default:
            return char16_t(QChar::toUpper(char32_t(u)));
        }
    }
    static unsigned pairOfFolded(char16_t a, char16_t b) { return (unsigned(a) * 31u + unsigned(b)) & (kBits - 1); }
    static unsigned pairOf(QChar a, QChar b) { return pairOfFolded(fold(a), fold(b)); }
    void add(unsigned bit) { bits_[bit / 64] |= quint64(1) << (bit % 64); }
    bool has(unsigned bit) const { return bits_[bit / 64] & (quint64(1) << (bit % 64)); }

    static constexpr unsigned kBits = 1024;
    quint64 bits_[kBits / 64] = {};
};

// A mark that has no case (a quotation mark, a parenthesis) is found by
// the containment test exactly where it stands: no unit of a text folds to
// it but itself.
bool containsMark(const QString& text, std::initializer_list<QChar> marks)
{
    for (const QChar mark : marks)
        if (text.contains(mark))
            return true;
    return false;
}

bool containsAny(const QString& text, const MarkerSieve& textUnits, const QStringList& markers)
{
    for (const QString& marker : markers) {
        if (textUnits.mayContain(marker) && contains(text, marker))
            return true;
    }
    return false;
}

// The caller's part template of one field type; a missing entry is the
// caller's subscript error, a template without the member its 438.
template <class T>
std::shared_ptr<T> partTemplate(const QList<ObjectPtr>& outputTemplates, qint16 index, const char* member)
{
    if (index >= outputTemplates.size())
        throw Error::subscriptOutOfRange(QString::fromLatin1(kLibraryName));
    const ObjectPtr& object = outputTemplates.at(index);
    if (!object)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    // Made for every entry of the bibliography walk: the cast keeps its answer per class.
    auto typed = castObject<T>(object);
    if (!typed)
        throw Error::notSupported(QString::fromLatin1(member), QString::fromLatin1(kLibraryName));
    return typed;
}

bool isBlank(QChar c) { return c.unicode() < 33; }

// HasBookEditor over the entry's own sieve, made once for every group's
// markers.
bool hasBookEditor(const QString& entry, const MarkerSieve& entryUnits)
{
    static const QStringList editorMarkers = {QStringLiteral("trans."),          QStringLiteral("Translated by "),
                                              QStringLiteral("Translated and "), QStringLiteral("comp."),
                                              QStringLiteral("Compiled by"),     QStringLiteral("Edited by")};
    return trap(context(), kModule, "HasBookEditor", {{"entry", entry}}, [&] {
        if (containsAny(entry, entryUnits, editorMarkers))
            return true;
        const QString abbreviation = QStringLiteral("ed.");
        // A piece begins with the abbreviation exactly, so the entry holds it.
        if (!entry.contains(abbreviation))
            return false;
        const QStringList pieces = strings().parseString(entry, QStringLiteral(","), -1).values();
        for (const QString& piece : pieces) {
            if (strings().startsWith(piece, abbreviation) && piece != abbreviation)
                return true;
        }
        return false;
    });
}

// LastTokenIsPageNumber; the year test runs only for a caller that reads
// its answer (`isPossibleYear` not null).
bool lastTokenIsPage(const QList<ObjectPtr>& outputTemplates, QString& entry, const QString& separator,
                     bool* isPossibleYear)
{
    return trap(context(), kModule, "LastTokenIsPageNumber", {{"entry", entry}, {"separator", separator}}, [&] {
        entry = strings().superTrim(entry);
        QString possiblePage = strings().lastPiece(entry, separator);
        strings().removePostfix2(possiblePage, QStringLiteral("."));
        const bool answer =
            partTemplate<reference::IPageTemplate>(outputTemplates, kPageTemplate, "isPage")->isPage(possiblePage);
        if (isPossibleYear)
            *isPossibleYear = partTemplate<reference::IYearTemplate>(outputTemplates, kYearTemplate, "isYear")
                                  ->isYear(possiblePage);
        return answer;
    });
}

}  // namespace

bool cutAtLastWebScheme(QString& text)
{
    // Both schemes end in "p:" or "s:" and a colon has no other case: a
    // text without either pair holds neither, which the look-up below
    // answers more slowly.
    bool mayHoldScheme = false;
    for (qsizetype at = text.indexOf(QLatin1Char(':'), 1); at > 0 && !mayHoldScheme;
         at = text.indexOf(QLatin1Char(':'), at + 1)) {
        const QChar before = text.at(at - 1);
        mayHoldScheme = before == QLatin1Char('p') || before == QLatin1Char('P') || before == QLatin1Char('s') ||
                        before == QLatin1Char('S') || before == QChar(0x17F);
    }
    if (!mayHoldScheme)
        return false;
    const qsizetype plain = text.lastIndexOf(QStringLiteral("http:"), -1, Qt::CaseInsensitive);
    const qsizetype secure = text.lastIndexOf(QStringLiteral("https:"), -1, Qt::CaseInsensitive);
    qsizetype at = std::max(plain, secure);
    if (at < 0)
        return false;
    while (at > 0 && isBlank(text.at(at - 1)))
        --at;
    text.truncate(at);
    return true;
}

qint16 GetReferenceType(const QString& entry, const QString& title, const QList<ObjectPtr>& outputTemplates)
{
    return trap(context(), kModule, "GetReferenceType", {{"entry", entry}, {"title", title}}, [&]() -> qint16 {
        qint16 answer = kBook;
        if (ReferenceTypeHasDistinguisingFeature(entry, answer))
            return answer;
        if (DistinguishedByTitle(entry, title, answer))
            return answer;
        if (DistinguishedByPageOrYear(outputTemplates, entry, answer))
            return answer;
        if (DistinguishedByPublisher(entry, title, answer))
            return answer;
        if (contains(entry, QStringLiteral("ed.")) || contains(entry, QStringLiteral("by ")))
            return kReferenceWork;
        if (contains(entry, QStringLiteral("no. ")) || contains(entry, QStringLiteral(", ")))
            return kPeriodical;
        return -1;
    });
}

bool ReferenceTypeHasDistinguisingFeature(const QString& entry, qint16& theModelType)
{
    // The groups in the order they are tested; the group without markers is
    // the editor test.
    struct MarkerGroup {
        QStringList markers;
        qint16 kind;
    };
    static const QList<MarkerGroup> groups = {
        {{QStringLiteral("s.v."), QStringLiteral("s.vv.")}, kReferenceWork},
        {{QStringLiteral("site now discontinued")}, kWebPage},
        {{QStringLiteral(".") + CommonConstants::rightQuote() + QStringLiteral(" In "), QStringLiteral(".\" In "),
          QStringLiteral("N.p."), QStringLiteral("n.d."), QStringLiteral("vol."), QStringLiteral("vols."),
          QStringLiteral("book on-line"), QStringLiteral("page citations are to the reprint edition")},
         kBook},
        {{QStringLiteral("journal on-line"), QStringLiteral("magazine on-line"), QStringLiteral("newspaper on-line"),
          QStringLiteral("o.s."), QStringLiteral("n.s."), QStringLiteral("ser."), QStringLiteral("suppl."),
          QStringLiteral("sec. "), QStringLiteral("Editorial"), QStringLiteral("edition"), QStringLiteral("Obituary")},
         kPeriodical},
        {{}, kBook},
        {{QStringLiteral("e-mail to"), QStringLiteral("e-mail message to")}, kEmail},
    };
    return trap(context(), kModule, "ReferenceTypeHasDistinguisingFeature", {{"entry", entry}}, [&] {
        const MarkerSieve entryUnits(entry);
        for (const MarkerGroup& group : groups) {
            const bool found = group.markers.isEmpty() ? hasBookEditor(entry, entryUnits)
                                                       : containsAny(entry, entryUnits, group.markers);
            if (found) {
                theModelType = group.kind;
                return true;
            }
        }
        return false;
    });
}

bool HasBookEditor(const QString& entry) { return hasBookEditor(entry, MarkerSieve(entry)); }

bool DistinguishedByTitle(QString entry, const QString& title, qint16& entryType)
{
    return trap(context(), kModule, "DistinguishedByTitle", {{"entry", entry}, {"title", title}}, [&] {
        const bool hasUnder = strings().removeAfter(entry, QStringLiteral(", under"), true);
        static const QChar leftQuote = CommonConstants::leftQuote().front();
        static const QChar rightQuote = CommonConstants::rightQuote().front();
        const bool quoted = containsMark(entry, {leftQuote, rightQuote, QLatin1Char('"')});
        if (quoted) {
            const QString inMarker = QStringLiteral(",\" in ");
            if (hasUnder) {
                entryType = kPeriodical;
            } else if (contains(entry, inMarker)) {
                // Found in any case, cut exactly: a differently cased marker
                // leaves the whole entry.
                QString after = entry;
                strings().removeBefore(after, inMarker);
                strings().removeAfter(after, QStringLiteral("http"), true);
                entryType = containsMark(after, {QLatin1Char('('), QLatin1Char(')')}) ? kBook : kReferenceWork;
            } else if (title.isEmpty()) {
                entryType = kWebPage;
            } else {
                entryType = kPeriodical;
            }
            return true;
        }
        if (hasUnder) {
            entryType = kBook;
            return true;
        }
        return false;
    });
}

bool DistinguishedByPageOrYear(const QList<ObjectPtr>& outputTemplates, QString entry, qint16& entryType)
{
    return trap(context(), kModule, "DistinguishedByPageOrYear", {{"entry", entry}}, [&] {
        cutAtLastWebScheme(entry);
        if (lastTokenIsPage(outputTemplates, entry, QStringLiteral(":"), nullptr)) {
            entryType = kPeriodical;
            return true;
        }
        bool isPossibleYear = false;
        if (LastTokenIsPageNumber(outputTemplates, entry, QStringLiteral(","), isPossibleYear)) {
            entryType =
                containsMark(entry, {QLatin1Char('('), QLatin1Char(')')}) || isPossibleYear ? kBook : kReferenceWork;
            return true;
        }
        return false;
    });
}

bool LastTokenIsPageNumber(const QList<ObjectPtr>& outputTemplates, QString& entry, const QString& separator,
                           bool& isPossibleYear)
{
    return lastTokenIsPage(outputTemplates, entry, separator, &isPossibleYear);
}

bool DistinguishedByPublisher(QString str, const QString& title, qint16& strType)
{
    return trap(context(), kModule, "DistinguishedByPublisher", {{"str", str}, {"title", title}}, [&] {
        strings().removeBefore(str, title);
        str = strings().removeDelimiters(str, kwstring::prefixOnly);
        cutAtLastWebScheme(str);
        const qsizetype open = str.lastIndexOf(QLatin1Char('('));
        if (open < 0) {
            strings().removePostfix2(str, QStringLiteral("."));
            const QString lastSentence = strings().lastPiece(str, QStringLiteral("."));
            const QStringList parts = strings().parseString(lastSentence, QStringLiteral(","), -1).values();
            // A place, a colon, a publisher and one more part: a book, which
            // the caller's starting answer already says.
            return parts.size() == 2 && contains(parts[0], QStringLiteral(":"));
        }
        QString inParentheses = str.mid(open + 1);
        strings().removeAfter(inParentheses, QStringLiteral(")"), true);
        strType = contains(inParentheses, QStringLiteral(":")) ? kBook : kPeriodical;
        return true;
    });
}

}  // namespace quillo::turabian::FormatterImplementation
