#pragma once
// The reference library's entry class, "QuilloReference.Main2": the one way
// the template glue reaches the reference manager. It starts the library
// (initializeLibrary below), runs the six reference commands by name, hands
// out the library's loaded forms, guards Save As against losing the references
// stored in the document, passes Word's document events on to the reference
// controller and ends the library once.
//
//     auto entry = ObjectFactory::instance().createAs<addin::IReferenceImplementor>("QuilloReference.Main2");
//     entry->Initialize(word, properties, productInfo);
//     Variant none;
//     entry->Execute("InsertReference", none);   // the reference form, after the checks
//     Variant forms;
//     entry->Execute("GetFormsReference", forms); // a FormsCollection of the loaded forms
//
// Commands are matched without regard to case against exactly the six names
// of commandNames(); any other name (also "Quit" or a member of this class)
// is an unknown command: "Error in QuilloReference. Unknown command "name""
// in an OK box titled "QuilloReference", then a new reference controller. A
// failure that reaches Execute is told and recovered the same way.
// "GetFormsReference" is the forms request only when spelt exactly so.
//
// The class keeps no state but the once-only flag of Quit; the controller
// (installedController below), the form (footnoteForm below) and the
// product object (Product.h) live in the library's context.
//
// The library's start and end below are the one place that wires its parts
// together: each part is made or installed here and handed what it uses, so
// that no part reaches up to the entry or to a part above its own.
#include "addin/Implementors.h"
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/controller/IFootnoteForm.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quillo::host {
class HostApplication;
}

namespace quillo::reference {

// Library start: the settings store, the product object, a new controller
// (installedController, with the year test of its default year template), then Word (error 12345 "word cannot be
// nothing" without one, after the controller exists), then the factories of the drop and paste import and of the
// reference form, whose insertions it hands libraryInserters().
void initializeLibrary(host::HostApplication* word, const ObjectPtr& theProperties, const ObjectPtr& product);
// A fresh controller, made before the old one is released (whose closing
// synchronisation then runs), then its Initialize.
void reinitializeController();
// Library end: unloads the library's forms, releases the form, the
// controller and the product object, then ends the settings store and Word
// access of the library.
void terminateLibrary();

class KwRefController;
struct InsertionCollaborators;

// What the library's insertions are handed: its own inserters and sources,
// the note inserters reading earlier notes back through an import of the
// live controller and the library's form.
InsertionCollaborators libraryInserters();

// The library's live controller: null before the library starts and after
// it ends. The entry hands it on to the form and the imports; the records
// reach the controller of their own model.
std::shared_ptr<KwRefController> installedController();

// The library's reference form: made hidden by the installed factory
// (controller/Collaborators.h) on the first call (error 429 "The reference
// form is not available yet" while none is installed), then the same form
// until releaseFootnoteForm.
IFootnoteFormPtr footnoteForm();
// Whether the library holds a reference form now (without making one).
bool hasFootnoteForm();
// Lets go of the form (the library's end).
void releaseFootnoteForm();

class Main2 final : public Object, public addin::IReferenceImplementor, public ModuleVariables {
public:
    // Opens the library's log.
    Main2();
    // Runs Quit (nothing more after an explicit Quit).
    ~Main2() override;
    Main2(const Main2&) = delete;
    Main2& operator=(const Main2&) = delete;

    // Starts the library (initializeLibrary); a second call
    // starts it again with a new controller.
    void Initialize(addin::WordApplication word, const addin::PropertiesPtr& PropertyEventsStub,
                    const addin::ProductInfoPtr& productInfo) override;
    // Runs a command by name, or puts the loaded forms into `retValue`
    // ("GetFormsReference"); always answers the empty string.
    QString Execute(const QString& command, Variant& retValue) override;
    // The typing assistant's command, passed on to the hover display.
    void KeyvantClick();
    // Follows the hover display's on/off switch.
    void QuilloXRayToggled();
    // Word's Save As, with the question before a format that cannot hold the
    // stored references.
    void FileSaveAs();
    // A document was created or opened; nothing while no document is open.
    void HandleCreateDocument() override;
    // The active document changed; nothing while no document is open.
    void HandleDocumentChange() override;
    // The reference form; with the search opened at once (QuilloHunt); with
    // the clipboard taken in as a pasted reference (ToolbarPasteReference).
    // Each only when the document can take the current output type here.
    void InsertReference();
    void ToolbarPasteReference();
    void QuilloHunt();
    // Before the document is updated or printed: every in-text citation of
    // the paper's works follows the works the paper stores (a short title
    // exactly where one author has two or more works); nothing while no
    // document is open.
    void UpdateCitations();
    void Document_Close(const word::DocumentPtr& doc) override;
    // Ends the library: its forms, the form, the controller and the product
    // object go, then the settings and Word access; once per instance.
    void Quit() override;

    // The commands Execute runs, as the table writes them.
    static QStringList commandNames();

    // The class keeps no module variables.
    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // The test before the reference form shows: a document is open and the
    // current output type may go at the selection (tables allowed); then the
    // controller readies itself for the active document. A refusal has
    // already told the user why and leaves the controller untouched.
    bool checkFootnotePrerequisites();
    void runCommand(const QString& command);
    // Shows "Runtime error: <number>: <description>" titled "Word File
    // Save-as error".
    void tellSaveAsFailure(const Failure& failure);

    bool sQuitting = false;
};

}  // namespace quillo::reference
