// The entry being typed and what the form's buttons do with it: an entry
// field's change reaching it, the command buttons' one click table (fold,
// remove, store, insert, paste, close), the Clear button, and the action
// buttons' states, captions and tooltips. What storing, inserting, removing
// and clearing do is FootnoteActions'.
#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordWindowFunctions.h"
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

const QString kNewButtonTip = QStringLiteral("Click to start a new reference entry");

constexpr qint32 kReasonColor = forms::rgb(192, 0, 0);
constexpr qint32 kInstructionsColor = forms::rgb(0, 0, 0);

}  // namespace

void FootnoteForm::connectInsertEvents()
{
    for (const int i : mCommandButton.indexes()) {
        const auto index = qint16(i);
        forms::onClick(mCommandButton(i), [this, index] { CommandButton_Click(index); });
        forms::onMouseMove(mCommandButton(i), [this, index](int, int, int, int) { CommandButton_MouseMove(index); });
    }
    forms::onClick(mNewButton, [this] { NewButton_Click(); });
    forms::onMouseMove(mNewButton, [this](int, int, int, int) { showTooltipSafely(kNewButtonTip); });
    forms::onMouseMove(this, [this](int, int, int, int) { Form_MouseMove(); });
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

void FootnoteForm::CommandButton_Click(qint16 index)
{
    Frame f(context(), kModule, "CommandButton_Click", {{"index", index}}, this);
    f.run([&] {
        QPushButton* button = mCommandButton(index);
        if (!CommonUIFunctions::SimulateCommandButtonClick(context(), button, mTakeFocusButton))
            return;
        setInsertedCaption(false);
        // What each command button does: fold the form, remove, store or
        // insert the entry, take in the clipboard's reference, or close.
        static const QHash<QString, TagHandler> clicks = {
            {QStringLiteral("HidePreviewFrameButton"), [](FootnoteForm& f) { f.HidePreviewFrameButton_ClickImpl(); }},
            {QStringLiteral("HideReferenceListButton"), [](FootnoteForm& f) { f.HideReferenceListButton_ClickImpl(); }},
            {QStringLiteral("RemoveButton"), [](FootnoteForm& f) { f.actions().remove(f.actionRows()); }},
            {QStringLiteral("CloseButton"), [](FootnoteForm& f) { f.HideForm(kHideFormCommand); }},
            {QStringLiteral("BibliographyPasteButton"), [](FootnoteForm& f) { f.ProcessClipboardPaste(); }},
            {QStringLiteral("FootnotePasteButton"), [](FootnoteForm& f) { f.ProcessClipboardPaste(); }},
            {QStringLiteral("InsertAndCloseButton"),
             [](FootnoteForm& f) {
                 if (f.actions().insert()) {
                     f.HideForm(kHideFormCommand);
                     CommonWordWindowFunctions::ActivateActiveDocumentWindow(context());
                 }
             }},
            {QStringLiteral("InsertButton"),
             [](FootnoteForm& f) {
                 if (f.actions().insert()) {
                     f.setInsertedCaption(true);
                     // The caret stands after the new citation now.
                     f.updatePreviewPanes(true, false);
                 }
             }},
            {QStringLiteral("UpdateButton"), [](FootnoteForm& f) { f.actions().update(); }},
        };
        const QString tag = CommonFormProcessingFunctions::GetTag(context(), button, false);
        if (const TagHandler handler = clicks.value(tag))
            handler(*this);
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

void FootnoteForm::Form_MouseMove()
{
    Frame f(context(), kModule, "Form_MouseMove", {}, this);
    f.run([&] { buttonTooltip()->Hide(); });
}

void FootnoteForm::NewButton_Click()
{
    Frame f(context(), kModule, "NewButton_Click", {}, this);
    f.run([&] {
        if (!CommonUIFunctions::SimulateCommandButtonClick(context(), mNewButton, mTakeFocusButton))
            return;
        setInsertedCaption(false);
        actions().clear(true);
    });
}

bool FootnoteForm::widgetChangeHandler(bool isKeyField, qint16 index, const QString& value,
                                       const forms::IDefaultMember* theSecondControl)
{
    bool taken = false;
    Frame f(context(), kModule, "widgetChangeHandler", {{"isKeyField", isKeyField}, {"index", index}, {"value", value}},
            this);
    f.run([&] {
        if (suppressUpdatePreviewPanes || (theSecondControl && suppressReferenceListViewChange))
            return;
        actions().fieldChanged(isKeyField, index, value);
        taken = true;
    });
    return taken;
}

bool FootnoteForm::clickUpdate()
{
    bool result = false;
    Frame f(context(), kModule, "clickUpdate", {}, this);
    f.run([&] { result = UpdateButton()->isEnabled() ? actions().update() : true; });
    return result;
}

}  // namespace quillo::reference
