#include "platform/forms/RichTextBox.h"

#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/word/om/RichText.h"

#include <QScopedValueRollback>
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

}  // namespace quillo::forms
