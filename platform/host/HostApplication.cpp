#include "platform/host/HostApplication.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/host/AppState.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/FileMenu.h"
#include "platform/host/FocusReturn.h"
#include "platform/host/Ribbon.h"
#include "platform/host/WindowPlacement.h"
#include "platform/registry/VbSettings.h"
#include "platform/word/WordError.h"
#include "platform/word/layout/Pagination.h"
#include "platform/word/om/Undo.h"

#include <QToolBar>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace quillo::host {

namespace {

HostApplication* g_running = nullptr;

// The window shown while no document is open. Its close box ends the
// program: closed, it would leave a program without a window running.
class EmptyWindow : public QMainWindow {
public:
    explicit EmptyWindow(HostApplication* host) : host_(host) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        host_->Quit();
    }

private:
    HostApplication* host_;
};

constexpr double kPointsPerPixel = 72.0 / 96.0;

Error noDocumentOpen()
{
    return word::wordError(word::wdErrNoDocumentOpen,
                           QStringLiteral("This command is not available because no document is open."));
}

}  // namespace

HostApplication::HostApplication(QObject* parent) : QObject(parent), engine_(word::Application::create())
{
    // Field results that need pages (PAGE, NUMPAGES, tables of contents) and
    // the window's pages come from the engine's layout.
    word::layout::installPagination();
    engine_->setEvents(this);
    engine_->setVersion(Version());
    engine_->setBuild(Build());
    engine_->setSaveAsPrompt([this](const word::DocumentPtr& doc) { return askForSaveFile(doc); });
    commandBars_ = std::make_shared<host::CommandBars>([this](const QString& macro) { Run(macro); });
    commandBars_->setVersionSource([this] { return Version(); });
    commandBars_->setActiveWindowSource([this]() -> QWidget* {
        try {
            return windowOf(engine_->ActiveDocument());
        } catch (const Error&) {
            return nullptr;  // no document open: no active document window
        }
    });
    if (showsRibbon()) {
        // Word's own bar "Ribbon": not shown as a tool bar; its accessible
        // element is the active window's ribbon.
        CommandBarPtr ribbon = commandBars_->Add(QStringLiteral("Ribbon"), msoBarTop);
        ribbon->setAccessibleSource([this]() -> ObjectPtr {
            if (engine_->Documents()->Count() == 0)
                return nullptr;
            DocumentWindow* w = windowOf(engine_->ActiveDocument());
            return w && w->ribbon() ? w->ribbon()->accessible() : nullptr;
        });
    } else {
        // Word 2003 and earlier: Word's own "Drawing" bar, hidden at first
        // and docked at the bottom.
        commandBars_->Add(QStringLiteral("Drawing"), msoBarBottom)->setVisible(false);
    }
    templateModule_ = std::make_unique<TemplateModule>(*this);
    templates_ = std::make_shared<host::Templates>();
    templates_->add(templateModule_->templateObject());
    normalTemplate_ =
        std::make_shared<Template>(QStringLiteral("Normal.dotm"), templateModule_->templateObject()->Path());
    templates_->add(normalTemplate_);
    addIns_ = std::make_shared<host::AddIns>();
    addIns_->add(templateModule_->addIn());
    addIns_->loadKept();
    dialogs_ = std::make_shared<host::Dialogs>(*this);
    restoreApplicationState();
    g_running = this;
    // A form or popup of the program that closes gives the focus back to
    // the active document's window.
    new FocusReturn(this, [this]() -> DocumentWindow* {
        return engine_->Documents()->Count() > 0 ? windowOf(engine_->ActiveDocument()) : nullptr;
    });
    updateEmptyWindow();
}

bool Options::CtrlClickHyperlinkToOpen() const
{
    return userWordSetting(QStringLiteral("Options.CtrlClickHyperlinkToOpen"), QStringLiteral("True")) !=
           QLatin1String("False");
}

void Options::setCtrlClickHyperlinkToOpen(bool v)
{
    saveUserWordSetting(QStringLiteral("Options.CtrlClickHyperlinkToOpen"),
                        v ? QStringLiteral("True") : QStringLiteral("False"));
}

Variant HostApplication::Run(const QString& macro)
{
    struct SaveAfter {
        const HostApplication* host;
        ~SaveAfter() { host->saveApplicationState(); }
    } save{this};
    // Each macro (a menu's, a tool bar's, the command line's) is one undo
    // step of every document it changes, the paper it builds included.
    const word::UndoSteps steps(Documents(), macro);
    return templateModule_->run(macro);
}

