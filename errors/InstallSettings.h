#pragma once
// The machine settings the installation writes: "version" (the installed
// product version) and "timestamp" (when it was built), under
// Software\QuilloPaper of the machine hive. Error reports carry both, and the
// new-version offer compares against "version".
#include <QList>
#include <QPair>
#include <QString>

namespace quillo::errors {

// Writes the values as strings into the machine hive kept in
// `machineDirectory`; false when one could not be written.
bool writeMachineSettings(const QString& machineDirectory, const QList<QPair<QString, QString>>& values);

}  // namespace quillo::errors
