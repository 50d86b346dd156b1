// The template glue over the built-in template, the document engine and the
// settings store, with recording stand-ins for the implementor libraries.
#include "tests/addin/StandIns.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/TempDir.h"

#include "addin/CommandMap.h"
#include "addin/Library.h"
#include "addin/Main2.h"
#include "addin/ValueCommands.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/host/TemplateModule.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "services/defer/QuilloDefer.h"
#include "services/http/Main2.h"
#include "services/properties/Properties.h"
#include "services/tooltip/Tooltip.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::host;
using quillo::test::Journal;
using quillo::test::StandIns;

namespace {

void registerServices()
{
    auto& f = ObjectFactory::instance();
    properties::registerProperties(f);
    tooltip::registerTooltip(f);
    registerHTTP(f);
    registerQuilloDefer(f);
    registerQuilloPaperDot(f);
}

// Processes events until `done` holds or `ms` have passed.
bool waitFor(const std::function<bool()>& done, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

class GlueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerServices();
        setMessageBoxAnswerer([this](const MessageBoxRequest& r) {
            messages << r.prompt;
            return int(vbOK);
        });
    }
    void TearDown() override
    {
        setMessageBoxAnswerer({});
        host.reset();
    }

    // A host with one new document, its template started (HookIntoWord).
    void start(bool fromIcon = false)
    {
        host = std::make_unique<HostApplication>();
        host->setVisible(false);
        doc = host->Documents()->Add();
        host->templateModule().setStartedFromIcon(fromIcon);
        host->templateModule().start();
    }
    addin::Main2& glue()
    {
        auto g = std::dynamic_pointer_cast<addin::Main2>(host->templateModule().glue());
        EXPECT_TRUE(g);
        return *g;
    }

    test::FakeErrorReport::Installation errors;
    std::unique_ptr<HostApplication> host;
    word::DocumentPtr doc;
    QStringList messages;
};

}  // namespace

TEST_F(GlueTest, StartUpCreatesTheServicesStartsTheLibrariesAndHandlesTheCurrentDocument)
{
    StandIns libraries;
    start();
    addin::Main2& g = glue();
    ASSERT_TRUE(g.properties());
    EXPECT_TRUE(std::dynamic_pointer_cast<tooltip::IMain2>(g.tooltip()));
    EXPECT_TRUE(g.http());
    // The settings store was initialised with the shared services.
    EXPECT_EQ(g.properties()->tooltip(), g.tooltip());
    EXPECT_EQ(g.properties()->HTTP(), g.http());

    const Journal& j = Journal::get();
    EXPECT_EQ(j.calls, (QStringList{"toolbar.Initialize", "toolbar.HandleCreateDocument(false)", "reference.Initialize",
                                    "reference.HandleCreateDocument", "paper.Initialize", "paper.HandleDocumentChange",
                                    "toolbar.HandleDocumentChange", "reference.HandleDocumentChange"}));
    EXPECT_EQ(j.word, host.get());
    EXPECT_EQ(j.properties, g.properties());
    ASSERT_TRUE(j.productInfo);
    EXPECT_EQ(j.productInfo->productName(), QStringLiteral("QuilloPaper"));
    EXPECT_EQ(j.productName, QStringLiteral("QuilloPaper"));
    // HookIntoWord answered the toolbar library's ribbon handler, which the
    // windows had before the current document was handled.
    EXPECT_EQ(host->templateModule().ribbonHandler(), j.ribbon);
    EXPECT_EQ(j.ribbonAtCreation, j.ribbon);
    EXPECT_EQ(g.documentCount(), 1);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GlueTest, EveryCommandReachesItsLibraryWhateverItsCase)
{
    StandIns libraries(true, true, true, true);
    start();
    Journal::get().answers.insert(QStringLiteral("OpenUserManual"), QStringLiteral("/x/manual.doc"));
    addin::Main2& g = glue();
    for (addin::Implementor kind :
         {addin::Implementor::Paper, addin::Implementor::Reference, addin::Implementor::Toolbar}) {
        const QString library = addin::implementorName(kind);
        const QStringList commands = addin::commandsOf(kind);
        ASSERT_FALSE(commands.isEmpty());
        for (const QString& command : commands) {
            Journal::get().calls.clear();
            g.Execute(command.toLower());
            // Before the paper updates or prints the document, the reference
            // library brings the citations in line.
            QStringList expected{library + ".Execute(" + command.toLower() + ")"};
            if (QStringList{"UpdateFrontMatter", "FilePrint", "FilePrintDefault", "FilePrintPreview"}.contains(command))
                expected.prepend(addin::implementorName(addin::Implementor::Reference) + ".Execute(UpdateCitations)");
            EXPECT_EQ(Journal::get().calls, expected) << command.toStdString();
        }
    }
    // The answer comes back as text.
    EXPECT_EQ(g.Execute(QStringLiteral("OPENUSERMANUAL")).toString(), QStringLiteral(""));
    EXPECT_EQ(g.Execute(QStringLiteral("OpenUserManual")).toString(), QStringLiteral("/x/manual.doc"));

    // Every command macro of the template is in the map.
    for (const QString& macro : host->templateModule().macroNames()) {
        if (macro == QLatin1String("HookIntoWord") || macro == QLatin1String("Initialize") ||
            macro == QLatin1String("ExecuteKwP"))
            continue;
        EXPECT_TRUE(addin::implementorOf(macro).has_value()) << macro.toStdString();
    }
    // A template macro goes the whole way.
    Journal::get().calls.clear();
    host->Run(QStringLiteral("InsertReference"));
    EXPECT_EQ(Journal::get().calls, QStringList{"reference.Execute(InsertReference)"});
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GlueTest, AnUnknownCommandIsReportedOnce)
{
    StandIns libraries;
    start();
    Journal::get().calls.clear();
    EXPECT_EQ(glue().Execute(QStringLiteral("MakeCoffee")).toString(), QString());
    EXPECT_EQ(glue().ExecuteWithParameter(QStringLiteral("MakeCoffee"), Variant(1)).isEmpty(), true);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("\"MakeCoffee\"")));
    EXPECT_TRUE(Journal::get().calls.isEmpty());
}

