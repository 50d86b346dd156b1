// A cross-fade step of the advertisement slot (223 × 32) answered from the
// frame cache against the first request for the same frame, which blends it
// through the picture engine: the cached step is one copy.
#include "bench/support/OffscreenApplication.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "services/blend/Blend.h"
#include "toolbar/ads/QuilloBlend.h"
#include "toolbar/interfaces/IAdvertisement.h"
#include "toolbar/interfaces/IAdvertisementsFactory.h"
#include "toolbar/utilities/ToolbarUtilities.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

using namespace quillo;
using namespace quillo::toolbar;

namespace {

constexpr int kWidth = 223, kHeight = 32;

// An advertisement whose back buffer is a block of one colour.
class BlockAd : public IAdvertisement {
public:
    explicit BlockAd(QRgb colour)
    {
        QImage image(kWidth, kHeight, QImage::Format_ARGB32);
        image.fill(colour);
        dc_ = gdi::createCompatibleDC();
        bitmap_ = gdi::createBitmap(image);
        old_ = gdi::selectObject(dc_, bitmap_);
    }
    ~BlockAd() override
    {
        gdi::selectObject(dc_, old_);
        gdi::deleteObject(bitmap_);
        gdi::deleteDC(dc_);
    }
    bool visible() override { return true; }
    gdi::Handle hdc() override { return dc_; }
    qint32 Duration() override { return 5000; }
    void ClickOnAd() override {}

private:
    gdi::Handle dc_ = 0, bitmap_ = 0, old_ = 0;
};

// The factory the cache reads the two advertisements from.
class TwoAds : public Object, public IAdvertisementsFactory {
public:
    void Initialize(const std::shared_ptr<AdvertisementsCallbackStub>&) override {}
    void AfterPaint(gdi::Handle, qint32, qint32, qint32, qint32) override {}
    std::shared_ptr<IAdvertisements> Create(gdi::Handle, qint32, qint32, qint32, qint32) override { return {}; }
    void AlphaBlend(gdi::Handle, qint16, qint16, float) override {}
    bool UpdateToNewAds(gdi::Handle, qint32&, qint32&, qint16&) override { return false; }
    std::shared_ptr<IAdvertisement> Advertisement(qint16 index) override
    {
        if (index < 0 || index > 1)
            throw Error::subscriptOutOfRange();
        return ads[size_t(index)];
    }
    void removeUpdatedWindow(gdi::Handle) override {}
    std::vector<std::shared_ptr<IAdvertisement>> ads{std::make_shared<BlockAd>(qRgb(200, 30, 30)),
                                                     std::make_shared<BlockAd>(qRgb(30, 30, 200))};
};

// The library started with the two advertisements as its factory.
void startLibrary()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    bench::ensureApplication<QGuiApplication>();
    blend::registerQuilloBlend(ObjectFactory::instance());
    const auto factory = std::make_shared<TwoAds>();
    setAdvertisementsFactoryMaker([factory] { return factory; });
    ToolbarUtilities::Initialize(nullptr, nullptr, QStringLiteral("QuilloPaper"));
    setAdvertisementsFactoryMaker({});
    // Let go of the library's objects while the settings they read at
    // release are still there.
    std::atexit([] { ToolbarUtilities::Terminate(); });
}

struct Target {
    Target()
    {
        dc = gdi::createCompatibleDC();
        bitmap = gdi::createBitmap(kWidth, kHeight, 1, 32);
        old = gdi::selectObject(dc, bitmap);
    }
    ~Target()
    {
        gdi::selectObject(dc, old);
        gdi::deleteObject(bitmap);
        gdi::deleteDC(dc);
    }
    gdi::Handle dc = 0, bitmap = 0, old = 0;
};

// A new cache for every request: each one makes the engine and blends.
void firstRequest(benchmark::State& state)
{
    startLibrary();
    Target target;
    for (auto _ : state) {
        QuilloBlend frames;
        frames.Initialize(kWidth, kHeight);
        frames.AlphaBlend(target.dc, 0, 1, 0.5f);
    }
}

// One cache: every request after the first copies the stored frame.
void cachedRequest(benchmark::State& state)
{
    startLibrary();
    Target target;
    QuilloBlend frames;
    frames.Initialize(kWidth, kHeight);
    frames.AlphaBlend(target.dc, 0, 1, 0.5f);
    for (auto _ : state)
        frames.AlphaBlend(target.dc, 0, 1, 0.5f);
}

}  // namespace

BENCHMARK(firstRequest)->Name("CrossFade/first");
BENCHMARK(cachedRequest)->Name("CrossFade/cached");
