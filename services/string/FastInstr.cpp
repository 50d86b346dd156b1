#include "services/string/FastInstr.h"

#include "platform/automation/Error.h"
#include "services/string/CharView.h"
#include "services/string/Modules.h"

#include <QChar>
#include <QStringView>

#include <array>

namespace kwstring {

namespace {

// Upper-case form of every UTF-16 code unit: Qt's simple case mapping of the
// single unit, then four fixed entries (š, œ, ž, ÿ).
using CaseTable = std::array<char16_t, 65536>;

const CaseTable& upCharsTable()
{
    static const CaseTable table = [] {
        CaseTable t{};
        for (char32_t u = 0; u < 65536; ++u)
            t[u] = char16_t(QChar::toUpper(u));
        t[353] = 352;
        t[339] = 338;
        t[382] = 381;
        t[255] = 376;
        return t;
    }();
    return table;
}

// Texts shorter than this are searched exactly by a plain scan.
constexpr qsizetype kShortText = 512;

// Folds a unit through the table, or leaves it for an exact comparison.
struct Exact {
    char16_t operator()(char16_t u) const { return u; }
};
struct Upper {
    const CaseTable& t;
    char16_t operator()(char16_t u) const { return t[u]; }
};

template <class Fold>
qint32 firstOccurrence(const char16_t* chk, qsizetype lenCheck, const char16_t* mat, qsizetype lenMatch,
                       qsizetype start, Fold fold)
{
    const char16_t first = fold(mat[0]);
    const qsizetype lastStart = lenCheck - lenMatch;
    for (qsizetype p = start - 1; p <= lastStart; ++p) {
        if (fold(chk[p]) != first)
            continue;
        qsizetype j = lenMatch - 1;
        while (j >= 1 && fold(chk[p + j]) == fold(mat[j]))
            --j;
        if (j < 1)
            return qint32(p + 1);
    }
    return 0;
}

template <class Fold>
qint32 lastOccurrence(const char16_t* chk, const char16_t* mat, qsizetype lenMatch, qsizetype start, Fold fold)
{
    const char16_t last = fold(mat[lenMatch - 1]);
    for (qsizetype e = start - 1; e >= lenMatch - 1; --e) {
        if (fold(chk[e]) != last)
            continue;
        const qsizetype i = e - (lenMatch - 1);
        qsizetype j = lenMatch - 2;
        while (j >= 0 && fold(chk[i + j]) == fold(mat[j]))
            --j;
        if (j < 0)
            return qint32(i + 1);
    }
    return 0;
}

// Counts non-overlapping occurrences; `foldMatch` folds the match units
// after the first (InStrCount07 has already folded them in place).
template <class Fold, class FoldMatch>
qint32 countOccurrences(const char16_t* chk, qsizetype lenCheck, const char16_t* mat, qsizetype lenMatch,
                        qsizetype start, Fold fold, FoldMatch foldMatch, bool lastToSecond)
{
    qint32 count = 0;
    const char16_t first = fold(mat[0]);
    const qsizetype lastStart = lenCheck - lenMatch;
    const qsizetype lDelta = lenMatch - 1;
    for (qsizetype p = start - 1; p <= lastStart;) {
        if (fold(chk[p]) != first) {
            ++p;
            continue;
        }
        bool all = true;
        if (lastToSecond) {
            for (qsizetype j = lDelta; j >= 1 && all; --j)
                all = fold(chk[p + j]) == foldMatch(mat[j]);
        } else {
            for (qsizetype j = 1; j <= lDelta && all; ++j)
                all = fold(chk[p + j]) == foldMatch(mat[j]);
        }
        if (all) {
            ++count;
            p += lenMatch;
        } else {
            ++p;
        }
    }
    return count;
}

}  // namespace

char16_t FastInstr::upperCase(char16_t unit) { return upCharsTable()[unit]; }

FastInstr::FastInstr()
{
    upCharsTable();  // built once, before the first call needs it
}

qint32 FastInstr::InStr01(const QString& sCheck, const QString& sMatch, qint32 Start, qint32 Compare) const
{
    quillo::Frame f(context(), kFastInstrModule, "InStr01",
                    {{"sCheck", sCheck}, {"sMatch", sMatch}, {"Start", Start}, {"Compare", Compare}});
    qint32 result = 0;
    f.run([&]() {
        result = [&]() -> qint32 {
            const qsizetype lLenCheck = sCheck.size();
            const qsizetype lLenMatch = sMatch.size();
            if (lLenCheck == 0)
                return 0;
            if (lLenMatch == 0)
                return Start > 0 ? Start : 1;
            if (Start < 1)
                Start = 1;
            if (Start > lLenCheck)
                return 0;
            if (Compare == 0) {
                // Short texts: a plain scan for the first unit beats the
                // set-up of Qt's search; long ones: Qt's search.
                if (lLenCheck - Start < kShortText)
                    return firstOccurrence(units(sCheck), lLenCheck, units(sMatch), lLenMatch, Start, Exact{});
                const qsizetype hit = QStringView(sCheck).indexOf(QStringView(sMatch), Start - 1, Qt::CaseSensitive);
                return hit < 0 ? 0 : qint32(hit + 1);
            }
            return firstOccurrence(units(sCheck), lLenCheck, units(sMatch), lLenMatch, Start, Upper{upCharsTable()});
        }();
    });
    return result;
}

qint32 FastInstr::InStrRev08(const QString& sCheck, const QString& sMatch, qint32 Start, qint32 Compare) const
{
    quillo::Frame f(context(), kFastInstrModule, "InStrRev08",
                    {{"sCheck", sCheck}, {"sMatch", sMatch}, {"Start", Start}, {"Compare", Compare}});
    qint32 result = 0;
    f.run([&]() {
        result = [&]() -> qint32 {
            const qsizetype lLenCheck = sCheck.size();
            const qsizetype lLenMatch = sMatch.size();
            if (lLenCheck == 0)
                return 0;
            if (lLenMatch == 0)
                return Start <= lLenCheck ? Start : 0;
            if (Start < 1) {
                Start = qint32(lLenCheck);
            } else if (Start < lLenMatch) {
                return 0;
            }
            if (Start > lLenCheck)
                throw quillo::Error::invalidProcedureCall(projectName());
            if (Compare == 0)
                return lastOccurrence(units(sCheck), units(sMatch), lLenMatch, Start, Exact{});
            return lastOccurrence(units(sCheck), units(sMatch), lLenMatch, Start, Upper{upCharsTable()});
        }();
    });
    return result;
}

qint32 FastInstr::InStrCount06(const QString& sCheck, const QString& sMatch, qint32 Start, qint32 Compare) const
{
    quillo::Frame f(context(), kFastInstrModule, "InStrCount06",
                    {{"sCheck", sCheck}, {"sMatch", sMatch}, {"Start", Start}, {"Compare", Compare}});
    qint32 result = 0;
    f.run([&]() {
        result = [&]() -> qint32 {
            const qsizetype lLenCheck = sCheck.size();
            const qsizetype lLenMatch = sMatch.size();
            if (lLenCheck == 0 || lLenMatch == 0)
                return 0;
            if (Start < 1)
                Start = 1;
            if (Start > lLenCheck)
                return 0;
            if (Compare == 0)
                return countOccurrences(units(sCheck), lLenCheck, units(sMatch), lLenMatch, Start, Exact{}, Exact{},
                                        false);
            const Upper up{upCharsTable()};
            return countOccurrences(units(sCheck), lLenCheck, units(sMatch), lLenMatch, Start, up, up, false);
        }();
    });
    return result;
}

qint32 FastInstr::InStrCount07(const QString& sCheck, QString& sMatch, qint32 Start, qint32 Compare) const
{
    quillo::Frame f(context(), kFastInstrModule, "InStrCount07",
                    {{"sCheck", sCheck}, {"sMatch", sMatch}, {"Start", Start}, {"Compare", Compare}});
    qint32 result = 0;
    f.run([&]() {
        result = [&]() -> qint32 {
            const qsizetype lLenCheck = sCheck.size();
            const qsizetype lLenMatch = sMatch.size();
            if (lLenCheck == 0 || lLenMatch == 0)
                return 0;
            if (Start < 1)
                Start = 1;
            if (Start > lLenCheck)
                return 0;
            if (Compare == 0)
                return countOccurrences(units(sCheck), lLenCheck, units(sMatch), lLenMatch, Start, Exact{}, Exact{},
                                        true);
            const Upper up{upCharsTable()};
            if (lLenMatch >= 2) {
                // Fold the match once, in the caller's own string, instead of at
                // every comparison; its first unit is folded at each comparison.
                char16_t* mat = reinterpret_cast<char16_t*>(sMatch.data());
                for (qsizetype j = lLenMatch - 1; j >= 1; --j)
                    mat[j] = up(mat[j]);
            }
            return countOccurrences(units(sCheck), lLenCheck, units(sMatch), lLenMatch, Start, up, Exact{}, true);
        }();
    });
    return result;
}

}  // namespace kwstring
