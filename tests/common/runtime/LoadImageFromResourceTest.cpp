#include "common/runtime/LoadImageFromResource.h"

#include "common/errortrap/rirProtector.h"
#include "platform/resources/ResourceWriter.h"
#include "tests/support/FakeErrorReport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace quillo;

namespace {

class Pictures : public ::testing::Test {
protected:
    LibraryContext ctx{QStringLiteral("QuilloToolbar")};
    test::FakeErrorReport::Installation fake;
    ~Pictures() override { rirResetProtector(ctx); }
};

}  // namespace

TEST_F(Pictures, OwnResourcesByNumber)
{
    auto ad = LoadResGifJpgBmp(ctx, 116);
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->format(), "gif");
    EXPECT_EQ(ad->image().size(), QSize(223, 32));
    EXPECT_TRUE(ad->data().startsWith("GIF89a"));

    auto empty = LoadResGifJpgBmp(ctx, 101);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->format(), "bmp");
    EXPECT_EQ(empty->image().size(), QSize(1, 1));
    EXPECT_EQ(empty->image().pixel(0, 0), qRgb(0, 0, 255));

    // Button faces: pure blue is the GIF's transparent colour.
    auto logo = LoadResGifJpgBmp(ctx, 102);
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->image().size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(logo->image().pixel(0, 31)), 0);
    auto small = LoadResGifJpgBmp(ctx, 214);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->image().size(), QSize(16, 16));

    // Every call makes a picture of its own.
    EXPECT_NE(LoadResGifJpgBmp(ctx, 116), ad);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(Pictures, AnotherModulesPictures)
{
    for (qint16 id = 2; id <= 8; ++id) {
        auto picture = LoadResGifJpgBmp(ctx, id, "Images");
        ASSERT_TRUE(picture) << id;
        EXPECT_EQ(picture->format(), "jpeg");
        EXPECT_EQ(picture->image().size(), QSize(223, 32));
    }
    EXPECT_EQ(LoadResGifJpgBmp(ctx, 9, "Images"), nullptr);
    EXPECT_EQ(LoadResGifJpgBmp(ctx, 1, "NotPictures"), nullptr);  // bytes that are no picture
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(Pictures, AMissingOwnResourceGoesToTheLayer)
{
    fake->answers = {rirIgnoreLine};
    EXPECT_EQ(LoadResGifJpgBmp(ctx, 999), nullptr);
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 326);
    EXPECT_EQ(fake->questions[0].source, "LoadImageFromResource");
    EXPECT_EQ(fake->questions[0].procedure, "LoadResGifJpgBmp");
}

TEST_F(Pictures, ResourceDataReplacesOrLeavesTheArray)
{
    auto bytes = Array<quint8>::fromList({1, 2, 3}, 0);
    LoadResDataFromModule(ctx, "Images", 42, bytes);
    EXPECT_EQ(bytes.values(), (QList<quint8>{1, 2, 3}));
    LoadResDataFromModule(ctx, "Images", 2, bytes);
    EXPECT_GT(bytes.size(), 1000);
    EXPECT_EQ(bytes.lBound(), 0);
    EXPECT_EQ(bytes(0), 0xFF);  // a JPEG begins FF D8
    EXPECT_EQ(bytes(1), 0xD8);
}

TEST_F(Pictures, PicturesOfAnOpenPackage)
{
    QFile gif(customResourcePath(QStringLiteral("QuilloToolbar"), 116));
    ASSERT_TRUE(gif.open(QIODevice::ReadOnly));
    resources::ResourcePackage package;
    package.custom[2] = gif.readAll();
    package.custom[3] = QByteArray("no picture at all");
    package.custom[4] = QByteArray();
    const resources::Handle h = resources::LoadLibraryFromBytes(resources::writeResourceLibrary(package));
    ASSERT_NE(h, 0);

    auto picture = LoadResGifJpgBmp(ctx, 2, h);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->format(), "gif");
    EXPECT_EQ(picture->image().size(), QSize(223, 32));
    EXPECT_FALSE(LoadResGifJpgBmp(ctx, 3, h));  // bytes that are no picture
    EXPECT_FALSE(LoadResGifJpgBmp(ctx, 4, h));  // empty
    EXPECT_FALSE(LoadResGifJpgBmp(ctx, 5, h));  // missing
    EXPECT_FALSE(LoadResGifJpgBmp(ctx, -1, h));
    resources::FreeLibrary(h);
    EXPECT_FALSE(LoadResGifJpgBmp(ctx, 2, h));  // a closed package
    EXPECT_TRUE(fake->questions.isEmpty());
}
