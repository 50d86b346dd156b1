// The drop handler's readings of a document range: its HTML, cleaned, for
// the hover display, and the shortened note of the reference an earlier
// note holds, for the note inserters. The range's HTML comes from the
// document engine in the clipboard's "HTML Format" form; the clipboard itself
// is never touched, so a hover or an insertion leaves what the user copied
// where it is.
#include "helpers/ui/cCustomClipboard.h"
#include "platform/automation/VbConvert.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/RichText.h"
#include "references/Library.h"
#include "references/paste/DragDropHandler.h"
#include "services/string/KwString.h"

namespace quillo::reference {

namespace {

const Module kModule("DragDropHandler");

kwstring::Main2& rangeHtmlStrings() { return kwstring::instanceFor(context()); }

const QString kStartFragment = QStringLiteral("StartFragment:");
const QString kEndFragment = QStringLiteral("EndFragment:");

}  // namespace

QString DragDropHandler::RangeToHTML(const word::RangePtr& Range)
{
    return trap(context(), kModule, "RangeToHTML", {}, this, [&]() -> QString {
        QString output;
        if (RangeAddedFromClipboard(Range, output))
            return output;
        return Range->Text();
    });
}

IFormattedStringPtr DragDropHandler::RangeToShortenedString(const word::RangePtr& Range)
{
    return trap(context(), kModule, "RangeToShortenedString", {}, this, [&]() -> IFormattedStringPtr {
        QString decoratedStr;
        if (!RangeAddedFromClipboard(Range, decoratedStr))
            return nullptr;
        QString text = Range->Text();
        return ProcessDragDrop(text, decoratedStr, kHtmlFormat, true);
    });
}

bool DragDropHandler::RangeAddedFromClipboard(const word::RangePtr& Range, QString& output)
{
    return trap(context(), kModule, "RangeAddedFromClipboard", {{"output", output}}, this, [&] {
        const QString html = word::richtext::html(*Range);
        if (html.isEmpty())
            return false;
        QString str = cCustomClipboard::toHtmlClipboardText(html);
        output = RangeAddedFromClipboardImpl(str);
        return true;
    });
}

QString DragDropHandler::RangeAddedFromClipboardImpl(QString& htmlStr)
{
    return trap(context(), kModule, "RangeAddedFromClipboardImpl", {{"htmlStr", htmlStr}}, this, [&] {
        SetToHTMLOffset(htmlStr);
        rangeHtmlStrings().removeBefore(htmlStr, QStringLiteral("<![endif]>"));
        removeWordSpecificTags(htmlStr);
        ReplaceCarriageReturns(htmlStr);
        return rangeHtmlStrings().FastReplace(htmlStr, QStringLiteral("<br><br>"), QStringLiteral("</p>"));
    });
}

void DragDropHandler::SetToHTMLOffset(QString& sTextOut)
{
    trap(context(), kModule, "SetToHTMLOffset", {{"sTextOut", sTextOut}}, this, [&] {
        const qint32 start = getHTMLIndex(sTextOut, kStartFragment) + 1;
        if (start == 1 || !sTextOut.contains(kEndFragment))
            return;
        const qint32 theEnd = getHTMLIndex(sTextOut, kEndFragment);
        if (theEnd < start)
            return;
        sTextOut = sTextOut.mid(start - 1, theEnd - start);
        rangeHtmlStrings().removePostfix2(sTextOut, QStringLiteral("<!-"));
    });
}

qint32 DragDropHandler::getHTMLIndex(const QString& sTextOut, const QString& name)
{
    return trap(context(), kModule, "getHTMLIndex", {{"sTextOut", sTextOut}, {"name", name}}, this, [&]() -> qint32 {
        const qsizetype at = sTextOut.indexOf(name);
        if (at < 0)
            return 0;
        const qsizetype start = at + name.size();
        qsizetype end = sTextOut.indexOf(QLatin1Char('\r'), start);
        if (end < 0)
            end = sTextOut.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = sTextOut.size();
        const Variant value(sTextOut.mid(start, end - start));
        return vb::IsNumeric(value) ? vb::CLng(value) : 0;
    });
}

}  // namespace quillo::reference
