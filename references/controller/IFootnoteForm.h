#pragma once
// IFootnoteForm: the reference form ("FootnoteForm") as the reference
// controller and the library's other classes reach it; the drop and paste
// import sees only its IImportForm part. The form is made by
// the factory the form's own code installs (Collaborators.h); the library's
// form accessor there makes it on first use, hidden (footnoteForm).
//
//     footnoteForm()->FrameSettings(0, settings, displayIndex, keyIndex, slots, keyToIndex);
//     footnoteForm()->HideForm(kHideFormCommand);
#include "platform/automation/Dictionary.h"
#include "platform/automation/Variant.h"
#include "references/paste/IImportController.h"

#include <QString>

#include <functional>
#include <memory>

namespace quillo::forms {
class IDefaultMember;
}

namespace quillo::reference {

class KwRefFormatterSettings;

// HideForm's command when the controller lets go of its document: hide the
// tooltip, the entry frames' subforms and the database options dialog, write
// the local database file and hide the form, each step failing alone.
inline constexpr qint16 kHideFormCommand = 1;

class IFootnoteForm : public IImportForm {
public:
    virtual ~IFootnoteForm() = default;

    // ---- What the library's entry class calls
    // Shows the form (modeless), with the search subform opened at once when showHuntForm is true.
    virtual void ShowForm(bool showHuntForm) = 0;
    // Shows the form as ShowForm(false) does and takes the clipboard's content in as a pasted reference.
    virtual void PasteReference() = 0;

    // ---- What the controller calls
    virtual void HideForm(qint16 command) = 0;
    // Re-initialises the form and fills the entry frame's settings of a kind:
    // the settings texts (entry 0 the kind's prefix "Book", ...), each field's
    // display index, the key field's index, the stored fields' indices and
    // the map from field key to internal index.
    virtual void FrameSettings(qint32 whichType, StringArray& settings, Array<qint16>& ReferenceFormDisplayIndex,
                               qint16& keyIndex, Array<qint16>& controlIndicies,
                               std::shared_ptr<Dictionary>& keyToInternalIndex) = 0;
    // Three texts: the selected reference row's text and its first two
    // sub-items; all empty when no row is selected.
    virtual void SelectedKeyValues(StringArray& values) = 0;
    // Fills the entry fields from the values, change handling suppressed.
    virtual void SynchronizeFieldsWithModel(const StringArray& values) = 0;
    // Enables and disables the kind's entry fields by the style's rules.
    virtual void initializeFormatDependentWidgetToggler(qint32 whichType,
                                                        const std::shared_ptr<KwRefFormatterSettings>& settings) = 0;
    virtual void RevizeRodeziroPostComplete(const QString& statusMessage) = 0;
    virtual void RevizeRodeziroNotifyDeferredUpdates(qint16 numRecords) = 0;
    virtual bool Visible() const = 0;

    // ---- What the subform utilities call (geometry in twips)
    // The outer frame's height, left, top and width; the window is the one
    // the handle table names by hWnd (IImportForm's; the subform utilities
    // move it there).
    virtual float Height() const = 0;
    virtual float Left() const = 0;
    virtual float Top() const = 0;
    virtual float Width() const = 0;
    // Stores the entry being edited as the Update button does; false when it
    // was not stored.
    virtual bool clickUpdate() = 0;
    // A search result taken into the form: selects item referenceIndex of
    // the list of reference types when it is not selected, has the current
    // model take the values (when there are any), runs the key-field change
    // handling and renders both preview panes again.
    virtual void SynchronizeToValues(qint32 referenceIndex, StringArray& values) = 0;
    // Stores the current entry as the Update button does.
    virtual void AddReferenceToMyRevizeRodeziro() = 0;
    // Opens the service's help page of that number in the browser.
    virtual void ShowHelp(qint32 whichHelp) = 0;

    // ---- What the drop and paste import calls: the members of IImportForm
    // (paste/IImportController.h), which the form implements with these.

    // ---- What the import's caller (the reference frame proxy) hands each
    // imported reference to
    // Fills the form's entry of kind referenceIndex from a pasted reference
    // (the fields refreshed when synchronizeGUI); with addToDatabase the
    // entry is stored as the Update button stores it once its key fields
    // are complete.
    virtual void SynchronizeToText(const QString& previousAuthor, QString& Text, QString& title, QString& subTitle,
                                   qint32 referenceIndex, bool addToDatabase, bool synchronizeGUI) = 0;

    // ---- What the reference frame proxy calls
    // An entry field changed: slot `index` of the current entry now holds
    // `value`. True when the form took the change; false, having done
    // nothing, while it suppresses change handling. theSecondControl is the
    // field's second control, or null.
    virtual bool widgetChangeHandler(bool isKeyField, qint16 index, const QString& value,
                                     const forms::IDefaultMember* theSecondControl) = 0;
};

using IFootnoteFormPtr = std::shared_ptr<IFootnoteForm>;

// Where a part finds the library's reference form: asked on every use, so
// that a form made on its first use (or made again) answers.
using FootnoteFormSource = std::function<IFootnoteFormPtr()>;

}  // namespace quillo::reference