namespace {
// Caption labels are kept as one list, separated by a character no label has.
constexpr QChar kLabelSeparator = QChar(0x1F);
}  // namespace

void HostApplication::saveApplicationState() const
{
    const QString labels = engine_->CaptionLabels()->saveState().join(kLabelSeparator);
    if (labels != userWordSetting(QStringLiteral("CaptionLabels")))
        saveUserWordSetting(QStringLiteral("CaptionLabels"), labels);
    // The galleries are kept once a template in them was changed.
    std::shared_ptr<word::ListGalleries> g = engine_->ListGalleries();
    bool modified = false;
    for (int i = 1; i <= g->Count() && !modified; ++i)
        for (int t = 1; t <= 7 && !modified; ++t)
            modified = g->Item(i)->Modified(t);
    const QString stored = userWordSetting(QStringLiteral("ListGalleries"));
    if (!modified && stored.isEmpty())
        return;
    const QString galleries = QString::fromLatin1(g->saveState().toBase64());
    if (galleries != stored)
        saveUserWordSetting(QStringLiteral("ListGalleries"), galleries);
}

void HostApplication::restoreApplicationState()
{
    const QString labels = userWordSetting(QStringLiteral("CaptionLabels"));
    if (!labels.isEmpty())
        engine_->CaptionLabels()->restoreState(labels.split(kLabelSeparator, Qt::SkipEmptyParts));
    const QString galleries = userWordSetting(QStringLiteral("ListGalleries"));
    if (!galleries.isEmpty())
        engine_->ListGalleries()->restoreState(QByteArray::fromBase64(galleries.toLatin1()));
}

HostApplication::~HostApplication()
{
    saveApplicationState();
    engine_->setEvents(nullptr);
    engine_->setSaveAsPrompt({});
    for (const auto& w : std::as_const(windows_))
        delete w.data();
    delete emptyWindow_.data();
    if (g_running == this)
        g_running = nullptr;
}

HostApplication* HostApplication::running() { return g_running; }

QString HostApplication::Version() const
{
    return registry::getSetting(registry::RegistryStore::shared(), QStringLiteral("Quillo Paper"),
                                QStringLiteral("Word"), QStringLiteral("Version"), QStringLiteral("12.0"));
}

QString HostApplication::Build() const
{
    const QString build = registry::getSetting(registry::RegistryStore::shared(), QStringLiteral("Quillo Paper"),
                                               QStringLiteral("Word"), QStringLiteral("Build"));
    if (!build.isEmpty())
        return build;
    const QString version = Version();
    if (version.startsWith(QLatin1String("11")))
        return QStringLiteral("11.0.8169");
    if (version.startsWith(QLatin1String("12")))
        return QStringLiteral("12.0.6612");
    return version + QStringLiteral(".0");
}

DocumentWindow* HostApplication::windowOf(const word::DocumentPtr& doc) const
{
    return doc ? windows_.value(doc.get()).data() : nullptr;
}

const PagePainter* HostApplication::shownPages(const word::DocumentPtr& doc) const
{
    const DocumentWindow* w = windowOf(doc);
    return w ? w->view()->pages() : nullptr;
}

QList<DocumentWindow*> HostApplication::windows() const
{
    QList<DocumentWindow*> list;
    for (const word::DocumentPtr& d : engine_->Documents()->all())
        if (DocumentWindow* w = windowOf(d))
            list.append(w);
    return list;
}

DocumentWindow* HostApplication::ActiveWindow() const { return requireWindow(); }

DocumentWindow* HostApplication::requireWindow() const
{
    DocumentWindow* w = windowOf(engine_->ActiveDocument());
    if (!w)
        throw noDocumentOpen();
    return w;
}

void HostApplication::setVisible(bool visible)
{
    visible_ = visible;
    for (DocumentWindow* w : windows())
        w->setVisible(visible);
    updateEmptyWindow();
}

int HostApplication::WindowState() const
{
    const Qt::WindowStates s = requireWindow()->windowState();
    if (s & Qt::WindowMinimized)
        return wdWindowStateMinimize;
    if (s & Qt::WindowMaximized)
        return wdWindowStateMaximize;
    return wdWindowStateNormal;
}

