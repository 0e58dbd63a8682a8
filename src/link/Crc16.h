#pragma once

#include <QByteArray>

// CRC-16/X-25 (reflected polynomial 0x8408, initial value 0xFFFF, final xor
// 0xFFFF) that guards text lines of the instrument protocol:
// "123456789" gives 0x906E, nothing gives 0. Depends on Qt Core only, so the
// instrument simulator builds it too.
quint16 Crc16Text(const QByteArray &bytes);
