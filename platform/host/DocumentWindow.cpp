#include "platform/host/DocumentWindow.h"
#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <QPushButton>

#include "platform/automation/Error.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/host/MacrosDialog.h"
#include "platform/host/PagePainter.h"
#include "platform/host/Ribbon.h"
#include "platform/host/TemplateModule.h"
#include "platform/host/WindowPlacement.h"
#include "platform/host/WordDialogs.h"
#include "platform/registry/RegistryStore.h"
#include "platform/registry/VbSettings.h"
#include "platform/word/model/DocumentModel.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/References.h"
#include "platform/word/om/TablesOfContents.h"
#include "platform/word/om/Undo.h"
#include "platform/word/om/Selection.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace quillo::host {

namespace {

constexpr int kPageGap = 16;
// An on/off font property that is on, as the object model answers and takes it.
constexpr int kOn = -1;
// The built-in template's macro that takes over the window's Save As.
constexpr const char* kFileSaveAsMacro = "FileSaveAs";

// Redo's keys: the platform's own (Ctrl+Shift+Z on X11) and Ctrl+Y, which a
// word processor's users press wherever they are.
QList<QKeySequence> redoKeys()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence ctrlY(Qt::CTRL | Qt::Key_Y);
    if (!keys.contains(ctrlY))
        keys.append(ctrlY);
    return keys;
}

}  // namespace

// ---------------------------------------------------------------------------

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
            if (!runTemplateCommand("ClosePreview"))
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
    try {
        ribbon_->load(addIn->GetCustomUI(QStringLiteral("Microsoft.Word.Document")), addIn);
    } catch (const Error& e) {
        msgBox(e.description(), vbExclamation);
    }
}

void DocumentWindow::runBuiltIn(const QString& idMso)
{
    try {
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
    } catch (const Error& e) {
        msgBox(e.description(), vbExclamation);
    }
    refresh();
}

void DocumentWindow::runDialog(int type)
{
    try {
        host_->Dialogs()->Item(type)->Show();
    } catch (const Error& e) {
        msgBox(e.description(), vbExclamation);
    }
    refresh();
}

void DocumentWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New"), QKeySequence::New, this, [this] { host_->Documents()->Add(); });
    file->addAction(tr("&Open..."), QKeySequence::Open, this, [this] {
        const QString name = QFileDialog::getOpenFileName(this, tr("Open"), QString(), tr("Word Document (*.docx)"));
        if (name.isEmpty())
            return;
        try {
            host_->Documents()->Open(name);
        } catch (const Error& e) {
            msgBox(e.description(), vbExclamation);
        }
    });
    file->addAction(tr("&Save"), QKeySequence::Save, this, [this] {
        try {
            doc_->Save();
            refresh();
        } catch (const Error& e) {
            msgBox(e.description(), vbExclamation);
        }
    });
    file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, [this] { saveAs(); });
    file->addSeparator();
    file->addAction(tr("Print Pre&view"), this, [this] {
        if (!runTemplateCommand("FilePrintPreview"))
            PrintPreview();
    });
    file->addAction(tr("&Print..."), QKeySequence::Print, this, [this] { runDialog(wdDialogFilePrint); });
    file->addSeparator();
    file->addAction(tr("&Close"), QKeySequence::Close, this, [this] { host_->closeDocument(doc_); });
    file->addAction(tr("E&xit"), QKeySequence::Quit, this, [this] { host_->Quit(); });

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
        if (!runTemplateCommand("ReadingMode"))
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
        try {
            host_->Run(dialog.chosenMacro());
        } catch (const Error& e) {
            msgBox(e.description(), vbExclamation);
        }
        refresh();
    });
}

bool DocumentWindow::runTemplateCommand(const char* macro)
{
    TemplateModule& templ = host_->templateModule();
    const QString name = QString::fromLatin1(macro);
    if (!templ.glue() || !templ.hasMacro(name))
        return false;
    try {
        doc_->Activate();
        host_->Run(name);
    } catch (const Error& e) {
        msgBox(e.description(), vbExclamation);
    }
    refresh();
    return true;
}

void DocumentWindow::leaveReadingLayout()
{
    if (!runTemplateCommand("CloseReadingMode"))
        viewObject_->setReadingLayout(false);
}

