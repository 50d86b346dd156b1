#pragma once
// What the source files of InserterCitation share.
#include "common/errortrap/rirProtector.h"

#include <QString>

namespace quillo::reference {

extern const Module kInserterCitationModule;

namespace citation {

// Four digits, optionally followed by one letter: a year that takes letters.
bool isFourDigitYear(const QString& year);
// Four digits and one letter A to Z or a to z: a lettered year.
bool hasYearLetter(const QString& year);
// A literal search text: the engine reads "^" codes, so "^" is doubled.
QString literal(const QString& text);

}  // namespace citation
}  // namespace quillo::reference
