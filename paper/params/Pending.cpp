#include "paper/params/PaperParams.h"
#include "platform/automation/Error.h"

namespace quillo::paper {

void PaperParams::UpdatePageNumberPosition()
{
    throw Error::notSupported(QStringLiteral("PageNumbers"));
}
void PaperParams::updateFrontMatter()
{
    throw Error::notSupported(QStringLiteral("TablesOfContents"));
}

void PaperParams::updateTOCWithChapterNames(const StringArray&)
{
    throw Error::notSupported(QStringLiteral("TablesOfContents"));
}
void PaperParams::UpdateTurabianFrontMatter()
{
    throw Error::notSupported(QStringLiteral("TablesOfFigures"));
}

}  // namespace quillo::paper
