#include "services/string/Main2.h"

#include "platform/automation/Error.h"
#include "platform/automation/VbText.h"
#include "services/string/CharView.h"
#include "services/string/Modules.h"
#include "services/string/SplitAndCompress.h"

#include <QStringView>

#include <cstring>
#include <limits>

namespace kwstring {

namespace {

// Characters from 1-based position `from` to the end ("" past the end).
QString midFrom(const QString& s, qsizetype from) { return from > s.size() ? QString() : s.sliced(from - 1); }

// The upper bound of a one-dimension array taken as a 16-bit signed number:
// error 9 without storage, error 6 when it does not fit.
template <class T>
qint16 upperBound16(const quillo::Array<T>& a)
{
    const qint32 upper = a.uBound();
    if (upper > std::numeric_limits<qint16>::max() || upper < std::numeric_limits<qint16>::min())
        throw quillo::Error::overflow(projectName());
    return qint16(upper);
}

// Line width and joining text of the word wrap.
constexpr qint32 kWrapWidth = 70;
constexpr qint32 kExtraLines = 64;

}  // namespace

Main2::Main2() : mReplaceAll(std::make_shared<ReplaceAll>()), mInstr(std::make_shared<FastInstr>()) {}

void Main2::dumpModuleVariables(quillo::DumpVariables& d) const { d("mReplaceAll", mReplaceAll)("mInstr", mInstr); }

// ---------------------------------------------------------------- replace

QString Main2::FastReplace(const QString& Expression, const QString& Find, const QString& theReplace, qint32 Start,
                           qint32 Count, qint32 Compare)
{
    return quillo::trap(
        context(), kMain2Module, "FastReplace",
        {{"Expression", Expression},
         {"Find", Find},
         {"theReplace", theReplace},
         {"Start", Start},
         {"Count", Count},
         {"Compare", Compare}},
        this, [&]() -> QString { return mReplaceAll->Replace11(Expression, Find, theReplace, Start, Count, Compare); });
}

// ---------------------------------------------------------------- search

void Main2::FindPattern(qint32& index, const QString& str, qint16 startToken, qint16 TokenAfterCannotBe)
{
    quillo::trap(
        context(), kMain2Module, "FindPattern",
        {{"index", index}, {"str", str}, {"startToken", startToken}, {"TokenAfterCannotBe", TokenAfterCannotBe}}, this,
        [&]() {
            const CharView view(str);
            const qsizetype length = view.length();
            if (length == 0 || index < 1 || index > length)
                throw quillo::Error::invalidProcedureCall(projectName());
            qsizetype at = index;
            for (;; ++at) {
                if (at > length)  // nothing qualifies: leave the caller's index
                    throw quillo::Error::invalidProcedureCall(projectName());
                const qint16 next = at < length ? qint16(view.AscAt(at + 1)) : qint16(0);
                if (qint16(view.AscAt(at)) == startToken && next != TokenAfterCannotBe)
                    break;
            }
            while (at <= length && view.at(at) == u' ')
                ++at;
            index = qint32(at);
        });
}

bool Main2::hasString(const QString& entry, const QString& findStr, qint32& index)
{
    return quillo::trap(context(), kMain2Module, "hasString",
                        {{"entry", entry}, {"findStr", findStr}, {"index", index}}, this, [&]() -> bool {
                            index = mInstr->InStr01(entry, findStr, index, TextCompare);
                            return index > 0;
                        });
}

bool Main2::hasString(const QString& entry, const QString& findStr)
{
    qint32 index = 1;
    return hasString(entry, findStr, index);
}

// ---------------------------------------------------------------- arrays

std::optional<QStringList> piecesWithoutTokenizer(const QString& str, const QString& tokenizer, qint16 maxMinTimes)
{
    if (tokenizer.isEmpty() || holdsText(str, tokenizer))
        return std::nullopt;
    // One piece, the text trimmed of its spaces (or as it stands when
    // nothing else is left); the two parts of a split in two, the second
    // empty, as the tokenizer cannot begin the text.
    QStringList pieces;
    if (!str.isEmpty() || maxMinTimes < 1) {
        const QStringView value = trimmedOfSpaces(str);
        // The text itself where nothing was trimmed: shared, not copied.
        pieces.append(value.isEmpty() || value.size() == str.size() ? str : value.toString());
    }
    if (maxMinTimes == 2)
        pieces.resize(2);
    else if (str.isEmpty())
        pieces = {QString()};
    return pieces;
}

QStringList pieces(const QString& str, const QString& tokenizer, qint16 maxMinTimes)
{
    if (std::optional<QStringList> whole = piecesWithoutTokenizer(str, tokenizer, maxMinTimes))
        return std::move(*whole);
    QStringList retVal;
    if (tokenizer.isEmpty()) {
        retVal = {str};  // untrimmed
    } else if (!str.isEmpty() || maxMinTimes < 1) {
        // All pieces (callers pass -1 for that), or at most `maxMinTimes`; a
        // limited split of an empty text has no pieces.
        PieceViews views;
        splitViews(str, tokenizer, maxMinTimes < 1 ? -1 : maxMinTimes, views);
        // Keep the trimmed non-empty pieces in order; when none is left, keep
        // the first piece as it was split.
        retVal.reserve(views.size());
        for (QStringView piece : views) {
            const QStringView value = trimmedOfSpaces(piece);
            if (!value.isEmpty())
                retVal.append(value.toString());
        }
        if (retVal.isEmpty())
            retVal.append(views.first().toString());
    }

    if (maxMinTimes == 2) {
        if (retVal.size() != 2) {
            retVal.resize(2);
            if (comparesEqual(str, tokenizer, StartsWith)) {
                retVal[1] = retVal[0];
                retVal[0] = QString();
            }
        }
    } else if (str.isEmpty()) {
        retVal = {QString()};
    }
    return retVal;
}

TextArray Main2::parseString(const QString& str, const QString& tokenizer, qint16 maxMinTimes)
{
    return quillo::trap(context(), kMain2Module, "parseString",
                        {{"str", str}, {"tokenizer", tokenizer}, {"maxMinTimes", maxMinTimes}}, this,
                        [&]() -> TextArray { return TextArray::fromList(pieces(str, tokenizer, maxMinTimes)); });
}

QString Main2::lastPiece(const QString& str, const QString& tokenizer)
{
    // A tokenizer of one unit cuts the text at each of its occurrences, so
    // the pieces are read from the back in place, the last non-empty one
    // being the answer: only its copy runs under the frame. A text whose
    // pieces are all empty takes the long way.
    if (tokenizer.size() == 1 && !str.isEmpty()) {
        const QChar mark = tokenizer.front();
        const QStringView text(str);
        qsizetype end = text.size();
        for (;;) {
            const qsizetype at = text.left(end).lastIndexOf(mark);
            const QStringView value = trimmedOfSpaces(text.sliced(at + 1, end - at - 1));
            if (!value.isEmpty()) {
                if (value.size() == str.size())
                    return str;
                return quillo::trap(context(), kMain2Module, "lastPiece", {{"str", str}, {"tokenizer", tokenizer}},
                                    this, [&] { return value.toString(); });
            }
            if (at < 0)
                break;
            end = at;
        }
    }
    return quillo::trap(context(), kMain2Module, "lastPiece", {{"str", str}, {"tokenizer", tokenizer}}, this,
                        [&]() -> QString {
                            // The rules of parseString with every piece asked for.
                            if (tokenizer.isEmpty())
                                return str;
                            if (str.isEmpty())
                                return QString();
                            PieceViews pieces;
                            splitViews(str, tokenizer, -1, pieces);
                            for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
                                const QStringView value = trimmedOfSpaces(pieces[i]);
                                if (!value.isEmpty())
                                    return value.size() == str.size() ? str : value.toString();
                            }
                            return pieces.first().toString();
                        });
}

