/*
 * Reads the reported size plus one byte first, then pieces of up to 1 MiB until nothing more comes
 * or limit + 1 bytes are held.
 */
#include "platform/BoundedRead.h"

#include <QIODevice>

namespace {

constexpr qint64 PieceSize = 1024 * 1024;

}

QByteArray ReadBounded(QIODevice &device, qint64 limit)
{
    const qint64 reported = qBound<qint64>(0, device.size() - device.pos(), limit);
    QByteArray bytes = device.read(reported + 1);
    while (bytes.size() <= limit) {
        const QByteArray more = device.read(qMin(PieceSize, limit + 1 - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    return bytes;
}
