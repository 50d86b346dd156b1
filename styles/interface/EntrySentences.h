#pragma once
// The periods that end the parts of a typed reference, as the styles' entry
// parsers cut them: every period but a decimal point, which stands between
// two digits inside a title ("from 1.5 to 5.2 nm") and ends nothing.
//
//     styles::entrySentences("Lee JS. Films from 1.5 to 5.2 nm. Science");
//     // {"Lee JS", " Films from 1.5 to 5.2 nm", " Science"}
//     styles::lastEntryPeriod("Films 1.5 nm. Science");    // 12
#include <QString>
#include <QStringList>

namespace quillo::styles {

// Whether the character at `at` is a period between two ASCII digits.
bool isDecimalPoint(const QString& text, qsizetype at);

// The pieces of `text` between the periods that are no decimal points, as a
// split at "." gives them (empty pieces kept).
QStringList entrySentences(const QString& text);

// entrySentences, with a title's own question or exclamation mark followed
// by a blank ending its piece too and kept in it:
//     entryTitleSentences("Baddeley A. A new component? Trends Cogn Sci. 2000")
//     // {"Baddeley A", " A new component?", "Trends Cogn Sci", " 2000"}
QStringList entryTitleSentences(const QString& text);

// The position of the first or the last period that is no decimal point
// (from `from` on, or before `before`), -1 for none.
qsizetype firstEntryPeriod(const QString& text, qsizetype from = 0);
qsizetype lastEntryPeriod(const QString& text, qsizetype before = -1);

}  // namespace quillo::styles
