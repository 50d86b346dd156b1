// The author template's single-name parser: cutting the first name off a
// typed list, splitting one name into first name, last name and suffix, and
// the word tests it uses.
#include "helpers/ui/CommonTestingFunctions.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Error.h"
#include "references/template/Library.h"
#include "references/template/OutputTemplateAuthor.h"
#include "services/string/KwString.h"

#include <QRegularExpression>

#include <algorithm>
#include <span>
#include <utility>

namespace quillo::template_ {

using CommonTestingFunctions::isInitial;
using CommonTestingFunctions::isRomanNumeral;

namespace {

const Module kModule("OutputTemplateAuthor");

const QString kListSeparator = QStringLiteral(", ");
const QString kAnd = QStringLiteral(" and ");
const QString kOf = QStringLiteral(" of ");
const QString kNameSpace = QStringLiteral(" ");
const QString kNameComma = QStringLiteral(",");

kwstring::Main2& nameParserStrings() { return kwstring::instanceFor(context()); }

// A generation written as an ordinal, as the medical styles write it after
// the initials ("Roediger HL 3rd"): "2nd", "3rd", "4th" to "9th".
bool isOrdinalSuffix(QStringView word)
{
    static const QRegularExpression re(QStringLiteral("^(2nd|3rd|[4-9]th)$"));
    return re.match(word.toString()).hasMatch();
}

// Whether `before` ends in a name's initials ("Roediger, HL", "Roediger,
// H. L."), after which an ordinal is the name's generation and not an
// edition's number ("Jane Doe, 3rd ed.").
bool endsInInitials(QStringView before)
{
    static const QRegularExpression re(QStringLiteral("(^|[ ,])([A-Z]{1,4}|([A-Z]\\. ?)+)[ ,]*$"));
    return re.match(before.toString()).hasMatch();
}

QStringList split(const QString& str, const QString& tokenizer, qint16 maxMinTimes = -1)
{
    return kwstring::pieces(str, tokenizer, maxMinTimes);
}

// No lower-case letters: "AM", "A.M.", "KALE".
bool hasNoLowerCase(const QString& word) { return word == word.toUpper(); }

// A company's ending after the comma of its name ("Adobe Systems, Inc.").
const QRegularExpression& companyEnding()
{
    static const QRegularExpression re(QStringLiteral("^[^,]+, (Inc|Ltd|LLC|Co|Corp|GmbH|AG|plc)\\.?$"));
    return re;
}

QStringView trimmedEndOfSpaces(QStringView str)
{
    while (str.endsWith(QLatin1Char(' ')))
        str.chop(1);
    return str;
}

QString trimmedOfSpaces(QStringView str)
{
    while (str.startsWith(QLatin1Char(' ')))
        str = str.mid(1);
    return trimmedEndOfSpaces(str).toString();
}

void chopTrailingBlanks(QString& str)
{
    while (!str.isEmpty() && str.back().unicode() < 33)
        str.chop(1);
}

// A word of a personal name as people write it: a capital, then letters
// with at least one lower-case one; hyphens and apostrophes allowed
// ("Márquez", "Jean-Paul", "O'Brien"). Not an initial, not "III", not "Jr.".
bool isNameWord(const QString& word)
{
    if (word.isEmpty() || !word.at(0).isUpper())
        return false;
    bool lowerCase = false;
    for (const QChar c : word) {
        if (c.isLower())
            lowerCase = true;
        else if (!c.isLetter() && c != QLatin1Char('-') && c != QLatin1Char('\'') && c != QChar(0x2019))
            return false;
    }
    return lowerCase;
}

// A lower-case word inside a surname of several words ("de", "la", "y",
// "van der"); the words that join names or begin a group are none.
bool isSurnameConnective(const QString& word)
{
    static const QStringList kNoConnectives{QStringLiteral("and"), QStringLiteral("of"), QStringLiteral("for"),
                                            QStringLiteral("the"), QStringLiteral("et"), QStringLiteral("al")};
    if (word.isEmpty() || kNoConnectives.contains(word))
        return false;
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter() && c.isLower(); });
}

}  // namespace

// ---- A. Cutting the first name off a list ----

