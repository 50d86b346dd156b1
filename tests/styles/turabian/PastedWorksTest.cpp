// Real works typed into the Turabian reference form, rendered as the style
// writes a note and a bibliography entry, pasted back as plain text and as
// HTML: the style recognises the kind and gives back every typed field. Its
// author-date citations read back into the author, year and page.
#include "TurabianFixture.h"

#include "tests/support/PastedWorks.h"

using namespace quillo;
using namespace quillo::test;

TEST(TurabianPastedWorks, EveryFormReadsBackIntoTheFieldsItWasWrittenFrom)
{
    checkPastedWorks(std::make_shared<turabian::Main2>(), QStringLiteral(QUILLO_TURABIAN_WORKS), "Turabian",
                     {QStringLiteral("note"), QStringLiteral("bibliography"), QStringLiteral("citation")});
}
