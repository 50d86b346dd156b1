// Real works in AMA's reference-list form, as typed and as the style writes
// them from their fields, pasted back as plain text and as HTML: the style
// recognises the kind and gives back every field.
#include "styles/ama/Main2.h"
#include "tests/support/PastedWorks.h"

using namespace quillo;
using namespace quillo::test;

TEST(AmaPastedWorks, EveryFormReadsBackIntoTheFieldsItWasWrittenFrom)
{
    checkPastedWorks(std::make_shared<ama::Main2>(), QStringLiteral(QUILLO_AMA_WORKS), "AMA",
                     {QStringLiteral("bibliography")});
}
