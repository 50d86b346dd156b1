// The catalogue source's author of a MARC record: the statement of
// responsibility of field 245, else the main or added entry (100, 700) or a
// note (500) that names an editor or compiler, cleaned of the words around
// the names.
//
// The clean-up cuts at words such as "by", "the", "with" and "for" and
// rewrites "and ". Cutting wherever those letters occur would take them out
// of names ("Catherine Smith" would become "rine Smith", "Clifford Geertz"
// "Clif", "Roland Smith" "Rol, and Smith"), so those steps take a word only
// where it stands whole: at the start of the text or after a character below
// code 33, and before the end or a character below code 33 (a word that ends
// in a blank or a period, "and " or "Rev.", carries its own end).
#include "search/sources/KwLibraryInterface.h"

#include "search/Library.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

namespace quillo::search {

namespace {

const Module kModule("KwLibraryInterface");

bool isMarcBlank(QChar c) { return c.unicode() < 33; }

// Whether `word` at `at` stands whole in `str`.
bool standsWhole(const QString& str, qsizetype at, const QString& word)
{
    const qsizetype end = at + word.size();
    const bool startOk = at == 0 || isMarcBlank(str.at(at - 1));
    const bool endOk = end == str.size() || isMarcBlank(str.at(end)) || word.endsWith(QLatin1Char(' ')) ||
                       word.endsWith(QLatin1Char('.'));
    return startOk && endOk;
}

// The first (or, `fromBack`, the last) position where `word` stands whole;
// -1 when it does not.
qsizetype wholeWordAt(const QString& str, const QString& word, bool fromBack)
{
    qsizetype at = fromBack ? str.lastIndexOf(word) : str.indexOf(word);
    while (at >= 0) {
        if (standsWhole(str, at, word))
            return at;
        at = fromBack ? (at == 0 ? -1 : str.lastIndexOf(word, at - 1)) : str.indexOf(word, at + 1);
    }
    return -1;
}

// removeAfter from the back, for a whole word: the word, what follows it
// and the blanks before it go.
void cutAtLastWholeWord(QString& str, const QString& word)
{
    qsizetype at = wholeWordAt(str, word, true);
    if (at < 0)
        return;
    while (at > 0 && isMarcBlank(str.at(at - 1)))
        --at;
    str.truncate(at);
}

// removeBefore, for a whole word: all up to its end and the blanks after it go.
void cutBeforeFirstWholeWord(QString& str, const QString& word)
{
    const qsizetype at = wholeWordAt(str, word, false);
    if (at < 0)
        return;
    qsizetype from = at + word.size();
    while (from < str.size() && isMarcBlank(str.at(from)))
        ++from;
    str.remove(0, from);
}

// Every whole `word`, from the left and without overlap, becomes `by`.
void replaceWholeWords(QString& str, const QString& word, const QString& by)
{
    qsizetype at = str.indexOf(word);
    while (at >= 0) {
        if (standsWhole(str, at, word)) {
            str.replace(at, word.size(), by);
            at = str.indexOf(word, at + by.size());
        } else {
            at = str.indexOf(word, at + 1);
        }
    }
}

void trimTrailingSpaces(QString& str)
{
    qsizetype end = str.size();
    while (end > 0 && str.at(end - 1) == QLatin1Char(' '))
        --end;
    str.truncate(end);
}

}  // namespace

QString KwLibraryInterface::parseAuthor()
{
    return trap(context(), kModule, "parseAuthor", {}, this, [&]() -> QString {
        auto& strings = kwstring::instanceFor(context());
        // Where the author comes from.
        QString str = mTitleAttributes(2);
        if (str.isEmpty()) {
            str = getField(QStringLiteral("100"));
            if (str.isEmpty()) {
                str = getField(QStringLiteral("700"));
                QString note = getField(QStringLiteral("500"));
                const bool noteNamesEditor = editorOrCompilerStr(note);
                if (!str.isEmpty()) {
                    if (noteNamesEditor)
                        str = note;
                } else {
                    str = noteNamesEditor ? note : QString();
                }
            }
            if (str.isEmpty())
                return {};
            if (!editorOrCompilerStr(str)) {
                // A field line: its name (subfield a) only.
                const StringArray saved = mTitleAttributes;
                QString line = str;
                QString lineMode = QStringLiteral("-1");
                parseRecordEntry(lineMode, line);
                str = mTitleAttributes(0);
                mTitleAttributes = saved;
            }
        }

        // The clean-up, in this order.
        str.replace(QChar(0x0008), QStringLiteral(", "));
        strings.removeAfter(str, QStringLiteral("[from"), true);
        strings.removeAfter(str, QStringLiteral(";"), true);
        strings.removeAfter(str, QStringLiteral(" in "), true);
        strings.removePrefix2(str, QStringLiteral("..."));
        if (strings.removePrefix2(str, QStringLiteral("["))) {
            const qsizetype bracket = str.indexOf(QLatin1Char(']'));
            if (bracket >= 0)
                str.remove(bracket, 1);
        }
        {
            const StringArray parts = strings.parseString(str, QStringLiteral("..."), 2);
            str = parts(1).contains(QStringLiteral("et al.")) ? parts(0) + QStringLiteral(", et al.") : parts(0);
        }
        strings.removePrefix2(str, QStringLiteral("von"));
        if (strings.removePostfix2(str, QStringLiteral("]")) && str.contains(QLatin1Char('['))) {
            str.truncate(str.lastIndexOf(QLatin1Char('[')));
            trimTrailingSpaces(str);
        }
        strings.removeAfter(str, QStringLiteral("program"), true);
        strings.removePostfix2(str, QStringLiteral("chair"));
        strings.removePostfix2(str, QStringLiteral("M.D."));
        if (str.isEmpty())
            return {};

        // Editors and compilers.
        const auto trimEnd = [&] { str = strings.removeDelimiters(str, kwstring::postFixOnly); };
        if (strings.removePrefix2(str, QStringLiteral("eds."))) {
            trimEnd();
            str += QStringLiteral(", eds.");
        } else if (strings.removePrefix2(str, QStringLiteral("ed."))) {
            trimEnd();
            str += QStringLiteral(", ed.");
        }
        if (strings.hasString(str, QStringLiteral("edited by")) || strings.hasString(str, QStringLiteral("Ed. by"))) {
            for (const char* by : {"edited by", "Edited by", "Ed. by", "ed. by"})
                strings.removeBefore(str, QString::fromLatin1(by));
            trimEnd();
            str += QStringLiteral(", ed.");
        } else if (strings.hasString(str, QStringLiteral("editor"))) {
            strings.removeAfter(str, QStringLiteral("editor"), true);
            strings.removeAfter(str, QStringLiteral("Editor"), true);
            trimEnd();
            str += QStringLiteral(", ed.");
        } else {
            const bool lower = strings.removePrefix2(str, QStringLiteral("compiled by"));
            const bool upper = strings.removePrefix2(str, QStringLiteral("Compiled by"));
            if (lower || upper) {
                trimEnd();
                str += QStringLiteral(", comp.");
            }
        }

        cutAtLastWholeWord(str, QStringLiteral("With"));
        cutAtLastWholeWord(str, QStringLiteral("with"));
        cutBeforeFirstWholeWord(str, QStringLiteral("by"));
        cutBeforeFirstWholeWord(str, QStringLiteral("the"));
        cutBeforeFirstWholeWord(str, QStringLiteral("Rev."));
        for (const char* prefix : {"rev.", "]", "collaborateurs", ","})
            strings.removePrefix2(str, QString::fromLatin1(prefix));
        str.replace(QStringLiteral("and others"), QStringLiteral(", et al."));
        removeExplanatorySentence(str);
        cutAtLastWholeWord(str, QStringLiteral("for"));
        replaceWholeWords(str, QStringLiteral("and "), QStringLiteral(", and "));
        replaceWholeWords(str, QStringLiteral("[and] "), QStringLiteral(", and "));
        for (const char* postfix : {"(", "[", ","})
            strings.removePostfix2(str, QString::fromLatin1(postfix));

        if (strings.endsWith(str, QStringLiteral("."))) {
            if (strings.endsWith(str, QStringLiteral("jr.")))
                str.replace(QStringLiteral("jr."), QStringLiteral("Jr."));
            else if (strings.endsWith(str, QStringLiteral("sr.")))
                str.replace(QStringLiteral("sr."), QStringLiteral("Sr."));
            else if (!strings.endsWith(str, QStringLiteral("Jr.")) && !strings.endsWith(str, QStringLiteral("Sr.")) &&
                     !endsWithAnInitial(str))
                strings.removePostfix2(str, QStringLiteral("."));
        }
        return str;
    });
}

bool KwLibraryInterface::editorOrCompilerStr(QString& str)
{
    return trap(context(), kModule, "editorOrCompilerStr", {{"str", str}}, this, [&] {
        auto& strings = kwstring::instanceFor(context());
        qint32 index = 1;
        if (!strings.hasString(str, QStringLiteral("Edited"), index)) {
            index = 1;
            if (!strings.hasString(str, QStringLiteral("Compiled"), index))
                return false;
        }
        QString cut = str.mid(index - 1);
        const qsizetype dollar = cut.indexOf(QLatin1Char('$'));
        if (dollar >= 0)
            cut.truncate(dollar);
        str = cut;
        return true;
    });
}

bool KwLibraryInterface::endsWithAnInitial(const QString& str)
{
    return trap(context(), kModule, "endsWithAnInitial", {{"str", str}}, this, [&] {
        QString trimmed = str;
        trimTrailingSpaces(trimmed);
        const QString last = trimmed.right(2);
        return last.toUpper() == last;
    });
}

void KwLibraryInterface::removeExplanatorySentence(QString& str)
{
    trap(context(), kModule, "removeExplanatorySentence", {{"str", str}}, this, [&] {
        if (str.isEmpty() || !str.contains(QLatin1Char('.')))
            return;
        const QStringList pieces = str.split(QLatin1Char('.'), Qt::KeepEmptyParts);
        bool afterInitial = false;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (endsWithAnInitial(pieces.at(i))) {
                afterInitial = true;
            } else if (afterInitial && i + 1 < pieces.size() && pieces.at(i + 1).startsWith(QLatin1Char(' '))) {
                str = pieces.mid(0, i + 1).join(QLatin1Char('.')) + QLatin1Char('.');
                return;
            } else {
                afterInitial = false;
            }
        }
    });
}

}  // namespace quillo::search
