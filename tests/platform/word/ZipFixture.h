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

// A .docx whose main part's body is bodyXml (w: and r: declared), with the
// parts of more beside it; word/_rels/document.xml.rels among them relates
// the main part to others.
QByteArray docxWithBody(const QByteArray& bodyXml, const std::vector<std::pair<const char*, QByteArray>>& more = {});

}  // namespace quillo::test
