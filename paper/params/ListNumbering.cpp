#include "paper/params/ListNumbering.h"

#include "paper/params/PaperParams.h"
#include "paper/params/Services.h"
#include "platform/automation/Error.h"

namespace quillo::paper {

void unlinkFromListTemplate(const word::StylePtr&)
{
    throw Error::notSupported(QStringLiteral("LinkToListTemplate"), QStringLiteral("Style"));
}

void PaperParams::setNumberStyleForBibliographicReference()
{
    if (!mNumberReferences)
        return;
    throw Error::notSupported(QStringLiteral("ListGalleries"), QStringLiteral("Application"));
}

bool PaperParams::bibliographyIsNumbered()
{
    return false;
}

}  // namespace quillo::paper
