// The two folds of the reference form (the preview panes and the reference
// list), the moving of the control groups they fold, their tooltips, and the
// compact layout of the first activation.
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/forms/Line.h"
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
    // Back from the document window, the citation pane follows a caret
    // that moved or text that changed, unless the user is editing the pane.
    f.run([&] {
        if (mRtfBox[0] && !mRtfBox[0]->showsWholeCitation() && caretPlace() != mCaretRendered)
            updatePreviewPanes(true, false);
    });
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

void FootnoteForm::ShiftVisibleControls(bool visible, float offset, const QList<QWidget*>& theControls)
{
    Frame f(context(), kModule, "ShiftVisibleControls", {{"visible", visible}, {"offset", offset}}, this);
    f.run([&] {
        const int by = qRound(visible ? offset : -offset);
        for (QWidget* control : theControls) {
            if (auto* line = dynamic_cast<forms::Line*>(control))
                line->setEnds(line->X1(), line->Y1() + by, line->X2(), line->Y2() + by);
            else
                forms::moveTwips(control, forms::leftTwips(control), forms::topTwips(control) + by);
        }
        QPushButton* close = CloseButton();
        const int height = forms::topTwips(close) + forms::heightTwips(close) + 100 +
                           qRound(CommonUIFunctions::getTitleBarHeight(context(), this));
        // The client area is fixed: it takes what the frame leaves of the
        // new outer height.
        const int frame = forms::windowHeightTwips(this) - forms::scaleHeightTwips(this);
        setFixedHeight(forms::twipsToPixels(height - frame));
    });
}

}  // namespace quillo::reference