TEST_F(GlueTest, ValueCommands)
{
    StandIns libraries;
    start();
    addin::Main2& g = glue();
    Journal::get().calls.clear();

    const Variant style = g.ExecuteWithParameter(QStringLiteral("style"), Variant(QStringLiteral("Normal")));
    auto wordStyle = std::dynamic_pointer_cast<word::Style>(style.object());
    ASSERT_TRUE(wordStyle);
    EXPECT_EQ(wordStyle->NameLocal(), QStringLiteral("Normal"));

    g.ExecuteWithParameter(QStringLiteral("ResetToFormatDefaults"), Variant(QStringLiteral("MLA")));
    g.ExecuteWithParameter(QStringLiteral("EnableGotoQuickBookmark"), Variant(QStringLiteral("True")));
    g.ExecuteWithParameter(QStringLiteral("EnableGotoQuickBookmark"), Variant(qint32(0)));

    Journal::get().forms = Variant(QStringLiteral("the forms"));
    EXPECT_EQ(g.ExecuteWithParameter(QStringLiteral("GetFormsReference"), Variant()).toString(),
              QStringLiteral("the forms"));

    EXPECT_EQ(
        Journal::get().calls,
        (QStringList{"paper.Style(Normal)", "paper.ResetToFormatDefaults(MLA)", "toolbar.EnableGotoQuickBookmark(true)",
                     "toolbar.EnableGotoQuickBookmark(false)", "reference.Execute(GetFormsReference)"}));

    // The settings store's ExecuteKwPCommand goes through the template to
    // the glue: the way the paper library sends the bookmark state.
    Journal::get().calls.clear();
    g.properties()->ExecuteKwPCommand(QStringLiteral("EnableGotoQuickBookmark"), QVariant(true));
    const ObjectPtr viaStore =
        g.properties()->ExecuteKwPCommand(QStringLiteral("Style"), QVariant(QStringLiteral("Normal")));
    EXPECT_TRUE(std::dynamic_pointer_cast<word::Style>(viaStore));
    // Without a value, as a ribbon button sends its command.
    g.properties()->ExecuteKwPCommand(QStringLiteral("InsertReference"));
    EXPECT_EQ(Journal::get().calls, (QStringList{"toolbar.EnableGotoQuickBookmark(true)", "paper.Style(Normal)",
                                                 "reference.Execute(InsertReference)"}));
    EXPECT_TRUE(messages.isEmpty());
}

