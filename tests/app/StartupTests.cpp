#include "app/Startup.h"

#include "common/errortrap/IErrorReport.h"
#include "errors/Main2.h"
#include "errors/Prompts.h"
#include "errors/WordAccess.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/host/WordDialogs.h"
#include "platform/word/om/Range.h"
#include "tests/support/TempDir.h"

#include <QFileInfo>
#include <QWidget>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::host;

namespace {

const QStringList kProgIds = {
    QStringLiteral("Scripting.Dictionary"),
    QStringLiteral("VBScript.RegExp"),
    QStringLiteral("KwString.Main2"),
    QStringLiteral("HTTP.Main2"),
    QStringLiteral("QuilloDefer.Main2"),
    QStringLiteral("Kv_Subclasser.Subclasser"),
    QStringLiteral("QuilloBlend.Main2"),
    QStringLiteral("Tooltip.Main2"),
    QStringLiteral("Properties.Main2"),
    QStringLiteral("QuilloPaperError.Main2"),
    QStringLiteral("QuilloTemplate.Main2"),
    QStringLiteral("QuilloReferenceFrame.Main2"),
    QStringLiteral("QuilloReference.Main2"),
    QStringLiteral("WWDevCOM3.WWDev3"),
    QStringLiteral("QuilloRibbon.Main2"),
    QStringLiteral("QuilloToolbar.Main2"),
    QStringLiteral("QuilloToolbarDownload.Main2"),
    QStringLiteral("QuilloHuntWorker.Main2"),
    QStringLiteral("QuilloToolbarDownload.DownloadWorker"),
    QStringLiteral("QuilloKeyvant.Main2"),
    QStringLiteral("QuilloXRay.Main2"),
};

// Registered by their library, and each created by its ProgID.
const QStringList kFrameProgIds = {
    QStringLiteral("QuilloReferenceFrame.Book"),      QStringLiteral("QuilloReferenceFrame.Periodical"),
    QStringLiteral("QuilloReferenceFrame.Reference"), QStringLiteral("QuilloReferenceFrame.Website"),
    QStringLiteral("QuilloReferenceFrame.Email"),
};

// Start-up and shut-down around one test.
struct Started {
    HostApplication host;
    Started() { startUp(host, {false, false}); }
    ~Started()
    {
        shutDown(host);
        setMessageBoxAnswerer({});
        setWordDialogAnswerer({});
    }
};

}  // namespace

// After start-up every library's classes can be created by ProgID, each
// library is known by name so that it can be registered again, and the
// running application is found as "Word.Application".
TEST(StartupTest, EveryLibraryIsCreatableAndTheRunningWordIsFound)
{
    ObjectFactory& factory = ObjectFactory::instance();
    {
        Started s;
        for (const QString& id : kProgIds)
            EXPECT_NE(factory.create(id), nullptr) << id.toStdString();
        for (const QString& id : kFrameProgIds)
            EXPECT_TRUE(factory.isRegistered(id)) << id.toStdString();
        for (const QString& id : kFrameProgIds)
            EXPECT_NE(factory.create(id), nullptr) << id.toStdString();
        for (const ProgramLibrary& library : programLibraries())
            EXPECT_TRUE(factory.hasLibrary(library.name)) << library.name.toStdString();

        // A library whose class went away comes back through its registration.
        factory.unregisterClass(QStringLiteral("HTTP.Main2"));
        EXPECT_EQ(factory.create(QStringLiteral("HTTP.Main2")), nullptr);
        EXPECT_TRUE(factory.registerLibrary(QStringLiteral("HTTP")));
        EXPECT_NE(factory.create(QStringLiteral("HTTP.Main2")), nullptr);

        auto word = factory.createAs<RunningWord>(QString::fromLatin1(kWordApplicationProgId));
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(&word->host(), &s.host);
        // The same running application each time, never a second one.
        EXPECT_EQ(factory.create(QString::fromLatin1(kWordApplicationProgId)), word);
        EXPECT_EQ(errors::runningWordApplication(), word);
        EXPECT_EQ(word->version(), s.host.Version());
        EXPECT_EQ(word->build(), s.host.Build());
        EXPECT_TRUE(word->documentNames().isEmpty());
        s.host.Documents()->Add();
        EXPECT_EQ(word->documentNames(), QStringList{s.host.ActiveDocument()->Name()});
        ASSERT_FALSE(word->addIns().isEmpty());
        EXPECT_EQ(word->addIns().first().name, QStringLiteral("QuilloPaper.dotm"));
        EXPECT_EQ(word->window(), static_cast<QWidget*>(s.host.ActiveWindow()));
    }
    // Once the program has shut down, no running application is found.
    EXPECT_EQ(factory.create(QString::fromLatin1(kWordApplicationProgId)), nullptr);
    EXPECT_EQ(errors::runningWordApplication(), nullptr);
}

