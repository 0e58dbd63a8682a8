#pragma once

#include <QByteArray>

// "\xHH" in a text of the simulator's files stands for the byte HH, so that a
// memory line or an identity text can carry bytes that would otherwise end its
// line (LF, CR).
QByteArray WithByteEscapes(const QByteArray &text);
