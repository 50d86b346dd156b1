#pragma once
// CommonUIFunctions: small services the forms of every library share: the
// form icon, the mouse cursor, trimming a text field, the title-bar height
// and the simulated click of a toggle button.
//
// Each runs under the error-trapping layer of the calling library (module
// "CommonUIFunctions"); its state (the click flag) is the library's own.
#include "platform/automation/LibraryContext.h"

#include <QIcon>
#include <QtGlobal>

#include <memory>

class QAbstractButton;
class QWidget;

namespace quillo {

class Picture;

namespace CommonUIFunctions {

// System cursor numbers SetCursor knows.
namespace cursor {
constexpr qint32 Arrow = 32512, IBeam = 32513, Wait = 32514, Cross = 32515, UpArrow = 32516, SizeNWSE = 32642,
                 SizeNESW = 32643, SizeWE = 32644, SizeNS = 32645, SizeAll = 32646, No = 32648, Hand = 32649,
                 AppStarting = 32650, Help = 32651;
}

// Sets the form's window icon to the picture; failures are ignored, and
// nothing happens when the library runs in the development environment.
void SetFormIcon(LibraryContext& ctx, QWidget* form, const std::shared_ptr<Picture>& icon);
void SetFormIcon(LibraryContext& ctx, QWidget* form, const QIcon& icon);

// A text field (text box, combo box, rich text box) whose text is not empty
// and has spaces at either end gets its text back without them, which runs
// its Change handler; any other field is left alone.
void PreprocessTextField(LibraryContext& ctx, QWidget* field);

// Makes the system cursor with this number (32649 the hand) the mouse
// cursor over the control under the mouse, until the mouse leaves that
// control; answers the handle of the cursor shown there before (handles are
// the cursor numbers). An unknown number changes nothing.
qint32 SetCursor(LibraryContext& ctx, qint32 cursorNumber);

// The form's title-bar height in twips: its outer height less its inner
// height (Height - ScaleHeight).
float getTitleBarHeight(LibraryContext& ctx, QWidget* form);

// The click of a toggle button (a command button kept as a checked state)
// reset: moves the focus to takeFocusButton and unchecks theButton, whose
// Click handler then runs again; a call made from that handler while the
// reset is under way answers false and does nothing. Otherwise true.
// Failures are ignored.
bool SimulateCommandButtonClick(LibraryContext& ctx, QAbstractButton* theButton, QWidget* takeFocusButton);

}  // namespace CommonUIFunctions
}  // namespace quillo
