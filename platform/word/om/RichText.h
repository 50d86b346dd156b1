#pragma once
// Rich text in and out of ranges: the application's clipboard in plain text,
// HTML and RTF, and the same conversions without any clipboard. Copying
// inside the program also carries an internal fragment, so that a paragraph
// cut and pasted elsewhere keeps its bookmarks (hidden ones too), fields,
// notes and list numbering.
#include "platform/word/om/Word.h"

#include <QString>

class QMimeData;

namespace quillo::word::richtext {

// The range as Word puts HTML on the clipboard: the "HTML Format" header with
// the byte offsets StartHTML, EndHTML, StartFragment and EndFragment, then
// the document; italic and underline as <i> and <u>.
QString htmlClipboardText(const Range& range);
// The bare HTML document of the range.
QString html(const Range& range);
QString rtf(const Range& range);

// Pastes RTF at the range as Word pastes it: the range's text is replaced,
// the range then covers the inserted text; bold, italic, underline, super-
// and subscript, fonts and sizes are kept, the paragraph keeps its style.
void insertRtf(Range& range, const QString& rtf);
// The same for HTML (b, i, u, sup, sub, p, br and entities).
void insertHtml(Range& range, const QString& html);

// All formats of a range, for the clipboard (the internal fragment included).
QMimeData* mimeData(const Range& range);
// Pastes the best format mime offers: the internal fragment, RTF, HTML, text.
void paste(Range& range, const QMimeData* mime);

}  // namespace quillo::word::richtext
