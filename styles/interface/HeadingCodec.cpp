#include "styles/interface/HeadingCodec.h"

#include "platform/automation/Error.h"

#include <QStringList>

namespace quillo::styles {

namespace {

QString flagText(bool flag) { return flag ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

QString encodeHeading(const HeadingFlags& flags)
{
    const QStringList fields{flagText(flags.center),         flagText(flags.indented),  flagText(flags.bold),
                             flagText(flags.italic),         flagText(flags.underline), flagText(flags.doubleSpace),
                             flagText(flags.extraLineBefore)};
    return fields.join(kHeadingSeparator);
}

void decodeHeading(const QString& heading, HeadingFlags& flags)
{
    if (heading.isEmpty())
        return;
    const QStringList pieces = heading.split(kHeadingSeparator);
    bool* const targets[] = {&flags.center,    &flags.indented,    &flags.bold,           &flags.italic,
                             &flags.underline, &flags.doubleSpace, &flags.extraLineBefore};
    for (int k = 0; k < 7; ++k) {
        if (k >= pieces.size())
            throw Error::subscriptOutOfRange(QStringLiteral("PaperParams"));
        *targets[k] = pieces.at(k) == QLatin1String("True");
    }
}

}  // namespace quillo::styles
