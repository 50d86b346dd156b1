#pragma once
// The totals of a search as the worker reads them from a searcher's text.
// Counts pass the search's interfaces as 16-bit numbers, so a total above
// 32,767 counts as 32,767 (the first hits reach the user); a total below
// -32,768 is error 6, a fraction rounds half to even, and a text that is no
// number is error 13, as VB's CInt reads it.
//
//     readTotal("12")     ->  12
//     readTotal("40000")  ->  32767
//     readTotal("-5")     ->  -5
#include <QString>

namespace quillo::huntworker {

qint16 readTotal(const QString& text);

}  // namespace quillo::huntworker
