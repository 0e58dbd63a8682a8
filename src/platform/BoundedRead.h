#pragma once

#include <QByteArray>
#include <QtGlobal>

class QIODevice;

// The bytes of an open device, at most `limit` + 1 of them, so that the caller
// tells one over its limit by the size. Room is made for the size the device
// reports; whatever a device that reports no size, or a file that grew since,
// still holds is read on in pieces. Never room for the whole limit at once: that
// would be new memory, and its first touch a cost, on every read.
QByteArray ReadBounded(QIODevice &device, qint64 limit);
