// The author list parser's residue removal: where a typed name list ends and
// the rest of the reference (date, title, publication) begins, and the role
// word, edition and period tests it relies on.
#include "helpers/ui/CommonTestingFunctions.h"
#include "helpers/word/CommonConstants.h"
#include "references/template/Library.h"
#include "references/template/OutputTemplateAuthor.h"
#include "references/template/OutputTemplateYear.h"
#include "services/string/KwString.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <string_view>

namespace quillo::template_ {

using CommonTestingFunctions::isInitial;

namespace {

const Module kModule("OutputTemplateAuthor");

const QString kPeriod = QStringLiteral(".");
const QString kResidueComma = QStringLiteral(",");
const QString kResidueSpace = QStringLiteral(" ");
const QString kEllipsis = QStringLiteral(", . . . ");
const QString kResidueNoDate = QStringLiteral("n.d.");
const QString kInPress = QStringLiteral("in press");
const QString kResidueEtAl = QStringLiteral("et al.");
const QString kResidueSpaceEtAl = QStringLiteral(" et al.");
// The one character of CommonConstants::leftQuote(), searched for without
// making that text.
constexpr char16_t kLeftQuoteMark = 0x201C;

kwstring::Main2& residueStrings() { return kwstring::instanceFor(context()); }

QStringList splitInTwo(const QString& str, const QString& tokenizer) { return kwstring::pieces(str, tokenizer, 2); }

bool isBlank(QChar c) { return c.unicode() < 33; }

QString leftTrimmed(const QString& str)
{
    qsizetype i = 0;
    while (i < str.size() && isBlank(str.at(i)))
        ++i;
    return str.mid(i);
}

QString rightTrimmed(const QString& str)
{
    qsizetype n = str.size();
    while (n > 0 && isBlank(str.at(n - 1)))
        --n;
    return str.left(n);
}

// Whether str may hold one of the letter runs every role word holds ("ed",
// "comp", "trans") once lower-cased. A text of ASCII characters is searched
// with ASCII case folding, which is what lower-casing does to it; any other
// character gives true, so that a false answer is certain.
bool mayHoldRoleWord(QStringView str)
{
    // One pass: each place is tested for a non-ASCII character and for the
    // start of a run, which answers as testing the whole text for either.
    static constexpr std::string_view kRuns[] = {"ed", "comp", "trans"};
    const qsizetype n = str.size();
    const QChar* text = str.data();
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    auto runAt = [&](qsizetype i, std::string_view run) {
        if (i + qsizetype(run.size()) > n)
            return false;
        for (size_t k = 1; k < run.size(); ++k)
            if (lower(text[i + qsizetype(k)].unicode()) != char16_t(run[k]))
                return false;
        return true;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80)
            return true;
        switch (lower(c)) {
        case u'e':
            if (runAt(i, kRuns[0]))
                return true;
            break;
        case u'c':
            if (runAt(i, kRuns[1]))
                return true;
            break;
        case u't':
            if (runAt(i, kRuns[2]))
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

// Whether str lower-cased ends with "vol.": an ASCII text is compared in
// place, folding its capitals as lower-casing does.
bool endsWithVolume(QStringView str)
{
    if (std::all_of(str.cbegin(), str.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return str.size() >= 4 && str.last(4).compare(QLatin1StringView("vol."), Qt::CaseInsensitive) == 0;
    return str.toString().toLower().endsWith(QStringLiteral("vol."));
}

// isEdition(str, "ed") where the word before the last of str (cut at
// blanks, the empty pieces left out) is ASCII without a bracket, read in
// place: lower-casing it folds its capitals and nothing else. No value for
// any other word, which takes the long way; false when str has fewer than
// two words.
std::optional<bool> editionInPlace(QStringView str)
{
    // The last two runs without a blank, found from the end: the last two
    // pieces that cutting at blanks and leaving out the empty ones gives.
    qsizetype end = str.size();
    auto previousWord = [&]() -> QStringView {
        while (end > 0 && str[end - 1] == QLatin1Char(' '))
            --end;
        const qsizetype wordEnd = end;
        while (end > 0 && str[end - 1] != QLatin1Char(' '))
            --end;
        return str.sliced(end, wordEnd - end);
    };
    if (previousWord().isEmpty())
        return false;
    const QStringView beforeLast = previousWord();
    if (beforeLast.isEmpty())
        return false;
    if (!std::all_of(beforeLast.begin(), beforeLast.end(), [](QChar c) { return c.unicode() < 0x80; }) ||
        beforeLast.contains(QLatin1Char('(')))
        return std::nullopt;
    QStringView w = beforeLast;
    if (w.endsWith(QLatin1Char('.')))
        w.chop(1);
    if (!w.isEmpty() && w.front() >= QLatin1Char('0') && w.front() <= QLatin1Char('9'))
        return true;
    // The edition words have two or three letters.
    if (w.size() < 2 || w.size() > 3)
        return false;
    for (const QLatin1StringView editionWord :
         {QLatin1StringView("new"), QLatin1StringView("enl"), QLatin1StringView("rev"), QLatin1StringView("in")})
        if (w.compare(editionWord, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool startsWithADigit(const QString& str)
{
    return !str.isEmpty() && str.at(0) >= QLatin1Char('0') && str.at(0) <= QLatin1Char('9');
}

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The run of ASCII letters of str from `from` on: where it ends.
qsizetype lettersEnd(QStringView str, qsizetype from)
{
    while (from < str.size() && isAsciiLetter(str[from]))
        ++from;
    return from;
}

// Whether the word ends in the letters a and b, in any case.
bool endsInLetters(QStringView word, char a, char b)
{
    auto lower = [](QChar c) { return char(c >= u'A' && c <= u'Z' ? c.unicode() + 32 : c.unicode()); };
    return word.size() >= 2 && lower(word[word.size() - 2]) == a && lower(word.back()) == b;
}

bool isFinalNameConjunction(QStringView word) { return word == u"and" || word == u"&"; }

// What follows a period opens with the conjunction before a list's final
// name: "and Susan Gubar", "& Coretta Scott King", or the "and" alone while
// the name after it is still being typed. No title opens so. Only the
// first word is read, in place.
bool opensWithFinalNameConjunction(QStringView after)
{
    qsizetype from = 0;
    while (from < after.size() && isBlank(after[from]))
        ++from;
    qsizetype to = from;
    while (to < after.size() && !isBlank(after[to]))
        ++to;
    return isFinalNameConjunction(after.sliced(from, to - from));
}

}  // namespace

bool OutputTemplateAuthor::isSurnameAhead(QStringView after)
{
    // The words up to the list's final-name conjunction, or all of them,
    // read in place: the walk stops at the first word past kSurnameWords.
    qsizetype count = 0;
    bool lastCapitalised = false;
    for (const QStringView word : after.tokenize(u' ', Qt::SkipEmptyParts)) {
        if (isFinalNameConjunction(word))
            break;
        if (++count > kSurnameWords)
            return false;
        lastCapitalised = word.front().isUpper();
        if (!lastCapitalised && !isPartialLastName(word.toString()))
            return false;
    }
    return count > 0 && lastCapitalised;
}

std::optional<OutputTemplateAuthor::PlainName> OutputTemplateAuthor::plainName(QStringView str)
{
    // "Last, Given", "Last, Given." or "Last, Given. Word": a last name of
    // two ASCII letters or more, ", ", a given name of three or more with
    // a lower-case one, then nothing, a full stop, or a full stop, one
    // blank and a word of ASCII letters.
    const qsizetype lastEnd = lettersEnd(str, 0);
    if (lastEnd < 2 || str.sliced(lastEnd).size() < 2 || str[lastEnd] != u',' || str[lastEnd + 1] != u' ')
        return std::nullopt;
    const qsizetype givenStart = lastEnd + 2;
    const qsizetype givenEnd = lettersEnd(str, givenStart);
    const QStringView given = str.sliced(givenStart, givenEnd - givenStart);
    if (given.size() < 3 || std::none_of(given.begin(), given.end(), [](QChar c) { return c >= u'a' && c <= u'z'; }))
        return std::nullopt;
    // "MathSoft, Inc.": a company's ending after the comma is no given name;
    // the long way keeps the body's name whole.
    static const QStringList kCompanyEndings{QStringLiteral("Inc"),  QStringLiteral("Ltd"),  QStringLiteral("LLC"),
                                             QStringLiteral("Corp"), QStringLiteral("GmbH"), QStringLiteral("plc")};
    if (kCompanyEndings.contains(given.toString()))
        return std::nullopt;
    PlainName name{str.first(lastEnd), given, {}};
    if (givenEnd < str.size()) {
        if (str[givenEnd] != u'.')
            return std::nullopt;
        if (givenEnd + 1 < str.size()) {
            if (str[givenEnd + 1] != u' ' || givenEnd + 2 == str.size() || lettersEnd(str, givenEnd + 2) != str.size())
                return std::nullopt;
            name.residue = str.sliced(givenEnd + 2);
        }
        // A full stop after "dr", "st" or "vol" may end no name (see
        // isAtInitialOrPostfixIndex and endsWithVolume).
        if (endsInLetters(given, 'd', 'r') || endsInLetters(given, 's', 't') ||
            given.endsWith(QLatin1StringView("vol"), Qt::CaseInsensitive))
            return std::nullopt;
    }
    // A suffix ("Jr", "Sr") or a role word ("ed", "comp", "trans") may stand
    // in the text: the long way decides.
    if (endsInLetters(given, 'j', 'r') || endsInLetters(given, 's', 'r') || mayHoldRoleWord(str))
        return std::nullopt;
    return name;
}

// ---- The chain ----

QString OutputTemplateAuthor::parseAndRemoveResidue(QString& str)
{
    return trap(ctx(), kModule, "parseAndRemoveResidue", {{"str", str}}, this, [&]() -> QString {
        if (str.isEmpty())
            return QString();
        QString result = parseAndRemoveElipses(str);
        // A role after the last name ("… Robertson, R. (Eds.). (2002).") is
        // the whole list's: the chain goes on to read it as it does without
        // an ellipsis.
        static const QRegularExpression role(QStringLiteral("^\\((?:Eds?|Comps?|Trans)\\.\\)"));
        if (!result.isEmpty() && !role.match(result).hasMatch())
            return result;
        if (!result.isEmpty())
            str = str + QLatin1Char(' ') + result;
        result = parseAndRemoveResidueNoDate(str);
        if (!result.isEmpty())
            return result;
        result = parseAndRemoveResidueBracket(str);
        if (!result.isEmpty())
            return result;
        result = parseAndRemoveResidueQuote(str);
        if (!result.isEmpty())
            return result;
        // A role word ends the chain even when nothing follows it.
        result = parseAndRemoveResidueEditor(str);
        if (result != kNoRoleWord)
            return result;
        result = parseAndRemoveResidueSinglePeriod(str);
        if (!result.isEmpty())
            return result;
        result = parseAndRemoveResidueByInitials(str);
        if (!result.isEmpty())
            return result;
        return parseAndRemoveResidueByNumeral(str);
    });
}

QString OutputTemplateAuthor::parseAndRemoveElipses(QString& str)
{
    // Without the ellipsis the second piece is empty and nothing is cut: the
    // search cannot fail, so a text without one is answered before the frame.
    if (!kwstring::holdsText(str, kEllipsis)) {
        mMoreThanSevenAuthors = false;
        return QString();
    }
    return trap(ctx(), kModule, "parseAndRemoveElipses", {{"str", str}}, this, [&]() -> QString {
        const QStringList words = splitInTwo(str, kEllipsis);
        if (words.value(1).isEmpty()) {
            mMoreThanSevenAuthors = false;
            return QString();
        }
        mMoreThanSevenAuthors = true;
        // The ellipsis stands for the names left out before the last one,
        // which the and-separator step then cuts off at the "&".
        const QStringList afterEllipsis = splitInTwo(words.value(1), QStringLiteral("("));
        str = words.value(0) + QStringLiteral(", & ") + afterEllipsis.value(0);
        // Without a bracket after the last name there is no residue here:
        // the whole remainder is the last name (and later steps may cut it).
        if (!words.value(1).contains(QLatin1Char('(')))
            return QString();
        return QLatin1Char('(') + afterEllipsis.value(1);
    });
}

QString OutputTemplateAuthor::parseAndRemoveResidueNoDate(QString& str)
{
    // Each residue step looks for its mark first, outside its frame: the
    // search cannot fail, and most texts lack most marks.
    const qsizetype at = kwstring::indexOfText(str, kResidueNoDate);
    if (at < 0)
        return QString();
    return trap(ctx(), kModule, "parseAndRemoveResidueNoDate", {{"str", str}}, this, [&]() -> QString {
        if (at == 0) {
            QString residue = str;
            str.clear();
            return residue;
        }
        // The character before "n.d." (a bracket or a space) goes with it.
        QString residue = leftTrimmed(str.mid(at - 1));
        str = rightTrimmed(str.left(at - 1));
        return residue;
    });
}

QString OutputTemplateAuthor::parseAndRemoveResidueBracket(QString& str)
{
    const qsizetype at = str.indexOf(QLatin1Char('('));
    if (at < 0)
        return QString();
    return trap(ctx(), kModule, "parseAndRemoveResidueBracket", {{"str", str}}, this, [&]() -> QString {
        QString bracketContents = str.mid(at + 1);
        residueStrings().removeAfterForwards(bracketContents, QStringLiteral(")"));
        if (!mYearTemplate)
            mYearTemplate = std::make_shared<OutputTemplateYear>();
        if (!mYearTemplate->isYear(bracketContents) && bracketContents != kInPress)
            return QString();
        QString residue = str.mid(at);
        str = rightTrimmed(str.left(at));
        return residue;
    });
}

QString OutputTemplateAuthor::parseAndRemoveResidueQuote(QString& str)
{
    const qsizetype at = str.indexOf(QChar(kLeftQuoteMark));
    if (at < 0)
        return QString();
    return trap(ctx(), kModule, "parseAndRemoveResidueQuote", {{"str", str}}, this, [&]() -> QString {
        QString residue = str.mid(at);
        str = residueStrings().removeDelimiters(str.left(at), kwstring::postFixOnly);
        return residue;
    });
}

QString OutputTemplateAuthor::parseAndRemoveResidueEditor(QString& str)
{
    // A text without a role word's letters gives no role piece at either
    // separator.
    if (!str.isEmpty() && !mayHoldRoleWord(str))
        return kNoRoleWord;
    return trap(ctx(), kModule, "parseAndRemoveResidueEditor", {{"str", str}}, this, [&]() -> QString {
        QString result = processEditor(str, kPeriod);
        if (result == kNoRoleWord)
            result = processEditor(str, kResidueComma);
        return result;
    });
}

QString OutputTemplateAuthor::parseAndRemoveResidueSinglePeriod(QString& str)
{
    // The text cut at its only period into what comes before and after: a
    // text without exactly one is answered before the frame.
    const qsizetype at = str.indexOf(QLatin1Char('.'));
    if (at < 0 || str.indexOf(QLatin1Char('.'), at + 1) >= 0)
        return QString();
    // The word before the period holds no period (the text has one only):
    // it is an initial only when of one or two characters.
    {
        const QStringView word = QStringView(str).left(at);
        const qsizetype wordLength = word.size() - (word.lastIndexOf(QLatin1Char(' ')) + 1);
        if (at > 1 && (wordLength == 0 || wordLength > 2))
            return QString();
    }
    return trap(ctx(), kModule, "parseAndRemoveResidueSinglePeriod", {{"str", str}}, this, [&]() -> QString {
        const QStringView before = QStringView(str).left(at);
        const QStringView after = QStringView(str).mid(at + 1);
        if (before.isEmpty()) {
            // The text begins with its only period: the chain goes on without it.
            str = leftTrimmed(after.toString());
            return QString();
        }
        if (before.size() == 1)
            return QString();
        // The last word before the period (after its last blank).
        if (!isInitial(before.mid(before.lastIndexOf(QLatin1Char(' ')) + 1).toString()))
            return QString();
        // The initial opens a later name ("Smith, John, and W. Jackson
        // Bate"): its surname follows, not the residue.
        if (CommonTestingFunctions::endsInInitialOfLaterName(before.toString()))
            return QString();
        // The list goes on after the initial: the final name follows it
        // ("Gilbert, Sandra M. and Susan Gubar"), or the initial is the
        // middle one of a name written given name first, whose surname is
        // still to come ("Sandra M. Gilbert and Susan Gubar", "Gabriel J.
        // García Márquez"). Cut there, the names after it would be lost.
        if (opensWithFinalNameConjunction(after) || (!before.contains(QLatin1Char(',')) && isSurnameAhead(after)))
            return QString();
        if (kwstring::holdsText(after, kResidueComma))
            return QString();
        if (!after.trimmed().contains(kResidueSpace))
            return QString();
        QString residue = leftTrimmed(after.toString());
        str = before.toString();
        return residue;
    });
}

QString OutputTemplateAuthor::parseAndRemoveResidueByInitials(QString& str)
{
    // The list ends at a blank after a period. The cuts below at "<" and ":"
    // keep a front part of the text, with the text's first period if any:
    // a text without a blank after its first period has none after it
    // either, and ends in its names before the frame.
    const qsizetype anyPeriod = str.indexOf(QLatin1Char('.'));
    if (anyPeriod < 0 || str.indexOf(QLatin1Char(' '), anyPeriod) < 0)
        return QString();
    return trap(ctx(), kModule, "parseAndRemoveResidueByInitials", {{"str", str}}, this, [&]() -> QString {
        kwstring::Main2& s = residueStrings();
        const QString originalStr = str;
        // The periods are looked for before the last "<" and the last ":".
        if (str.contains(QLatin1Char('<')))
            s.removeAfter(str, QStringLiteral("<"), true);
        if (str.contains(QLatin1Char(':')))
            s.removeAfter(str, QStringLiteral(":"), true);

        // The list ends at a blank after a period: a text without one
        // after its first period ends in its names, whatever the walk
        // below finds.
        const qsizetype firstPeriod = str.indexOf(QLatin1Char('.'));
        if (firstPeriod < 0 || str.indexOf(QLatin1Char(' '), firstPeriod) < 0) {
            str = originalStr;
            return QString();
        }
        // Positions count from 1: index is the period under test.
        qint32 index = qint32(firstPeriod) + 1;
        // The period of the first "et al." does not move during the walk:
        // found once, so that a long list of initials is walked in linear time.
        const qsizetype etAlAt = kwstring::indexOfText(str, kResidueEtAl);
        const qint32 etAlEnd = etAlAt < 0 ? -1 : qint32(etAlAt + kResidueEtAl.size());
        qint32 lastIndex = 0;
        qint32 lastSuffixIndex = 0;
        bool residueFound = false;
        while (index > 0) {
            if (isAtInitialOrPostfixIndex(str, index)) {
                lastSuffixIndex = 0;
            } else if (index < str.size() && str.at(index) == QLatin1Char(',')) {
                // A period before a comma ends no sentence: the list goes on
                // ("Griffiths, David Francis., and Higham, Desmond J.").
                lastSuffixIndex = 0;
            } else if (index == etAlEnd && isAtEtAlIndex(str, index)) {
                lastIndex = index;
                residueFound = true;
                break;
            } else if (isAtSuffixIndex(str, index)) {
                // "Strunk Jr., and" and "King Jr. and": a comma or the
                // final-name conjunction after the suffix carries the list
                // on; only a suffix the list ends in can end it.
                const bool listGoesOn = (index < str.size() && str.at(index) == QLatin1Char(',')) ||
                                        opensWithFinalNameConjunction(QStringView(str).mid(index));
                lastSuffixIndex = listGoesOn ? 0 : index;
            } else {
                // The text since the last period, and the word that ends at
                // this one, are read in place; a copy is made only for the
                // tests that need one.
                const QStringView sinceLast = QStringView(str).mid(lastIndex, index - lastIndex).trimmed();
                const std::optional<bool> editionHere = editionInPlace(sinceLast);
                if (editionHere ? *editionHere : isEdition(sinceLast.toString(), QStringLiteral("ed"))) {
                    lastIndex = index;
                    residueFound = true;
                    break;
                }
                // The word that ends at this period: a role word or "vol."
                // lets the walk go on.
                const qint32 startOfWord = qint32(QStringView(str).left(index - 1).lastIndexOf(QLatin1Char(' '))) + 1;
                const QStringView wordHere = QStringView(str).mid(startOfWord, index - startOfWord);
                auto isRoleWord = [&] {
                    QString word = wordHere.toString();
                    return isEditor(word);
                };
                if (!(mayHoldRoleWord(wordHere) && isRoleWord()) && !endsWithVolume(wordHere)) {
                    lastIndex = index;
                    residueFound = true;
                    break;
                }
            }
            lastIndex = index;
            index = qint32(str.indexOf(QLatin1Char('.'), index)) + 1;
        }
        // A suffix period ends the list when it is the last period passed.
        if (lastSuffixIndex == lastIndex && lastIndex > 0)
            residueFound = true;
        if (!residueFound) {
            str = originalStr;
            return QString();
        }
        // The list ends at the first space after that period; without one,
        // nothing follows the list and the text is given back whole.
        const qint32 spaceAt = qint32(str.indexOf(QLatin1Char(' '), lastIndex - 1)) + 1;
        if (spaceAt == 0) {
            str = originalStr;
            return QString();
        }
        // Both cut in place: the residue is copied once, and the names are
        // the front of str.
        QStringView rest = QStringView(originalStr).mid(spaceAt - 1);
        while (!rest.isEmpty() && isBlank(rest.front()))
            rest = rest.sliced(1);
        QString residue = rest.toString();
        qsizetype namesEnd = std::min<qsizetype>(spaceAt, str.size());
        while (namesEnd > 0 && isBlank(str.at(namesEnd - 1)))
            --namesEnd;
        str.truncate(namesEnd);
        // A bracket inside the author text goes to the front of the residue
        // (a text without one splits into itself and nothing).
        if (str.contains(QLatin1Char('('))) {
            const QStringList words = splitInTwo(str, QStringLiteral("("));
            if (!words.value(1).isEmpty()) {
                str = words.value(0);
                residue = QLatin1Char('(') + words.value(1) + kResidueSpace + residue;
            }
        }
        if (!s.endsWith(str, kResidueSpaceEtAl) && !endsWithAnInitial(str))
            s.removePostfix2(str, kPeriod);
        return residue;
    });
}

QString OutputTemplateAuthor::parseAndRemoveResidueByNumeral(QString& str)
{
    return trap(ctx(), kModule, "parseAndRemoveResidueByNumeral", {{"str", str}}, this, [&]() -> QString {
        // No piece of a text without a digit starts with one.
        if (std::none_of(str.cbegin(), str.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return QString();
        const QStringList pieces = str.split(kResidueComma);
        qsizetype before = 0;  // where piece i begins in str
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // A generation written as an ordinal ("Roediger, HL, 3rd") is
            // the name's suffix, not a number after the names.
            static const QRegularExpression kGenerationAfterInitials(QStringLiteral("([A-Z]{1,4}|([A-Z]\\. ?)+) *$"));
            static const QRegularExpression kOrdinal(QStringLiteral("^(2nd|3rd|[4-9]th)$"));
            const bool generation = i > 0 && kOrdinal.match(pieces[i].trimmed()).hasMatch() &&
                                    kGenerationAfterInitials.match(pieces[i - 1]).hasMatch();
            if (startsWithADigit(leftTrimmed(pieces[i])) && !generation) {
                StringArray words = StringArray::fromList(pieces);
                QString residue = leftTrimmed(
                    residueStrings().removeElementsAndRejoinAsString(words, qint16(i), kResidueComma, true, true));
                // The names are read from the pieces before it only.
                str = rightTrimmed(str.left(before > 0 ? before - 1 : 0));
                return residue;
            }
            before += pieces[i].size() + 1;
        }
        return QString();
    });
}

// ---- Role words and editions ----

QString OutputTemplateAuthor::processEditor(QString& str, const QString& separator)
{
    // No piece of a text without a role word's letters is one.
    if (!str.isEmpty() && !mayHoldRoleWord(str))
        return kNoRoleWord;
    return trap(ctx(), kModule, "processEditor", {{"str", str}, {"separator", separator}}, this, [&]() -> QString {
        if (str.isEmpty())
            return QString();
        QStringList words = str.split(separator);
        // Pieces that a completion ended with the separator itself ("ed"
        // completed to "ed." when cutting at "."): joined without doubling it.
        QList<bool> completedWithSeparator(words.size(), false);
        auto testPiece = [&](qsizetype k) {
            const QString before = words[k];
            const bool isRole = isEditor(words[k]);
            if (words[k] != before && words[k].endsWith(separator))
                completedWithSeparator[k] = true;
            return isRole;
        };
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (!testPiece(i))
                continue;
            // Of a run of role pieces the last one counts.
            if (i + 1 < words.size() && testPiece(i + 1))
                continue;
            QString author;
            for (qsizetype k = 0; k <= i; ++k) {
                author += words[k];
                if (k < i && !completedWithSeparator[k])
                    author += separator;
            }
            str = author;
            qsizetype last = i;
            if (last + 1 < words.size() && words[last + 1] == QStringLiteral(")"))
                ++last;
            QString residue = leftTrimmed(words.mid(last + 1).join(separator));
            editionMisinterpretedAsEditor(str, residue);
            return residue;
        }
        return kNoRoleWord;
    });
}

void OutputTemplateAuthor::editionMisinterpretedAsEditor(QString& author, QString& residue)
{
    Frame f(ctx(), kModule, "editionMisinterpretedAsEditor", {{"author", author}, {"residue", residue}}, this);
    f.run([&] {
        const QStringList words = splitInTwo(author, kPeriod);
        if (!isEdition(words.value(1), QStringLiteral("ed")))
            return;
        author = words.value(0);
        QString edition = words.value(1);
        residueStrings().removePostfix2(edition, QStringLiteral(")"));
        residue = edition + kResidueSpace + residue;
    });
}

bool OutputTemplateAuthor::isEditor(QString& strIn)
{
    // Every role word holds "ed", "comp" or "trans": a text without any of
    // them, in any case, is none (most pieces of a name list).
    if (!mayHoldRoleWord(strIn))
        return false;
    return trap(ctx(), kModule, "isEditor", {{"strIn", strIn}}, this, [&]() -> bool {
        kwstring::Main2& s = residueStrings();
        QString str = leftTrimmed(strIn.toLower());
        bool hadOpenBracket = false;
        bool hadCloseBracket = false;
        if (s.startsWith(str, QStringLiteral("("))) {
            s.removePrefix2(str, QStringLiteral("("));
            hadOpenBracket = true;
            hadCloseBracket = str.contains(QLatin1Char(')'));
            if (hadCloseBracket)
                s.removeAfter(str, QStringLiteral(")"), true);
        }
        const bool bracketLeftOpen = hadOpenBracket && !hadCloseBracket;
        // Each role word with a full stop after it, a blank before it and a
        // bracket before it, made once; every test compares exactly.
        struct RoleForms {
            QString token, withPeriod, afterBlank, afterBracket;
        };
        static const QList<RoleForms> kRoleForms = [] {
            QList<RoleForms> forms;
            for (const QString& token : mEditorTokens)
                forms.append({token, token + kPeriod, kResidueSpace + token, QStringLiteral("(") + token});
            return forms;
        }();
        // An abbreviation of up to four letters in capitals, without a period
        // or a bracket, at the piece's end is a name's initials, as AMA
        // writes them ("Pulakos ED", "Vale EDS"), never a role word.
        constexpr qsizetype kMostInitials = 4;
        auto capitalsWithoutPeriod = [&](const QString& token) {
            return !hadOpenBracket && token.size() <= kMostInitials && strIn.trimmed().endsWith(token.toUpper());
        };
        for (const RoleForms& role : kRoleForms) {
            const QString& token = role.token;
            if (str == token) {
                if (capitalsWithoutPeriod(token))
                    continue;
                if (bracketLeftOpen)
                    strIn += QStringLiteral(".)");
                return true;
            }
            if (kwstring::holdsText(str, role.withPeriod)) {
                if (bracketLeftOpen)
                    strIn += QStringLiteral(")");
                return true;
            }
            if (!str.endsWith(token))
                continue;
            if (str.endsWith(role.afterBlank)) {
                if (capitalsWithoutPeriod(token))
                    continue;
                if (isEdition(str, token) || str == QStringLiteral("series ed"))
                    return false;
                strIn += kPeriod;
                return true;
            }
            if (str.endsWith(role.afterBracket)) {
                strIn += QStringLiteral(".)");
                return true;
            }
        }
        return false;
    });
}

bool OutputTemplateAuthor::isEdition(const QString& str, const QString& suffix)
{
    // The tests that read the text in place cannot fail: only the word that
    // has to be lower-cased as a copy is read under the frame.
    if (suffix != QStringLiteral("ed"))
        return false;
    if (const std::optional<bool> inPlace = editionInPlace(str))
        return *inPlace;
    return trap(ctx(), kModule, "isEdition", {{"str", str}, {"suffix", suffix}}, this, [&]() -> bool {
        kwstring::Main2& s = residueStrings();
        // The word before the last of the text cut at blanks, the empty
        // pieces left out (as parseString cuts it).
        QStringView last, beforeLast;
        for (const QStringView piece : QStringView(str).tokenize(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            beforeLast = last;
            last = piece;
        }
        QString word = beforeLast.toString();
        if (word.contains(QLatin1Char('(')))
            s.removeBefore(word, QStringLiteral("("));
        if (word.endsWith(kPeriod))
            word.chop(1);
        word = word.toLower();
        static const QStringList kEditionWords{QStringLiteral("new"), QStringLiteral("enl"), QStringLiteral("rev"),
                                               QStringLiteral("in")};
        return startsWithADigit(word) || kEditionWords.contains(word);
    });
}

// The two tests below read the text in place and cannot fail: they run
// without a frame.
bool OutputTemplateAuthor::isAtSuffixIndex(const QString& str, qint32 Index)
{
    if (Index <= 3)
        return false;
    // Three characters only when Index is one past the end. Lower-casing
    // gives no ASCII "j", "r" or "s" from any other character, so a text
    // outside ASCII is none of the four.
    const QStringView possibleSuffix = QStringView(str).mid(Index - 4, 4);
    char lowered[4] = {};
    for (qsizetype i = 0; i < possibleSuffix.size(); ++i) {
        const char16_t c = possibleSuffix[i].unicode();
        if (c >= 0x80)
            return false;
        lowered[i] = char(c >= u'A' && c <= u'Z' ? c + 32 : c);
    }
    const std::string_view lower(lowered, size_t(possibleSuffix.size()));
    return lower == " jr." || lower == " sr." || lower == " jr" || lower == " sr";
}

bool OutputTemplateAuthor::isAtEtAlIndex(const QString& str, qint32 targetIndex)
{
    const qsizetype at = kwstring::indexOfText(str, kResidueEtAl);
    return at >= 0 && at + kResidueEtAl.size() == targetIndex;
}

bool OutputTemplateAuthor::isAtInitialOrPostfixIndex(const QString& str, qint32 Index)
{
    // The tests read the text in place and cannot fail; only two characters
    // outside ASCII are lower-cased as a copy, under the frame.
    // One character between the last space and the period: "J.".
    const QStringView text(str);
    const qint32 startOfWordIndex = qint32(text.left(Index).lastIndexOf(QLatin1Char(' '))) + 1;
    if (Index - startOfWordIndex <= 2)
        return true;
    // A run of initials: the "K." of "J.K.".
    const qint32 previousPeriod = qint32(text.left(Index - 1).lastIndexOf(QLatin1Char('.'))) + 1;
    if (previousPeriod > 0 && Index - previousPeriod <= 2)
        return true;
    // The two characters before the one before the period: Index is at
    // least 3 here (a shorter word returned above), so both exist. Of the
    // characters lower-casing can give "-", "d", "r", "s" or "t" from are
    // those themselves and the capitals, so two ASCII characters are
    // compared in place.
    const char16_t a = str.at(Index - 3).unicode();
    const char16_t b = str.at(Index - 2).unicode();
    if (a < 0x80 && b < 0x80) {
        auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        const char16_t la = lower(a);
        const char16_t lb = lower(b);
        return la == u'-' || (la == u'd' && lb == u'r') || (la == u's' && lb == u't');
    }
    return trap(ctx(), kModule, "isAtInitialOrPostfixIndex", {{"str", str}, {"Index", Index}}, this, [&]() -> bool {
        const QString postFix = str.mid(Index - 3, 2).toLower();
        return postFix.startsWith(QLatin1Char('-')) || postFix == QStringLiteral("dr") ||
               postFix == QStringLiteral("st");
    });
}

}  // namespace quillo::template_