void OutputTemplateAuthor::parseAndRemoveAuthor(QString& str, qint16 Index, bool treatTheRestAsResidue)
{
    // An empty list holds no name to cut (the list of the final name is
    // empty for most texts): nothing under the frame.
    if (str.isEmpty())
        return;
    Frame f(ctx(), kModule, "parseAndRemoveAuthor",
            {{"str", str}, {"Index", Index}, {"treatTheRestAsResidue", treatTheRestAsResidue}}, this);
    f.run([&] {
        QString theRest;
        if (!cutFirstAuthor(str, Index, theRest))
            return;
        if (treatTheRestAsResidue) {
            setResidue(theRest);
            return;
        }
        // The following names, one cut each. A cut past the last slot would
        // store nothing and hand nothing on, so cutting stops there: a pasted
        // list of thousands of names costs eleven cuts.
        qint16 index = Index;
        while (!theRest.isEmpty() && index < kMaxAuthorIndex) {
            ++index;
            QString text = std::exchange(theRest, QString());
            if (!cutFirstAuthor(text, index, theRest))
                return;
        }
    });
}

bool OutputTemplateAuthor::cutFirstAuthor(QString& text, qint16 index, QString& theRest)
{
    // An empty text is one empty name, which parseAuthor stores nowhere.
    if (text.isEmpty())
        return false;
    // The usual names are found without cutting the text into pieces: a
    // text without the separator is one element, parsed in text itself; a
    // text of exactly two elements that need no trimming, of which the
    // first is a last name ("Berg, Anna") or which holds " and ", is one
    // name, parsed in a copy. Any other text is cut below.
    const qsizetype at = kwstring::indexOfText(text, kListSeparator);
    if (at < 0) {
        parseAuthor(text, index);
        return false;
    }
    if (kwstring::indexOfText(text, kListSeparator, at + kListSeparator.size()) < 0) {
        const QStringView first = QStringView(text).left(at);
        const QStringView second = QStringView(text).sliced(at + kListSeparator.size());
        auto untrimmed = [](QStringView element) {
            return !element.isEmpty() && element.front() != QLatin1Char(' ') && element.back() != QLatin1Char(' ');
        };
        if (untrimmed(first) && untrimmed(second)) {
            if (kwstring::holdsText(text, kAnd)) {
                parseAuthor(text, index);
                return false;
            }
            // isLastName only reads the element, where it stands.
            if (isLastName(QString::fromRawData(first.data(), first.size()))) {
                QString name = text;
                parseAuthor(name, index);
                return false;
            }
        }
    }
    QStringList words = split(text, kListSeparator);
    if (words.size() == 1 || kwstring::holdsText(text, kAnd)) {
        parseAuthor(text, index);
        return false;
    }
    qsizetype numElements = 1;
    if (isLastName(words[0]) || isSurnameBeforeGivenName(words[0], words[1])) {
        if (words.size() == 2) {
            // The two elements joined again are the text itself when the
            // split trimmed nothing and dropped no empty element.
            QString name = words[0].size() + kListSeparator.size() + words[1].size() == text.size()
                               ? text
                               : words[0] + kListSeparator + words[1];
            parseAuthor(name, index);
            return false;
        }
        // The third element goes on into the rest without its trailing comma.
        nameParserStrings().removePostfix2(words[2], kNameComma);
        // An ordinal after the initials is the name's generation
        // ("Roediger, HL, 3rd"), after a given name an edition's number.
        numElements = isSuffixElement(words[2]) || (isOrdinalSuffix(words[2]) && endsInInitials(words[1])) ? 3 : 2;
    } else if (isSuffixElement(words[1])) {
        numElements = 2;
    } else if (words.size() == 2 && isBodyWithItsDivision(words[0], words[1])) {
        // "Oregon State University Libraries, Special Collections": one
        // body, its division after the comma.
        QString body = text;
        if (body.endsWith(QLatin1Char('.')))
            body.chop(1);
        storeGroupName(body, index);
        return false;
    }
    QString name = words.mid(0, numElements).join(kListSeparator);
    parseAuthor(name, index);
    theRest = words.mid(numElements).join(kListSeparator);
    return true;
}

