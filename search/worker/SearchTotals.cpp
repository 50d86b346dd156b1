#include "search/worker/SearchTotals.h"

#include "platform/automation/VbConvert.h"

#include <limits>

namespace quillo::huntworker {

qint16 readTotal(const QString& text)
{
    const auto value = vb::parseNumber(text);
    if (value && *value > double(std::numeric_limits<qint16>::max()))
        return std::numeric_limits<qint16>::max();
    return vb::CInt(Variant(text));
}

}  // namespace quillo::huntworker
