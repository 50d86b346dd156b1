#pragma once
// The name a control goes by in traces and dumps of the interface helpers.
#include <QObject>
#include <QString>

namespace quillo {

inline QString controlNameForTrace(const QObject* control)
{
    if (!control)
        return QStringLiteral("Nothing");
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

}  // namespace quillo