bool OutputTemplateAuthor::isBodyWithItsDivision(const QString& element, const QString& next)
{
    // Two parts that close the names' sentence, with no "and" between them
    // (which a list of two people has in every style), no initial in either
    // (which a person named surname first has in AMA) and a name of three
    // words or more before the comma, longer than a surname.
    if (!mNamesEndTheirSentence)
        return false;
    QString division = next;
    if (division.endsWith(QLatin1Char('.')))
        division.chop(1);
    const QStringList body = split(element, kNameSpace);
    const QStringList parts = split(division, kNameSpace);
    constexpr qsizetype kShortestBody = 3;
    if (body.size() < kShortestBody || parts.isEmpty())
        return false;
    // A word of a name: capitalised, not in capitals, and without the
    // period of an initial or of a suffix ("Jr.").
    auto namesAWord = [](const QString& word) {
        return !word.isEmpty() && word.at(0).isUpper() && !hasNoLowerCase(word) && !word.contains(QLatin1Char('.'));
    };
    auto joinsWords = [](const QString& word) {
        return word == QLatin1String("of") || word == QLatin1String("for") || word == QLatin1String("the");
    };
    auto holdsOnlyNames = [&](const QStringList& words) {
        return namesAWord(words.first()) && std::all_of(words.begin(), words.end(), [&](const QString& word) {
                   return namesAWord(word) || joinsWords(word);
               });
    };
    return holdsOnlyNames(body) && holdsOnlyNames(parts);
}

bool OutputTemplateAuthor::isSuffixElement(const QString& element)
{
    if (!isPostFix(element))
        return false;
    static const QStringList kSuffixes{QStringLiteral("Jr"), QStringLiteral("Jr."), QStringLiteral("Sr"),
                                       QStringLiteral("Sr.")};
    if (kSuffixes.contains(element))
        return true;
    // A surname before the numeral makes the element a name of its own, its
    // initial a letter that reads as a numeral ("Hudson C", "Batty M" of
    // "Schellinger P, Hudson C"), or with its own generation ("Hough JV
    // III"): no suffix of the name before it.
    const QStringList words = split(element, kNameSpace);
    if (words.size() > 1 && std::any_of(words.begin(), words.end() - 1, isNameWord))
        return false;
    return hasNoLowerCase(trimmedOfSpaces(QStringView(element).mid(lastWordStart(element))));
}

bool OutputTemplateAuthor::isSurnameBeforeGivenName(const QString& element, const QString& next)
{
    if (!mNamesEndTheirSentence)
        return false;
    const QStringList surname = split(element, kNameSpace);
    if (surname.size() < 2 || !isNameWord(surname.last()))
        return false;
    for (const QString& word : surname) {
        if (!(isNameWord(word) || isSurnameConnective(word)) || isInstitutionWord(word))
            return false;
    }
    if (isSuffixElement(next))
        return false;
    // The period that ends the author part of an entry: "Gabriel." of
    // "García Márquez, Gabriel. Title".
    QString givenName = next;
    // The comma before the final name: "Lloyd Webber, Andrew, and Tim Rice".
    nameParserStrings().removePostfix2(givenName, kNameComma);
    if (!endsWithAnInitial(givenName))
        nameParserStrings().removePostfix2(givenName, QStringLiteral("."));
    // Initials of letters: a mark or a digit is no given name.
    auto isLetterInitial = [](const QString& word) { return word.at(0).isLetter() && isInitial(word); };
    const QStringList given = split(givenName, kNameSpace);
    if (given.isEmpty() || given[0].isEmpty() || !(isNameWord(given[0]) || isLetterInitial(given[0])))
        return false;
    if (std::any_of(surname.begin(), surname.end() - 1, isSurnameConnective))
        return std::all_of(given.begin() + 1, given.end(),
                           [&](const QString& word) { return isNameWord(word) || isLetterInitial(word); });
    return std::all_of(given.begin() + 1, given.end(), isLetterInitial);
}

bool OutputTemplateAuthor::isLoneNameOfABody(const QString& typed, const QString& names)
{
    // The name closes its sentence: a period follows it before the rest of
    // the entry, or ends the text typed (the author part before a title).
    const bool closesASentence = mResidue.isEmpty() ? typed.endsWith(QLatin1Char('.')) : mNamesEndTheirSentence;
    return closesASentence && isNameWrittenWhole(names);
}

bool OutputTemplateAuthor::isNameWrittenWhole(const QString& names)
{
    QString bare = names.trimmed();
    if (bare.endsWith(QLatin1Char('.')))
        bare.chop(1);
    const QStringList words = bare.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2 || isSuffixElement(words.last()))
        return false;
    // Initials after a surname ("Berg AM", "de la Cruz A") or before it
    // ("A. Berg") are a person's; so is a name list's "and".
    return std::none_of(words.begin(), words.end(), [](const QString& word) {
        return hasNoLowerCase(word) || isInitial(word) || word == QLatin1String("and") || word == QLatin1String("&");
    });
}

