// The picture loader: GIF bytes to an ARGB32 picture whose transparent
// pixels are 0x000000FF, and nothing for bytes that are no picture.
#include "tests/support/FakeErrorReport.h"
#include "tests/toolbar/ribbon/RibbonTestSupport.h"

#include <QImage>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;

namespace {

QByteArray bytesOf(const Array<quint8>& a)
{
    QByteArray out;
    for (quint8 b : a.values())
        out.append(char(b));
    return out;
}

Array<quint8> arrayOf(const QByteArray& bytes)
{
    QList<quint8> values;
    for (char c : bytes)
        values.append(quint8(c));
    return Array<quint8>::fromList(values);
}

// The transparent index the file's graphic control extension names; -1 for none.
int transparentIndexOf(const QByteArray& gif)
{
    const int at = int(gif.indexOf(QByteArray("\x21\xF9\x04", 3)));
    if (at < 0 || at + 7 > gif.size() || !(quint8(gif[at + 3]) & 1))
        return -1;
    return quint8(gif[at + 6]);
}

}  // namespace

TEST(TransparentGifLoader, TransparentIndexBecomesBlueWithAlphaZero)
{
    ribbon::TransparentGifLoader loader;
    const Array<quint8> bytes = toolbarResourceBytes(102);
    const auto picture = loader.LoadTransparentGif(bytes);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 32);
    EXPECT_EQ(picture->height(), 32);
    EXPECT_EQ(picture->image().format(), QImage::Format_ARGB32);
    EXPECT_EQ(picture->data(), bytesOf(bytes));
    EXPECT_EQ(picture->format(), QByteArray("gif"));

    // The file names a transparent index; Qt's own decoding shows those
    // pixels with alpha 0 and every other pixel opaque.
    const QByteArray raw = bytesOf(bytes);
    ASSERT_GE(transparentIndexOf(raw), 0);
    const QImage decoded = QImage::fromData(raw).convertToFormat(QImage::Format_ARGB32);
    int transparentPixels = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb got = picture->image().pixel(x, y);
            const QRgb gif = decoded.pixel(x, y);
            if (qAlpha(gif) == 0) {
                ++transparentPixels;
                ASSERT_EQ(got, 0x000000FFu) << x << "," << y;
            } else {
                ASSERT_EQ(qAlpha(gif), 255);
                ASSERT_EQ(got, gif) << x << "," << y;
            }
        }
    EXPECT_GT(transparentPixels, 0);
    EXPECT_LT(transparentPixels, 32 * 32);
}

TEST(TransparentGifLoader, BytesThatAreNoPictureGiveNothing)
{
    FakeErrorReport::Installation fake;
    ribbon::TransparentGifLoader loader;
    const QByteArray gif = bytesOf(toolbarResourceBytes(102));
    QByteArray random(512, Qt::Uninitialized);
    QRandomGenerator generator(127);
    for (char& c : random)
        c = char(generator.bounded(256));
    random[0] = 'x';  // no picture signature by chance
    const std::pair<const char*, Array<quint8>> cases[] = {
        {"never dimensioned", Array<quint8>()},    {"empty", Array<quint8>::fromList({})},
        {"one byte", arrayOf(QByteArray(1, 'G'))}, {"first 20 bytes of a GIF", arrayOf(gif.left(20))},
        {"random bytes", arrayOf(random)},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(loader.LoadTransparentGif(bytes), nullptr) << name;
    EXPECT_TRUE(fake->questions.isEmpty());
    // An array that does not start at 0 is a failure for the error layer.
    Array<quint8> shifted(1, 3);
    EXPECT_EQ(loader.LoadTransparentGif(shifted), nullptr);
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions.first().number, 9);
    EXPECT_EQ(fake->questions.first().source, QStringLiteral("TransparentGifLoader"));
}

TEST(TransparentGifLoader, EachCallGivesANewPicture)
{
    ribbon::TransparentGifLoader loader;
    const Array<quint8> bytes = toolbarResourceBytes(212);
    const auto first = loader.LoadTransparentGif(bytes);
    const auto second = loader.LoadTransparentGif(bytes);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->image(), second->image());
}
