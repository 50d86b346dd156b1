// The database options dialog end to end: its button runs the controller's
// synchronisation through the shared-database link and its scripted worker,
// whose answer comes back through the reference form into the label.
#include "tests/references/shareddb/SharedDbTestSupport.h"
#include "tests/references/subforms/OptionsFormTestSupport.h"

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

class OptionsFormSyncTest : public OptionsFormFixture<SharedDbFixture> {};

TEST_F(OptionsFormSyncTest, SynchronisingWithOneChangedRecordEndsWithItsCompletion)
{
    const QString payload = payloadOf(0, QStringLiteral("Changed Book"), QStringLiteral("Essay1"));
    worker->reply = {{QStringLiteral("0"), QStringLiteral("KW_Changed"), payload, QStringLiteral("kw")}};
    reference::RevizeRodeziroOptionsForm* d = open();
    worker->calls.clear();
    d->Button(0)->click();
    EXPECT_TRUE(worker->calls.contains(QStringLiteral("synchronize 0 0")));
    EXPECT_EQ(caption(), QStringLiteral("Complete: 1 record updated"));

    // A failing worker's text is shown as it comes.
    worker->reply = {{QStringLiteral("0"), QStringLiteral("KW_Other"), payload, QStringLiteral("kw")}};
    worker->failAt = 0;
    d->Button(1)->click();
    EXPECT_TRUE(worker->calls.contains(QStringLiteral("synchronize 1 0")));
    EXPECT_EQ(caption(), QStringLiteral("Failed: Please contact support"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

}  // namespace
}  // namespace quillo::test
