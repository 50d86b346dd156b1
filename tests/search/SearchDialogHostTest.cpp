// The search dialog through the field-editor host, with the real search
// controller: placed beside the reference form, closed by another editor
// and by the host's hide commands, never dragged below its design size.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"
#include "references/editors/SubFormProxy.h"
#include "references/interfaces/IKwDbCallbackStub.h"
#include "references/interfaces/ISearchControllerProxy.h"
#include "references/template/Library.h"
#include "search/Library.h"
#include "search/Main2.h"
#include "search/form/SearchForm.h"
#include "search/pipeline/SearchController.h"
#include "services/subclasser/SubclasserImpl.h"
#include "tests/search/EditorCallbackSupport.h"
#include "tests/search/ScriptedWorkerLibrary.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/SubformFixtures.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::search;

namespace {

// The own database's callback stub: no records.
class EmptyOwnDatabase : public Object, public reference::IKwDbCallbackStub {
public:
    void PostComplete(QString&) override {}
    void search(const QString&, StringArray&) override {}
    void getValuesForPayload(QString&, qint16&, QString&, StringArray&) override {}
    void UpdateLocation(QString&, QString&, QString&) override {}
    QString parseKeywords(QString& str) override { return str.toLower(); }
};

// The reference form's stub, handing out the own database's stub.
class HostStub : public test::RecordingStub {
public:
    using test::RecordingStub::RecordingStub;
    ObjectPtr myRevizeRodeziroStub() override { return ownDatabase; }
    ObjectPtr ownDatabase = std::make_shared<EmptyOwnDatabase>();
};

void processDeletes()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class SearchDialogHost : public ::testing::Test {
public:
    void SetUp() override
    {
        rirResetProtector(context());
        rirResetProtector(template_::context());
        auto& factory = ObjectFactory::instance();
        factory.registerClass(subclasser::kProgId, {}, [] { return std::make_shared<subclasser::Subclasser>(); });
        registerQuilloHunt(factory);
        referenceForm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&referenceForm));
        stub = std::make_shared<HostStub>(&referenceForm);
        // The catalogue's search key of a handed-over term reads its authors.
        stub->defaultTemplate = searchtest::realAuthorTemplate();
        host = std::make_shared<template_::SubFormProxy>();
        host->Initialize(stub, 9525);
        stub->host = host.get();
    }
    void TearDown() override
    {
        host.reset();
        stub->host = nullptr;
        installSearchForm({});
        auto& factory = ObjectFactory::instance();
        factory.unregisterClass(QString::fromLatin1(reference::kSearchLibraryProgId));
        factory.unregisterClass(subclasser::kProgId);
        processDeletes();
    }
    bool show(qint16 code) const
    {
        return host->ShowForm(code, QStringLiteral("Quillo Paper"), QIcon(),
                              const_cast<test::ReferenceFormWindow*>(&referenceForm), nullptr, nullptr,
                              QStringLiteral("Tolstoy"), QString());
    }
    int reports(qint16 code) const
    {
        return int(stub->calls.count(QStringLiteral("ProcessSubformWorkCompleted(%1)").arg(code)));
    }

    test::FakeErrorReport::Installation fake;
    // A term handed to the dialog is searched in the own database at once.
    searchtest::ScriptedWorkerLibrary workers;
    test::ReferenceFormWindow referenceForm;
    std::shared_ptr<HostStub> stub;
    std::shared_ptr<template_::SubFormProxy> host;
    test::EditorRegistration keywords{11};
};

