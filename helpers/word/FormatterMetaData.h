#pragma once
// What this module needs of a style library's entry object ("<library>.Main2"):
// its metadata. The style library's entry class implements this interface
// beside its own; `formatter` hands out the entry object as it was created.
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quillo {

class IFormatterMetaData {
public:
    virtual ~IFormatterMetaData() = default;
    // Fills `obj` (an empty keyed collection) with the style's metadata and
    // answers the style's display name.
    virtual QString getMetaData(const std::shared_ptr<Dictionary>& obj) = 0;
};

// The four style libraries, in the order they are looked for; each one's
// entry object is created by "<library>.Main2".
inline const QStringList kFormatterLibraries = {
    QStringLiteral("QuilloFormatTurabian"),
    QStringLiteral("QuilloFormatMLA"),
    QStringLiteral("QuilloFormatAPA"),
    QStringLiteral("QuilloFormatAMA"),
};

}  // namespace quillo
