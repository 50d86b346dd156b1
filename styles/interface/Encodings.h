#pragma once
// The plain data forms in which a style describes itself to the paper
// library: instruction strings (a one-digit code followed by a caption, for
// the start-up dialog's section list and for page headers), style flag
// strings (seven "True"/"False" flags joined by U+0008) and the default
// entries of the style metadata.
//
//     buildInstruction("Abstract")             -> "0Abstract"
//     buildInstruction("Generate © notice", 1) -> "1Generate © notice"
//     buildStyle()                             -> "True␈False␈False␈False␈False␈True␈False"
#include "helpers/word/StyleMetadata.h"
#include "platform/automation/Dictionary.h"
#include "styles/interface/HeadingCodec.h"

#include <QString>

namespace quillo::styles {

// The separator of style flag strings and of the alternatives of a kind-2
// section caption.
inline constexpr QChar kFlagSeparator = QChar(0x0008);

// The decimal text of `instruction` followed directly by `caption`.
QString buildInstruction(const QString& caption, qint16 instruction = 0);
// The page-header string: same form, the code is the header layout.
QString buildPageHeader(const QString& caption, qint16 instruction);

// A style's default heading: centred and double spaced.
inline constexpr HeadingFlags kDefaultStyleFlags{.center = true, .doubleSpace = true};
// The heading-settings string of `flags`.
QString buildStyle(const HeadingFlags& flags = kDefaultStyleFlags);

// A section instruction as the start-up dialog reads it: the first
// character is the kind (0 box, 1 dependent box, 2 three alternatives, 3
// hidden), the rest the caption.
struct SectionInstruction {
    int kind = 0;
    QString caption;
    // The caption shown for a citation option (0 in-text, 1 footnotes,
    // 2 endnotes): for kind 2 the option's alternative, else the caption.
    QString captionFor(int citationOption) const;
};
// Error 13 when the first character is not a digit.
SectionInstruction parseInstruction(const QString& instruction);

// Metadata keys with integer names, with their meaning (StyleMetadata.h).
using metadata::Flag;
using enum metadata::Flag;

// Adds the generic defaults to an empty metadata collection, with the
// collection's own Add (error 457 when a key is already there): the six
// margins at "72" points, then the integer keys 1, 11, 12, 2, 3, 8, 9, 10, 0.
void setDefaultMetadataSettings(Dictionary& metadata);

// Sets an entry: a key already present keeps its place and gets the value.
void setMetadata(Dictionary& metadata, const Variant& key, const Variant& value);

// A metadata flag reads as set only when its text is exactly "True".
bool metadataFlag(const Dictionary& metadata, const Variant& key);

}  // namespace quillo::styles
