#include "references/paste/RTFParser.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/VbText.h"
#include "references/Library.h"
#include "services/string/KwString.h"

#include <QList>

#include <algorithm>
#include <limits>

namespace quillo::reference::RTFParser {

namespace {

// The scan state: one scan at a time per library and thread.
struct ScanState {
    QString mStr;       // the text scanned: "\endash " already "-", escapes decoded
    qint32 mIndex = 0;  // last position examined, from 1; 0 when a scan starts
    qint32 mState = 0;  // see the RunState values
    qint32 mDecoratedType = 0;
    QString mFinalStr;  // the run gathered so far
};

// The states of the run being gathered.
enum RunState : qint32 {
    Idle = 0,
    InsideRun = 1,
    InterruptedByBrace = 2,
    Finished = 3,
};

// What a piece of text between delimiters is.
enum TextType : qint32 {
    PlainText = 0,
    ControlWord = 1,
};

ScanState& scan() { return context().threadState<ScanState>(); }

void dumpScan(LibraryContext& ctx, DumpVariables& d)
{
    const ScanState& s = ctx.threadState<ScanState>();
    d(QStringLiteral("mStr"), s.mStr);
    d(QStringLiteral("mIndex"), s.mIndex);
    d(QStringLiteral("mState"), s.mState);
    d(QStringLiteral("mDecoratedType"), s.mDecoratedType);
    d(QStringLiteral("mFinalStr"), s.mFinalStr);
}

const Module kModule("RTFParser", &dumpScan);

// The character at 1-based position i of the scanned text.
QChar at(const ScanState& s, qint32 i) { return s.mStr.at(i - 1); }

bool isDelimiter(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}');
}

bool isControlCharacter(QChar c) { return c.unicode() < 32; }

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// An optional sign, then digits with at most one decimal point among them
// ("0", "-1", "0." are numeric; "", "-", "." and letters are not).
bool isNumericParameter(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isAsciiDigit(text[i]))
            digits = true;
        else if (text[i] == QLatin1Char('.') && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

// The decoration that the control word from startIndex up to endIndex
// switches on: "i", "i0", "i1" give italic; "ul", "ul0", "ul1" underline;
// "insrsid5", "ulnone", "uldb", "uc1", "u8211" and all others nothing.
qint32 decoratedType(qint32 startIndex, qint32 endIndex)
{
    return trap(context(), kModule, "decoratedType", {{"startIndex", startIndex}, {"endIndex", endIndex}}, [&] {
        const ScanState& s = scan();
        if (startIndex >= endIndex)
            return kNotDecorated;
        const QStringView word = QStringView(s.mStr).mid(startIndex - 1, endIndex - startIndex);
        if (word[0] == QLatin1Char('i'))
            return word.size() == 1 || isNumericParameter(word.mid(1)) ? kItalic : kNotDecorated;
        if (word[0] == QLatin1Char('u')) {
            if (word.size() == 1 || word[1] != QLatin1Char('l'))
                return kNotDecorated;
            return word.size() == 2 || isNumericParameter(word.mid(2)) ? kUnderline : kNotDecorated;
        }
        return kNotDecorated;
    });
}

// Moves index to the delimiter that ends the first decorated control word
// after it; startIndex is then on the word's first letter and
// mDecoratedType its decoration. Without one, index ends on the last
// character and mDecoratedType is 0. Line breaks are no delimiters here.
void findStartOfTitle(qint32& startIndex, qint32& index)
{
    trap(context(), kModule, "findStartOfTitle", {{"startIndex", startIndex}, {"index", index}}, [&] {
        ScanState& s = scan();
        startIndex = -1;
        while (index < s.mStr.size()) {
            ++index;
            const QChar c = at(s, index);
            if (!isDelimiter(c))
                continue;
            if (startIndex > 0) {  // a backslash was seen: the word ends here
                s.mDecoratedType = decoratedType(startIndex + 1, index);
                if (s.mDecoratedType != kNotDecorated) {
                    startIndex += 1;
                    return;
                }
                startIndex = -1;
            }
            if (c == QLatin1Char('\\'))
                startIndex = index;
        }
        s.mDecoratedType = kNotDecorated;
    });
}

// Moves index to the next space, looking at the character at index before
// moving, and puts startIndex there; without a space index ends on the last
// character.
void findEndOfControlWords(qint32& startIndex, qint32& index)
{
    trap(context(), kModule, "findEndOfControlWords", {{"startIndex", startIndex}, {"index", index}}, [&] {
        const ScanState& s = scan();
        while (index < s.mStr.size()) {
            if (at(s, index) == QLatin1Char(' ')) {
                startIndex = index;
                return;
            }
            ++index;
        }
    });
}

// One piece (startIndex up to endIndex) met while gathering the run.
// Answers false, changing nothing, for an empty piece and for plain text of
// the run that ended at a space without forceTransition: that piece stays
// pending and is appended, spaces and all, by the next forced event.
bool fireTextEvent(qint32 textType, qint32 startIndex, qint32 endIndex, bool forceTransition)
{
    return trap(context(), kModule, "fireTextEvent",
                {{"TextType", textType},
                 {"startIndex", startIndex},
                 {"endIndex", endIndex},
                 {"forceTransition", forceTransition}},
                [&] {
                    ScanState& s = scan();
                    if (startIndex >= endIndex)
                        return false;
                    if (textType == ControlWord) {
                        // The same decoration switched on again resumes a run
                        // that a closing brace interrupted.
                        if (decoratedType(startIndex, endIndex) == s.mDecoratedType)
                            s.mState = InsideRun;
                        return true;
                    }
                    if (textType != PlainText)
                        return true;
                    if (s.mState != InsideRun) {
                        s.mState = Finished;
                        return true;
                    }
                    if (!forceTransition)
                        return false;
                    s.mFinalStr += QStringView(s.mStr).mid(startIndex - 1, endIndex - startIndex);
                    // The decoration switched off right after the appended
                    // text ends the run.
                    const QStringView after = QStringView(s.mStr).mid(endIndex);
                    if ((s.mDecoratedType == kItalic && after.startsWith(u"i0")) ||
                        (s.mDecoratedType == kUnderline && after.startsWith(u"ul0")))
                        s.mState = Finished;
                    return true;
                });
}

// Gathers the run that starts at startIndex into mFinalStr.
void BuildTitle(qint32& startIndex, qint32& index)
{
    trap(context(), kModule, "BuildTitle", {{"startIndex", startIndex}, {"index", index}}, [&] {
        ScanState& s = scan();
        s.mState = InsideRun;
        qint32 textType = PlainText;
        const qint32 strLen = qint32(s.mStr.size());
        while (index < strLen && s.mState != Finished) {
            ++index;
            const QChar c = at(s, index);
            if (c == QLatin1Char('\\')) {
                fireTextEvent(textType, startIndex, index, true);
                textType = ControlWord;
                startIndex = index + 1;
            } else if (c == QLatin1Char(' ')) {
                if (fireTextEvent(textType, startIndex, index, false))
                    startIndex = index + 1;
                textType = PlainText;
            } else if (c == QLatin1Char('}')) {
                fireTextEvent(textType, startIndex, index, true);
                // Plain text after an earlier closing brace has just
                // finished the run; it stays finished.
                if (s.mState != Finished)
                    s.mState = InterruptedByBrace;
                textType = PlainText;
                startIndex = index;  // the brace itself
            } else if (c == QLatin1Char('{') || isControlCharacter(c)) {
                startIndex = index + 1;  // the pending piece is dropped
            }
        }
    });
}

qint32 parseNumber(QStringView digits, bool negative)
{
    bool ok = false;
    const qint32 value = digits.toInt(&ok);
    if (!ok)
        return std::numeric_limits<qint32>::min();
    return negative ? -value : value;
}

// The text characters that control words and symbols stand for.
struct NamedCharacter {
    const char16_t* word;
    char16_t character;
};

constexpr NamedCharacter kNamedCharacters[] = {
    {u"lquote", u'\u2018'},    {u"rquote", u'\u2019'}, {u"ldblquote", u'\u201C'},
    {u"rdblquote", u'\u201D'}, {u"emdash", u'\u2014'},
};

constexpr char16_t kNoBreakSpace = u'\u00A0';

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// The byte of a "\'hh" at position i (0-based, on the backslash), or -1.
int hexEscapeAt(const QString& rtf, qsizetype i)
{
    if (i + 3 >= rtf.size() || rtf[i] != QLatin1Char('\\') || rtf[i + 1] != QLatin1Char('\'') ||
        !isHexDigit(rtf[i + 2]) || !isHexDigit(rtf[i + 3]))
        return -1;
    return QStringView(rtf).mid(i + 2, 2).toInt(nullptr, 16);
}

bool staysEscaped(int code) { return code == '\\' || code == '{' || code == '}'; }

// A control word at position i (0-based, on the backslash): its letters, its
// numeric parameter and where it ends (before its delimiting space), and
// whether a space ends it.
struct ControlWordAt {
    QStringView letters;
    QStringView digits;
    bool negative = false;
    qsizetype end = 0;
    bool spaceEnds = false;

    bool hasParameter() const { return !digits.isEmpty(); }
    // Where the text after the word, its delimiting space included, goes on.
    qsizetype next() const { return spaceEnds ? end + 1 : end; }
};

ControlWordAt controlWordAt(const QString& rtf, qsizetype i)
{
    ControlWordAt w;
    qsizetype j = i + 1;
    while (j < rtf.size() && isAsciiLetter(rtf[j]))
        ++j;
    w.letters = QStringView(rtf).mid(i + 1, j - i - 1);
    if (j + 1 < rtf.size() && rtf[j] == QLatin1Char('-') && isAsciiDigit(rtf[j + 1])) {  // "-" before digits only
        w.negative = true;
        ++j;
    }
    const qsizetype digitsStart = j;
    while (j < rtf.size() && isAsciiDigit(rtf[j]))
        ++j;
    w.digits = QStringView(rtf).mid(digitsStart, j - digitsStart);
    w.end = j;
    w.spaceEnds = j < rtf.size() && rtf[j] == QLatin1Char(' ');
    return w;
}

// Skips the fallback of a "\uN": `count` characters, a "\'hh", a control
// symbol or a control word counting as one; a brace ends the fallback.
qsizetype skipFallback(const QString& rtf, qsizetype i, int count)
{
    while (count > 0 && i < rtf.size()) {
        const QChar c = rtf[i];
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            break;
        if (c != QLatin1Char('\\'))
            ++i;
        else if (hexEscapeAt(rtf, i) >= 0)
            i += 4;
        else if (i + 1 < rtf.size() && isAsciiLetter(rtf[i + 1]))
            i = controlWordAt(rtf, i).next();
        else
            i = std::min(i + 2, rtf.size());
        --count;
    }
    return i;
}

}  // namespace

QString decodeTextEscapes(const QString& rtf)
{
    return trap(context(), kModule, "decodeTextEscapes", {}, [&] {
        QString out;
        out.reserve(rtf.size());
        // The \ucN in force: how many fallback characters follow a \uN. A
        // group keeps its own and gives the outer one back at its end.
        int uc = 1;
        QList<int> outerUc;
        // Whether the text written so far ends in a control word that no
        // delimiter has ended yet.
        bool afterControlWord = false;
        const auto writeCharacter = [&](const QString& character) {
            if (afterControlWord)
                out += QLatin1Char(' ');
            out += character;
            afterControlWord = false;
        };
        qsizetype i = 0;
        while (i < rtf.size()) {
            const QChar c = rtf[i];
            if (c != QLatin1Char('\\')) {
                if (c == QLatin1Char('{'))
                    outerUc.append(uc);
                else if (c == QLatin1Char('}') && !outerUc.isEmpty())
                    uc = outerUc.takeLast();
                out += c;
                afterControlWord = false;
                ++i;
                continue;
            }
            const QChar next = i + 1 < rtf.size() ? rtf[i + 1] : QChar();
            if (next == QLatin1Char('~')) {
                writeCharacter(QString(QChar(kNoBreakSpace)));
                i += 2;
                continue;
            }
            if (next == QLatin1Char('\'')) {
                const int code = hexEscapeAt(rtf, i);
                if (code >= 0 && !staysEscaped(code)) {
                    writeCharacter(vb::Chr(code));
                    i += 4;
                    continue;
                }
            }
            if (!isAsciiLetter(next)) {
                // Any other control symbol (an escaped backslash or brace
                // among them) stays as it is.
                out += c;
                if (!next.isNull())
                    out += next;
                afterControlWord = false;
                i += next.isNull() ? 1 : 2;
                continue;
            }
            const ControlWordAt word = controlWordAt(rtf, i);
            if (word.letters == u"u" && word.hasParameter()) {
                const qint32 value = parseNumber(word.digits, word.negative);
                if (value >= -32768 && value <= 65535) {
                    writeCharacter(vb::ChrW(value));
                    i = skipFallback(rtf, word.next(), uc);
                    continue;
                }
            }
            if (word.letters == u"uc" && word.hasParameter() && !word.negative)
                uc = parseNumber(word.digits, false);
            if (!word.hasParameter()) {
                const auto named = std::find_if(std::begin(kNamedCharacters), std::end(kNamedCharacters),
                                                [&](const NamedCharacter& n) { return word.letters == n.word; });
                if (named != std::end(kNamedCharacters)) {
                    writeCharacter(QString(QChar(named->character)));
                    i = word.next();
                    continue;
                }
            }
            out += QStringView(rtf).mid(i, word.end - i);
            afterControlWord = true;
            i = word.end;
        }
        return out;
    });
}

qint32 getDecoratedRTFComponent(QString& str)
{
    Frame f(context(), kModule, "getDecoratedRTFComponent", {{"str", str}});
    qint32 result = kNotDecorated;
    f.run([&] {
        ScanState& s = scan();
        const QString withDashes =
            kwstring::instanceFor(context()).FastReplace(str, QStringLiteral("\\endash "), QStringLiteral("-"));
        s.mStr = decodeTextEscapes(withDashes);
        s.mIndex = 0;
        str = getNextDecoratedRTFComponent();
        result = s.mDecoratedType;
    });
    return result;
}

QString getNextDecoratedRTFComponent()
{
    return trap(context(), kModule, "getNextDecoratedRTFComponent", {}, [&] {
        ScanState& s = scan();
        s.mState = Idle;
        s.mDecoratedType = kNotDecorated;
        s.mFinalStr.clear();
        qint32 startIndex = 0;
        findStartOfTitle(startIndex, s.mIndex);
        findEndOfControlWords(startIndex, s.mIndex);
        BuildTitle(startIndex, s.mIndex);
        qsizetype lead = 0;
        while (lead < s.mFinalStr.size() && s.mFinalStr[lead] == QLatin1Char(' '))
            ++lead;
        return s.mFinalStr.mid(lead);
    });
}

}  // namespace quillo::reference::RTFParser
