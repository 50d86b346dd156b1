// The field-editor host: one popup at a time beside the reference form, the
// search form's own road, the relays to the subform callback stub, the
// placement of both windows while either moves, and the edges of the layer.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"
#include "references/template/Library.h"
#include "references/template/Main2.h"
#include "references/editors/SubFormProxy.h"
#include "services/subclasser/SubclasserImpl.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/SubformFixtures.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::test;
using quillo::template_::SubFormProxy;

namespace {

// Counts the subclassers the host creates (the real ones underneath).
class CountedSubclassers {
public:
    CountedSubclassers()
    {
        auto count = count_;
        ObjectFactory::instance().registerClass(subclasser::kProgId, {}, [count] {
            ++*count;
            return std::make_shared<subclasser::Subclasser>();
        });
    }
    ~CountedSubclassers() { ObjectFactory::instance().unregisterClass(subclasser::kProgId); }
    int created() const { return *count_; }

private:
    std::shared_ptr<int> count_ = std::make_shared<int>(0);
};

void flushDeletes()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class SubformHost : public ::testing::Test {
public:
    void SetUp() override
    {
        rirResetProtector(template_::context());
        referenceForm.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&referenceForm));
        stub = std::make_shared<RecordingStub>(&referenceForm);
    }
    void TearDown() override
    {
        host.reset();
        if (stub)
            stub->host = nullptr;
        flushDeletes();
    }

    // The host, initialised, with the search library when asked for.
    void start(bool withSearch = true)
    {
        if (withSearch)
            search = std::make_unique<SearchLibraryRegistration>();
        host = std::make_shared<SubFormProxy>();
        host->Initialize(stub, 9525);
        stub->host = host.get();
    }
    bool show(qint16 code, const QString& text = QStringLiteral("text"),
              const QString& product = QStringLiteral("Quillo Paper"))
    {
        return host->ShowForm(code, product, QIcon(), &referenceForm, nullptr, nullptr, text, QStringLiteral("second"));
    }
    FixtureSearchForm* searchForm() const { return search ? search->library->form.data() : nullptr; }
    // The popup open now, by its window handle's widget name.
    QString openPopup()
    {
        const qint32 handle = host->hwnd();
        QWidget* w = forms::widgetOf(handle);
        return w && w->isVisible() ? w->objectName() : QString();
    }

    FakeErrorReport::Installation fake;
    CountedSubclassers subclassers;
    ReferenceFormWindow referenceForm;
    std::shared_ptr<RecordingStub> stub;
    std::unique_ptr<SearchLibraryRegistration> search;
    std::shared_ptr<SubFormProxy> host;
    EditorRegistration keywords{11};
    EditorRegistration newspaper{14};
    EditorRegistration notes{15};
    EditorRegistration year{5};
};

