#include "references/Main2.h"

#include "addin/ProductInfo.h"
#include "common/runtime/CommonLogger.h"
#include "helpers/ui/FormsCollection.h"
#include "helpers/ui/LoadedForms.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/Error.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/CommandIds.h"
#include "platform/host/WordDialogs.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Footnotes.h"
#include "references/Library.h"
#include "references/Product.h"
#include "references/Product.h"
#include "references/controller/Collaborators.h"
#include "references/controller/ImportAdapter.h"
#include "references/controller/KwRefController.h"
#include "references/form/FootnoteFormFactory.h"
#include "references/inserters/CitedWithoutEntry.h"
#include "references/inserters/InserterFootnoteEndnote.h"
#include "references/inserters/ShortTitles.h"
#include "references/paste/DragDropHandler.h"

namespace quillo::reference {

namespace id = host::commandIds;

namespace wordx = CommonWordInteractionFunctions;

namespace {

const Module kModule("Main2");

// The library's live controller, made, replaced and cleared by the
// library's start and end below.
struct ControllerState {
    std::shared_ptr<KwRefController> controller;
};

// Installs a controller; the one it replaces is released here (its
// Class_Terminate runs unless someone else still holds it).
void setController(std::shared_ptr<KwRefController> value)
{
    context().state<ControllerState>().controller = std::move(value);
}

struct FormState {
    IFootnoteFormPtr mFootnoteForm;
};

FormState& formState(LibraryContext& ctx) { return ctx.state<FormState>(); }

void dumpForm(LibraryContext& ctx, DumpVariables& d)
{
    d(QStringLiteral("mFootnoteForm"), formState(ctx).mFootnoteForm);
}

// The module name the library's error reports have always given the form's
// accessor.
const Module kFormModule("GlobalVariables", &dumpForm);

// The command with a value: asked by the glue for the library's loaded forms.
// Only this exact spelling is the forms request.
const QString kFormsRequest = QStringLiteral("GetFormsReference");

const QString kSaveAsErrorTitle = QStringLiteral("Word File Save-as error");

struct Entry {
    const char* name;
    void (Main2::*run)();
};

// Exactly the commands the glue sends; nothing else of the class can be run
// by name.
constexpr Entry kCommands[] = {
    {id::kFileSaveAs, &Main2::FileSaveAs},           {id::kToolbarPasteReference, &Main2::ToolbarPasteReference},
    {id::kInsertReference, &Main2::InsertReference}, {id::kQuilloHunt, &Main2::QuilloHunt},
    {id::kKeyvantClick, &Main2::KeyvantClick},       {id::kQuilloXRayToggled, &Main2::QuilloXRayToggled},
    {id::kUpdateCitations, &Main2::UpdateCitations},
};

KwRefControllerPtr liveController() { return required(installedController()); }

// The library's reference form as its parts find it: made on its first use,
// then kept until the library ends.
IFootnoteFormPtr libraryForm() { return footnoteForm(); }

// A document's name for the log; empty for no document.
QString nameOf(const word::DocumentPtr& doc) { return doc ? doc->Name() : QString(); }

// The module name the library's error reports have always given its start
// and end.
const Module kWiringModule("GlobalVariables");

}  // namespace

// ---- The library's controller and form -----------------------------------------

KwRefControllerPtr installedController() { return context().state<ControllerState>().controller; }

IFootnoteFormPtr footnoteForm()
{
    return trap(context(), kFormModule, "FootnoteForm", {}, [&] {
        FormState& st = formState(context());
        if (!st.mFootnoteForm) {
            const auto& make = collaborators().footnoteForm;
            if (!make)
                throw Error(429, QStringLiteral("The reference form is not available yet"),
                            QString::fromLatin1(kLibraryName));
            st.mFootnoteForm = make();
        }
        return st.mFootnoteForm;
    });
}

bool hasFootnoteForm() { return formState(context()).mFootnoteForm != nullptr; }

void releaseFootnoteForm() { formState(context()).mFootnoteForm.reset(); }

// ---- The library's start and end ------------------------------------------------

namespace {

// What each import is handed: the live controller and the form (made on its
// first use), through the import's own interfaces.
ImportCollaborators libraryImport()
{
    return ImportCollaborators{makeLiveImportController(installedController),
                               []() -> std::shared_ptr<IImportForm> { return required(footnoteForm()); }};
}

}  // namespace

InsertionCollaborators libraryInserters()
{
    // The note inserters share one import for reading earlier notes back.
    InsertionCollaborators inserters;
    inserters.noteReader = std::make_shared<DragDropHandler>(libraryImport());
    return inserters;
}

void initializeLibrary(host::HostApplication* word, const ObjectPtr& theProperties, const ObjectPtr& product)
{
    trap(context(), kWiringModule, "globalInitialize", {}, [&] {
        CommonPropertyFunctions::setProperties(context(), theProperties);
        setProductObject(product);
        // The holder's old controller is released here: its Class_Terminate
        // runs unless someone else still holds it.
        setController(std::make_shared<KwRefController>(libraryForm));
        wordx::Initialize(context(), word);
        // The drop and paste import: each reference frame proxy makes its
        // own, the controller one for the hover display's range questions
        // (unless factories are installed already), and the note inserters
        // share one for reading earlier notes back.
        // Each import is handed the live controller and the form (made on
        // its first use) through its own interfaces.
        const ImportCollaborators import = libraryImport();
        ControllerCollaborators& c = collaborators();
        if (!c.dragDropHandler)
            c.dragDropHandler = [import] { return std::make_shared<DragDropHandler>(import); };
        if (!c.rangeHandler)
            c.rangeHandler = [import] { return std::make_shared<DragDropHandler>(import); };
        installFootnoteForm(installedController, libraryInserters());
    });
}

void reinitializeController()
{
    trap(context(), kWiringModule, "globalReInitialize", {}, [&] {
        // The new controller exists before the old one is let go.
        auto fresh = std::make_shared<KwRefController>(libraryForm);
        setController(fresh);
        fresh->Initialize();
    });
}

void terminateLibrary()
{
    trap(context(), kWiringModule, "globalTerminate", {}, [&] {
        loadedForms(context()).unloadAll();
        releaseFootnoteForm();
        setController(nullptr);
        setProductObject(nullptr);
        CommonPropertyFunctions::Terminate(context());
        wordx::Terminate(context());
    });
}

// ---- The entry class ------------------------------------------------------------

Main2::Main2()
{
    OpenLog(context(), 0, QStringLiteral("QuilloPaper"), QStringLiteral("KwReference"), QStringLiteral("Vendrake"));
}

Main2::~Main2()
{
    resumeNext([&] { Quit(); });
}

QStringList Main2::commandNames()
{
    QStringList names;
    for (const Entry& e : kCommands)
        names.append(QString::fromLatin1(e.name));
    return names;
}

void Main2::dumpModuleVariables(DumpVariables&) const {}

// ---- Start and commands ---------------------------------------------------------

void Main2::Initialize(addin::WordApplication word, const addin::PropertiesPtr& PropertyEventsStub,
                       const addin::ProductInfoPtr& productInfo)
{
    Frame f(context(), kModule, "Initialize", {}, this);
    f.run([&] {
        initializeLibrary(word, std::dynamic_pointer_cast<Object>(PropertyEventsStub),
                          std::dynamic_pointer_cast<Object>(productInfo));
    });
}

QString Main2::Execute(const QString& command, Variant& retValue)
{
    Frame f(context(), kModule, "Execute", {{"command", command}}, this);
    f.run([&] { Log(context(), QStringLiteral("command = ") + command); });
    if (command == kFormsRequest) {
        f.run([&] { retValue = Variant(std::make_shared<FormsCollection>(loadedForms(context()).widgets())); });
        return QString();
    }
    f.run([&] {
        try {
            runCommand(command);
        } catch (const std::exception&) {
            // A failure that got this far is told here and does not reach the
            // glue; the controller starts afresh for the active document.
            const Failure failure = currentFailure();
            host::msgBox(QStringLiteral("Error in ") + failure.source + QStringLiteral(". ") + failure.description,
                         host::vbOKOnly, QString::fromLatin1(kLibraryName));
            reinitializeController();
        }
    });
    return QString();
}

void Main2::runCommand(const QString& command)
{
    for (const Entry& e : kCommands) {
        if (command.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0) {
            (this->*e.run)();
            return;
        }
    }
    throw Error(438, QStringLiteral("Unknown command \"%1\"").arg(command), QString::fromLatin1(kLibraryName));
}

void Main2::KeyvantClick()
{
    trap(context(), kModule, "KeyvantClick", {}, this, [&] { liveController()->KeyvantClick(); });
}

void Main2::QuilloXRayToggled()
{
    trap(context(), kModule, "QuilloXRayToggled", {}, this, [&] { liveController()->QuilloXRayToggled(); });
}

// ---- The reference form -----------------------------------------------------------

bool Main2::checkFootnotePrerequisites()
{
    return trap(context(), kModule, "checkFootnotePrerequisites", {}, this, [&] {
        if (wordx::NoDocumentsOpen(context()))
            return false;
        if (!wordx::OkToInsertTextBlock(context(), CommonPropertyFunctions::outputType(context()), true))
            return false;
        // Only now: a refused command leaves the controller as it was.
        liveController()->Initialize();
        return true;
    });
}

void Main2::InsertReference()
{
    trap(context(), kModule, "InsertReference", {}, this, [&] {
        if (checkFootnotePrerequisites())
            required(footnoteForm())->ShowForm(false);
    });
}

void Main2::ToolbarPasteReference()
{
    trap(context(), kModule, "ToolbarPasteReference", {}, this, [&] {
        if (checkFootnotePrerequisites())
            required(footnoteForm())->PasteReference();
    });
}

void Main2::QuilloHunt()
{
    trap(context(), kModule, "QuilloHunt", {}, this, [&] {
        if (checkFootnotePrerequisites())
            required(footnoteForm())->ShowForm(true);
    });
}

void Main2::UpdateCitations()
{
    trap(context(), kModule, "UpdateCitations", {}, this, [&] {
        if (wordx::NoDocumentsOpen(context()))
            return;
        // Citations whose entry the student deleted are told before the
        // numbers are brought in line with the list. A numbered citation
        // names its entry by bookmark, so a numbered paper's works are not
        // reloaded for it.
        if (CommonPropertyFunctions::UseNumberedReferenceStyle(context(), QString())) {
            CitedWithoutEntry::tell(CitedWithoutEntry::numberedWithoutEntry(wordx::ActiveDocument(context())));
            return;
        }
        // A paper cited in notes has no short titles to bring in line; its
        // works are reloaded only to tell the notes whose work has no entry
        // in its bibliography.
        if (!ShortTitles::citesByAuthor()) {
            const word::DocumentPtr doc = wordx::ActiveDocument(context());
            if (!CitedWithoutEntry::holdsList(doc) || doc->Footnotes()->Count() + doc->Endnotes()->Count() == 0)
                return;
            const KwRefControllerPtr controller = liveController();
            controller->Initialize();
            CitedWithoutEntry::tellNotes(
                CitedWithoutEntry::notesWithoutEntry(*controller, controller->CurrentDocument()));
            return;
        }
        const KwRefControllerPtr controller = liveController();
        controller->Initialize();
        ShortTitles::refresh(*controller, controller->CurrentDocument());
        CitedWithoutEntry::tell(CitedWithoutEntry::byAuthorWithoutEntry(*controller, controller->CurrentDocument()));
    });
}

// ---- Save As ----------------------------------------------------------------------

void Main2::tellSaveAsFailure(const Failure& failure)
{
    host::msgBox(QStringLiteral("Runtime error: ") + QString::number(failure.number) + QStringLiteral(": ") +
                     failure.description,
                 host::vbOKOnly, kSaveAsErrorTitle);
}

void Main2::FileSaveAs()
{
    Frame f(context(), kModule, "FileSaveAs", {}, this);
    f.run([&] {
        // Each round offers the dialog again after a failure of the save
        // itself, until the user saves or cancels. A dialog that cannot be
        // had or shown ends the command after one message: asking again
        // would only fail again.
        for (;;) {
            host::WordDialogPtr dialog;
            int answer = host::wdDialogCancel;
            try {
                dialog = wordx::Dialogs(context())->Item(host::wdDialogFileSaveAs);
                answer = dialog->Display();
            } catch (const std::exception&) {
                tellSaveAsFailure(currentFailure());
                return;
            }
            if (answer != host::wdDialogOK)
                return;
            try {
                const QString name = dialog->value(QStringLiteral("Name")).toString();
                const KwRefControllerPtr controller = liveController();
                const QString extensions = controller->DatabaseCanBeSerialized(name);
                if (!extensions.isEmpty() && controller->hasReferenceDatabase()) {
                    const QString product = productName();
                    const QString cr(QChar(13));
                    if (host::msgBox(QStringLiteral("You will lose your ") + product +
                                         QStringLiteral(" reference database if you do not save it in the ") +
                                         extensions + QStringLiteral(" extension.") + cr + cr +
                                         QStringLiteral("Are you sure you want to continue?"),
                                     host::vbYesNo,
                                     QStringLiteral("This file format is not compatible with the ") + product +
                                         QStringLiteral(" database")) == host::vbNo)
                        return;
                }
                controller->ChangeFileName(name);
                dialog->Execute();
                dialog.reset();
                return;
            } catch (const std::exception&) {
                tellSaveAsFailure(currentFailure());
            }
        }
    });
}

// ---- Document events and the end -----------------------------------------------------

void Main2::HandleCreateDocument()
{
    trap(context(), kModule, "HandleCreateDocument", {}, this, [&] {
        if (wordx::Documents(context())->Count() < 1)
            return;
        Log(context(), QStringLiteral("HandleCreateDocument for ") + nameOf(wordx::ActiveDocument(context())));
        if (const KwRefControllerPtr controller = installedController())
            controller->HandleCreateDocument();
    });
}

void Main2::HandleDocumentChange()
{
    trap(context(), kModule, "HandleDocumentChange", {}, this, [&] {
        if (wordx::Documents(context())->Count() < 1)
            return;
        Log(context(), QStringLiteral("HandleDocumentChange for ") + nameOf(wordx::ActiveDocument(context())));
        liveController()->HandleDocumentChange();
    });
}

void Main2::Document_Close(const word::DocumentPtr& doc)
{
    Frame f(context(), kModule, "Document_Close", {}, this);
    f.run([&] { Log(context(), QStringLiteral("Document_Close for ") + nameOf(doc)); }) && f.run([&] {
        if (const KwRefControllerPtr controller = installedController())
            controller->closeDocument(doc);
    }) &&
        f.run([&] { Log(context(), QStringLiteral("Document_Close end for ") + nameOf(doc)); });
}

void Main2::Quit()
{
    Frame f(context(), kModule, "Quit", {}, this);
    if (sQuitting)
        return;
    sQuitting = true;
    f.run([&] { terminateLibrary(); }) && f.run([&] { CloseLog(context(), -1); });
}

}  // namespace quillo::reference
