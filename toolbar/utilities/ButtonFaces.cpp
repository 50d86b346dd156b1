#include "toolbar/utilities/ButtonFaces.h"

#include "common/errortrap/rirProtector.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/Error.h"
#include "toolbar/Library.h"
#include "toolbar/painting/IPictureDispUtilities.h"
#include "toolbar/painting/ToolbarUtilities.h"
#include "toolbar/utilities/ToolbarUtilities.h"

namespace quillo::toolbar::ToolbarUtilities {

namespace {

const Module kModule("ToolbarUtilities");

// The direct route: the picture, then its mask. Throws when a step fails.
void setPictureAndMask(host::IButtonFace& button, const std::shared_ptr<Picture>& icon)
{
    if (!icon)
        throw Error::objectNotSet(kModule.name());
    button.setPicture(icon->image());
    const std::shared_ptr<IPictureDispUtilities> maker = converter();
    if (!maker)
        throw Error::objectNotSet(kModule.name());
    const std::shared_ptr<Picture> mask = maker->CreateIPictureDispMask(icon);
    if (!mask)
        throw Error::objectNotSet(kModule.name());
    button.setMask(mask->image());
}

}  // namespace

bool usePasteFaceWorkaround()
{
    return trap(context(), kModule, "usePasteFaceWorkaround", {},
                [] { return CommonWordInteractionFunctions::isWord2000(context()); });
}

void SetButtonIcon(host::IButtonFace& button, const std::shared_ptr<Picture>& icon)
{
    Frame f(context(), kModule, "SetButtonIcon", {{"icon", icon}});
    f.run([&] {
        if (!usePasteFaceWorkaround()) {
            // A failure here is not reported: the paste route follows.
            try {
                setPictureAndMask(button, icon);
                return;
            } catch (const std::exception&) {
                // Not reported: the paste route below gives the button its face.
            }
        }
        // The paste route ignores every failure; without a picture there is
        // nothing to paste.
        if (!icon)
            return;
        resumeNext([&] {
            const std::shared_ptr<Picture> face = ReplaceBackgroundWithMenuColor(icon);
            if (face)
                button.PasteFace(face->image());
        });
    });
}

}  // namespace quillo::toolbar::ToolbarUtilities
