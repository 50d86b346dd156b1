#pragma once
// The splitter and the compressor: whole-string engines behind parseString
// and trimSpaces.
#include "services/string/Arrays.h"

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

namespace kwstring {

// Pieces of a text as views into it.
using PieceViews = QVarLengthArray<QStringView, 32>;

// The pieces of `expression` between the occurrences of the non-empty
// `delimiter`, found from the left without overlap and compared exactly,
// as views into `expression` (empty pieces included). With a positive
// `limit`, at most that many pieces, the last holding the rest of the text.
// An empty `expression` gives one empty piece.
void splitViews(QStringView expression, QStringView delimiter, qsizetype limit, PieceViews& pieces);

// The pieces of `Expression` between the occurrences of `Delimiter`, found
// from the left without overlap and compared exactly; empty pieces included.
// An empty `Expression` or `Delimiter` gives one piece: `Expression` itself.
void SplitB05(const QString& Expression, TextArray& asToken, const QString& Delimiter);

// Reduces every chain of back-to-back occurrences of `Comp` in `Text` to one
// occurrence (the last of the chain). `Compare` 0 compares exactly; any other
// value folds the Latin-1 lower-case letters (codes 97-122, 224-246, 248-254)
// with AND 0xDF and compares everything else exactly.
QString Compress07(const QString& Text, const QString& Comp, qint32 Compare);

}  // namespace kwstring
