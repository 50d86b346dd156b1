#pragma once
// The toolbar library's entry class in an offscreen Word of a chosen version
// ("12.0" unless a test sets another), with a settings store whose template
// signaller records the commands sent through it, a recording tooltip, the
// ribbon handler's library registered, message boxes and Word's dialogs
// answered from the test, and recording full-size toolbars for the start for
// tests.
//
//     TEST_F(EntryTest, ...) { start(); EXPECT_TRUE(entry->smallToolbar()); }
//     TEST_F(EntryTest, ...) { startToolbarMode(); openDocument(); entry->HandleCreateDocument(false); }
#include "helpers/word/CommonWordWindowFunctions.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/WordDialogs.h"
#include "services/properties/Properties.h"
#include "tests/toolbar/utilities/ToolbarTestSupport.h"
#include "toolbar/main/Main2.h"
#include "toolbar/painting/IToolbar.h"
#include "toolbar/ribbon/Library.h"
#include "toolbar/ribbon/Main2.h"

#include <QStringList>

#include <memory>

namespace quillo::test {

// The command that tells the reference library of the switch.
inline const QString kXRayToggled = QStringLiteral("QuilloXRayToggled");

// The template's signalling object: records each command; `onCommand`, when
// set, runs with it (a glue stand-in).
class RecordingTemplateSignaller : public Object, public properties::ITemplateSignaller {
public:
    ObjectPtr ExecuteKwPCommand(const QString& command, const std::optional<QVariant>&) override
    {
        commands << command;
        if (onCommand)
            onCommand(command);
        return nullptr;
    }
    QStringList commands;
    std::function<void(const QString&)> onCommand;
};

// A full-size toolbar that writes each call into the shared log as
// "<number>.<member>", numbered in the order the toolbars were made.
class RecordingToolbar : public Object, public toolbar::IToolbar {
public:
    RecordingToolbar(QStringList& log, int number) : log_(log), number_(number) {}
    void Initialize(forms::Hwnd parentHwnd) override
    {
        hwnd = parentHwnd;
        doc_ = CommonWordInteractionFunctions::ActiveDocument(toolbar::context());
        note("Initialize");
    }
    bool isDocument(const word::DocumentPtr& doc) override { return doc && doc == doc_.lock(); }
    void ClickOnAd() override { note("ClickOnAd"); }
    void Redraw() override { note("Redraw"); }
    void UpdateQuilloXRayIcon() override { note("UpdateQuilloXRayIcon"); }
    void ValueChanged(Array<bool>&, QString& value) override { note("ValueChanged " + value.toStdString()); }
    void ReprimeTimerCycle() override { note("ReprimeTimerCycle"); }
    void Terminate() override { note("Terminate"); }
    forms::Hwnd hwnd = 0;

private:
    void note(const std::string& member)
    {
        log_ << QString::number(number_) + QLatin1Char('.') + QString::fromStdString(member);
    }
    QStringList& log_;
    int number_;
    std::weak_ptr<word::Document> doc_;
};

class EntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry::RegistryStore::shared().deleteTree(registry::Hive::CurrentUser, QStringLiteral("SOFTWARE"));
        setWordVersion(QStringLiteral("12.0"));
        registerQuilloRibbon(ObjectFactory::instance());
        host::setMessageBoxAnswerer([this](const host::MessageBoxRequest& r) {
            boxes << r.prompt;
            return answers.isEmpty() ? host::defaultMessageBoxAnswer(r.buttons) : answers.takeFirst();
        });
        host::setWordDialogAnswerer([this](host::WordDialog& d) {
            wordDialogs << d.Type();
            return 0;
        });
        word = std::make_unique<host::HostApplication>();
        store->Initialize(QStringLiteral("QuilloPaper"), tip, nullptr, signaller);
    }
    void TearDown() override
    {
        if (entry) {
            entry->Quit();
            entry.reset();
        }
        store->Quit();
        for (const word::DocumentPtr& d : word->Documents()->all())
            d->setSaved(true);
        word.reset();
        host::setMessageBoxAnswerer({});
        host::setWordDialogAnswerer({});
    }
    static void setWordVersion(const QString& version)
    {
        registry::saveSetting(registry::RegistryStore::shared(), QStringLiteral("Quillo Paper"), QStringLiteral("Word"),
                              QStringLiteral("Version"), version);
    }
    // Initialize as the glue calls it.
    void start() { entry->Initialize(word.get(), store, info, QStringLiteral("QuilloPaper")); }
    // Toolbar mode through the start for tests, with recording toolbars.
    void startToolbarMode(bool smallToolbar = false, bool hasShrunkToolbar = false)
    {
        setWordVersion(QStringLiteral("11.0"));
        toolbar::Main2::TestStart s;
        s.smallToolbar = smallToolbar;
        s.hasShrunkToolbar = hasShrunkToolbar;
        s.toolbarFactory = [this] {
            auto t = std::make_shared<RecordingToolbar>(log, ++made);
            toolbars.append(t);
            return t;
        };
        entry->startForTests(word.get(), store, info, QStringLiteral("QuilloPaper"), s);
    }
    // A new document, active in its window.
    word::DocumentPtr openDocument() { return word->Documents()->Add(); }
    word::DocumentPtr openDocumentNamed(const QString& name)
    {
        word::DocumentPtr doc = word->Documents()->Add();
        doc->SaveAs(dir.file(name));
        return doc;
    }
    // A document created and announced as the glue does.
    word::DocumentPtr createDocument()
    {
        word::DocumentPtr doc = openDocument();
        entry->HandleCreateDocument(false);
        return doc;
    }
    forms::Hwnd activeHandle()
    {
        bool mail = false;
        return CommonWordWindowFunctions::ActiveDocumentHandle(toolbar::context(), mail);
    }
    host::CommandBarPtr bar() const { return word->templateModule().commandBar(); }
    std::shared_ptr<ribbon::Main2> handler() const
    {
        return std::dynamic_pointer_cast<ribbon::Main2>(entry->QuilloRibbon());
    }
    // The registered handles' toolbars, by handle, in insertion order.
    QList<forms::Hwnd> registered() const { return entry->registry().handles(); }
    QList<qint32> errorNumbers() const
    {
        QList<qint32> numbers;
        for (const FakeErrorReport::Question& q : errors->questions)
            numbers << q.number;
        return numbers;
    }

    test::FakeErrorReport::Installation errors;
    test::TempDir dir;
    std::unique_ptr<host::HostApplication> word;
    std::shared_ptr<test::RecordingTooltip> tip = std::make_shared<test::RecordingTooltip>();
    std::shared_ptr<RecordingTemplateSignaller> signaller = std::make_shared<RecordingTemplateSignaller>();
    std::shared_ptr<properties::Main2> store = std::make_shared<properties::Main2>();
    std::shared_ptr<FakeProductInfo> info = std::make_shared<FakeProductInfo>();
    std::shared_ptr<toolbar::Main2> entry = std::make_shared<toolbar::Main2>();
    QStringList log;
    QList<std::shared_ptr<RecordingToolbar>> toolbars;
    int made = 0;
    QStringList boxes;
    QList<int> answers;
    QList<int> wordDialogs;
};

}  // namespace quillo::test