void Main2::StringArray(TextArray& words, const VariantArray& elements)
{
    quillo::trap(context(), kMain2Module, "StringArray", {}, this, [&]() {
        const qint16 length = upperBound16(elements);
        words.reDim(0, length);
        for (qint32 i = 0; i <= length; ++i)
            words(i) = quillo::convertTo<QString>(elements(i));
    });
}

QString Main2::removeElementsAndRejoinAsString(TextArray& words, qint16 numElements, QString rejoinTokenizer,
                                               bool fromBeginning, bool addSpaceToTokenizer)
{
    return quillo::trap(context(), kMain2Module, "removeElementsAndRejoinAsString",
                        {{"numElements", numElements},
                         {"rejoinTokenizer", rejoinTokenizer},
                         {"fromBeginning", fromBeginning},
                         {"addSpaceToTokenizer", addSpaceToTokenizer}},
                        this, [&]() -> QString {
                            if (words.uBound() > std::numeric_limits<qint16>::max())
                                throw quillo::Error::overflow(projectName());
                            if (numElements > words.uBound() || numElements < 0)
                                return QString();
                            if (addSpaceToTokenizer)
                                rejoinTokenizer += u' ';
                            const qint16 upperbound = upperBound16(words);
                            if (fromBeginning) {
                                for (qint32 i = numElements; i <= upperbound; ++i)
                                    words(i - numElements) = std::move(words(i));
                            }
                            words.reDimPreserve(upperbound - numElements);
                            return quillo::vb::Join(words, rejoinTokenizer);
                        });
}