TEST_F(SearchDialogHost, ShownBesideTheReferenceFormAndClosedByAnotherEditor)
{
    form::SearchForm* dialog = GlobalConstants::existingSearchForm();
    ASSERT_NE(dialog, nullptr);  // loaded hidden by the host's Initialize
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(forms::windowHeightTwips(dialog), 9525);
    ASSERT_NE(dynamic_cast<SearchController*>(dialog->controller().get()), nullptr);
    // What the host forwards to the reference form is the controller's face.
    EXPECT_NE(std::dynamic_pointer_cast<reference::ISearchControllerProxy>(host->SearchController()), nullptr);

    show(16);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(forms::controlText(dialog->SearchBox), QStringLiteral("Tolstoy"));
    const int referenceRight = referenceForm.pos().x() + referenceForm.frameGeometry().width();
    EXPECT_EQ(dialog->pos().x(), referenceRight);
    EXPECT_EQ(dialog->pos().y(), referenceForm.pos().y());

    show(11);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->isLoaded());
    EXPECT_EQ(reports(16), 1);
    EXPECT_EQ(keywords.builtCount(), 1);
    for (const auto& q : fake->questions)
        ADD_FAILURE() << q.number << " " << qPrintable(q.description) << " " << qPrintable(q.procedure);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(SearchDialogHost, HideCommandsZeroOneAndTwo)
{
    form::SearchForm* dialog = GlobalConstants::existingSearchForm();
    ASSERT_NE(dialog, nullptr);
    show(16);
    host->HideForm(0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(reports(16), 0);
    EXPECT_EQ(stub->calls.count(QStringLiteral("HideFormPostProcessing")), 0);

    host->HideForm(1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->isLoaded());
    EXPECT_EQ(reports(16), 1);
    EXPECT_EQ(stub->calls.count(QStringLiteral("HideFormPostProcessing")), 1);

    // 2: the host unloads the dialog itself.
    QPointer<form::SearchForm> watched = dialog;
    show(16);
    host->HideForm(2);
    ASSERT_TRUE(watched);
    EXPECT_FALSE(watched->isLoaded());
    EXPECT_EQ(watched->controller(), nullptr);
    EXPECT_EQ(reports(16), 2);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(SearchDialogHost, DraggedBelowTheDesignSizeStopsThere)
{
    form::SearchForm* dialog = GlobalConstants::existingSearchForm();
    ASSERT_NE(dialog, nullptr);
    // The minimum is the design outer size in pixels, measured while the
    // dialog was hidden (with the frame the style assumes then).
    const QMargins hiddenFrame = forms::windowFrame(dialog);
    const QSize design = forms::twipsSize(form::SearchForm::kDesignWidth, form::SearchForm::kDesignHeight);
    show(16);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_EQ(dialog->minimumSize(), design.grownBy(hiddenFrame));
    dialog->resize(100, 80);
    EXPECT_GE(dialog->width(), dialog->minimumWidth());
    EXPECT_GE(dialog->height(), dialog->minimumHeight());
}

TEST_F(SearchDialogHost, APickedLibraryIsKeptAsTheLastUsedOne)
{
    form::SearchForm* dialog = GlobalConstants::existingSearchForm();
    ASSERT_NE(dialog, nullptr);
    // The catalogue source selected the stored library while filling the list.
    EXPECT_EQ(dialog->LibraryComboBoxControl->currentText(), QStringLiteral("Library of Congress"));
    EXPECT_EQ(dialog->libraryIndex(), forms::listIndex(dialog->LibraryComboBoxControl));
    EXPECT_TRUE(stub->calls.filter("setPersistentValue").isEmpty());
    show(16);
    const int other = dialog->libraryIndex() == 0 ? 1 : 0;
    const QString name = dialog->LibraryComboBoxControl->itemText(other);
    forms::setCheckValue(dialog->SearchCheckBox(2), 0);
    forms::setListIndex(dialog->LibraryComboBoxControl, other);
    EXPECT_EQ(forms::checkValue(dialog->SearchCheckBox(2)), 1);
    EXPECT_EQ(stub->calls.filter("setPersistentValue"),
              QStringList{QStringLiteral("setPersistentValue(DatabaseServerName,%1)").arg(name)});
    EXPECT_TRUE(fake->questions.isEmpty());
}

}  // namespace

TEST_F(SearchDialogHost, TheStoredLibraryIsSelectedAndAMissingOneGivesTheLibraryOfCongress)
{
    struct Case {
        const char* name;
        QString stored;
        QString selected;
    };
    const Case cases[] = {
        {"a listed library", QStringLiteral("Cornell University"), QStringLiteral("Cornell University")},
        {"a library no longer listed", QStringLiteral("Gone Library"), QStringLiteral("Library of Congress")},
        {"another letter case", QStringLiteral("cornell university"), QStringLiteral("Library of Congress")},
        {"nothing stored", QString(), QStringLiteral("Library of Congress")},
    };
    for (const Case& c : cases) {
        host.reset();
        GlobalConstants::Terminate();
        processDeletes();
        stub->persistent = c.stored;
        stub->calls.clear();
        host = std::make_shared<template_::SubFormProxy>();
        host->Initialize(stub, 9525);
        stub->host = host.get();
        form::SearchForm* dialog = GlobalConstants::existingSearchForm();
        ASSERT_NE(dialog, nullptr) << c.name;
        EXPECT_EQ(dialog->LibraryComboBoxControl->currentText(), c.selected) << c.name;
        EXPECT_EQ(dialog->libraryIndex(), forms::listIndex(dialog->LibraryComboBoxControl)) << c.name;
        EXPECT_EQ(dialog->LibraryComboBoxControl->count(), 123) << c.name;
        // Filling the list stores nothing.
        EXPECT_TRUE(stub->calls.filter("setPersistentValue").isEmpty()) << c.name;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}
