/*
 * Computes the CRC a byte at a time with a table built at compile time.
 */
#include "link/Crc16.h"

#include <array>

namespace {

constexpr std::array<quint16, 256> makeTable()
{
    std::array<quint16, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned crc = i;
        // Eight shifts, lowest bit first, give the effect of one whole byte, so Crc16Text needs
        // one lookup per byte.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0x8408 : crc >> 1;
        table[i] = static_cast<quint16>(crc);
    }
    return table;
}

constexpr std::array<quint16, 256> kTable = makeTable();
static_assert(kTable[1] == 0x1189);

}

quint16 Crc16Text(const QByteArray &bytes)
{
    quint16 crc = 0xFFFF;
    for (char c : bytes)
        crc = static_cast<quint16>(kTable[(crc ^ static_cast<quint8>(c)) & 0xFF] ^ (crc >> 8));
    return crc ^ 0xFFFF;
}
