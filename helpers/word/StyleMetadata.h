#pragma once
// The entries with whole-number keys in a style's metadata (the collection
// its entry object fills, FormatterMetaData.h): what each key means is
// written here once, and readers ask for a flag by its name. A flag is the
// text "True" or "False"; the styles write every one they have.
//
//     const auto meta = CommonPropertyFunctions::formatMetaData(ctx, QString());
//     if (metadata::isFalse(meta, metadata::kFootnoteNumberSuperscript))
//         ...;  // the note's number in the note text is a full-size numeral
#include "platform/automation/Dictionary.h"

#include <QString>

#include <memory>

namespace quillo::metadata {

enum Flag : qint32 {
    kCenterFrontMatter = 0,           // the "Front Matter" style is centred
    kPageNumberingCentered = 1,       // "False": page numbers at the upper right
    kDoubleSpaceQuotations = 2,       // block quotations double spaced
    kDoubleSpaceReferences = 3,       // bibliography entries double spaced
    kDoubleSpaceTOC = 4,              // the table of contents double spaced
    kFootnoteTextIsTabbed = 5,        // note text indented half an inch, single spaced
    kFootnoteNumberSuperscript = 6,   // "False": the note text's number stands on the line
    kSpaceBeforeReferences = 8,       // a blank line before each bibliography entry
    kSpaceAfterReferences = 9,        // a blank line after each bibliography entry
    kUpdateTOCWithChapterNames = 10,  // the table of contents is given the chapter names
    kPageCanBeCentered = 11,          // the user may centre page numbers
    kPageCanBeAtBottom = 12,          // the user may put page numbers at the bottom
    kPageNotAtBottom = 13,            // "False": page numbers at the bottom
    kDoubleSpaceCaptions = 14,        // table and figure captions double spaced
    kDoubleSpaceTableGrid = 15,       // table cells double spaced
    kDoubleSpaceTableNotes = 16,      // table notes double spaced
};

// An entry as text, by any key (a flag's number or a named entry such as
// "LeftMargin"); empty without metadata, without the entry, or when the
// entry is Empty, Null, an array or an object.
QString entryText(const std::shared_ptr<Dictionary>& meta, const Variant& key);
// The flag's entry as text, as entryText reads it.
QString flagText(const std::shared_ptr<Dictionary>& meta, Flag flag);
// Whether the entry is exactly "True" (or exactly "False"): case counts.
bool isTrue(const std::shared_ptr<Dictionary>& meta, Flag flag);
bool isFalse(const std::shared_ptr<Dictionary>& meta, Flag flag);

}  // namespace quillo::metadata
