#include "addin/Main2.h"

#include "addin/Library.h"
#include "addin/ProductInfo.h"
#include "common/runtime/CommonLogger.h"
#include "common/runtime/MessageLoop.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/PendingWork.h"
#include "platform/automation/VbConvert.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/CommandIds.h"
#include "platform/host/HostApplication.h"
#include "platform/host/DocumentWindow.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Styles.h"
#include "platform/automation/RequiredAs.h"
#include "services/defer/QuilloDefer.h"
#include "services/http/IHttp.h"
#include "services/properties/Properties.h"
#include "services/tooltip/Tooltip.h"

#include <QTimer>

namespace quillo::addin {

namespace {

const Module kMain2Module("Main2");

const QString kProductName = QStringLiteral("QuilloPaper");
// The library whose "CUSTOM" pictures the tooltip shows as its icons.
const QString kIconContainer = QStringLiteral("QuilloToolbar");
constexpr long kApplyDelayMs = 400;
// The property that names the document a wait for its open event is for.
constexpr char kWaitedDocument[] = "waitedDocument";

bool sameCommand(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// The template's signalling object as the settings store sees it: commands
// the libraries send through ExecuteKwPCommand go back through the template,
// which hands them to the glue.
class TemplateSignaller final : public Object, public properties::ITemplateSignaller {
public:
    explicit TemplateSignaller(host::HostApplication& word) : word_(word) {}

    ObjectPtr ExecuteKwPCommand(const QString& command, const std::optional<QVariant>& param) override
    {
        std::optional<Variant> value;
        if (param)
            value = Variant::fromQVariant(*param);
        return word_.templateModule().ExecuteKwPCommand(command, value).object();
    }

private:
    host::HostApplication& word_;
};

}  // namespace

Main2::Main2()
    : mSlots{{Implementor::Paper, kPaperProgId, nullptr},
             {Implementor::Reference, kReferenceProgId, nullptr},
             {Implementor::Toolbar, kToolbarProgId, nullptr},
             {Implementor::Test, kTestProgId, nullptr}},
      mTimers(std::make_unique<QObject>())
{
}

Main2::~Main2()
{
    // Pending waits for open events die with the glue.
    mTimers.reset();
    mDefer.reset();
}

std::shared_ptr<IProductInfo> Main2::productInfo() const { return mProductInfo; }

// ---- Start-up -----------------------------------------------------------

ObjectPtr Main2::HookIntoWord(host::HostApplication& word)
{
    Frame f(context(), kMain2Module, "HookIntoWord", {}, this);
    ObjectPtr ribbon;
    const bool firstStart = !mInitialized;
    if (!initializeImpl(word, false))
        return ribbon;
    // The toolbar library starts first and its ribbon handler goes to the
    // windows before the current document is handled, so that the handler
    // can bring the product's tab to the front for it.
    f.run([&] {
        if (auto toolbar = as<IToolbarImplementor>(Implementor::Toolbar))
            ribbon = toolbar->QuilloRibbon();
    });
    f.run([&] { word.templateModule().setRibbonHandler(ribbon); });
    if (firstStart)
        f.run([&] { handleCurrentDocument(); });
    return ribbon;
}

void Main2::Initialize(host::HostApplication& word)
{
    Frame f(context(), kMain2Module, "Initialize", {}, this);
    f.run([&] { initializeImpl(word); });
}

ObjectPtr Main2::createService(const QString& progId, const QString& library)
{
    return ObjectFactory::instance().require(progId, library, progId);
}

bool Main2::initializeImpl(host::HostApplication& word, bool handleDocument)
{
    if (mInitialized)
        return true;
    Frame f(context(), kMain2Module, "initializeImpl", {}, this);
    mWord = &word;
    OpenLog(context(), 0, kProductName, QStringLiteral("QuilloPaperDot"), QStringLiteral("Vendrake"));
    const bool started = f.run([&] {
        mProperties = requiredAs<properties::IMain2>(createService(properties::kProgId, QStringLiteral("Properties")),
                                                     CastErrors::alike(CastError::TypeMismatch, properties::kProgId));
    }) && f.run([&] {
        mTooltip = createService(tooltip::kProgId, QStringLiteral("Tooltip"));
    }) && f.run([&] { mHttp = createService(QString::fromLatin1(http::kProgId), QStringLiteral("HTTP")); }) &&
                         f.run([&] {
                             mTemplateSignaller = std::make_shared<TemplateSignaller>(word);
                             mProperties->Initialize(kProductName, mTooltip, mHttp, mTemplateSignaller);
                         }) &&
                         f.run([&] { mInstallPath = mProperties->InstallPath(); }) && f.run([&] {
                             if (auto tip = std::dynamic_pointer_cast<tooltip::IMain2>(mTooltip))
                                 tip->Initialize(kProductName, mInstallPath, kIconContainer);
                         }) &&
                         f.run([&] { mProductInfo = std::make_shared<ProductInfo>(mProperties); });
    if (!started || !mProperties || !mProductInfo)
        return false;
    mInitialized = true;
    if (handleDocument)
        f.run([&] { handleCurrentDocument(); });
    return true;
}

void Main2::handleCurrentDocument()
{
    // The current document, as a document change; Word may not have made
    // its first document active yet.
    if (mWord->Documents()->Count() == 0)
        Wait(context(), 500, 0);
    handleDocumentChange();
}

// ---- Implementors -------------------------------------------------------

Main2::Slot& Main2::slot(Implementor kind) { return mSlots[int(kind)]; }

ObjectPtr Main2::implementor(Implementor kind)
{
    Slot& s = slot(kind);
    if (s.object || s.absent || !mInitialized)
        return s.object;
    const QString progId = QString::fromLatin1(s.progId);
    ObjectFactory& factory = ObjectFactory::instance();
    // A library that is not installed stays absent without a word.
    ObjectPtr object;
    resumeNext([&] { object = factory.createOrRegister(progId, progId.section(QLatin1Char('.'), 0, 0)); });
    if (!object) {
        s.absent = true;
        return nullptr;
    }
    s.object = object;
    if (!startImplementor(s)) {
        s.object.reset();
        s.absent = true;
        s.failedToStart = true;
    }
    return s.object;
}

bool Main2::startImplementor(Slot& s)
{
    const ObjectPtr object = s.object;
    auto start = [&] {
        switch (s.kind) {
        case Implementor::Paper:
            if (auto p = std::dynamic_pointer_cast<IPaperImplementor>(object))
                return p->Initialize(mWord, mProperties, mProductInfo);
            break;
        case Implementor::Reference:
            if (auto r = std::dynamic_pointer_cast<IReferenceImplementor>(object))
                return r->Initialize(mWord, mProperties, mProductInfo);
            break;
        case Implementor::Toolbar:
            if (auto t = std::dynamic_pointer_cast<IToolbarImplementor>(object))
                return t->Initialize(mWord, mProperties, mProductInfo, kProductName);
            break;
        case Implementor::Test:
            if (auto t = std::dynamic_pointer_cast<ITestImplementor>(object))
                return t->Initialize(mWord, mProperties, mProductInfo);
            break;
        }
        throw Error::typeMismatch(QString::fromLatin1(s.progId));
    };
    // The first start with failures ignored; when it failed, once more with
    // the failure reported.
    if (resumeNext(start))
        return true;
    const QString progId = QString::fromLatin1(s.progId);
    Frame f(context(), kMain2Module, "startImplementor", {{"progId", progId}}, this);
    bool failed = true;
    f.run([&] {
        failed = true;
        start();
        failed = false;
    });
    return !failed;
}

void Main2::reportAbsent(const QString& command, Implementor kind)
{
    const QString why =
        slot(kind).failedToStart ? QStringLiteral("could not be started") : QStringLiteral("is not installed");
    host::msgBox(QStringLiteral("The command \"%1\" is not available: the %2 %3 library %4.")
                     .arg(command, kProductName, implementorName(kind), why),
                 host::vbExclamation, kProductName);
}

// ---- Commands -----------------------------------------------------------

Variant Main2::Execute(const QString& command)
{
    Frame f(context(), kMain2Module, "Execute", {{"command", command}}, this);
    Variant answer{QString()};
    f.run([&] {
        if (!mInitialized && host::HostApplication::running())
            initializeImpl(*host::HostApplication::running());
        const std::optional<Implementor> owner = implementorOf(command);
        if (!owner) {
            host::msgBox(QStringLiteral("%1 does not know the command \"%2\".").arg(kProductName, command),
                         host::vbExclamation, kProductName);
            return;
        }
        switch (*owner) {
        case Implementor::Paper:
            if (updatesDocument(command))
                updateCitations();
            answer = executePaper(command);
            return;
        case Implementor::Reference: {
            auto reference = as<IReferenceImplementor>(Implementor::Reference);
            if (!reference)
                return reportAbsent(command, *owner);
            Variant retValue;
            answer = reference->Execute(command, retValue);
            return;
        }
        case Implementor::Toolbar: {
            auto toolbar = as<IToolbarImplementor>(Implementor::Toolbar);
            if (!toolbar)
                return reportAbsent(command, *owner);
            answer = toolbar->Execute(command);
            return;
        }
        case Implementor::Test: {
            auto test = as<ITestImplementor>(Implementor::Test);
            if (!test)
                return reportAbsent(command, *owner);
            answer = test->Execute(command);
            return;
        }
        }
    });
    return answer;
}

// The paper commands that update the document's fields and lists before
// the student reads or prints it.
bool Main2::updatesDocument(const QString& command)
{
    namespace id = host::commandIds;
    static const QStringList kUpdating = {
        QString::fromLatin1(id::kUpdateFrontMatter), QString::fromLatin1(id::kFilePrint),
        QString::fromLatin1(id::kFilePrintDefault), QString::fromLatin1(id::kFilePrintPreview)};
    return kUpdating.contains(command, Qt::CaseInsensitive);
}

// The reference library brings the in-text citations in line with the works
// the paper stores; without the library the citations stay as they are.
void Main2::updateCitations()
{
    if (auto reference = as<IReferenceImplementor>(Implementor::Reference)) {
        Variant retValue;
        reference->Execute(QString::fromLatin1(host::commandIds::kUpdateCitations), retValue);
    }
}

QString Main2::executePaper(const QString& command)
{
    auto paper = as<IPaperImplementor>(Implementor::Paper);
    if (!paper) {
        reportAbsent(command, Implementor::Paper);
        return {};
    }
    // The paper library reports its own failures; one that still reaches the
    // glue is told here, unless it is an automation failure (number below 1).
    try {
        return paper->Execute(command);
    } catch (const std::exception&) {
        const Failure failure = currentFailure();
        if (failure.number > 0)
            host::msgBox(QStringLiteral("%1 could not carry out the command \"%2\".\n\nError %3: %4")
                             .arg(kProductName, command, QString::number(failure.number), failure.description),
                         host::vbExclamation, kProductName);
        return {};
    }
}

// ---- Commands with a value ------------------------------------------------

const Main2::ValueCommand Main2::kValueCommands[] = {
    {"Style", &Main2::handleStyle},
    {"ResetToFormatDefaults", &Main2::handleResetToFormatDefaults},
    {"EnableGotoQuickBookmark", &Main2::handleEnableGotoQuickBookmark},
    {"GetFormsReference", &Main2::handleGetFormsReference},
};

const Main2::ValueCommand* Main2::findValueCommand(const QString& command)
{
    for (const ValueCommand& entry : kValueCommands)
        if (sameCommand(command, entry.name))
            return &entry;
    return nullptr;
}

bool Main2::carriesValueCommand(const QString& command) { return findValueCommand(command) != nullptr; }

Variant Main2::ExecuteWithParameter(const QString& command, const Variant& value)
{
    Frame f(context(), kMain2Module, "ExecuteKwPCommandWithParameter", {{"command", command}, {"value", value}}, this);
    Variant answer;
    f.run([&] {
        if (!mInitialized && host::HostApplication::running())
            initializeImpl(*host::HostApplication::running());
        if (const ValueCommand* entry = findValueCommand(command))
            (this->*entry->handler)(command, value, answer);
        else
            host::msgBox(QStringLiteral("%1 does not know the command \"%2\".").arg(kProductName, command),
                         host::vbExclamation, kProductName);
    });
    return answer;
}

void Main2::handleStyle(const QString& command, const Variant& value, Variant& answer)
{
    answer = Variant::nothing();
    auto paper = as<IPaperImplementor>(Implementor::Paper);
    if (!paper)
        return reportAbsent(command, Implementor::Paper);
    if (word::StylePtr style = paper->Style(value.toString()))
        answer = Variant(style);
}

void Main2::handleResetToFormatDefaults(const QString& command, const Variant& value, Variant&)
{
    auto paper = as<IPaperImplementor>(Implementor::Paper);
    if (!paper)
        return reportAbsent(command, Implementor::Paper);
    paper->ResetToFormatDefaults(value.toString());
}

void Main2::handleEnableGotoQuickBookmark(const QString&, const Variant& value, Variant&)
{
    const bool enabled = vb::CBool(value);
    // The paper library sends this on every paper set-up: nothing to tell
    // while the toolbar library is missing.
    if (auto toolbar = as<IToolbarImplementor>(Implementor::Toolbar))
        toolbar->EnableGotoQuickBookmark(enabled);
}

void Main2::handleGetFormsReference(const QString&, const Variant&, Variant& answer)
{
    if (auto reference = as<IReferenceImplementor>(Implementor::Reference)) {
        Variant forms;
        reference->Execute(QStringLiteral("GetFormsReference"), forms);
        answer = forms;
    }
}

// ---- Document events ----------------------------------------------------

void Main2::DocumentChange()
{
    Frame f(context(), kMain2Module, "DocumentChange", {}, this);
    f.run([&] { handleDocumentChange(); });
}

void Main2::DocumentOpen(const word::DocumentPtr& doc)
{
    if (!doc)
        return;
    mOpened.insert(doc->id());
    // A document waited for is handled as soon as the event loop runs again,
    // not at the wait's next poll.
    if (mTimers)
        for (QTimer* timer : mTimers->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
            if (timer->property(kWaitedDocument).toLongLong() == doc->id() && timer->isActive())
                timer->start(0);
}

bool Main2::isMailOrEmbedded(const word::DocumentPtr& doc) const
{
    // A mail message or an object embedded in another program is edited in
    // that program's window, not in a document window of its own.
    return mWord && !mWord->windowOf(doc);
}

void Main2::hideCommandBar()
{
    if (!mWord)
        return;
    if (host::CommandBarPtr bar = mWord->templateModule().commandBar())
        bar->setVisible(false);
}

void Main2::handleDocumentChange()
{
    if (!mInitialized || sQuitting)
        return;
    // A document the glue has not counted before is new: created or opened.
    QSet<long> counted;
    for (const word::DocumentPtr& d : mWord->Documents()->all())
        counted.insert(d->id());
    mDocumentCount = int(counted.size());
    const word::DocumentPtr doc = mDocumentCount > 0 ? mWord->ActiveDocument() : nullptr;
    const bool added = doc && !mCounted.contains(doc->id());
    mCounted = counted;
    if (added) {
        if (isMailOrEmbedded(doc)) {
            hideCommandBar();
            return;
        }
        // A document opened from a file is handled once Word has raised its
        // open event.
        if (!doc->Path().isEmpty() && !mOpened.contains(doc->id())) {
            waitForOpen(doc);
            return;
        }
        handleCreateDocument(doc);
    }
    notifyDocumentChange();
}

void Main2::waitForOpen(const word::DocumentPtr& doc)
{
    auto* timer = new QTimer(mTimers.get());
    timer->setInterval(kOpenPollMs);
    timer->setProperty(kWaitedDocument, qlonglong(doc->id()));
    const std::weak_ptr<word::Document> weak = doc;
    auto steps = std::make_shared<int>(0);
    // The document's handling is still to come: a run without a person waits for it.
    auto pending = std::make_shared<PendingWork>();
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer, weak, steps, pending] {
        const word::DocumentPtr d = weak.lock();
        if (!d || !d->isOpen() || sQuitting) {
            timer->deleteLater();
            timer->stop();
            pending->finish();
            return;
        }
        if (!mOpened.contains(d->id()) && ++*steps < mOpenWaitSteps)
            return;
        timer->stop();
        timer->deleteLater();
        Frame f(context(), kMain2Module, "waitForOpen", {}, this);
        f.run([&] { handleCreateDocument(d); });
        f.run([&] { notifyDocumentChange(); });
        pending->finish();
    });
    timer->start();
}

void Main2::handleCreateDocument(const word::DocumentPtr& doc)
{
    const QString name = doc ? doc->Name() : QString();
    Frame f(context(), kMain2Module, "handleCreateDocument", {{"doc", name}}, this);
    const bool fromIcon = mWord->templateModule().startedFromIcon();
    f.run([&] {
        if (auto toolbar = as<IToolbarImplementor>(Implementor::Toolbar))
            toolbar->HandleCreateDocument(fromIcon);
    });
    f.run([&] {
        if (auto reference = as<IReferenceImplementor>(Implementor::Reference))
            reference->HandleCreateDocument();
    });
    if (fromIcon && !mPostedApply) {
        mPostedApply = true;
        f.run([&] { postApplyQuilloPaper(); });
    }
}

void Main2::postApplyQuilloPaper()
{
    // Started from the product's icon: once Word has finished opening the
    // document, the paper library offers to make it a paper.
    mDefer = ObjectFactory::instance().require<defer::Main2>(
        QString::fromLatin1(defer::kClassId), QStringLiteral("QuilloDefer"), QString::fromLatin1(defer::kProgId));
    QObject::connect(mDefer.get(), &defer::Main2::PostReturned, mDefer.get(), [this](const ObjectPtr&) {
        // The deferred-event object has done its work.
        mDefer.reset();
        if (sQuitting)
            return;
        Frame f(context(), kMain2Module, "mDefer_PostReturned", {}, this);
        f.run([&] {
            // Nothing to offer while the paper library is missing.
            if (as<IPaperImplementor>(Implementor::Paper))
                executePaper(QString::fromLatin1(host::commandIds::kApplyQuilloPaper));
        });
    });
    mDefer->Post(nullptr, kApplyDelayMs);
}

void Main2::notifyDocumentChange()
{
    Frame f(context(), kMain2Module, "notifyDocumentChange", {}, this);
    f.run([&] {
        if (auto paper = as<IPaperImplementor>(Implementor::Paper))
            paper->HandleDocumentChange();
    });
    f.run([&] {
        if (auto toolbar = as<IToolbarImplementor>(Implementor::Toolbar))
            toolbar->HandleDocumentChange();
    });
    f.run([&] {
        if (auto reference = as<IReferenceImplementor>(Implementor::Reference))
            reference->HandleDocumentChange();
    });
}

bool Main2::DocumentBeforeClose(const word::DocumentPtr& doc)
{
    if (!mInitialized || sQuitting || !doc)
        return false;
    const QString name = doc->Name();
    Frame f(context(), kMain2Module, "DocumentBeforeClose", {{"doc", name}}, this);
    // The toolbar library asks about unsaved changes and saves; its yes lets
    // the close go ahead. Without its answer (the library is missing or
    // failed) the close goes ahead too, and Word asks about the changes
    // itself, since the document is then not marked saved.
    std::shared_ptr<IToolbarImplementor> toolbar;
    bool answered = false;
    bool agreed = true;
    f.run([&] { toolbar = as<IToolbarImplementor>(Implementor::Toolbar); });
    if (toolbar) {
        f.run([&] {
            answered = false;
            agreed = toolbar->HandleCloseDocument(doc);
            answered = true;
        });
    }
    if (answered && !agreed)
        return true;
    f.run([&] {
        if (auto paper = as<IPaperImplementor>(Implementor::Paper))
            paper->Document_Close(doc);
    });
    f.run([&] {
        if (auto reference = as<IReferenceImplementor>(Implementor::Reference))
            reference->Document_Close(doc);
    });
    f.run([&] { mProperties->setDocumentValueMap(CommonPropertyFunctions::docId(doc), nullptr); });
    if (answered)
        f.run([&] { doc->setSaved(true); });
    return false;
}

// ---- Shut-down ----------------------------------------------------------

void Main2::Quit()
{
    if (sQuitting)
        return;
    sQuitting = true;
    Frame f(context(), kMain2Module, "Quit", {}, this);
    mTimers.reset();
    mDefer.reset();
    // Each library quits on its own, so that one failure stops none of the
    // others.
    for (Slot& s : mSlots) {
        const ObjectPtr object = std::move(s.object);
        if (!object)
            continue;
        f.run([&] {
            if (auto p = std::dynamic_pointer_cast<IPaperImplementor>(object))
                p->Quit();
            else if (auto r = std::dynamic_pointer_cast<IReferenceImplementor>(object))
                r->Quit();
            else if (auto t = std::dynamic_pointer_cast<IToolbarImplementor>(object))
                t->Quit();
            else if (auto x = std::dynamic_pointer_cast<ITestImplementor>(object))
                x->Quit();
        });
    }
    if (mProperties)
        f.run([&] { mProperties->Quit(); });
    mProperties.reset();
    f.run([&] { hideCommandBar(); });
    f.run([&] {
        if (mWord)
            mWord->templateModule().addIn()->setInstalled(false);
    });
    CloseLog(context());
}

void Main2::dumpModuleVariables(DumpVariables& d) const
{
    d("mProperties", mProperties);
    d("mTooltip", mTooltip);
    d("mHttp", mHttp);
    d("mInstallPath", mInstallPath);
    d("mDocumentCount", mDocumentCount);
    for (const Slot& s : mSlots)
        d(QString::fromLatin1(s.progId), s.object);
    d("mInitialized", mInitialized);
    d("sQuitting", sQuitting);
}

}  // namespace quillo::addin