// ---------------------------------------------------------------- repetition

QString Main2::Replicate(qint32 lNumber, const QString& sPattern)
{
    return quillo::trap(context(), kMain2Module, "Replicate", {{"lNumber", lNumber}, {"sPattern", sPattern}}, this,
                        [&]() -> QString {
                            const qsizetype patternLength = sPattern.size();
                            if (lNumber <= 0 || patternLength == 0)
                                return QString();
                            const qint64 total = qint64(lNumber) * patternLength;
                            if (total > std::numeric_limits<qint32>::max())
                                throw quillo::Error::overflow(projectName());
                            if (patternLength == 1)
                                return QString(qsizetype(total), sPattern.at(0));

                            // One allocation at the final size, filled by doubling copies.
                            QString result(qsizetype(total), Qt::Uninitialized);
                            char16_t* buffer = reinterpret_cast<char16_t*>(result.data());
                            std::memcpy(buffer, units(sPattern), size_t(patternLength) * sizeof(char16_t));
                            qsizetype filled = patternLength;
                            while (filled * 2 <= total) {
                                std::memcpy(buffer + filled, buffer, size_t(filled) * sizeof(char16_t));
                                filled *= 2;
                            }
                            std::memcpy(buffer + filled, buffer, size_t(total - filled) * sizeof(char16_t));
                            return result;
                        });
}

// ---------------------------------------------------------------- word wrap

namespace wrap {

void findStartOfWord(const QString& text, qint32& index, qint32 length)
{
    quillo::trap(context(), kMain2Module, "findStartOfWord", {{"text", text}, {"index", index}, {"length", length}},
                 [&]() {
                     const CharView view(text);
                     while (index <= length && view.blankAt(index))
                         ++index;
                 });
}

void findEndOfWord(const QString& text, qint32& index, qint32 length)
{
    quillo::trap(context(), kMain2Module, "findEndOfWord", {{"text", text}, {"index", index}, {"length", length}},
                 [&]() {
                     const CharView view(text);
                     while (index <= length && !view.blankAt(index))
                         ++index;
                 });
}

qint32 skipBeginsWithLineSpace(const QString& text, qint32& index, qint32 length)
{
    return quillo::trap(context(), kMain2Module, "skipBeginsWithLineSpace",
                        {{"text", text}, {"index", index}, {"length", length}}, [&]() -> qint32 {
                            const CharView view(text);
                            if (index > length || view.at(index) != u'<')
                                return 0;
                            if (index + 3 - 1 > length)
                                return 0;
                            if (view.at(index + 1) == u'p' && view.at(index + 2) == u'>') {
                                index += 3;
                                return 3;
                            }
                            if (index + 4 - 1 > length)
                                return 0;
                            if (view.at(index + 1) == u'b' && view.at(index + 2) == u'r' &&
                                view.at(index + 3) == u'>') {
                                index += 4;
                                return 0;
                            }
                            return 0;
                        });
}

}  // namespace wrap

