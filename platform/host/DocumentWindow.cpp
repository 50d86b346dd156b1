#include "platform/host/DocumentWindow.h"

#include "platform/automation/Error.h"
#include "platform/host/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/host/MacrosDialog.h"
#include "platform/host/PagePainter.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>

namespace quillo::host {

namespace {

constexpr int kPageGap = 16;

}  // namespace

// ---------------------------------------------------------------------------

DocumentWindow::DocumentWindow(HostApplication* host, word::DocumentPtr doc) : host_(host), doc_(std::move(doc))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    view_ = new DocumentView(doc_);
    auto* scroll = new QScrollArea;
    scroll->setWidget(view_);
    scroll->setAlignment(Qt::AlignHCenter);
    scroll->setBackgroundRole(QPalette::Dark);
    setCentralWidget(scroll);
    buildMenus();
    showCommandBars(*host_->CommandBars(), *this);
    connect(host_->CommandBars().get(), &CommandBars::changed, this, [this] {
        // Rebuild once the change (often several properties in a row) is done.
        if (!rebuildPending_) {
            rebuildPending_ = true;
            QMetaObject::invokeMethod(this, [this] {
                rebuildPending_ = false;
                showCommandBars(*host_->CommandBars(), *this);
            }, Qt::QueuedConnection);
        }
    });
    resize(900, 700);
    refresh();
}

QString DocumentWindow::caption() const { return QStringLiteral("%1 - Quillo Paper").arg(doc_->Name()); }

void DocumentWindow::refresh()
{
    if (!doc_->isOpen())
        return;
    setWindowTitle(caption());
    view_->refresh();
}

void DocumentWindow::closeForGood()
{
    closing_ = true;
    close();
    deleteLater();
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    if (closing_ || !doc_->isOpen()) {
        event->accept();
        return;
    }
    // The document decides: the before-close event and the save prompt may
    // keep it open. When it closes, the engine's report closes this window.
    event->ignore();
    host_->closeDocument(doc_);
}

void DocumentWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && doc_->isOpen())
        doc_->Activate();
    QMainWindow::changeEvent(event);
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
    file->addAction(tr("&Close"), QKeySequence::Close, this, [this] { host_->closeDocument(doc_); });
    file->addAction(tr("E&xit"), QKeySequence::Quit, this, [this] { host_->Quit(); });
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

void DocumentWindow::saveAs()
{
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
}

DocumentView::~DocumentView() = default;

void DocumentView::refresh()
{
    pages_ = std::make_unique<PagePainter>(doc_);
    resize(sizeHint());
    update();
}

QSize DocumentView::sizeHint() const
{
    if (!pages_)
        return QSize(816 + 2 * kPageGap, 1056 + 2 * kPageGap);
    const QSizeF page = pages_->pageSize();
    return QSize(int(page.width()) + 2 * kPageGap,
                 pages_->pageCount() * (int(page.height()) + kPageGap) + kPageGap);
}

void DocumentView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    if (!pages_ || !doc_->isOpen())
        return;
    const QSizeF page = pages_->pageSize();
    for (int i = 0; i < pages_->pageCount(); ++i) {
        const QPointF origin(kPageGap, kPageGap + i * (page.height() + kPageGap));
        painter.fillRect(QRectF(origin + QPointF(3, 3), page), QColor(0x40, 0x40, 0x40));
        painter.save();
        painter.translate(origin);
        pages_->paintPage(painter, i);
        painter.restore();
    }
}

}  // namespace quillo::host
