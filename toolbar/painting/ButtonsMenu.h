#pragma once
// What the full-size toolbar's buttons ask of the product's drop-down menu
// (control 1 of the product's command bar): its footnote and endnote items
// brought up to date when the menu button is pressed, and its activation
// once Word has dropped it.
//
//     menu->ToggleFootnoteEndnoteUI();   // the press on button 1
//     menu->Activate();                  // after control 1's Execute
//
// `makeButtonsMenu` is the one way the buttons get their menu: the library's
// Menu (toolbar/painting/Menu.h).
#include <memory>

namespace quillo::toolbar {

class IButtonsMenu {
public:
    virtual ~IButtonsMenu() = default;
    // Sets the insert, paste and hover-dictionary items from the active
    // document's output type and the hover-dictionary switch.
    virtual void ToggleFootnoteEndnoteUI() = 0;
    // Releases the mouse capture and sets the user-manual item.
    virtual void Activate() = 0;
};

std::unique_ptr<IButtonsMenu> makeButtonsMenu();

}  // namespace quillo::toolbar
