// The reference form as the controller and the subform utilities reach it:
// its outer frame, showing and hiding it, closing it from the title bar and
// unloading it.
#include "addin/ProductInfo.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/ui/ListViewColumnResizer.h"
#include "helpers/ui/LoadedForms.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/VbConvert.h"
#include "platform/forms/ScreenFit.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "references/Library.h"
#include "references/Product.h"
#include "references/controller/KwRefController.h"
#include "references/form/FootnoteForm.h"
#include "references/form/FormController.h"
#include "references/frames/EntryFrames.h"
#include "references/inserters/ReferenceInserter.h"
#include "references/subforms/RTFBoxWrapper.h"
#include "references/subforms/ReferenceFrameProxy.h"
#include "references/subforms/RevizeRodeziroOptionsForm.h"
#include "services/tooltip/Tooltip.h"

namespace quillo::reference {

namespace {

const Module kModule("FootnoteForm");

}  // namespace

float FootnoteForm::Height() const { return float(forms::windowHeightTwips(this)); }
float FootnoteForm::Left() const { return float(forms::leftTwips(this)); }
float FootnoteForm::Top() const { return float(forms::topTwips(this)); }
float FootnoteForm::Width() const { return float(forms::windowWidthTwips(this)); }
qint32 FootnoteForm::hWnd() const { return forms::handleOf(const_cast<FootnoteForm*>(this)); }
bool FootnoteForm::Visible() const { return isVisible(); }

void FootnoteForm::ShowForm(bool showHuntForm)
{
    Frame f(context(), kModule, "ShowForm", {{"showHuntForm", showHuntForm}}, this);
    f.run([&] {
        setWindowTitle(toCaption());
        auto info = productInfo();
        if (!info)
            throw Error::objectNotSet(QString::fromLatin1(kFormName));
        CommonUIFunctions::SetFormIcon(context(), this, info->TopLeftFormIcon());
    }) &&
        f.run([&] {
            if (isVisible()) {
                setInsertedCaption(false);
            } else {
                if (ReInitialize())
                    initializeKwDbOptions();
                SyncModelToReferenceType(true);
                // Shown afresh, the form opens on the new entry of the kind
                // last used: the reference inserted or chosen before stays
                // in the list, changed only by its own Update.
                if (!isCurrentUnsavedEntrySelected())
                    ReferenceListView_SimulateClick(1, true);
                PositionWindow();
            }
        }) &&
        f.run([&] {
            // Modeless and without owner: the document window stays usable.
            const bool shown = isVisible();
            Show(0, nullptr);
            // The placement guessed the title bar: once the window manager
            // has framed the form, a frame that sticks out of the screen (its
            // button row at the bottom) moves inside.
            if (!shown)
                forms::keepOnScreenWhenFramed(*this);
            // The caret may have moved since the form was last shown.
            updatePreviewPanes(true, false);
            raise();
            activateWindow();
            if (!mFrameContainer)
                throw Error::objectNotSet(QString::fromLatin1(kFormName));
            mFrameContainer->SetFocus();
        }) &&
        f.run([&] {
            if (showHuntForm)
                SearchButtonClickImpl(false, false);
        });
}

void FootnoteForm::HideForm(qint16 command)
{
    Frame f(context(), kModule, "HideForm", {{"command", command}}, this);
    // Each step runs even when an earlier one failed.
    resumeNext([&] {
        auto tip = CommonPropertyFunctions::tooltip(context());
        if (tip)
            tip->Hide();
    });
    resumeNext([&] { HideSubform(command); });
    resumeNext([&] { HideRevizeRodeziroOptionsForm(); });
    resumeNext([&] { formController()->writeToPermanentStorage(); });
    resumeNext([&] { hide(); });
}

void FootnoteForm::HideSubform(qint32 command)
{
    Frame f(context(), kModule, "HideSubform", {{"command", command}}, this);
    f.run([&] { requiredFrameProxy().HideSubform(vb::CInt(Variant(command))); });
}

ReferenceFrameProxy& FootnoteForm::requiredFrameProxy() const
{
    if (!mReferenceFrameProxy)
        throw Error::objectNotSet(QString::fromLatin1(kFormName));
    return *mReferenceFrameProxy;
}

void FootnoteForm::Form_QueryUnload(bool& cancel, UnloadMode mode)
{
    const auto UnloadMode = qint16(mode);
    Frame f(context(), kModule, "Form_QueryUnload", {{"UnloadMode", UnloadMode}}, this);
    f.run([&] {
        // The title bar's close box hides the form as Close does; a close
        // by the library goes ahead.
        if (mode == forms::PopupForm::UnloadMode::ControlMenu) {
            cancel = true;
            HideForm(kHideFormCommand);
        }
    });
}

void FootnoteForm::Form_Unload(bool&)
{
    Frame f(context(), kModule, "Form_Unload", {}, this);
    f.run([&] {
        mRtfBox[0].reset();
        mRtfBox[1].reset();
    });
    resumeNext([&] {
        if (mFrameContainer) {
            QWidget* control = mFrameContainer->widget();
            control->setParent(nullptr);
            control->deleteLater();
        }
    });
    resumeNext([&] {
        mReferenceFrameProxy.reset();
        mFrameContainer.reset();
    });
    resumeNext([&] {
        mReferenceControls.clear();
        mButtons.clear();
    });
    resumeNext([&] { mListViewColumnResizer.reset(); });
    resumeNext([&] {
        if (mRevizeRodeziroOptionsForm) {
            mRevizeRodeziroOptionsForm->Unload();
            mRevizeRodeziroOptionsForm = nullptr;
        }
    });
    resumeNext([&] { ReferenceInserter::Terminate(); });
}

}  // namespace quillo::reference
