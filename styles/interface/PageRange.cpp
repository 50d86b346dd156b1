#include "styles/interface/PageRange.h"

#include <QRegularExpression>

namespace quillo::styles {

namespace {

// Two numbers, in figures or in lower- or upper-case roman numerals, each
// standing alone, with hyphens or dashes between them.
const QRegularExpression& pageRange()
{
    static const QRegularExpression range(
        QStringLiteral("(?<![0-9A-Za-z])([0-9]+|[ivxlcdm]+|[IVXLCDM]+)\\s*[-\u2013\u2014]+\\s*([0-9]+|[ivxlcdm]+|["
                       "IVXLCDM]+)(?![0-9A-Za-z])"));
    return range;
}

}  // namespace

QString inclusivePages(const QString& pages)
{
    QString out = pages;
    out.replace(pageRange(), QStringLiteral("\\1\u2013\\2"));
    return out;
}

QString hyphenatedPages(const QString& pages)
{
    QString out = pages;
    out.replace(pageRange(), QStringLiteral("\\1-\\2"));
    return out;
}

}  // namespace quillo::styles
