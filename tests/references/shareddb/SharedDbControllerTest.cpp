// The controller's side of the shared database: the deferral identity, the
// status relays to the reference form, the closing synchronisation and the
// search controller's changes to a location.
#include "tests/references/shareddb/SharedDbTestSupport.h"

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

class SharedDbControllerTest : public SharedDbFixture {};

// A search controller that lower-cases both locations in place.
class LowerCasingSearchController : public RecordingSearchController {
public:
    void UpdateLocation(StringArray& Data, bool& isExistingEntry, QString& oldLocation, QString& newLocation) override
    {
        RecordingSearchController::UpdateLocation(Data, isExistingEntry, oldLocation, newLocation);
        oldLocation = oldLocation.toLower();
        newLocation = newLocation.toLower();
    }
};

TEST_F(SharedDbControllerTest, DeferralIdentityIsTheCurrentModelsOwnAndMinusOneWithoutOne)
{
    EXPECT_EQ(controller()->deferRevizeRodeziroUpdatesForThisModelId(), -1);
    makeInUse(1);
    const qint32 periodicals = controller()->deferRevizeRodeziroUpdatesForThisModelId();
    EXPECT_EQ(periodicals, modelOf(1)->modelId());
    EXPECT_NE(periodicals, 0);
    makeInUse(0);
    EXPECT_NE(controller()->deferRevizeRodeziroUpdatesForThisModelId(), periodicals);
    // Identities are never given again, even to a model made later.
    auto later = std::make_shared<reference::KwRefModel>(controller());
    EXPECT_GT(later->modelId(), std::max(periodicals, modelOf(0)->modelId()));
}

TEST_F(SharedDbControllerTest, ClosingSynchronisationStoresNothingAndWritesNoFile)
{
    storeBook(QStringLiteral("Stored once"));
    worker->calls.clear();
    controller()->synchronizeRevizeRodeziroToServer(false, true);
    EXPECT_EQ(worker->calls, QStringList{QStringLiteral("synchronize 0 1")});

    worker->calls.clear();
    controller()->synchronizeRevizeRodeziroToServer(true, false);
    EXPECT_EQ(worker->calls.filter(QStringLiteral("add ")).size(), 1);
    EXPECT_EQ(worker->calls.mid(worker->calls.size() - 2),
              (QStringList{QStringLiteral("writeToPermanentStorage"), QStringLiteral("synchronize 1 0")}));
}

TEST_F(SharedDbControllerTest, StatusRelaysReachOnlyALoadedAndForDeferralsAVisibleForm)
{
    // No form yet: the status is dropped and no form is made for it.
    const int made = formsMade;
    controller()->RevizeRodeziroPostComplete(QStringLiteral("Complete: 1 record updated"));
    controller()->RevizeRodeziroNotifyDeferredUpdates(2);
    EXPECT_EQ(formsMade, made);

    makeInUse(0);
    form->calls.clear();
    controller()->RevizeRodeziroNotifyDeferredUpdates(2);  // hidden: dropped
    controller()->RevizeRodeziroPostComplete(QStringLiteral("Complete: 1 record updated"));
    form->window->show();
    controller()->RevizeRodeziroNotifyDeferredUpdates(3);
    EXPECT_EQ(form->calls,
              (QStringList{QStringLiteral("PostComplete Complete: 1 record updated"), QStringLiteral("Deferred 3")}));
}

TEST_F(SharedDbControllerTest, SearchControllersChangesToTheLocationsReachTheCaller)
{
    auto search = std::make_shared<LowerCasingSearchController>();
    controller()->setSearchController(search);
    StringArray data(0, 5);
    bool existing = true;
    QString oldLocation = QStringLiteral("Essay ONE"), newLocation = QStringLiteral("Essay TWO");
    controller()->UpdateLocation(data, existing, oldLocation, newLocation);
    EXPECT_EQ(oldLocation, QStringLiteral("essay one"));
    EXPECT_EQ(newLocation, QStringLiteral("essay two"));
}

}  // namespace
}  // namespace quillo::test