void DocumentWindow::saveAs()
{
    // As Word runs a loaded template's macro named after a built-in command
    // in the command's place: once the template has started, its
    // "FileSaveAs" saves this document.
    TemplateModule& templ = host_->templateModule();
    if (templ.glue() && templ.hasMacro(QString::fromLatin1(kFileSaveAsMacro))) {
        try {
            doc_->Activate();
            templ.run(QString::fromLatin1(kFileSaveAsMacro));
        } catch (const Error& e) {
            msgBox(e.description(), vbExclamation);
        }
        refresh();
        return;
    }
    const QString name = chooseSaveFile(this, tr("Save As"), doc_->FullName());
    if (name.isEmpty())
        return;
    try {
        doc_->SaveAs(name);
        refresh();
    } catch (const Error& e) {
        msgBox(e.description(), vbExclamation);
    }
}

// ---------------------------------------------------------------------------

DocumentView::DocumentView(word::DocumentPtr doc, QWidget* parent) : QWidget(parent), doc_(std::move(doc))
{
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setMouseTracking(false);
}

DocumentView::~DocumentView() = default;

int DocumentView::storyEnd() const { return doc_->isOpen() ? story().length() : 0; }

word::model::Story& DocumentView::story() const { return doc_->selection()->story(); }

bool DocumentView::headerFooterOpen() const
{
    if (!doc_->isOpen())
        return false;
    const auto type = story().type();
    return type >= word::model::StoryType::EvenPagesHeader && type <= word::model::StoryType::FirstPageFooter;
}

word::RangePtr DocumentView::range(int start, int end) const
{
    word::model::Story& st = story();
    start = std::clamp(start, 0, st.length());
    end = std::clamp(end, start, st.length());
    return std::make_shared<word::Range>(doc_, &st, start, end);
}

std::pair<int, int> DocumentView::caretBounds(int pos) const
{
    const word::model::Story& st = story();
    const int last = std::max(0, st.length() - 1);
    const auto type = st.type();
    if (type != word::model::StoryType::Footnotes && type != word::model::StoryType::Endnotes)
        return {0, last};
    const word::model::PositionList& starts = st.noteStarts();
    if (starts.empty())
        return {0, last};
    // The note whose reference mark is the last at or before pos.
    size_t i = starts.lowerBound(pos + 1);
    i = i == 0 ? 0 : i - 1;
    const int from = std::min(starts[i] + 1, last);
    // Each note ends in a paragraph mark of its own, the story in its final one.
    const int to = (i + 1 < starts.size() ? starts[i + 1] : last) - 1;
    return {from, std::max(from, to)};
}

bool DocumentView::caretPlace(int pos, int* page, QRectF* rect) const
{
    return pages_ && pages_->caretAt(story(), pos, page, rect, headerPage_);
}

bool DocumentView::editable() const { return doc_->isOpen() && pages_ && !readOnly_; }

void DocumentView::syncFromSelection() const
{
    if (!doc_->isOpen())
        return;
    word::SelectionPtr sel = doc_->selection();
    // The view edits the story the selection is in: a command that leaves
    // it in a new note's text leaves the caret there.
    const int s = sel->Start(), e = sel->End();
    if (caretStory_ == &sel->story() && std::min(caret_, anchor_) == s && std::max(caret_, anchor_) == e)
        return;
    caretStory_ = &sel->story();
    // Moved by someone else: the selection's end is the moving one.
    anchor_ = s;
    caret_ = e;
}

int DocumentView::caret() const
{
    syncFromSelection();
    return caret_;
}

int DocumentView::anchor() const
{
    syncFromSelection();
    return anchor_;
}

void DocumentView::setCaret(int position, bool extend)
{
    if (!doc_->isOpen() || readOnly_)
        return;
    if (!extend || &story() != &doc_->model().main())
        enterStory(doc_->model().main(), position);
    else
        moveCaret(position, extend);
}

void DocumentView::enterStory(word::model::Story& target, int pos, int page)
{
    if (!doc_->isOpen() || readOnly_)
        return;
    pos = std::clamp(pos, 0, std::max(0, target.length() - 1));
    if (&story() != &target) {
        waiting_ = WaitingFormat();
        doc_->selection()->select(std::make_shared<word::Range>(doc_, &target, pos, pos));
    }
    headerPage_ = page;
    moveCaret(pos);
}

void DocumentView::moveCaret(int position, bool extend)
{
    if (!doc_->isOpen() || readOnly_)
        return;
    syncFromSelection();
    burst_ = Burst::None;  // what is typed after a move is a step of its own
    // The caret never passes the story's final paragraph mark, except that a
    // selection of the main text may take the mark in; in a note it stays in
    // the note's text.
    auto [first, last] = caretBounds(extend ? anchor_ : position);
    if (extend && &story() == &doc_->model().main())
        last = storyEnd();
    caret_ = caretStopAt(std::clamp(position, first, last));
    if (!extend)
        anchor_ = caret_;
    if (caret_ != anchor_ || caret_ != waiting_.at)
        waiting_ = WaitingFormat();
    doc_->selection()->SetRange(std::min(caret_, anchor_), std::max(caret_, anchor_));
    update();
}

