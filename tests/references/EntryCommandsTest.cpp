// The reference library's entry class: its command table, the checks before
// the reference form shows, the recovery from a failed command, the forms
// request, the document events and the once-only end.
#include "helpers/ui/FormsCollection.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/word/model/DocumentModel.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Tables.h"
#include "references/Main2.h"
#include "references/Product.h"
#include "references/controller/Collaborators.h"
#include "references/subforms/RevizeRodeziroOptionsForm.h"
#include "tests/references/EntryTestSupport.h"

using namespace quillo;
using namespace quillo::test;

namespace {

class EntryCommands : public EntryFixture {};

const QString kNoDocumentPrompt = QStringLiteral("This command will only work on an open document.");
const QString kNoDocumentTitle = QStringLiteral("You need to open at least one document");

}  // namespace

TEST_F(EntryCommands, TheSixCommandsRunWithoutRegardToCaseAndEachFormCommandShowsTheForm)
{
    EXPECT_EQ(reference::Main2::commandNames(),
              (QStringList{"FileSaveAs", "ToolbarPasteReference", "InsertReference", "QuilloHunt", "KeyvantClick",
                           "QuilloXRayToggled", "UpdateCitations"}));
    word->Documents()->Add();
    const struct {
        const char* command;
        const char* shown;
    } cases[] = {
        {"InsertReference", "ShowForm false"},
        {"quillohunt", "ShowForm true"},
        {"TOOLBARPASTEREFERENCE", "PasteReference"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(QString::fromLatin1(c.command)), QString()) << c.command;
        ASSERT_FALSE(formShows().isEmpty()) << c.command;
        EXPECT_EQ(formShows().last(), QString::fromLatin1(c.shown)) << c.command;
    }
    // One form for all three, made by the first.
    EXPECT_EQ(formsMade, 1);
    // The hover display's switch and the typing assistant's click reach the
    // controller, which has no display to start while the switch is off.
    EXPECT_EQ(run(QStringLiteral("QuilloXRayToggled")), QString());
    EXPECT_EQ(run(QStringLiteral("keyvantclick")), QString());
    EXPECT_TRUE(boxes.empty()) << prompts().join(" | ").toStdString();
    EXPECT_TRUE(errors->questions.isEmpty());
}

// A refusal has told the user why; the form stays closed and the controller
// is not even readied for the document.
TEST_F(EntryCommands, WithoutADocumentTheFormCommandsOnlySaySo)
{
    for (const char* command : {"InsertReference", "QuilloHunt", "ToolbarPasteReference"}) {
        boxes.clear();
        EXPECT_EQ(run(QString::fromLatin1(command)), QString());
        ASSERT_EQ(boxes.size(), 1u) << command;
        EXPECT_EQ(boxes[0].prompt, kNoDocumentPrompt);
        EXPECT_EQ(boxes[0].title, kNoDocumentTitle);
        EXPECT_EQ(boxes[0].buttons, host::vbOKOnly);
    }
    EXPECT_EQ(formsMade, 0);
    EXPECT_EQ(stateOf(), QStringLiteral("Empty"));
}