bool OutputTemplateAuthor::isRegnalName(const QString& str)
{
    static const QRegularExpression numeral(QStringLiteral("^(?=[IVX])X{0,3}(?:IX|IV|V?I{0,3})$"));
    const QStringList words = split(str, kNameSpace);
    return words.size() == 2 && isNameWord(words[0]) && numeral.match(words[1]).hasMatch();
}

bool OutputTemplateAuthor::isSeveralWordPersonalName(const QString& str)
{
    const QStringList words = split(str, kNameSpace);
    if (words.size() != 3 && words.size() != 4)
        return false;
    return std::all_of(words.begin(), words.end(), [this](const QString& word) {
        return isNameWord(word) && !isInstitutionWord(word) && !isCorporateWord(word) && !isPartialLastName(word);
    });
}

void OutputTemplateAuthor::splitSeveralWordPersonalNames()
{
    const qint16 stored = std::min<qint16>(mNumAuthors, qint16(kMaxAuthorIndex + 1));
    for (qint16 index = 0; index < stored; ++index) {
        AuthorRecord& record = slot(index);
        if (!record.first.isEmpty() || !isSeveralWordPersonalName(record.last))
            continue;
        const QStringList words = split(record.last, kNameSpace);
        record.first = createString(0, qint16(words.size() - 2), words);
        record.last = words.last();
        // The name was typed first name first.
        if (index == 0)
            mLastNameFirstForAuthor1 = false;
    }
}

// ---- B. Splitting one name ----