// The error library reaches the running application: it tells a new
// document from a saved one, and saves a new document through Word's Save
// As dialog, whose answer comes from the program's answering service.
TEST(StartupTest, ErrorLibrarySavesThroughTheRunningApplication)
{
    test::TempDir dir;
    Started s;
    word::DocumentPtr doc = s.host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("Unsaved work"));
    auto report = ObjectFactory::instance().createAs<IErrorReport>(QStringLiteral("QuilloPaperError.Main2"));
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isNewDocument(doc->Name()));

    const QString target = dir.file(QStringLiteral("rescued.docx"));
    setWordDialogAnswerer([&](WordDialog& d) {
        EXPECT_EQ(d.Type(), wdDialogFileSaveAs);
        d.setValue(QStringLiteral("Name"), target);
        return int(wdDialogOK);
    });
    QString name = doc->Name();
    EXPECT_TRUE(report->SaveDocument(name));
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(name, target);
    EXPECT_FALSE(report->isNewDocument(doc->Name()));

    // The library's own message boxes go through the answering service.
    QStringList asked;
    setMessageBoxAnswerer([&](const MessageBoxRequest& r) {
        asked.append(r.prompt);
        return int(vbNo);
    });
    EXPECT_FALSE(errors::prompts().askYesNo(QStringLiteral("Send the report?"), QStringLiteral("QuilloPaperError")));
    errors::prompts().message(QStringLiteral("Done."), QStringLiteral("QuilloPaperError"));
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Send the report?"), QStringLiteral("Done.")}));
}

// "Restart Word" ends the program as its Exit command does: a document with
// unsaved changes is asked about first; Cancel keeps it open and starts no
// new copy, No closes it and starts the new copy.
TEST(StartupTest, ErrorLibraryRestartAsksAboutUnsavedDocumentsFirst)
{
    Started s;
    word::DocumentPtr doc = s.host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("Unsaved work"));
    const errors::RestartControl saved = errors::restartControl();
    int starts = 0;
    errors::restartControl().startDetached = [&](const QString&, const QStringList&) {
        ++starts;
        return true;
    };
    errors::restartControl().endProcess = [] { ADD_FAILURE() << "the program was ended at once"; };
    QStringList asked;
    int answer = vbCancel;
    setMessageBoxAnswerer([&](const MessageBoxRequest& r) {
        asked.append(r.prompt);
        return answer;
    });
    auto report = ObjectFactory::instance().createAs<IErrorReport>(QStringLiteral("QuilloPaperError.Main2"));
    ASSERT_NE(report, nullptr);

    report->rirExitThread();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().contains(QStringLiteral("save the changes"))) << asked.first().toStdString();
    EXPECT_EQ(s.host.Documents()->Count(), 1);
    EXPECT_EQ(starts, 0);

    answer = vbNo;
    report->rirExitThread();
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(s.host.Documents()->Count(), 0);
    EXPECT_EQ(starts, 1);
    errors::restartControl() = saved;
}
