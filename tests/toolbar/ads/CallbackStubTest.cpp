#include "toolbar/ads/AdvertisementsCallbackStub.h"

#include "platform/registry/RegistryStore.h"
#include "services/properties/Main2.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace quillo;
using namespace quillo::toolbar;

namespace {

// Records every event it receives as text, and runs `also` inside each.
class RecordingReceiver : public AdvertisementsCallbackStub::Receiver {
public:
    RecordingReceiver(QString name, QStringList* log) : name_(std::move(name)), log_(log) {}
    std::function<void()> also;
    // Appended to the strings it receives, to show they arrive by reference.
    QString mark;

    void onValueChanged(QString& key, QString& value) override
    {
        *log_ << name_ + QStringLiteral(" ValueChanged ") + key + QLatin1Char('=') + value;
        key += mark;
        value += mark;
        if (also)
            also();
    }
    void onNewAdvertisementsChanged(bool aborted) override
    {
        *log_ << name_ + QStringLiteral(" NewAdvertisementsChanged ") + (aborted ? "true" : "false");
    }
    void onValueChangedWithAds(Array<bool>& ads, QString& value) override
    {
        QString flags;
        for (qint32 i = ads.lBound(); i <= ads.uBound(); ++i)
            flags += ads(i) ? QLatin1Char('1') : QLatin1Char('0');
        *log_ << name_ + QStringLiteral(" ValueChangedWithAds ") + flags + QLatin1Char(' ') + value;
        ads(ads.lBound()) = !ads(ads.lBound());
    }
    void onDownloadedNewAds() override { *log_ << name_ + QStringLiteral(" DownloadedNewAds"); }

private:
    QString name_;
    QStringList* log_;
};

}  // namespace

TEST(CallbackStub, WithoutReceiversRaisingDoesNothing)
{
    test::FakeErrorReport::Installation fake;
    AdvertisementsCallbackStub stub;
    QString key = QStringLiteral("Style");
    QString value = QStringLiteral("MLA");
    stub.ValueChanged(key, value);
    stub.DownloadedNewAds();
    stub.NewAdvertisementsEvent(true);
    EXPECT_EQ(key, QStringLiteral("Style"));
    EXPECT_EQ(value, QStringLiteral("MLA"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(CallbackStub, EveryReceiverGetsEachEventInOrderWithTheArgumentsByReference)
{
    QStringList log;
    RecordingReceiver first(QStringLiteral("first"), &log);
    RecordingReceiver second(QStringLiteral("second"), &log);
    first.mark = QStringLiteral("!");
    AdvertisementsCallbackStub stub;
    stub.attach(&first);
    stub.attach(&second);

    QString key = QStringLiteral("Style");
    QString value = QStringLiteral("MLA");
    stub.ValueChanged(key, value);
    EXPECT_EQ(key, QStringLiteral("Style!"));  // the first receiver's change reached the caller

    Array<bool> ads = Array<bool>::fromList({false, true, true});
    QString adValue = QStringLiteral("on");
    stub.ValueChangedWithAds(ads, adValue);
    EXPECT_FALSE(ads(0));  // flipped twice

    stub.NewAdvertisementsEvent(true);
    static_cast<download::INewAdvertisementsClient&>(stub).NewAdvertisementsEvent(false);
    stub.DownloadedNewAds();

    EXPECT_EQ(log, (QStringList{
                       "first ValueChanged Style=MLA",
                       "second ValueChanged Style!=MLA!",
                       "first ValueChangedWithAds 011 on",
                       "second ValueChangedWithAds 111 on",
                       "first NewAdvertisementsChanged true",
                       "second NewAdvertisementsChanged true",
                       "first NewAdvertisementsChanged false",
                       "second NewAdvertisementsChanged false",
                       "first DownloadedNewAds",
                       "second DownloadedNewAds",
                   }));
}

TEST(CallbackStub, ReceiversCanDetachAndRaiseAgainInsideAnEvent)
{
    QStringList log;
    RecordingReceiver first(QStringLiteral("first"), &log);
    RecordingReceiver second(QStringLiteral("second"), &log);
    AdvertisementsCallbackStub stub;
    stub.attach(&first);
    stub.attach(&second);
    first.also = [&] {
        stub.DownloadedNewAds();  // nests: runs to its end before the first event goes on
        stub.detach(&second);
    };
    QString key = QStringLiteral("k");
    QString value = QStringLiteral("v");
    stub.ValueChanged(key, value);
    EXPECT_EQ(log, (QStringList{"first ValueChanged k=v", "first DownloadedNewAds", "second DownloadedNewAds"}));

    log.clear();
    stub.detach(&first);
    stub.DownloadedNewAds();
    EXPECT_TRUE(log.isEmpty());
}

TEST(CallbackStub, TheSettingsStoreReachesAStubRegisteredAsItsListener)
{
    registry::RegistryStore::shared().deleteTree(registry::Hive::CurrentUser, QStringLiteral("SOFTWARE"));
    properties::Main2 store;
    store.Initialize(QStringLiteral("QuilloPaper"), nullptr, nullptr, nullptr);
    QStringList log;
    RecordingReceiver factory(QStringLiteral("factory"), &log);
    auto stub = std::make_shared<AdvertisementsCallbackStub>();
    stub->attach(&factory);
    store.AddListener(QStringLiteral("ShowTips"), stub);
    store.setGlobalUserValue(QStringLiteral("ShowTips"), QStringLiteral("false"));
    store.setGlobalUserValue(QStringLiteral("Other"), QStringLiteral("x"));
    EXPECT_EQ(log, QStringList{"factory ValueChanged ShowTips=false"});
    stub->detach(&factory);
}
