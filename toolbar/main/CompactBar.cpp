// The entry class's compact form of the product's command bar: Word draws the
// bar, and this code sets its sizes, pictures, tooltips and menu item.
#include "toolbar/main/Main2.h"

#include "common/runtime/LoadImageFromResource.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/Error.h"
#include "platform/host/CommandBars.h"
#include "platform/dialogs/Dialogs.h"
#include "toolbar/Library.h"
#include "toolbar/painting/Menu.h"
#include "toolbar/utilities/ButtonFaces.h"
#include "toolbar/utilities/ToolbarUtilities.h"

#include <QCoreApplication>

namespace quillo::toolbar {

namespace {

const Module kModule("Main2");

// The compact bar's button size and the bar's controls it singles out.
constexpr int kCompactButtonSize = 22;
constexpr int kDropDownControl = 1;
constexpr int kAdvertisementSlot = 16;
const QString kShrinkItemCaption = QStringLiteral("&Shrink Toolbar");

host::CommandBarPtr compactBar()
{
    host::CommandBarPtr bar = ToolbarUtilities::CommandBar();
    if (!bar)
        throw Error::objectNotSet(QStringLiteral("Main2"));
    return bar;
}

}  // namespace

void Main2::ProcessSlimlineToolbar()
{
    Frame f(context(), kModule, "ProcessSlimlineToolbar", {}, this);
    bool ribbonMode = false;
    if (!f.run([&] { ribbonMode = CommonWordInteractionFunctions::isWord2007OrLater(context()); }) || ribbonMode)
        return;
    host::CommandBarPtr bar;
    bool outlook = false;
    bool needsShrinking = false;
    // The toolbars go before the flag is set: later calls leave them alone.
    f.run([&] { RemoveAllToolbars(); }) && f.run([&] { mSmallToolbar = true; }) && f.run([&] { bar = compactBar(); }) &&
        f.run([&] { outlook = isOutlookDocument(); });
    if (f.left())
        return;
    if (outlook) {
        f.run([&] { bar->setVisible(false); });
        return;
    }
    f.run([&] { mHasShrunkToolbar = true; }) && f.run([&] { bar->setVisible(true); }) &&
        f.run([&] { needsShrinking = bar->Controls()->Item(kDropDownControl)->Height() > kCompactButtonSize; }) &&
        f.run([&] { bar->setProtection(host::msoBarNoProtection); }) && f.run([&] {
            if (needsShrinking)
                bar->Controls()->Item(kAdvertisementSlot)->Delete();
        }) &&
        f.run([&] { ProcessSlimlineButtons(needsShrinking); }) &&
        f.run([&] { bar->setProtection(host::msoBarNoCustomize); }) && f.run([&] {
            bar.reset();
            UpdateQuilloXRayIcon();
        });
}

void Main2::ProductNameChangedForWord2003AndEarlier(const QString& productName)
{
    Frame f(context(), kModule, "ProductNameChangedForWord2003AndEarlier", {{"productName", productName}}, this);
    f.run([&] { ToolbarUtilities::ProductNameChanged(productName); }) && f.run([&] {
        Menu menu;
        menu.ProductNameChanged(productName);
    }) &&
        f.run([&] { ProcessSlimlineToolbar(); }) && f.run([&] {
            const std::shared_ptr<Dictionary> toolbars = mRegistry.toolbars();
            if (!toolbars)
                return;
            const VariantArray items = toolbars->Items();
            for (const Variant& item : items.values())
                if (item.isObject() && item.object())
                    ToolbarRegistry::castToToolbar(item)->Redraw();
        });
}

void Main2::ProcessSlimlineButtons(bool needsShrinking)
{
    Frame f(context(), kModule, "ProcessSlimlineButtons", {{"needsShrinking", needsShrinking}}, this);
    host::CommandBarControlsPtr controls;
    f.run([&] { controls = compactBar()->Controls(); }) && f.run([&] {
        if (needsShrinking)
            ShrinkDropDownMenu(controls->Item(kDropDownControl));
    }) &&
        f.run([&] {
            const int n = controls->Count();
            for (int i = 2; i <= n; ++i) {
                const host::CommandBarControlPtr button = controls->Item(i);
                if (needsShrinking) {
                    button->setHeight(kCompactButtonSize);
                    button->setWidth(kCompactButtonSize);
                }
                button->setTooltipText(ToolbarUtilities::tooltipText(qint16(i), true));
            }
        }) &&
        f.run([&] {
            // A face that cannot be pasted was reported by its own call; the
            // next position is taken.
            if (needsShrinking) {
                const int n = controls->Count();
                for (int i = 2; i <= n; ++i)
                    resumeNext([&] { PaintSlimlineToolbarIcon(qint16(i)); });
            } else {
                resumeNext([&] { PaintSlimlineToolbarIcon(2); });
            }
        }) &&
        f.run([&] {
            controls.reset();
            // The changed bar repaints before the caller goes on.
            QCoreApplication::processEvents();
        });
}

void Main2::PaintSlimlineToolbarIcon(qint16 index)
{
    Frame f(context(), kModule, "PaintSlimlineToolbarIcon", {{"index", index}}, this);
    f.run([&] {
        const host::CommandBarPtr bar = compactBar();
        // A control Word dropped for lack of room keeps its face.
        if (bar->Controls()->Item(index)->isPriorityDropped())
            return;
        const std::shared_ptr<Picture> picture =
            LoadResGifJpgBmp(context(), qint16(ToolbarUtilities::pictureIndex(index, true)));
        ToolbarUtilities::SetButtonIcon(*bar->Controls()->Item(index), picture);
    });
}

void Main2::ShrinkDropDownMenu(const host::CommandBarControlPtr& Ctrl)
{
    Frame f(context(), kModule, "ShrinkDropDownMenu", {}, this);
    if (!f.run([&] {
            if (!Ctrl)
                throw Error::objectNotSet(QStringLiteral("ShrinkDropDownMenu"));
            Ctrl->setHeight(kCompactButtonSize);
        }))
        return;
    // A failure while looking for the item is told, and ends it.
    try {
        for (const host::CommandBarControlPtr& item :
             compactBar()->Controls()->Item(kDropDownControl)->Controls()->all())
            if (item->Caption() == kShrinkItemCaption) {
                item->setVisible(false);
                return;
            }
    } catch (const std::exception&) {
        host::msgBox(currentFailure().description, host::vbOKOnly);
    }
}

}  // namespace quillo::toolbar
