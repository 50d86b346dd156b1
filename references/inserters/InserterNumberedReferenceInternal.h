#pragma once
// What the source files of InserterNumberedReference share.
#include "common/errortrap/rirProtector.h"
#include "helpers/word/CitationSeries.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/Word.h"

#include <QString>

namespace quillo::reference {

extern const Module kNumberedModule;

// The character style of numbered citations.
inline const QString& kCitationStyle = CitationSeries::kCitationStyle;
// The start of a REF field whose style tells a citation: its begin mark and
// the first characters of its code.
inline constexpr int kCitationStyleSpan = 4;

// The number (from 1) of the first of the entries whose range ends after
// start, with its text; 1 and the text unchanged when none does.
qint16 entryNumberAt(const word::ListParagraphsPtr& entries, int start, QString& referenceText);

// Whether the first characters of a REF field (kCitationStyleSpan from its
// begin mark) make it a numbered citation: all in the citation style, and
// the range's first field has a code; bookmark gets the code's third piece.
bool isNumberedCitation(const word::RangePtr& fieldStart, QString& bookmark);

// The active document (Word's error 4248 without one).
word::DocumentPtr numberedActiveDocument();

}  // namespace quillo::reference
