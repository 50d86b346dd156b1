#pragma once
// ReferenceFrameProxy: the reference library's end of the entry-frame
// container's field events. The reference form makes one when it builds its
// frame container and hands it to the container's Initialize; both hold it
// (shared ownership) and it lives until the last of them lets go. The
// container reports each field event here, and the proxy hands it on: a
// changed value to the reference form and then the field's editor (the
// subform utilities), a left field to the subform utilities, a drop to the
// drag-and-drop import (whose references it puts into the reference form),
// the mouse over a field to the shared tooltip. Two
// jobs it does itself: the mouse-over help texts of author, title and
// periodical page fields, and the rewriting of a left date field.
//
//     auto proxy = std::make_shared<ReferenceFrameProxy>(formSource, controllerSource);  // the form that makes it
//     container->Initialize(proxy, displayNames);      // the container reports here
//     proxy->HideSubform();                            // the form's own hide request (command 0)
//     proxy->HandleMouseMove(periodicalPageBox, true); // the newspaper section hint
//
// The forwarding members pass their arguments on unchanged and do nothing
// else. The reference form (from the source handed to the constructor), the
// controller, its current model, the shared tooltip and the product name are
// read anew at each call; the proxy keeps
// no state between calls beyond its two member objects. Every member runs
// under the reference library's error-trapping layer and adds no check or
// message of its own.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/controller/IFootnoteForm.h"
#include "references/controller/KwRefControllerSource.h"
#include "references/frames/EntryFrames.h"

#include <QString>

#include <memory>

class QMimeData;
class QWidget;

namespace quillo::reference {

class IDragDropHandler;
class IKwRefModel;
class SubformUtilities;
struct ImportedEntry;

// What puts each reference the import read into the source's reference
// form, as if it had been typed there (the form's SynchronizeToText); error
// 91 without a form.
std::function<void(ImportedEntry&)> intoReferenceForm(FootnoteFormSource form);

class ReferenceFrameProxy : public Object, public frames::IReferenceFrameHost, public ModuleVariables {
public:
    // The drag-and-drop import first (from the library's collaborators;
    // none while no import is installed), then the subform utilities.
    // `form` is where the proxy and its utilities find the reference form,
    // `controller` where the utilities find the controller.
    ReferenceFrameProxy(FootnoteFormSource form, KwRefControllerSource controller);
    // The subform utilities end with it and close any open editor.
    ~ReferenceFrameProxy() override;
    ReferenceFrameProxy(const ReferenceFrameProxy&) = delete;
    ReferenceFrameProxy& operator=(const ReferenceFrameProxy&) = delete;

    // ---- The container's members
    // The subform utilities' HideSubform(command).
    void HideSubform(qint16 command = 0) override;
    // The import's HandleDragDrop(Data), each reference it reads put into
    // the reference form; nothing without an import.
    void HandleDragDrop(const QMimeData* Data) override;
    // Shows str, word-wrapped to lines of about 70 characters joined by
    // " <br>", in the shared tooltip over the reference form.
    void ShowTooltip(const QString& str);
    // No field: hides the shared tooltip. A field: shows its help text by
    // its field class and model key (an empty text too), except a title
    // field that is not in red, which neither shows nor hides.
    void HandleMouseMove(QWidget* field = nullptr, bool isNewspaperSection = false) override;
    // Passes the change to the reference form (with the second control,
    // never theControl); when the form took it and suppressShowSubform is
    // false, opens theControl's editor with the focus brought back.
    void widgetChangeHandler(bool isKeyField, qint16 index, const QString& value, QWidget* theControl,
                             const forms::IDefaultMember* theSecondControl, bool suppressShowSubform) override;
    // Rewrites the control's text as the current model formats it as a
    // date, with the defaults: an access date as "mmmm d, yyyy" whatever
    // the style's access-date format. A text that is no date comes back as
    // typed; the text is written back on every call.
    void HandleDateExit(QWidget* theControl, bool isAccessDate = false) override;
    // The subform utilities' ProcessTextField with the same arguments.
    void ProcessTextField(QWidget* field, qint16 whichType = -1, bool alreadyPreprocessed = false,
                          bool suppressSubformHiding = false, const QString& secondaryText = QString()) override;

    // ---- The reference form's members (inside the library)
    // The import's ProcessClipboardPaste(), each reference it reads put into
    // the reference form; nothing without an import.
    void ProcessClipboardPaste();
    // The subform utilities' ShowSubform with the same arguments.
    void ShowSubform(QWidget* theControl, const forms::IDefaultMember* theSecondControl, bool bringFocusToMainForm);
    // The subform utilities' search controller.
    ObjectPtr SearchController();

    // What tests read: the two member objects.
    const std::shared_ptr<SubformUtilities>& subformUtilities() const { return mSubformUtilities; }
    const std::shared_ptr<IDragDropHandler>& dragDropHandler() const { return mDragDropHandler; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // The reference form; error 91 while there is none.
    IFootnoteFormPtr footnoteForm() const;

    // The controller's current model; error 91 without a controller or model.
    std::shared_ptr<IKwRefModel> currentModel() const;

    FootnoteFormSource mForm;
    KwRefControllerSource mController;
    std::shared_ptr<IDragDropHandler> mDragDropHandler;
    std::shared_ptr<SubformUtilities> mSubformUtilities;
};

using ReferenceFrameProxyPtr = std::shared_ptr<ReferenceFrameProxy>;

}  // namespace quillo::reference
