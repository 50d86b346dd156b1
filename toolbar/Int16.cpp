#include "toolbar/Int16.h"

#include "platform/automation/Error.h"

#include <limits>

namespace quillo::toolbar::int16 {

qint16 narrow(qint64 value)
{
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw Error::overflow();
    return qint16(value);
}

qint16 add(qint16 a, qint16 b) { return narrow(qint64(a) + qint64(b)); }

qint16 sub(qint16 a, qint16 b) { return narrow(qint64(a) - qint64(b)); }

}  // namespace quillo::toolbar::int16
