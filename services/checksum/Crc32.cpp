#include "services/checksum/Crc32.h"

#include <array>

namespace quillo::checksum {

namespace {

// Entry i is i shifted right eight times, XOR-ed with the polynomial after
// each shift that dropped a 1 bit.
constexpr std::array<quint32, 256> makeTable()
{
    std::array<quint32, 256> table{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1u) ? (value >> 1) ^ kCrc32Polynomial : value >> 1;
        table[i] = value;
    }
    return table;
}

constexpr std::array<quint32, 256> kTable = makeTable();

}  // namespace

quint32 crc32(const QByteArray& buffer)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : buffer)
        crc = (crc >> 8) ^ kTable[(crc ^ quint8(byte)) & 0xFFu];
    return ~crc;
}

qint32 crc32Signed(const QByteArray& buffer) { return qint32(crc32(buffer)); }

}  // namespace quillo::checksum
