#include "toolbar/painting/Menu.h"

#include "addin/ProductInfo.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/Error.h"
#include "platform/word/om/Application.h"
#include "toolbar/Library.h"
#include "toolbar/utilities/ButtonFaces.h"
#include "toolbar/utilities/ToolbarUtilities.h"

#include <QWidget>

namespace quillo::toolbar {

namespace {

const Module kModule("Menu");

constexpr int kMenuPopup = 1;
constexpr int kInsertItem = 1;
constexpr int kPasteItem = 2;
constexpr int kApplyItem = 18;
constexpr int kConfigureItem = 19;
constexpr int kXRayItem = 20;
const QString kManualItem = QStringLiteral("Open User &Manual");
const QString kFindItem = QStringLiteral("&Find...");

host::CommandBarControlPtr menuPopup()
{
    host::CommandBarPtr bar = ToolbarUtilities::CommandBar();
    if (!bar)
        throw Error::objectNotSet(QStringLiteral("Menu"));
    return bar->Controls()->Item(kMenuPopup);
}

bool noDocumentOpen() { return CommonWordInteractionFunctions::Documents(context())->Count() == 0; }

}  // namespace

void Menu::ToggleFootnoteEndnoteUI()
{
    Frame f(context(), kModule, "ToggleFootnoteEndnoteUI", {}, this);
    // Any failure ends it silently; items already set stay set.
    resumeNext([&] {
        if (noDocumentOpen())
            return;
        const host::CommandBarControlsPtr items = menuPopup()->Controls();
        items->Item(kInsertItem)->setCaption(ToolbarUtilities::insertCaption(true));
        items->Item(kPasteItem)->setCaption(ToolbarUtilities::pasteCaption(true));
        items->Item(kXRayItem)->setCaption(ToolbarUtilities::xrayCaption(true));
    });
}

void Menu::ProductNameChanged(const QString& productName)
{
    Frame f(context(), kModule, "ProductNameChanged", {{"productName", productName}}, this);
    resumeNext([&] {
        if (noDocumentOpen())
            return;
        const host::CommandBarControlPtr popup = menuPopup();
        popup->setCaption(productName.toLower());
        const host::CommandBarControlsPtr items = popup->Controls();
        setMenuCaption(items->Item(kApplyItem),
                       QStringLiteral("&Apply ") + productName + QStringLiteral(" to this document..."));
        setIconForProduct(items->Item(kApplyItem));
        setMenuCaption(items->Item(kConfigureItem),
                       QStringLiteral("C&onfigure ") + productName + QStringLiteral("..."));
    });
}

void Menu::setMenuCaption(const host::CommandBarControlPtr& control, const QString& newCaption)
{
    Frame f(context(), kModule, "setMenuCaption", {{"newCaption", newCaption}}, this);
    if (!control)
        throw Error::objectNotSet(QStringLiteral("Menu"));
    control->setCaption(newCaption);
}

void Menu::setIconForProduct(const host::CommandBarControlPtr& button)
{
    Frame f(context(), kModule, "setIconForProduct", {}, this);
    resumeNext([&] {
        const std::shared_ptr<addin::IProductInfo> info = ToolbarUtilities::serviceSettings();
        const std::shared_ptr<Picture> icon = info ? info->icon() : nullptr;
        if (!icon || !button)
            return;
        ToolbarUtilities::SetButtonIcon(*button, icon);
    });
}

void Menu::Activate()
{
    Frame f(context(), kModule, "Activate", {}, this);
    f.run([&] { HackToKeepMenuDroppedWhenMousingOverToolbarButtons(); }) && f.run([&] { ToggleManualUI(); });
}

void Menu::HackToKeepMenuDroppedWhenMousingOverToolbarButtons()
{
    Frame f(context(), kModule, "HackToKeepMenuDroppedWhenMousingOverToolbarButtons", {}, this);
    // The mouse grab of whichever widget of the program holds it.
    f.run([&] {
        if (QWidget* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
    });
}

void Menu::ToggleManualUI()
{
    Frame f(context(), kModule, "ToggleManualUI", {}, this);
    f.run([&] {
        if (ToolbarUtilities::inUserManual())
            setMenuItemCaption(kFindItem, kManualItem);
        else
            setMenuItemCaption(kManualItem, kFindItem);
    });
}

void Menu::setMenuItemCaption(const QString& targetStr, const QString& oldStr)
{
    Frame f(context(), kModule, "setMenuItemCaption", {{"targetStr", targetStr}, {"oldStr", oldStr}}, this);
    f.run([&] {
        for (const host::CommandBarControlPtr& item : menuPopup()->Controls()->all())
            if (item->Caption() == oldStr) {
                item->setCaption(targetStr);
                return;
            }
    });
}

}  // namespace quillo::toolbar
