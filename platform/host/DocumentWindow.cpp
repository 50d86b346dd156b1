#include "platform/host/DocumentWindow.h"
#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <QPushButton>

#include "platform/automation/Error.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/CommandIds.h"
#include "platform/host/FileMenu.h"
#include "platform/host/HostApplication.h"
#include "platform/host/MacrosDialog.h"
#include "platform/host/PagePainter.h"
#include "platform/host/Ribbon.h"
#include "platform/host/TemplateModule.h"
#include "platform/host/WindowPlacement.h"
#include "platform/host/WordDialogs.h"
#include "platform/registry/RegistryStore.h"
#include "platform/registry/VbSettings.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/TablesOfContents.h"
#include "platform/word/om/Undo.h"
#include "platform/word/om/Selection.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenuBar>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>

namespace quillo::host {

namespace {

// Runs a step of one of the window's commands; a failure the engine or a
// macro reports is told in a message box, and the window goes on.
template <class Step>
void runTellingFailure(Step&& step)
{
    try {
        step();
    } catch (const Error& e) {
        msgBox(e.description(), vbExclamation);
    }
}

}  // namespace

DocumentWindow::DocumentWindow(HostApplication* host, word::DocumentPtr doc)
    : host_(host), doc_(std::move(doc)), viewObject_(std::make_shared<host::View>(this))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    view_ = new DocumentView(doc_);
    view_->setOvertypeSource([host] { return host->Options()->Overtype(); });
    auto* scroll = scroll_ = new QScrollArea;
    scroll->setWidget(view_);
    scroll->setAlignment(Qt::AlignHCenter);
    scroll->setBackgroundRole(QPalette::Dark);
    setCentralWidget(scroll);
    // Reading layout hides menus and bars: Word's Close button at the top
    // and Esc lead back.
    auto* close = new QPushButton(tr("Close"), scroll);
    close->setObjectName(QStringLiteral("ReadingLayoutClose"));
    close->setToolTip(tr("Close Reading Layout (Esc)"));
    close->hide();
    connect(close, &QPushButton::clicked, this, [this] { leaveReadingLayout(); });
    readingClose_ = close;
    // The shortcut is on in reading layout only: elsewhere Esc reaches the
    // page view, which closes an open header or footer with it.
    readingEscape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    readingEscape_->setEnabled(false);
    connect(readingEscape_, &QShortcut::activated, this, [this] {
        if (viewObject_->ReadingLayout())
            leaveReadingLayout();
    });
    buildMenus();
    bindTemplateKeys();
    if (host_->showsRibbon()) {
        // The ribbon stands above the tool bars, as wide as the window.
        auto* area = new QToolBar(tr("Ribbon"), this);
        area->setObjectName(QStringLiteral("RibbonArea"));
        area->setMovable(false);
        area->setFloatable(false);
        ribbon_ = new host::Ribbon(area);
        ribbon_->setBuiltInAction([this](const QString& idMso) { runBuiltIn(idMso); });
        ribbon_->setCommandRunner([this](const QString& id, const std::function<void()>& command) {
            const word::UndoSteps steps(host_->Documents(), id);
            command();
        });
        area->addWidget(ribbon_);
        addToolBar(Qt::TopToolBarArea, area);
    }
    showCommandBars(*host_->CommandBars(), *this);
    connect(host_->CommandBars().get(), &CommandBars::changed, this, [this] {
        // Rebuild once the change (often several properties in a row) is done.
        // A closed window waits only for its deletion, maybe past its host.
        if (!rebuildPending_ && !closing_) {
            rebuildPending_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    rebuildPending_ = false;
                    if (closing_)
                        return;
                    showCommandBars(*host_->CommandBars(), *this);
                    // Reading layout keeps its bars hidden.
                    if (viewObject_->ReadingLayout())
                        for (QToolBar* bar : findChildren<QToolBar*>())
                            bar->setVisible(false);
                },
                Qt::QueuedConnection);
        }
    });
    connect(view_, &DocumentView::edited, this, [this] {
        setWindowTitle(caption());
        if (DocumentMap())
            fillDocumentMap();
    });
    view_->setFocus();
    // The program's own first size, not one asked for: the first show fits
    // it to the screen.
    resize(kWindowSize);
    setAttribute(Qt::WA_Resized, false);
    refresh();
}

DocumentWindow::~DocumentWindow() { delete preview_.data(); }

QString DocumentWindow::caption() const { return QStringLiteral("%1 - Quillo Paper").arg(doc_->Name()); }