TEST_F(EntryCommands, TheCursorMayBeInATableButNotInAFrame)
{
    // A table: allowed, and the controller is readied for the document.
    word::DocumentPtr tabled = word->Documents()->Add();
    tabled->Content()->setText(QStringLiteral("Before\rAfter"));
    word::TablePtr table = tabled->Tables()->Add(tabled->Range(0, 0), 2, 2);
    tabled->selection()->select(table->Cell(1, 1)->Range());
    run(QStringLiteral("InsertReference"));
    EXPECT_EQ(formShows(), QStringList{"ShowForm false"});
    EXPECT_EQ(stateOf(), QStringLiteral("Registered"));
    EXPECT_TRUE(boxes.empty()) << prompts().join(" | ").toStdString();

    // A framed paragraph (as another writer leaves it: the engine reads such
    // frames but does not make them), with footnotes as the output type.
    entry->Initialize(word.get(), store, product);
    ASSERT_EQ(stateOf(), QStringLiteral("Empty"));
    word::DocumentPtr framed = word->Documents()->Add();
    framed->Content()->setText(QStringLiteral("Plain\rFramed\rAfter"));
    word::model::ParaFormat frame;
    frame.setAttr("w:framePr", "w:w", QStringLiteral("2000"));
    framed->model().main().editAttr(12, [&](auto& a) { a.para = framed->model().paraFormats.intern(frame); });
    CommonPropertyFunctions::setOutputType(reference::context(), QStringLiteral("footnote"));
    framed->selection()->SetRange(8, 8);
    form->calls.clear();
    run(QStringLiteral("QuilloHunt"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("You can only enter footnotes outside of a frame."));
    EXPECT_EQ(boxes[0].title, QStringLiteral("Put your cursor outside the frame"));
    EXPECT_TRUE(formShows().isEmpty());
    EXPECT_EQ(stateOf(), QStringLiteral("Empty"));

    // Outside the frame the same command opens the form.
    framed->selection()->SetRange(1, 1);
    run(QStringLiteral("QuilloHunt"));
    EXPECT_EQ(formShows(), QStringList{"ShowForm true"});
}

// Anything but the six commands is an unknown command: told in one box,
// after which the controller is a new one; the answer is empty all the same.
TEST_F(EntryCommands, AnUnknownCommandIsToldAndTheControllerStartsAfresh)
{
    word->Documents()->Add();
    for (const char* command : {"Quit", "HandleCreateDocument", "getformsreference", "MakeCoffee"}) {
        SCOPED_TRACE(command);
        boxes.clear();
        const auto before = controller();
        EXPECT_EQ(run(QString::fromLatin1(command)), QString());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].prompt,
                  QStringLiteral("Error in QuilloReference. Unknown command \"%1\"").arg(QString::fromLatin1(command)));
        EXPECT_EQ(boxes[0].title, QStringLiteral("QuilloReference"));
        EXPECT_EQ(boxes[0].buttons, host::vbOKOnly);
        ASSERT_TRUE(controller());
        EXPECT_NE(controller(), before);
        // The new controller was readied for the active document.
        EXPECT_EQ(stateOf(), QStringLiteral("Registered"));
    }
    // "Quit" ran nothing: the library still works.
    boxes.clear();
    run(QStringLiteral("InsertReference"));
    EXPECT_EQ(formShows(), QStringList{"ShowForm false"});
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryCommands, TheFormsRequestHandsOutTheLoadedFormsOnlyWhenSpeltExactly)
{
    Variant forms;
    EXPECT_EQ(entry->Execute(QStringLiteral("GetFormsReference"), forms), QString());
    auto none = std::dynamic_pointer_cast<FormsCollection>(forms.object());
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Count(), 0);

    // The reference form, then the database options dialog.
    word->Documents()->Add();
    run(QStringLiteral("InsertReference"));
    auto options = std::make_unique<reference::RevizeRodeziroOptionsForm>(
        []() -> reference::IFootnoteFormPtr { return reference::footnoteForm(); }, controller);
    EXPECT_EQ(entry->Execute(QStringLiteral("GetFormsReference"), forms), QString());
    auto both = std::dynamic_pointer_cast<FormsCollection>(forms.object());
    ASSERT_TRUE(both);
    ASSERT_EQ(both->Count(), 2);
    EXPECT_EQ(both->Item(0), form->window.get());
    EXPECT_EQ(both->Item(1), static_cast<QWidget*>(options.get()));
    EXPECT_TRUE(boxes.empty());

    // In another spelling it is a command, and unknown: the value is left.
    Variant untouched(QStringLiteral("as it was"));
    EXPECT_EQ(entry->Execute(QStringLiteral("GETFORMSREFERENCE"), untouched), QString());
    EXPECT_EQ(untouched.toString(), QStringLiteral("as it was"));
    EXPECT_EQ(prompts(), QStringList{"Error in QuilloReference. Unknown command \"GETFORMSREFERENCE\""});
}

