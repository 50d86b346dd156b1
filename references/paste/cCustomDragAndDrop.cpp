#include "references/paste/cCustomDragAndDrop.h"

#include "helpers/ui/cCustomClipboard.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbText.h"
#include "references/Library.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>

namespace quillo::reference {

namespace {

// The text of an HTML copy as a browser copies it as plain text: one line
// per paragraph or line break, the marks of its runs gone.
QString htmlAsPlainText(const QString& html)
{
    QString text = QTextDocumentFragment::fromHtml(cCustomClipboard::fromHtmlClipboardText(html)).toPlainText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text.trimmed();
}

// The characters of one stretch of a run: a no-break space as a space, a
// line break inside a paragraph as CR LF, "<" and ">" as entities so that
// no text reads as a tag.
void appendRunText(QString& out, const QString& text)
{
    for (const QChar c : text) {
        if (c == QChar::Nbsp)
            out += QLatin1Char(' ');
        else if (c == QChar::LineSeparator)
            out += QStringLiteral("\r\n");
        else if (c == QLatin1Char('<'))
            out += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
}

}  // namespace

QString htmlOfTextAndRuns(const QString& html)
{
    QTextDocument document;
    document.setHtml(cCustomClipboard::fromHtmlClipboardText(html));
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString out = QStringLiteral("<p>");
        bool italic = false;
        bool underline = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // A link's underline is the link's, not a title's mark.
            const bool nowItalic = format.fontItalic();
            const bool nowUnderline = format.fontUnderline() && !format.isAnchor();
            if (underline && !nowUnderline)
                out += QStringLiteral("</u>");
            if (italic && !nowItalic)
                out += QStringLiteral("</i>");
            if (nowItalic && !italic)
                out += QStringLiteral("<i>");
            if (nowUnderline && !underline)
                out += QStringLiteral("<u>");
            italic = nowItalic;
            underline = nowUnderline;
            appendRunText(out, fragment.text());
        }
        if (underline)
            out += QStringLiteral("</u>");
        if (italic)
            out += QStringLiteral("</i>");
        out += QStringLiteral("</p>");
        if (out != QLatin1String("<p></p>"))
            paragraphs << out;
    }
    return paragraphs.join(QStringLiteral("\r\n"));
}

namespace {

const Module kModule("cCustomDragAndDrop");

// The mime types rich text is offered under by other programs, preferred
// first.
const QString kRtfAlternatives[] = {QStringLiteral("application/rtf"), QStringLiteral("text/richtext")};

const QMimeData* clipboardData() { return qGuiApp ? QGuiApplication::clipboard()->mimeData() : nullptr; }

// The text before the first NUL character.
QString beforeNul(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

// Bytes as Windows-1252 text, one character per byte (ASCII as it stands).
QString windows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = quint8(byte);
        if (code < 0x80)
            text += QChar(code);
        else
            text += vb::Chr(code);
    }
    return text;
}

}  // namespace

QString withWindowsLineEnds(const QString& text)
{
    if (!text.contains(QLatin1Char('\n')))
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 16);
    QChar previous;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') && previous != QLatin1Char('\r'))
            out += QLatin1Char('\r');
        out += c;
        previous = c;
    }
    return out;
}

cCustomDragAndDrop::cCustomDragAndDrop()
    : CF_REGISTERED_RTF(QStringLiteral("text/rtf")), CF_REGISTERED_HTML(QStringLiteral("text/html"))
{
    Frame f(context(), kModule, "Class_Initialize", {}, this);
    f.run([&] { mSource = clipboardData(); });
}

void cCustomDragAndDrop::setSource(const QObject* New_Source)
{
    trap(context(), kModule, "Source[Set]", {}, this, [&] {
        if (!New_Source) {
            mSource = clipboardData();
            return;
        }
        const auto* data = qobject_cast<const QMimeData*>(New_Source);
        if (!data)
            throw Error::invalidProcedureCall(kModule.name());
        mSource = data;
    });
}

QString cCustomDragAndDrop::StringData(qint16 dataType) const
{
    return trap(context(), kModule, "StringData[Get]", {{"dataType", dataType}}, this, [&]() -> QString {
        const QMimeData* data = nullptr;
        switch (dataType) {
        case cCustomClipboard::kTextFormat:
            data = mSource.data();
            if (data && !data->hasText() && data->hasHtml())
                return withWindowsLineEnds(beforeNul(htmlAsPlainText(data->html())));
            if (!data || !data->hasText())
                return {};
            return withWindowsLineEnds(beforeNul(data->text()));
        case cCustomClipboard::kHtmlFormat:
            data = mSource.data();
            if (!data || !data->hasHtml())
                return {};
            return beforeNul(data->html());
        case cCustomClipboard::kRtfFormat:
            data = mSource.data();
            if (!data)
                return {};
            if (data->hasFormat(CF_REGISTERED_RTF))
                return beforeNul(windows1252(data->data(CF_REGISTERED_RTF)));
            for (const QString& type : kRtfAlternatives)
                if (data->hasFormat(type))
                    return beforeNul(windows1252(data->data(type)));
            return {};
        default:
            return {};
        }
    });
}

void cCustomDragAndDrop::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("CF_REGISTERED_RTF"), CF_REGISTERED_RTF);
    d(QStringLiteral("CF_REGISTERED_HTML"), CF_REGISTERED_HTML);
    d(QStringLiteral("mSource"), mSource ? mSource->formats().join(QLatin1Char(' ')) : QStringLiteral("Nothing"));
}

}  // namespace quillo::reference
