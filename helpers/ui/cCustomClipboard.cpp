#include "helpers/ui/cCustomClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QStringConverter>
#include <QStringDecoder>

namespace quillo {

namespace {

// The system clipboard is one for the whole program: who holds it open.
struct ClipboardLock {
    bool open = false;
    forms::Hwnd owner = 0;
};

ClipboardLock& lock()
{
    static ClipboardLock l;
    return l;
}

bool isPlainText(qint32 format) { return format == 1 || format == 7 || format == 13; }

QString mimeTypeOf(qint32 format)
{
    switch (format) {
    case cCustomClipboard::kHtmlFormat:
        return QStringLiteral("text/html");
    case cCustomClipboard::kRtfFormat:
        return QStringLiteral("text/rtf");
    default:
        return QStringLiteral("application/x-quillo-clipboard-format;value=%1").arg(format);
    }
}

// The mime types a format is read from, preferred first (other programs
// offer rich text under more than one name).
QStringList readableTypes(qint32 format)
{
    if (format == cCustomClipboard::kRtfFormat)
        return {QStringLiteral("text/rtf"), QStringLiteral("application/rtf"), QStringLiteral("text/richtext")};
    return {mimeTypeOf(format)};
}

// Bytes as text: UTF-8 when they are valid UTF-8, else one character per
// byte (Latin-1), so that nothing is lost either way.
QString bytesToText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// HTML as another program put it on the clipboard: its encoding from a
// byte-order mark or a charset declaration, UTF-8 otherwise.
QString htmlBytesToText(const QByteArray& bytes)
{
    const auto encoding = QStringConverter::encodingForHtml(bytes);
    if (encoding && *encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(*encoding);
        return decoder(bytes);
    }
    return bytesToText(bytes);
}

// The value of a "Name:value" header line; -1 when absent.
qint64 headerValue(const QString& text, const QString& name)
{
    const QRegularExpression re(QStringLiteral("(?:^|\\n)%1:\\s*(-?\\d+)").arg(name));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

bool hasHtmlHeader(const QString& text)
{
    return text.startsWith(QLatin1String("Version:")) && text.contains(QLatin1String("StartHTML:"));
}

QString number10(qint64 n) { return QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')); }

}  // namespace

cCustomClipboard::cCustomClipboard() = default;

cCustomClipboard::~cCustomClipboard()
{
    if (mOpen)
        ClipboardClose(false);
}

bool cCustomClipboard::ClipboardOpen(forms::Hwnd hwndOwner, bool forceOpen)
{
    if (forceOpen)
        ClipboardClose(true);
    ClipboardLock& l = lock();
    if (l.open && l.owner != hwndOwner) {
        mOpen = false;
        return false;
    }
    l.open = true;
    l.owner = hwndOwner;
    mOpen = true;
    mOwner = hwndOwner;
    return true;
}

void cCustomClipboard::ClipboardClose(bool forceClose)
{
    if (forceClose || mOpen) {
        lock() = ClipboardLock{};
        mOpen = false;
    }
}

bool cCustomClipboard::holdsClipboard() const { return mOpen && lock().open && lock().owner == mOwner; }

bool cCustomClipboard::IsDataAvailableForFormat(qint32 lFormatId) const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return false;
    if (isPlainText(lFormatId))
        return data->hasText();
    for (const QString& type : readableTypes(lFormatId))
        if (data->hasFormat(type))
            return true;
    return false;
}

bool cCustomClipboard::GetTextData(qint32 lFormatId, QString& sTextOut) const
{
    if (isPlainText(lFormatId)) {
        if (lock().open && !holdsClipboard())
            return false;
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (!data || !data->hasText())
            return false;
        sTextOut = data->text();
        return true;
    }
    if (!holdsClipboard())
        return false;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return false;
    for (const QString& type : readableTypes(lFormatId)) {
        if (!data->hasFormat(type))
            continue;
        const QByteArray bytes = data->data(type);
        if (lFormatId == kHtmlFormat)
            sTextOut = toHtmlClipboardText(fromHtmlClipboardText(htmlBytesToText(bytes)));
        else
            sTextOut = bytesToText(bytes);
        return true;
    }
    return false;
}

bool cCustomClipboard::SetTextData(qint32 lFormatId, const QString& sText)
{
    if (sText.isEmpty() || !holdsClipboard())
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard keeps the formats it holds; this one is added or replaced.
    auto* next = new QMimeData;
    if (const QMimeData* now = clipboard->mimeData())
        for (const QString& type : now->formats())
            next->setData(type, now->data(type));
    if (isPlainText(lFormatId))
        next->setText(sText);
    else if (lFormatId == kHtmlFormat)
        next->setData(mimeTypeOf(lFormatId), fromHtmlClipboardText(sText).toUtf8());
    else
        next->setData(mimeTypeOf(lFormatId), sText.toUtf8());
    clipboard->setMimeData(next);
    return true;
}

void cCustomClipboard::ClearClipboard()
{
    if (holdsClipboard())
        QGuiApplication::clipboard()->clear();
}

QString cCustomClipboard::toHtmlClipboardText(const QString& html)
{
    static const QString kStart = QStringLiteral("<!--StartFragment-->");
    static const QString kEnd = QStringLiteral("<!--EndFragment-->");
    QString document = html;
    qsizetype start = document.indexOf(kStart);
    qsizetype end = start >= 0 ? document.indexOf(kEnd, start) : -1;
    if (start < 0 || end < 0) {
        // No marked fragment: the body's content is the fragment, or the
        // whole text when it has no body. It ends in a line break, as the
        // fragments of copied documents do.
        static const QRegularExpression bodyOpen(QStringLiteral("<body[^>]*>"),
                                                 QRegularExpression::CaseInsensitiveOption);
        const auto open = bodyOpen.match(document);
        if (open.hasMatch()) {
            qsizetype close = document.indexOf(QLatin1String("</body"), open.capturedEnd(), Qt::CaseInsensitive);
            if (close < 0)
                close = document.size();
            document.insert(close, QStringLiteral("\r\n") + kEnd);
            document.insert(open.capturedEnd(), kStart);
        } else {
            document = QStringLiteral("<html><body>\r\n") + kStart + document + QStringLiteral("\r\n") + kEnd +
                       QStringLiteral("\r\n</body></html>");
        }
        start = document.indexOf(kStart);
        end = document.indexOf(kEnd, start);
    } else if (!document.mid(start, end - start).endsWith(QLatin1Char('\n'))) {
        // A marked fragment ends in a line break too, so that a cut that
        // stops one character short of EndFragment keeps its last element.
        document.insert(end, QStringLiteral("\r\n"));
        end += 2;
    }
    // The header has a fixed length: ten digits for every offset.
    const QString layout =
        QStringLiteral("Version:0.9\r\nStartHTML:%1\r\nEndHTML:%2\r\nStartFragment:%3\r\nEndFragment:%4\r\n");
    const qint64 headerLength = layout.arg(number10(0), number10(0), number10(0), number10(0)).size();
    const QString header = layout.arg(number10(headerLength), number10(headerLength + document.size()),
                                      number10(headerLength + start + kStart.size()), number10(headerLength + end));
    return header + document;
}

QString cCustomClipboard::fromHtmlClipboardText(const QString& text)
{
    if (!hasHtmlHeader(text))
        return text;
    // The header's offsets may count bytes of UTF-8 (as other programs write
    // them) or characters (as toHtmlClipboardText does); both agree on where
    // the HTML starts as long as the header itself is ASCII, which it is.
    const qint64 startHtml = headerValue(text, QStringLiteral("StartHTML"));
    if (startHtml > 0 && startHtml <= text.size())
        return text.mid(startHtml);
    // No usable offset: the HTML starts at its first tag.
    const qsizetype tag = text.indexOf(QLatin1Char('<'));
    return tag >= 0 ? text.mid(tag) : QString();
}

}  // namespace quillo