void OutputTemplateAuthor::parseAuthor(QString& str, qint16 Index)
{
    Frame f(ctx(), kModule, "parseAuthor", {{"str", str}, {"Index", Index}}, this);
    f.run([&] {
        if (str.isEmpty() || Index > kMaxAuthorIndex)
            return;
        AuthorRecord& record = slot(Index);
        kwstring::Main2& s = nameParserStrings();

        // Bracket forms: "[Wren, Lena?]" is a name supplied for an anonymous
        // author, "Wren, Lena [Ada Holt]" a pseudonym and the person's name.
        if (str.endsWith(QLatin1Char(']'))) {
            s.removePostfix2(str, QStringLiteral("]"));
            if (s.removePrefix2(str, QStringLiteral("["))) {
                s.removePostfix2(str, QStringLiteral("?"));
                mAuthorType = reference::kAnonymousAuthorSupplied;
            } else {
                mAuthorType = reference::kPseudonym;
                const QStringList parts = split(str, QStringLiteral("["), 2);
                str = parts.value(0);
                mPseudoname = parts.value(1);
            }
        }

        // A stored field writes a person's name with its comma ("Berg,
        // Anna", "Ford, Henry, II"): a name without one is a body's or
        // typed as it stands, suffix and all ("Murasaki Shikibu", "Henry
        // Ford II"), and stays whole.
        if (mNamesAreStored && !str.contains(QLatin1Char(','))) {
            record.postFix.clear();
            if (str.endsWith(QLatin1Char('.')) && !endsWithAnInitial(str))
                s.removePostfix2(str, QStringLiteral("."));
            storeGroupName(str, Index);
            return;
        }
        parseAndRemovePostfix(str, Index);
        // A ruler's name and regnal numeral ("Elizabeth I", "Henry VIII")
        // is written whole where a person's name is inverted with a comma.
        if (mReversedAuthorUsesComma && isRegnalName(str)) {
            storeGroupName(str, Index);
            return;
        }
        // A body is never inverted: a name that ends in a corporate word
        // ("U.S. Census Bureau"), takes a company's ending after its comma
        // ("Adobe Systems, Inc.", which keeps its period) or opens with an
        // acronym before a word ("APA Style") is kept whole.
        if ((Index == 0 && mLoneNameIsBodyByForm) || isCorporateName(str)) {
            if (!companyEnding().match(str).hasMatch() && str.endsWith(QLatin1Char('.')))
                s.removePostfix2(str, QStringLiteral("."));
            storeGroupName(str, Index);
            return;
        }
        // The list's comma goes first, then a period that ends no initial
        // ("Griffiths, David Francis.," of a list gives "David Francis").
        if (str.endsWith(kNameComma))
            s.removePostfix2(str, kNameComma);
        if (str.endsWith(QLatin1Char('.')) && !endsWithAnInitial(str))
            s.removePostfix2(str, QStringLiteral("."));

        // Last name first: "Berg, Anna", or "Berg AM" (initials after the name).
        QStringList words;
        if (const qsizetype comma = str.indexOf(QLatin1Char(',')); comma >= 0) {
            // Cut in two at the first comma: both parts trimmed of spaces
            // and kept when neither is empty (what the split in two gives
            // then), else the split's rules.
            const QStringView before = trimmedEndOfSpaces(QStringView(str).left(comma));
            QStringView after = QStringView(str).sliced(comma + 1);
            while (after.startsWith(QLatin1Char(' ')))
                after = after.sliced(1);
            after = trimmedEndOfSpaces(after);
            if (!before.isEmpty() && !before.startsWith(QLatin1Char(' ')) && !after.isEmpty()) {
                words.reserve(2);
                words.append(before.toString());
                words.append(after.toString());
            } else {
                words = split(str, kNameComma, 2);
            }
        } else {
            const QStringList spaced = split(str, kNameSpace);
            if (spaced.size() == 2 && hasNoLowerCase(spaced[1]))
                words = spaced;
        }
        if (words.size() == 2 && !words[1].isEmpty()) {
            if (kwstring::holdsText(words[1], kAnd)) {
                storeGroupName(str, Index);
                return;
            }
            parseAndRecoverFirstName(Index, words);
            if (Index == 0)
                mLastNameFirstForAuthor1 = true;
            ++mNumAuthors;
            return;
        }

        words = split(str, kNameSpace);
        const qsizetype count = words.size();
        if (count == 1) {
            record.first.clear();
            record.last = words[0];
            if (Index == 0)
                mLastNameFirstForAuthor1 = true;
        } else if (count == 2) {
            // A body of two words is kept whole ("Associated Press",
            // "Harvard University"), never read as a given name and surname.
            if (!mNamesBeforeAComma && (isInstitutionWord(words[1]) || isCorporateWord(words[1]))) {
                storeGroupName(str, Index);
                return;
            }
            if (hasNoLowerCase(words[1])) {
                parseAndRecoverFirstName(Index, words);
                if (Index == 0)
                    mLastNameFirstForAuthor1 = true;
            } else {
                record.first = words[0];
                record.last = words[1];
                if (Index == 0)
                    mLastNameFirstForAuthor1 = false;
            }
        } else {
            // The first name ends before a particle that opens the last name,
            // or before the last word after an initial.
            const QString& secondLastWord = words[count - 2];
            qsizetype firstNameUbound = -1;
            if (!kwstring::holdsText(str, kOf)) {
                if (isPartialLastName(secondLastWord))
                    firstNameUbound = count - 3;
                else if (isInitial(secondLastWord) || isInitial(words[0]))
                    firstNameUbound = count - 2;
            }
            if (firstNameUbound < 0) {
                storeGroupName(str, Index);
                return;
            }
            record.first = createString(0, qint16(firstNameUbound), words);
            record.last = createString(qint16(firstNameUbound + 1), qint16(count - 1), words);
            if (Index == 0)
                mLastNameFirstForAuthor1 = false;
        }
        ++mNumAuthors;
    });
}

void OutputTemplateAuthor::storeGroupName(const QString& str, qint16 Index)
{
    AuthorRecord& record = slot(Index);
    record.first.clear();
    record.last = str;
    ++mNumAuthors;
    if (Index == 0)
        mLastNameFirstForAuthor1 = true;
}

// ---- C. Suffix ----

