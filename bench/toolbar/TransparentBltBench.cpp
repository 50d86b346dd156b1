// What a transparent copy costs against a plain copy of the same block, at
// a button's size (32 × 32), an advertisement slot's (223 × 32) and a large
// block (1024 × 1024): the ratio should stay flat, the cost growing with the
// pixels.
#include "platform/graphics/Gdi.h"
#include "toolbar/painting/ToolbarUtilities.h"

#include <QImage>

#include <benchmark/benchmark.h>

using namespace quillo;

namespace {

// A memory device context holding a picture with a pure-blue frame around
// a coloured inside, freed with it.
struct Block {
    Block(int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool frame = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
                image.setPixel(x, y, frame ? 0xFF0000FF : qRgb(x % 256, y % 256, 90));
            }
        dc = gdi::createCompatibleDC();
        bitmap = gdi::createBitmap(image);
        old = gdi::selectObject(dc, bitmap);
    }
    ~Block()
    {
        gdi::selectObject(dc, old);
        gdi::deleteObject(bitmap);
        gdi::deleteDC(dc);
    }
    gdi::Handle dc = 0, bitmap = 0, old = 0;
};

void plainCopy(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    Block src(w, h), dst(w, h);
    for (auto _ : state)
        benchmark::DoNotOptimize(gdi::bitBlt(dst.dc, 0, 0, w, h, src.dc, 0, 0, gdi::SRCCOPY));
    state.SetItemsProcessed(state.iterations() * w * h);
}

void transparentCopy(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    Block src(w, h), dst(w, h);
    for (auto _ : state)
        toolbar::ToolbarUtilities::TransparentBlt(dst.dc, 0, 0, qint16(w), qint16(h), src.dc, 0, 0);
    state.SetItemsProcessed(state.iterations() * w * h);
}

}  // namespace

BENCHMARK(plainCopy)->Name("Copy/bitBlt")->Args({32, 32})->Args({223, 32})->Args({1024, 1024});
BENCHMARK(transparentCopy)->Name("Copy/TransparentBlt")->Args({32, 32})->Args({223, 32})->Args({1024, 1024});
