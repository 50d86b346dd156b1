#pragma once
// The standard CRC-32 of a run of bytes: the reflected polynomial 0xEDB88320,
// the register preset to all ones and the result complemented, which is the
// checksum of zlib and PNG. The reference library makes its record keys with
// it, read as a signed 32-bit number.
//
//     quillo::checksum::crc32(QByteArray("123456789"));         // 0xCBF43926
//     quillo::checksum::crc32Signed(QByteArray("123456789"));   // -873187034
//
// The whole buffer is covered, whatever its length; no bytes give 0. The
// table of the 256 byte values is built when the program is compiled, so
// there is nothing to start first.
#include <QByteArray>
#include <QtGlobal>

namespace quillo::checksum {

inline constexpr quint32 kCrc32Polynomial = 0xEDB88320u;

quint32 crc32(const QByteArray& buffer);
// The same checksum's 32 bits read as a signed number.
qint32 crc32Signed(const QByteArray& buffer);

}  // namespace quillo::checksum
