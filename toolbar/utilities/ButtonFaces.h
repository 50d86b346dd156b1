#pragma once
// ToolbarUtilities, button-face part: puts a picture on a button of Word's
// command bars as its face. The direct route sets the button's picture and,
// beside it, the mask of its pure-blue areas, so that they stay transparent;
// the paste route gives the button a copy whose pure-blue areas have the menu
// colour, as a pasted face, which takes no mask. Word 2000 takes the paste
// route from the start; a failure of the direct route falls back on it. The
// face goes straight to the button: the user's clipboard is never touched.
//
//     ToolbarUtilities::SetButtonIcon(*control, LoadResGifJpgBmp(context(), 202));
#include "platform/graphics/Picture.h"
#include "platform/host/ButtonFace.h"

#include <memory>

namespace quillo::toolbar::ToolbarUtilities {

// True on Word 2000, where faces are pasted from the start.
bool usePasteFaceWorkaround();
// Puts `icon` on `button`; `icon` stays usable. The caller learns nothing of
// the outcome: a face that cannot be set by either route leaves the button
// as it was.
void SetButtonIcon(host::IButtonFace& button, const std::shared_ptr<Picture>& icon);

}  // namespace quillo::toolbar::ToolbarUtilities