QString Main2::htmlWordWrap(const QString& str)
{
    return quillo::trap(context(), kMain2Module, "htmlWordWrap", {{"str", str}}, this, [&]() -> QString {
        const qsizetype fullLength = str.size();
        if (fullLength <= kWrapWidth)
            return str;
        if (fullLength > std::numeric_limits<qint32>::max() - 2 * kWrapWidth)
            throw quillo::Error::overflow(projectName());
        const qint32 length = qint32(fullLength);
        static const QString br = QStringLiteral("<br>");

        // Room for the expected number of lines and some more; the list grows
        // when a text needs more lines (no text is ever dropped).
        QStringList lines;
        lines.reserve(qRound(double(length) / kWrapWidth) + kExtraLines + 1);

        // The first tag at or after the line's start. The start only moves
        // forward, so each search goes on from where the last one stopped
        // and the whole text is searched once.
        qsizetype nextBr = -2;  // 0-based; -1: none left, -2: not searched yet
        auto firstBrFrom = [&](qint32 start) -> qint32 {
            if (nextBr == -2 || (nextBr >= 0 && nextBr < start - 1))
                nextBr = str.indexOf(br, start - 1, Qt::CaseSensitive);
            return nextBr < 0 ? 0 : qint32(nextBr + 1);
        };

        qint32 Start = 1;
        qint32 index = kWrapWidth;
        for (;;) {
            // A tag that lies wholly in the line ends it there, wherever the
            // line would end otherwise. Its last character bounds the steps
            // below: once they pass it, the line's end no longer matters,
            // so a long run without blanks after the tag is not read for
            // every line (which would make texts of tags alone quadratic).
            const qint32 brAt = Start <= length ? firstBrFrom(Start) : 0;
            const qint32 brLast = brAt > 0 ? brAt + 3 : 0;
            auto passedTag = [&] { return brAt > 0 && index > brLast; };
            if (!passedTag()) {
                // A "<p>" at the break is stepped over but stays in its line.
                wrap::skipBeginsWithLineSpace(str, index, length);
                if (!passedTag()) {
                    wrap::findStartOfWord(str, index, length);  // stops at the tag at the latest
                    wrap::findEndOfWord(str, index, brAt > 0 ? std::min(length, brLast) : length);
                }
            }

            if (passedTag()) {
                // The line is the text before the tag, without the spaces
                // in front; the spaces before the tag stay.
                qint32 first = Start;
                while (first < brAt && str.at(first - 1) == u' ')
                    ++first;
                lines.append(str.sliced(first - 1, brAt - first));
                Start = brAt + 4;
            } else {
                QStringView raw;
                if (Start <= length)
                    raw = QStringView(str).sliced(Start - 1, std::min(index - 1, length) - Start + 1);
                const QStringView line = trimmedOfSpaces(raw);
                if (line.isEmpty()) {
                    if (lines.isEmpty())
                        return QString();
                    break;
                }
                lines.append(line.toString());
                Start = index + 1;
            }
            index = Start + kWrapWidth;
        }
        return lines.join(QStringLiteral(" <br>"));
    });
}

// ---------------------------------------------------------------- tests

bool Main2::mDelimiters(qint32 asciiEquiv)
{
    return quillo::trap(context(), kMain2Module, "mDelimiters[Get]", {{"asciiEquiv", asciiEquiv}}, this, [&]() -> bool {
        if (asciiEquiv < 0 || asciiEquiv > 255)
            throw quillo::Error::subscriptOutOfRange(projectName());
        if (!delimiters_.isInitialized) {
            delimiters_.isInitialized = true;
            auto fill = [this](int from, int to) {
                for (int i = from; i <= to; ++i)
                    delimiters_.flags[i] = true;
            };
            fill(0, '0' - 1);
            fill('9' + 1, 'A' - 1);
            fill('Z' + 1, 'a' - 1);
            fill('z' + 1, 255);
        }
        return delimiters_.flags[asciiEquiv];
    });
}