TEST_F(EntryCommands, DocumentEventsLogAndReachTheControllerOnlyWithADocument)
{
    TracedReferenceCalls traced(*errors);
    // Nothing at all without a document.
    entry->HandleCreateDocument();
    entry->HandleDocumentChange();
    EXPECT_TRUE(traced.logLines().isEmpty());
    EXPECT_EQ(stateOf(), QStringLiteral("Empty"));

    word::DocumentPtr doc = word->Documents()->Add();
    entry->HandleCreateDocument();
    EXPECT_EQ(stateOf(), QStringLiteral("Registered"));
    EXPECT_EQ(controller()->docIdValue(), idOf(doc));
    entry->HandleDocumentChange();
    run(QStringLiteral("KeyvantClick"));
    const Variant id(idOf(doc));
    EXPECT_TRUE(controller()->documents()->Exists(id));
    entry->Document_Close(doc);
    EXPECT_FALSE(controller()->documents()->Exists(id)) << "the controller let go of the closed document";
    const QString name = doc->Name();
    EXPECT_EQ(traced.logLines(),
              (QStringList{"HandleCreateDocument for " + name, "HandleDocumentChange for " + name,
                           "command = KeyvantClick", "Document_Close for " + name, "Document_Close end for " + name}));

    // Without a controller (after the end) the events only log.
    reference::terminateLibrary();
    CommonWordInteractionFunctions::Initialize(reference::context(), word.get());
    ASSERT_FALSE(controller());
    entry->HandleCreateDocument();
    entry->Document_Close(doc);
    EXPECT_EQ(traced.logLines().size(), 8);
    EXPECT_TRUE(errors->questions.isEmpty());
}

// The end runs once per instance, whether asked again or by the release:
// after it the library can be started anew without this instance ending it.
TEST_F(EntryCommands, QuitEndsTheLibraryOnceAndClosesTheLogOnce)
{
    word->Documents()->Add();
    run(QStringLiteral("InsertReference"));
    ASSERT_TRUE(form);
    TracedReferenceCalls traced(*errors);

    entry->Quit();
    EXPECT_FALSE(controller());
    EXPECT_FALSE(reference::hasFootnoteForm());
    EXPECT_FALSE(reference::productObject());
    EXPECT_TRUE(loadedForms(reference::context()).names().isEmpty());
    EXPECT_EQ(traced.logCloses(), 1);

    // Started again by someone else: neither a second Quit nor the release
    // of this instance ends it.
    reference::initializeLibrary(word.get(), store, product);
    const auto restarted = controller();
    entry->Quit();
    entry.reset();
    EXPECT_EQ(controller(), restarted);
    EXPECT_TRUE(reference::productObject());
    EXPECT_EQ(traced.logCloses(), 1);

    // A fresh instance released without an explicit Quit ends it, once.
    {
        auto other = ObjectFactory::instance().createAs<reference::Main2>(QString::fromLatin1(reference::kEntryProgId));
        other->Initialize(word.get(), store, product);
    }
    EXPECT_FALSE(controller());
    EXPECT_EQ(traced.logCloses(), 2);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryCommands, ASecondInitializeStartsTheLibraryWithANewController)
{
    const auto first = controller();
    ASSERT_TRUE(first);
    EXPECT_EQ(reference::productObject(), product);
    auto otherProduct = std::make_shared<StandInProduct>();
    entry->Initialize(word.get(), store, otherProduct);
    EXPECT_NE(controller(), first);
    EXPECT_EQ(reference::productObject(), otherProduct);
    // The class lists no module variables of its own.
    DumpVariables d;
    entry->dumpModuleVariables(d);
    EXPECT_TRUE(d.entries().isEmpty());
}
