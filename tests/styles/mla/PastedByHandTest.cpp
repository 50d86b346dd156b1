// Entries written by hand in the MLA edition's forms, as a student copies
// them from elsewhere (pasted-by-hand.txt), pasted as plain text with
// straight and with curly quotes and as HTML: every field of every paste
// reads as the entry gives it.
#include "MlaFixture.h"
#include "styles/mla/Main2.h"
#include "tests/support/OutsideWorks.h"

using namespace quillo;
using namespace quillo::test;

TEST(MlaPastedByHand, EveryFieldOfEveryPasteReadsRight)
{
    FakeErrorReport::Installation errors;
    const QList<PastedWork> works = readPastedWorks(QStringLiteral(QUILLO_MLA_BY_HAND));
    ASSERT_FALSE(works.isEmpty());
    auto style = std::make_shared<mla::Main2>();
    for (const PastedWork& work : works) {
        OutsideScore score(style);
        score.score(work);
        for (auto it = score.tally().begin(); it != score.tally().end(); ++it)
            EXPECT_EQ(it.value().first, it.value().second)
                << work.label.toStdString() << ": " << it.key().toStdString() << " read wrong"
                << " (QUILLO_PRINT_MISSES=1 prints what it read)";
    }
    for (const auto& q : errors->questions)
        ADD_FAILURE() << "error " << q.number << " " << q.description.toStdString() << " in "
                      << q.procedure.toStdString();
}
