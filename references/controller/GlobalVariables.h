#pragma once
// GlobalVariables: the reference library's module-wide state. For now it
// holds the checksum the reference keys are made with: the standard CRC-32
// (reflected polynomial 0xEDB88320, register preset to all ones, result
// complemented; the CRC of zlib and PNG), read as a signed 32-bit number.
//
//     GlobalVariables::InitializeCRC32Tables();          // once, at library start
//     GlobalVariables::Crc32(QByteArray("123456789"));   // -873187034 (0xCBF43926)
//
// The table lives in the library's context. Crc32 fills it itself when the
// library start has not yet, so a checksum is never taken over an empty
// table. The whole buffer is covered, whatever its length.
#include <QByteArray>

namespace quillo::reference::GlobalVariables {

inline constexpr quint32 kCrc32Polynomial = 0xEDB88320u;

// Fills the 256-entry table: entry i is i shifted right eight times, XOR-ed
// with the polynomial after each shift that dropped a 1 bit.
void InitializeCRC32Tables();
// The CRC-32 of every byte of `buffer`, as a signed integer (0 for no bytes).
qint32 Crc32(const QByteArray& buffer);

}  // namespace quillo::reference::GlobalVariables
