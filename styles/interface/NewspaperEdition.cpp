#include "styles/interface/NewspaperEdition.h"

#include <QRegularExpression>

namespace quillo::styles {

QString editionWords(const QString& typed)
{
    static const QRegularExpression closingWord(QStringLiteral("(^|\\s+)(ed\\.?|edition)$"),
                                                QRegularExpression::CaseInsensitiveOption);
    QString words = typed.trimmed();
    words.remove(closingWord);
    return words.trimmed();
}

}  // namespace quillo::styles
