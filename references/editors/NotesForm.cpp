#include "references/editors/NotesForm.h"

#include "platform/forms/Appearance.h"
#include "platform/forms/Twips.h"
#include "references/template/Library.h"
#include "references/editors/Callback.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace quillo::template_ {

namespace {

const Module kModule("NotesForm");

// The document's raw text with each paragraph or line separator as CR LF.
QString withCrLf(QString raw)
{
    raw.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    raw.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return raw;
}

// CR LF, a lone CR and a lone LF each become one line break.
QString withLf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// The buttons' pictures, drawn here at the sizes the layout asks for.
QIcon cutPicture()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.drawLine(QPointF(5, 1), QPointF(10, 10));
    p.drawLine(QPointF(11, 1), QPointF(6, 10));
    p.setPen(QPen(QColor(0, 0, 160), 1.5));
    p.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
    p.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
    return QIcon(pixmap);
}

QIcon copyPicture()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(40, 40, 40));
    for (const QPoint& at : {QPoint(1, 1), QPoint(6, 5)}) {
        p.setBrush(Qt::white);
        p.drawRect(at.x(), at.y(), 8, 10);
        for (int line = 0; line < 3; ++line)
            p.drawLine(at.x() + 2, at.y() + 3 + 2 * line, at.x() + 6, at.y() + 3 + 2 * line);
    }
    return QIcon(pixmap);
}

QIcon pastePicture()
{
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(170, 120, 50));
    p.drawRect(1, 2, 11, 14);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(4, 1, 5, 3);
    p.setBrush(Qt::white);
    p.drawRect(7, 7, 9, 10);
    for (int line = 0; line < 3; ++line)
        p.drawLine(9, 10 + 2 * line, 14, 10 + 2 * line);
    return QIcon(pixmap);
}

QIcon undoPicture()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 160), 2));
    QPainterPath arc;
    arc.moveTo(4, 7);
    arc.cubicTo(8, 2, 15, 5, 13, 12);
    p.drawPath(arc);
    p.setBrush(QColor(0, 0, 160));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(1, 3), QPointF(7, 4), QPointF(2, 10)}));
    return QIcon(pixmap);
}

QPushButton* pictureButton(QWidget* form, const QString& name, const QString& tooltip, const QIcon& picture,
                           int pictureSize, int left)
{
    auto* button = new QPushButton(form);
    button->setObjectName(name);
    button->setToolTip(tooltip);
    button->setIcon(picture);
    button->setIconSize(QSize(pictureSize, pictureSize));
    // A command button takes the focus when it is clicked.
    button->setFocusPolicy(Qt::StrongFocus);
    forms::setGeometryTwips(button, left, 120, 400, 400);
    return button;
}

}  // namespace

// ---- NotesTextBox ---------------------------------------------------------

NotesTextBox::NotesTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // Moves without a button reach mouseMoveEvent only with tracking on.
    viewport()->setMouseTracking(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { textEdited(); });
}

QString NotesTextBox::text() const { return withCrLf(document()->toRawText()); }

void NotesTextBox::setText(const QString& text)
{
    canUndo_ = false;
    settingByCode_ = true;
    setPlainText(withLf(text));
    settingByCode_ = false;
    current_ = before_ = document()->toRawText();
    run_ = EditKind::None;
}

int NotesTextBox::selStart() const { return textCursor().selectionStart(); }

int NotesTextBox::selLength() const { return textCursor().selectionEnd() - textCursor().selectionStart(); }

void NotesTextBox::setSelStart(int start)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(start, 0, document()->characterCount() - 1));
    setTextCursor(cursor);
}

