#include "platform/automation/Error.h"

namespace quillo {

Error::Error(long number, QString description, QString source)
    : number_(number), description_(std::move(description)), source_(std::move(source))
{
    what_ = QStringLiteral("%1: %2").arg(number_).arg(description_).toStdString();
}

Error Error::invalidProcedureCall(const QString& source)
{
    return Error(5, QStringLiteral("Invalid procedure call or argument"), source);
}

Error Error::overflow(const QString& source) { return Error(6, QStringLiteral("Overflow"), source); }

Error Error::divisionByZero(const QString& source) { return Error(11, QStringLiteral("Division by zero"), source); }

Error Error::subscriptOutOfRange(const QString& source)
{
    return Error(9, QStringLiteral("Subscript out of range"), source);
}

Error Error::typeMismatch(const QString& source) { return Error(13, QStringLiteral("Type mismatch"), source); }

Error Error::objectNotSet(const QString& source)
{
    return Error(91, QStringLiteral("Object variable or With block variable not set"), source);
}

Error Error::objectRequired(const QString& source) { return Error(424, QStringLiteral("Object required"), source); }

Error Error::cannotCreateObject(const QString& source)
{
    return Error(429, QStringLiteral("ActiveX component can't create object"), source);
}

Error Error::notSupported(const QString& member, const QString& source)
{
    // VB's text stays exact; the member that was asked for goes into the source.
    return Error(438, QStringLiteral("Object doesn't support this property or method"),
                 source.isEmpty() ? member : source + QLatin1Char('.') + member);
}

Error Error::keyAlreadyExists(const QString& source)
{
    return Error(457, QStringLiteral("This key is already associated with an element of this collection"), source);
}

}  // namespace quillo
