#include "platform/forms/RichTextBox.h"

#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/word/om/RichText.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace quillo::forms {

namespace {

// The faces a run's font name asks for: the forms' Tahoma with its stand-ins
// for Tahoma, else the named face with the same stand-ins behind it.
QStringList facesFor(const QString& font)
{
    QStringList faces = tahoma().families();
    if (font.isEmpty() || font.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0)
        return faces;
    faces.prepend(font);
    return faces;
}

QTextCharFormat formatOf(const word::richtext::RunLook& look)
{
    QTextCharFormat f;
    f.setFontFamilies(facesFor(look.font));
    if (look.halfPoints > 0)
        f.setFontPointSize(look.halfPoints / 2.0);
    f.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(look.italic);
    f.setFontUnderline(look.underline);
    if (look.vert == 1)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (look.vert == 2)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (look.color.isValid())
        f.setForeground(look.color);
    return f;
}

// Text as the box's document holds it: a paragraph break per CR LF, CR or
// LF, a line separator for the vertical tab of a line break.
QString documentText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar(11), QChar(QChar::LineSeparator));
    return text;
}

}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setFont(tahoma());
    setAcceptRichText(true);
    // As in every box of a form, Tab goes on to the next control, so that
    // the keyboard reaches the controls after the box.
    setTabChangesFocus(true);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (writing_)
            return;
        const QString now = Text();
        if (now == lastText_)
            return;  // a change of formatting only
        lastText_ = now;
        emit Change();
    });
}

void RichTextBox::setTextRTF(const QString& rtf)
{
    if (!rtf.trimmed().startsWith(QLatin1String("{\\rtf"))) {
        setText(rtf);
        return;
    }
    const std::vector<word::richtext::Run> runs = word::richtext::readRtfRuns(rtf);
    {
        const QScopedValueRollback<bool> writing(writing_, true);
        QTextDocument* doc = document();
        doc->setUndoRedoEnabled(false);
        doc->clear();
        QTextCursor cursor(doc);
        cursor.beginEditBlock();  // one relayout for the whole text
        for (const word::richtext::Run& run : runs) {
            const QTextCharFormat format = formatOf(run.look);
            if (cursor.atStart())
                cursor.setBlockCharFormat(format);  // an empty first line keeps the size
            cursor.insertText(documentText(run.text), format);
        }
        cursor.endEditBlock();
        doc->setUndoRedoEnabled(true);
    }
    raiseChange();
}

void RichTextBox::setText(const QString& text)
{
    {
        const QScopedValueRollback<bool> writing(writing_, true);
        document()->setUndoRedoEnabled(false);
        setPlainText(documentText(text));
        document()->setUndoRedoEnabled(true);
    }
    raiseChange();
}

QString RichTextBox::Text() const
{
    QString text = document()->toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1String("\r\n"));
    text.replace(QChar(QChar::LineSeparator), QLatin1String("\r\n"));
    return text;
}

bool RichTextBox::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

void RichTextBox::setVisible(bool visible)
{
    visible_ = visible;
    QTextEdit::setVisible(visible);
}

void RichTextBox::setOneLine(bool oneLine)
{
    oneLine_ = oneLine;
    setLineWrapMode(oneLine ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    const Qt::ScrollBarPolicy bars = oneLine ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(bars);
    setVerticalScrollBarPolicy(bars);
    // A line of the forms' font fits a box laid out one line high.
    document()->setDocumentMargin(oneLine ? 1 : 4);
}

void RichTextBox::keyPressEvent(QKeyEvent* event)
{
    if (oneLine_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->ignore();  // on to the form, whose default button takes it
        return;
    }
    // Tab moves on to the next control (setTabChangesFocus); Ctrl+Tab types
    // a tab, in a box of several lines.
    if (!oneLine_ && event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier && !isReadOnly()) {
        textCursor().insertText(QStringLiteral("\t"));
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextBox::insertFromMimeData(const QMimeData* source)
{
    const QTextCursor cursor = textCursor();
    const bool whole = document()->isEmpty() ||
                       (cursor.selectionStart() == 0 && cursor.selectionEnd() >= document()->characterCount() - 1) ||
                       (source && replacesText_ && replacesText_(source));
    if (wholePaste_ && source && whole && !isReadOnly()) {
        wholePaste_(source);
        return;
    }
    QTextEdit::insertFromMimeData(source);
}

void RichTextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTextEdit::mouseDoubleClickEvent(event);
    emit DblClick();
}

int RichTextBox::SelStart() const { return textCursor().selectionStart(); }

int RichTextBox::SelLength() const { return textCursor().selectionEnd() - textCursor().selectionStart(); }

void RichTextBox::setSelStart(int start)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(start, 0, document()->characterCount() - 1));
    setTextCursor(cursor);
}

void RichTextBox::setSelLength(int length)
{
    const int start = SelStart();
    const int end = std::clamp(start + std::max(length, 0), start, document()->characterCount() - 1);
    QTextCursor cursor = textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

int RichTextBox::charFromPos(QPoint point) const
{
    // Into the document's own coordinates: the text area's place in the
    // box, then the scrolled-off part.
    const QPointF at = QPointF(viewport()->mapFrom(this, point)) +
                       QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QTextDocument* doc = document();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    // The block at the point's height, the last one below the text.
    QTextBlock block = doc->firstBlock();
    for (QTextBlock b = block; b.isValid(); b = b.next()) {
        if (layout->blockBoundingRect(b).top() > at.y())
            break;
        block = b;
    }
    const QTextLayout* lines = block.layout();
    if (!lines || lines->lineCount() == 0)
        return block.position();
    const QRectF blockRect = layout->blockBoundingRect(block);
    const QPointF inBlock = at - blockRect.topLeft();
    QTextLine line = lines->lineAt(0);
    for (int i = 0; i < lines->lineCount(); ++i) {
        if (lines->lineAt(i).y() > inBlock.y())
            break;
        line = lines->lineAt(i);
    }
    return block.position() + line.xToCursor(inBlock.x(), QTextLine::CursorOnCharacter);
}

void RichTextBox::raiseChange()
{
    lastText_ = Text();
    emit Change();
}

void onChange(RichTextBox* box, Handler handler)
{
    QObject::connect(box, &RichTextBox::Change, box, [h = std::move(handler)] { h(); });
}

void setText(RichTextBox* box, const QString& value) { box->setText(value); }

void onDblClick(RichTextBox* box, Handler handler)
{
    QObject::connect(box, &RichTextBox::DblClick, box, [h = std::move(handler)] { h(); });
}

}  // namespace quillo::forms
