// The key checksum against zlib's crc32.
#include "references/controller/GlobalVariables.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>
#include <zlib.h>

using namespace quillo::reference;

TEST(GlobalVariablesChecksum, Crc32IsZlibsCrc32AsASignedNumber)
{
    GlobalVariables::InitializeCRC32Tables();
    EXPECT_EQ(GlobalVariables::Crc32(QByteArray()), 0);
    EXPECT_EQ(GlobalVariables::Crc32(QByteArray("123456789")), qint32(0xCBF43926u));
    QRandomGenerator random(20261218);
    // Lengths around the old 16-bit byte limit included: the whole buffer counts.
    for (const int length : {1, 2, 3, 255, 256, 1000, 32767, 32768, 40000}) {
        QByteArray buffer(length, Qt::Uninitialized);
        for (char& byte : buffer)
            byte = char(random.bounded(256));
        const uLong expected =
            crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(buffer.constData()), uInt(buffer.size()));
        EXPECT_EQ(GlobalVariables::Crc32(buffer), qint32(quint32(expected))) << length;
    }
}
