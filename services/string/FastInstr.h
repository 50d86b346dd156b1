#pragma once
// The search engine: first, last and counted occurrences of a match text,
// compared exactly or case-insensitively through a table of upper-case forms.
#include "platform/automation/Object.h"

#include <QString>

namespace kwstring {

class FastInstr : public quillo::Object {
public:
    FastInstr();

    // 1-based position of the first occurrence of `sMatch` that begins at or
    // after `Start` (below 1 means 1), or 0. An empty `sMatch` answers `Start`
    // (1 for a `Start` below 1) in any non-empty text.
    qint32 InStr01(const QString& sCheck, const QString& sMatch, qint32 Start, qint32 Compare) const;

    // 1-based position of the last occurrence that ends at or before `Start`
    // (below 1 means the end of the text), or 0. A `Start` past the end of a
    // non-empty text with a non-empty match fails with error 5. An empty
    // `sMatch` answers `Start` unchanged when it is not past the end, else 0.
    qint32 InStrRev08(const QString& sCheck, const QString& sMatch, qint32 Start, qint32 Compare) const;

    // Number of non-overlapping occurrences that begin at or after `Start`.
    qint32 InStrCount06(const QString& sCheck, const QString& sMatch, qint32 Start, qint32 Compare) const;

    // The same count. With case-insensitive comparison and a match of two or
    // more units it first turns every unit of the caller's `sMatch` after the
    // first into its upper-case form, and leaves it so.
    qint32 InStrCount07(const QString& sCheck, QString& sMatch, qint32 Start, qint32 Compare) const;

    // Upper-case form of a code unit, as this engine folds it.
    static char16_t upperCase(char16_t unit);
};

}  // namespace kwstring
