#pragma once
// The heading-settings string: how one heading level looks, as seven flags
// written "True" or "False" and joined by the backspace character (U+0008):
// centred, first line indented, bold, italic, underlined, double spaced,
// extra line of space before. The style libraries write their default
// headings in this form (buildStyle, Encodings.h), the paper parameters keep
// five of them (the chapter title and Heading 1 to Heading 4), and the
// configuration dialog edits them.
//
//     encodeHeading({.center = true, .bold = true, .doubleSpace = true})
//       == "True\bFalse\bTrue\bFalse\bFalse\bTrue\bFalse"
#include <QString>

namespace quillo::styles {

// The separator between the fields of a heading-settings string.
inline constexpr QChar kHeadingSeparator = QChar(8);

struct HeadingFlags {
    bool center = false;
    bool indented = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool doubleSpace = false;
    bool extraLineBefore = false;

    bool operator==(const HeadingFlags&) const = default;
};

// The string of the seven flags, in field order.
QString encodeHeading(const HeadingFlags& flags);

// Reads the flags of a heading-settings string into `flags`. An empty string
// leaves every flag as the caller set it. Each flag becomes true exactly when
// its field is "True" (case matters: "true" reads false); fields after the
// seventh are ignored. A string of fewer than seven fields raises error 9
// (subscript out of range) at the first missing field, after the flags
// before it have taken their new values.
void decodeHeading(const QString& heading, HeadingFlags& flags);

}  // namespace quillo::styles
