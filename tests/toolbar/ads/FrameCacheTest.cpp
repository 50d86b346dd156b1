#include "toolbar/ads/QuilloBlend.h"

#include "platform/automation/ObjectFactory.h"
#include "services/blend/Blend.h"
#include "services/blend/Main2.h"
#include "tests/toolbar/ads/RotationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quillo;
using namespace quillo::toolbar;

namespace {

// The picture library's engine, counting the calls the cache makes.
class CountingEngine : public blend::IMain2 {
public:
    bool UseDrawDib() const override { return inner.UseDrawDib(); }
    void setUseDrawDib(bool state) override { inner.setUseDrawDib(state); }
    bool CreateDIB(Handle lhDC, qint32 lWidth, qint32 lHeight, Handle& hDib) override
    {
        return inner.CreateDIB(lhDC, lWidth, lHeight, hDib);
    }
    void CreateFromPicture(const QImage& picThis) override { inner.CreateFromPicture(picThis); }
    void CreateFromHBitmap(Handle hBmp) override { inner.CreateFromHBitmap(hBmp); }
    bool Create(qint32 lWidth, qint32 lHeight) override
    {
        ++creates;
        return inner.Create(lWidth, lHeight);
    }
    void AlphaBlend(Handle destHdc, qint32 destX, qint32 destY, Handle backHdc, Handle frontHdc,
                    float AlphaPercentage) override
    {
        ++blends;
        inner.AlphaBlend(destHdc, destX, destY, backHdc, frontHdc, AlphaPercentage);
    }
    qint32 BytesPerScanLine() const override { return inner.BytesPerScanLine(); }
    qint32 Width() const override { return inner.Width(); }
    qint32 Height() const override { return inner.Height(); }
    void LoadPictureBlt(Handle lhDC, qint32 l, qint32 t, qint32 w, qint32 h, qint32 rop) override
    {
        inner.LoadPictureBlt(lhDC, l, t, w, h, rop);
    }
    bool SavePicture(const QString& sFileName) override { return inner.SavePicture(sFileName); }
    void PaintPicture(Handle lhDC, qint32 dl, qint32 dt, qint32 dw, qint32 dh, qint32 sl, qint32 st,
                      qint32 rop) override
    {
        inner.PaintPicture(lhDC, dl, dt, dw, dh, sl, st, rop);
    }
    Handle hdc() const override { return inner.hdc(); }
    Handle hDib() const override { return inner.hDib(); }
    uchar* DIBSectionBitsPtr() const override { return inner.DIBSectionBitsPtr(); }
    void RandomiseBits(bool bGray) override { inner.RandomiseBits(bGray); }
    std::shared_ptr<IMain2> Resample(qint32 lNewHeight, qint32 lNewWidth) override
    {
        return inner.Resample(lNewHeight, lNewWidth);
    }

    blend::Main2 inner;
    int creates = 0;
    int blends = 0;
};

}  // namespace

class FrameCacheTest : public test::RotationTest {
protected:
    void SetUp() override
    {
        RotationTest::SetUp();
        ObjectFactory::instance().registerClass(blend::kProgId, blend::kClassId, [this] {
            engine = std::make_shared<CountingEngine>();
            return engine;
        });
        factory->load({ad(500, {}, test::kBlack), ad(700, {}, test::kPureBlue), ad(900, {}, test::kWhite)});
    }
    void TearDown() override
    {
        ObjectFactory::instance().unregisterClass(blend::kProgId);
        RotationTest::TearDown();
    }
    std::shared_ptr<QuilloBlend> made(qint16 width = 10, qint16 height = 6)
    {
        auto frames = std::make_shared<QuilloBlend>();
        frames->Initialize(width, height);
        return frames;
    }

    std::shared_ptr<CountingEngine> engine;
    test::DrawingTarget first{10, 6, test::kWhite};
    test::DrawingTarget second{10, 6, test::kWhite};
};