void OutputTemplateAuthor::parseAndRemovePostfix(QString& str, qint16 authorIndex)
{
    // A name whose last word holds a lower-case ASCII letter, is no
    // ordinal and ends in neither "r" nor "r." has no suffix (see below):
    // the slot's suffix is cleared before the frame, which emptying it
    // cannot need.
    const bool slotExists = mAuthors.hasStorage() && authorIndex >= 0 && authorIndex <= kMaxAuthorIndex;
    if (slotExists && !str.endsWith(QLatin1Char('r')) && !str.endsWith(QLatin1StringView("r."))) {
        const QStringView lastWord = QStringView(str).mid(lastWordStart(str));
        if (!isOrdinalSuffix(lastWord.trimmed()) &&
            std::any_of(lastWord.begin(), lastWord.end(), [](QChar c) { return c >= u'a' && c <= u'z'; })) {
            mAuthors(authorIndex).postFix.clear();
            return;
        }
    }
    Frame f(ctx(), kModule, "parseAndRemovePostfix", {{"str", str}, {"authorIndex", authorIndex}}, this);
    f.run([&] {
        AuthorRecord& record = slot(authorIndex);
        kwstring::Main2& s = nameParserStrings();
        struct Ending {
            QString withPeriod, bare;
        };
        static const Ending kEndings[] = {{QStringLiteral("Jr."), QStringLiteral("Jr")},
                                          {QStringLiteral("Sr."), QStringLiteral("Sr")}};
        // Every ending ends in "r" or "r.": other names skip the tries.
        const bool mayEndInSuffix = str.endsWith(QLatin1Char('r')) || str.endsWith(QLatin1StringView("r."));
        for (const Ending& ending : mayEndInSuffix ? std::span<const Ending>(kEndings) : std::span<const Ending>()) {
            // Both endings are tried: "Jr." and then "Jr".
            const bool withPeriod = s.removePostfix2(str, ending.withPeriod);
            const bool bare = s.removePostfix2(str, ending.bare);
            if (withPeriod || bare) {
                record.postFix = ending.withPeriod;
                s.removePostfix2(str, kNameComma);
                return;
            }
        }
        const qsizetype start = lastWordStart(str);
        const QStringView lastWord = QStringView(str).mid(start);
        if (start > 0 && isOrdinalSuffix(trimmedOfSpaces(lastWord)) && endsInInitials(QStringView(str).left(start))) {
            record.postFix = trimmedOfSpaces(lastWord);
            str = trimmedEndOfSpaces(QStringView(str).left(start)).toString();
            s.removePostfix2(str, kNameComma);
            return;
        }
        // A Roman numeral is a suffix only when written in capitals after a
        // surname: "Henry Ford II", "Ford, Henry II", but not the surname of
        // "Wei Li", "J. S. Mill" or "John Stuart Mill". A last word with a
        // lower-case ASCII letter is none, which the tests below answer
        // without copying it.
        if (std::none_of(lastWord.begin(), lastWord.end(), [](QChar c) { return c >= u'a' && c <= u'z'; })) {
            const QString suffix = trimmedOfSpaces(lastWord);
            if (suffix.size() >= 2 && isRomanNumeral(suffix) && hasNoLowerCase(suffix) &&
                surnameBeforeNumeral(str.left(start))) {
                record.postFix = suffix;
                str = trimmedEndOfSpaces(QStringView(str).left(start)).toString();
                s.removePostfix2(str, kNameComma);
                return;
            }
        }
        record.postFix.clear();
    });
}

bool OutputTemplateAuthor::surnameBeforeNumeral(const QString& before)
{
    QString text = before;
    chopTrailingBlanks(text);
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    // A comma with text on both sides: "Smith, John" of "Smith, John, III".
    for (qsizetype comma = text.indexOf(QLatin1Char(',')); comma >= 0;
         comma = text.indexOf(QLatin1Char(','), comma + 1)) {
        if (!text.left(comma).trimmed().isEmpty() && !text.mid(comma + 1).trimmed().isEmpty())
            return true;
    }
    // Two words or more, the last no initial: "Henry Ford" of "Henry Ford II".
    const QStringList words = split(text, kNameSpace);
    return words.size() >= 2 && !isInitial(words.last());
}

qsizetype OutputTemplateAuthor::lastWordStart(const QString& str)
{
    const QStringView text = trimmedEndOfSpaces(str);
    return max(qint32(text.lastIndexOf(QLatin1Char(' '))), qint32(str.lastIndexOf(QLatin1Char(',')))) + 1;
}

// ---- D. First-name recovery ----

