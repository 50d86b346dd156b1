#include "platform/host/HostApplication.h"

#include "platform/automation/Error.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/CommandBarWindow.h"
#include "platform/host/DocumentWindow.h"
#include "platform/registry/VbSettings.h"
#include "platform/word/om/Range.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>

#include <optional>

#include "platform/host/Ribbon.h"
#include <QToolBar>
#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::host;

namespace {

class HostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = std::make_unique<HostApplication>();
        setMessageBoxAnswerer([this](const MessageBoxRequest& r) {
            prompts.append(r.prompt);
            return answer;
        });
        setFileDialogAnswerer([this](const QString&, const QString& proposed) {
            savePrompts.append(proposed);
            return fileAnswer.value_or(proposed);
        });
    }
    void TearDown() override
    {
        setMessageBoxAnswerer({});
        setFileDialogAnswerer({});
        host.reset();
    }

    std::unique_ptr<HostApplication> host;
    QStringList prompts;
    int answer = vbNo;
    QStringList savePrompts;
    std::optional<QString> fileAnswer;
    test::TempDir dir;
};

}  // namespace

TEST_F(HostTest, EachDocumentGetsItsWindowAndActiveDocumentFollowsActivation)
{
    QStringList events;
    QObject::connect(host.get(), &HostApplication::NewDocument,
                     [&](word::DocumentPtr d) { events << QStringLiteral("new %1").arg(d->Name()); });
    QObject::connect(host.get(), &HostApplication::DocumentChange,
                     [&] { events << QStringLiteral("change %1").arg(host->ActiveDocument()->Name()); });
    EXPECT_EQ(HostApplication::running(), host.get());

    word::DocumentPtr first = host->Documents()->Add();
    word::DocumentPtr second = host->Documents()->Add();
    ASSERT_EQ(host->windows().size(), 2);
    EXPECT_TRUE(host->windowOf(first)->windowTitle().contains(first->Name()));
    EXPECT_TRUE(host->windowOf(second)->windowTitle().contains(second->Name()));
    EXPECT_NE(host->windowOf(first), host->windowOf(second));
    EXPECT_EQ(host->ActiveDocument(), second);
    EXPECT_EQ(host->ActiveWindow(), host->windowOf(second));

    first->Activate();
    EXPECT_EQ(host->ActiveDocument(), first);
    EXPECT_EQ(host->ActiveWindow()->document(), first);
    EXPECT_EQ(events, (QStringList{QStringLiteral("new Document1"), QStringLiteral("change Document1"),
                                   QStringLiteral("new Document2"), QStringLiteral("change Document2"),
                                   QStringLiteral("change Document1")}));
}

TEST_F(HostTest, OpenRaisesDocumentOpenAndTheCaptionShowsTheFileName)
{
    word::DocumentPtr doc = host->Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("Chapter One"));
    const QString file = dir.file(QStringLiteral("paper.docx"));
    doc->SaveAs(file);
    doc->Close();

    word::DocumentPtr opened;
    QObject::connect(host.get(), &HostApplication::DocumentOpen, [&](word::DocumentPtr d) { opened = d; });
    word::DocumentPtr again = host->Documents()->Open(file);
    EXPECT_EQ(opened, again);
    EXPECT_EQ(host->windowOf(again)->windowTitle(), QStringLiteral("paper.docx - Quillo Paper"));
    EXPECT_TRUE(again->Content()->Text().startsWith(QStringLiteral("Chapter One")));
}

TEST_F(HostTest, WithNoDocumentOpenTheApplicationStaysAndSaysSo)
{
    word::DocumentPtr doc = host->Documents()->Add();
    doc->Close();
    EXPECT_EQ(host->Documents()->Count(), 0);
    EXPECT_TRUE(host->windows().isEmpty());
    try {
        host->ActiveDocument();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 4248);
    }
    EXPECT_THROW(host->ActiveWindow(), Error);
    EXPECT_THROW(host->WindowState(), Error);
    ASSERT_NE(host->emptyWindow(), nullptr);
    EXPECT_TRUE(host->emptyWindow()->isVisible());
    // As Word's: the ribbon (Word 12) and the visible command bars, here the
    // template's product bar with its user-manual button.
    EXPECT_NE(host->emptyWindow()->findChild<Ribbon*>(), nullptr);
    QToolBar* productBar = host->emptyWindow()->findChild<QToolBar*>(QStringLiteral("QuilloPaper"));
    ASSERT_NE(productBar, nullptr);
    auto* barWindow = productBar->findChild<CommandBarWindow*>();
    ASSERT_NE(barWindow, nullptr);
    // Its window holds the control, drawn or, in a narrow window, dropped.
    bool manual = false;
    for (const CommandBarControlPtr& c : barWindow->bar()->Controls()->all())
        manual = manual || (c->Caption() == QLatin1String("User Manual") &&
                            (!barWindow->placeOf(c.get()).isNull() || barWindow->isDropped(c.get())));
    EXPECT_TRUE(manual);
    host->Documents()->Add();
    EXPECT_FALSE(host->emptyWindow()->isVisible());
}

