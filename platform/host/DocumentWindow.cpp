#include "platform/host/DocumentWindow.h"

#include "platform/automation/Error.h"
#include "platform/host/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/host/MacrosDialog.h"
#include "platform/host/PagePainter.h"
#include "platform/word/om/Range.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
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
    view_->setOvertypeSource([host] { return host->Options()->Overtype(); });
    auto* scroll = scroll_ = new QScrollArea;
    scroll->setWidget(view_);
    scroll->setAlignment(Qt::AlignHCenter);
    scroll->setBackgroundRole(QPalette::Dark);
    setCentralWidget(scroll);
    buildMenus();
    showCommandBars(*host_->CommandBars(), *this);
    connect(host_->CommandBars().get(), &CommandBars::changed, this, [this] {
        // Rebuild once the change (often several properties in a row) is done.
        // A closed window waits only for its deletion, maybe past its host.
        if (!rebuildPending_ && !closing_) {
            rebuildPending_ = true;
            QMetaObject::invokeMethod(this, [this] {
                rebuildPending_ = false;
                if (closing_)
                    return;
                showCommandBars(*host_->CommandBars(), *this);
            }, Qt::QueuedConnection);
        }
    });
    connect(view_, &DocumentView::edited, this, [this] { setWindowTitle(caption()); });
    view_->setFocus();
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

word::RangePtr DocumentWindow::RangeFromPoint(int x, int y)
{
    view_->refresh();
    const QPointF local = view_->mapFromGlobal(QPointF(x, y));
    const int page = view_->pageAt(local.y());
    const QPointF inPage = local - view_->pageOrigin(page);
    const QSizeF size = view_->pages()->pageSize(page);
    if (inPage.x() < 0 || inPage.y() < 0 || inPage.x() > size.width() || inPage.y() > size.height())
        return nullptr;
    const int pos = view_->pages()->positionAt(page, inPage);
    if (pos < 0)
        return nullptr;
    return doc_->Range(pos, pos);
}

void DocumentWindow::GetPoint(int& left, int& top, int& width, int& height, const word::RangePtr& range)
{
    left = top = width = height = 0;
    view_->refresh();
    const auto rects = view_->pages()->rectsOf(range->Start(), range->End());
    if (rects.isEmpty())
        return;
    QRectF first = rects.first().second;
    const int page = rects.first().first;
    // The first line of the range: the rectangles that share its top.
    for (const auto& [p, r] : rects)
        if (p == page && qAbs(r.top() - first.top()) < 0.5)
            first = first.united(r);
    const QPoint origin = view_->mapToGlobal((view_->pageOrigin(page) + first.topLeft()).toPoint());
    left = origin.x();
    top = origin.y();
    width = qRound(first.width());
    height = qRound(first.height());
}

void DocumentWindow::ScrollIntoView(const word::RangePtr& range)
{
    view_->refresh();
    int page = 0;
    QRectF caret;
    if (view_->pages()->caretAt(range->Start(), &page, &caret)) {
        const QPointF at = view_->pageOrigin(page) + caret.center();
        scroll_->ensureVisible(int(at.x()), int(at.y()), 50, int(caret.height()) + 50);
    }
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
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
}

int DocumentView::storyEnd() const { return doc_->isOpen() ? doc_->Content()->End() : 0; }

bool DocumentView::editable() const { return doc_->isOpen() && pages_; }

void DocumentView::setCaret(int position)
{
    // The caret never passes the story's final paragraph mark.
    caret_ = std::clamp(position, 0, std::max(0, storyEnd() - 1));
    update();
}

void DocumentView::typeText(const QString& text)
{
    if (!editable() || text.isEmpty())
        return;
    // Overtype replaces as many characters as are typed, within the paragraph.
    int replaced = 0;
    if (overtype_ && overtype_() && !text.contains(QLatin1Char('\r'))) {
        const QString after = doc_->Range(caret_, storyEnd())->Text();
        while (replaced < text.size() && replaced < after.size() && after.at(replaced) != QLatin1Char('\r'))
            ++replaced;
    }
    if (replaced > 0)
        doc_->Range(caret_, caret_ + replaced)->Delete();
    doc_->Range(caret_, caret_)->InsertAfter(text);
    caret_ += int(text.size());
    refresh();
    emit edited();
}

QPointF DocumentView::pageOrigin(int page) const
{
    double y = kPageGap;
    for (int i = 0; i < page && pages_; ++i)
        y += pages_->pageSize(i).height() + kPageGap;
    return QPointF(kPageGap, y);
}

int DocumentView::pageAt(double y) const
{
    if (!pages_ || pages_->pageCount() == 0)
        return 0;
    for (int i = 0; i < pages_->pageCount(); ++i)
        if (y < pageOrigin(i).y() + pages_->pageSize(i).height() + kPageGap / 2)
            return i;
    return pages_->pageCount() - 1;
}

void DocumentView::keyPressEvent(QKeyEvent* event)
{
    if (!editable()) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: setCaret(caret_ - 1); return;
    case Qt::Key_Right: setCaret(caret_ + 1); return;
    case Qt::Key_Home: setCaret(0); return;
    case Qt::Key_End: setCaret(storyEnd()); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: typeText(QStringLiteral("\r")); return;
    case Qt::Key_Tab: typeText(QStringLiteral("\t")); return;
    case Qt::Key_Backspace:
        if (caret_ > 0) {
            doc_->Range(caret_ - 1, caret_)->Delete();
            --caret_;
            refresh();
            emit edited();
        }
        return;
    case Qt::Key_Delete:
        if (caret_ < storyEnd() - 1) {
            doc_->Range(caret_, caret_ + 1)->Delete();
            refresh();
            emit edited();
        }
        return;
    default: break;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        typeText(text);
        return;
    }
    QWidget::keyPressEvent(event);
}

void DocumentView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (!pages_)
        return;
    const int page = pageAt(event->position().y());
    const int pos = pages_->positionAt(page, event->position() - pageOrigin(page));
    if (pos >= 0)
        setCaret(pos);
}

DocumentView::~DocumentView() = default;

void DocumentView::refresh()
{
    pages_ = std::make_unique<PagePainter>(doc_);
    caret_ = std::clamp(caret_, 0, std::max(0, storyEnd() - 1));
    resize(sizeHint());
    update();
}

QSize DocumentView::sizeHint() const
{
    if (!pages_)
        return QSize(816 + 2 * kPageGap, 1056 + 2 * kPageGap);
    double width = 0;
    for (int i = 0; i < pages_->pageCount(); ++i)
        width = std::max(width, pages_->pageSize(i).width());
    const int count = pages_->pageCount();
    const double bottom = count > 0 ? pageOrigin(count - 1).y() + pages_->pageSize(count - 1).height() : 0;
    return QSize(int(width) + 2 * kPageGap, int(bottom) + kPageGap);
}

void DocumentView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    if (!pages_ || !doc_->isOpen())
        return;
    for (int i = 0; i < pages_->pageCount(); ++i) {
        const QPointF origin = pageOrigin(i);
        const QSizeF page = pages_->pageSize(i);
        painter.fillRect(QRectF(origin + QPointF(3, 3), page), QColor(0x40, 0x40, 0x40));
        painter.save();
        painter.translate(origin);
        pages_->paintPage(painter, i);
        painter.restore();
    }
    int caretPage = 0;
    QRectF caret;
    if (hasFocus() && editable() && pages_->caretAt(caret_, &caretPage, &caret))
        painter.fillRect(caret.translated(pageOrigin(caretPage)), Qt::black);
}

}  // namespace quillo::host
