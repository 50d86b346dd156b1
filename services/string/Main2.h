#pragma once
// The string library's one public class: the text routines that the other
// libraries use on nearly every path that touches document or reference
// text (tokenising, prefix and suffix tests and cuts, trimming, searching and
// replacing, word and letter tests, repetition, word wrap).
//
// Conventions shared by every member:
// - Positions count UTF-16 code units and start at 1.
// - Arrays returned or filled are zero-based.
// - Comparisons are exact (code unit for code unit) unless a member says
//   otherwise: hasString ignores case; FastReplace compares as asked.
// - A blank is a code unit of 32 or less (control characters and the space).
// - Every text argument may be empty; a null QString behaves as empty.
// - Arguments passed by non-const reference are written back as documented.
//
// Callers obtain the object through kwstring::instance() (one per thread) or
// kwstring::instanceFor(context) (one per calling library and thread); the
// object keeps no text between calls.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "services/string/Arrays.h"
#include "services/string/FastInstr.h"
#include "services/string/ReplaceAll.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace kwstring {

// Values of the `command` argument of removeDelimiters.
enum removeDelimitersEnum : qint16 { All = 0, prefixOnly = 1, postFixOnly = 2 };

// Comparison modes of FastReplace: 0 exact, 1 text and 2 database both
// ignore case.
enum CompareMethod : qint32 { BinaryCompare = 0, TextCompare = 1, DatabaseCompare = 2 };

class Main2 : public quillo::Object, public quillo::ModuleVariables {
public:
    Main2();

    // `Expression` with the occurrences of `Find` replaced by `theReplace`;
    // see ReplaceAll::Replace11 for Start, Count and Compare.
    QString FastReplace(const QString& Expression, const QString& Find, const QString& theReplace, qint32 Start = 1,
                        qint32 Count = -1, qint32 Compare = BinaryCompare);

    // Moves `index` forward to the next position holding `startToken` that is
    // not directly followed by `TokenAfterCannotBe` (the end of `str` counts
    // as code 0); when `startToken` is the space, then past the run of spaces
    // there. Tokens are signed 16-bit code units (-1 is U+FFFF). An empty
    // `str`, an `index` outside it, or no qualifying position fails with
    // error 5 and leaves `index` unchanged.
    void FindPattern(qint32& index, const QString& str, qint16 startToken, qint16 TokenAfterCannotBe);

    // Whether the `length` units at `index` begin at the start of `str` or
    // after a blank, and end at its end or before a blank.
    bool isStandAloneWord(const QString& str, qint16 index, qint16 length);

    // Whether the first character is at most 255 and no ASCII digit or letter.
    // An empty `str` fails with error 5.
    bool isDelimiter(const QString& str);

    // Breaks `str` into lines of about 70 characters at blanks, honouring the
    // "<br>" tags already in it, and joins the lines with " <br>".
    QString htmlWordWrap(const QString& str);

    // Replaces `words` by the texts of `elements` (converted as CStr does).
    // An array without storage fails with error 9, more than 32,768 elements
    // with error 6, an element without a text form as CStr fails (the
    // elements before it are kept).
    void StringArray(TextArray& words, const VariantArray& elements);

    // Whether `str` begins (ends) with `prefix` (`postFix`), exactly; an empty
    // second argument always matches.
    bool startsWith(const QString& str, const QString& prefix);
    bool endsWith(const QString& str, const QString& postFix);

    // `str` less as many leading characters as `prefix` has (not compared),
    // and the blanks after them.
    QString removePrefix(const QString& str, const QString& prefix);
    // When `str` starts with `prefix`: cuts it and the blanks after it from
    // `str` and answers true; otherwise leaves `str` and answers false.
    bool removePrefix2(QString& str, const QString& prefix);
    // `str` less as many trailing characters as `postFix` has (not compared),
    // and the blanks before them; empty when `postFix` is not shorter.
    QString removePostfix(const QString& str, const QString& postFix);
    // When `str` ends with `postFix`: cuts it and the blanks before it from
    // `str` and answers true. A `str` equal to `postFix` stays as it is (true).
    bool removePostfix2(QString& str, const QString& postFix);
    // Finds the last (with `fromBack` false: the first) `testStr` and cuts it,
    // what follows it and the blanks before it from `str`.
    bool removeAfter(QString& str, const QString& testStr, bool fromBack = true);
    bool removeAfterForwards(QString& str, const QString& testStr);
    // Finds the first `testStr` and cuts everything up to its end and the
    // blanks after it from `str`. Answers true, or an empty variant when
    // `testStr` does not occur.
    quillo::Variant removeBefore(QString& str, const QString& testStr);
    // Cuts blanks, full stops and commas at the start (any number) and blanks
    // with at most one full stop or comma at the end.
    QString removeDelimiters(const QString& str, qint16 command = All);
    // Cuts blanks at both ends, turns inner control characters into spaces
    // and collapses runs of spaces into one.
    QString trimSpaces(const QString& str);
    // Cuts `str` at `tokenizer` into trimmed, non-empty tokens; with
    // `maxMinTimes` 2 into exactly two parts (before the first separator and
    // the rest). See the implementation for the exact rules.
    TextArray parseString(const QString& str, const QString& tokenizer, qint16 maxMinTimes = -1);
    // The last of the pieces parseString(str, tokenizer) gives ("" when it
    // gives none), without making the others:
    // lastPiece("Norton, 2001. ", ",") is "2001.".
    QString lastPiece(const QString& str, const QString& tokenizer);
    // Case-insensitive search of `findStr` in `entry` from `index`; writes the
    // position found, or 0, into `index`.
    bool hasString(const QString& entry, const QString& findStr, qint32& index);
    bool hasString(const QString& entry, const QString& findStr);
    // Cuts blanks at both ends.
    QString superTrim(const QString& str);
    // `sPattern` repeated `lNumber` times.
    QString Replicate(qint32 lNumber, const QString& sPattern);
    // Removes `numElements` elements from the front (or the end) of `words`,
    // in the caller's array, and joins the rest with `rejoinTokenizer`
    // (followed by a space when `addSpaceToTokenizer`).
    QString removeElementsAndRejoinAsString(TextArray& words, qint16 numElements = 1,
                                            QString rejoinTokenizer = QStringLiteral(","), bool fromBeginning = true,
                                            bool addSpaceToTokenizer = true);
    // Whether the first character of `letter` is A to Z or a to z.
    bool isLetter(const QString& letter);
    // Whether the last character of `str` is A to Z or a to z.
    bool endsWithALetter(const QString& str);

