// The library's globals: start, replacement and end of the controller, the
// reference form made on first use, and the dump of the controller's
// variables.
#include "references/Product.h"
#include "references/Main2.h"
#include "references/controller/Collaborators.h"
#include "tests/references/controller/ControllerTestSupport.h"

using namespace quillo;
using namespace quillo::reference;

class ControllerGlobals : public test::ControllerFixture {};

TEST_F(ControllerGlobals, StartInstallsTheControllerAndTheYearTest)
{
    ASSERT_TRUE(controller());
    EXPECT_EQ(productObject(), product);
    EXPECT_EQ(stateOf(), QStringLiteral("Empty"));
    EXPECT_EQ(controller()->currentModelType(), 0);
    EXPECT_TRUE(controller()->defaultYearTest()->isYear(QStringLiteral("1999")));
    EXPECT_EQ(controller()->quilloXRayCallbackStub()->receiverCount(), 1);
}

TEST_F(ControllerGlobals, AMissingWordIsReportedAfterTheControllerExists)
{
    terminateLibrary();
    initializeLibrary(nullptr, store, product);
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 12345);
    EXPECT_EQ(errors->questions[0].description, QStringLiteral("word cannot be nothing"));
    EXPECT_TRUE(controller());
}

TEST_F(ControllerGlobals, ReplacementMakesTheNewControllerFirstAndRunsTheOldOnesClosingSynchronisation)
{
    const word::DocumentPtr doc = word->Documents()->Add();
    controller()->HandleCreateDocument();
    makeInUse();
    std::weak_ptr<KwRefController> old = controller();
    adapter->calls.clear();
    reinitializeController();
    EXPECT_TRUE(old.expired());
    EXPECT_NE(controller(), nullptr);
    // The new controller's creation comes first, then the old one's end, then
    // the new one's Initialize loads the active document.
    EXPECT_EQ(adapter->calls, (QStringList{QStringLiteral("synchronize 0 1"), QStringLiteral("Reset"),
                                           QStringLiteral("LoadDatabase")}));
    EXPECT_EQ(stateOf(), QStringLiteral("Registered"));
    EXPECT_EQ(controller()->docIdValue(), idOf(doc));
    // A form still shown is not hidden by the new controller.
    EXPECT_TRUE(form->callsOf(QStringLiteral("HideForm")).isEmpty());
}

TEST_F(ControllerGlobals, TheFormIsMadeOnceAndOnlyWhenAsked)
{
    EXPECT_EQ(formsMade, 0);
    EXPECT_FALSE(hasFootnoteForm());
    const IFootnoteFormPtr first = footnoteForm();
    EXPECT_EQ(footnoteForm(), first);
    EXPECT_EQ(formsMade, 1);
    EXPECT_FALSE(first->Visible());
}

TEST_F(ControllerGlobals, WithoutAFormTheAccessorReportsIt)
{
    reference::collaborators().footnoteForm = nullptr;
    EXPECT_EQ(footnoteForm(), nullptr);
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 429);
}

TEST_F(ControllerGlobals, EndUnloadsTheFormsAndReleasesEverything)
{
    word->Documents()->Add();
    footnoteForm();
    form->window->show();
    adapter->calls.clear();
    terminateLibrary();
    EXPECT_FALSE(form->window->isVisible());
    EXPECT_TRUE(loadedForms(reference::context()).names().isEmpty());
    EXPECT_FALSE(hasFootnoteForm());
    EXPECT_EQ(controller(), nullptr);
    EXPECT_EQ(productObject(), nullptr);
    EXPECT_EQ(adapter->calls, QStringList{QStringLiteral("synchronize 0 1")});
    EXPECT_EQ(CommonWordInteractionFunctions::Application(reference::context()), nullptr);
    EXPECT_EQ(CommonPropertyFunctions::properties(reference::context()), nullptr);
}

TEST_F(ControllerGlobals, DumpWritesTheTenVariablesInOrder)
{
    DumpVariables d;
    controller()->dumpModuleVariables(d);
    QStringList names;
    for (const DumpVariables::Entry& e : d.entries())
        if (e.indent == 0)
            names << e.name;
    EXPECT_EQ(names, (QStringList{"mCurrentModelType", "mDocId", "mCurrentModel", "mModels", "mDocuments",
                                  "mQuilloXRayCallbackStub", "mQuilloXRay", "mRevizeRodeziroSerializer",
                                  "mSearchController", "mInternalTemplates"}));
}

TEST_F(ControllerGlobals, TheHoverStubAsksItsReceiversAndAnswersEmptyWithoutOne)
{
    struct Receiver : IQuilloXRayCallbackReceiver {
        void ModelKeyToBibliographyStrEvent(QString& k, QString& out) override
        {
            out = QStringLiteral("entry of ") + k;
        }
        void RangeToHTML(word::RangePtr&, QString& out) override { out = QStringLiteral("html"); }
    } receiver;
    QString key = QStringLiteral("B_1MM5");
    QuilloXRayCallbackStub stub;
    EXPECT_EQ(stub.ModelKeyToBibliographyStr(key), QString());
    stub.attach(&receiver);
    EXPECT_EQ(stub.ModelKeyToBibliographyStr(key), QStringLiteral("entry of B_1MM5"));
    stub.detach(&receiver);
    EXPECT_EQ(stub.ModelKeyToBibliographyStr(key), QString());
    // The controller answers through the stub it made (a key of no kind: "").
    QString none = QStringLiteral("x");
    EXPECT_EQ(controller()->quilloXRayCallbackStub()->ModelKeyToBibliographyStr(none), QString());
}