// Every command a library sends with a value through the typed calls is
// carried: by the glue's table of value commands, or by the template before
// the glue hears it. A name nobody carries would reach the glue's message
// for an unknown command.
TEST_F(GlueTest, EveryValueCommandTheLibrariesSendIsCarried)
{
    StandIns libraries;
    start();
    namespace commands = addin::commands;
    for (const commands::ValueCommand& sent : commands::kSent) {
        SCOPED_TRACE(sent.name);
        const QString name = commands::nameOf(sent);
        if (sent.carriedBy == commands::CarriedBy::Glue) {
            EXPECT_TRUE(addin::Main2::carriesValueCommand(name));
            glue().ExecuteWithParameter(name, Variant(QStringLiteral("Normal")));
        } else {
            EXPECT_FALSE(addin::Main2::carriesValueCommand(name));
            // The template's own command fails here (no numbered item to
            // refer to) without passing it on.
            EXPECT_THROW(host->templateModule().ExecuteKwPCommand(name, Variant(qint16(0))), Error);
        }
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_FALSE(addin::Main2::carriesValueCommand(QStringLiteral("MakeCoffee")));
    EXPECT_TRUE(addin::Main2::carriesValueCommand(QStringLiteral("style")));
}

TEST_F(GlueTest, AbsentLibrariesAnswerCommandsWithAMessageAndMissNothingElse)
{
    StandIns libraries(true, false, false);  // only the paper library exists
    start();
    addin::Main2& g = glue();
    EXPECT_EQ(Journal::get().calls, (QStringList{"paper.Initialize", "paper.HandleDocumentChange"}));
    EXPECT_EQ(host->templateModule().ribbonHandler(), nullptr);

    Journal::get().calls.clear();
    EXPECT_EQ(g.Execute(QStringLiteral("ShrinkToolbar")).toString(), QString());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("\"ShrinkToolbar\"")));
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("the QuilloPaper toolbar library is not installed.")));
    g.Execute(QStringLiteral("InsertReference"));
    EXPECT_EQ(messages.size(), 2);

    // Silently nothing: the bookmark state, the forms request, events.
    g.ExecuteWithParameter(QStringLiteral("EnableGotoQuickBookmark"), Variant(true));
    EXPECT_TRUE(g.ExecuteWithParameter(QStringLiteral("GetFormsReference"), Variant()).isEmpty());
    host->Documents()->Add();
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(Journal::get().calls, QStringList{"paper.HandleDocumentChange"});
    // The paper commands still run.
    g.Execute(QStringLiteral("ApplyQuilloPaper"));
    EXPECT_EQ(Journal::get().calls.last(), QStringLiteral("paper.Execute(ApplyQuilloPaper)"));
}

TEST_F(GlueTest, WithNoLibraryAtAllTheTemplateStillRuns)
{
    StandIns none(false, false, false);
    start();
    EXPECT_NO_THROW(host->Run(QStringLiteral("ApplyQuilloPaper")));
    EXPECT_NO_THROW(host->Run(QStringLiteral("ToggleQuilloXray")));
    EXPECT_EQ(messages.size(), 2);
    EXPECT_TRUE(glue().ExecuteWithParameter(QStringLiteral("Style"), Variant(QStringLiteral("Normal"))).isNothing());
    EXPECT_EQ(messages.size(), 3);
    EXPECT_TRUE(host->Quit(word::wdDoNotSaveChanges));
    EXPECT_TRUE(Journal::get().calls.isEmpty());
}

TEST_F(GlueTest, APaperFailureWithAPositiveNumberGetsTheGluesMessage)
{
    StandIns libraries;
    start();
    struct Case {
        qint32 number;
        bool message;
    };
    for (Case c : {Case{5, true}, Case{-2147352573, false}}) {
        messages.clear();
        Journal::get().onExecute = [&](const QString&) { throw Error(c.number, QStringLiteral("It broke")); };
        EXPECT_EQ(glue().Execute(QStringLiteral("InsertTable")).toString(), QString());
        ASSERT_EQ(messages.size(), c.message ? 1 : 0) << c.number;
        if (c.message) {
            EXPECT_TRUE(messages[0].contains(QStringLiteral("Error 5: It broke")));
            EXPECT_TRUE(messages[0].contains(QStringLiteral("\"InsertTable\"")));
        }
    }
    // Not the error dialog: the glue ignored the failure.
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(GlueTest, ALibraryThatFailsToStartIsStartedOnceMoreThenGivenUp)
{
    {
        // Fails once: the second start, with failures reported, succeeds.
        StandIns libraries(true, false, false);
        Journal::get().initializeFailures = 1;
        start();
        EXPECT_EQ(Journal::get().calls,
                  (QStringList{"paper.Initialize", "paper.Initialize", "paper.HandleDocumentChange"}));
        EXPECT_TRUE(errors->questions.isEmpty());
        host.reset();
    }
    {
        // Fails twice: reported once, then absent.
        StandIns libraries(true, false, false);
        Journal::get().initializeFailures = 2;
        start();
        EXPECT_EQ(Journal::get().calls, (QStringList{"paper.Initialize", "paper.Initialize"}));
        ASSERT_EQ(errors->questions.size(), 1);
        EXPECT_EQ(errors->questions[0].number, 91);
        glue().Execute(QStringLiteral("ApplyQuilloPaper"));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].endsWith(QStringLiteral("library could not be started.")));
        EXPECT_EQ(Journal::get().calls.size(), 2);
    }
}

