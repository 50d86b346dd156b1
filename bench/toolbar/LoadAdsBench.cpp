// Building the advertisement list from a package of 7, 70 and 700 pictures
// (223 × 32 JPEG) against decoding the same pictures alone: the list costs
// a picture decode, a settings line and a back buffer per advertisement,
// so both grow linearly and their ratio stays flat.
#include "bench/support/OffscreenApplication.h"
#include "common/runtime/LoadImageFromResource.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/VbDate.h"
#include "platform/resources/ResourceLibrary.h"
#include "platform/resources/ResourceWriter.h"
#include "services/properties/Main2.h"
#include "toolbar/Library.h"
#include "toolbar/ads/AdvertisementsFactory.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>

using namespace quillo;
using namespace quillo::toolbar;

namespace {

QByteArray jpeg(int seed)
{
    QImage image(223, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 223; ++x)
            image.setPixel(x, y, qRgb((x + seed) % 256, (y * 8 + seed) % 256, (x ^ y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// A package of `count` advertisements, opened once per size and kept.
resources::Handle packageOf(int count)
{
    static std::map<int, resources::Handle> opened;
    if (const auto it = opened.find(count); it != opened.end())
        return it->second;
    resources::ResourcePackage p;
    p.strings[1] = QStringLiteral("2008/01/01$2099/01/01$D1$$$5000$https://www.example.org/0");
    for (int k = 2; k <= count + 1; ++k) {
        p.strings[quint32(k)] = QStringLiteral("2008/01/01$2099/01/01$D1$$$10000$https://www.example.org/%1").arg(k);
        p.custom[quint16(k)] = jpeg(k);
    }
    const resources::Handle h = resources::LoadLibraryFromBytes(resources::writeResourceLibrary(p));
    opened.emplace(count, h);
    return h;
}

// The toolbar library with a settings store, as the factory's records read
// the machine's e-mail setting.
void startLibrary()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    bench::ensureApplication<QGuiApplication>();
    static const auto store = std::make_shared<properties::Main2>();
    store->Initialize(QStringLiteral("QuilloPaper"), nullptr, nullptr, nullptr);
    CommonPropertyFunctions::setProperties(context(), store);
    std::atexit([] { CommonPropertyFunctions::Terminate(context()); });
}

void decodeAlone(benchmark::State& state)
{
    startLibrary();
    const int count = int(state.range(0));
    const resources::Handle h = packageOf(count);
    for (auto _ : state)
        for (int k = 2; k <= count + 1; ++k)
            benchmark::DoNotOptimize(LoadResGifJpgBmp(context(), qint16(k), h));
    state.SetItemsProcessed(state.iterations() * count);
}

void loadAds(benchmark::State& state)
{
    startLibrary();
    const int count = int(state.range(0));
    const resources::Handle h = packageOf(count);
    AdvertisementsFactory factory;
    factory.Initialize(nullptr);
    const DateValue today = vb::Date();
    for (auto _ : state) {
        qint16 ubound = qint16(count);
        factory.LoadAds(h, ubound, today);
    }
    if (factory.adCount() != count + 1)
        state.SkipWithError("not every advertisement was loaded");
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(decodeAlone)->Name("Pictures/decode")->Arg(7)->Arg(70)->Arg(700)->Unit(benchmark::kMillisecond);
BENCHMARK(loadAds)->Name("Pictures/LoadAds")->Arg(7)->Arg(70)->Arg(700)->Unit(benchmark::kMillisecond);
