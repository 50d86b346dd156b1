#pragma once
// The parts of the engine's blank document (Letter paper, one-inch margins,
// Times New Roman 12 pt, Word's built-in styles the system uses).
#include <QByteArray>

namespace quillo::word::model::blank {

QByteArray contentTypes();
QByteArray packageRels();
QByteArray document();
QByteArray documentRels();
QByteArray styles();
QByteArray settings();
QByteArray core();
QByteArray app();
QByteArray footnotes(bool endnote);
QByteArray headerFooter(bool footer);

extern const char* const wordNamespaces;

}  // namespace quillo::word::model::blank
