// The drop handler's title extraction: a reference's title and subtitle
// taken from the italic or underlined runs of its HTML or rich-text form.
#include "platform/automation/VbConvert.h"
#include "references/Library.h"
#include "references/paste/DragDropHandler.h"
#include "references/paste/RTFParser.h"
#include "services/string/KwString.h"

namespace quillo::reference {

namespace {

const Module kModule("DragDropHandler");

kwstring::Main2& titleStrings() { return kwstring::instanceFor(context()); }

// VB's Trim and RTrim and LTrim: spaces only, not other blanks.
QString trimmedOfSpaces(const QString& s, bool leading, bool trailing)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (leading && begin < end && s[begin] == QLatin1Char(' '))
        ++begin;
    while (trailing && end > begin && s[end - 1] == QLatin1Char(' '))
        --end;
    return s.mid(begin, end - begin);
}

}  // namespace

qint32 DragDropHandler::decoratedType(QString& title, QString& subTitle, const QString& Text, qint16 strFormat)
{
    Frame f(context(), kModule, "decoratedType",
            {{"title", title}, {"subTitle", subTitle}, {"Text", Text}, {"strFormat", strFormat}}, this);
    qint32 result = RTFParser::kNotDecorated;
    f.run([&] {
        if (strFormat == kRichTextFormat) {
            // The first run becomes the subtitle and the second the title.
            result = RTFParser::getDecoratedRTFComponent(title);
            const QString temp = RTFParser::getNextDecoratedRTFComponent();
            if (!temp.isEmpty() && !titleConfusedWithAnotherField(temp, title)) {
                subTitle = title;
                title = temp;
            }
        } else if (strFormat == kHtmlFormat) {
            if (getDecoratedHTMLComponent(title, subTitle, QStringLiteral("i")))
                result = RTFParser::kItalic;
            else if (getDecoratedHTMLComponent(title, subTitle, QStringLiteral("u")))
                result = RTFParser::kUnderline;
            else if (getDecoratedHTMLComponent(title, subTitle, QStringLiteral("em")))
                result = RTFParser::kItalic;
            else
                title.clear();
            title = titleStrings().FastReplace(title, QStringLiteral("&amp;"), QStringLiteral("&"));
            subTitle = titleStrings().FastReplace(subTitle, QStringLiteral("&amp;"), QStringLiteral("&"));
        } else {
            title.clear();
        }
    }) &&
        f.run([&] { fixCrConvertedToSpaceBugInIE7(title, Text); }) && f.run([&] {
            title = trimmedOfSpaces(title, true, true);
            subTitle = trimmedOfSpaces(subTitle, true, true);
        });
    return result;
}

bool DragDropHandler::getDecoratedHTMLComponent(QString& title, QString& subTitle, const QString& tag)
{
    return trap(context(), kModule, "getDecoratedHTMLComponent", {{"title", title}, {"tag", tag}}, this, [&] {
        if (!trimAdjacentTags(title, tag))
            trimAdjacentTags(title, tag.toUpper());
        QString temp = title;
        const qint32 index = setDecoratedHTMLComponent(title, tag);
        if (index < 1)
            return false;
        // From position index + 1: the character right after the end tag is
        // skipped too.
        temp = temp.mid(index);
        if (setDecoratedHTMLComponent(temp, tag) != 0 && !titleConfusedWithAnotherField(temp, title))
            subTitle = temp;
        return true;
    });
}

qint32 DragDropHandler::setDecoratedHTMLComponent(QString& str, QString findStr)
{
    Frame f(context(), kModule, "setDecoratedHTMLComponent", {{"str", str}, {"findStr", findStr}}, this);
    qint32 result = 0;
    f.run([&] {
        // 1. The end tag, in capitals when only those occur.
        QString endTag = QStringLiteral("</") + findStr + QLatin1Char('>');
        qsizetype index = str.indexOf(endTag);
        if (index < 0) {
            endTag = endTag.toUpper();
            index = str.indexOf(endTag);
            if (index < 0)
                return;
            findStr = findStr.toUpper();
        }
        // 2, 3. The text before it; the position after it is the result.
        str = trimmedOfSpaces(str.left(index), false, true);
        result = qint32(index + 1 + endTag.size());
        // 4, 5. The start tag, plain or with attributes. With attributes the
        // ">" is sought from two characters past the end of "<i ", so an
        // attribute part of one character is passed over.
        QString startTag = QLatin1Char('<') + findStr + QLatin1Char('>');
        qsizetype start = str.indexOf(startTag);
        if (start >= 0) {
            start += startTag.size();
        } else {
            startTag = QLatin1Char('<') + findStr + QLatin1Char(' ');
            start = str.indexOf(startTag);
            if (start < 0)
                return;
            const qsizetype close = str.indexOf(QLatin1Char('>'), start + startTag.size() + 2);
            if (close < 0)
                return;
            start = close + 1;
        }
        // 6. The run, leading spaces removed.
        str = trimmedOfSpaces(str.mid(start), true, false);
        // 7. Cut at a nested end tag, then after the last ">" before it.
        const qsizetype nestedEnd = str.indexOf(QStringLiteral("</"));
        if (nestedEnd >= 0) {
            str = str.left(nestedEnd);
            const qsizetype lastClose = str.lastIndexOf(QLatin1Char('>'));
            if (lastClose >= 0)
                str = str.mid(lastClose + 1);
        }
        // 8. Lines joined by single spaces.
        str = titleStrings().parseString(str, QStringLiteral("\n"), -1).values().join(QLatin1Char(' '));
        // 9. The apostrophes of a code-page reading as the curly apostrophe
        // they were, as the plain text has it; then blanks, full stops and
        // commas at the ends.
        str = titleStrings().FastReplace(str, APOSTROPHE, CURLED_APOSTROPHE);
        str = titleStrings().FastReplace(str, APOSTROPHE_COPY_AND_PASTE, CURLED_APOSTROPHE);
        str = titleStrings().removeDelimiters(str, kwstring::All);
    });
    return result;
}

bool DragDropHandler::titleConfusedWithAnotherField(const QString& temp, const QString& title)
{
    return trap(context(), kModule, "titleConfusedWithAnotherField", {{"temp", temp}, {"title", title}}, this,
                [&] { return vb::IsNumeric(Variant(temp)) || temp == title; });
}

}  // namespace quillo::reference