void NotesTextBox::setSelLength(int length)
{
    const int start = selStart();
    const int end = std::clamp(start + std::max(length, 0), start, document()->characterCount() - 1);
    QTextCursor cursor = textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void NotesTextBox::undo()
{
    if (!canUndo_)
        return;
    // Undo swaps the two states: a second Undo takes the first back.
    const QString target = before_;
    before_ = current_;
    run_ = EditKind::None;
    settingByCode_ = true;
    setPlainText(QString(target)
                     .replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
                     .replace(QChar::LineSeparator, QLatin1Char('\n')));
    settingByCode_ = false;
    current_ = document()->toRawText();
}

void NotesTextBox::cutText()
{
    pending_ = EditKind::Single;
    cut();
    pending_ = EditKind::Single;
}

void NotesTextBox::pasteText()
{
    pending_ = EditKind::Single;
    paste();
    pending_ = EditKind::Single;
}

void NotesTextBox::textEdited()
{
    if (settingByCode_)
        return;
    const QString now = document()->toRawText();
    if (now == current_)
        return;
    // A run of typing or of deletions is one edit; a cut, a paste or any
    // other change is one edit of its own.
    if (pending_ == EditKind::Single || pending_ != run_)
        before_ = current_;
    run_ = pending_ == EditKind::Single ? EditKind::None : pending_;
    current_ = now;
    canUndo_ = true;
}

void NotesTextBox::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & Qt::ControlModifier)) {
        // Enter belongs to the form's default button.
        event->ignore();
        return;
    }
    if (enter) {
        pending_ = EditKind::Typing;
        QTextCursor cursor = textCursor();
        cursor.insertText(QStringLiteral("\n"));
        setTextCursor(cursor);
        pending_ = EditKind::Single;
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Undo)) {
        if (onUndoKey)
            onUndoKey();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        cutText();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteText();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        pending_ = EditKind::Deleting;
    else if (!event->text().isEmpty() && event->text().at(0).isPrint())
        pending_ = EditKind::Typing;
    else
        pending_ = EditKind::Single;
    QPlainTextEdit::keyPressEvent(event);
    pending_ = EditKind::Single;
    // Moving the caret ends a run.
    if (isNavigationKey(event->key()))
        run_ = EditKind::None;
}

void NotesTextBox::keyReleaseEvent(QKeyEvent* event)
{
    QPlainTextEdit::keyReleaseEvent(event);
    if (onKeyUp)
        onKeyUp();
}

void NotesTextBox::mousePressEvent(QMouseEvent* event)
{
    run_ = EditKind::None;
    QPlainTextEdit::mousePressEvent(event);
}

void NotesTextBox::mouseMoveEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    if (onMouseMove)
        onMouseMove();
}

void NotesTextBox::insertFromMimeData(const QMimeData* source)
{
    // A drop or a paste from the context menu is an edit of its own.
    const EditKind kept = pending_;
    pending_ = EditKind::Single;
    QPlainTextEdit::insertFromMimeData(source);
    pending_ = kept;
}

// ---- NotesForm ------------------------------------------------------------