TEST_F(GlueTest, CloseAsksTheToolbarFirstAndOnlyThenClosesEverywhere)
{
    StandIns libraries;
    start();
    addin::Main2& g = glue();
    const QString id = CommonPropertyFunctions::docId(doc);
    ASSERT_FALSE(id.isEmpty());
    g.properties()->setDocumentValueMap(id, std::make_shared<Dictionary>());
    doc->Content()->InsertAfter(QStringLiteral("changed"));
    ASSERT_FALSE(doc->Saved());

    // The toolbar says no: the document stays open and nobody else hears.
    Journal::get().calls.clear();
    Journal::get().closeAgrees = false;
    EXPECT_FALSE(host->closeDocument(doc));
    EXPECT_TRUE(doc->isOpen());
    EXPECT_EQ(Journal::get().calls, QStringList{"toolbar.HandleCloseDocument(" + doc->Name() + ")"});
    EXPECT_TRUE(g.properties()->DocumentValueMapExists(id));

    // It says yes: closed in the paper and reference libraries, the value
    // map dropped, the document marked saved (no second question).
    Journal::get().calls.clear();
    Journal::get().closeAgrees = true;
    const QString name = doc->Name();
    EXPECT_TRUE(host->closeDocument(doc));
    EXPECT_FALSE(doc->isOpen());
    EXPECT_TRUE(doc->Saved());
    EXPECT_EQ(Journal::get().calls,
              (QStringList{"toolbar.HandleCloseDocument(" + name + ")", "paper.Document_Close(" + name + ")",
                           "reference.Document_Close(" + name + ")"}));
    EXPECT_FALSE(g.properties()->DocumentValueMapExists(id));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GlueTest, WithoutTheToolbarAChangedDocumentIsNotMarkedSaved)
{
    StandIns libraries(true, true, false);
    start();
    doc->Content()->InsertAfter(QStringLiteral("changed"));
    Journal::get().calls.clear();
    // The window's own question comes, since nobody asked about the changes
    // (the answerer's OK is neither Yes nor Cancel: closed without saving).
    EXPECT_TRUE(host->closeDocument(doc));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Do you want to save the changes")));
    EXPECT_EQ(Journal::get().calls, (QStringList{"paper.Document_Close(" + doc->Name() + ")",
                                                 "reference.Document_Close(" + doc->Name() + ")"}));
}

TEST_F(GlueTest, DocumentChangesAfterCreateAndCloseReachEveryLibraryInOrder)
{
    StandIns libraries;
    start();
    Journal::get().calls.clear();
    word::DocumentPtr second = host->Documents()->Add();
    EXPECT_EQ(Journal::get().calls, (QStringList{"toolbar.HandleCreateDocument(false)",
                                                 "reference.HandleCreateDocument", "paper.HandleDocumentChange",
                                                 "toolbar.HandleDocumentChange", "reference.HandleDocumentChange"}));
    EXPECT_EQ(glue().documentCount(), 2);

    // Closing one document is a change, never a creation.
    Journal::get().calls.clear();
    EXPECT_TRUE(host->closeDocument(second));
    EXPECT_EQ(
        Journal::get().calls,
        (QStringList{"toolbar.HandleCloseDocument(" + second->Name() + ")",
                     "paper.Document_Close(" + second->Name() + ")", "reference.Document_Close(" + second->Name() + ")",
                     "paper.HandleDocumentChange", "toolbar.HandleDocumentChange", "reference.HandleDocumentChange"}));
    EXPECT_EQ(glue().documentCount(), 1);
}

