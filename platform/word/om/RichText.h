#pragma once
// Rich text in and out of ranges: the application's clipboard in plain text,
// HTML and RTF, and the same conversions without any clipboard. Copying
// inside the program also carries an internal fragment, so that a paragraph
// cut and pasted elsewhere keeps its bookmarks (hidden ones too), fields,
// notes and list numbering.
#include "platform/word/om/Word.h"

#include <QColor>
#include <QString>

#include <vector>

class QMimeData;

namespace quillo::word::richtext {

// The character formatting of a run of text.
struct RunLook {
    bool bold = false, italic = false, underline = false;
    int vert = 0;  // 1 superscript, 2 subscript
    QString font;
    int halfPoints = 0;  // 0: no size given
    QColor color;        // not valid: the automatic colour
    bool operator==(const RunLook&) const = default;
};

// A run of text read from RTF: paragraphs end in CR (13), line breaks are
// the vertical tab (11), tabs stay tabs.
struct Run {
    QString text;
    RunLook look;
};

// Reads RTF into runs of like formatting: groups, \b \i \ul \super \sub,
// the font table with \fN and \deffN, \fsN, the colour table with \cfN
// (entry 0 of the table, or an index the table does not have, is the
// automatic colour), \par \line \tab, \uN, \'hh as Windows-1252 and the
// escaped \\ \{ \}; other destinations are skipped. Whatever text is not
// RTF reads as it stands.
std::vector<Run> readRtfRuns(const QString& rtf);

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
