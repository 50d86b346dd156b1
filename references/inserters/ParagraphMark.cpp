#include "references/inserters/ParagraphMark.h"

namespace quillo::reference {

bool isCR(const QString& str)
{
    qsizetype i = 0;
    while (i < str.size() && str.at(i) == QLatin1Char(' '))
        ++i;
    return i < str.size() && str.at(i) == QChar(13);
}

}  // namespace quillo::reference
