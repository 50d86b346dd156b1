// The author list parser's driver and the steps around the names: role
// tags, "et al.", the final-name separator, and the author part of a
// shortened reference. The residue removal is in
// OutputTemplateAuthorResidue.cpp, the single names in
// OutputTemplateAuthorNameParser.cpp.
#include "helpers/ui/CommonTestingFunctions.h"
#include "references/template/Library.h"
#include "references/template/OutputTemplateAuthor.h"
#include "services/string/KwString.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <iterator>

namespace quillo::template_ {

using CommonTestingFunctions::isInitial;
using reference::AnthologyCompiler;
using reference::AnthologyEditor;
using reference::MAX_ANTHOLOGY;

namespace {

const Module kModule("OutputTemplateAuthor");

const QString kComma = QStringLiteral(",");
const QString kSpace = QStringLiteral(" ");
const QString kEtAlTag = QStringLiteral("et al.");
const QString kSeriesEditorTag = QStringLiteral(" (Series Ed.)");
const QString kVolumeEditorTag = QStringLiteral(" (Vol. Ed.)");
constexpr qint32 kRoles[] = {AnthologyCompiler, AnthologyEditor, reference::AnthologyTranslator};
static_assert(u" (Series Ed.)"[10] == u'd' && u" (Vol. Ed.)"[8] == u'd');

kwstring::Main2& listStrings() { return kwstring::instanceFor(context()); }

// The parser cuts many short texts, most of them at separators they do not
// hold: the pieces are read as a list, without an array in between.
QStringList splitPieces(const QString& str, const QString& tokenizer, qint16 maxMinTimes)
{
    return kwstring::pieces(str, tokenizer, maxMinTimes);
}

bool isBlankChar(QChar c) { return c.unicode() < 33; }

// The list opens with names marked as the series editor's, then the volume
// editor's: the series mark is the text's first bracket, so that a year in
// brackets after the names ("Lee, A. (2001). ... In B. Roe (Series Ed.)")
// still ends the list before it.
bool hasSeriesAndVolumeMarks(const QString& str)
{
    const qsizetype series = kwstring::indexOfText(str, kSeriesEditorTag);
    return series >= 0 && str.indexOf(QLatin1Char('(')) == series + 1 && str.indexOf(kVolumeEditorTag, series) > series;
}

// Cuts what follows the volume editor's mark off `str` and returns it,
// without the blanks, commas and period that open it.
QString cutAfterVolumeMark(QString& str)
{
    const qsizetype end = str.lastIndexOf(kVolumeEditorTag) + kVolumeEditorTag.size();
    QString residue = str.mid(end);
    str.truncate(end);
    qsizetype from = 0;
    while (from < residue.size() && (isBlankChar(residue.at(from)) || residue.at(from) == QLatin1Char(',') ||
                                     residue.at(from) == QLatin1Char('.')))
        ++from;
    return residue.mid(from);
}

QString trimmedLeft(const QString& str)
{
    qsizetype i = 0;
    while (i < str.size() && isBlankChar(str.at(i)))
        ++i;
    return str.mid(i);
}

QString trimmedRight(const QString& str)
{
    qsizetype n = str.size();
    while (n > 0 && isBlankChar(str.at(n - 1)))
        --n;
    return str.left(n);
}

// A tag or conjunction at position `at` of str stands as a word of its own:
// no letter or digit directly before it ("Ted." holds no "ed." tag).
bool standsAlone(const QString& str, qsizetype at) { return at <= 0 || !str.at(at - 1).isLetterOrNumber(); }

// str ends with the word `ending` (see standsAlone).
bool endsWithWord(const QString& str, const QString& ending)
{
    return str.endsWith(ending) && standsAlone(str, str.size() - ending.size());
}

// The names of `typed` end the text or a sentence: nothing was cut off
// after them, or what was cut follows a period ("Smith, J. (2001). Title",
// "García Márquez, Gabriel. Title"), not a comma ("Jane Doe, Leviathan, 5.").
bool namesEndTheirSentence(const QString& typed, const QString& residue)
{
    if (residue.isEmpty() || !typed.endsWith(residue))
        return true;
    // Read in place: the text before the residue, trimmed of blanks.
    QStringView before = QStringView(typed).left(typed.size() - residue.size());
    while (!before.isEmpty() && isBlankChar(before.back()))
        before.chop(1);
    return before.endsWith(QLatin1Char('.'));
}

// Academic degrees after a name ("Spivak, Gayatri, M.D., Ph.D., and Lee,
// Ann") are left out of an entry: each element of letter groups closed by
// periods ("M.D.", "Ph.D.", "LL.D.", "D.Phil.") that follows a "Family,
// Given" pair or another degree is taken out of the names, so that the list
// goes on after it. A degree that the entry's first sentence ends in ("…,
// Ph.D. Title") leaves its period to the name before it.
void removeDegrees(QString& str)
{
    static const QRegularExpression degree(QStringLiteral("^((?:\\p{Lu}\\p{L}{0,4}\\.){2,3})(?=\\s|$)"));
    static const QRegularExpression loneSurname(QStringLiteral("^(?:(?:and|&) )?(?:\\p{Ll}+ )*\\p{Lu}[\\p{L}'\\-]+$"));
    if (!str.contains(QStringLiteral(".,")) && !str.contains(QStringLiteral("., ")))
        return;
    QStringList elements = str.split(QStringLiteral(", "));
    bool afterDegree = false;
    for (qsizetype k = 2; k < elements.size(); ++k) {
        const QRegularExpressionMatch m = degree.match(elements[k]);
        const bool afterPair = loneSurname.match(elements[k - 2].trimmed()).hasMatch();
        if (!m.hasMatch() || !(afterPair || afterDegree)) {
            afterDegree = false;
            continue;
        }
        const QString rest = elements[k].mid(m.capturedLength(1));
        // Before more of the entry, only a degree with a small letter
        // ("Ph.D.", not the initials of "A.B. Jones").
        if (!rest.trimmed().isEmpty() && m.captured(1) == m.captured(1).toUpper()) {
            afterDegree = false;
            continue;
        }
        elements.removeAt(k);
        if (!rest.trimmed().isEmpty()) {
            // The sentence closes after the names: the name before keeps a period.
            if (!elements[k - 1].endsWith(QLatin1Char('.')))
                elements[k - 1] += QLatin1Char('.');
            elements[k - 1] += rest;
            break;
        }
        afterDegree = true;
        --k;
    }
    str = elements.join(QStringLiteral(", "));
}

}  // namespace

// ---- The driver ----

void OutputTemplateAuthor::Parse(QString& str, const QString& previousStr) { Parse(str, previousStr, false); }

void OutputTemplateAuthor::ParseStored(QString& str)
{
    mNamesAreStored = true;
    const auto restore = qScopeGuard([this] { mNamesAreStored = false; });
    Parse(str, QString(), false);
}

void OutputTemplateAuthor::Parse(QString& str, const QString& previousStr, bool residueAlreadyRemoved)
{
    Frame f(ctx(), kModule, "Parse",
            {{"str", str}, {"previousStr", previousStr}, {"residueAlreadyRemoved", residueAlreadyRemoved}}, this);
    f.run([&] {
        kwstring::Main2& s = listStrings();
        str = s.trimSpaces(str);
        if (!mInSemicolonPiece && str.contains(QLatin1Char(';')) &&
            parseSemicolonList(str, previousStr, residueAlreadyRemoved))
            return;
        if (plainShortcuts) {
            if (const std::optional<PlainName> name = plainName(str)) {
                storePlainName(*name, previousStr);
                str = mResidue;
                return;
            }
        }
        removeDegrees(str);
        const QString originalStr = str;
        // The marks of separate series and volume editors close the list as
        // the template writes it ("Lee, A. (Series Ed.), & Roe, B. (Vol.
        // Ed.)"): the residue steps would take the "Ed." of the first mark
        // for a role word that ends the names, so the list ends after the
        // volume mark instead.
        mResidue = hasSeriesAndVolumeMarks(str) ? cutAfterVolumeMark(str) : parseAndRemoveResidue(str);
        mNamesEndTheirSentence = namesEndTheirSentence(originalStr, mResidue);
        mNamesBeforeAComma = !mResidue.isEmpty() && !mNamesEndTheirSentence;
        mPreviousStr = previousStr;
        if (str.endsWith(kComma))
            s.removePostfix2(str, kComma);

        mNumAuthors = 0;
        mAuthorType = reference::kNormalAuthor;
        ClearAuthors();
        // A text without names answers as a one-word or group name does, not
        // with what an earlier parse left.
        mLastNameFirstForAuthor1 = true;

        parseAndRemoveAnthology(str);
        if (parseAndRemoveEtAl(str)) {
            // The list came from the previous author text.
            if (!mNamesAreStored)
                splitSeveralWordPersonalNames();
            mNamesEndTheirSentence = true;
            return;
        }

        // "Jones K, Lee M, for the Heart Study Group": the group attribution
        // becomes the final name.
        const qsizetype forAt = kwstring::indexOfText(str, QStringLiteral(", for "));
        if (forAt >= 0)
            str.insert(forAt + 1, QStringLiteral(" and"));

        const bool namesHoldAComma = str.contains(QLatin1Char(','));
        QString lastAuthor = parseAndRemoveAndSeparator(str);
        // "William Strunk Jr., and E. B. White": the comma after a suffix,
        // before the final name, is the list's and not the name's.
        if (!lastAuthor.isEmpty() && str.endsWith(QLatin1String(".,"))) {
            const QString lastWord = str.mid(str.lastIndexOf(QLatin1Char(' ')) + 1).chopped(1);
            if (isSuffixElement(lastWord))
                str.chop(1);
        }
        mLoneNameIsBodyByForm = lastAuthor.isEmpty() && !namesHoldAComma && isLoneNameOfABody(originalStr, str);
        // The names before a typed "et al." are all names: a list that ends
        // in it has no final "and" ("Lee, A, Marsh, B, Ortiz, C, et al."),
        // and the text after "et al." was offered as residue already.
        parseAndRemoveAuthor(str, 0, lastAuthor.isEmpty() && !residueAlreadyRemoved && !mParsedAnEtAl);
        if (mNumAuthors > kMaxAuthorIndex && !lastAuthor.isEmpty()) {
            // More names than slots: the last slot holds the last name.
            slot(kMaxAuthorIndex) = AuthorRecord{};
            mNumAuthors = kMaxAuthorIndex;
        }
        parseAndRemoveAuthor(lastAuthor, mNumAuthors, true);

        if (isOneAuthorWithAnAndInIt() || (!namesHoldAComma && isOneBodyWithAnAndInIt())) {
            // "Department of Health and Human Services": one group name.
            const QString& secondLast = mAuthors(1).last;
            const qsizetype end = originalStr.indexOf(secondLast) + secondLast.size();
            mAuthors(0).last = originalStr.left(end);
            mAuthors(0).first.clear();
            mAuthors(1).last.clear();
            mAuthors(1).first.clear();
            mLastNameFirstForAuthor1 = true;
        }
        // A typed list names people by three words more often than groups:
        // "Gabriel García Márquez" is given names and a surname, so that a
        // bibliography can put the surname first. A stored field writes a
        // person's name with its comma: its names without one stay whole.
        if (!mLoneNameIsBodyByForm && !mNamesAreStored)
            splitSeveralWordPersonalNames();
        mNamesEndTheirSentence = true;
        mLoneNameIsBodyByForm = false;
        mNamesBeforeAComma = false;
        str = mResidue;
    });
}

bool OutputTemplateAuthor::parseSemicolonList(QString& str, const QString& previousStr, bool residueAlreadyRemoved)
{
    return trap(ctx(), kModule, "parseSemicolonList", {{"str", str}}, this, [&] {
        mInSemicolonPiece = true;
        const auto leavePieces = qScopeGuard([this] { mInSemicolonPiece = false; });
        // What a parse of a piece may set and the parse of the whole text
        // would not: given back when no piece is names.
        const QString pseudonameBefore = mPseudoname;
        const bool moreThanSevenBefore = mMoreThanSevenAuthors;

        QList<AuthorRecord> names;
        std::array<bool, reference::MAX_ANTHOLOGY> roles{};
        qint16 firstAuthorType = reference::kNormalAuthor;
        QString firstPseudoname;
        // "et al." is no name: after a ";" it closes the names before it
        // ("Halter JB; Tinetti ME; et al" as "Halter JB; Tinetti ME, et al").
        static const QRegularExpression etAlPiece(QStringLiteral(";(\\s*et al\\b)"));
        QString text = str;
        text.replace(etAlPiece, QStringLiteral(",\\1"));
        qsizetype from = 0;
        for (qsizetype at = text.indexOf(QLatin1Char(';')); at >= 0; at = text.indexOf(QLatin1Char(';'), from)) {
            QString piece = text.mid(from, at - from).trimmed();
            if (!piece.isEmpty()) {
                Parse(piece, previousStr, residueAlreadyRemoved);
                if (mNumAuthors == 0 || !mResidue.isEmpty() || mParsedAnEtAl)
                    break;
                if (names.isEmpty()) {
                    firstAuthorType = mAuthorType;
                    firstPseudoname = mPseudoname;
                }
                for (qint16 k = 0; k < mNumAuthors; ++k)
                    names << slot(k);
                for (size_t role = 0; role < roles.size(); ++role)
                    roles[role] = roles[role] || mAnthologies[role];
            }
            from = at + 1;
        }
        if (names.isEmpty()) {
            mPseudoname = pseudonameBefore;
            mMoreThanSevenAuthors = moreThanSevenBefore;
            // "Lee JS; et al": the one ";" was the et al.'s, the list is
            // read as typed with a comma.
            if (!text.contains(QLatin1Char(';')))
                str = text;
            return false;
        }

        // The last names, and what follows them: "and Rosenberg SA",
        // "Hellman, Samuel, and Rosenberg, Steven A.", "Rosenberg SA, eds.
        // Title. ...". The conjunction before a last name alone is the
        // list's.
        QString rest = text.mid(from).trimmed();
        for (const QLatin1String conjunction : {QLatin1String("and "), QLatin1String("& ")}) {
            if (rest.startsWith(conjunction))
                rest = rest.mid(conjunction.size()).trimmed();
        }
        Parse(rest, previousStr, residueAlreadyRemoved);
        for (qint16 k = 0; k < mNumAuthors; ++k)
            names << slot(k);
        // A list longer than the slots keeps its first names and its last.
        if (names.size() > kMaxAuthorIndex + 1) {
            const AuthorRecord last = names.last();
            names.resize(kMaxAuthorIndex);
            names << last;
        }
        for (qint16 k = 0; k <= kMaxAuthorIndex; ++k)
            slot(k) = k < names.size() ? names[k] : AuthorRecord{};
        mNumAuthors = qint16(names.size());
        for (size_t role = 0; role < roles.size(); ++role)
            mAnthologies[role] = mAnthologies[role] || roles[role];
        mAuthorType = firstAuthorType;
        mPseudoname = firstPseudoname.isEmpty() ? mPseudoname : firstPseudoname;
        str = rest;
        return true;
    });
}

void OutputTemplateAuthor::storePlainName(const PlainName& name, const QString& previousStr)
{
    // What every step of the long way leaves for such a name: no ellipsis,
    // role, et al. or final name; the residue after the full stop; one name
    // stored last name first.
    mResidue = name.residue.toString();
    mMoreThanSevenAuthors = false;
    mPreviousStr = previousStr;
    mNumAuthors = 0;
    mAuthorType = reference::kNormalAuthor;
    ClearAuthors();
    mHasSeparateSeriesVolumeEditor = false;
    mAnthologies.fill(false);
    mParsedAnEtAl = false;
    AuthorRecord& record = slot(0);
    record.last = name.last.toString();
    record.first = name.given.toString();
    mLastNameFirstForAuthor1 = true;
    mNumAuthors = 1;
    mNamesEndTheirSentence = true;
}

bool OutputTemplateAuthor::isOneAuthorWithAnAndInIt()
{
    // Any other count is answered without reading a slot.
    if (mNumAuthors != 2)
        return false;
    return trap(ctx(), kModule, "isOneAuthorWithAnAndInIt", {}, this, [&] {
        // A first name with a suffix ("Henry Louis Gates Jr.") is a person's,
        // and so is one of three name words ("Hans Peter Wilberg and
        // Friedrich Forssman" are two people).
        return mNumAuthors == 2 && slot(1).postFix.isEmpty() && slot(0).first.isEmpty() && !slot(0).last.isEmpty() &&
               slot(0).postFix.isEmpty() && !isSeveralWordPersonalName(slot(0).last);
    });
}

bool OutputTemplateAuthor::isOneBodyWithAnAndInIt()
{
    if (mNumAuthors != 2)
        return false;
    return trap(ctx(), kModule, "isOneBodyWithAnAndInIt", {}, this, [&] {
        const AuthorRecord& final = slot(1);
        if (!final.first.isEmpty() || !final.postFix.isEmpty() || final.last.isEmpty() || !slot(0).postFix.isEmpty())
            return false;
        return isCorporateWord(final.last.mid(final.last.lastIndexOf(QLatin1Char(' ')) + 1));
    });
}

// ---- Role tags ----

namespace {

// Every tag of a role holds its letters ("omp", "d", "rans").
QStringView roleLetters(qint32 anthology)
{
    return anthology == AnthologyCompiler ? QStringView(u"omp")
           : anthology == AnthologyEditor ? QStringView(u"d")
                                          : QStringView(u"rans");
}

}  // namespace

void OutputTemplateAuthor::parseAndRemoveAnthology(QString& str)
{
    // A text without any role's letters holds no tag, and none of the
    // editors' marks (both hold the editor's "d"): the flags are cleared
    // before the frame.
    const bool mayHoldTag = std::any_of(std::begin(kRoles), std::end(kRoles),
                                        [&](qint32 role) { return kwstring::holdsText(str, roleLetters(role)); });
    if (!mayHoldTag) {
        mHasSeparateSeriesVolumeEditor = false;
        mAnthologies.fill(false);
        return;
    }
    Frame f(ctx(), kModule, "parseAndRemoveAnthology", {{"str", str}}, this);
    f.run([&] {
        if (parseSeparateSeriesAndVolumeEditors(str)) {
            mAnthologies[AnthologyEditor] = true;
            mHasSeparateSeriesVolumeEditor = true;
            return;
        }
        mHasSeparateSeriesVolumeEditor = false;
        for (qint32 anthology = AnthologyCompiler; anthology < MAX_ANTHOLOGY; ++anthology)
            mAnthologies[size_t(anthology)] = parseAnthologyTag(str, anthology);
    });
}

bool OutputTemplateAuthor::parseAnthologyTag(QString& str, qint32 anthology)
{
    // A text without the role's letters holds none of its tags, which the
    // search answers before the frame.
    if (!kwstring::holdsText(str, roleLetters(anthology)))
        return false;
    return trap(ctx(), kModule, "parseAnthologyTag", {{"str", str}, {"anthology", anthology}}, this, [&] {
        kwstring::Main2& s = listStrings();
        const QStringList& tags = anthology == AnthologyCompiler ? mCompStrings
                                  : anthology == AnthologyEditor ? mEditorStrings
                                                                 : mTranslatorStrings;
        for (const QString& tag : tags) {
            // At the end: "Smith, John, ed." and "Lee, Ann, trans. and ed.".
            if (endsWithWord(str, tag)) {
                s.removePostfix2(str, tag);
                if (endsWithWord(str, QStringLiteral("and")))
                    s.removePostfix2(str, QStringLiteral("and"));
                s.removePostfix2(str, kComma);
                return true;
            }
            // Once inside: "Jane Doe, comp. and trans.", "Smith (Ed.) Jones".
            // A text without the tag is one piece: nothing to split.
            if (!kwstring::holdsText(str, tag))
                continue;
            const QStringList pieces = splitPieces(str, tag, -1);
            if (pieces.size() != 2)
                continue;
            bool everyOccurrenceAlone = true;
            for (qsizetype at = kwstring::indexOfText(str, tag); at >= 0; at = kwstring::indexOfText(str, tag, at + 1))
                everyOccurrenceAlone = everyOccurrenceAlone && standsAlone(str, at);
            if (!everyOccurrenceAlone)
                continue;
            QString second = pieces[1];
            if (s.removePrefix2(second, QStringLiteral("and "))) {
                str = pieces[0] + kSpace + second;
            } else {
                s.removePrefix2(second, kComma);
                str = pieces[0] + second;
            }
            return true;
        }
        return false;
    });
}

bool OutputTemplateAuthor::parseSeparateSeriesAndVolumeEditors(QString& str)
{
    // A text without either mark is left as it is.
    const bool series = kwstring::holdsText(str, kSeriesEditorTag);
    const bool volume = kwstring::holdsText(str, kVolumeEditorTag);
    if (!series && !volume)
        return false;
    return trap(ctx(), kModule, "parseSeparateSeriesAndVolumeEditors", {{"str", str}}, this, [&] {
        if (series)
            str.remove(kSeriesEditorTag);
        if (!volume)
            return false;
        str.remove(kVolumeEditorTag);
        listStrings().removePostfix2(str, kComma);
        return series;
    });
}

// ---- "et al." ----

bool OutputTemplateAuthor::removeWithResidue(QString& str, const QString& tag)
{
    // Most texts hold no tag at all: no blank and tag to put together, and
    // nothing under the frame.
    if (!kwstring::holdsText(str, tag))
        return false;
    return trap(ctx(), kModule, "removeWithResidue", {{"str", str}, {"tag", tag}}, this, [&] {
        const qsizetype at = kwstring::indexOfText(str, kSpace + tag);
        if (at < 0)
            return false;
        const QString after = str.mid(at + 1 + tag.size());
        setResidue(trimmedLeft(listStrings().removeDelimiters(after, kwstring::prefixOnly)));
        str = trimmedRight(str.left(at));
        return true;
    });
}

bool OutputTemplateAuthor::parseAndRemoveEtAl(QString& str)
{
    // A list that closes with ", et al" lacks only the period AMA leaves
    // off before ", eds." ("Halter JB, Ouslander JG, Tinetti ME, et al"):
    // no name is "et al", so it is the tag.
    static const QRegularExpression closingEtAl(QStringLiteral(R"(,\s*et al$)"));
    if (closingEtAl.match(str).hasMatch())
        str += QLatin1Char('.');
    // A text without the tag: removeWithResidue would find nothing to cut.
    if (!kwstring::holdsText(str, kEtAlTag)) {
        mParsedAnEtAl = false;
        return false;
    }
    return trap(ctx(), kModule, "parseAndRemoveEtAl", {{"str", str}}, this, [&] {
        if (!removeWithResidue(str, kEtAlTag)) {
            mParsedAnEtAl = false;
            return false;
        }
        mParsedAnEtAl = true;
        listStrings().removePostfix2(str, kComma);
        if (mNumAuthorsInEtAl < 1) {
            insertAndForFinalAuthor(str);
            return false;
        }
        if (mPreviousStr.isEmpty())
            return false;
        // The whole list is the previous reference's; only this text's role
        // flags (and, should no name come of it, its residue) are kept.
        const auto roles = mAnthologies;
        const QString residue = mResidue;
        const bool namesEndTheirSentence = mNamesEndTheirSentence;
        QString previous = mPreviousStr;
        Parse(previous, QString(), false);
        mAnthologies = roles;
        mNamesEndTheirSentence = namesEndTheirSentence;
        if (mNumAuthors == 0) {
            mResidue = residue;
            return false;
        }
        // The typed name takes the first place; the count stays the list's.
        --mNumAuthors;
        parseAndRemoveAuthor(str, 0, true);
        return true;
    });
}

void OutputTemplateAuthor::insertAndForFinalAuthor(QString& str)
{
    Frame f(ctx(), kModule, "insertAndForFinalAuthor", {{"str", str}}, this);
    f.run([&] {
        const QString separator = QStringLiteral(", ");
        const qsizetype last = str.lastIndexOf(separator);
        if (last < 0)
            return;
        const QString tail = str.mid(last);
        if (tail == QStringLiteral(", and") || tail == QStringLiteral(", &"))
            return;
        const qsizetype before = QStringView(str).left(last).lastIndexOf(separator);
        if (before < 0)
            return;
        // Later names in normal order, each a piece of its own ("Moor, Ann,
        // Kit Dunmore, Jane Marsh, et al.", Chicago's form): the last piece
        // is the final name whole. Inverted later names ("Marsh, J.") hold
        // a surname piece of one word somewhere.
        const QStringList names = str.split(separator);
        if (std::all_of(names.begin() + 2, names.end(), [](const QString& piece) {
                return piece.trimmed().contains(QLatin1Char(' ')) && !piece.startsWith(QStringLiteral("and ")) &&
                       !piece.startsWith(QStringLiteral("& "));
            })) {
            str.insert(last + 1, QStringLiteral(" &"));
            return;
        }
        const QStringView fromBefore = QStringView(str).mid(before);
        if (fromBefore.startsWith(QStringLiteral(", and")) || fromBefore.startsWith(QStringLiteral(", &")))
            return;
        str.insert(before + 1, QStringLiteral(" &"));
    });
}

// ---- The final name ----

namespace {

const QString kAndSeparator = QStringLiteral(" and ");
const QString kAmpersandSeparator = QStringLiteral(" & ");

// The AMA form: "Smith J, Jones K, Lee M". Its last name is the last piece
// cut at commas; a text without a comma, or whose last piece (trimmed of
// spaces) is one word, has none.
bool hasNoAmaFinalName(const QString& str)
{
    const qsizetype lastComma = str.lastIndexOf(QLatin1Char(','));
    if (lastComma < 0)
        return true;
    QStringView lastPiece = QStringView(str).sliced(lastComma + 1);
    while (lastPiece.startsWith(QLatin1Char(' ')))
        lastPiece = lastPiece.sliced(1);
    while (lastPiece.endsWith(QLatin1Char(' ')))
        lastPiece.chop(1);
    return !lastPiece.isEmpty() && !lastPiece.contains(QLatin1Char(' '));
}

// Whether the final-name step cuts nothing off str whatever it finds: a
// bracket stops it, and without either separator the AMA form is the last
// chance.
bool finalNameCertainlyAbsent(const QString& str)
{
    if (str.isEmpty() || str.contains(QLatin1Char('(')))
        return true;
    if (kwstring::holdsText(str, kAndSeparator) || kwstring::holdsText(str, kAmpersandSeparator))
        return false;
    return hasNoAmaFinalName(str);
}

}  // namespace

QString OutputTemplateAuthor::parseAndRemoveAndSeparator(QString& str)
{
    // The tests of finalNameCertainlyAbsent read the text in place and
    // cannot fail: most author parts are answered before the frame.
    if (finalNameCertainlyAbsent(str))
        return QString();
    return trap(ctx(), kModule, "parseAndRemoveAndSeparator", {{"str", str}}, this, [&]() -> QString {
        for (const QString& separator : {kAndSeparator, kAmpersandSeparator}) {
            // A text without the separator splits into itself and nothing.
            if (!kwstring::holdsText(str, separator))
                continue;
            const QStringList words = splitPieces(str, separator, 2);
            if (!words.value(1).isEmpty()) {
                str = words.value(0);
                return words.value(1);
            }
        }
        if (hasNoAmaFinalName(str))
            return QString();
        const QStringList pieces = splitPieces(str, kComma, -1);
        if (pieces.size() < 2 || !handleAMAException(pieces.last()))
            return QString();
        StringArray words = StringArray::fromList(pieces);
        str = listStrings().removeElementsAndRejoinAsString(words, 1, kComma, false, true);
        return pieces.last();
    });
}

bool OutputTemplateAuthor::handleAMAException(const QString& str)
{
    return trap(ctx(), kModule, "handleAMAException", {{"str", str}}, this, [&] {
        // One word alone leaves no second word to be the initials.
        if (!kwstring::holdsText(str, kSpace))
            return false;
        const QStringList lastWords = splitPieces(str, kSpace, 2);
        if (isInitial(lastWords.value(0)))
            return false;
        const QString initials = lastWords.value(1);
        if (initials.endsWith(QLatin1Char('.')))
            return false;
        // AMA runs up to four initials together ("Hoare CAR", "Hopgood
        // FRA"), which the shared initial test (two letters at most) does
        // not know.
        static const QRegularExpression kAmaInitials(QStringLiteral("^[A-Z]{3,4}$"));
        return isInitial(initials) || kAmaInitials.match(initials).hasMatch();
    });
}

// ---- Shortened references ----

QString OutputTemplateAuthor::parseAndRemoveShortenedReference(QString& str)
{
    return trap(ctx(), kModule, "parseAndRemoveShortenedReference", {{"str", str}}, this, [&]() -> QString {
        kwstring::Main2& s = listStrings();
        QString result;
        if (parseAndRemoveShortenedEtAl(str, result))
            return result;
        if (parseAndRemoveShortenedAnd(str, result))
            return result;
        // A page number or other locator: no author part.
        if (!str.isEmpty() && str.at(0) >= QLatin1Char('0') && str.at(0) <= QLatin1Char('9'))
            return QString();
        if (s.startsWith(str, QStringLiteral("pp.")) || s.startsWith(str, QStringLiteral("p.")))
            return QString();
        const QStringList words = splitPieces(str, kSpace, 2);
        result = words.value(0);
        s.removePostfix2(result, kComma);
        str = words.value(1);
        return result;
    });
}

bool OutputTemplateAuthor::parseAndRemoveShortenedEtAl(QString& str, QString& authorStr)
{
    return trap(ctx(), kModule, "parseAndRemoveShortenedEtAl", {{"str", str}}, this, [&] {
        const QStringList words = splitPieces(str, kEtAlTag, 2);
        if (words.value(1).isEmpty())
            return false;
        authorStr = words.value(0);
        QString rest = words.value(1);
        listStrings().removePrefix2(rest, kComma);
        str = rest;
        return true;
    });
}

bool OutputTemplateAuthor::parseAndRemoveShortenedAnd(QString& str, QString& authorStr)
{
    return trap(ctx(), kModule, "parseAndRemoveShortenedAnd", {{"str", str}}, this, [&] {
        // "and " is found anywhere, also at the end of a word ("Ferdinand").
        qsizetype index = str.indexOf(QLatin1Char('&'));
        if (index < 0)
            index = kwstring::indexOfText(str, QStringLiteral("and "));
        if (index < 0)
            return false;
        auto takeAll = [&] {
            authorStr = str;
            str.clear();
            return true;
        };
        // The author part runs to the end of the word after the conjunction,
        // or of the surname after one particle ("and de Vries").
        index = str.indexOf(QLatin1Char(' '), index);
        if (index < 0)
            return takeAll();
        const qsizetype prevIndex = index + 1;
        index = str.indexOf(QLatin1Char(' '), prevIndex);
        if (index < 0)
            return takeAll();
        if (isPartialLastName(str.mid(prevIndex, index - prevIndex))) {
            index = str.indexOf(QLatin1Char(' '), index + 1);
            if (index < 0)
                return takeAll();
        }
        authorStr = trimmedRight(str.left(index));
        listStrings().removePostfix2(authorStr, kComma);
        str = trimmedLeft(str.mid(index));
        return true;
    });
}

}  // namespace quillo::template_
