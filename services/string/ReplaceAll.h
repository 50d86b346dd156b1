#pragma once
// The replace engine behind FastReplace.
//
// Finds every match first (exactly, or case-insensitively through a table of
// lower-case forms), then builds the result once at its final length.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"

#include <QString>

#include <vector>

namespace kwstring {

class ReplaceAll : public quillo::Object, public quillo::ModuleVariables {
public:
    ReplaceAll();

    // `Text` with the matches of `sOld` replaced by `sNew`, searching from
    // 1-based `Start` (0 or less means 1; the text before it is kept), making
    // at most `Count` replacements (0 or less: all). `Compare` 0 compares code
    // units exactly, any other value case-insensitively. Matches never
    // overlap and are sought in `Text` only, never in replaced text.
    QString Replace11(const QString& Text, const QString& sOld, const QString& sNew, qint32 Start, qint32 Count,
                      qint32 Compare);

    // Lower-case form of a code unit, as this engine folds it.
    static char16_t lowerCase(char16_t unit);

    // What the error dump shows of the engine: the size of its match list.
    void dumpModuleVariables(quillo::DumpVariables& d) const override;

private:
    QString replaceMatches(const QString& Text, const QString& sOld, const QString& sNew, qint32 Start, qint32 Count,
                           qint32 Compare);

    // Match positions (0-based code-unit indices) of the current call; kept
    // between calls so that its storage is reused.
    std::vector<qsizetype> aPosFnd;
};

}  // namespace kwstring
