#pragma once
// RTFParser: finds the first italic or underlined run of an RTF text and
// hands it back as plain text, then, on request, the next such run of the
// same text. The title of a pasted or dropped reference is its decorated
// part, so the first run is the title candidate and a second one a rival.
//
//     QString rtf = QStringLiteral("{\\rtf1 A. \\i First\\i0  and \\i Second\\i0 .}");
//     qint32 type = RTFParser::getDecoratedRTFComponent(rtf);   // 1 (italic); rtf is now "First"
//     RTFParser::getNextDecoratedRTFComponent();                // "Second"
//     RTFParser::getNextDecoratedRTFComponent();                // "" (no further run)
//
// One scan at a time: the scan state lives in the reference library's context,
// once per thread, and a follow-up call continues the scan started last, even
// when another caller started it.
//
// What counts as a run: the text that follows the first decorated control
// word (\i, \i0, \i1, ...; \ul, \ul0, \ul1, ...), with control words inside it
// dropped together with the space that ends them, gathered until "\i0" (or
// "\ul0") directly follows some of its text, or until plain text follows a
// closing brace. A closing brace followed by a control word of the same
// decoration ("}{\i ") continues the run in the next group; an opening brace
// or a line break drops the text pending since the last backslash, brace or
// gathered piece; text that no delimiter follows before the end is not
// gathered; "\ulnone" does not end an underlined run. The run loses its
// leading spaces.
//
// Before the scan, "\endash " becomes "-" and the escapes of text characters
// become the characters (see decodeTextEscapes), so that "caf\'e9" comes out
// as "café" and "Don\rquote t" as "Don’t".
//
// No operation raises an error for any input text: a text without a
// decorated run gives decoration type 0 and an empty run.
#include <QString>

namespace quillo::reference::RTFParser {

// Decoration types, the format codes of FormattedString.
inline constexpr qint32 kNotDecorated = 0;
inline constexpr qint32 kItalic = 1;
inline constexpr qint32 kUnderline = 2;

// Starts a new scan of `str`, writes the first decorated run (or "") back
// into `str` and returns its decoration type (0 when there is none).
qint32 getDecoratedRTFComponent(QString& str);

// The next decorated run of the current scan, leading spaces removed; ""
// when there is none.
QString getNextDecoratedRTFComponent();

// The escapes of text characters in `rtf` replaced by the characters:
//   \uN            the UTF-16 unit N (a negative N counts from 65536), its
//                  fallback skipped: one character, or as many as the \ucN
//                  in force in the group says ("\'hh" counts as one)
//   \'hh           the Windows-1252 character hh; "\'5c", "\'7b" and "\'7d"
//                  (backslash and braces) stay escaped
//   \lquote \rquote \ldblquote \rdblquote \emdash   (with the space that
//                  ends them) ‘ ’ “ ” —
//   \~             the no-break space U+00A0
// Where such an escape directly follows a control word ("\i\'e9t"), a space
// goes in front of the character so that the control word stays ended:
// "\i ét". Everything else is left as it stands ("\\", "\{", "\}" included).
QString decodeTextEscapes(const QString& rtf);

}  // namespace quillo::reference::RTFParser