bool Main2::letterLookup(qint32 asciiEquiv)
{
    // A code inside the table, once it is filled, is read without the frame:
    // that read cannot fail.
    if (asciiEquiv >= 0 && asciiEquiv <= 255 && letters_.isInitialized)
        return letters_.flags[asciiEquiv];
    return quillo::trap(context(), kMain2Module, "letterLookup[Get]", {{"asciiEquiv", asciiEquiv}}, this,
                        [&]() -> bool {
                            if (asciiEquiv < 0 || asciiEquiv > 255)
                                throw quillo::Error::subscriptOutOfRange(projectName());
                            if (!letters_.isInitialized) {
                                letters_.isInitialized = true;
                                for (int i = 'A'; i <= 'Z'; ++i)
                                    letters_.flags[i] = true;
                                for (int i = 'a'; i <= 'z'; ++i)
                                    letters_.flags[i] = true;
                            }
                            return letters_.flags[asciiEquiv];
                        });
}

bool Main2::isDelimiter(const QString& str)
{
    // Two steps, so that going on after a failed first step (an empty text)
    // looks up code 0, as the lookup of an unset code does.
    quillo::Frame f(context(), kMain2Module, "isDelimiter", {{"str", str}}, this);
    qint32 asciiEquiv = 0;
    bool result = false;
    f.locals({{"asciiEquiv", asciiEquiv}});
    f.run([&] {
        if (str.isEmpty())
            throw quillo::Error::invalidProcedureCall(projectName());
        asciiEquiv = str.at(0).unicode();
    }) &&
        f.run([&] { result = asciiEquiv <= 255 && mDelimiters(asciiEquiv); });
    return result;
}

bool Main2::isLetter(const QString& letter)
{
    return quillo::trap(context(), kMain2Module, "isLetter", {{"letter", letter}}, this, [&]() -> bool {
        if (letter.isEmpty())
            return false;
        const char16_t code = letter.at(0).unicode();
        return code <= 255 && letterLookup(code);
    });
}

bool Main2::endsWithALetter(const QString& str)
{
    // Reads the last character and looks a code of 255 or below up in the
    // table, which cannot fail: no frame.
    if (str.isEmpty())
        return false;
    const char16_t code = str.back().unicode();
    return code <= 255 && letterLookup(code);
}

bool Main2::isStandAloneWord(const QString& str, qint16 index, qint16 length)
{
    return quillo::trap(context(), kMain2Module, "isStandAloneWord",
                        {{"str", str}, {"index", index}, {"length", length}}, this, [&]() -> bool {
                            const qsizetype strLength = str.size();
                            if (index > strLength || strLength == 0)
                                return false;
                            if (index < 1 || length < 1)  // not a word found in `str`
                                return false;
                            const CharView view(str);
                            if (index > 1 && !view.blankAt(index - 1))
                                return false;
                            const qsizetype e = strLength - length + 1;
                            if (index < e)
                                return view.blankAt(index + length);
                            return index == e;
                        });
}

// The two tests compare in place and cannot fail: no frame.
bool Main2::startsWith(const QString& str, const QString& prefix) { return comparesEqual(str, prefix, StartsWith); }

bool Main2::endsWith(const QString& str, const QString& postFix) { return comparesEqual(str, postFix, EndsWith); }

// ---------------------------------------------------------------- cutting

QString Main2::removePrefix(const QString& str, const QString& prefix)
{
    return quillo::trap(context(), kMain2Module, "removePrefix", {{"str", str}, {"prefix", prefix}}, this,
                        [&]() -> QString {
                            const qsizetype strLength = str.size();
                            if (strLength == 0)
                                return str;
                            const CharView view(str);
                            qsizetype i = prefix.size() + 1;
                            while (i <= strLength && view.blankAt(i))
                                ++i;
                            return midFrom(str, i);
                        });
}