void OutputTemplateAuthor::parseAndRecoverFirstName(qint16 Index, const QStringList& words)
{
    // Storing the two words shares their text and cannot fail: without a
    // previous text, or with a first name that is no abbreviation, nothing
    // else is done, and nothing under the frame.
    if (words.size() >= 2 && mAuthors.hasStorage() && Index >= 0 && Index <= kMaxAuthorIndex &&
        (mPreviousStr.isEmpty() || !words[1].endsWith(QLatin1Char('.')))) {
        AuthorRecord& record = mAuthors(Index);
        record.last = words[0];
        record.first = words[1];
        return;
    }
    Frame f(ctx(), kModule, "parseAndRecoverFirstName", {{"Index", Index}, {"words", words}}, this);
    f.run([&] {
        if (words.size() < 2)
            throw Error::subscriptOutOfRange(QStringLiteral("OutputTemplateAuthor"));
        AuthorRecord& record = slot(Index);
        record.last = words[0];
        record.first = words[1];
        if (mPreviousStr.isEmpty() || !nameParserStrings().endsWith(record.first, QStringLiteral(".")))
            return;
        const qsizetype found = mPreviousStr.indexOf(record.last);
        if (found < 0)
            return;
        // The first name after the last name and ", " in the previous text.
        const qsizetype start = found + record.last.size() + 2;
        if (start >= mPreviousStr.size() || mPreviousStr.at(start) != record.first.at(0))
            return;
        const qsizetype end = mPreviousStr.indexOf(kListSeparator, start);
        record.first = end < 0 ? mPreviousStr.mid(start) : mPreviousStr.mid(start, end - start);
    });
}

// ---- E. Word tests ----

bool OutputTemplateAuthor::isLastName(const QString& str)
{
    // The words between blanks (a text of blanks alone is one word), counted
    // in place: only two words need the particle test, under the frame.
    qsizetype count = 0;
    QStringView first;
    for (const QStringView word : QStringView(str).tokenize(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (count++ == 0)
            first = word;
        if (count > 2)
            return false;
    }
    if (count <= 1)
        return true;
    return trap(ctx(), kModule, "isLastName", {{"str", str}}, this,
                [&] { return isPartialLastName(first.toString()); });
}

bool OutputTemplateAuthor::isPostFix(const QString& str)
{
    return trap(ctx(), kModule, "isPostFix", {{"str", str}}, this, [&] {
        static const QStringList kSuffixes{QStringLiteral("Jr"), QStringLiteral("Jr."), QStringLiteral("Sr"),
                                           QStringLiteral("Sr.")};
        const QString lastWord = trimmedOfSpaces(QStringView(str).mid(lastWordStart(str)));
        return kSuffixes.contains(str) || isRomanNumeral(lastWord);
    });
}

bool OutputTemplateAuthor::isPartialLastName(const QString& str)
{
    return trap(ctx(), kModule, "isPartialLastName", {{"str", str}}, this, [&] {
        if (!partialLastNames) {
            auto particles = std::make_unique<Dictionary>();
            for (const char* particle : {"van", "von", "de", "du", "di", "le"})
                particles->Add(QString::fromLatin1(particle), qint16(0));
            partialLastNames = std::move(particles);
        }
        return partialLastNames->Exists(str.toLower());
    });
}

bool OutputTemplateAuthor::isInstitutionWord(const QString& str)
{
    return trap(ctx(), kModule, "isInstitutionWord", {{"str", str}}, this, [&] {
        static const QStringList kWords{QStringLiteral("group"), QStringLiteral("foundation"),
                                        QStringLiteral("association")};
        return kWords.contains(str.toLower());
    });
}

// Words that name a body rather than a person: a name of two words or more
// that ends in one, or a name of three words that holds one, stays a group
// name ("World Health Organization", "Texas Instruments Incorporated",
// "Royal Geographical Society"), besides the institution words of the name
// step. A period that closes an abbreviation is no part of the word ("Inc.").
bool OutputTemplateAuthor::isCorporateWord(const QString& word)
{
    static const QStringList kWords{
        QStringLiteral("organization"), QStringLiteral("organisation"), QStringLiteral("council"),
        QStringLiteral("society"), QStringLiteral("institute"), QStringLiteral("committee"),
        QStringLiteral("commission"), QStringLiteral("department"), QStringLiteral("office"), QStringLiteral("bureau"),
        QStringLiteral("agency"), QStringLiteral("center"), QStringLiteral("centre"), QStringLiteral("university"),
        QStringLiteral("college"), QStringLiteral("press"), QStringLiteral("company"), QStringLiteral("corporation"),
        QStringLiteral("board"), QStringLiteral("ministry"), QStringLiteral("library"), QStringLiteral("museum"),
        QStringLiteral("service"), QStringLiteral("staff"), QStringLiteral("union"), QStringLiteral("congress"),
        QStringLiteral("nations"), QStringLiteral("states"), QStringLiteral("project"), QStringLiteral("trust"),
        QStringLiteral("incorporated"), QStringLiteral("inc"), QStringLiteral("limited"), QStringLiteral("ltd"),
        QStringLiteral("corp"), QStringLiteral("laboratory"), QStringLiteral("laboratories"), QStringLiteral("academy"),
        QStringLiteral("administration"), QStringLiteral("federation"), QStringLiteral("institution"),
        QStringLiteral("authority"),
        // The same bodies named in other languages ("Real Academia Española").
        QStringLiteral("academia"), QStringLiteral("académie"), QStringLiteral("akademie"),
        QStringLiteral("universidad"), QStringLiteral("université"), QStringLiteral("universität"),
        QStringLiteral("università"), QStringLiteral("instituto"), QStringLiteral("institut"),
        QStringLiteral("sociedad"), QStringLiteral("société"), QStringLiteral("gesellschaft"),
        QStringLiteral("biblioteca"), QStringLiteral("bibliothèque"), QStringLiteral("ministerio")};
    QString bare = word.toLower();
    if (bare.endsWith(QLatin1Char('.')))
        bare.chop(1);
    return kWords.contains(bare);
}

bool OutputTemplateAuthor::isCorporateName(const QString& str)
{
    if (companyEnding().match(str).hasMatch())
        return true;
    if (str.contains(QLatin1Char(',')))
        return false;
    QString bare = str;
    if (bare.endsWith(QLatin1Char('.')))
        bare.chop(1);
    const QStringList words = bare.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() >= 3 && isCorporateWord(words.last()))
        return true;
    // Three words with a body's word among them name the body too ("Real
    // Academia Española").
    if (words.size() == 3 && std::any_of(words.cbegin(), words.cend(), isCorporateWord))
        return true;
    // An acronym of three capitals or more is no given name ("APA Style");
    // AMA's initials stand after the surname ("Berg AMJ").
    static const QRegularExpression kAcronym(QStringLiteral("^[A-Z]{3,}$"));
    return words.size() == 2 && kAcronym.match(words[0]).hasMatch() && !hasNoLowerCase(words[1]);
}

