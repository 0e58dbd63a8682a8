#pragma once

#include "document/TransferLogIdentity.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

// ImportTransferLog: converts an instrument's transfer log (the answers to the
// header, structure and result requests, section by section) into a document
// text (version 3) that the document reader reads.
namespace TransferLog {

// Larger logs are refused: no instrument memory comes near this, and the split
// of the inspection lines must keep the document within what the reader takes.
inline constexpr qint64 MaxLogSize = 16 * 1024 * 1024;

// First numbers handed out: to structure records without a number, and to results.
inline constexpr qint64 FirstUnnumberedItemId = 10000;
inline constexpr qint64 FirstResultId = 5000;

// The name a mark-up row gives its result: the text of its first run when the
// row is a name row, else empty.
using NameRowReader = std::function<QString(const QString &row)>;

struct Conversion
{
    QByteArray document;           // windows-1252 text, CR LF lines
    TransferLogIdentity identity;  // the identity lines the log held
    int structureItems = 0;
    int results = 0;
};

// The document text of a log held in memory.
Conversion convert(QByteArrayView log, const NameRowReader &nameRow);

struct ImportResult
{
    bool logRead = false;  // false: the log could not be read (or is too large); only the header was written
    bool documentWritten = false;
    TransferLogIdentity identity;
};

// Reads the log file and writes its document into `document`, which is open for writing.
ImportResult importFile(const QString &logPath, QIODevice &document, const NameRowReader &nameRow);

}