void DocumentView::selectAll()
{
    syncFromSelection();
    const auto [first, last] = caretBounds(caret_);
    moveCaret(first);
    moveCaret(&story() == &doc_->model().main() ? storyEnd() : last, true);
}

void DocumentView::changed()
{
    refresh();
    emit edited();
}

void DocumentView::beginTyping(Burst kind, int deleteFrom)
{
    const bool inPlace = doc_->model().changeCount() == typedAt_ && !burstEnded_ && caretStory_ == burstStory_ &&
                         caret_ == anchor_ && caret_ == burstCaret_;
    // Backspace over what this step typed corrects the typing: it stays in
    // the typing's step.
    if (inPlace && kind == Burst::Deleting && burst_ == Burst::Typing && deleteFrom >= burstFrom_)
        return;
    if (!inPlace || burst_ != kind) {
        doc_->checkpoint();
        burstWords_ = burstChars_ = 0;
        burstEnded_ = false;
        burstFrom_ = std::min(caret_, anchor_);
    }
    burst_ = kind;
}

void DocumentView::typed(const QString& text)
{
    syncFromSelection();
    typedAt_ = doc_->model().changeCount();
    burstStory_ = caretStory_;
    burstCaret_ = caret_ == anchor_ ? caret_ : -1;
    if (burst_ != Burst::Typing || text.isEmpty())
        return;
    // A step holds at most a sentence: it ends at a blank typed after the
    // sentence's end mark, or after as many words as a long sentence has.
    static constexpr int kWordsPerStep = 30;
    burstWords_ += int(text.count(QLatin1Char(' ')));
    burstChars_ += int(text.size());
    // The end mark typed in this step (not a blank typed after a sentence
    // that was there).
    const int end = std::min(caret_, anchor_);
    const QString before = end >= 2 && burstChars_ >= 2 ? range(end - 2, end)->Text() : QString();
    const bool sentenceEnds = before.size() == 2 && before.at(1) == QLatin1Char(' ') &&
                              QStringLiteral(".!?").contains(before.at(0));
    if (sentenceEnds || burstWords_ >= kWordsPerStep)
        burstEnded_ = true;
}

void DocumentView::typeText(const QString& text)
{
    if (!editable() || text.isEmpty())
        return;
    syncFromSelection();
    beginTyping();
    word::SelectionPtr sel = doc_->selection();
    if (sel->Start() == sel->End()) {
        // Where a command left the insertion point at the edge of a field's
        // result, the text goes outside the field, as at the caret there.
        const int stop = caretStopAt(sel->Start());
        if (stop != sel->Start()) {
            if (waiting_.at == sel->Start())
                waiting_.at = stop;
            sel->SetRange(stop, stop);
            caret_ = anchor_ = stop;
        }
    }
    if (sel->Start() == sel->End() && overtype_ && overtype_() && !text.contains(QLatin1Char('\r'))) {
        // Overtype replaces as many characters as are typed, within the paragraph.
        const QString after = range(caret_, storyEnd())->Text();
        int replaced = 0;
        while (replaced < text.size() && replaced < after.size() && after.at(replaced) != QLatin1Char('\r'))
            ++replaced;
        sel->SetRange(caret_, caret_ + replaced);
    }
    // A selection that takes in the final paragraph mark keeps the mark.
    if (sel->End() >= storyEnd())
        sel->SetRange(sel->Start(), storyEnd() - 1);
    const int typedAt = sel->Start();
    sel->TypeText(text);
    applyWaitingFormat(typedAt, sel->End());
    caret_ = anchor_ = sel->End();
    typed(text);
    changed();
}

void DocumentView::typeQuote(QChar straight)
{
    typeText(QString(straight));
    if (!editable())
        return;
    const word::SelectionPtr sel = doc_->selection();
    const int end = sel->End();
    if (sel->Start() != end || end < 1)
        return;
    const word::RangePtr mark = sel->Range()->Duplicate();
    mark->SetRange(end - 1, end);
    if (mark->Text() != QString(straight))
        return;
    QChar before;
    if (end >= 2) {
        const word::RangePtr previous = sel->Range()->Duplicate();
        previous->SetRange(end - 2, end - 1);
        const QString text = previous->Text();
        before = text.isEmpty() ? QChar() : text.at(0);
    }
    // Opening after nothing, a blank, a paragraph, line or page break, a tab,
    // an opening bracket or dash, or the other opening mark.
    static const QList<QChar> opensAfter = {u'(', u'[', u'{', QChar(0x2013), QChar(0x2014), QChar(0x201C),
                                            QChar(0x2018)};
    const bool opening = before.isNull() || before.isSpace() || before == QChar(0x0B) || before == QChar(0x0C) ||
                         before == QChar(0x0D) || opensAfter.contains(before);
    const bool doubleMark = straight == QLatin1Char('"');
    const QChar curly = doubleMark ? QChar(opening ? 0x201C : 0x201D) : QChar(opening ? 0x2018 : 0x2019);
    // The straight mark is typed as part of its typing step; the turn to
    // curly follows as a step of its own, so that Ctrl+Z right after gives
    // the straight mark back.
    doc_->checkpoint();
    mark->setText(QString(curly));
    doc_->checkpoint();
    typed();
    sel->SetRange(end, end);
    caret_ = anchor_ = end;
    changed();
}

