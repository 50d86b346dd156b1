#include "services/blend/Main2.h"

#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

// Inside the library's namespace, so that its names need no qualification
// and this file's own names stay apart from the other files of its program.
namespace quillo::blend {

namespace {

// A memory drawing target holding a copy of the picture.
struct Target {
    explicit Target(const QImage& picture)
    {
        bmp = gdi::createBitmap(picture);
        dc = gdi::createCompatibleDC();
        gdi::selectObject(dc, bmp);
    }
    Target(int w, int h, QRgb fill) : Target(filled(w, h, fill)) {}
    ~Target()
    {
        gdi::deleteDC(dc);
        gdi::deleteObject(bmp);
    }
    static QImage filled(int w, int h, QRgb colour)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(colour);
        return image;
    }
    QImage image() const { return gdi::toImage(dc); }
    gdi::Handle bmp = 0;
    gdi::Handle dc = 0;
};

// Byte c (0 blue, 1 green, 2 red, 3 fourth) of the pixel at column x of
// memory row y (row 0 is the picture's bottom row).
uchar byteAt(const IMain2& b, int x, int y, int c)
{
    return b.DIBSectionBitsPtr()[y * b.BytesPerScanLine() + 4 * x + c];
}

void setPixel(IMain2& b, int x, int y, uchar blue, uchar green, uchar red, uchar fourth = 0)
{
    uchar* p = b.DIBSectionBitsPtr() + y * b.BytesPerScanLine() + 4 * x;
    p[0] = blue;
    p[1] = green;
    p[2] = red;
    p[3] = fourth;
}

}  // namespace

TEST(BlendBitmap, NewObjectIsEmpty)
{
    Main2 b;
    EXPECT_EQ(b.Width(), 0);
    EXPECT_EQ(b.Height(), 0);
    EXPECT_EQ(b.BytesPerScanLine(), 0);
    EXPECT_EQ(b.hdc(), 0);
    EXPECT_EQ(b.hDib(), 0);
    EXPECT_EQ(b.DIBSectionBitsPtr(), nullptr);
    EXPECT_FALSE(b.UseDrawDib());
}

TEST(BlendBitmap, CreateFillsTheHeaderAndHoldsABitmap)
{
    Main2 b;
    ASSERT_TRUE(b.Create(3, 2));
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Height(), 2);
    EXPECT_EQ(b.BytesPerScanLine(), 12);
    EXPECT_EQ(b.header().biSizeImage, 24);
    EXPECT_EQ(b.header().biBitCount, 32);
    EXPECT_NE(b.hdc(), 0);
    EXPECT_NE(b.hDib(), 0);
    EXPECT_NE(b.DIBSectionBitsPtr(), nullptr);
    EXPECT_EQ(gdi::currentBitmap(b.hdc()), b.hDib());
}

TEST(BlendBitmap, FailedCreateEmptiesTheObjectButKeepsTheHeader)
{
    Main2 b;
    b.setUseDrawDib(true);
    ASSERT_TRUE(b.Create(4, 4));
    const auto oldDc = b.hdc();
    EXPECT_FALSE(b.Create(0, 5));
    EXPECT_EQ(b.hdc(), 0);
    EXPECT_EQ(b.hDib(), 0);
    EXPECT_EQ(b.DIBSectionBitsPtr(), nullptr);
    EXPECT_FALSE(b.UseDrawDib());  // not restored on the failing path
    EXPECT_EQ(b.Width(), 0);
    EXPECT_EQ(b.Height(), 5);
    EXPECT_FALSE(gdi::currentBitmap(oldDc));  // the old device context is gone
    EXPECT_FALSE(b.Create(2, -3));
}

TEST(BlendBitmap, DrawDibSwitchSurvivesCreate)
{
    Main2 b;
    b.setUseDrawDib(true);
    EXPECT_TRUE(b.UseDrawDib());
    ASSERT_TRUE(b.Create(2, 2));
    EXPECT_TRUE(b.UseDrawDib());
    b.setUseDrawDib(false);
    EXPECT_FALSE(b.UseDrawDib());
}

