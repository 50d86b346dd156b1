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

}  // namespace quillo::styles
