#pragma once
// Builds zip bytes from (name, bytes) pairs without going through the
// package layer, so tests can make packages the engine itself would never
// write (missing parts, damaged XML).
#include <QByteArray>

#include <utility>
#include <vector>

namespace quillo::test {

QByteArray zipOf(const std::vector<std::pair<const char*, QByteArray>>& entries);

}  // namespace quillo::test