void DocumentWindow::refresh()
{
    if (!doc_->isOpen())
        return;
    setWindowTitle(caption());
    view_->refresh();
    if (DocumentMap())
        fillDocumentMap();
}

void DocumentWindow::applyView()
{
    const host::View& v = *viewObject_;
    const bool printLayout = v.Type() == wdPrintView || v.Type() == wdPrintPreview;
    const bool reading = v.ReadingLayout();
    // Print layout shows the sheets apart; with the boundaries hidden, and in
    // normal and web layout, the pages run on as one column.
    const double gap = reading || (printLayout && v.DisplayPageBoundaries()) ? kPageGap : 0;
    double zoom = v.ZoomPercentage() / 100.0;
    if (reading && view_->pages() && view_->pages()->pageCount() > 0) {
        // Reading layout fits two whole pages into the window.
        const QSizeF page = view_->pages()->pageSize(0);
        const QSize room = scroll_->viewport()->size();
        zoom = std::min((room.width() - 3.0 * kPageGap) / (2 * page.width()),
                        (room.height() - 2.0 * kPageGap) / page.height());
        zoom = std::clamp(zoom, 0.1, 5.0);
    }
    view_->setArrangement(gap, reading ? 2 : 1, zoom);
    view_->setViewOptions(v.ShowFieldCodes(), v.ShowBookmarks());
    // Reading layout hides the tool bars for a calm page.
    for (QToolBar* bar : findChildren<QToolBar*>())
        bar->setVisible(!reading);
    menuBar()->setVisible(!reading);
    readingClose_->setVisible(reading);
    readingEscape_->setEnabled(reading);
    if (reading) {
        readingClose_->adjustSize();
        readingClose_->move(scroll_->width() - readingClose_->width() - kPageGap, 4);
        readingClose_->raise();
    }
    scroll_->setBackgroundRole(gap == 0 ? QPalette::Base : QPalette::Dark);
    refresh();
}

bool DocumentWindow::DocumentMap() const { return map_ && map_->isVisibleTo(const_cast<DocumentWindow*>(this)); }

void DocumentWindow::setDocumentMap(bool on)
{
    if (on && !map_) {
        map_ = new QDockWidget(tr("Document Map"), this);
        map_->setObjectName(QStringLiteral("DocumentMap"));
        map_->setFeatures(QDockWidget::DockWidgetClosable);
        mapTree_ = new QTreeWidget;
        mapTree_->setHeaderHidden(true);
        mapTree_->setMinimumWidth(200);
        map_->setWidget(mapTree_);
        addDockWidget(Qt::LeftDockWidgetArea, map_);
        connect(mapTree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
            const int pos = item->data(0, Qt::UserRole).toInt();
            view_->setCaret(pos);
            ScrollIntoView(doc_->Range(pos, pos));
            view_->setFocus();
        });
    }
    if (map_) {
        map_->setVisible(on);
        if (on)
            fillDocumentMap();
    }
}

void DocumentWindow::fillDocumentMap()
{
    if (!mapTree_ || !doc_->isOpen())
        return;
    mapTree_->clear();
    // Headings nest under the nearest heading of a higher level before them.
    std::vector<std::pair<int, QTreeWidgetItem*>> open;
    word::ParagraphsPtr paragraphs = doc_->Paragraphs();
    for (int i = 1; i <= paragraphs->Count(); ++i) {
        word::ParagraphPtr p = paragraphs->Item(i);
        const int level = p->OutlineLevel();
        if (level < 1 || level > 9)
            continue;
        word::RangePtr r = p->Range();
        QString text = r->Text();
        while (!text.isEmpty() && text.back().unicode() < 32)
            text.chop(1);
        if (text.trimmed().isEmpty())
            continue;
        while (!open.empty() && open.back().first >= level)
            open.pop_back();
        auto* item = open.empty() ? new QTreeWidgetItem(mapTree_) : new QTreeWidgetItem(open.back().second);
        item->setText(0, text.trimmed());
        item->setData(0, Qt::UserRole, r->Start());
        open.emplace_back(level, item);
    }
    mapTree_->expandAll();
}

word::RangePtr DocumentWindow::RangeFromPoint(int x, int y)
{
    view_->ensureLaidOut();
    const int pos = view_->positionAt(view_->mapFromGlobal(QPointF(x, y)));
    if (pos < 0)
        return nullptr;
    return doc_->Range(pos, pos);
}

