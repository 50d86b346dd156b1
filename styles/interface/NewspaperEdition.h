#pragma once
// A newspaper's edition as the styles write it: the word the writer typed
// ("late", "national") without the "ed." or "edition" the style adds itself,
// so that "late ed." typed is never written "late ed. ed.".
//
//     styles::editionWords("late ed.");       // "late"
//     styles::editionWords("Late Edition");   // "Late"
//     styles::editionWords("natl.");          // "natl."
#include <QString>

namespace quillo::styles {

// The text trimmed and without a closing "ed.", "ed" or "edition" (any case)
// that follows a blank; "" for "" and for the word alone.
QString editionWords(const QString& typed);

}  // namespace quillo::styles
