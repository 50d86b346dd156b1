#include "helpers/ui/CommonModelProcessingFunctions.h"

#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"

#include <QStringList>

namespace quillo::CommonModelProcessingFunctions {

bool isPunctuation(const QString& str)
{
    if (str.isEmpty())
        return false;
    const QChar c = str.front();
    return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?');
}

QString removeDoublePeriods(const QString& phrase, const QString& separator)
{
    if (separator.isEmpty())
        return separator;
    const QChar last = phrase.isEmpty() ? QChar() : phrase.back();
    if (separator.front() == QLatin1Char('.') &&
        (last == QLatin1Char('.') || last == QLatin1Char('!') || last == QLatin1Char('?')))
        return separator.mid(1);
    return separator;
}

QString spinNumToStr(const QString& spin, bool useShortenedNumericSuffix)
{
    if (spin.isEmpty())
        return spin;
    if (spin == QLatin1String("1"))
        return QStringLiteral("1st");
    if (spin == QLatin1String("2"))
        return useShortenedNumericSuffix ? QStringLiteral("2d") : QStringLiteral("2nd");
    if (spin == QLatin1String("3"))
        return useShortenedNumericSuffix ? QStringLiteral("3d") : QStringLiteral("3rd");
    return spin + QStringLiteral("th");
}

qint32 KeyInstructionsIsTriggered(const QString& keyInstructions, const std::function<QString(qint16)>& value,
                                  const QString& outputType)
{
    if (keyInstructions.isEmpty())
        return 1;
    const QStringList conditions = keyInstructions.split(QStringLiteral("||"));
    for (const QString& condition : conditions) {
        if (condition.isEmpty())
            continue;
        const qsizetype equals = condition.indexOf(QLatin1Char('='));
        if (equals < 0)
            throw Error::subscriptOutOfRange();
        const QString key = condition.left(equals);
        const QString expected = condition.mid(equals + 1);
        if (key == QLatin1String("outputType"))
            return outputType == expected ? 2 : 1;
        const qint16 index = vb::CInt(Variant(key));
        if (value(index) == expected)
            return 0;
    }
    return 1;
}

void throwObjectNotSet() { throw Error::objectNotSet(); }

}  // namespace quillo::CommonModelProcessingFunctions