void DocumentView::toggleFormat(CharToggle which)
{
    syncFromSelection();
    const int s = std::min(caret_, anchor_), e = std::max(caret_, anchor_);
    if (s == e) {
        // Nothing selected: the choice waits for the text typed here. What
        // it toggles is what that text would have.
        if (waiting_.at != s) {
            waiting_ = WaitingFormat();
            waiting_.at = s;
        }
        std::optional<bool>& wait = which == CharToggle::Bold     ? waiting_.bold
                                    : which == CharToggle::Italic ? waiting_.italic
                                                                  : waiting_.underline;
        if (!wait) {
            word::FontPtr font = doc_->selection()->Font();
            const bool on = !waiting_.plain && (which == CharToggle::Bold     ? font->Bold() == kOn
                                                : which == CharToggle::Italic ? font->Italic() == kOn
                                                                              : font->Underline() != 0);
            wait = on;
        }
        *wait = !*wait;
        return;
    }
    // A selection turns on where any of it is off (mixed counts as off).
    word::FontPtr font = range(s, e)->Font();
    doc_->checkpoint();
    switch (which) {
    case CharToggle::Bold:
        font->setBold(font->Bold() == kOn ? 0 : kOn);
        break;
    case CharToggle::Italic:
        font->setItalic(font->Italic() == kOn ? 0 : kOn);
        break;
    case CharToggle::Underline: {
        const int u = font->Underline();
        font->setUnderline(u != 0 && u != int(word::wdUndefined) ? word::wdUnderlineNone : word::wdUnderlineSingle);
        break;
    }
    }
    doc_->checkpoint();
    changed();
}

void DocumentView::removeCharacterFormatting()
{
    syncFromSelection();
    const int s = std::min(caret_, anchor_), e = std::max(caret_, anchor_);
    if (s == e) {
        waiting_ = WaitingFormat();
        waiting_.at = s;
        waiting_.plain = true;
        return;
    }
    doc_->checkpoint();
    range(s, e)->Font()->Reset();
    doc_->checkpoint();
    changed();
}

void DocumentView::applyWaitingFormat(int from, int to)
{
    const WaitingFormat wait = std::exchange(waiting_, WaitingFormat());
    if (wait.at != from || from >= to)
        return;
    word::FontPtr font = range(from, to)->Font();
    if (wait.plain)
        font->Reset();
    if (wait.bold)
        font->setBold(*wait.bold ? kOn : 0);
    if (wait.italic)
        font->setItalic(*wait.italic ? kOn : 0);
    if (wait.underline)
        font->setUnderline(*wait.underline ? word::wdUnderlineSingle : word::wdUnderlineNone);
}

void DocumentView::deleteSelectionOr(int from, int to)
{
    word::SelectionPtr sel = doc_->selection();
    // Never the story's final paragraph mark, nor in a note's story the
    // note's marks (caretBounds).
    const auto [first, last] = caretBounds(sel->Start());
    int s = std::max(sel->Start(), first), e = std::min(sel->End(), last);
    if (sel->Start() == sel->End()) {
        s = std::max(first, from);
        e = std::min(to, last);
    }
    if (s >= e)
        return;
    beginTyping(Burst::Deleting, sel->Start() == sel->End() && e == caret_ ? s : -1);
    range(s, e)->Delete();
    sel->SetRange(s, s);
    caret_ = anchor_ = s;
    typed();
    changed();
}

void DocumentView::copy()
{
    syncFromSelection();
    if (caret_ == anchor_)
        return;
    // The engine puts text, HTML, RTF and its own fragment on the clipboard,
    // so a paste back into a document keeps fields, notes and bookmarks.
    range(std::min(caret_, anchor_), std::max(caret_, anchor_))->Copy();
}

