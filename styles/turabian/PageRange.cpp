#include "styles/turabian/PageRange.h"

#include <QRegularExpression>

namespace quillo::turabian {

QString inclusivePages(const QString& pages)
{
    // Two numbers, in figures or in lower- or upper-case roman numerals, each
    // standing alone, with hyphens or dashes between them.
    static const QRegularExpression range(QStringLiteral(
        "(?<![0-9A-Za-z])([0-9]+|[ivxlcdm]+|[IVXLCDM]+)\\s*[-\u2013\u2014]+\\s*([0-9]+|[ivxlcdm]+|[IVXLCDM]+)(?![0-9A-Za-z])"));
    QString out = pages;
    out.replace(range, QStringLiteral("\\1\u2013\\2"));
    return out;
}

}  // namespace quillo::turabian
