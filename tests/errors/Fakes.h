#pragma once
// Test doubles for the error-report library: a Word with documents, a
// report-services object, prompts that record instead of showing.
#include "errors/Prompts.h"
#include "errors/Settings.h"
#include "errors/WordAccess.h"
#include "platform/automation/Error.h"

#include <QHash>
#include <QMap>
#include <QStringList>

#include <functional>

namespace quillo::errors::test {

struct FakeDocument : WordDocument {
    QString docName, docPath;
    int saves = 0;
    bool templateSaved = false;
    QString name() const override { return docName; }
    QString path() const override { return docPath; }
    void activate() override {}
    void setAttachedTemplateSaved(bool saved) override { templateSaved = saved; }
    void save() override { ++saves; }
};

struct FakeSaveAs : WordSaveAsDialog {
    std::function<int()> onDisplay;
    QString chosen;
    bool* executed = nullptr;
    int display() override { return onDisplay ? onDisplay() : -1; }
    void execute() override
    {
        if (executed)
            *executed = true;
    }
    QString name() const override { return chosen; }
};

struct FakeWord : WordApplication {
    QList<std::shared_ptr<FakeDocument>> docs;
    QList<WordAddIn> addins;
    QString versionText = QStringLiteral("11.0"), buildText = QStringLiteral("11.0.6568");
    std::function<std::unique_ptr<WordSaveAsDialog>()> makeSaveAs;

    std::shared_ptr<FakeDocument> add(const QString& name, const QString& path = {})
    {
        auto d = std::make_shared<FakeDocument>();
        d->docName = name;
        d->docPath = path;
        docs.append(d);
        return d;
    }
    QStringList documentNames() const override
    {
        QStringList out;
        for (const auto& d : docs)
            out.append(d->docName);
        return out;
    }
    std::shared_ptr<WordDocument> document(const QString& name) override
    {
        for (const auto& d : docs)
            if (d->docName.compare(name, Qt::CaseInsensitive) == 0)
                return d;
        throw Error(4160, QStringLiteral("Bad file name."), QStringLiteral("Word"));
    }
    std::unique_ptr<WordSaveAsDialog> saveAsDialog() override { return makeSaveAs ? makeSaveAs() : nullptr; }
    QList<WordAddIn> addIns() const override { return addins; }
    QString version() const override { return versionText; }
    QString build() const override { return buildText; }
    QWidget* window() const override { return nullptr; }
    // What quit() answers (false: the user cancelled), and how often it ran.
    bool quitAnswer = true;
    int quits = 0;
    bool quit() override
    {
        ++quits;
        return quitAnswer;
    }
};

// Keeps a fake Word as the library's Word application for one test.
struct KeepWord {
    explicit KeepWord(std::shared_ptr<FakeWord> w) : word(std::move(w))
    {
        CommonWordInteractionFunctions::Initialize(word);
    }
    ~KeepWord() { CommonWordInteractionFunctions::Terminate(); }
    std::shared_ptr<FakeWord> word;
};

// Records message boxes and answers yes/no questions, for one test.
struct RecordPrompts {
    QStringList messages, titles, questions, opened;
    bool yes = false;
    Prompts saved;
    RecordPrompts()
    {
        saved = prompts();
        prompts().message = [this](const QString& p, const QString& t) {
            messages.append(p);
            titles.append(t);
        };
        prompts().askYesNo = [this](const QString& p, const QString&) {
            questions.append(p);
            return yes;
        };
        prompts().openUrl = [this](const QUrl& u) {
            opened.append(u.toString());
            return true;
        };
        prompts().beep = [] {};
    }
    ~RecordPrompts() { prompts() = saved; }
};

// Settings from a table, for one test.
struct FakeSettings {
    QHash<QString, QString> user, machine;
    FakeSettings()
    {
        setSettingsReader([this](SettingsRoot root, const QString& name) {
            return (root == SettingsRoot::CurrentUser ? user : machine).value(name);
        });
    }
    ~FakeSettings() { setSettingsReader({}); }
};

}  // namespace quillo::errors::test

#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