TEST_F(HostTest, BeforeCloseCanCancelAndTheDocumentStaysOpen)
{
    word::DocumentPtr doc = host->Documents()->Add();
    bool cancel = true;
    int asked = 0;
    QObject::connect(host.get(), &HostApplication::DocumentBeforeClose, [&](word::DocumentPtr d, bool* c) {
        EXPECT_EQ(d, doc);
        ++asked;
        *c = cancel;
    });
    try {
        doc->Close();
        FAIL() << "closing went through";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 4198);
    }
    EXPECT_TRUE(doc->isOpen());
    EXPECT_FALSE(host->closeDocument(doc));  // the close box: cancelled quietly
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_NE(host->windowOf(doc), nullptr);

    cancel = false;
    EXPECT_TRUE(host->closeDocument(doc));
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(doc->isOpen());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(host->windows().isEmpty());
}

TEST_F(HostTest, UnsavedChangesAreAskedAboutOnceAndNeverLost)
{
    word::DocumentPtr doc = host->Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("Draft"));
    ASSERT_FALSE(doc->Saved());

    // Cancel keeps the document open.
    answer = vbCancel;
    EXPECT_FALSE(host->closeDocument(doc));
    EXPECT_TRUE(doc->isOpen());
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0], QStringLiteral("Do you want to save the changes to Document1?"));

    // Yes with a Save As that is cancelled keeps it open too.
    answer = vbYes;
    fileAnswer = QString();
    EXPECT_FALSE(host->closeDocument(doc));
    EXPECT_TRUE(doc->isOpen());
    EXPECT_EQ(savePrompts, QStringList{QStringLiteral("Document1.docx")});

    // Yes with the file named on the command line saves it there, without
    // a Save As, and closes.
    const QString file = dir.file(QStringLiteral("draft.docx"));
    host->setProposedFileName(doc, file);
    fileAnswer.reset();
    EXPECT_TRUE(host->closeDocument(doc));
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(savePrompts.size(), 1);

    // A saved document closes without a prompt.
    prompts.clear();
    word::DocumentPtr reopened = host->Documents()->Open(file);
    EXPECT_TRUE(reopened->Content()->Text().startsWith(QStringLiteral("Draft")));
    EXPECT_TRUE(host->closeDocument(reopened));
    EXPECT_TRUE(prompts.isEmpty());
}

TEST_F(HostTest, QuitClosesEveryDocumentUnlessOneRefuses)
{
    word::DocumentPtr a = host->Documents()->Add();
    word::DocumentPtr b = host->Documents()->Add();
    b->Content()->InsertAfter(QStringLiteral("unsaved"));
    int quits = 0;
    QObject::connect(host.get(), &HostApplication::QuitEvent, [&] { ++quits; });

    answer = vbCancel;
    EXPECT_FALSE(host->Quit());
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(b->isOpen());

    answer = vbNo;
    EXPECT_TRUE(host->Quit());
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(a->isOpen());
    EXPECT_FALSE(b->isOpen());
}

// The close box of the last window ends the program, as Word's does; File >
// Close of the last document leaves the window without a document, whose
// own close box then ends it. Neither leaves a program without a window.
TEST_F(HostTest, TheCloseBoxOfTheLastWindowEndsTheProgram)
{
    word::DocumentPtr a = host->Documents()->Add();
    word::DocumentPtr b = host->Documents()->Add();
    int quits = 0;
    QObject::connect(host.get(), &HostApplication::QuitEvent, [&] { ++quits; });
    host->windowOf(a)->close();
    EXPECT_FALSE(a->isOpen());
    EXPECT_EQ(quits, 0);
    host->windowOf(b)->close();
    EXPECT_FALSE(b->isOpen());
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(host->hasQuit());
}

TEST_F(HostTest, TheCloseBoxOfTheWindowWithoutADocumentEndsTheProgram)
{
    word::DocumentPtr doc = host->Documents()->Add();
    int quits = 0;
    QObject::connect(host.get(), &HostApplication::QuitEvent, [&] { ++quits; });
    ASSERT_TRUE(host->closeDocument(doc));  // File > Close
    EXPECT_EQ(quits, 0);
    ASSERT_TRUE(host->emptyWindow());
    ASSERT_TRUE(host->emptyWindow()->isVisible());
    host->emptyWindow()->close();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(host->hasQuit());
    EXPECT_FALSE(host->emptyWindow()->isVisible());
}

TEST_F(HostTest, VersionComesFromTheSettingAndBuildFollowsIt)
{
    EXPECT_EQ(host->Version(), QStringLiteral("12.0"));
    EXPECT_TRUE(host->Build().startsWith(QStringLiteral("12.0.")));
    auto& store = registry::RegistryStore::shared();
    registry::saveSetting(store, QStringLiteral("Quillo Paper"), QStringLiteral("Word"), QStringLiteral("Version"),
                          QStringLiteral("11.0"));
    EXPECT_EQ(host->Version(), QStringLiteral("11.0"));
    EXPECT_EQ(host->Build(), QStringLiteral("11.0.8169"));
    registry::deleteSetting(store, QStringLiteral("Quillo Paper"));
}

TEST_F(HostTest, WindowStateAndPlaceInPoints)
{
    host->Documents()->Add();
    host->setWindowState(wdWindowStateNormal);
    EXPECT_EQ(host->WindowState(), wdWindowStateNormal);
    host->setLeft(75);
    host->setTop(150);
    EXPECT_DOUBLE_EQ(host->Left(), 75);
    EXPECT_DOUBLE_EQ(host->Top(), 150);
    host->setWidth(600);
    EXPECT_DOUBLE_EQ(host->Width(), 600);
    host->setWindowState(wdWindowStateMinimize);
    EXPECT_EQ(host->WindowState(), wdWindowStateMinimize);
    EXPECT_THROW(host->setWindowState(7), Error);
}