void DocumentView::cut()
{
    if (!editable())
        return;
    syncFromSelection();
    if (caret_ == anchor_)
        return;
    const int s = std::min(caret_, anchor_);
    doc_->checkpoint();
    range(s, std::max(caret_, anchor_))->Cut();
    doc_->selection()->SetRange(s, s);
    caret_ = anchor_ = s;
    doc_->checkpoint();
    changed();
}

void DocumentView::paste()
{
    if (!editable())
        return;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || data->formats().isEmpty())
        return;
    syncFromSelection();
    doc_->checkpoint();
    if (caret_ == anchor_)
        caret_ = anchor_ = caretStopAt(caret_);  // at a field result's edge: outside the field
    word::RangePtr r = range(std::min(caret_, anchor_), std::max(caret_, anchor_));
    r->Paste();
    const int end = r->End();
    doc_->selection()->SetRange(end, end);
    caret_ = anchor_ = end;
    doc_->checkpoint();
    changed();
}

void DocumentView::undo(bool redo)
{
    if (!editable())
        return;
    const word::model::DocumentModel::EditMarks before = doc_->model().editMarks();
    if (!(redo ? doc_->Redo() : doc_->Undo()))
        return;
    burst_ = Burst::None;
    syncFromSelection();
    caret_ = std::clamp(caret_, 0, storyEnd());
    anchor_ = std::clamp(anchor_, 0, storyEnd());
    // The caret goes to the change: after the text put back, or where the
    // text taken away stood; in the first story that changed.
    for (const auto& [st, edits] : before.stories) {
        int from = 0, to = 0;
        if (st->editCount() == edits || !st->changedStretchSince(edits, from, to) || to > st->length())
            continue;
        auto* changedStory = const_cast<word::model::Story*>(st);  // the model's own story, edited here
        if (changedStory == &story())
            moveCaret(to);
        else
            enterStory(*changedStory, to);
        break;
    }
    changed();
    showCaret();
}

void DocumentView::setArrangement(double gap, int columns, double zoom)
{
    placesValid_ = false;
    gap_ = gap;
    columns_ = std::max(1, columns);
    zoom_ = zoom;
    refresh();
}

void DocumentView::setViewOptions(bool fieldCodes, bool bookmarks)
{
    fieldCodes_ = fieldCodes;
    bookmarks_ = bookmarks;
    refresh();
}

const DocumentView::Places& DocumentView::places() const
{
    const quint64 change = doc_->isOpen() ? doc_->model().changeCount() : ~quint64(0);
    if (placesValid_ && places_.pages == pages_.get() && places_.changeCount == change)
        return places_;
    Places& pl = places_;
    pl = Places();
    pl.pages = pages_.get();
    pl.changeCount = change;
    placesValid_ = true;
    // All sizes at once: asking page by page would look at the document's
    // changes once a page.
    const std::vector<QSizeF> sizes = pages_ ? pages_->pageSizes() : std::vector<QSizeF>();
    const int count = int(sizes.size());
    pl.origins.reserve(size_t(count));
    pl.sizes.reserve(size_t(count));
    // Pages stand in rows of `columns_`, each row as high as its tallest page.
    const double margin = std::max(gap_, 0.0) + (gap_ == 0 ? kPageGap : 0);
    double y = gap_ == 0 ? 0 : gap_;
    double right = 0, bottom = 0;
    for (int rowStart = 0; rowStart < count; rowStart += columns_) {
        double x = margin, h = 0;
        for (int i = rowStart; i < std::min(count, rowStart + columns_); ++i) {
            const QSizeF s = sizes[size_t(i)] * zoom_;
            pl.origins.emplace_back(x, y);
            pl.sizes.push_back(s);
            right = std::max(right, x + s.width());
            bottom = std::max(bottom, y + s.height());
            x += s.width() + kPageGap;
            h = std::max(h, s.height());
        }
        pl.rowBottoms.push_back(y + h);
        y += h + gap_;
    }
    pl.extent = QSizeF(right, bottom);
    return pl;
}

int DocumentView::rowBelow(double y, double slack) const
{
    const std::vector<double>& bottoms = places().rowBottoms;
    // Row bottoms grow from row to row: the first one below y by binary search.
    return int(std::upper_bound(bottoms.begin(), bottoms.end(), y,
                                [slack](double v, double bottom) { return v < bottom + slack; }) -
               bottoms.begin());
}

QPointF DocumentView::pageOrigin(int page) const
{
    const Places& pl = places();
    if (page >= 0 && size_t(page) < pl.origins.size())
        return pl.origins[size_t(page)];
    // No such page: where the first page would stand.
    return QPointF(std::max(gap_, 0.0) + (gap_ == 0 ? kPageGap : 0), gap_ == 0 ? 0 : gap_);
}