NotesForm::NotesForm() : FieldEditorForm(QStringLiteral("NotesForm"), kModule, kFieldType)
{
    setWindowTitle(QStringLiteral("Enter your Personal Notes for this reference entry"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(forms::tahoma());
    setFixedSize(forms::twipsSize(5655, 5625));

    cutButton_ = pictureButton(this, QStringLiteral("CutButton"), QStringLiteral("Cut"), cutPicture(), 16, 120);
    copyButton_ = pictureButton(this, QStringLiteral("CopyButton"), QStringLiteral("Copy"), copyPicture(), 16, 520);
    pasteButton_ = pictureButton(this, QStringLiteral("PasteButton"), QStringLiteral("Paste"), pastePicture(), 18, 920);
    undoButton_ = pictureButton(this, QStringLiteral("UndoButton"), QStringLiteral("Undo"), undoPicture(), 16, 1320);

    notes_ = new NotesTextBox(this);
    notes_->setObjectName(QStringLiteral("Notes"));
    notes_->setFont(forms::tahoma());
    forms::setGeometryTwips(notes_, 120, 600, 5400, 4440);

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("OkButton"));
    forms::setGeometryTwips(okButton_, 3525, 5160, 960, 360);
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    forms::setGeometryTwips(cancelButton_, 4560, 5160, 960, 360);
    setCancelButton(cancelButton_);

    setTabOrder(cutButton_, copyButton_);
    setTabOrder(copyButton_, pasteButton_);
    setTabOrder(pasteButton_, undoButton_);
    setTabOrder(undoButton_, notes_);
    setTabOrder(notes_, okButton_);
    setTabOrder(okButton_, cancelButton_);

    notes_->onKeyUp = [this] { Notes_KeyUp(); };
    notes_->onMouseMove = [this] { Notes_MouseMove(); };
    notes_->onUndoKey = [this] { UndoButton_Click(); };
    connect(notes_, &QPlainTextEdit::textChanged, this, [this] { Notes_Change(); });
    connect(cutButton_, &QPushButton::clicked, this, [this] { CutButton_Click(); });
    connect(copyButton_, &QPushButton::clicked, this, [this] { CopyButton_Click(); });
    connect(pasteButton_, &QPushButton::clicked, this, [this] { PasteButton_Click(); });
    connect(undoButton_, &QPushButton::clicked, this, [this] { UndoButton_Click(); });
    connect(okButton_, &QPushButton::clicked, this, [this] { OkButton_Click(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { CancelButton_Click(); });

    // The form loads as it is built, before the host places it.
    Form_Load();
}

void NotesForm::Form_Load()
{
    trap(context(), kModule, "Form_Load", {}, this, [&] {
        cutButton_->setEnabled(CanCut());
        copyButton_->setEnabled(CanCopy());
        pasteButton_->setEnabled(CanPaste());
        undoButton_->setEnabled(CanUndo());
    });
}

void NotesForm::ParentWidgetChanged(const ObjectPtr&, const ObjectPtr&, const QString& parentText, const QString&)
{
    trap(context(), kModule, "ParentWidgetChanged", {{"parentText", parentText}}, this,
         [&] { notes_->setText(parentText); });
}

bool NotesForm::CanCut() const { return notes_->selLength() > 0 && !notes_->isReadOnly(); }

bool NotesForm::CanCopy() const { return notes_->selLength() > 0; }

bool NotesForm::CanPaste() const
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

bool NotesForm::CanUndo() const { return notes_->canUndo(); }

void NotesForm::SendMessageAndKeepCursor(EditMessage msg)
{
    const int selStart = notes_->selStart();
    const int selLength = notes_->selLength();
    switch (msg) {
    case EditMessage::Cut:
        notes_->cutText();
        break;
    case EditMessage::Copy:
        notes_->copy();
        break;
    case EditMessage::Paste:
        notes_->pasteText();
        break;
    }
    notes_->setFocus();
    notes_->setSelStart(selStart);
    notes_->setSelLength(selLength);
}

void NotesForm::Notes_Change()
{
    trap(context(), kModule, "Notes_Change", {}, this, [&] { undoButton_->setEnabled(CanUndo()); });
}

void NotesForm::Notes_KeyUp()
{
    trap(context(), kModule, "Notes_KeyUp", {}, this, [&] {
        cutButton_->setEnabled(CanCut());
        copyButton_->setEnabled(CanCopy());
    });
}

void NotesForm::Notes_MouseMove()
{
    trap(context(), kModule, "Notes_MouseMove", {}, this, [&] {
        cutButton_->setEnabled(CanCut());
        copyButton_->setEnabled(CanCopy());
    });
}

void NotesForm::CutButton_Click()
{
    trap(context(), kModule, "CutButton_Click", {}, this, [&] {
        SendMessageAndKeepCursor(EditMessage::Cut);
        cutButton_->setEnabled(false);
        copyButton_->setEnabled(false);
        pasteButton_->setEnabled(true);
        undoButton_->setEnabled(CanUndo());
    });
}

void NotesForm::CopyButton_Click()
{
    trap(context(), kModule, "CopyButton_Click", {}, this, [&] {
        SendMessageAndKeepCursor(EditMessage::Copy);
        pasteButton_->setEnabled(true);
    });
}

void NotesForm::PasteButton_Click()
{
    trap(context(), kModule, "PasteButton_Click", {}, this, [&] { SendMessageAndKeepCursor(EditMessage::Paste); });
}

void NotesForm::UndoButton_Click()
{
    trap(context(), kModule, "UndoButton_Click", {}, this, [&] {
        if (CanUndo())
            notes_->undo();
    });
}

NotesForm::FieldText NotesForm::okFields() { return notes_->text(); }

void NotesForm::dumpModuleVariables(DumpVariables& d) const { dumpCallback(d); }

}  // namespace quillo::template_
