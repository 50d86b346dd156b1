// Real works typed into the MLA reference form, rendered as the style writes
// a works-cited entry (and a book's note), pasted back as plain text and as
// HTML: the style recognises the kind and gives back every typed field.
#include "MlaFixture.h"

#include "tests/support/FakeErrorReport.h"
#include "tests/support/PastedWorks.h"

using namespace quillo;
using namespace quillo::test;

TEST(MlaPastedWorks, EveryFormReadsBackIntoTheFieldsItWasWrittenFrom)
{
    FakeErrorReport::Installation errors;
    const QList<PastedWork> works = readPastedWorks(QStringLiteral(QUILLO_MLA_WORKS));
    ASSERT_FALSE(works.isEmpty());
    PastedTrip trip(std::make_shared<mla::Main2>());
    if (qEnvironmentVariableIsSet("QUILLO_PRINT_WORKS"))
        trip.print(works, {QStringLiteral("bibliography")});
    for (const PastedWork& work : works) {
        SCOPED_TRACE(work.label.toStdString());
        EXPECT_FALSE(work.texts.isEmpty());
        trip.check(work);
    }
    trip.report("MLA");
    for (const auto& q : errors->questions)
        ADD_FAILURE() << "error " << q.number << " " << q.description.toStdString() << " in "
                      << q.procedure.toStdString();
}
