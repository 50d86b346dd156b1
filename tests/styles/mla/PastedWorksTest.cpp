// Real works typed into the MLA reference form, rendered as the style writes
// a works-cited entry, pasted back as plain text and as HTML: the style
// recognises the kind and gives back every typed field. Its in-text
// citations read back into the author and page.
#include "MlaFixture.h"

#include "styles/mla/Main2.h"
#include "tests/support/PastedWorks.h"

using namespace quillo;
using namespace quillo::test;

TEST(MlaPastedWorks, EveryFormReadsBackIntoTheFieldsItWasWrittenFrom)
{
    checkPastedWorks(std::make_shared<mla::Main2>(), QStringLiteral(QUILLO_MLA_WORKS), "MLA",
                     {QStringLiteral("bibliography"), QStringLiteral("citation")});
}