TEST(BlendBitmap, SavePictureWritesTheBitmapFileByteForByte)
{
    test::TempDir dir;
    Main2 b;
    ASSERT_TRUE(b.Create(3, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            setPixel(b, x, y, uchar(10 * x + y), uchar(20 + x), uchar(30 + y), uchar(40 + x + y));
    const QString path = dir.file("out.bmp");
    ASSERT_TRUE(b.SavePicture(path));

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 82);
    const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(qFromLittleEndian<quint32>(d + 2), 82u);
    EXPECT_EQ(qFromLittleEndian<quint32>(d + 6), 0u);
    EXPECT_EQ(qFromLittleEndian<quint32>(d + 10), 58u);
    EXPECT_EQ(qFromLittleEndian<quint32>(d + 14), 40u);  // biSize
    EXPECT_EQ(qFromLittleEndian<qint32>(d + 18), 3);     // biWidth
    EXPECT_EQ(qFromLittleEndian<qint32>(d + 22), 2);     // biHeight, bottom-up
    EXPECT_EQ(qFromLittleEndian<quint16>(d + 26), 1u);   // biPlanes
    EXPECT_EQ(qFromLittleEndian<quint16>(d + 28), 32u);  // biBitCount
    EXPECT_EQ(qFromLittleEndian<quint32>(d + 30), 0u);   // biCompression
    EXPECT_EQ(qFromLittleEndian<quint32>(d + 34), 24u);  // biSizeImage
    for (int i = 38; i < 58; ++i)
        EXPECT_EQ(d[i], 0) << "byte " << i;  // pels per metre, colours, the colour entry
    EXPECT_EQ(bytes.mid(58), QByteArray(reinterpret_cast<const char*>(b.DIBSectionBitsPtr()), 24));

    // Qt reads the file back as the same picture: memory row 0 is the bottom.
    const QImage read(path);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(qRed(read.pixel(2, 1)), 30);
    EXPECT_EQ(qBlue(read.pixel(2, 1)), 20);
    EXPECT_EQ(qRed(read.pixel(2, 0)), 31);
}

TEST(BlendBitmap, SaveFailuresGoToTheErrorLayer)
{
    test::FakeErrorReport::Installation fake;
    fake->answers = {rirIgnoreLine, rirIgnoreLine};
    test::TempDir dir;
    Main2 b;
    // Nothing to save from: a clear error instead of a read from nowhere.
    EXPECT_FALSE(b.SavePicture(dir.file("x.bmp")));
    ASSERT_TRUE(b.Create(2, 2));
    const QString missing = dir.file("no/such/folder/x.bmp");
    EXPECT_FALSE(b.SavePicture(missing));
    EXPECT_FALSE(QFile::exists(missing));
    ASSERT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(fake->questions[0].number, 91);
    EXPECT_EQ(fake->questions[1].number, 17);
    EXPECT_EQ(fake->questions[1].description, QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_EQ(fake->questions[1].project, QStringLiteral("QuilloBlend"));
    EXPECT_EQ(fake->questions[1].procedure, QStringLiteral("SavePicture"));
}

TEST(BlendBitmap, LoadAndPaintCopyBlocksWithoutStretching)
{
    QImage picture(4, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            picture.setPixel(x, y, qRgba(x * 10, y * 10, 7, 255));
    Target source(picture);

    Main2 b;
    ASSERT_TRUE(b.Create(2, 2));
    b.LoadPictureBlt(source.dc);  // top-left 2 × 2 block
    EXPECT_EQ(gdi::toImage(b.hdc()), picture.copy(0, 0, 2, 2));
    // Picture row 0 (top) is the last memory row.
    EXPECT_EQ(byteAt(b, 1, 1, 2), 10);
    EXPECT_EQ(byteAt(b, 1, 1, 1), 0);
    EXPECT_EQ(byteAt(b, 1, 0, 1), 10);

    b.LoadPictureBlt(source.dc, 2, 1);
    EXPECT_EQ(gdi::toImage(b.hdc()), picture.copy(2, 1, 2, 2));

    Target dest(5, 5, qRgba(1, 2, 3, 4));
    b.PaintPicture(dest.dc, 3, 3);  // clipped by the destination
    const QImage painted = dest.image();
    EXPECT_EQ(painted.pixel(3, 3), picture.pixel(2, 1));
    EXPECT_EQ(painted.pixel(4, 4), picture.pixel(3, 2));
    EXPECT_EQ(painted.pixel(2, 2), qRgba(1, 2, 3, 4));
}

TEST(BlendBitmap, CreateFromPictureAndHBitmapCopyThePicture)
{
    const QImage picture = Target::filled(3, 5, qRgba(9, 8, 7, 255));
    Main2 b;
    b.CreateFromPicture(picture);
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Height(), 5);
    EXPECT_EQ(gdi::toImage(b.hdc()), picture);

    // The caller's bitmap stays the caller's: undeleted and selected nowhere.
    const auto hbmp = gdi::createBitmap(picture);
    Main2 c;
    c.CreateFromHBitmap(hbmp);
    EXPECT_EQ(gdi::toImage(c.hdc()), picture);
    EXPECT_TRUE(gdi::deleteObject(hbmp));
}

TEST(BlendAlpha, OpacityTableRoundsHalvesToEven)
{
    const int expected[] = {26, 51, 77, 102, 128, 153, 178, 204, 229, 255};
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(Main2::sourceConstantAlpha(float(i) / 10.0f), expected[i - 1]) << i;
    EXPECT_EQ(Main2::sourceConstantAlpha(0.0f), 0);
}

TEST(BlendAlpha, MixesColourBytesAndKeepsTheBacksFourthByte)
{
    struct Case {
        float alpha;
        int back, front, mixed;
    } cases[] = {
        {0.5f, 100, 200, 150}, {0.5f, 200, 100, 150}, {0.1f, 0, 255, 26},
        {0.1f, 255, 0, 229},   {0.0f, 77, 200, 77},   {1.0f, 77, 200, 200},
    };
    for (const auto& c : cases) {
        Target back(2, 2, qRgba(c.back, c.back, c.back, 17));
        Target front(2, 2, qRgba(c.front, c.front, c.front, 250));
        Target dest(2, 2, 0);
        Main2 b;
        ASSERT_TRUE(b.Create(2, 2));
        b.AlphaBlend(dest.dc, 0, 0, back.dc, front.dc, c.alpha);
        const QRgb px = dest.image().pixel(1, 0);
        EXPECT_EQ(qRed(px), c.mixed) << c.alpha << " " << c.back << " " << c.front;
        EXPECT_EQ(qGreen(px), c.mixed);
        EXPECT_EQ(qBlue(px), c.mixed);
        EXPECT_EQ(qAlpha(px), 17);
    }
}

TEST(BlendAlpha, ReadsOnlyTheTopLeftBlocksAndDrawsAtThePoint)
{
    QImage backPicture = Target::filled(4, 4, qRgb(0, 0, 0));
    backPicture.setPixel(3, 3, qRgb(255, 255, 255));  // outside the 2 × 2 block
    Target back(backPicture);
    Target front(3, 3, qRgb(0, 0, 0));
    Target dest(4, 4, qRgb(1, 1, 1));
    Main2 b;
    ASSERT_TRUE(b.Create(2, 2));
    b.AlphaBlend(dest.dc, 1, 2, back.dc, front.dc, 0.5f);
    const QImage out = dest.image();
    EXPECT_EQ(out.pixel(0, 0), qRgb(1, 1, 1));
    EXPECT_EQ(out.pixel(1, 2), qRgb(0, 0, 0));
    EXPECT_EQ(out.pixel(2, 3), qRgb(0, 0, 0));
    EXPECT_EQ(out.pixel(3, 3), qRgb(1, 1, 1));
    EXPECT_EQ(out.pixel(3, 1), qRgb(1, 1, 1));
}

TEST(BlendAlpha, ForegroundIsCachedPerFrontTarget)
{
    Target back(2, 2, qRgb(0, 0, 0));
    Target frontA(2, 2, qRgb(100, 100, 100));
    Target frontB(2, 2, qRgb(200, 200, 200));
    Target dest(4, 4, 0);
    Main2 b;
    ASSERT_TRUE(b.Create(2, 2));
    b.AlphaBlend(dest.dc, 0, 0, back.dc, frontA.dc, 1.0f);
    const auto first = b.foregroundImage();
    ASSERT_TRUE(first);
    b.AlphaBlend(dest.dc, 0, 0, back.dc, frontA.dc, 0.5f);
    EXPECT_EQ(b.foregroundImage(), first);
    b.AlphaBlend(dest.dc, 0, 0, back.dc, frontB.dc, 1.0f);
    EXPECT_NE(b.foregroundImage(), first);
    EXPECT_EQ(qRed(dest.image().pixel(0, 0)), 200);

    ASSERT_TRUE(b.Create(3, 3));
    EXPECT_FALSE(b.foregroundImage());
    b.AlphaBlend(dest.dc, 0, 0, back.dc, frontB.dc, 1.0f);
    ASSERT_TRUE(b.foregroundImage());
    EXPECT_EQ(b.foregroundImage()->Width(), 3);
}

TEST(BlendAlpha, GuardsAgainstNoBitmapAndBadOpacity)
{
    test::FakeErrorReport::Installation fake;
    fake->answers = {rirIgnoreLine, rirIgnoreLine, rirIgnoreLine, rirIgnoreLine};
    Target t(2, 2, qRgb(9, 9, 9));
    Main2 empty;
    empty.AlphaBlend(t.dc, 0, 0, t.dc, t.dc, 0.5f);
    Main2 b;
    ASSERT_TRUE(b.Create(2, 2));
    for (float bad : {-0.1f, 1.01f, std::nanf("")})
        b.AlphaBlend(t.dc, 0, 0, t.dc, t.dc, bad);
    ASSERT_EQ(fake->questions.size(), 4);
    EXPECT_EQ(fake->questions[0].number, 91);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(fake->questions[i].number, 5);
    EXPECT_EQ(t.image().pixel(0, 0), qRgb(9, 9, 9));  // nothing drawn
}

TEST(BlendResample, SameSizeCopiesTheColourBytes)
{
    Main2 b;
    ASSERT_TRUE(b.Create(3, 2));
    for (int i = 0; i < 24; ++i)
        b.DIBSectionBitsPtr()[i] = uchar(i * 7);
    auto copy = b.Resample(2, 3);
    ASSERT_TRUE(copy);
    EXPECT_EQ(std::memcmp(copy->DIBSectionBitsPtr(), b.DIBSectionBitsPtr(), 24), 0);
}

TEST(BlendResample, HeightComesFirstAndBadSizesGiveNothing)
{
    Main2 b;
    ASSERT_TRUE(b.Create(40, 20));
    auto r = b.Resample(10, 20);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Width(), 20);
    EXPECT_EQ(r->Height(), 10);
    EXPECT_FALSE(b.Resample(0, 10));
    EXPECT_FALSE(b.Resample(10, -1));
    test::FakeErrorReport::Installation fake;
    fake->answers = {rirIgnoreLine};
    Main2 empty;
    EXPECT_FALSE(empty.Resample(2, 2));
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 91);
}

