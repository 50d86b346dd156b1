#include "services/string/ReplaceAll.h"

#include "services/string/CharView.h"
#include "services/string/Modules.h"

#include <QChar>

#include <array>
#include <cstring>

namespace kwstring {

namespace {

// Lower-case form of every UTF-16 code unit: Qt's simple case mapping of the
// single unit, then four fixed entries (Š, Œ, Ž, Ÿ).
using CaseTable = std::array<char16_t, 65536>;

const CaseTable& lowCharsTable()
{
    static const CaseTable table = [] {
        CaseTable t{};
        for (char32_t u = 0; u < 65536; ++u)
            t[u] = char16_t(QChar::toLower(u));
        t[352] = 353;
        t[338] = 339;
        t[381] = 382;
        t[376] = 255;
        return t;
    }();
    return table;
}

}  // namespace

char16_t ReplaceAll::lowerCase(char16_t unit) { return lowCharsTable()[unit]; }

ReplaceAll::ReplaceAll()
{
    lowCharsTable();  // built once, before the first call needs it
    aPosFnd.reserve(512);
}

void ReplaceAll::dumpModuleVariables(quillo::DumpVariables& d) const
{
    const qint32 ubPosFnd = qint32(aPosFnd.capacity());
    d("ubPosFnd", ubPosFnd);
}

QString ReplaceAll::Replace11(const QString& Text, const QString& sOld, const QString& sNew, qint32 Start, qint32 Count,
                              qint32 Compare)
{
    quillo::Frame f(
        context(), kReplaceAllModule, "Replace11",
        {{"Text", Text}, {"sOld", sOld}, {"sNew", sNew}, {"Start", Start}, {"Count", Count}, {"Compare", Compare}},
        this);
    QString result;
    f.run([&] { result = replaceMatches(Text, sOld, sNew, Start, Count, Compare); });
    return result;
}

QString ReplaceAll::replaceMatches(const QString& Text, const QString& sOld, const QString& sNew, qint32 Start,
                                   qint32 Count, qint32 Compare)
{
    const qsizetype lenSrc = Text.size();
    const qsizetype lenFnd = sOld.size();
    const qsizetype lenNew = sNew.size();
    if (lenSrc == 0)
        return QString();
    if (lenFnd == 0)
        return Text;

    qsizetype i = Start > 0 ? qsizetype(Start) - 1 : 0;
    const qsizetype c = lenSrc - lenFnd;  // last index at which a match can begin
    aPosFnd.clear();
    qsizetype cntFnd = 0;

    const char16_t* src = units(Text);
    const char16_t* fnd = units(sOld);
    if (Compare == 0) {
        const QStringView text(Text);
        while (i <= c) {
            const qsizetype hit = text.indexOf(QStringView(sOld), i, Qt::CaseSensitive);
            if (hit < 0)
                break;
            aPosFnd.push_back(hit);
            if (++cntFnd == Count)
                break;
            i = hit + lenFnd;
        }
    } else {
        const CaseTable& low = lowCharsTable();
        const char16_t fnd0 = low[fnd[0]];
        while (i <= c) {
            if (low[src[i]] != fnd0) {
                ++i;
                continue;
            }
            qsizetype j = lenFnd - 1;
            while (j >= 1 && low[src[i + j]] == low[fnd[j]])
                --j;
            if (j >= 1) {
                ++i;
                continue;
            }
            aPosFnd.push_back(i);
            if (++cntFnd == Count)
                break;
            i += lenFnd;
        }
    }

    if (cntFnd == 0)
        return Text;

    QString result(lenSrc + cntFnd * (lenNew - lenFnd), Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(result.data());
    const char16_t* rep = units(sNew);
    qsizetype posIn = 0;
    for (qsizetype posFnd : aPosFnd) {
        const qsizetype cntCpy = posFnd - posIn;
        std::memcpy(dst, src + posIn, size_t(cntCpy) * sizeof(char16_t));
        dst += cntCpy;
        if (lenNew > 0) {
            std::memcpy(dst, rep, size_t(lenNew) * sizeof(char16_t));
            dst += lenNew;
        }
        posIn = posFnd + lenFnd;
    }
    std::memcpy(dst, src + posIn, size_t(lenSrc - posIn) * sizeof(char16_t));
    return result;
}

}  // namespace kwstring
