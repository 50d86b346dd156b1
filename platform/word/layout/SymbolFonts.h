#pragma once
// The characters that text in a symbol font stands for. Symbol and Wingdings
// have no Unicode cmap of their own: a document names a code of the font's
// code page, written either as the byte itself (0x20-0xFF) or in the private
// use range U+F020-U+F0FF that Word writes for such fonts (a list bullet
// U+F0B7 in Symbol, U+F0A7 and U+F0D8 in Wingdings, a w:sym w:char="F0FC").
// The layout draws, and a printed PDF carries, the Unicode character the
// font's chart shows at that code; the document keeps its own codes.
//
// Example: `symbolFontText("Symbol", QString(QChar(0xF0B7)))` is "•";
// `symbolFontText("Wingdings", "\xFC")` is "✓"; any text in "Arial" is
// answered as it is.
#include <QString>

namespace quillo::word::layout {

// Whether family (compared without regard to case) is a symbol font this
// table knows.
bool isSymbolFont(const QString& family);

// text as the characters the symbol font family shows for its codes; text
// itself when family is no symbol font. A code the chart leaves empty, or a
// character outside the font's code page, stays as it is.
QString symbolFontText(const QString& family, const QString& text);

}  // namespace quillo::word::layout