void HostApplication::setWindowState(int state)
{
    DocumentWindow* w = requireWindow();
    switch (state) {
    case wdWindowStateMaximize:
        w->setWindowState(Qt::WindowMaximized);
        break;
    case wdWindowStateMinimize:
        w->setWindowState(Qt::WindowMinimized);
        break;
    case wdWindowStateNormal:
        w->setWindowState(Qt::WindowNoState);
        break;
    default:
        throw word::wordError(word::wdErrBadParameter, QStringLiteral("The value is out of range."));
    }
}

double HostApplication::Left() const { return requireWindow()->frameGeometry().left() * kPointsPerPixel; }
double HostApplication::Top() const { return requireWindow()->frameGeometry().top() * kPointsPerPixel; }
double HostApplication::Width() const { return requireWindow()->frameGeometry().width() * kPointsPerPixel; }
double HostApplication::Height() const { return requireWindow()->frameGeometry().height() * kPointsPerPixel; }

void HostApplication::setLeft(double points)
{
    DocumentWindow* w = requireWindow();
    w->move(qRound(points / kPointsPerPixel), w->frameGeometry().top());
}

void HostApplication::setTop(double points)
{
    DocumentWindow* w = requireWindow();
    w->move(w->frameGeometry().left(), qRound(points / kPointsPerPixel));
}

void HostApplication::setWidth(double points)
{
    DocumentWindow* w = requireWindow();
    w->resize(qMax(1, qRound(points / kPointsPerPixel) - (w->frameGeometry().width() - w->width())), w->height());
}

void HostApplication::setHeight(double points)
{
    DocumentWindow* w = requireWindow();
    w->resize(w->width(), qMax(1, qRound(points / kPointsPerPixel) - (w->frameGeometry().height() - w->height())));
}

bool HostApplication::Quit(int saveChanges)
{
    saveApplicationState();
    quitting_ = true;
    const std::vector<word::DocumentPtr> docs = engine_->Documents()->all();
    for (auto it = docs.rbegin(); it != docs.rend(); ++it) {
        try {
            (*it)->Close(saveChanges);
        } catch (const Error&) {
            quitting_ = false;  // a document refused: the program keeps running
            updateEmptyWindow();
            return false;
        }
    }
    quit_ = true;
    updateEmptyWindow();  // the window without a document goes too
    emit QuitEvent();
    return true;
}

bool HostApplication::closeDocument(const word::DocumentPtr& doc)
{
    try {
        doc->Close(word::wdPromptToSaveChanges);
        return true;
    } catch (const Error& e) {
        if (e.number() != word::wdErrCommandFailed)
            msgBox(e.description(), vbExclamation);
        return false;
    }
}

void HostApplication::setProposedFileName(const word::DocumentPtr& doc, const QString& fileName)
{
    proposedFiles_.insert(doc->id(), fileName);
    // The paper goes by that file's name from now on, wherever the document
    // is named: the window, the start-up dialog, a reference's location.
    if (doc->Path().isEmpty())
        doc->setUnsavedName(QFileInfo(fileName).fileName());
    if (DocumentWindow* w = windowOf(doc))
        w->setWindowTitle(w->caption());
}

QString HostApplication::proposedFileName(const word::DocumentPtr& doc) const
{
    return proposedFiles_.value(doc->id());
}

QString HostApplication::askForSaveFile(const word::DocumentPtr& doc)
{
    const QString proposed = proposedFileName(doc);
    // The file the command line named for a new paper is where Save puts it,
    // as long as nothing else has taken that name since: then Save As asks,
    // so that nothing is overwritten unasked.
    if (!proposed.isEmpty() && !QFileInfo::exists(proposed))
        return proposed;
    // With dialogs answered automatically, only the file named on the command
    // line is a default; a made-up name would scatter files.
    return chooseSaveFile(windowOf(doc), tr("Save As"),
                          proposed.isEmpty() && !answerDialogsWithDefaults() ? doc->Name() + QStringLiteral(".docx")
                                                                             : proposed);
}

bool HostApplication::showsRibbon() const { return Version().section(QLatin1Char('.'), 0, 0).toInt() >= 12; }

void HostApplication::loadRibbons()
{
    auto addIn = std::dynamic_pointer_cast<IRibbonExtensibility>(templateModule_->ribbonHandler());
    if (!addIn)
        return;
    // The handler keeps the ribbon object of its last load: the document
    // windows come after the window without a document.
    loadEmptyWindowRibbon();
    for (DocumentWindow* w : windows())
        w->loadRibbon(addIn);
}

