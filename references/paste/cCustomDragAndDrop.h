#pragma once
// cCustomDragAndDrop: reads the text of the data dropped on the reference
// form, or of the application clipboard, in one of three forms chosen by
// pseudo-format: 1 plain text, 12345 HTML, 12346 rich text (the clipboard
// helper's numbers, helpers/ui/cCustomClipboard.h).
//
//     cCustomDragAndDrop reader;             // reads the clipboard's current data
//     reader.setSource(dropEvent->mimeData());
//     reader.StringData(12345);              // "<html><body>Smith, J. <i>A Title</i>. ..."
//     reader.StringData(2);                  // "": no such form, the data is not asked
//
// The data is a QMimeData, as a drop and the clipboard both hand it over:
//   1      text/plain, decoded by Qt (its byte-order mark or charset, else
//          UTF-8); every line feed that no carriage return precedes becomes
//          CR LF, the line end the import splits references at; data that
//          holds HTML alone (a copy from some browsers) gives the HTML's
//          text, a line per paragraph;
//   12345  text/html, decoded by Qt the same way, as it stands;
//   12346  text/rtf (else application/rtf, else text/richtext): RTF is 7-bit,
//          and any other byte is read as one character of Windows-1252.
// A text ends before its first NUL character (data from other programs may
// end in one). A form the data lacks, a pseudo-format none of the three, or
// a source that is gone gives "". Every call asks the source again; nothing
// is kept between calls.
//
// The data of a drop belongs to the drag and dies with it: the reader holds
// it through a guarded pointer, so a source that is gone reads as empty.
#include "common/errortrap/rirProtector.h"

#include <QMimeData>
#include <QPointer>
#include <QString>

class QObject;

namespace quillo::reference {

class cCustomDragAndDrop : public ModuleVariables {
public:
    // The source is the application clipboard's current data.
    cCustomDragAndDrop();

    // Source (write-only): no object gives the application clipboard's
    // current data; a QMimeData (a drop's or the clipboard's) is read as it
    // is; any other object is error 5, raised through the error-trapping
    // layer (the source is then left as it was).
    void setSource(const QObject* New_Source);
    // The source's text in the form dataType (see above).
    QString StringData(qint16 dataType) const;

    // The mime types that stand for the registered formats "Rich Text
    // Format" and "HTML Format".
    const QString CF_REGISTERED_RTF;
    const QString CF_REGISTERED_HTML;

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    QPointer<const QMimeData> mSource;
};

// Every line feed that no carriage return precedes becomes CR LF, as the
// plain text of a Windows clipboard or drop ends its lines:
//     "a\nb\r\nc\r"  ->  "a\r\nb\r\nc\r"
QString withWindowsLineEnds(const QString& text);

// An HTML copy in one shape whatever program wrote it (a whole document, a
// bare fragment after a <meta charset>, the "Version:0.9" header of HTML
// Format, marked fragments): a <p> per paragraph, lines joined by CR LF,
// italic runs (<i>, <em>, font-style: italic) as <i> and underlined ones
// (<u>, text-decoration: underline; not a link's) as <u>, and its text as
// the plain text of the copy reads, entities decoded, blanks folded, a
// no-break space a space; only "<" and ">" stay entities:
//     "<meta charset='utf-8'><span>O&#39;Brien, Tim. <em>The Things</em>.</span>"
//         ->  "<p>O'Brien, Tim. <i>The Things</i>.</p>"
QString htmlOfTextAndRuns(const QString& html);

}  // namespace quillo::reference
