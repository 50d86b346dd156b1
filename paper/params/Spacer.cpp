#include "paper/params/Spacer.h"

#include "platform/automation/Error.h"

namespace quillo::paper {

bool setSpacerHeight(const word::HeaderFooterPtr&, float)
{
    throw Error::notSupported(QStringLiteral("InlineShapes"), QStringLiteral("Range"));
}

}  // namespace quillo::paper
