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

    // Hands the line's text to `out` piece by piece: the head, then for a split
    // line its marks, ";", the group number (as a qint64) and ";".
    template <typename Out>
    void writeTo(Out &out) const
    {
        out.append(head);
        if (group > 0) {
            out.append(marks);
            out.append(QByteArrayView(";"));
            out.append(qint64(group));
            out.append(QByteArrayView(";"));
        }
    }

    QByteArray text() const;
};

// At most eight groups a line.
using TransferLogStoredLines = QVarLengthArray<TransferLogStoredLine, 8>;

// The lines `line` is stored as; they view `line`'s bytes.
TransferLogStoredLines SplitTransferLogLineViews(QByteArrayView line);

// The same as texts.
QList<QByteArray> SplitTransferLogLine(const QByteArray &line);