TEST_F(GlueTest, AnOpenedDocumentIsHandledOnceItsOpenEventHasCome)
{
    StandIns libraries;
    start();
    test::TempDir dir;
    const QString file = dir.file(QStringLiteral("saved.docx"));
    doc->SaveAs(file);
    EXPECT_TRUE(host->closeDocument(doc));

    // Word raises the change before the open event: hold the open event back.
    QObject::disconnect(host.get(), &HostApplication::DocumentOpen, nullptr, nullptr);
    Journal::get().calls.clear();
    word::DocumentPtr opened = host->Documents()->Open(file);
    EXPECT_TRUE(Journal::get().calls.isEmpty());
    waitFor([] { return false; }, 3 * addin::Main2::kOpenPollMs);
    EXPECT_TRUE(Journal::get().calls.isEmpty());

    // It is handled once the event loop runs again, not at the wait's next
    // poll: one round of events, which waits for no timer, is enough.
    glue().DocumentOpen(opened);
    EXPECT_TRUE(Journal::get().calls.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(Journal::get().calls, (QStringList{"toolbar.HandleCreateDocument(false)",
                                                 "reference.HandleCreateDocument", "paper.HandleDocumentChange",
                                                 "toolbar.HandleDocumentChange", "reference.HandleDocumentChange"}));

    // An open event that never comes does not leave the document unhandled.
    glue().setOpenWaitSteps(2);
    ASSERT_TRUE(host->closeDocument(opened));
    Journal::get().calls.clear();
    host->Documents()->Open(file);
    ASSERT_TRUE(waitFor([] { return Journal::get().calls.size() >= 5; }));
    EXPECT_EQ(Journal::get().calls.first(), QStringLiteral("toolbar.HandleCreateDocument(false)"));
}

TEST_F(GlueTest, ADocumentWithoutAWindowOfItsOwnIsLeftAloneAndHidesTheBar)
{
    StandIns libraries;
    start();
    ASSERT_TRUE(host->templateModule().commandBar()->Visible());
    // Hold the change back until the new document has lost its window, as a
    // mail message or an embedded object never has one.
    QObject::disconnect(host.get(), &HostApplication::DocumentChange, nullptr, nullptr);
    word::DocumentPtr embedded = host->Documents()->Add();
    delete host->windowOf(embedded);
    Journal::get().calls.clear();
    glue().DocumentChange();
    EXPECT_TRUE(Journal::get().calls.isEmpty());
    EXPECT_FALSE(host->templateModule().commandBar()->Visible());
}

TEST_F(GlueTest, StartedFromTheIconTheToolbarIsToldAndThePaperIsAppliedLater)
{
    StandIns libraries;
    start(true);
    EXPECT_TRUE(Journal::get().calls.contains(QStringLiteral("toolbar.HandleCreateDocument(true)")));
    EXPECT_FALSE(Journal::get().calls.contains(QStringLiteral("paper.Execute(ApplyQuilloPaper)")));
    ASSERT_TRUE(
        waitFor([] { return Journal::get().calls.contains(QStringLiteral("paper.Execute(ApplyQuilloPaper)")); }));
    // Once only, also for later documents.
    host->Documents()->Add();
    waitFor([] { return false; }, 600);
    EXPECT_EQ(Journal::get().calls.count(QStringLiteral("paper.Execute(ApplyQuilloPaper)")), 1);
}

TEST_F(GlueTest, QuitEndsEveryLibraryThenTheStoreHidesTheBarAndUninstallsTheAddIn)
{
    StandIns libraries(true, true, true, true);
    start();
    glue().Execute(QStringLiteral("InsertReference"));
    auto properties = glue().properties();
    properties->setDocumentValueMap(QStringLiteral("7"), std::make_shared<Dictionary>());
    Journal::get().calls.clear();
    ASSERT_TRUE(host->Quit(word::wdDoNotSaveChanges));
    const QStringList quits = Journal::get().calls.filter(QStringLiteral(".Quit"));
    EXPECT_EQ(quits, (QStringList{"paper.Quit", "reference.Quit", "toolbar.Quit"}));
    // The store quit too: its document maps are gone.
    EXPECT_FALSE(properties->DocumentValueMapExists(QStringLiteral("7")));
    EXPECT_FALSE(glue().properties());
    EXPECT_FALSE(host->templateModule().commandBar()->Visible());
    EXPECT_FALSE(host->templateModule().addIn()->Installed());
    // A second Quit does nothing.
    Journal::get().calls.clear();
    glue().Quit();
    EXPECT_TRUE(Journal::get().calls.isEmpty());
}
