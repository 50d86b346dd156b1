#include "paper/params/TabStopsAccess.h"

#include "platform/automation/Error.h"

namespace quillo::paper {

void setFirstTabStop(const word::RangePtr&, float)
{
    throw Error::notSupported(QStringLiteral("TabStops"), QStringLiteral("ParagraphFormat"));
}

}  // namespace quillo::paper
