#pragma once
// Menu: keeps the captions of the product's drop-down menu (control 1 of the
// product's command bar, a pop-up) in step: its title and the items that
// carry the product name, the items that follow the document's output type
// and the hover-dictionary switch, and the user-manual item, which offers
// Find while the manual is the active document.
//
//     Menu menu;
//     menu.ProductNameChanged(QStringLiteral("QuilloPaper"));   // title "quillopaper", items 18 and 19
//     menu.ToggleFootnoteEndnoteUI();    // items 1, 2 and 20 from the captions
//     menu.Activate();                   // the mouse grab released, then the manual item
//
// It keeps no state: every member looks the bar up again. Items counted
// from 1: 1 insert, 2 paste, 18 apply, 19 configure, 20 the hover
// dictionary. Failures go to the layer with module "Menu"; the two caption
// updates end silently at any failure (items already set stay set), and the
// product's icon is set with every failure ignored.
#include "common/errortrap/rirProtector.h"
#include "platform/host/CommandBars.h"

#include <QString>

namespace quillo::toolbar {

class Menu final : public ModuleVariables {
public:
    // Items 1, 2 and 20 from insertCaption, pasteCaption and xrayCaption
    // (menu forms); nothing with no document open.
    void ToggleFootnoteEndnoteUI();
    // The title in lower case, item 18 "&Apply <name> to this document..."
    // with the product's icon, item 19 "C&onfigure <name>..."; nothing with
    // no document open.
    void ProductNameChanged(const QString& productName);
    // Right after the menu dropped: the mouse grab released, then the
    // user-manual item.
    void Activate();

    void dumpModuleVariables(DumpVariables&) const override {}

private:
    void setMenuCaption(const host::CommandBarControlPtr& control, const QString& newCaption);
    // The product's icon as the button's face; no icon, no change.
    void setIconForProduct(const host::CommandBarControlPtr& button);
    void HackToKeepMenuDroppedWhenMousingOverToolbarButtons();
    // "Open User &Manual" to "&Find..." while the manual is active, back
    // otherwise.
    void ToggleManualUI();
    // The first item captioned exactly `oldStr` ("&" and case included) gets
    // `targetStr`; nothing without one.
    void setMenuItemCaption(const QString& targetStr, const QString& oldStr);
};

}  // namespace quillo::toolbar