bool Main2::removePrefix2(QString& str, const QString& prefix)
{
    // Most texts lack the prefix: that test cannot fail, so only the cut
    // runs under the frame.
    if (!comparesEqual(str, prefix, StartsWith))
        return false;
    return quillo::trap(context(), kMain2Module, "removePrefix2", {{"str", str}, {"prefix", prefix}}, this,
                        [&]() -> bool {
                            const CharView view(str);
                            qsizetype i = prefix.size() + 1;
                            while (i <= view.length() && view.blankAt(i))
                                ++i;
                            str = midFrom(str, i);
                            return true;
                        });
}

QString Main2::removePostfix(const QString& str, const QString& postFix)
{
    return quillo::trap(context(), kMain2Module, "removePostfix", {{"str", str}, {"postFix", postFix}}, this,
                        [&]() -> QString {
                            const qsizetype length = str.size();
                            if (length == 0)
                                return str;
                            const qsizetype length2 = postFix.size();
                            if (length2 >= length)
                                return QString();
                            const CharView view(str);
                            qsizetype i = length2;
                            while (i <= length - 1 && view.blankAt(length - i))
                                ++i;
                            return str.first(length - i);
                        });
}

bool Main2::removePostfix2(QString& str, const QString& postFix)
{
    // As removePrefix2: the test outside the frame, the cut under it.
    if (!comparesEqual(str, postFix, EndsWith))
        return false;
    return quillo::trap(context(), kMain2Module, "removePostfix2", {{"str", str}, {"postFix", postFix}}, this,
                        [&]() -> bool {
                            const qsizetype length = str.size();
                            const qsizetype length2 = postFix.size();
                            if (length2 >= length)  // `str` is `postFix` itself: nothing is cut
                                return true;
                            const CharView view(str);
                            qsizetype i = length2;
                            while (i <= length - 1 && view.blankAt(length - i))
                                ++i;
                            str.truncate(length - i);
                            return true;
                        });
}

namespace {

// Cuts the occurrence at 1-based `index`, what follows it and the blanks
// before it.
void cutFrom(QString& str, qsizetype index)
{
    if (index == 1) {
        str = QString();
        return;
    }
    const CharView view(str);
    qsizetype i = 1;
    while (i <= index - 1 && view.blankAt(index - i))
        ++i;
    str.truncate(index - i);
}

}  // namespace

bool Main2::removeAfter(QString& str, const QString& testStr, bool fromBack)
{
    // The search reads the text in place and cannot fail: a text without the
    // marker is left before the frame, which covers the cut.
    if (str.isEmpty())
        return false;
    qsizetype index;
    if (fromBack) {
        // The last occurrence; an empty marker is found at the very end, so
        // only the trailing blanks are cut.
        index = testStr.isEmpty() ? str.size() + 1 : lastIndexOfText(str, testStr) + 1;
    } else {
        index = str.indexOf(testStr, 0, Qt::CaseSensitive) + 1;
    }
    if (index == 0)
        return false;
    return quillo::trap(context(), kMain2Module, "removeAfter",
                        {{"str", str}, {"testStr", testStr}, {"fromBack", fromBack}}, this, [&]() -> bool {
                            cutFrom(str, index);
                            return true;
                        });
}

bool Main2::removeAfterForwards(QString& str, const QString& testStr)
{
    return quillo::trap(context(), kMain2Module, "removeAfterForwards", {{"str", str}, {"testStr", testStr}}, this,
                        [&]() -> bool { return removeAfter(str, testStr, false); });
}

quillo::Variant Main2::removeBefore(QString& str, const QString& testStr)
{
    // As removeAfter: the search before the frame, the cut under it.
    if (str.isEmpty())
        return quillo::Variant();
    const qsizetype index = str.indexOf(testStr, 0, Qt::CaseSensitive) + 1;
    if (index == 0)
        return quillo::Variant();
    return quillo::trap(context(), kMain2Module, "removeBefore", {{"str", str}, {"testStr", testStr}}, this,
                        [&]() -> quillo::Variant {
                            const CharView view(str);
                            qsizetype i = index + testStr.size();
                            while (i <= view.length() && view.blankAt(i))
                                ++i;
                            str = midFrom(str, i);
                            return quillo::Variant(true);
                        });
}