int DocumentView::pageAt(double y) const { return pageAt(QPointF(0, y)); }

int DocumentView::pageAt(const QPointF& point) const
{
    const Places& pl = places();
    const int count = int(pl.origins.size());
    if (count == 0)
        return 0;
    // Rows above the point's row hold no page that reaches below it; the
    // search ends at the latest in the row after it, whose pages all do.
    for (int i = rowBelow(point.y(), gap_ / 2) * columns_; i < count; ++i) {
        const QPointF o = pl.origins[size_t(i)];
        const QSizeF s = pl.sizes[size_t(i)];
        const bool inRow = point.y() < o.y() + s.height() + gap_ / 2;
        const bool inColumn =
            columns_ == 1 || point.x() < o.x() + s.width() + kPageGap / 2.0 || (i + 1) % columns_ == 0;
        if (inRow && inColumn)
            return i;
    }
    return count - 1;
}

int DocumentView::positionAt(const QPointF& point) const
{
    if (!pages_ || pages_->pageCount() == 0)
        return -1;
    const int page = pageAt(point);
    const QPointF inPage = (point - pageOrigin(page)) / zoom_;
    const QSizeF size = pages_->pageSize(page);
    if (inPage.x() < 0 || inPage.y() < 0 || inPage.x() > size.width() || inPage.y() > size.height())
        return -1;
    return pages_->positionAt(page, inPage);
}

DocumentView::StoryHit DocumentView::storyAt(const QPointF& point) const
{
    if (!pages_ || pages_->pageCount() == 0)
        return {};
    const int page = pageAt(point);
    const QPointF inPage = (point - pageOrigin(page)) / zoom_;
    const QSizeF size = pages_->pageSize(page);
    if (inPage.x() < 0 || inPage.y() < 0 || inPage.x() > size.width() || inPage.y() > size.height())
        return {};
    const PagePainter::Hit hit = pages_->hitAt(page, inPage);
    return {hit.story, hit.pos, page};
}