void HostApplication::loadEmptyWindowRibbon()
{
    auto addIn = std::dynamic_pointer_cast<IRibbonExtensibility>(templateModule_->ribbonHandler());
    if (!addIn || !emptyRibbon_)
        return;
    try {
        emptyRibbon_->load(addIn->GetCustomUI(QStringLiteral("Microsoft.Word.Document")), addIn);
    } catch (const Error& e) {
        msgBox(e.description(), vbExclamation);
    }
}

void HostApplication::documentCreated(const word::DocumentPtr& doc, bool opened)
{
    auto* window = new DocumentWindow(this, doc);
    if (auto addIn = std::dynamic_pointer_cast<IRibbonExtensibility>(templateModule_->ribbonHandler()))
        window->loadRibbon(addIn);
    windows_.insert(doc.get(), window);
    if (visible_)
        window->show();
    updateEmptyWindow();
    if (opened)
        emit DocumentOpen(doc);
    else
        emit NewDocument(doc);
}

void HostApplication::documentActivated(const word::DocumentPtr& doc)
{
    if (DocumentWindow* w = windowOf(doc)) {
        if (visible_ && !w->isActiveWindow()) {
            w->raise();
            w->activateWindow();
        }
    }
    emit DocumentChange();
}

bool HostApplication::documentBeforeClose(const word::DocumentPtr& doc, int saveChanges)
{
    bool cancel = false;
    emit DocumentBeforeClose(doc, &cancel);
    if (cancel) {
        quitting_ = false;
        return true;
    }
    if (saveChanges != word::wdPromptToSaveChanges || doc->Saved())
        return false;
    const int answer = msgBox(QStringLiteral("Do you want to save the changes to %1?").arg(doc->Name()),
                              vbYesNoCancel | vbExclamation, QStringLiteral("Quillo Paper"));
    if (answer == vbCancel)
        return true;
    if (answer == vbYes) {
        try {
            doc->Save();
        } catch (const Error& e) {
            msgBox(e.description(), vbExclamation);
            return true;
        }
        // A Save As that was cancelled leaves the changes unsaved: keep the
        // document open rather than lose them.
        if (!doc->Saved())
            return true;
    }
    return false;
}

void HostApplication::documentClosed(const word::Document* doc)
{
    if (QPointer<DocumentWindow> w = windows_.take(doc))
        w->closeForGood();
    proposedFiles_.remove(doc->id());
    if (!engine_->Documents()->all().empty())
        emit DocumentChange();
    updateEmptyWindow();
}

void HostApplication::updateEmptyWindow()
{
    const bool none = engine_->Documents()->Count() == 0 && !quitting_ && visible_;
    if (none && !emptyWindow_ && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        auto* w = new EmptyWindow(this);
        w->setWindowTitle(QStringLiteral("Quillo Paper"));
        QMenu* file = w->menuBar()->addMenu(tr("&File"));
        addNewAndOpen(*file, *this, *w);
        addExit(*file, *this);
        auto* label = new QLabel(tr("No document is open. Use File > New or File > Open."));
        label->setAlignment(Qt::AlignCenter);
        w->setCentralWidget(label);
        // As Word's window without a document: the ribbon and the visible
        // command bars, so that what works without a document (the user
        // manual) can be used.
        if (showsRibbon()) {
            auto* area = new QToolBar(tr("Ribbon"), w);
            area->setObjectName(QStringLiteral("RibbonArea"));
            area->setMovable(false);
            area->setFloatable(false);
            emptyRibbon_ = new Ribbon(area);
            area->addWidget(emptyRibbon_);
            w->addToolBar(Qt::TopToolBarArea, area);
        }
        showCommandBars(*commandBars_, *w, false);
        connect(commandBars_.get(), &CommandBars::changed, w, [this, w] {
            QMetaObject::invokeMethod(
                w, [this, w] { showCommandBars(*commandBars_, *w, false); }, Qt::QueuedConnection);
        });
        placeOnScreen(*w, kWindowSize);
        emptyWindow_ = w;
        loadEmptyWindowRibbon();
    }
    if (emptyWindow_) {
        if (none)
            emptyWindow_->show();
        else
            emptyWindow_->hide();
    }
}

}  // namespace quillo::host
