#pragma once
// AdvertisementsCallbackStub: an object without state whose methods only
// raise events with their arguments. The settings store, the advertisement
// downloader and the advertisement factory call it; the objects attached to
// it (the entry class, the factory) receive the events without the callers
// knowing their classes.
//
//     auto stub = std::make_shared<AdvertisementsCallbackStub>();
//     stub->attach(&factory);                          // a Receiver
//     settings->AddListener(QStringLiteral("Style"), stub);
//     ...                                              // a change reaches factory.onValueChanged
//     stub->detach(&factory);
//
// Every event runs synchronously, inside the call that raises it, in each
// attached receiver in the order they were attached; with none attached
// nothing happens. A receiver that raises again nests. The strings and the
// array reach the receivers by reference, the Boolean by value.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "services/properties/Properties.h"
#include "toolbar/download/INewAdvertisementsClient.h"

#include <QList>
#include <QString>

namespace quillo::toolbar {

class AdvertisementsCallbackStub : public Object,
                                   public properties::IValueChangedListener,
                                   public download::INewAdvertisementsClient,
                                   public ModuleVariables {
public:
    // What an attached object receives; each handler does nothing unless
    // the receiver overrides it.
    class Receiver {
    public:
        virtual ~Receiver() = default;
        virtual void onValueChanged(QString& key, QString& value);
        virtual void onNewAdvertisementsChanged(bool abortedAfterFiveSeconds);
        virtual void onValueChangedWithAds(Array<bool>& ads, QString& value);
        virtual void onDownloadedNewAds();
    };

    void attach(Receiver* receiver);
    void detach(Receiver* receiver);

    // Called by other libraries. Each logs its line ("NewAdvertisementsEvent",
    // "ValueChanged event") and raises its event.
    void NewAdvertisementsEvent(bool abortedAfterFiveSeconds) override;
    void ValueChanged(QString& key, QString& value);
    // The settings store's call: the same event, with copies of its values.
    void ValueChanged(const QString& key, const QString& value) override;

    // Called from within the toolbar library.
    void ValueChangedWithAds(Array<bool>& ads, QString& value);
    void DownloadedNewAds();

    void dumpModuleVariables(DumpVariables&) const override {}

private:
    // Calls `handler` on a snapshot of the receivers, so that one may detach
    // while the event runs.
    template <class F>
    void raise(F&& handler);

    QList<Receiver*> receivers_;
};

}  // namespace quillo::toolbar
