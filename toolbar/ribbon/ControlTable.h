#pragma once
// The ribbon handler's controls as data: one row per control number (0 to
// 26; 3 and 4 have none), the picture number and the command behind each
// number. The control number names a control everywhere: its XML id is "KwP"
// and the number ("KwP5"), a picture Word loads by name carries the bare
// number ("5"), and the callbacks turn an id back into the number.
//
//     const ControlRow* row = controlRow(16);     // "Go to Quick Bookmark", large, imageMso "BookmarkInsert"
//     commandOf(9) == "ApplyHeading1Format"
#include <QString>
#include <QtGlobal>

#include <span>

namespace quillo::ribbon {

inline constexpr qint32 kFirstControl = 0;
inline constexpr qint32 kLastControl = 26;
inline constexpr qint32 kControlSlots = kLastControl + 1;

// Numbers the callbacks single out.
inline constexpr qint32 kApplyControl = 0;
inline constexpr qint32 kConfigureControl = 1;
inline constexpr qint32 kGotoQuickBookmarkControl = 16;
inline constexpr qint32 kUserManualControl = 19;
inline constexpr qint32 kXRayControl = 23;
inline constexpr qint32 kUseControl = 26;

// Where a control's picture comes from.
enum class PictureSource {
    ByCallback,      // getImage: the Apply picture (the product labels)
    LoadedByNumber,  // image = the bare number, through the loadImage callback
    BuiltIn,         // imageMso: one of Office's own pictures
};

struct ControlRow {
    qint32 number;
    const char* element;  // "button" or "toggleButton"
    const char* label;    // nullptr: the product label, asked for by getLabel
    const char* size;     // "large", or nullptr for the small size
    PictureSource picture;
    const char* imageMso;  // the built-in picture's name, for PictureSource::BuiltIn
    const char* keyTip;    // nullptr: none
    bool labelShown;       // false writes showLabel="false"
    const char* text;      // the help text as stored: description and supertip
};

// The 25 rows, in the order of their numbers.
std::span<const ControlRow> controlRows();
// The row of a control number; nullptr for a number without one.
const ControlRow* controlRow(qint32 number);

// The pictures: the "CUSTOM" resource number shown by each control, 0 for
// none. Slots 0 and 26 hold the Apply picture number given.
void fillPictureTable(qint16 (&table)[kControlSlots], qint16 applyPicture);
// The command a click on each control runs ("" for 3 and 4).
void fillCommandTable(QString (&table)[kControlSlots]);

// The Apply picture: 102 for the product's own name, exactly "QuilloPaper"
// (case-sensitive), 318 for any other name.
inline constexpr qint16 kOwnApplyPicture = 102;
inline constexpr qint16 kOtherApplyPicture = 318;

}  // namespace quillo::ribbon
