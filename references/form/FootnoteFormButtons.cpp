// The reference form's preview refresh, the states and captions of its
// action buttons, the Remove and Clear actions, and the command buttons'
// and check boxes' clicks and tooltips.
#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/ui/ListViewColumnResizer.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/ListView.h"
#include "platform/forms/WindowHandles.h"
#include "references/Library.h"
#include "references/controller/KwRefController.h"
#include "references/form/FootnoteActions.h"
#include "references/form/FormController.h"
#include "references/form/FootnoteForm.h"
#include "references/model/KwRefModel.h"
#include "references/subforms/RTFBoxWrapper.h"
#include "services/tooltip/Tooltip.h"

#include <QCheckBox>
#include <QHash>
#include <QPushButton>

namespace quillo::reference {

namespace {

const Module kModule("FootnoteForm");

std::shared_ptr<tooltip::IMain2> buttonTooltip()
{
    auto tip = CommonPropertyFunctions::tooltip(context());
    if (!tip)
        throw Error::objectNotSet(QString::fromLatin1(FootnoteForm::kFormName));
    return tip;
}

// The field that keys an entry of each kind (its record slot 0, 0, 0, 5, 1):
// without it nothing can be added or inserted.
QString keyFieldName(qint32 kind)
{
    static const QStringList names = {QStringLiteral("Title"), QStringLiteral("Title"), QStringLiteral("Title"),
                                      QStringLiteral("Website"), QStringLiteral("sender")};
    return isReferenceKind(kind) ? names.at(kind) : names.at(0);
}

// Why Add, Insert and "Insert and Close" are off; "" while they are on.
QString insertBlockedReason(qint32 kind, bool keyFilled, bool supported)
{
    if (!supported)
        return QStringLiteral("The chosen style has no template for this kind of reference: choose another kind");
    if (!keyFilled)
        return QStringLiteral("Enter the %1 to add or insert this reference").arg(keyFieldName(kind));
    return QString();
}

constexpr qint32 kReasonColor = forms::rgb(192, 0, 0);
constexpr qint32 kInstructionsColor = forms::rgb(0, 0, 0);

}  // namespace

void FootnoteForm::updatePreviewPanes(bool updateFootnote, bool updateBibliography)
{
    Frame f(context(), kModule, "updatePreviewPanes",
            {{"updateFootnote", updateFootnote}, {"updateBibliography", updateBibliography}}, this);
    f.run([&] {
        if (suppressUpdatePreviewPanes)
            return;
        suppressUpdatePreviewPanes = true;
        try {
            bool footnote = updateFootnote;
            bool bibliography = updateBibliography;
            if (!mRtfBox[0] || !mRtfBox[1])
                throw Error::objectNotSet(QString::fromLatin1(kFormName));
            mRtfBox[0]->updatePreviewPane(footnote);
            mRtfBox[1]->updatePreviewPane(bibliography);
        } catch (...) {
            suppressUpdatePreviewPanes = false;
            throw;
        }
        suppressUpdatePreviewPanes = false;
    });
}

bool FootnoteForm::shouldOutput(bool isBibliography) const
{
    bool result = false;
    Frame f(context(), kModule, "shouldOutput", {{"isBibliography", isBibliography}}, this);
    f.run([&] {
        const QCheckBox* box = mCheckBox(isBibliography ? 1 : 0);
        // Enabled is all bits set (-1); the value is 0, 1 or 2 (grey).
        const qint32 enabled = box->isEnabled() ? -1 : 0;
        const qint32 value = box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
        result = (enabled & value) != 0;
    });
    return result;
}

void FootnoteForm::ToggleInsertButtons()
{
    Frame f(context(), kModule, "ToggleInsertButtons", {}, this);
    f.run([&] {
        KwRefModel& model = formModel();
        const bool keyFilled = model.KeyIsCompletelyInitialized();
        const bool supported = model.supported();
        const bool enable = keyFilled && supported;
        UpdateButton()->setEnabled(enable);
        InsertButton()->setEnabled(enable && !mInserted);
        InsertAndCloseButton()->setEnabled(enable);
        // The instructions line says why the buttons are off.
        const QString reason = insertBlockedReason(formController()->currentModelType(), keyFilled, supported);
        setAutoSizeCaption(mReferenceInstructionsLabel,
                           reason.isEmpty() ? QString::fromLatin1(kInstructionsCaption) : reason);
        forms::setForeColor(mReferenceInstructionsLabel, reason.isEmpty() ? kInstructionsColor : kReasonColor);
    });
}

void FootnoteForm::ToggleUpdateButton(bool update)
{
    Frame f(context(), kModule, "ToggleUpdateButton", {{"update", update}}, this);
    f.run([&] { UpdateButton()->setText(update ? QStringLiteral("Update") : QStringLiteral("Add")); });
}

void FootnoteForm::setEnableStateOfRemoveButton()
{
    Frame f(context(), kModule, "setEnableStateOfRemoveButton", {}, this);
    f.run([&] {
        const bool isFirstItem = isCurrentUnsavedEntrySelected();
        RemoveButton()->setEnabled(!isFirstItem);
        ToggleUpdateButton(!isFirstItem);
    });
}

void FootnoteForm::updateNewButtonCaption(bool isNewEntry)
{
    Frame f(context(), kModule, "updateNewButtonCaption", {{"isNewEntry", isNewEntry}}, this);
    f.run([&] { mNewButton->setText(isNewEntry ? QStringLiteral("Clear") : QStringLiteral("New")); });
}

void FootnoteForm::setInsertedCaption(bool inserted)
{
    Frame f(context(), kModule, "InsertedCaption", {{"inserted", inserted}}, this);
    f.run([&] {
        if (inserted == mInserted)
            return;
        mInserted = inserted;
        InsertButton()->setText(inserted ? QStringLiteral("Inserted") : QStringLiteral("Insert"));
        ToggleInsertButtons();
    });
}

void FootnoteForm::RemoveButton_Click()
{
    Frame f(context(), kModule, "RemoveButton_Click", {}, this);
    f.run([&] { actions().remove(actionRows()); });
}

void FootnoteForm::NewButton_ClickImpl(bool resetModel)
{
    Frame f(context(), kModule, "NewButton_ClickImpl", {{"resetModel", resetModel}}, this);
    f.run([&] { actions().clear(resetModel); });
}

void FootnoteForm::CloseButton_Click()
{
    Frame f(context(), kModule, "CloseButton_Click", {}, this);
    f.run([&] { HideForm(kHideFormCommand); });
}

void FootnoteForm::CommandButton_Click(qint16 index)
{
    Frame f(context(), kModule, "CommandButton_Click", {{"index", index}}, this);
    f.run([&] {
        QPushButton* button = mCommandButton(index);
        if (!CommonUIFunctions::SimulateCommandButtonClick(context(), button, mTakeFocusButton))
            return;
        setInsertedCaption(false);
        // The buttons that change the form's layout or the list; the others
        // store or insert the entry (commandButtonAction).
        static const QHash<QString, TagHandler> clicks = {
            {QStringLiteral("HidePreviewFrameButton"), [](FootnoteForm& f) { f.HidePreviewFrameButton_ClickImpl(); }},
            {QStringLiteral("HideReferenceListButton"), [](FootnoteForm& f) { f.HideReferenceListButton_ClickImpl(); }},
            {QStringLiteral("RemoveButton"), [](FootnoteForm& f) { f.RemoveButton_Click(); }},
            {QStringLiteral("CloseButton"), [](FootnoteForm& f) { f.CloseButton_Click(); }},
            {QStringLiteral("BibliographyPasteButton"), [](FootnoteForm& f) { f.ProcessClipboardPaste(); }},
            {QStringLiteral("FootnotePasteButton"), [](FootnoteForm& f) { f.ProcessClipboardPaste(); }},
        };
        const QString tag = CommonFormProcessingFunctions::GetTag(context(), button, false);
        if (const TagHandler handler = clicks.value(tag))
            handler(*this);
        else
            commandButtonAction(tag);
    });
}

QString FootnoteForm::getUpdateTooltipStr() const
{
    return UpdateButton()->text() == QLatin1String("Update") ? QStringLiteral("Updates this reference in the database.")
                                                             : QStringLiteral("Adds this reference to the database.");
}

void FootnoteForm::CommandButton_MouseMove(qint16 index)
{
    Frame f(context(), kModule, "CommandButton_MouseMove", {{"index", index}}, this);
    f.run([&] {
        // The buttons that explain themselves while the mouse is over them.
        static const QHash<QString, TagHandler> tips = {
            {QStringLiteral("UpdateButton"),
             [](FootnoteForm& f) { buttonTooltip()->Show(forms::handleOf(&f), f.getUpdateTooltipStr()); }},
            {QStringLiteral("HidePreviewFrameButton"),
             [](FootnoteForm& f) {
                 f.TogglePreviewPaneTooltip(f.requiredRtfBox(0).visible(), QStringLiteral("Preview details"));
             }},
            {QStringLiteral("HideReferenceListButton"),
             [](FootnoteForm& f) {
                 f.TogglePreviewPaneTooltip(!f.mReferenceListView->isHidden(),
                                            QStringLiteral("Reference Database details"));
             }},
            {QStringLiteral("InsertAndCloseButton"),
             [](FootnoteForm& f) { buttonTooltip()->Show(forms::handleOf(&f), f.getTooltipStr(true), false); }},
            {QStringLiteral("InsertButton"),
             [](FootnoteForm& f) { buttonTooltip()->Show(forms::handleOf(&f), f.getTooltipStr(false), false); }},
        };
        const QString tag = CommonFormProcessingFunctions::GetTag(context(), mCommandButton(index), false);
        if (const TagHandler handler = tips.value(tag))
            handler(*this);
    });
}

void FootnoteForm::CheckBox_Click(qint16 index)
{
    Frame f(context(), kModule, "CheckBox_Click", {{"index", index}}, this);
    f.run([&] {
        // Each pane's "Generate this" box and the pane it switches.
        static const QHash<QString, int> panes = {
            {QStringLiteral("FootnoteCheckBox"), 0},
            {QStringLiteral("BibliographyCheckBox"), 1},
        };
        const QString tag = CommonFormProcessingFunctions::GetTag(context(), mCheckBox(index), false);
        if (const auto pane = panes.constFind(tag); pane != panes.cend())
            requiredRtfBox(*pane).enableBox_click();
        updatePreviewPanes(true, true);
    });
}

void FootnoteForm::Form_MouseMove()
{
    Frame f(context(), kModule, "Form_MouseMove", {}, this);
    f.run([&] { buttonTooltip()->Hide(); });
}

RTFBoxWrapper& FootnoteForm::requiredRtfBox(int index) const
{
    const std::shared_ptr<RTFBoxWrapper>& pane = mRtfBox.at(size_t(index));
    if (!pane)
        throw Error::objectNotSet(QString::fromLatin1(kFormName));
    return *pane;
}

}  // namespace quillo::reference
