// The drop handler's clean-up of pasted HTML: Word's tags stripped, line
// breaks folded, adjacent runs of one tag joined, Internet Explorer 7's
// doubled spaces undone.
#include "platform/automation/RegExp.h"
#include "references/Library.h"
#include "references/paste/DragDropHandler.h"
#include "services/string/KwString.h"

namespace quillo::reference {

namespace {

const Module kModule("DragDropHandler");

kwstring::Main2& cleanupStrings() { return kwstring::instanceFor(context()); }

// Runs of CR LF pairs, lone CRs and spaces (a lone LF and a tab are not
// matched).
const QString kLineBreaksAndSpaces = QStringLiteral("(\r\n|\r| )+");

}  // namespace

bool DragDropHandler::removeWordSpecificTagsImpl(QString& str, const QString& tag)
{
    return trap(context(), kModule, "removeWordSpecificTagsImpl", {{"str", str}, {"tag", tag}}, this, [&] {
        const qsizetype index = str.indexOf(tag);
        if (index < 0)
            return false;
        qsizetype endIndex = str.indexOf(QLatin1Char('>'), index + tag.size());
        if (endIndex < 0)
            endIndex = str.size() - 1;
        const QString tagText = str.mid(index, endIndex - index + 1);
        str = cleanupStrings().FastReplace(str, tagText, QString());
        return true;
    });
}

void DragDropHandler::removeWordSpecificTags(QString& str)
{
    trap(context(), kModule, "removeWordSpecificTags", {{"str", str}}, this, [&] {
        if (!tags.hasStorage())
            cleanupStrings().StringArray(
                tags, vb::MakeArray({QStringLiteral("st1"), QStringLiteral("span"), QStringLiteral("o:p"),
                                     QStringLiteral("SPAN"), QStringLiteral("div"), QStringLiteral("a")}));
        for (const QString& name : tags) {
            while (removeWordSpecificTagsImpl(str, QLatin1Char('<') + name)) {}
            if (name == QLatin1String("div")) {
                str = cleanupStrings().FastReplace(str, QStringLiteral("</div>"), QStringLiteral("</p>"));
            } else {
                while (removeWordSpecificTagsImpl(str, QStringLiteral("</") + name)) {}
            }
        }
    });
}

void DragDropHandler::fixCrConvertedToSpaceBugInIE7(QString& title, const QString& Text)
{
    trap(context(), kModule, "fixCrConvertedToSpaceBugInIE7", {{"title", title}, {"Text", Text}}, this, [&] {
        if (!title.isEmpty() && !Text.contains(title))
            title = cleanupStrings().FastReplace(title, QStringLiteral("  "), QStringLiteral(" "));
    });
}

void DragDropHandler::ReplaceCarriageReturns(QString& str)
{
    trap(context(), kModule, "ReplaceCarriageReturns", {{"str", str}}, this, [&] {
        RegExp lineBreaks;
        lineBreaks.Global = true;
        lineBreaks.IgnoreCase = false;
        lineBreaks.MultiLine = false;
        lineBreaks.Pattern = kLineBreaksAndSpaces;
        str = lineBreaks.Replace(str, QStringLiteral(" "));
    });
}

bool DragDropHandler::trimAdjacentTags(QString& title, const QString& tag)
{
    return trap(context(), kModule, "trimAdjacentTags", {{"title", title}, {"tag", tag}}, this, [&] {
        const qsizetype oldLength = title.size();
        const QString closing = QStringLiteral("</") + tag + QLatin1Char('>');
        const QString opening = QLatin1Char('<') + tag;
        title = cleanupStrings().FastReplace(title, closing + opening + QLatin1Char('>'), QString());
        if (title.size() != oldLength)
            return true;
        // A closing tag, one space and the next opening tag (with any
        // attributes) become one space; failing that, a closing tag and the
        // opening tag right after it go.
        for (const auto& [test, separator] : {std::pair{closing + QLatin1Char(' ') + opening, QStringLiteral(" ")},
                                              std::pair{closing + opening, QString()}}) {
            if (trimAdjacentTagsImpl(title, test, separator)) {
                while (trimAdjacentTagsImpl(title, test, separator)) {}
                return true;
            }
        }
        return false;
    });
}

bool DragDropHandler::trimAdjacentTagsImpl(QString& title, const QString& tag, const QString& separator)
{
    return trap(context(), kModule, "trimAdjacentTagsImpl", {{"title", title}, {"tag", tag}, {"separator", separator}},
                this, [&] {
                    const qsizetype startIndex = title.indexOf(tag);
                    if (startIndex < 1)  // not found, or at the very start
                        return false;
                    // An unclosed tag at the end is left alone: a cut would
                    // lose the text, and a false answer ends the caller's loop.
                    const qsizetype closeIndex = title.indexOf(QLatin1Char('>'), startIndex + tag.size());
                    if (closeIndex < 0)
                        return false;
                    title = title.left(startIndex) + separator + title.mid(closeIndex + 1);
                    return true;
                });
}

}  // namespace quillo::reference
