#pragma once

#include <QByteArray>
#include <QString>

class StructureDocument;

// How reading a document ended.
struct DocumentReadResult
{
    bool ok = true;
    QString error;       // what stopped the reading (a number that is none, a file error)
    int lineNumber = 0;  // 1-based line of the failure, 0 when not tied to a line
};

// ReadDocument: fills an empty document from a document file (every version,
// the old format without a "Version" line included). A failure stops reading;
// the document keeps what was read up to there, with its tree complete.
class DocumentReader
{
public:
    static constexpr qint64 MaxFileSize = 256 * 1024 * 1024;

    static DocumentReadResult readFile(StructureDocument &document, const QString &path);
    static DocumentReadResult readBytes(StructureDocument &document, const QByteArray &bytes);
};
