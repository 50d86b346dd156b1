#pragma once
// The reference library's entry class, "QuilloReference.Main2": the one way
// the template glue reaches the reference manager. It starts the library
// (GlobalVariables), runs the six reference commands by name, hands out the
// library's loaded forms, guards Save As against losing the references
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
// The class keeps no state but the once-only flag of Quit; the controller,
// the form and the product object live in GlobalVariables.
#include "addin/Implementors.h"
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"

#include <QString>
#include <QStringList>

namespace quillo::reference {

class Main2 final : public Object, public addin::IReferenceImplementor, public ModuleVariables {
public:
    // Opens the library's log.
    Main2();
    // Runs Quit (nothing more after an explicit Quit).
    ~Main2() override;
    Main2(const Main2&) = delete;
    Main2& operator=(const Main2&) = delete;

    // Starts the library (GlobalVariables::globalInitialize); a second call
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
