// The controller's life with Word's documents: its three states and their
// transitions, the work-around for a start-up document that goes away
// unannounced, the blank-document test, and how it sees the reference form.
#include "references/Main2.h"
#include "references/controller/Collaborators.h"
#include "tests/references/controller/ControllerTestSupport.h"

using namespace quillo;
using namespace quillo::reference;

class ControllerState : public test::ControllerFixture {};

TEST_F(ControllerState, TransitionTable)
{
    struct Row {
        const char* name;
        const char* from;  // "Empty", "Registered" or "In use" on the first document
        std::function<void(ControllerState&, const word::DocumentPtr& first)> event;
        const char* to;
        bool onFirst;  // the controller's document afterwards is the first one
        bool hidden;   // the form was hidden
    };
    const std::vector<Row> rows = {
        {"create from Empty", "Empty", [](auto&, auto&) { controller()->HandleCreateDocument(); }, "Registered", true,
         false},
        {"create a second document while Registered", "Registered",
         [](auto& t, auto&) {
             t.word->Documents()->Add();
             controller()->HandleCreateDocument();
         },
         "Registered", true, false},
        {"create a second document while In use", "In use",
         [](auto& t, auto&) {
             t.word->Documents()->Add();
             controller()->HandleCreateDocument();
         },
         "In use", true, false},
        {"Initialize on the current document In use", "In use",
         [](auto&, auto&) { EXPECT_FALSE(controller()->Initialize()); }, "In use", true, false},
        {"Initialize while Empty", "Empty", [](auto&, auto&) { EXPECT_TRUE(controller()->Initialize()); }, "Registered",
         true, false},
        {"Initialize while Registered reloads", "Registered",
         [](auto&, auto&) { EXPECT_TRUE(controller()->Initialize()); }, "Registered", true, false},
        {"Initialize In use after a switch", "In use",
         [](auto& t, auto&) {
             t.word->Documents()->Add();
             EXPECT_TRUE(controller()->Initialize());
         },
         "Registered", false, true},
        {"close the current document In use", "In use", [](auto&, auto& first) { controller()->closeDocument(first); },
         "Empty", false, true},
        {"close the current document Registered", "Registered",
         [](auto&, auto& first) { controller()->closeDocument(first); }, "Registered", true, false},
        {"close another document In use", "In use",
         [](auto& t, auto&) { controller()->closeDocument(t.word->Documents()->Add()); }, "In use", true, false},
        {"create a document that needs an upgrade while In use", "In use",
         [](auto& t, auto&) {
             const word::DocumentPtr old = t.word->Documents()->Add();
             test::writeVersion2Reference(old, test::kBook, QStringLiteral("B_1234567"),
                                          {QStringLiteral("An old book"), QStringLiteral("Doe, Jane")}, 1);
             old->Variables()->Add(QStringLiteral("FileFormat"), QStringLiteral("2.0"));
             controller()->HandleCreateDocument();
             EXPECT_EQ(old->Variables()->Item(QStringLiteral("FileFormat"))->Value(), QStringLiteral("4.1"));
             EXPECT_EQ(controller()->modelEntry(0)->referenceItems()->Count(), 1);
         },
         "Registered", false, true},
        {"document change In use", "In use",
         [](auto& t, auto&) {
             t.word->Documents()->Add();
             controller()->HandleDocumentChange();
         },
         "In use", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (int i = word->Documents()->Count(); i >= 1; --i)
            word->Documents()->Item(i)->Close();
        reference::reinitializeController();  // a fresh, Empty controller per row
        const word::DocumentPtr first = word->Documents()->Add();
        // Typed in, so that the work-around for a blank start-up document stays out.
        first->Range()->InsertAfter(QStringLiteral("Notes"));
        if (QString::fromLatin1(row.from) != QLatin1String("Empty"))
            controller()->HandleCreateDocument();
        if (QString::fromLatin1(row.from) == QLatin1String("In use"))
            makeInUse();
        ASSERT_EQ(stateOf(), QString::fromLatin1(row.from));
        const int hidesBefore = form ? int(form->callsOf(QStringLiteral("HideForm")).size()) : 0;

        row.event(*this, first);

        EXPECT_EQ(stateOf(), QString::fromLatin1(row.to));
        if (QString::fromLatin1(row.to) != QLatin1String("Empty")) {
            EXPECT_EQ(controller()->docIdValue() == idOf(first), row.onFirst);
        }
        const int hides = form ? int(form->callsOf(QStringLiteral("HideForm")).size()) : 0;
        EXPECT_EQ(hides - hidesBefore, row.hidden ? 1 : 0);
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ControllerState, InitializeWithoutDocumentsAnswersFalseAndChangesNothing)
{
    EXPECT_FALSE(controller()->Initialize());
    EXPECT_EQ(stateOf(), QStringLiteral("Empty"));
    EXPECT_EQ(controller()->documents()->Count(), 0);
}

TEST_F(ControllerState, InitializeReloadsOnlyWhileTheFormIsNotInUse)
{
    const word::DocumentPtr doc = word->Documents()->Add();
    doc->Variables()->Add(QStringLiteral("B_1"), QStringLiteral("x"));
    EXPECT_TRUE(controller()->Initialize());
    EXPECT_TRUE(controller()->Initialize());
    EXPECT_EQ(adapter->calls.count(QStringLiteral("LoadDatabase")), 2);
    makeInUse();
    adapter->calls.clear();
    EXPECT_FALSE(controller()->Initialize());
    EXPECT_FALSE(controller()->Initialize());
    EXPECT_TRUE(adapter->calls.isEmpty());
}

TEST_F(ControllerState, InitializeAnswersTrueEvenWhenTheUnloadFailedOnceADocumentWasSet)
{
    word->Documents()->Add();
    controller()->HandleCreateDocument();
    makeInUse();
    word->Documents()->Add();
    form->hideFails = true;
    EXPECT_TRUE(controller()->Initialize());
    // The failure was the form's own, reported where it happened.
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("UnloadFootnoteForm"));
}

TEST_F(ControllerState, ClosingTheCurrentDocumentUnusedKeepsItsIdentifierForTheNextDocument)
{
    const word::DocumentPtr first = word->Documents()->Add();
    controller()->HandleCreateDocument();
    const qint32 oldId = idOf(first);
    first->Close();
    controller()->closeDocument(first);
    EXPECT_EQ(controller()->docIdValue(), oldId);
    EXPECT_FALSE(controller()->documents()->Exists(Variant(oldId)));

    const word::DocumentPtr second = word->Documents()->Add();
    controller()->HandleCreateDocument();
    EXPECT_EQ(controller()->docIdValue(), oldId);
    EXPECT_EQ(controller()->documents()->Item(Variant(oldId)).object(), second);
    // The text of an identifier is never a key.
    EXPECT_FALSE(controller()->documents()->Exists(Variant(QString::number(oldId))));
    EXPECT_EQ(controller()->CurrentDocument(), second);
}

TEST_F(ControllerState, BlankStartUpDocumentIsClosedAtTheSecondCreation)
{
    struct Case {
        const char* name;
        std::function<void(const word::DocumentPtr&)> touch;
        bool closed;
    };
    const std::vector<Case> cases = {
        {"left blank", [](const word::DocumentPtr&) {}, true},
        {"typed in", [](const word::DocumentPtr& d) { d->Range()->InsertAfter(QStringLiteral("Notes")); }, false},
        {"changed, still empty", [](const word::DocumentPtr& d) { d->setSaved(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = word->Documents()->Count(); i >= 1; --i)
            word->Documents()->Item(i)->Close();
        reference::reinitializeController();
        const word::DocumentPtr startUp = word->Documents()->Add();
        controller()->HandleCreateDocument();
        c.touch(startUp);
        const word::DocumentPtr opened = word->Documents()->Add();
        controller()->HandleCreateDocument();
        // A start-up document counted as closed loses its entry, and the
        // controller's identifier (still its) then names the opened document.
        const Variant startUpKey(idOf(startUp));
        EXPECT_EQ(controller()->documents()->Item(startUpKey).object(), c.closed ? opened : startUp);
        // Only the first document, and only at the second creation, is ever tested.
        word->Documents()->Add();
        controller()->HandleCreateDocument();
        EXPECT_EQ(controller()->documents()->Item(startUpKey).object(), c.closed ? opened : startUp);
    }
}

TEST_F(ControllerState, BlankDocumentTest)
{
    const word::DocumentPtr doc = word->Documents()->Add();
    EXPECT_TRUE(controller()->isBlankDocument(doc));
    EXPECT_FALSE(controller()->isBlankDocument(nullptr));
    doc->setSaved(false);
    EXPECT_FALSE(controller()->isBlankDocument(doc));
    doc->Close();
    EXPECT_FALSE(controller()->isBlankDocument(doc));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ControllerState, TheFormCountsAsInUseExactlyWithACurrentModel)
{
    word->Documents()->Add();
    controller()->HandleCreateDocument();
    EXPECT_FALSE(controller()->FootnoteFormIsLoaded());
    makeInUse(1);
    EXPECT_TRUE(controller()->FootnoteFormIsLoaded());
    EXPECT_EQ(controller()->currentModelType(), 1);
    controller()->clearAllVariables();
    EXPECT_FALSE(controller()->FootnoteFormIsLoaded());
    EXPECT_EQ(controller()->currentModelType(), -1);
    EXPECT_FALSE(controller()->isLoaded());
}

TEST_F(ControllerState, FormIsLoadedComparesTheExactName)
{
    EXPECT_FALSE(controller()->formIsLoaded(QStringLiteral("FootnoteForm")));
    footnoteForm();
    EXPECT_TRUE(controller()->formIsLoaded(QStringLiteral("FootnoteForm")));
    EXPECT_FALSE(controller()->formIsLoaded(QStringLiteral("footnoteform")));
}

TEST_F(ControllerState, SavedWritesTheCurrentDocumentsFlag)
{
    const word::DocumentPtr doc = word->Documents()->Add();
    controller()->HandleCreateDocument();
    controller()->setSaved(false);
    EXPECT_FALSE(doc->Saved());
    controller()->setSaved(true);
    EXPECT_TRUE(doc->Saved());
}

TEST_F(ControllerState, DocumentChangeReappliesTheHoverSwitchOnly)
{
    // The display is off and was never on: the change touches nothing.
    word->Documents()->Add();
    controller()->HandleDocumentChange();
    EXPECT_TRUE(modelCalls.isEmpty());
    EXPECT_EQ(stateOf(), QStringLiteral("Empty"));
}