void DocumentWindow::GetPoint(int& left, int& top, int& width, int& height, const word::RangePtr& range)
{
    left = top = width = height = 0;
    view_->ensureLaidOut();
    const auto rects = view_->pages()->rectsOf(range->Start(), range->End());
    if (rects.isEmpty())
        return;
    QRectF first = rects.first().second;
    const int page = rects.first().first;
    // The first line of the range: the rectangles that share its top.
    for (const auto& [p, r] : rects)
        if (p == page && qAbs(r.top() - first.top()) < 0.5)
            first = first.united(r);
    const double zoom = view_->zoom();
    const QPoint origin = view_->mapToGlobal((view_->pageOrigin(page) + first.topLeft() * zoom).toPoint());
    left = origin.x();
    top = origin.y();
    width = qRound(first.width() * zoom);
    height = qRound(first.height() * zoom);
}

void DocumentWindow::ScrollIntoView(const word::RangePtr& range)
{
    view_->refresh();
    view_->fitToPages();
    int page = 0;
    QRectF caret;
    // The range's own story: a note's text or a header's lies where its
    // page shows it, not at the main text's position of the same number.
    if (view_->pages()->caretAt(range->story(), range->Start(), &page, &caret)) {
        const QPointF at = view_->pageOrigin(page) + caret.center() * view_->zoom();
        scroll_->ensureVisible(int(at.x()), int(at.y()), 50, int(caret.height() * view_->zoom()) + 50);
    }
}

int DocumentWindow::currentPage() const
{
    int page = 0;
    QRectF caret;
    if (view_->pages() && view_->pages()->caretAt(view_->caret(), &page, &caret))
        return page + 1;
    return 1;
}

void DocumentWindow::PrintPreview()
{
    if (!preview_) {
        auto* w = new QMainWindow;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowTitle(QStringLiteral("%1 (Preview) - Quillo Paper").arg(doc_->Name()));
        QToolBar* bar = w->addToolBar(tr("Print Preview"));
        bar->setMovable(false);
        bar->addAction(tr("&Print..."), this, [this] { runDialog(wdDialogFilePrint); });
        bar->addAction(tr("&Close Preview"), this, [this] {
            if (!runTemplateCommand(commandIds::kClosePreview))
                ClosePrintPreview();
        });
        auto* pages = new DocumentView(doc_);
        pages->setReadOnly(true);
        pages->setArrangement(kPageGap, 2, 0.5);
        pages->refresh();
        auto* scroll = new QScrollArea;
        scroll->setWidget(pages);
        scroll->setAlignment(Qt::AlignHCenter);
        scroll->setBackgroundRole(QPalette::Dark);
        w->setCentralWidget(scroll);
        placeOnScreen(*w, kWindowSize);
        preview_ = w;
    }
    preview_->show();
    preview_->raise();
}

void DocumentWindow::ClosePrintPreview()
{
    if (preview_)
        preview_->close();
}

void DocumentWindow::closeForGood()
{
    closing_ = true;
    ClosePrintPreview();
    close();
    deleteLater();
}

namespace {

// Where the last document window's size, place and zoom are kept.
const QString kPlacementApp = QStringLiteral("Quillo Paper");
const QString kPlacementSection = QStringLiteral("Window");

}  // namespace

void DocumentWindow::rememberPlacement() const
{
    if (!host_->remembersWindows() || !isVisible())
        return;
    try {
        registry::RegistryStore& store = registry::RegistryStore::shared();
        registry::saveSetting(store, kPlacementApp, kPlacementSection, QStringLiteral("Placement"),
                              QString::fromLatin1(saveGeometry().toBase64()));
        registry::saveSetting(store, kPlacementApp, kPlacementSection, QStringLiteral("Zoom"),
                              QString::number(viewObject_->ZoomPercentage()));
    } catch (const std::exception&) {
        // Settings that cannot be written leave the next window at its first size.
    }
}