TEST(BlendResample, HalvingTakesRoundedMeans)
{
    Main2 b;
    ASSERT_TRUE(b.Create(4, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            setPixel(b, x, y, 99, 99, 99, 200);
    setPixel(b, 0, 0, 1, 2, 3, 200);
    // Blue 10 and 13 give 11.5 -> 12; green 10 and 11 give 10.5 -> 10.
    setPixel(b, 1, 0, 10, 10, 50, 200);
    setPixel(b, 2, 0, 13, 11, 60, 200);
    auto r = b.Resample(2, 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(byteAt(*r, 0, 0, 0), 1);
    EXPECT_EQ(byteAt(*r, 0, 0, 1), 2);
    EXPECT_EQ(byteAt(*r, 0, 0, 2), 3);
    EXPECT_EQ(byteAt(*r, 1, 0, 0), 12);
    EXPECT_EQ(byteAt(*r, 1, 0, 1), 10);
    // Target row 0 lies on source row 0 (dy = 0), so row 1 adds nothing.
    EXPECT_EQ(byteAt(*r, 1, 0, 2), 55);
    EXPECT_EQ(byteAt(*r, 1, 0, 3), 0);  // the fourth byte is the fresh bitmap's
}

TEST(BlendResample, DoublingInterpolatesAcross)
{
    Main2 b;
    ASSERT_TRUE(b.Create(2, 2));
    for (int y = 0; y < 2; ++y) {
        setPixel(b, 0, y, 0, 0, 0);
        setPixel(b, 1, y, 255, 255, 255);
    }
    auto r = b.Resample(4, 4);
    ASSERT_TRUE(r);
    const int expected[] = {0, 64, 128, 191};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(byteAt(*r, x, y, c), expected[x]) << x << "," << y;
}

TEST(BlendResample, OnePixelSourcesStayInside)
{
    Main2 b;
    ASSERT_TRUE(b.Create(1, 1));
    setPixel(b, 0, 0, 40, 50, 60);
    auto r = b.Resample(3, 5);
    ASSERT_TRUE(r);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(byteAt(*r, x, y, 2), 60);
}

TEST(BlendRandom, ColourBytesArePremultiplied)
{
    for (bool gray : {false, true}) {
        Main2 b;
        ASSERT_TRUE(b.Create(16, 16));
        b.RandomiseBits(gray);
        bool varied = false;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                for (int c = 0; c < 3; ++c)
                    EXPECT_LE(byteAt(b, x, y, c), byteAt(b, x, y, 3));
                if (gray) {
                    EXPECT_EQ(byteAt(b, x, y, 0), byteAt(b, x, y, 1));
                    EXPECT_EQ(byteAt(b, x, y, 1), byteAt(b, x, y, 2));
                }
                varied = varied || byteAt(b, x, y, 3) != byteAt(b, 0, 0, 3);
            }
        EXPECT_TRUE(varied);
    }
    test::FakeErrorReport::Installation fake;
    fake->answers = {rirIgnoreLine};
    Main2 empty;
    empty.RandomiseBits();
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 91);
}

TEST(BlendFactory, CreatesByProgIdAndClassId)
{
    ObjectFactory factory;
    registerQuilloBlend(factory);
    auto a = factory.createAs<IMain2>("QuilloBlend.Main2");
    auto b = factory.createAs<IMain2>("{2064E883-EC62-47C9-89A3-A599200DB148}");
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_NE(a, b);
}

}  // namespace quillo::blend
