#pragma once
// Builds zip bytes from (name, bytes) pairs without going through the
// package layer, so tests can make packages the engine itself would never
// write (missing parts, damaged XML).
#include <QByteArray>

#include <utility>
#include <vector>

namespace quillo::test {

QByteArray zipOf(const std::vector<std::pair<const char*, QByteArray>>& entries);

// A .docx whose main part's body is bodyXml (w: and r: declared), with the
// parts of more beside it; word/_rels/document.xml.rels among them relates
// the main part to others.
QByteArray docxWithBody(const QByteArray& bodyXml, const std::vector<std::pair<const char*, QByteArray>>& more = {});

}  // namespace quillo::test
