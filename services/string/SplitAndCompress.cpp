#include "services/string/SplitAndCompress.h"

#include "services/string/Modules.h"

namespace kwstring {

namespace {

void splitPieces(const QString& Expression, TextArray& asToken, const QString& Delimiter)
{
    if (Expression.isEmpty() || Delimiter.isEmpty()) {
        asToken = TextArray::fromList({Expression});
        return;
    }
    // All delimiters are found first, so the result is sized once and each
    // piece is copied straight out of `Expression`.
    PieceViews views;
    splitViews(Expression, Delimiter, -1, views);
    QList<QString> pieces;
    pieces.reserve(views.size());
    for (QStringView v : views)
        pieces.append(v.toString());
    asToken = TextArray::fromList(std::move(pieces));
}

// Latin-1 lower-case letters as the compressor folds them; units from 0x8000
// up (negative as signed 16-bit) never qualify.
constexpr bool isFoldableLower(char16_t u)
{
    return (u >= 97 && u <= 122) || (u >= 224 && u <= 246) || (u >= 248 && u <= 254);
}

QString compressChains(const QString& Text, QString Comp, qint32 Compare)
{
    const qsizetype iLtxt = Text.size();
    const qsizetype iLcmp = Comp.size();
    if (iLtxt == 0)
        return QString();
    if (iLcmp == 0)
        return Text;

    const bool fold = Compare != 0;
    char16_t* cmp = reinterpret_cast<char16_t*>(Comp.data());  // our own copy
    if (fold) {
        for (qsizetype j = 0; j < iLcmp; ++j)
            if (isFoldableLower(cmp[j]))
                cmp[j] = char16_t(cmp[j] & 0xDF);
    }
    const char16_t* txt = reinterpret_cast<const char16_t*>(Text.constData());
    auto matches = [fold](char16_t t, char16_t c) {
        if (fold && isFoldableLower(t))
            return char16_t(t & 0xDF) == c;
        return t == c;
    };

    QString result(iLtxt, Qt::Uninitialized);
    char16_t* ret = reinterpret_cast<char16_t*>(result.data());
    const qsizetype iUBtxt = iLtxt - 1;
    const qsizetype iUBcmp = iLcmp - 1;
    const qsizetype iDiff = iUBtxt - iUBcmp;
    qsizetype Ptr = 0;
    qsizetype iPoison = -1;

    for (qsizetype i = 0; i <= iUBtxt;) {
        bool occurrence = false;
        if (matches(txt[i], cmp[0])) {
            if (iLcmp == 1) {
                // Step to the last unit of the run of matching units.
                for (;;) {
                    if (i == iDiff) {
                        ++i;
                        break;
                    }
                    ++i;
                    if (!matches(txt[i], cmp[0]))
                        break;
                }
                --i;
                occurrence = true;
            } else if (i <= iDiff) {
                occurrence = true;
                for (qsizetype j = 1; j <= iUBcmp; ++j) {
                    if (!matches(txt[i + j], cmp[j])) {
                        occurrence = false;
                        break;
                    }
                }
            }
        }
        if (occurrence) {
            // An occurrence that begins where the last counted one ended
            // overwrites it; one that overlaps the last counts for nothing.
            if (i == iPoison)
                Ptr -= iLcmp;
            if (i >= iPoison)
                iPoison = i + iLcmp;
        }
        ret[Ptr++] = txt[i++];
    }
    result.truncate(Ptr);
    return result;
}

}  // namespace

void splitViews(QStringView expression, QStringView delimiter, qsizetype limit, PieceViews& pieces)
{
    pieces.clear();
    const qsizetype lenDel = delimiter.size();
    qsizetype from = 0;
    while (limit <= 0 || pieces.size() < limit - 1) {
        const qsizetype hit = expression.indexOf(delimiter, from, Qt::CaseSensitive);
        if (hit < 0)
            break;
        pieces.append(expression.sliced(from, hit - from));
        from = hit + lenDel;
    }
    pieces.append(expression.sliced(from));
}

void SplitB05(const QString& Expression, TextArray& asToken, const QString& Delimiter)
{
    quillo::Frame f(context(), kSplitModule, "SplitB05", {{"Expression", Expression}, {"Delimiter", Delimiter}});
    f.run([&] { splitPieces(Expression, asToken, Delimiter); });
}

QString Compress07(const QString& Text, const QString& Comp, qint32 Compare)
{
    quillo::Frame f(context(), kCompressModule, "Compress07", {{"Text", Text}, {"Comp", Comp}, {"Compare", Compare}});
    QString result;
    f.run([&] { result = compressChains(Text, Comp, Compare); });
    return result;
}

}  // namespace kwstring
