#pragma once
// The running program, for tests that drive it as a person does: its own
// start-up wiring, a new document in its window and the built-in template
// started. Failures that reach the error-trapping layer and the message
// boxes shown are collected for the test to look at.
#include "app/Startup.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/registry/RegistryStore.h"
#include "platform/word/om/Document.h"
#include "references/Library.h"
#include "references/database/SerializerKwDb.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/RunProgram.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace quillo::test {

class RunningProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program loads and writes the local reference database: each
        // test gets an empty data folder of its own.
        dataHome_.emplace();
        previousDataHome_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome_->path().toLocal8Bit());
        // Requests go to 127.0.0.1, where nothing answers, and the
        // synchroniser program is not started but recorded.
        keepServiceLocal(qEnvironmentVariable("QUILLO_REGISTRY_DIR"));
        previousStarter_ = reference::synchroniserStarter(reference::context());
        reference::synchroniserStarter(reference::context()) = [this](const QString& program, const QString& prefix) {
            synchronisersStarted << program + QLatin1Char(' ') + prefix;
            return true;
        };
        registry::RegistryStore::shared().deleteTree(registry::Hive::CurrentUser, QStringLiteral("SOFTWARE"));
        beforeStart();
        host::setAnswerDialogsWithDefaults(false);
        host::setMessageBoxAnswerer([this](const host::MessageBoxRequest& r) {
            boxes << (r.title + QStringLiteral(": ") + r.prompt);
            return host::defaultMessageBoxAnswer(r.buttons);
        });
        host_ = std::make_unique<host::HostApplication>();
        host::startUp(*host_, {false, false});
        // After the program's own libraries, so that failures come here.
        errors.emplace();
        open();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                d->reject();
        host_->Quit(word::wdDoNotSaveChanges);
        host::shutDown(*host_);
        host_.reset();
        errors.reset();
        host::setMessageBoxAnswerer({});
        qputenv("XDG_DATA_HOME", previousDataHome_);
        dataHome_.reset();
        reference::synchroniserStarter(reference::context()) = previousStarter_;
    }

    // Runs after the user settings are emptied and before the program
    // starts: a test's own settings (Word's version, say) go here.
    virtual void beforeStart() {}
    // Opens the paper and starts the built-in template: a new document, as
    // File > New makes it. A test that starts the program as a person does
    // from a shell runs its start (host::runProgram) here instead.
    virtual void open()
    {
        doc = host_->Documents()->Add();
        host_->templateModule().start();
    }

    // The test's own data folder (XDG_DATA_HOME) and its database file.
    QString dataHome() const { return dataHome_->path(); }
    QString databaseFile() const { return dataHome() + QStringLiteral("/Vendrake/QuilloPaper/database.qdb"); }

    // The failures that reached the error-trapping layer, one a line.
    QStringList errorsReached() const
    {
        QStringList list;
        for (const FakeErrorReport::Question& q : (*errors)->questions)
            list << QStringLiteral("%1 in %2.%3: %4").arg(q.number).arg(q.source, q.procedure, q.description);
        return list;
    }

    std::unique_ptr<host::HostApplication> host_;
    std::optional<FakeErrorReport::Installation> errors;
    word::DocumentPtr doc;
    QStringList boxes;
    // Each start of the synchroniser program: its path, a blank, the prefix.
    QStringList synchronisersStarted;

private:
    reference::SynchroniserStarter previousStarter_;
    std::optional<QTemporaryDir> dataHome_;
    QByteArray previousDataHome_;
};

}  // namespace quillo::test
