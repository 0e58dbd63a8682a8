#pragma once

#include <QByteArray>
#include <QList>

// Stored result lines of six visual-inspection codes carry their check marks as
// one fixed-width text in field 4; a transfer log's import stores them as one
// line per group of marks: the first four fields, the group, ";" and the
// group's number and ";". The code must match as a whole ("301" is no "30");
// every other line comes back unchanged.
QList<QByteArray> SplitTransferLogLine(const QByteArray &line);
