#include "app/Startup.h"

#include "addin/Library.h"
#include "errors/CrashCapture.h"
#include "errors/FailuresAsked.h"
#include "errors/Library.h"
#include "errors/Prompts.h"
#include "paper/builder/Library.h"
#include "paper/main/Library.h"
#include "paper/forms/StartupForm.h"
#include "platform/automation/Error.h"
#include "platform/automation/ScriptingRuntime.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/FormAnswers.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/host/WordDialogs.h"
#include "platform/threads/AsyncCall.h"
#include "platform/wordnet/WordNetDictionary.h"
#include "references/Library.h"
#include "references/database/SerializerKwDb.h"
#include "references/frames/Main2.h"
#include "references/shareddb/SerializerRevizeRodeziro.h"
#include "references/template/Main2.h"
#include "search/Main2.h"
#include "search/worker/Library.h"
#include "services/blend/Blend.h"
#include "services/defer/QuilloDefer.h"
#include "services/http/Main2.h"
#include "services/properties/Properties.h"
#include "services/string/KwString.h"
#include "services/subclasser/Subclasser.h"
#include "services/tooltip/Tooltip.h"
#include "styles/ama/Library.h"
#include "styles/apa/Library.h"
#include "styles/mla/Library.h"
#include "styles/turabian/Library.h"
#include "toolbar/download/Main2.h"
#include "toolbar/Library.h"
#include "toolbar/ribbon/Library.h"
#include "typing/keyvant/Library.h"
#include "typing/xray/Library.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(quilloStartup, "quillo.startup")