    // The engines, for callers inside this library.
    ReplaceAll& replaceEngine() { return *mReplaceAll; }
    FastInstr& searchEngine() { return *mInstr; }

    // What the error dump shows of the object: its two engines.
    void dumpModuleVariables(quillo::DumpVariables& d) const override;

private:
    // Lookups in the delimiter and letter tables, filled on first use; a code
    // outside 0 to 255 fails with error 9.
    bool mDelimiters(qint32 asciiEquiv);
    bool letterLookup(qint32 asciiEquiv);

    std::shared_ptr<ReplaceAll> mReplaceAll;
    std::shared_ptr<FastInstr> mInstr;

    struct CharTable {
        std::array<bool, 256> flags{};
        bool isInitialized = false;
    };
    CharTable delimiters_;
    CharTable letters_;
};

// What parseString gives when a non-empty `tokenizer` does not occur in
// `str` (the common case of a test for a separator), worked out without the
// frame; no value when it occurs, or the tokenizer is empty, and parseString
// has to split.
std::optional<QStringList> piecesWithoutTokenizer(const QString& str, const QString& tokenizer,
                                                  qint16 maxMinTimes = -1);

// Whether Main2::trimSpaces gives str back as it is: no blank at either end,
// no control character and no two spaces in a row. Read in place.
bool isTrimmedOfSpaces(const QString& str);

// The pieces parseString(str, tokenizer, maxMinTimes) holds, as a list and
// without the frame: for the parsers that cut many short texts and read the
// pieces as a list.
QStringList pieces(const QString& str, const QString& tokenizer, qint16 maxMinTimes = -1);

// Spaces (U+0020 only) cut from both ends, as the run-time library's Trim.
inline QStringView trimmedOfSpaces(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.sliced(b, e - b);
}

// Whether the m units at `text` are those of `wanted` (m >= 1).
inline bool unitsMatchAt(const QChar* text, const QChar* wanted, qsizetype m)
{
    if (text[0] != wanted[0])
        return false;
    qsizetype k = 1;
    while (k < m && text[k] == wanted[k])
        ++k;
    return k == m;
}

// Where `needle` first occurs in `str` from `from`, as QStringView::indexOf
// answers: a short text is searched in place, which costs a fraction of the
// general search's set-up; any other case is handed to it.
inline qsizetype indexOfText(QStringView str, QStringView needle, qsizetype from = 0)
{
    constexpr qsizetype kShortText = 64;
    const qsizetype n = str.size();
    const qsizetype m = needle.size();
    if (from < 0 || m == 0 || n > kShortText)
        return str.indexOf(needle, from);
    const QChar* text = str.data();
    const QChar* wanted = needle.data();
    for (qsizetype i = from; i + m <= n; ++i) {
        if (unitsMatchAt(text + i, wanted, m))
            return i;
    }
    return -1;
}

inline bool holdsText(QStringView str, QStringView needle) { return indexOfText(str, needle) >= 0; }

// Where `needle` last occurs in `str`, as QStringView::lastIndexOf answers
// from the end: a text of a few hundred units is searched in place from the
// back, any other case, and an empty needle, by the general search.
inline qsizetype lastIndexOfText(QStringView str, QStringView needle)
{
    constexpr qsizetype kShortText = 256;
    const qsizetype n = str.size();
    const qsizetype m = needle.size();
    if (m == 0 || n > kShortText)
        return str.lastIndexOf(needle);
    const QChar* text = str.data();
    const QChar* wanted = needle.data();
    for (qsizetype i = n - m; i >= 0; --i) {
        if (unitsMatchAt(text + i, wanted, m))
            return i;
    }
    return -1;
}

// The position steps of the word wrap, over the wrapped text (1-based
// `index`, `length` the text's length). Positions outside the text are
// never read. Exposed for testing.
namespace wrap {
// Moves `index` over blanks; stops at the first non-blank or `length` + 1.
void findStartOfWord(const QString& text, qint32& index, qint32 length);
// Moves `index` over non-blanks; stops at the first blank or `length` + 1.
void findEndOfWord(const QString& text, qint32& index, qint32 length);
// Steps `index` over a "<p>" (answers 3) or "<br>" (answers 0) that begins
// exactly at `index` and ends within the text; otherwise answers 0 and
// leaves `index`.
qint32 skipBeginsWithLineSpace(const QString& text, qint32& index, qint32 length);
}  // namespace wrap

}  // namespace kwstring