void DocumentView::keyPressEvent(QKeyEvent* event)
{
    if (!editable()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Up and Down keep their column while they go on; every other key forgets it.
    const double goal = goalColumn_;
    goalColumn_ = std::numeric_limits<double>::quiet_NaN();
    if (event->matches(QKeySequence::Copy))
        return copy();
    if (event->matches(QKeySequence::Cut))
        return cut();
    if (event->matches(QKeySequence::Paste))
        return paste();
    if (event->matches(QKeySequence::Undo))
        return undo(false);
    if (redoKeys().contains(QKeySequence(event->keyCombination())))
        return undo(true);
    if (event->matches(QKeySequence::SelectAll))
        return selectAll();
    if (event->matches(QKeySequence::Bold))
        return toggleFormat(CharToggle::Bold);
    if (event->matches(QKeySequence::Italic))
        return toggleFormat(CharToggle::Italic);
    if (event->matches(QKeySequence::Underline))
        return toggleFormat(CharToggle::Underline);
    // Moves the caret (with Shift the selection's moving end) and shows it.
    auto moveTo = [&](int position) {
        moveCaret(position, shift);
        showCaret();
    };
    switch (event->key()) {
    case Qt::Key_Left:
        if (!shift && caret() != anchor())
            return moveTo(std::min(caret(), anchor()));  // a selection collapses to its start
        return moveTo(ctrl ? previousWordStart(caret()) : placeBefore(caret()));
    case Qt::Key_Right:
        if (!shift && caret() != anchor())
            return moveTo(std::max(caret(), anchor()));
        return moveTo(ctrl ? nextWordStart(caret()) : placeAfter(caret()));
    case Qt::Key_Home:
        return moveTo(ctrl ? caretBounds(caret()).first : lineStart(caret()));
    case Qt::Key_End:
        return moveTo(ctrl ? caretBounds(caret()).second : lineEnd(caret()));
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Ctrl+Up goes to the paragraph's start (the one before when the
        // caret stands there), Ctrl+Down to the next paragraph's start.
        if (ctrl) {
            const auto [first, last] = caretBounds(caret());
            if (event->key() == Qt::Key_Up) {
                int to = paragraphAt(caret()).first;
                if (to == caret() && caret() > first)
                    to = paragraphAt(caret() - 1).first;
                return moveTo(std::max(first, to));
            }
            return moveTo(std::min(last, paragraphAt(caret()).second));
        }
        [[fallthrough]];
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int dir = event->key() == Qt::Key_Up || event->key() == Qt::Key_PageUp ? -1 : 1;
        const bool screen = event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
        QScrollArea* scroll = scrollArea();
        const double room = scroll ? scroll->viewport()->height() : height();
        const double column = std::isnan(goal) ? caretColumn() : goal;
        int to = lineAway(caret(), dir, column, screen ? std::max(1.0, room - 20) : 0);
        // Past the first or the last line: the story's start or end.
        if (to < 0)
            to = dir < 0 ? caretBounds(caret()).first : caretBounds(caret()).second;
        if (screen && scroll)
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->value() + dir * int(room - 20));
        moveTo(to);
        goalColumn_ = column;
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        typeText(QStringLiteral("\r"));
        doc_->checkpoint();
        return;
    case Qt::Key_Tab:
        typeText(QStringLiteral("\t"));
        return;
    case Qt::Key_Backspace:
        syncFromSelection();
        deleteSelectionOr(ctrl ? previousWordStart(caret_) : caret_ - 1, caret_);
        return;
    case Qt::Key_Delete:
        syncFromSelection();
        deleteSelectionOr(caret_, ctrl ? nextWordStart(caret_) : caret_ + 1);
        return;
    case Qt::Key_Space:
        if (ctrl)
            return removeCharacterFormatting();
        break;
    case Qt::Key_Escape:
        // Esc closes an open header or footer: the caret goes back to the
        // main text on the page where it was open.
        if (headerFooterOpen()) {
            const QSizeF size = pages_->pageSize(std::max(0, headerPage_));
            const int pos = pages_->positionAt(std::max(0, headerPage_), QPointF(size.width() / 2, size.height() / 2));
            setCaret(pos >= 0 ? pos : 0);
            return;
        }
        break;
    default:
        break;
    }
    const QString text = event->text();
    if ((text == QLatin1String("\"") || text == QLatin1String("'")) &&
        !(ctrl || (event->modifiers() & Qt::AltModifier))) {
        typeQuote(text.at(0));
        showCaret();
        return;
    }
    if (!text.isEmpty() && text.at(0).isPrint() && !(ctrl || (event->modifiers() & Qt::AltModifier))) {
        typeText(text);
        showCaret();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DocumentView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    goalColumn_ = std::numeric_limits<double>::quiet_NaN();
    if (event->button() != Qt::LeftButton || !doc_->isOpen() || readOnly_)
        return;
    const StoryHit hit = storyAt(event->position());
    if (!hit.story)
        return;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // A click in the main text or a note's text goes there (closing an open
    // header or footer); a header or footer takes a click only while it is
    // open: a double click opens it.
    const bool headerOrFooter = hit.story != &doc_->model().main() &&
                                hit.story->type() != word::model::StoryType::Footnotes &&
                                hit.story->type() != word::model::StoryType::Endnotes;
    if (headerOrFooter && hit.story != &story())
        return;
    if (hit.story != &story()) {
        doubleClickAt_ = 0;
        enterStory(*hit.story, hit.pos);
    }
    if (headerOrFooter)
        headerPage_ = hit.page;
    const int pos = hit.pos;
    // A third click soon after a double click, where it was, selects the paragraph.
    const bool third = doubleClickAt_ != 0 && event->timestamp() - doubleClickAt_ <=
                                                  quint64(QApplication::doubleClickInterval()) &&
                       (event->position() - doubleClickPoint_).manhattanLength() <= QApplication::startDragDistance();
    doubleClickAt_ = 0;
    if (third && !shift) {
        const auto [start, end] = paragraphAt(pos);
        moveCaret(start);
        moveCaret(end, true);
        return;
    }
    // A click on a click-to-type prompt selects the whole field: what is
    // typed then replaces the prompt.
    if (!shift) {
        if (const auto prompt = promptAt(pos)) {
            moveCaret(prompt->first);
            moveCaret(prompt->second, true);
            return;
        }
    }
    moveCaret(pos, shift);
}

void DocumentView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !doc_->isOpen()) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const StoryHit hit = storyAt(event->position());
    if (!hit.story || readOnly_)
        return;
    const bool note = hit.story->type() == word::model::StoryType::Footnotes ||
                      hit.story->type() == word::model::StoryType::Endnotes;
    if (hit.story != &story()) {
        // A double click on a header or footer opens it for editing, with
        // the caret where it was clicked, or its prompt selected; one in
        // another story goes there and selects the word.
        enterStory(*hit.story, hit.pos, hit.story == &doc_->model().main() || note ? -1 : hit.page);
        if (hit.story != &doc_->model().main() && !note) {
            if (const auto prompt = promptAt(caret_)) {
                moveCaret(prompt->first);
                moveCaret(prompt->second, true);
            }
            return;
        }
    }
    const int pos = hit.pos;
    doubleClickAt_ = std::max<quint64>(1, event->timestamp());
    doubleClickPoint_ = event->position();
    if (promptAt(pos))
        return;  // the first click selected the whole prompt
    const auto [start, end] = wordAt(pos);
    moveCaret(start);
    moveCaret(end, true);
}

