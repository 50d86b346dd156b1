#include "styles/turabian/ReferenceType.h"

#include "common/errortrap/rirProtector.h"
#include "helpers/word/CommonConstants.h"
#include "references/interfaces/IPageTemplate.h"
#include "references/interfaces/IYearTemplate.h"
#include "references/interfaces/ReferenceKind.h"
#include "services/string/FastInstr.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/interface/ArticleTranslators.h"
#include "styles/turabian/Library.h"

#include <QRegularExpression>
#include <QVarLengthArray>

#include <array>

namespace quillo::turabian {
using reference::kindNumber;
using reference::ReferenceKind;
}  // namespace quillo::turabian

namespace quillo::turabian::FormatterImplementation {

namespace {

const Module kModule("FormatterImplementation");

constexpr qint16 kYearTemplate = 5;
constexpr qint16 kPageTemplate = 6;

kwstring::Main2& strings() { return kwstring::instanceFor(context()); }

// The containment test: anywhere, in any case, also inside words.
bool contains(const QString& text, const QString& marker) { return strings().hasString(text, marker); }

// The containment test compares each unit in its upper-case form: Qt's
// simple mapping of the single unit, with four fixed entries (the search's
// own table, which FastInstr::upperCase reads). An ASCII unit is folded here.
constexpr std::array<char16_t, 128> kAsciiFolded = [] {
    std::array<char16_t, 128> folded{};
    for (char16_t u = 0; u < 128; ++u)
        folded[u] = u >= u'a' && u <= u'z' ? char16_t(u - 32) : u;
    return folded;
}();

char16_t foldedUnit(char16_t u) { return u < 128 ? kAsciiFolded[u] : kwstring::FastInstr::upperCase(u); }

// Finds every marker of a fixed list in one pass over a text, as the
// containment test finds each (a unit matches where the two fold alike):
// an automaton over the markers' folded units, whose states are the longest
// marker beginnings that end the text read so far, each with the sets of
// the markers that end there. Built once; reading a text cannot fail.
class MarkerAutomaton {
public:
    struct Marker {
        QString text;
        quint32 sets;
    };
    explicit MarkerAutomaton(const QList<Marker>& markers)
    {
        // Every unit the markers hold is a class of its own; class 0 is any
        // other unit, which no marker goes on with.
        QList<char16_t> units;
        for (const Marker& marker : markers)
            for (const QChar c : marker.text)
                if (!units.contains(foldedUnit(c.unicode())))
                    units.append(foldedUnit(c.unicode()));
        classes_ = units.size() + 1;
        for (qsizetype i = 0; i < units.size(); ++i) {
            if (units[i] < 128)
                asciiClass_[units[i]] = quint8(i + 1);
            else
                otherClasses_.append({units[i], quint8(i + 1)});
        }
        for (char16_t u = 0; u < 128; ++u)
            unfoldedAsciiClass_[u] = asciiClass_[kAsciiFolded[u]];
        // The markers' beginnings as a tree, state 0 the empty one.
        std::vector<std::vector<qint32>> children(1, std::vector<qint32>(size_t(classes_), -1));
        std::vector<quint32> ends(1, 0);
        for (const Marker& marker : markers) {
            qint32 state = 0;
            for (const QChar c : marker.text) {
                const size_t k = size_t(classOf(foldedUnit(c.unicode())));
                if (children[size_t(state)][k] < 0) {
                    children[size_t(state)][k] = qint32(children.size());
                    children.emplace_back(size_t(classes_), -1);
                    ends.push_back(0);
                }
                state = children[size_t(state)][k];
            }
            ends[size_t(state)] |= marker.sets;
        }
        // Breadth first: a state's fallback (its longest proper ending that
        // is a beginning too) is known before the state, and so are the
        // markers that end with it.
        const size_t states = children.size();
        next_.assign(states * size_t(classes_), 0);
        sets_.assign(states * size_t(classes_), 0);
        std::vector<qint32> fallback(states, 0);
        std::vector<qint32> queue;
        for (size_t k = 0; k < size_t(classes_); ++k) {
            const qint32 child = children[0][k];
            if (child > 0) {
                queue.push_back(child);
                next_[k] = quint32(child * classes_);
            }
        }
        sets_[0] = ends[0];
        for (size_t at = 0; at < queue.size(); ++at) {
            const qint32 state = queue[at];
            ends[size_t(state)] |= ends[size_t(fallback[size_t(state)])];
            sets_[size_t(state * classes_)] = ends[size_t(state)];
            for (size_t k = 0; k < size_t(classes_); ++k) {
                const qint32 child = children[size_t(state)][k];
                const quint32 viaFallback = next_[size_t(fallback[size_t(state)] * classes_) + k];
                if (child > 0) {
                    fallback[size_t(child)] = qint32(viaFallback) / classes_;
                    queue.push_back(child);
                    next_[size_t(state * classes_) + k] = quint32(child * classes_);
                } else {
                    next_[size_t(state * classes_) + k] = viaFallback;
                }
            }
        }
    }

