// Real works in APA's reference-list form, as typed and as the style writes
// them from their fields, pasted back as plain text and as HTML: the style
// recognises the kind and gives back every field. Its in-text citations
// read back into the author, year and page.
#include "styles/apa/Main2.h"
#include "tests/support/PastedWorks.h"

using namespace quillo;
using namespace quillo::test;

TEST(ApaPastedWorks, EveryFormReadsBackIntoTheFieldsItWasWrittenFrom)
{
    checkPastedWorks(std::make_shared<apa::Main2>(), QStringLiteral(QUILLO_APA_WORKS), "APA",
                     {QStringLiteral("bibliography"), QStringLiteral("citation")});
}
