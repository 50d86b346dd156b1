#pragma once
// Builds zip bytes from (name, bytes) pairs without going through the
// package layer, so tests can make packages the engine itself would never
// write (missing parts, damaged XML).
#include <QByteArray>
#include <QStringList>

#include <utility>
#include <vector>

namespace quillo::test {

QByteArray zipOf(const std::vector<std::pair<const char*, QByteArray>>& entries);
// The entry names of zip bytes as they stand in its directory.
QStringList zipEntryNames(const QByteArray& zip);

}  // namespace quillo::test
