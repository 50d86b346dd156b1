#include "references/record/NameRole.h"

#include <QRegularExpression>

namespace quillo::reference {

NamesAndRole splitRole(const QString& authorPhrase)
{
    // The roles the lists write after names: editor, translator, compiler,
    // one or more. A phrase that is only a role keeps it as its names.
    static const QRegularExpression role(QStringLiteral(",\\s*(?:eds?|trans|comps?)\\.?$"));
    const QRegularExpressionMatch m = role.match(authorPhrase);
    if (!m.hasMatch() || m.capturedStart() == 0)
        return {authorPhrase, QString()};
    return {authorPhrase.left(m.capturedStart()), authorPhrase.mid(m.capturedStart())};
}

}  // namespace quillo::reference
