#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QVarLengthArray>

// Stored result lines of six visual-inspection codes carry their check marks as
// one fixed-width text in field 4; a transfer log's import stores them as one
// line per group of marks: the first four fields, the group, ";" and the
// group's number and ";". The code must match as a whole ("301" is no "30");
// every other line is stored unchanged.

// One line as stored, viewing the bytes of the line it came from.
struct TransferLogStoredLine
{
    QByteArrayView head;   // the whole line, or a split line's first four fields with their ";"
    QByteArrayView marks;  // a split line's group of marks
    int group = 0;         // a split line's group number (from 1); 0: the line is stored unchanged

    QByteArray text() const;
};

// At most eight groups a line.
using TransferLogStoredLines = QVarLengthArray<TransferLogStoredLine, 8>;

// The lines `line` is stored as; they view `line`'s bytes.
TransferLogStoredLines SplitTransferLogLineViews(QByteArrayView line);

// The same as texts.
QList<QByteArray> SplitTransferLogLine(const QByteArray &line);