namespace quillo::host {

namespace {

// One open document as the error library handles it.
class RunningDocument : public errors::WordDocument {
public:
    explicit RunningDocument(word::DocumentPtr doc) : doc_(std::move(doc)) {}
    QString name() const override { return doc_->Name(); }
    QString path() const override { return doc_->Path(); }
    void activate() override { doc_->Activate(); }
    void setAttachedTemplateSaved(bool saved) override
    {
        if (HostApplication* host = HostApplication::running())
            host->NormalTemplate()->setSaved(saved);
    }
    void save() override { doc_->Save(); }

private:
    word::DocumentPtr doc_;
};

// Word's Save As dialog (Dialogs(84)) as the error library drives it.
class RunningSaveAs : public errors::WordSaveAsDialog {
public:
    explicit RunningSaveAs(WordDialogPtr dialog) : dialog_(std::move(dialog)) {}
    int display() override { return dialog_->Display(); }
    void execute() override { dialog_->Execute(); }
    QString name() const override { return dialog_->value(QStringLiteral("Name")).toString(); }

private:
    WordDialogPtr dialog_;
};

// Failures asked about before this run's own work began.
int failuresAtStartUp = 0;

}  // namespace

QStringList RunningWord::documentNames() const
{
    QStringList names;
    for (const word::DocumentPtr& d : host_.Documents()->all())
        names.append(d->Name());
    return names;
}

std::shared_ptr<errors::WordDocument> RunningWord::document(const QString& name)
{
    return std::make_shared<RunningDocument>(host_.Documents()->Item(name));
}

std::unique_ptr<errors::WordSaveAsDialog> RunningWord::saveAsDialog()
{
    return std::make_unique<RunningSaveAs>(host_.Dialogs()->Item(wdDialogFileSaveAs));
}

QList<errors::WordAddIn> RunningWord::addIns() const
{
    QList<errors::WordAddIn> list;
    AddInsPtr addIns = host_.AddIns();
    for (int i = 1; i <= addIns->Count(); ++i)
        list.append({addIns->Item(i)->Name(), addIns->Item(i)->Installed()});
    return list;
}

QString RunningWord::version() const { return host_.Version(); }
QString RunningWord::build() const { return host_.Build(); }

QWidget* RunningWord::window() const
{
    try {
        return host_.ActiveWindow();
    } catch (const Error&) {
        return host_.emptyWindow();
    }
}

bool RunningWord::quit() { return host_.Quit(word::wdPromptToSaveChanges); }

QList<ProgramLibrary> programLibraries()
{
    return {
        {QStringLiteral("Scripting"), [](ObjectFactory& f) { registerScriptingRuntime(f); }},
        {QStringLiteral("KwString"), [](ObjectFactory& f) { registerKwStringFunctions(f); }},
        {QStringLiteral("HTTP"), [](ObjectFactory& f) { registerHTTP(f); }},
        {QStringLiteral("QuilloDefer"), [](ObjectFactory& f) { registerQuilloDefer(f); }},
        {QStringLiteral("Kv_Subclasser"), [](ObjectFactory& f) { subclasser::registerKvSubclasser(f); }},
        {QStringLiteral("QuilloBlend"), [](ObjectFactory& f) { blend::registerQuilloBlend(f); }},
        {QStringLiteral("Tooltip"), [](ObjectFactory& f) { tooltip::registerTooltip(f); }},
        {QStringLiteral("Properties"), [](ObjectFactory& f) { properties::registerProperties(f); }},
        {QStringLiteral("QuilloPaperError"), [](ObjectFactory& f) { registerQuilloPaperError(f); }},
        {QStringLiteral("QuilloWordNet"), [](ObjectFactory& f) { registerQuilloWordNet(f); }},
        {QStringLiteral("QuilloKeyvant"), [](ObjectFactory& f) { registerQuilloKeyvant(f); }},
        {QStringLiteral("QuilloXRay"), [](ObjectFactory& f) { registerQuilloXRay(f); }},
        {QStringLiteral("QuilloToolbarDownload"), [](ObjectFactory& f) { registerQuilloToolbarDownload(f); }},
        {QStringLiteral("QuilloHuntWorker"), [](ObjectFactory& f) { huntworker::registerQuilloHuntWorker(f); }},
        {QStringLiteral("QuilloHunt"), [](ObjectFactory& f) { search::registerQuilloHunt(f); }},
        {QStringLiteral("QuilloPaperDot"), [](ObjectFactory& f) { registerQuilloPaperDot(f); }},
        {QStringLiteral("QuilloPaperBuilder"), [](ObjectFactory& f) { registerQuilloPaperBuilder(f); }},
        {QStringLiteral("QuilloTemplate"), [](ObjectFactory& f) { registerQuilloTemplate(f); }},
        {QStringLiteral("QuilloReferenceFrame"), [](ObjectFactory& f) { registerQuilloReferenceFrame(f); }},
        {QStringLiteral("QuilloFormatTurabian"), [](ObjectFactory& f) { registerQuilloFormatTurabian(f); }},
        {QStringLiteral("QuilloFormatMLA"), [](ObjectFactory& f) { registerQuilloFormatMLA(f); }},
        {QStringLiteral("QuilloFormatAMA"), [](ObjectFactory& f) { registerQuilloFormatAMA(f); }},
        {QStringLiteral("QuilloFormatAPA"), [](ObjectFactory& f) { registerQuilloFormatAPA(f); }},
        {QStringLiteral("QuilloReference"), [](ObjectFactory& f) { registerQuilloReference(f); }},
        {QStringLiteral("QuilloRibbon"), [](ObjectFactory& f) { registerQuilloRibbon(f); }},
        {QStringLiteral("QuilloToolbar"), [](ObjectFactory& f) { registerQuilloToolbar(f); }},
        {QStringLiteral("QuilloPaper"),
         [](ObjectFactory& f) {
             registerQuilloPaper(f);
             paper::installPaperForms();
         }},
    };
}

void registerProgramLibraries(ObjectFactory& factory)
{
    for (const ProgramLibrary& library : programLibraries()) {
        factory.addLibrary(library.name, library.registration);
        factory.registerLibrary(library.name);
    }
}

namespace {

// The crashes of earlier runs offered as error reports. A run without a
// person answers each offer as it answers any dialog, with its default
// button, logged; a crash of the last run never ends or stalls this one.
int offerCrashReports(bool withoutPerson)
{
    installFormAnswerer();
    const bool answering = answerDialogsWithDefaults();
    if (withoutPerson)
        setAnswerDialogsWithDefaults(true);
    const int offered = errors::offerPendingCrashReports();
    setAnswerDialogsWithDefaults(answering);
    return offered;
}

}  // namespace

int startUp(HostApplication& host, const StartupOptions& options)
{
    ObjectFactory& factory = ObjectFactory::instance();
    registerProgramLibraries(factory);
    // The reference library's shared-database adapter keeps the user's
    // shared references in the local database file.
    reference::serializerKwDbFactory() = [] {
        return std::make_shared<reference::SerializerKwDb>(reference::context());
    };

    // The running application, reachable by ProgID as GetObject reaches a
    // running Word. The factory answers the running one, never a second.
    auto running = std::make_shared<RunningWord>(host);
    host.setProperty("quillo.runningWord", QVariant::fromValue(static_cast<void*>(running.get())));
    errors::setRunningWordApplication(running);
    std::weak_ptr<RunningWord> weak = running;
    host.setRunningWordObject(running);
    factory.registerClass(QString::fromLatin1(kWordApplicationProgId), QString(),
                          [weak]() -> ObjectPtr { return weak.lock(); });

    // The window manager shows every dialog's title whole, and a document
    // window opens as the last one closed was.
    keepDialogTitlesWhole();
    host.setRemembersWindows(options.rememberWindows);

    // The error library's message boxes are answered like every other one.
    errors::Prompts& prompts = errors::prompts();
    prompts.message = [](const QString& prompt, const QString& title) { msgBox(prompt, vbOKOnly, title); };
    prompts.askYesNo = [](const QString& prompt, const QString& title) {
        return msgBox(prompt, vbYesNo | vbQuestion, title) == vbYes;
    };

    if (options.captureCrashes && !errors::installCrashHandler())
        qCWarning(quilloStartup) << "crash capture could not be installed";
    const int offered = options.offerCrashReports ? offerCrashReports(options.withoutPerson) : 0;
    failuresAtStartUp = errors::failuresAsked();
    return offered;
}

bool failedSinceStartUp() { return errors::failuresAsked() > failuresAtStartUp; }

void shutDown(HostApplication& host)
{
    // Worker threads still running (a search chunk) are asked to cancel and
    // waited for while events are served, whether or not the event loop ran.
    threads::AsyncCall::cancelAllAndWait();
    reference::serializerKwDbFactory() = {};
    ObjectFactory::instance().unregisterClass(QString::fromLatin1(kWordApplicationProgId));
    errors::setRunningWordApplication(nullptr);
    host.setRunningWordObject(nullptr);
}

}  // namespace quillo::host