QString Main2::removeDelimiters(const QString& str, qint16 command)
{
    return quillo::trap(context(), kMain2Module, "removeDelimiters", {{"str", str}, {"command", command}}, this,
                        [&]() -> QString {
                            const qsizetype length = str.size();
                            if (length == 0)
                                return str;
                            const CharView view(str);
                            qsizetype i = 1;
                            qsizetype j = 0;
                            if (command != postFixOnly) {
                                while (i <= length) {
                                    const char16_t c = view.at(i);
                                    if (!isBlank(c) && c != u'.' && c != u',')
                                        break;
                                    ++i;
                                }
                            }
                            if (command != prefixOnly) {
                                bool onceThrough = false;
                                while (j <= length - 1) {
                                    const char16_t c = view.at(length - j);
                                    if (isBlank(c)) {
                                        ++j;
                                    } else if ((c == u'.' || c == u',') && !onceThrough) {
                                        onceThrough = true;
                                        ++j;
                                    } else {
                                        break;
                                    }
                                }
                            }
                            if (i < length - j + 1)
                                return str.sliced(i - 1, length - j - i + 1);
                            return QString();
                        });
}

bool isTrimmedOfSpaces(const QString& str)
{
    const qsizetype length = str.size();
    const char16_t* s = units(str);
    if (length == 0 || isBlank(s[0]) || isBlank(s[length - 1]))
        return length == 0;
    for (qsizetype k = 0; k < length; ++k) {
        if (s[k] <= 31 || (s[k] == u' ' && s[k + 1] == u' '))
            return false;
    }
    return true;
}

QString Main2::trimSpaces(const QString& str)
{
    // Most texts are trimmed already: given back without a copy, which
    // cannot fail, so without a frame.
    if (isTrimmedOfSpaces(str))
        return str;
    return quillo::trap(context(), kMain2Module, "trimSpaces", {{"str", str}}, this, [&]() -> QString {
        const qsizetype length = str.size();
        if (length == 0)
            return str;
        const char16_t* s = units(str);
        qsizetype b = 0;
        while (b < length && isBlank(s[b]))
            ++b;
        qsizetype e = length;  // one past the last kept unit
        while (e > b && isBlank(s[e - 1]))
            --e;
        if (e <= b)
            return QString();

        // One pass over the kept text: inner control characters become spaces
        // and every run of spaces collapses into one (the compressor's result
        // for the pattern " " with exact comparison).
        QString result(e - b, Qt::Uninitialized);
        char16_t* out = reinterpret_cast<char16_t*>(result.data());
        qsizetype n = 0;
        for (qsizetype k = b; k < e; ++k) {
            char16_t c = s[k];
            if (c <= 31)
                c = u' ';
            if (c == u' ' && n > 0 && out[n - 1] == u' ')
                continue;
            out[n++] = c;
        }
        result.truncate(n);
        return result;
    });
}

QString Main2::superTrim(const QString& str)
{
    // A text without a blank at either end comes back as it is, which
    // cannot fail: no frame for it.
    if (str.isEmpty() || (!isBlank(units(str)[0]) && !isBlank(units(str)[str.size() - 1])))
        return str;
    return quillo::trap(context(), kMain2Module, "superTrim", {{"str", str}}, this, [&]() -> QString {
        const qsizetype length = str.size();
        if (length == 0)
            return str;
        const char16_t* s = units(str);
        qsizetype b = 0;
        while (b < length && isBlank(s[b]))
            ++b;
        if (b == length)
            return QString();
        qsizetype e = length;
        while (isBlank(s[e - 1]))
            --e;
        if (b == 0 && e == length)
            return str;
        return str.sliced(b, e - b);
    });
}

}  // namespace kwstring