bool DocumentWindow::restorePlacement()
{
    if (!host_->remembersWindows())
        return false;
    const registry::RegistryStore& store = registry::RegistryStore::shared();
    const QString placement =
        registry::getSetting(store, kPlacementApp, kPlacementSection, QStringLiteral("Placement"));
    if (placement.isEmpty() || !restoreGeometry(QByteArray::fromBase64(placement.toLatin1())))
        return false;
    bool ok = false;
    const int zoom = registry::getSetting(store, kPlacementApp, kPlacementSection, QStringLiteral("Zoom")).toInt(&ok);
    if (ok && zoom >= 10 && zoom <= 500)
        viewObject_->setZoomPercentage(zoom);
    return true;
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    rememberPlacement();
    if (closing_ || !doc_->isOpen()) {
        event->accept();
        return;
    }
    // The document decides: the before-close event and the save prompt may
    // keep it open. When it closes, the engine's report closes this window.
    // The close box of the last document's window ends the program, as
    // Word's does (File > Close leaves the window without a document).
    event->ignore();
    const bool last = host_->Documents()->Count() == 1;
    if (host_->closeDocument(doc_) && last && host_->Documents()->Count() == 0)
        host_->Quit();
}

void DocumentWindow::showEvent(QShowEvent* event)
{
    // The first show, once the bars and the ribbon are in: inside the
    // screen, unless a size was asked for before.
    if (!placed_ && !testAttribute(Qt::WA_Resized)) {
        placed_ = true;
        if (!restorePlacement())
            placeOnScreen(*this, kWindowSize);
        QTimer::singleShot(0, this, [this] { keepOnScreen(*this); });
    }
    QMainWindow::showEvent(event);
}

void DocumentWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (viewObject_->ReadingLayout())
        applyView();
}

void DocumentWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && doc_->isOpen())
        doc_->Activate();
    QMainWindow::changeEvent(event);
}

void DocumentWindow::loadRibbon(const std::shared_ptr<IRibbonExtensibility>& addIn)
{
    if (!ribbon_ || !addIn)
        return;
    runTellingFailure([&] { ribbon_->load(addIn->GetCustomUI(QStringLiteral("Microsoft.Word.Document")), addIn); });
}

void DocumentWindow::runBuiltIn(const QString& idMso)
{
    runTellingFailure([&] {
        const word::UndoStep step(doc_, idMso);
        if (idMso == QLatin1String("CrossReferenceInsert")) {
            runDialog(wdDialogInsertCrossReference);
        } else if (idMso == QLatin1String("TableOfContentsUpdate")) {
            word::TablesOfContentsPtr tocs = doc_->TablesOfContents();
            for (int i = 1; i <= tocs->Count(); ++i)
                tocs->Item(i)->Update();
        } else if (idMso == QLatin1String("FootnoteInsert")) {
            word::SelectionPtr sel = doc_->selection();
            doc_->Footnotes()->Add(doc_->Range(sel->End(), sel->End()));
        } else if (idMso == QLatin1String("CaptionInsert")) {
            doc_->selection()->InsertCaption(QStringLiteral("Figure"));
        }
    });
    refresh();
}

void DocumentWindow::runDialog(int type)
{
    runTellingFailure([&] { host_->Dialogs()->Item(type)->Show(); });
    refresh();
}

void DocumentWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    addNewAndOpen(*file, *host_, *this);
    file->addAction(tr("&Save"), QKeySequence::Save, this, [this] {
        runTellingFailure([&] {
            doc_->Save();
            refresh();
        });
    });
    file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, [this] { saveAs(); });
    file->addSeparator();
    file->addAction(tr("Print Pre&view"), this, [this] {
        if (!runTemplateCommand(commandIds::kFilePrintPreview))
            PrintPreview();
    });
    file->addAction(tr("&Print..."), QKeySequence::Print, this, [this] { runDialog(wdDialogFilePrint); });
    file->addSeparator();
    file->addAction(tr("&Close"), QKeySequence::Close, this, [this] { host_->closeDocument(doc_); });
    addExit(*file, *host_);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(tr("&Undo"), QKeySequence::Undo, this, [this] { view_->undo(false); });
    QAction* redo = edit->addAction(tr("&Redo"), this, [this] { view_->undo(true); });
    redo->setShortcuts(redoKeys());
    edit->addSeparator();
    edit->addAction(tr("Cu&t"), QKeySequence::Cut, this, [this] { view_->cut(); });
    edit->addAction(tr("&Copy"), QKeySequence::Copy, this, [this] { view_->copy(); });
    edit->addAction(tr("&Paste"), QKeySequence::Paste, this, [this] { view_->paste(); });
    edit->addAction(tr("Select A&ll"), QKeySequence::SelectAll, this, [this] { view_->selectAll(); });
    edit->addSeparator();
    edit->addAction(tr("&Find..."), QKeySequence::Find, this, [this] { runDialog(wdDialogEditFind); });
    edit->addAction(tr("&Go To..."), QKeySequence(Qt::CTRL | Qt::Key_G), this, [this] { runDialog(wdDialogEditGoTo); });

    QMenu* viewMenu = menuBar()->addMenu(tr("&View"));
    auto viewType = [&](const QString& text, int type) {
        viewMenu->addAction(text, this, [this, type] { viewObject_->setType(type); });
    };
    viewType(tr("&Normal"), wdNormalView);
    viewType(tr("&Web Layout"), wdWebView);
    viewType(tr("&Print Layout"), wdPrintView);
    viewMenu->addAction(tr("Rea&ding Layout"), this, [this] {
        if (!runTemplateCommand(commandIds::kReadingMode))
            viewObject_->setType(wdReadingView);
    });
    viewMenu->addSeparator();
    viewMenu->addAction(tr("Document &Map"), this, [this] { setDocumentMap(!DocumentMap()); });
    viewMenu->addAction(tr("&Field Codes"), QKeySequence(Qt::ALT | Qt::Key_F9), this,
                        [this] { viewObject_->setShowFieldCodes(!viewObject_->ShowFieldCodes()); });
    viewMenu->addAction(tr("&Bookmarks"), this,
                        [this] { viewObject_->setShowBookmarks(!viewObject_->ShowBookmarks()); });
    viewMenu->addSeparator();
    viewMenu->addAction(tr("Zoom &In"), QKeySequence::ZoomIn, this,
                        [this] { viewObject_->setZoomPercentage(std::min(500, viewObject_->ZoomPercentage() + 10)); });
    viewMenu->addAction(tr("Zoom &Out"), QKeySequence::ZoomOut, this,
                        [this] { viewObject_->setZoomPercentage(std::max(10, viewObject_->ZoomPercentage() - 10)); });
    viewMenu->addAction(tr("&Actual Size"), this, [this] { viewObject_->setZoomPercentage(100); });

    QMenu* insert = menuBar()->addMenu(tr("&Insert"));
    insert->addAction(tr("&Table..."), this, [this] { runDialog(wdDialogTableInsertTable); });
    insert->addAction(tr("&Picture..."), this, [this] { runDialog(wdDialogInsertPicture); });
    insert->addAction(tr("Cross-&reference..."), this, [this] { runDialog(wdDialogInsertCrossReference); });

    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    tools->addAction(tr("&Macros..."), QKeySequence(Qt::ALT | Qt::Key_F8), this, [this] {
        MacrosDialog dialog(host_->templateModule(), this);
        if (execDialog(dialog, dialog.windowTitle()) != QDialog::Accepted || dialog.chosenMacro().isEmpty())
            return;
        runTellingFailure([&] { host_->Run(dialog.chosenMacro()); });
        refresh();
    });
}

void DocumentWindow::bindTemplateKeys()
{
    // Window-wide, as the template's key bindings are in Word: the key works
    // wherever the focus is in the window, the page view included.
    for (const TemplateKey& k : templateKeys()) {
        auto* key = new QShortcut(QKeySequence(k.key), this);
        key->setContext(Qt::WindowShortcut);
        const char* macro = k.macro;
        connect(key, &QShortcut::activated, this, [this, macro] { runTemplateCommand(macro); });
    }
}

bool DocumentWindow::runTemplateCommand(const char* macro)
{
    TemplateModule& templ = host_->templateModule();
    const QString name = QString::fromLatin1(macro);
    if (!templ.glue() || !templ.hasMacro(name))
        return false;
    runTellingFailure([&] {
        doc_->Activate();
        host_->Run(name);
    });
    refresh();
    return true;
}

void DocumentWindow::leaveReadingLayout()
{
    if (!runTemplateCommand(commandIds::kCloseReadingMode))
        viewObject_->setReadingLayout(false);
}

void DocumentWindow::saveAs()
{
    // As Word runs a loaded template's macro named after a built-in command
    // in the command's place: once the template has started, its
    // "FileSaveAs" saves this document.
    TemplateModule& templ = host_->templateModule();
    if (templ.glue() && templ.hasMacro(QString::fromLatin1(commandIds::kFileSaveAs))) {
        runTellingFailure([&] {
            doc_->Activate();
            templ.run(QString::fromLatin1(commandIds::kFileSaveAs));
        });
        refresh();
        return;
    }
    const QString name = chooseSaveFile(this, tr("Save As"), doc_->FullName());
    if (name.isEmpty())
        return;
    runTellingFailure([&] {
        doc_->SaveAs(name);
        refresh();
    });
}

}  // namespace quillo::host