void DocumentView::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging with the button down extends the selection.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const StoryHit hit = storyAt(event->position());
    if (hit.story == &story())
        moveCaret(hit.pos, true);
}

void DocumentView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();  // the caret shows while the view has the focus
}

void DocumentView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void DocumentView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QWidget::wheelEvent(event);
        return;
    }
    // Ctrl with the wheel zooms, through the window's View when there is one.
    const int step = event->angleDelta().y() > 0 ? 10 : -10;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* window = qobject_cast<DocumentWindow*>(w)) {
            window->View()->setZoomPercentage(std::clamp(window->View()->ZoomPercentage() + step, 10, 500));
            return;
        }
    setArrangement(gap_, columns_, std::clamp(zoom_ + step / 100.0, 0.1, 5.0));
}

void DocumentView::refresh()
{
    laidOutAt_ = doc_->isOpen() ? doc_->model().changeCount() : ~quint64(0);
    placesValid_ = false;
    // The layout stays, so that it lays out again only what changed.
    if (pages_)
        pages_->setViewOptions(fieldCodes_, bookmarks_);
    else
        pages_ = std::make_unique<PagePainter>(doc_, fieldCodes_, bookmarks_);
    // The size follows the pages, which costs a layout of the whole document:
    // a hidden view (a document opened, built or saved without a window on
    // the screen) takes its size when it is shown, or when asked to scroll.
    if (isVisible())
        fitToPages();
    else
        sizeStale_ = true;
    update();
}

void DocumentView::fitToPages()
{
    sizeStale_ = false;
    resize(sizeHint());
}

void DocumentView::showEvent(QShowEvent* event)
{
    if (sizeStale_)
        fitToPages();
    QWidget::showEvent(event);
}

void DocumentView::ensureLaidOut()
{
    const quint64 change = doc_->isOpen() ? doc_->model().changeCount() : ~quint64(0);
    if (!pages_ || change != laidOutAt_)
        refresh();
}

QSize DocumentView::sizeHint() const
{
    const Places& pl = places();
    if (pl.origins.empty())
        return QSize(int(816 * zoom_) + 2 * kPageGap, int(1056 * zoom_) + 2 * kPageGap);
    return QSize(int(pl.extent.width()) + kPageGap, int(pl.extent.height()) + int(gap_));
}

void DocumentView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), gap_ == 0 ? QColor(Qt::white) : QColor(0x80, 0x80, 0x80));
    if (!pages_ || !doc_->isOpen())
        return;
    syncFromSelection();
    const int selStart = std::min(caret_, anchor_), selEnd = std::max(caret_, anchor_);
    const auto selected =
        selStart < selEnd && !readOnly_ ? pages_->rectsOf(story(), selStart, selEnd) : QList<QPair<int, QRectF>>();
    // Only the rows the exposed area meets are painted (the shadow reaches
    // three pixels below a page).
    const Places& pl = places();
    const int count = int(pl.origins.size());
    const QRect exposed = event->rect();
    for (int i = rowBelow(exposed.top(), 3) * columns_; i < count; ++i) {
        const QPointF origin = pl.origins[size_t(i)];
        if (origin.y() > exposed.bottom())
            break;
        const QSizeF page = pl.sizes[size_t(i)];
        if (gap_ > 0)
            painter.fillRect(QRectF(origin + QPointF(3, 3), page), QColor(0x40, 0x40, 0x40));
        painter.save();
        painter.translate(origin);
        painter.scale(zoom_, zoom_);
        pages_->paintPage(painter, i);
        for (const auto& [p, r] : selected)
            if (p == i)
                painter.fillRect(r, QColor(0x33, 0x66, 0xcc, 0x50));
        painter.restore();
        if (gap_ == 0 && i + 1 < count) {
            // Where the pages run on, a dotted line marks the page break.
            painter.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 1, Qt::DotLine));
            painter.drawLine(QPointF(origin.x(), origin.y() + page.height()),
                             QPointF(origin.x() + page.width(), origin.y() + page.height()));
        }
    }
    int caretPage = 0;
    QRectF caretRect;
    if (hasFocus() && editable() && selStart == selEnd && caretPlace(caret_, &caretPage, &caretRect))
        painter.fillRect(
            QRectF(pageOrigin(caretPage) + caretRect.topLeft() * zoom_, QSizeF(1, caretRect.height() * zoom_)),
            Qt::black);
}

}  // namespace quillo::host
