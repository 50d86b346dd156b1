// The checksum against its published check values and against zlib's crc32.
#include "services/checksum/Crc32.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>
#include <zlib.h>

using namespace quillo;

TEST(Crc32, GivesThePublishedCheckValues)
{
    struct Case {
        QByteArray bytes;
        quint32 expected;
    };
    const Case cases[] = {
        {QByteArray(), 0u},
        {QByteArray("a"), 0xE8B7BE43u},
        {QByteArray("123456789"), 0xCBF43926u},
        {QByteArray("The quick brown fox jumps over the lazy dog"), 0x414FA339u},
        {QByteArray(32, '\0'), 0x190A55ADu},
        {QByteArray(32, '\xFF'), 0xFF6CAB0Bu},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checksum::crc32(c.bytes), c.expected) << c.bytes.toHex().constData();
    EXPECT_EQ(checksum::crc32Signed(QByteArray("123456789")), -873187034);
}

TEST(Crc32, IsZlibsCrc32AsASignedNumber)
{
    EXPECT_EQ(checksum::crc32Signed(QByteArray()), 0);
    EXPECT_EQ(checksum::crc32Signed(QByteArray("123456789")), qint32(0xCBF43926u));
    QRandomGenerator random(20261218);
    // Lengths around the old 16-bit byte limit included: the whole buffer counts.
    for (const int length : {1, 2, 3, 255, 256, 1000, 32767, 32768, 40000}) {
        QByteArray buffer(length, Qt::Uninitialized);
        for (char& byte : buffer)
            byte = char(random.bounded(256));
        const uLong expected =
            crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(buffer.constData()), uInt(buffer.size()));
        EXPECT_EQ(checksum::crc32Signed(buffer), qint32(quint32(expected))) << length;
    }
}
