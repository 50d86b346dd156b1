#include "toolbar/ads/AdvertisementsCallbackStub.h"

#include "common/runtime/CommonLogger.h"
#include "toolbar/Library.h"

namespace quillo::toolbar {

namespace {

const Module kModule("AdvertisementsCallbackStub");

}  // namespace

void AdvertisementsCallbackStub::Receiver::onValueChanged(QString&, QString&) {}
void AdvertisementsCallbackStub::Receiver::onNewAdvertisementsChanged(bool) {}
void AdvertisementsCallbackStub::Receiver::onValueChangedWithAds(Array<bool>&, QString&) {}
void AdvertisementsCallbackStub::Receiver::onDownloadedNewAds() {}

void AdvertisementsCallbackStub::attach(Receiver* receiver)
{
    if (receiver && !receivers_.contains(receiver))
        receivers_.append(receiver);
}

void AdvertisementsCallbackStub::detach(Receiver* receiver) { receivers_.removeAll(receiver); }

template <class F>
void AdvertisementsCallbackStub::raise(F&& handler)
{
    const QList<Receiver*> snapshot = receivers_;
    for (Receiver* receiver : snapshot)
        if (receivers_.contains(receiver))
            handler(*receiver);
}

void AdvertisementsCallbackStub::NewAdvertisementsEvent(bool abortedAfterFiveSeconds)
{
    Frame f(context(), kModule, "NewAdvertisementsEvent", {{"abortedAfterFiveSeconds", abortedAfterFiveSeconds}}, this);
    f.run([&] { Log(context(), QStringLiteral("NewAdvertisementsEvent")); }) &&
        f.run([&] { raise([&](Receiver& r) { r.onNewAdvertisementsChanged(abortedAfterFiveSeconds); }); });
}

void AdvertisementsCallbackStub::ValueChanged(QString& key, QString& value)
{
    Frame f(context(), kModule, "ValueChanged", {{"key", key}, {"value", value}}, this);
    f.run([&] { Log(context(), QStringLiteral("ValueChanged event")); }) &&
        f.run([&] { raise([&](Receiver& r) { r.onValueChanged(key, value); }); });
}

void AdvertisementsCallbackStub::ValueChanged(const QString& key, const QString& value)
{
    QString k = key;
    QString v = value;
    ValueChanged(k, v);
}

void AdvertisementsCallbackStub::ValueChangedWithAds(Array<bool>& ads, QString& value)
{
    Frame f(context(), kModule, "ValueChangedWithAds", {{"ads", ads}, {"value", value}}, this);
    f.run([&] { raise([&](Receiver& r) { r.onValueChangedWithAds(ads, value); }); });
}

void AdvertisementsCallbackStub::DownloadedNewAds()
{
    Frame f(context(), kModule, "DownloadedNewAds", {}, this);
    f.run([&] { raise([&](Receiver& r) { r.onDownloadedNewAds(); }); });
}

}  // namespace quillo::toolbar