bool OutputTemplateAuthor::isGroupAuthor(const QString& str)
{
    return trap(ctx(), kModule, "isGroupAuthor", {{"str", str}}, this, [&] {
        if (str.isEmpty())
            return false;
        const QStringList words = split(str, kNameSpace);
        // Initials written without periods after a surname may run to four
        // capitals ("Nickelsburg GWE", "Hoare CAR"): a person's, as two are;
        // a numeral there is a generation ("Tom III").
        static const QRegularExpression closingInitials(QStringLiteral("^\\p{Lu}{3,4}$"));
        if (words.size() > 1 && isNameWord(words.at(words.size() - 2)) &&
            closingInitials.match(words.last()).hasMatch() && !isRomanNumeral(words.last()))
            return false;
        return std::none_of(words.begin(), words.end(), [](const QString& word) { return isInitial(word); });
    });
}

bool OutputTemplateAuthor::endsWithAnInitial(const QString& str)
{
    return trap(ctx(), kModule, "endsWithAnInitial", {{"str", str}}, this, [&] {
        // The last word of the text cut at blanks (split drops the empty
        // pieces): the last run without a blank, or nothing.
        const QStringView text = trimmedEndOfSpaces(str);
        const QStringView word = text.mid(text.lastIndexOf(QLatin1Char(' ')) + 1);
        // The word is read where it stands (a text over str's characters,
        // no copy): isInitial only reads it.
        return isInitial(word.size() == str.size() ? str : QString::fromRawData(word.data(), word.size()));
    });
}

// ---- F. Joining words ----

QString OutputTemplateAuthor::createString(qint16 Lower, qint16 Upper, const QStringList& words)
{
    return trap(ctx(), kModule, "createString", {{"Lower", Lower}, {"Upper", Upper}, {"words", words}}, this,
                [&]() -> QString {
                    if (Lower < 0 || Upper >= words.size())
                        throw Error::subscriptOutOfRange(QStringLiteral("OutputTemplateAuthor"));
                    if (Upper == 0)
                        return Lower == 0 ? words[0] : QString();
                    if (Lower > Upper)
                        return QString();
                    return words.mid(Lower, Upper - Lower + 1).join(kNameSpace);
                });
}

}  // namespace quillo::template_