    // The union of the sets of the markers `text` holds.
    quint32 setsIn(const QString& text) const
    {
        const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
        const char16_t* const end = units + text.size();
        const quint8* const ascii = unfoldedAsciiClass_.data();
        const quint32* const next = next_.data();
        const quint32* const sets = sets_.data();
        // A state is kept as the first of its row of next states.
        quint32 state = 0;
        quint32 found = 0;
        for (; units != end; ++units) {
            const char16_t u = *units;
            state = next[state + (u < 128 ? ascii[u] : otherClassOf(u))];
            found |= sets[state];
        }
        return found;
    }

private:
    qint32 classOf(char16_t folded) const
    {
        if (folded < 128)
            return asciiClass_[folded];
        for (const auto& [unit, k] : otherClasses_)
            if (unit == folded)
                return k;
        return 0;
    }
    qint32 otherClassOf(char16_t u) const { return classOf(kwstring::FastInstr::upperCase(u)); }

    qint32 classes_ = 1;
    std::array<quint8, 128> asciiClass_{};          // by folded unit
    std::array<quint8, 128> unfoldedAsciiClass_{};  // by the unit as written
    QList<std::pair<char16_t, quint8>> otherClasses_;
    std::vector<quint32> next_;
    std::vector<quint32> sets_;
};

// The sets of markers the kind test asks about.
enum MarkerSet : quint32 {
    kReferenceWorkMarkers = 1u << 0,
    kWebPageMarkers = 1u << 1,
    kBookMarkers = 1u << 2,
    kPeriodicalMarkers = 1u << 3,
    kEditorMarkers = 1u << 4,
    kEmailMarkers = 1u << 5,
    kEditedMarker = 1u << 6,      // "ed.", also the editor piece's beginning
    kByMarker = 1u << 7,          // "by "
    kNumberMarker = 1u << 8,      // "no. "
    kCommaSpaceMarker = 1u << 9,  // ", "
    kUnderMarker = 1u << 10,      // ", under" in any case; the title test cuts it exactly
    kSchemeEndMarker = 1u << 11,  // "p:" or "s:" in any case, which both web schemes end with
};

// The words that mark a periodical: its series, supplement, section or
// edition, an editorial or obituary, an on-line journal.
const QStringList& periodicalMarkers()
{
    static const QStringList markers{QStringLiteral("journal on-line"),
                                     QStringLiteral("magazine on-line"),
                                     QStringLiteral("newspaper on-line"),
                                     QStringLiteral("o.s."),
                                     QStringLiteral("n.s."),
                                     QStringLiteral("ser."),
                                     QStringLiteral("suppl."),
                                     QStringLiteral("sec. "),
                                     QStringLiteral("Editorial"),
                                     QStringLiteral("edition"),
                                     QStringLiteral("Obituary")};
    return markers;
}

// Whether a periodical's marker begins a word of `entry`: inside a word
// ("Composer.", "InterEditions") it marks nothing.
bool periodicalMarkerBeginsAWord(const QString& entry)
{
    for (const QString& marker : periodicalMarkers()) {
        for (qsizetype at = entry.indexOf(marker, 0, Qt::CaseInsensitive); at >= 0;
             at = entry.indexOf(marker, at + 1, Qt::CaseInsensitive)) {
            if (at == 0 || !entry.at(at - 1).isLetter())
                return true;
        }
    }
    return false;
}

const MarkerAutomaton& kindMarkers()
{
    static const MarkerAutomaton automaton([] {
        QList<MarkerAutomaton::Marker> markers;
        auto add = [&](std::initializer_list<QString> texts, quint32 set) {
            for (const QString& text : texts)
                markers.append({text, set});
        };
        add({QStringLiteral("s.v."), QStringLiteral("s.vv.")}, kReferenceWorkMarkers);
        add({QStringLiteral("site now discontinued")}, kWebPageMarkers);
        // A chapter's "In" after its quoted title, in a bibliography entry or
        // (lower case) in a note.
        add({QStringLiteral(".") + CommonConstants::rightQuote() + QStringLiteral(" In "), QStringLiteral(".\" In "),
             QStringLiteral(",") + CommonConstants::rightQuote() + QStringLiteral(" in "), QStringLiteral(",\" in "),
             QStringLiteral("N.p."), QStringLiteral("n.d."), QStringLiteral("vol."), QStringLiteral("vols."),
             QStringLiteral("book on-line"), QStringLiteral("page citations are to the reprint edition"),
             // A thesis (Chicago 16, 14.224: "PhD diss., University of
             // Leeds, 2006"; "master's thesis, ..."), read as a book.
             QStringLiteral(" diss., "), QStringLiteral(" thesis, ")},
            kBookMarkers);
        for (const QString& marker : periodicalMarkers())
            markers.append({marker, kPeriodicalMarkers});
        add({QStringLiteral("trans."), QStringLiteral("Translated by "), QStringLiteral("Translated and "),
             QStringLiteral("and translated by "), QStringLiteral("comp."), QStringLiteral("Compiled by"),
             QStringLiteral("Edited by")},
            kEditorMarkers);
        add({QStringLiteral("e-mail to"), QStringLiteral("e-mail message to")}, kEmailMarkers);
        add({QStringLiteral("ed.")}, kEditedMarker);
        add({QStringLiteral("by ")}, kByMarker);
        add({QStringLiteral("no. ")}, kNumberMarker);
        add({QStringLiteral(", ")}, kCommaSpaceMarker);
        add({QStringLiteral(", under")}, kUnderMarker);
        add({QStringLiteral("p:"), QStringLiteral("s:")}, kSchemeEndMarker);
        return markers;
    }());
    return automaton;
}

// The entry as the marker tests read it: which sets of markers it holds,
// found in one pass.
class EntryReading {
public:
    explicit EntryReading(const QString& entry) : text_(entry), sets_(kindMarkers().setsIn(entry)) {}
    const QString& text() const { return text_; }
    bool holds(quint32 sets) const { return sets_ & sets; }

private:
    const QString& text_;
    quint32 sets_;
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

// Whether a comma piece of `entry` begins with "ed." exactly and goes on
// (parseString's pieces, read in place).
bool hasEditorPiece(QStringView entry)
{
    const QStringView abbreviation = u"ed.";
    for (qsizetype from = 0;;) {
        const qsizetype comma = entry.indexOf(u',', from);
        const QStringView piece =
            kwstring::trimmedOfSpaces(entry.sliced(from, (comma < 0 ? entry.size() : comma) - from));
        if (piece.size() > abbreviation.size() && piece.startsWith(abbreviation))
            return true;
        if (comma < 0)
            return false;
        from = comma + 1;
    }
}

// Whether an entry's only book marker is the "n.d." of a web page without
// a date: a quoted title, an accessed date and an address.
bool isUndatedWebPage(const QString& entry)
{
    static const QRegularExpression accessed(QStringLiteral(R"([,.(]\s*accessed\s)"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (!entry.contains(QStringLiteral("n.d.")) || !accessed.match(entry).hasMatch() ||
        !entry.contains(QStringLiteral("http"), Qt::CaseInsensitive) ||
        !containsMark(entry, {QLatin1Char('"'), QChar(0x201C)}))
        return false;
    QString rest = entry;
    rest.remove(QStringLiteral("n.d."));
    return !(kindMarkers().setsIn(rest) & kBookMarkers);
}

// HasBookEditor over the entry's own reading.
bool hasBookEditor(const EntryReading& entry)
{
    // A piece that begins with the abbreviation holds it.
    return entry.holds(kEditorMarkers) || (entry.holds(kEditedMarker) && hasEditorPiece(entry.text()));
}

QStringView afterQuotedTitle(QStringView entry);
bool goesOnAsAWebPage(QStringView afterTitle);
const QRegularExpression& journalPattern();

// An article's translators between its quoted title and its journal
// (Chicago 16, 14.187: "Title." Translated by Ann Moor. *Journal* 29 (2006):
// 12-19; a note's ", trans. Ann Moor, *Journal* 29"): the translator phrase
// is a book's marker elsewhere, but a journal's volume and date after it
// make the entry a periodical.
bool isTranslatedArticle(const QString& entry)
{
    const QString rest = afterQuotedTitle(entry).toString();
    const qsizetype phrase = styles::articleLeadLength(rest);
    return phrase > 0 && journalPattern().match(rest.mid(phrase)).hasMatch();
}

// An article whose journal gives no date yet (Chicago 16, 14.180: "Journal
// 29 (forthcoming)", "Journal (forthcoming)") or none at all ("29, no. 3
// (n.d.): 12-19"): the journal's name and its parentheses after the quoted
// title make a periodical, though "n.d." marks a book elsewhere.
bool isUndatedArticle(const QString& entry)
{
    static const QRegularExpression undated(QStringLiteral(R"(^\((?:forthcoming|n\.\s?d\.)\))"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nameAlone(QStringLiteral(R"(^[^\d()]*[^\W\d][^()]*?\s\()"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    const QString rest = afterQuotedTitle(entry).toString();
    if (rest.startsWith(QStringLiteral("In "), Qt::CaseInsensitive))
        return false;
    for (const QRegularExpression* journal : {&journalPattern(), &nameAlone}) {
        const QRegularExpressionMatch m = journal->match(rest);
        if (m.hasMatch() && undated.match(rest.mid(m.capturedEnd() - 1)).hasMatch())
            return true;
    }
    return false;
}

bool hasDistinguishingFeature(const EntryReading& entry, qint16& theModelType)
{
    if (isUndatedArticle(entry.text())) {
        theModelType = kindNumber(ReferenceKind::Periodical);
        return true;
    }
    // The groups in the order they are tested; the editor test comes fifth.
    static const std::pair<quint32, qint16> groups[] = {
        {kReferenceWorkMarkers, kindNumber(ReferenceKind::ReferenceWork)},
        {kWebPageMarkers, kindNumber(ReferenceKind::WebPage)},
        {kBookMarkers, kindNumber(ReferenceKind::Book)},
        {kPeriodicalMarkers, kindNumber(ReferenceKind::Periodical)},
        {0, kindNumber(ReferenceKind::Book)},
        {kEmailMarkers, kindNumber(ReferenceKind::Email)},
    };
    for (const auto& [markers, kind] : groups) {
        const bool found =
            markers == 0                    ? hasBookEditor(entry) && !isTranslatedArticle(entry.text())
            : markers == kPeriodicalMarkers ? entry.holds(markers) && periodicalMarkerBeginsAWord(entry.text())
            : markers == kBookMarkers
                ? entry.holds(markers) && !isUndatedWebPage(entry.text()) && !isTranslatedArticle(entry.text())
                : entry.holds(markers);
        if (found) {
            theModelType = kind;
            return true;
        }
    }
    return false;
}

const QChar kLeftQuote(0x201C);
const QChar kRightQuote(0x201D);

// Whether DistinguishedByTitle can decide: only an entry with ", under" or
// a quotation mark lets it.
bool mayBeDistinguishedByTitle(const EntryReading& entry)
{
    return containsMark(entry.text(), {kLeftQuote, kRightQuote, QLatin1Char('"')}) ||
           (entry.holds(kUnderMarker) && entry.text().contains(QStringLiteral(", under")));
}

// Whether cutAtLastWebScheme can find a scheme: both end in "p:" or "s:",
// in any case ("ſ" folds to "S").
bool mayHoldWebScheme(const EntryReading& entry) { return entry.holds(kSchemeEndMarker); }

// The last piece of parseString(text, separator), read in place: the last
// piece between separators that is not empty once trimmed of spaces, else
// the first piece as it stands.
QStringView lastPieceOf(QStringView text, QChar separator)
{
    qsizetype end = text.size();
    for (;;) {
        qsizetype at = end - 1;
        while (at >= 0 && text[at] != separator)
            --at;
        const QStringView piece = kwstring::trimmedOfSpaces(text.sliced(at + 1, end - at - 1));
        if (!piece.isEmpty())
            return piece;
        if (at < 0)
            break;
        end = at;
    }
    const qsizetype first = text.indexOf(separator);
    return first < 0 ? text : text.first(first);
}

// removePostfix2(text, "."): a final period goes with the blanks before it,
// unless the text is the period alone.
QStringView withoutFinalPeriod(QStringView text)
{
    if (text.size() < 2 || text.back() != u'.')
        return text;
    qsizetype end = text.size() - 1;
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    return text.first(end);
}

// `text` written into `buffer`, which is overwritten in place while it is
// its own and large enough: the texts the page and year tests ask about are
// made for every entry, and a buffer that someone still shares is left to
// them and replaced.
const QString& written(QString& buffer, QStringView text)
{
    if (buffer.isDetached() && buffer.capacity() >= text.size()) {
        // Texts of one size follow each other (the years of a bibliography).
        if (buffer.size() != text.size())
            buffer.resize(text.size());
        std::copy(text.begin(), text.end(), buffer.data());
    } else {
        buffer = text.toString();
    }
    return buffer;
}

// superTrim's answer, in place: `entry` changes only when it has blanks at
// either end.
void trimBlanks(QString& entry)
{
    // Read through a view: the text's own subscript would make it unshared.
    const QStringView text(entry);
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    if (b == 0 && e == entry.size())
        return;
    if (b == e) {
        entry = QString();
        return;
    }
    thread_local QString trimmed;
    entry = written(trimmed, text.sliced(b, e - b));
}

// The page and year templates of one page-or-year test, each looked up when
// first asked for: a failed look-up raises where it is asked, every time.
// The caller's list holds them for the whole test.
struct PartTemplates {
    const QList<ObjectPtr>& outputTemplates;
    reference::IPageTemplate* page = nullptr;
    reference::IYearTemplate* year = nullptr;

    reference::IPageTemplate& pageTemplate()
    {
        if (!page)
            page = partTemplate<reference::IPageTemplate>(outputTemplates, kPageTemplate, "isPage").get();
        return *page;
    }
    reference::IYearTemplate& yearTemplate()
    {
        if (!year)
            year = partTemplate<reference::IYearTemplate>(outputTemplates, kYearTemplate, "isYear").get();
        return *year;
    }
};

// LastTokenIsPageNumber; the year test runs only for a caller that reads
// its answer (`isPossibleYear` not null).
bool lastTokenIsPage(PartTemplates& templates, QString& entry, const QString& separator, bool* isPossibleYear)
{
    return trap(context(), kModule, "LastTokenIsPageNumber", {{"entry", entry}, {"separator", separator}}, [&] {
        static const QString none;
        QString cut;
        const QString* possiblePage = &none;
        if (separator.size() == 1) {
            // The trim, the last piece and its final period read the entry in
            // place; the piece asked about is written into a buffer of its own,
            // one for each separator of the walk.
            trimBlanks(entry);
            thread_local QString afterColon;
            thread_local QString afterOther;
            if (!entry.isEmpty())
                possiblePage = &written(separator[0] == u':' ? afterColon : afterOther,
                                        withoutFinalPeriod(lastPieceOf(entry, separator[0])));
        } else {
            entry = strings().superTrim(entry);
            cut = strings().lastPiece(entry, separator);
            strings().removePostfix2(cut, QStringLiteral("."));
            possiblePage = &cut;
        }
        const bool answer = templates.pageTemplate().isPage(*possiblePage);
        if (isPossibleYear)
            *isPossibleYear = templates.yearTemplate().isYear(*possiblePage);
        return answer;
    });
}

// DistinguishedByPageOrYear, told whether the entry may hold a web scheme.
bool distinguishedByPageOrYear(const QList<ObjectPtr>& outputTemplates, QString entry, bool mayHoldScheme,
                               qint16& entryType)
{
    static const QString colon = QStringLiteral(":");
    static const QString comma = QStringLiteral(",");
    return trap(context(), kModule, "DistinguishedByPageOrYear", {{"entry", entry}}, [&] {
        if (mayHoldScheme)
            cutAtLastWebScheme(entry);
        // A note citing a page of one volume of a book ("(London: Methuen,
        // 1909), 3:210."): the colon parts volume and page, no article's pages.
        static const QRegularExpression volumeAndPage(QStringLiteral(R"(\),\s*\d+:\s*\d+\S*\s*$)"));
        const qsizetype close = entry.lastIndexOf(QLatin1Char(')'));
        if (close >= 0 && entry.indexOf(QLatin1Char(':'), close) > 0 && volumeAndPage.match(entry).hasMatch()) {
            entryType = kindNumber(ReferenceKind::Book);
            return true;
        }
        PartTemplates templates{outputTemplates};
        if (lastTokenIsPage(templates, entry, colon, nullptr)) {
            entryType = kindNumber(ReferenceKind::Periodical);
            return true;
        }
        bool isPossibleYear = false;
        if (lastTokenIsPage(templates, entry, comma, &isPossibleYear)) {
            entryType = containsMark(entry, {QLatin1Char('('), QLatin1Char(')')}) || isPossibleYear
                            ? kindNumber(ReferenceKind::Book)
                            : kindNumber(ReferenceKind::ReferenceWork);
            return true;
        }
        return false;
    });
}

// A journal's name, its volume, an issue and the date in parentheses
// ("Library Quarterly 74, no. 3 (Summer 2010)"); the name may hold commas
// ("Proceedings of the National Academy of Sciences, USA 89 (1992)").
const QRegularExpression& journalPattern()
{
    static const QRegularExpression journal(
        QStringLiteral(R"(^[^\d()]*[^\W\d][^()]*?(?:\s\d+(,\s*no\.\s*\d+)?|,\s*no\.\s*\d+)\s*\()"),
        QRegularExpression::UseUnicodePropertiesOption);
    return journal;
}

// Whether the text after a quoted title goes on as a periodical does: a
// journal's name with its volume, an issue and the date in parentheses
// ("Library Quarterly 74, no. 3 (Summer 2010): 701-28"), or a magazine's or
// newspaper's name and its date ("New Yorker, June 23, 2014"). A web page
// goes on with its owner and its address, or with a bare date. A journal
// may give its issue alone ("Past Times, no. 41 (1999)"), a monthly
// magazine its month and year, a season or a range of months ("Harper's,
// March 2004", "Coast Life, Fall 2007", "January-February 2015"). A
// newspaper's city may follow its name in parentheses (Chicago 16, 14.207:
// "Northern Star (Leeds), May 3, 1890").
bool carriesPeriodicalPattern(QStringView afterTitle)
{

    static const QRegularExpression dated(
        QStringLiteral(
            R"(^[^\d(),]*[^\W\d][^\d(),]*(?:\s\([^\d()]+\))?,\s*(?:(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Sept|Oct|Nov|Dec)[a-z]*\.?\s+\d{1,2},\s+\d{4}|(?:(?:January|February|March|April|May|June|July|August|September|October|November|December)(?:\s*[-\x{2013}/]\s*(?:January|February|March|April|May|June|July|August|September|October|November|December))?|Spring|Summer|Fall|Autumn|Winter)\s+\d{4})\b)"),
        QRegularExpression::UseUnicodePropertiesOption);
    // A site's name and the page's date followed at once by the page's
    // address and the date it was read is a web page ("Nobelprize.org,
    // August 5, 2019, https://... (accessed ...)"). Without a date of
    // reading it is an article found online: Chicago 16 (14.243) adds the
    // address to a magazine's or newspaper's entry ("Coast Weekly, April 2,
    // 2014, http://...").
    static const QRegularExpression webPage(
        QStringLiteral(R"(^[^\d(),]*[^\W\d][^\d(),]*,\s*[A-Z][a-z]+\.?\s+(?:\d{1,2},\s+)?\d{4}[,.]\s+https?://)"),
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::CaseInsensitiveOption);
    const QString text = afterTitle.toString();
    if (webPage.match(text).hasMatch() && text.contains(QStringLiteral("accessed "), Qt::CaseInsensitive))
        return false;
    return journalPattern().match(text).hasMatch() || dated.match(text).hasMatch();
}

// Whether the text after a quoted title closes as a web page's does: with
// the page's "last modified" or "accessed" date and its address.
bool goesOnAsAWebPage(QStringView afterTitle)
{
    static const QRegularExpression dated(QStringLiteral(R"((?:^|[,.]\s+)(?:last modified|accessed)\s)"),
                                          QRegularExpression::CaseInsensitiveOption);
    return afterTitle.contains(QStringLiteral("http"), Qt::CaseInsensitive) && dated.match(afterTitle).hasMatch();
}

// The text after the last closing quotation mark, without the blanks and
// the punctuation that close the title's part.
QStringView afterQuotedTitle(QStringView entry)
{
    const qsizetype curly = entry.lastIndexOf(kRightQuote);
    const qsizetype straight = entry.lastIndexOf(u'"');
    const qsizetype at = std::max(curly, straight);
    if (at < 0)
        return {};
    QStringView rest = entry.sliced(at + 1);
    while (!rest.isEmpty() && (isBlank(rest.front()) || rest.front() == u',' || rest.front() == u'.'))
        rest = rest.sliced(1);
    return rest;
}

}  // namespace

quint32 markersIn(const QString& entry, const QStringList& markers)
{
    QList<MarkerAutomaton::Marker> sets;
    for (qsizetype i = 0; i < markers.size() && i < 32; ++i)
        sets.append({markers[i], 1u << i});
    return MarkerAutomaton(sets).setsIn(entry);
}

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
        // One reading of the entry serves every marker test of the chain.
        const EntryReading reading(entry);
        qint16 answer = kindNumber(ReferenceKind::Book);
        if (hasDistinguishingFeature(reading, answer))
            return answer;
        if (mayBeDistinguishedByTitle(reading) && DistinguishedByTitle(entry, title, answer))
            return answer;
        if (distinguishedByPageOrYear(outputTemplates, entry, mayHoldWebScheme(reading), answer))
            return answer;
        if (DistinguishedByPublisher(entry, title, answer))
            return answer;
        if (reading.holds(kEditedMarker | kByMarker))
            return kindNumber(ReferenceKind::ReferenceWork);
        if (reading.holds(kNumberMarker | kCommaSpaceMarker))
            return kindNumber(ReferenceKind::Periodical);
        return -1;
    });
}

bool ReferenceTypeHasDistinguisingFeature(const QString& entry, qint16& theModelType)
{
    // The marker tests read the entry in place and cannot fail: no frame.
    return hasDistinguishingFeature(EntryReading(entry), theModelType);
}

bool HasBookEditor(const QString& entry) { return hasBookEditor(EntryReading(entry)); }

bool DistinguishedByTitle(QString entry, const QString& title, qint16& entryType)
{
    return trap(context(), kModule, "DistinguishedByTitle", {{"entry", entry}, {"title", title}}, [&] {
        const bool hasUnder = strings().removeAfter(entry, QStringLiteral(", under"), true);
        const bool quoted = containsMark(entry, {kLeftQuote, kRightQuote, QLatin1Char('"')});
        if (quoted) {
            // The note's "in" after a chapter's title, in straight or curly marks.
            static const QString straightIn = QStringLiteral(",\" in ");
            static const QString curlyIn = QStringLiteral(",") + QChar(0x201D) + QStringLiteral(" in ");
            const QString& inMarker = contains(entry, straightIn) ? straightIn : curlyIn;
            if (hasUnder) {
                entryType = kindNumber(ReferenceKind::Periodical);
            } else if (contains(entry, inMarker)) {
                // Found in any case, cut exactly: a differently cased marker
                // leaves the whole entry.
                QString after = entry;
                strings().removeBefore(after, inMarker);
                strings().removeAfter(after, QStringLiteral("http"), true);
                entryType = containsMark(after, {QLatin1Char('('), QLatin1Char(')')})
                                ? kindNumber(ReferenceKind::Book)
                                : kindNumber(ReferenceKind::ReferenceWork);
            } else if (title.isEmpty()) {
                // A plain-text paste knows no title: a periodical's own
                // pattern after the quoted title still tells an article.
                entryType = carriesPeriodicalPattern(afterQuotedTitle(entry)) ? kindNumber(ReferenceKind::Periodical)
                                                                              : kindNumber(ReferenceKind::WebPage);
            } else {
                // An italic name after the quoted title is a periodical's,
                // unless it goes on as a web page does (Chicago 16, 14.245:
                // the site's name, "last modified" or "accessed" and the
                // address, with neither a volume nor an article's date).
                const QStringView after = afterQuotedTitle(entry);
                entryType = carriesPeriodicalPattern(after) || !goesOnAsAWebPage(after)
                                ? kindNumber(ReferenceKind::Periodical)
                                : kindNumber(ReferenceKind::WebPage);
            }
            return true;
        }
        if (hasUnder) {
            entryType = kindNumber(ReferenceKind::Book);
            return true;
        }
        return false;
    });
}

bool DistinguishedByPageOrYear(const QList<ObjectPtr>& outputTemplates, QString entry, qint16& entryType)
{
    return distinguishedByPageOrYear(outputTemplates, std::move(entry), true, entryType);
}

bool LastTokenIsPageNumber(const QList<ObjectPtr>& outputTemplates, QString& entry, const QString& separator,
                           bool& isPossibleYear)
{
    PartTemplates templates{outputTemplates};
    return lastTokenIsPage(templates, entry, separator, &isPossibleYear);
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
        strType = contains(inParentheses, QStringLiteral(":")) ? kindNumber(ReferenceKind::Book)
                                                               : kindNumber(ReferenceKind::Periodical);
        return true;
    });
}

}  // namespace quillo::turabian::FormatterImplementation
