#pragma once
// The generated paper the engine's benchmarks read: about `pages` pages of
// five body paragraphs each with footnotes spread over them, a bibliography,
// SEQ fields and a PAGE field in the footer, as .docx bytes.
//
// Example: `model::DocumentModel::fromBytes(bench::paper(300), "paper.docx")`.
#include <QByteArray>

namespace quillo::bench {

// Made once per length and kept for the run.
QByteArray paper(int pages);

}  // namespace quillo::bench
