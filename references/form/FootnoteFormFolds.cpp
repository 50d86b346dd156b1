// The two folds of the reference form (the preview panes and the reference
// list), their tooltips, and the compact layout of the first activation.
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/forms/ListView.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "references/Library.h"
#include "references/form/FootnoteForm.h"
#include "references/subforms/RTFBoxWrapper.h"
#include "services/tooltip/Tooltip.h"

#include <QLabel>
#include <QPushButton>

namespace quillo::reference {

namespace {

const Module kModule("FootnoteForm");

// The screen heights, in twips, of the two low resolutions: 600 and 480
// pixels at 15 twips a pixel.
constexpr int kScreen600 = 9000;
constexpr int kScreen480 = 7200;

std::shared_ptr<tooltip::IMain2> formTooltip()
{
    auto tip = CommonPropertyFunctions::tooltip(context());
    if (!tip)
        throw Error::objectNotSet(QString::fromLatin1(FootnoteForm::kFormName));
    return tip;
}

RTFBoxWrapper& requiredPane(const std::shared_ptr<RTFBoxWrapper>& pane)
{
    if (!pane)
        throw Error::objectNotSet(QString::fromLatin1(FootnoteForm::kFormName));
    return *pane;
}

}  // namespace

void FootnoteForm::HidePreviewFrameButton_ClickImpl()
{
    Frame f(context(), kModule, "HidePreviewFrameButton_ClickImpl", {}, this);
    f.run([&] {
        const bool makeVisible = !requiredPane(mRtfBox[0]).visible();
        for (const auto& pane : mRtfBox)
            requiredPane(pane).setVisible(makeVisible);
        formTooltip()->Hide();
        TogglePreviewPaneTooltip(makeVisible, QStringLiteral("Preview details"));
        HidePreviewFrameButton()->setIcon(
            mImageList.value(makeVisible ? QStringLiteral("solidUpArrow") : QStringLiteral("solidDownArrow")));
        const float offset = float(forms::heightTwips(mRichTextBox(0)) +
                                   forms::heightTwips(mChooseOutputComboBoxMouseMoveHack) + 6 * forms::kTwipsPerPixel);
        ShiftVisibleControls(makeVisible, offset, mReferenceControls);
    });
}

void FootnoteForm::HideReferenceListButton_ClickImpl()
{
    Frame f(context(), kModule, "HideReferenceListButton_ClickImpl", {}, this);
    f.run([&] {
        const bool makeVisible = mReferenceListView->isHidden();
        mReferenceListView->setVisible(makeVisible);
        formTooltip()->Hide();
        TogglePreviewPaneTooltip(makeVisible, QStringLiteral("Reference Database details"));
        HideReferenceListButton()->setIcon(
            mImageList.value(makeVisible ? QStringLiteral("solidUpArrow") : QStringLiteral("solidDownArrow")));
        // Two thirds of a pixel beyond the list's height.
        const float offset = float(forms::heightTwips(mReferenceListView)) + 0.6666667f * forms::kTwipsPerPixel;
        ShiftVisibleControls(makeVisible, offset, mButtons);
    });
}

void FootnoteForm::TogglePreviewPaneTooltip(bool visible, const QString& str)
{
    Frame f(context(), kModule, "TogglePreviewPaneTooltip", {{"visible", visible}, {"str", str}}, this);
    f.run([&] {
        const QString prefix = visible ? QStringLiteral("Hide ") : QStringLiteral("Show ");
        formTooltip()->Show(forms::handleOf(this), prefix + str);
    });
}

void FootnoteForm::Form_Activate()
{
    Frame f(context(), kModule, "Form_Activate", {}, this);
    f.run([&] { HandleLowResolutionMonitors(); });
}

void FootnoteForm::HandleLowResolutionMonitors()
{
    Frame f(context(), kModule, "HandleLowResolutionMonitors", {}, this);
    f.run([&] {
        if (calledOnce)
            return;
        calledOnce = true;
        const int height = screenHeightTwips();
        if (height == kScreen600) {
            HideReferenceListButton_ClickImpl();
            move(x(), 0);
        } else if (height == kScreen480) {
            HideReferenceListButton_ClickImpl();
            HidePreviewFrameButton_ClickImpl();
            move(x(), 0);
        }
    });
}

}  // namespace quillo::reference
