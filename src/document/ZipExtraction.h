#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Extraction of a zipped document's entries into a staging folder. Only
// regular files that are the document itself or lie inside its attachment
// folder are written ("\" counts as "/"); absolute paths, drive letters, ".."
// and "." parts, links, devices and every other name are refused and listed.
// Files are written without execute permission; sizes and counts are bounded.
namespace ZipExtraction {

inline constexpr qint64 MaxTotalBytes = qint64(1) << 30;  // uncompressed, all entries together
inline constexpr int MaxEntries = 10000;
inline constexpr int MaxPathLength = 1024;

struct Result
{
    bool ok = false;           // every accepted entry was written whole
    bool hasDocument = false;  // the document's own entry was among them
    QStringList refused;       // names of the entries not extracted, as stored
    QString error;             // what stopped the extraction (when not ok)
};

// Extracts the archive file `archivePath`. `documentName` is the document's
// file name without folder; the document lands in stagingFolder/documentName,
// its attachments in stagingFolder/.<documentName>_data.
Result extractFile(const QString &archivePath, const QString &documentName, const QString &stagingFolder);

// The same for an archive held in memory.
Result extractBytes(const QByteArray &archive, const QString &documentName, const QString &stagingFolder);

}
