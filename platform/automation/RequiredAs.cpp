#include "platform/automation/RequiredAs.h"

namespace quillo {

Error CastErrors::make(CastError kind) const
{
    const QString from = source.toString();
    switch (kind) {
    case CastError::ObjectNotSet:
        return Error::objectNotSet(from);
    case CastError::TypeMismatch:
        return Error::typeMismatch(from);
    case CastError::ObjectRequired:
        return Error::objectRequired(from);
    case CastError::CannotCreate:
        return Error::cannotCreateObject(from);
    case CastError::NotSupported:
        break;
    }
    if (member.isNull())
        return Error(438, QStringLiteral("Object doesn't support this property or method"), from);
    return Error::notSupported(member.toString(), from);
}

}  // namespace quillo