TEST_F(FrameCacheTest, AFrameIsBlendedOnceForEveryWindow)
{
    auto frames = made();
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->creates, 1);
    frames->AlphaBlend(first.dc, 0, 1, 0.5f);
    frames->AlphaBlend(second.dc, 0, 1, 0.5f);  // another window's back buffer
    EXPECT_EQ(engine->blends, 1);
    EXPECT_EQ(frames->frameCount(), 1);
    EXPECT_EQ(first.image(), second.image());
    EXPECT_NE(first.image(), test::DrawingTarget::filled(10, 6, test::kWhite));

    // Another share, the indexes swapped: new frames. A share that prints
    // alike: the same frame.
    frames->AlphaBlend(first.dc, 0, 1, 0.6f);
    frames->AlphaBlend(first.dc, 1, 0, 0.5f);
    EXPECT_EQ(engine->blends, 3);
    frames->AlphaBlend(first.dc, 0, 1, 0.3f);
    frames->AlphaBlend(first.dc, 0, 1, std::nextafter(0.3f, 1.0f));  // "0.3" as well
    EXPECT_EQ(engine->blends, 4);
    EXPECT_EQ(frames->frameCount(), 4);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(FrameCacheTest, TheWholeShareIsTheCurrentBackBuffer)
{
    auto frames = made();
    frames->AlphaBlend(first.dc, 0, 1, 1.0f);
    EXPECT_EQ(first.image(), gdi::toImage(factory->ads[1]->hdc()));
    frames->AlphaBlend(first.dc, 2, 0, 1.0f);
    EXPECT_EQ(first.image(), gdi::toImage(factory->ads[0]->hdc()));
}

TEST_F(FrameCacheTest, ReleaseFreesEveryFrame)
{
    const gdi::LiveObjects before = gdi::liveObjects();
    made().reset();
    engine.reset();  // the engine's own bitmap goes with it
    EXPECT_EQ(gdi::liveObjects(), before);
    {
        auto frames = made();
        for (float share : {0.1f, 0.2f, 0.3f})
            frames->AlphaBlend(first.dc, 0, 1, share);
        EXPECT_EQ(frames->frameCount(), 3);
        engine.reset();
    }
    EXPECT_EQ(gdi::liveObjects(), before);
    // A reload makes a new cache: the first request blends again.
    auto reloaded = made();
    reloaded->AlphaBlend(first.dc, 0, 1, 0.1f);
    EXPECT_EQ(engine->blends, 1);
}

TEST_F(FrameCacheTest, WhatCannotBeMadeDrawsNothingAndIsNotKept)
{
    const QImage untouched = first.image();
    const gdi::LiveObjects before = gdi::liveObjects();
    {
        // An index outside the list: reported, the frame freed, and the
        // same triple tried again once the list has it.
        auto frames = made();
        frames->AlphaBlend(first.dc, 0, 3, 0.5f);
        ASSERT_EQ(errors->questions.size(), 1);
        EXPECT_EQ(errors->questions[0].number, 9);
        EXPECT_EQ(frames->frameCount(), 0);
        EXPECT_EQ(first.image(), untouched);
        factory->ads << ad(400);
        frames->AlphaBlend(first.dc, 0, 3, 0.5f);
        EXPECT_EQ(frames->frameCount(), 1);
        EXPECT_EQ(errors->questions.size(), 1);
        engine.reset();
        factory->ads.removeLast();
    }
    EXPECT_EQ(gdi::liveObjects(), before);

    // An engine whose bitmap could not be made, and no engine at all.
    auto empty = made(0, 0);
    empty->AlphaBlend(second.dc, 0, 1, 0.5f);
    EXPECT_EQ(empty->frameCount(), 0);
    EXPECT_EQ(engine->blends, 0);
    ObjectFactory::instance().unregisterClass(blend::kProgId);
    auto none = made();
    none->AlphaBlend(second.dc, 0, 1, 0.5f);
    EXPECT_EQ(none->frameCount(), 0);
    EXPECT_EQ(second.image(), untouched);
    EXPECT_EQ(errors->questions.size(), 1);
}

TEST_F(FrameCacheTest, FrameKeysAreText)
{
    const QChar bs(8);
    EXPECT_EQ(QuilloBlend::hash(0, 1, 0.5f), QStringLiteral("0") + bs + "1" + bs + "0.5");
    EXPECT_EQ(QuilloBlend::hash(0, 1, 1.0f), QStringLiteral("0") + bs + "1" + bs + "1");
    EXPECT_EQ(QuilloBlend::hash(12, -1, 3 / 10.0f), QStringLiteral("12") + bs + "-1" + bs + "0.3");
}
