// What a refresh of the whole ribbon costs (the toolbar turned off and on
// again, as at every new document and at the last one closed): every
// control's callbacks answered and the Apply pictures decoded again, against
// decoding the ribbon's GIF pictures once each. The ratio is what the
// callbacks and the host's buttons add to the decoding.
#include "bench/support/OffscreenApplication.h"
#include "common/runtime/LoadImageFromResource.h"
#include "platform/host/Ribbon.h"
#include "toolbar/interfaces/IRibbonEventSignaller.h"
#include "toolbar/ribbon/Library.h"
#include "toolbar/ribbon/Main2.h"
#include "toolbar/ribbon/TransparentGifLoader.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace quillo;

namespace {

// The picture numbers the ribbon shows: the Apply picture for controls 0
// and 26, and one for each control whose picture is loaded by number.
const qint32 kRibbonPictures[] = {102, 102, 303, 204, 205, 206, 207, 208, 209, 210, 212, 213, 211, 314};

Array<quint8> resourceBytes(qint32 number)
{
    Array<quint8> bytes;
    LoadResDataFromModule(ribbon::context(), QStringLiteral("QuilloToolbar"), qint16(number), bytes);
    return bytes;
}

class ResourceSignaller : public Object, public toolbar::IRibbonEventSignaller {
public:
    Array<quint8> getToolbarIconBits(qint32 index) override { return resourceBytes(index); }
    void run(const QString&) override {}
};

void decodeOnce(benchmark::State& state)
{
    bench::ensureApplication<QApplication>();
    ribbon::TransparentGifLoader loader;
    for (auto _ : state)
        for (qint32 number : kRibbonPictures)
            benchmark::DoNotOptimize(loader.LoadTransparentGif(resourceBytes(number)));
}

void fullRefresh(benchmark::State& state)
{
    bench::ensureApplication<QApplication>();
    auto handler = std::make_shared<ribbon::Main2>();
    handler->Initialize(std::make_shared<ResourceSignaller>(), QStringLiteral("QuilloPaper"));
    host::Ribbon area;
    area.load(handler->GetRibbonXML(), handler);
    for (auto _ : state) {
        handler->EnableToolbar(false);
        handler->EnableToolbar(true);
    }
}

}  // namespace

BENCHMARK(decodeOnce)->Name("Refresh/decodeRibbonPictures")->Unit(benchmark::kMicrosecond);
BENCHMARK(fullRefresh)->Name("Refresh/enableToolbarOffAndOn")->Unit(benchmark::kMicrosecond);
