#pragma once
// What the advertisement downloader calls back when a check for a newer
// advertisement package has finished: its client's NewAdvertisementsEvent,
// with whether the check gave up after five seconds.
//
//     client->NewAdvertisementsEvent(false);   // the check ran to its end
//
// The toolbar library's AdvertisementsCallbackStub is such a client.
namespace quillo::toolbar::download {

class INewAdvertisementsClient {
public:
    virtual ~INewAdvertisementsClient() = default;
    virtual void NewAdvertisementsEvent(bool abortedAfterFiveSeconds) = 0;
};

}  // namespace quillo::toolbar::download
