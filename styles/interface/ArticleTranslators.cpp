#include "styles/interface/ArticleTranslators.h"

#include <QRegularExpression>

namespace quillo::styles {

qsizetype articleTranslatorsLength(const QString& afterTitle)
{
    // The names run to the first period that closes no initial, or to the
    // note's comma.
    static const QRegularExpression translators(
        QStringLiteral(R"(^\W*(?:(?:Translated by|Trans\.) (?:[^.]|(?<=\b\p{Lu})\.)+\.\s+|trans\. [^,]+,\s+))"),
        QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = translators.match(afterTitle);
    return m.hasMatch() ? m.capturedEnd() : 0;
}

qsizetype articleLeadLength(const QString& afterTitle)
{
    // A review names its work and the work's author ("Review of The Sea,
    // by Tom Kale."): the names run to the first period that closes no
    // initial, as a translator's do. A journal named "Review of ..." has no
    // "by" before its volume.
    static const QRegularExpression description(
        QStringLiteral(R"(^\W*(?:Letter to the editor|Letter|Editorial|(?:Review of|Rev\. of) [^.]*?, by )"
                       R"((?:[^.]|(?<=\b\p{Lu})\.)+)\.\s+)"),
        QRegularExpression::UseUnicodePropertiesOption);
    qsizetype length = 0;
    for (;;) {
        const QString rest = afterTitle.mid(length);
        qsizetype part = articleTranslatorsLength(rest);
        if (part == 0) {
            const QRegularExpressionMatch m = description.match(rest);
            part = m.hasMatch() ? m.capturedEnd() : 0;
        }
        if (part == 0)
            return length;
        length += part;
    }
}

}  // namespace quillo::styles