TEST_F(SubformHost, EditorAndSearchFormSequencesAsThePartLists)
{
    struct Case {
        const char* name;
        std::function<void(SubformHost&)> run;
        QStringList stubCalls;  // the stub's calls without the placements
        QString openAfter;      // the popup open afterwards; "" none
    };
    const QStringList none;
    const std::vector<Case> cases{
        // Another field's code ends the open editor as HideForm(0) does,
        // then opens the new popup as with none open.
        {"another field while an editor is open",
         [](SubformHost& t) {
             EXPECT_FALSE(t.show(11, "a"));
             FixtureEditor* keywordsEditor = t.keywords.last();
             EXPECT_FALSE(t.show(5, "b"));
             EXPECT_EQ(keywordsEditor->terminates, 1);
             EXPECT_EQ(keywordsEditor->refreshes, (QStringList{"a|second"}));
             ASSERT_EQ(t.year.builtCount(), 1);
             EXPECT_EQ(t.year.last()->refreshes, (QStringList{"b|second"}));
         },
         {"ProcessSubformWorkCompleted(11)", "{", "}", "HideFormPostProcessing"},
         "Fixture5"},
        {"16 while an editor is open",
         [](SubformHost& t) {
             t.show(11, "a");
             FixtureEditor* keywordsEditor = t.keywords.last();
             EXPECT_FALSE(t.show(16, "b"));
             EXPECT_EQ(keywordsEditor->terminates, 1);
             EXPECT_EQ(keywordsEditor->refreshes.size(), 1);
             EXPECT_TRUE(t.searchForm()->isVisible());
             EXPECT_EQ(t.searchForm()->refreshes, (QStringList{"b|second"}));
         },
         {"ProcessSubformWorkCompleted(11)", "{", "}", "HideFormPostProcessing"},
         "SearchForm"},
        {"another code while the search form is open",
         [](SubformHost& t) {
             EXPECT_FALSE(t.show(16, "a"));
             EXPECT_FALSE(t.show(11, "b"));
             EXPECT_EQ(t.searchForm()->closes, 1);
             EXPECT_FALSE(t.searchForm()->isVisible());
         },
         {"ProcessSubformWorkCompleted(16)"},
         "Fixture11"},
        {"16 while the search form is open",
         [](SubformHost& t) {
             t.show(16, "a");
             EXPECT_TRUE(t.show(16, "b"));
             EXPECT_EQ(t.searchForm()->refreshes, (QStringList{"a|second", "b|second"}));
         },
         none, "SearchForm"},
        {"the same field twice with another product name",
         [](SubformHost& t) {
             t.show(11, "a", "First");
             EXPECT_TRUE(t.show(11, "b", "Second"));
             EXPECT_EQ(t.keywords.builtCount(), 1);
             EXPECT_EQ(t.keywords.last()->initializedWith, "First");
         },
         none, "Fixture11"},
        {"HideForm(0) with the search form",
         [](SubformHost& t) {
             t.show(16);
             t.host->HideForm(0);
             EXPECT_TRUE(t.search->library->calls.contains("HideForm(0)"));
         },
         none, "SearchForm"},
        {"HideForm(1) with the search form",
         [](SubformHost& t) {
             t.show(16);
             t.host->HideForm(1);
             EXPECT_EQ(t.searchForm()->closes, 1);
         },
         {"ProcessSubformWorkCompleted(16)", "HideFormPostProcessing"},
         ""},
        {"HideForm(2) with the search form",
         [](SubformHost& t) {
             t.show(16);
             t.host->HideForm(2);
             EXPECT_FALSE(t.search->library->calls.contains("HideForm(2)"));
         },
         {"ProcessSubformWorkCompleted(16)", "HideFormPostProcessing"},
         ""},
        {"HideForm with an editor",
         [](SubformHost& t) {
             t.show(11);
             FixtureEditor* editor = t.keywords.last();
             t.host->HideForm(1);
             EXPECT_EQ(editor->terminates, 1);
         },
         // The stub's own hide inside the processing returns at once.
         {"ProcessSubformWorkCompleted(11)", "{", "}", "HideFormPostProcessing"},
         ""},
        {"OK with a code below 12",
         [](SubformHost& t) {
             t.show(11, "old");
             FixtureEditor* editor = t.keywords.last();
             editor->text->setText("new");
             editor->ok->click();
             EXPECT_EQ(editor->terminates, 1);
         },
         {"SetParentWidgetsValue(new,second)", "ProcessSubformWorkCompleted(11)", "{", "HideFormPostProcessing", "}"},
         ""},
        {"OK with 14",
         [](SubformHost& t) {
             t.show(14, "old");
             t.newspaper.last()->ok->click();
         },
         {"SetParentWidgetsValue(old,second)", "ProcessSubformWorkCompleted(14)"},
         ""},
        {"OK with 15",
         [](SubformHost& t) {
             t.show(15, "old");
             t.notes.last()->ok->click();
         },
         {"SetParentWidgetsValue(old,second)", "ProcessSubformWorkCompleted(15)"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stub = std::make_shared<RecordingStub>(&referenceForm);
        for (EditorRegistration* r : {&keywords, &newspaper, &notes, &year})
            r->forgetBuilt();
        start();
        c.run(*this);
        flushDeletes();
        EXPECT_EQ(stub->withoutPlacements(), c.stubCalls);
        EXPECT_TRUE(fake->questions.isEmpty());
        if (c.openAfter.isEmpty()) {
            // No popup: hwnd is an error of the layer (object not set).
            EXPECT_EQ(host->hwnd(), 0);
            EXPECT_EQ(fake->questions.size(), 1);
        } else {
            EXPECT_EQ(openPopup(), c.openAfter);
        }
        TearDown();
        search.reset();
        fake->questions.clear();
    }
}

TEST_F(SubformHost, APopupIsPlacedBesideTheFormBeforeItShowsAndGetsTwoNewSubclassers)
{
    start();
    EXPECT_FALSE(show(11));
    FixtureEditor* editor = keywords.last();
    ASSERT_NE(editor, nullptr);
    // The first placement comes before Initialize and Show: it raises no relay.
    EXPECT_EQ(stub->calls, QStringList{"SetFormPosition(false,Fixture11)"});
    EXPECT_EQ(editor->pos().x(), referenceForm.pos().x() + referenceForm.frameGeometry().width());
    EXPECT_EQ(editor->pos().y(), referenceForm.pos().y());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->parentWidget(), &referenceForm);
    EXPECT_FALSE(editor->isModal());
    EXPECT_EQ(host->hwnd(), forms::handleOf(editor));
    EXPECT_EQ(subclassers.created(), 2);

    host->HideForm(0);
    flushDeletes();
    EXPECT_FALSE(show(15));
    EXPECT_EQ(subclassers.created(), 4);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(SubformHost, DraggingEitherWindowBringsTheOtherAlongSideBySide)
{
    start();
    show(11);
    FixtureEditor* editor = keywords.last();
    QApplication::processEvents();
    auto sideBySide = [&] {
        return editor->pos().x() == referenceForm.pos().x() + referenceForm.frameGeometry().width() &&
               editor->pos().y() == referenceForm.pos().y();
    };
    ASSERT_TRUE(sideBySide());

    // Each placement sets Left and then Top, and each move nests the
    // placement the other way: a few placements, at most three deep. Mixed
    // frame and client geometry would move a window by its frame margin at
    // every nested placement, and the two would chase each other.
    stub->placements = 0;
    editor->move(editor->pos() + QPoint(120, 45));
    QTRY_VERIFY(referenceForm.pos().y() == editor->pos().y());
    QApplication::processEvents();
    EXPECT_TRUE(sideBySide());
    EXPECT_EQ(referenceForm.pos(), QPoint(30 + 120, 40 + 45));
    EXPECT_LE(stub->placements, 8) << stub->calls.join(" ").toStdString();
    EXPECT_LE(stub->deepestPlacement, 3);

    stub->placements = 0;
    referenceForm.move(referenceForm.pos() - QPoint(60, 20));
    QTRY_VERIFY(editor->pos().y() == referenceForm.pos().y());
    QApplication::processEvents();
    EXPECT_TRUE(sideBySide());
    EXPECT_LE(stub->placements, 8) << stub->calls.join(" ").toStdString();
    EXPECT_LE(stub->deepestPlacement, 3);

    // Once the editor has ended its hooks are gone: moving the form places nothing.
    host->HideForm(0);
    flushDeletes();
    stub->placements = 0;
    referenceForm.move(referenceForm.pos() + QPoint(10, 10));
    QApplication::processEvents();
    QTest::qWait(20);
    EXPECT_EQ(stub->placements, 0);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(SubformHost, OnlyTheSearchFormsOwnSizeLimitsGetItsDesignedMinimum)
{
    start();
    show(11);
    FixtureEditor* editor = keywords.last();
    const QSize editorMinimum = editor->minimumSize();
    const QSize formMinimum = referenceForm.minimumSize();
    forms::askSizeLimits(forms::handleOf(&referenceForm));
    forms::askSizeLimits(forms::handleOf(editor));
    EXPECT_EQ(editor->minimumSize(), editorMinimum);
    EXPECT_EQ(referenceForm.minimumSize(), formMinimum);
    EXPECT_FALSE(search->library->calls.contains("EnforceMinimumFormSize"));

    host->HideForm(0);
    show(16);
    // Asked as soon as its hook watches it, and again at every resize.
    EXPECT_EQ(searchForm()->minimumSize(),
              QSize(RecordingSearchLibrary::kMinWidthPixels, RecordingSearchLibrary::kMinHeightPixels));
    search->library->calls.clear();
    forms::askSizeLimits(forms::handleOf(&referenceForm));
    EXPECT_FALSE(search->library->calls.contains("EnforceMinimumFormSize"));
    searchForm()->resize(RecordingSearchLibrary::kMinWidthPixels + 50, RecordingSearchLibrary::kMinHeightPixels);
    EXPECT_TRUE(search->library->calls.contains("EnforceMinimumFormSize"));
    searchForm()->resize(100, 100);
    EXPECT_EQ(searchForm()->size(),
              QSize(RecordingSearchLibrary::kMinWidthPixels, RecordingSearchLibrary::kMinHeightPixels));
}

TEST_F(SubformHost, EveryReportOfAnEditorIsOneCallOfTheStubWithItsArgumentsAndResult)
{
    start();
    show(11);
    reference::IEditorCallback* reports = keywords.last()->reports();
    ASSERT_NE(reports, nullptr);
    stub->calls.clear();
    stub->defaultTemplate = std::make_shared<Object>();

    QString page = "help.htm";
    EXPECT_EQ(reports->WebsiteAddress(page), "https://service.example/help.htm");
    QString key = "DatabaseServerName";
    EXPECT_EQ(reports->getPersistentValue(key), "Library of Congress");
    QString value = "Local";
    reports->setPersistentValue(key, value);
    qint16 which = 5;
    EXPECT_EQ(reports->DefaultOutputTemplate(which), stub->defaultTemplate);
    reports->ReturnFocus();
    QString tip = "<b>hint</b>";
    reports->TooltipShow(tip);
    reports->TooltipHide();
    EXPECT_EQ(stub->calls, (QStringList{"WebsiteAddress(help.htm)", "getPersistentValue(DatabaseServerName)",
                                        "setPersistentValue(DatabaseServerName,Local)", "DefaultOutputTemplate(5)",
                                        "ReturnFocus", "TooltipShow(<b>hint</b>)", "TooltipHide"}));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(SubformHost, AHideThatFailsInTheLayerLeavesLaterHidesWorking)
{
    start();
    show(15);
    stub->failPostProcessingOnce = true;
    host->HideForm(0);
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions.first().number, 5);
    flushDeletes();

    show(15);
    FixtureEditor* editor = notes.last();
    stub->calls.clear();
    host->HideForm(0);
    EXPECT_EQ(editor->terminates, 1);
    EXPECT_EQ(stub->withoutPlacements(), (QStringList{"ProcessSubformWorkCompleted(15)", "HideFormPostProcessing"}));
}

TEST_F(SubformHost, ACodeWithoutAPopupFailsThroughTheLayerAndStartsNoSubclasser)
{
    start();
    for (qint16 code : {3, 12, 13, -1, 17}) {
        SCOPED_TRACE(code);
        fake->questions.clear();
        show(code);
        ASSERT_EQ(fake->questions.size(), 1);
        EXPECT_EQ(fake->questions.first().number, 91);
        EXPECT_EQ(subclassers.created(), 0);
    }
    fake->questions.clear();
    EXPECT_FALSE(show(11));
    EXPECT_TRUE(keywords.last()->isVisible());
    EXPECT_EQ(subclassers.created(), 2);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(SubformHost, EditorsNotInThisBuildAndAMissingSearchLibraryOpenNothing)
{
    start(false);
    const EditorsWithdrawn notInThisBuild{0, 1, 4};
    EXPECT_EQ(host->SearchController(), nullptr);
    for (qint16 code : {0, 1, 4, 16}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(show(code));  // nothing opened: the caller moves no focus
    }
    EXPECT_EQ(subclassers.created(), 0);
    EXPECT_TRUE(stub->calls.isEmpty());
    host->HideForm(1);
    EXPECT_TRUE(stub->calls.isEmpty());
    EXPECT_TRUE(fake->questions.isEmpty());

    // hwnd without a popup: an error of the layer (object not set), never a crash.
    EXPECT_EQ(host->hwnd(), 0);
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions.first().number, 91);
}

TEST_F(SubformHost, WithTheSearchLibraryInitialiseHandsItTheCallbackTheStubAndTheHeight)
{
    start();
    EXPECT_EQ(search->library->calls.value(0), "Initialize(9525)");
    EXPECT_EQ(search->library->callback, host->callback());
    EXPECT_EQ(search->library->utilities, stub);
    EXPECT_EQ(host->SearchController(), search->library->controller);

    // A search library that is registered but cannot be made is reported.
    host.reset();
    ObjectFactory::instance().registerClass(QString::fromLatin1(reference::kSearchLibraryProgId), {},
                                            [] { return ObjectPtr(); });
    fake->questions.clear();
    auto other = std::make_shared<SubFormProxy>();
    other->Initialize(stub, 9525);
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions.first().number, 429);
}

TEST_F(SubformHost, TerminationEndsTheOpenEditorOnceClosesTheLogAndLeavesTheCallbackWithoutReceiver)
{
    start();
    show(11);
    FixtureEditor* editor = keywords.last();
    auto callback = search->library->callback;  // kept by the search library
    stub->calls.clear();

    rirResetProtector(template_::context());
    rirInitializeProtector(template_::context());
    auto& state = rirState(template_::context());
    const bool traceProc = state.rirTraceProc, traceParameters = state.rirTraceParameters;
    // With parameter tracing on, every traced call names its parameters to
    // the error-report object the layer holds: the fake, here.
    state.rirTraceProc = state.rirTraceParameters = true;
    state.mErrorParams = std::shared_ptr<IErrorReport>(&*fake, [](IErrorReport*) {});
    fake->parameters.clear();
    host.reset();
    state.mErrorParams.reset();
    state.rirTraceProc = traceProc;
    state.rirTraceParameters = traceParameters;

    EXPECT_EQ(editor->terminates, 1);
    EXPECT_EQ(stub->calls, (QStringList{"ProcessSubformWorkCompleted(11)", "{", "HideFormPostProcessing", "}"}));
    EXPECT_EQ(fake->parameters.count("instanceId = -1"), 1) << fake->parameters.join(" ").toStdString();

    stub->calls.clear();
    QString key = "DatabaseServerName";
    EXPECT_EQ(callback->getPersistentValue(key), "");
    qint16 code = 16;
    callback->Terminate(code);
    EXPECT_TRUE(stub->calls.isEmpty());
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(SubformHostFactory, BuildSubformProxyGivesANewHostEachTimeNeitherInitialised)
{
    FakeErrorReport::Installation fake;
    SearchLibraryRegistration search;
    template_::Main2 factory;
    ObjectPtr first = factory.buildSubformProxy();
    ObjectPtr second = factory.buildSubformProxy();
    auto a = std::dynamic_pointer_cast<reference::ISubFormProxy>(first);
    auto b = std::dynamic_pointer_cast<reference::ISubFormProxy>(second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(search.library->calls.isEmpty());
    EXPECT_EQ(a->SearchController(), nullptr);
    EXPECT_TRUE(fake->questions.isEmpty());
}

}  // namespace
