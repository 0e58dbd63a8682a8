#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Extraction of a zipped document's entries into a staging folder. Only
// regular files that are the document itself or lie inside its attachment
// folder are written ("\" counts as "/"); absolute paths, drive letters, ".."
// and "." parts, links, devices and every other name are refused and listed.
// Files are written without execute permission; sizes, counts and compression
// ratios are bounded, and the archive is checked against them before anything is
// written.
namespace ZipExtraction {

inline constexpr qint64 MaxTotalBytes = qint64(1) << 30;  // uncompressed, all entries together
inline constexpr int MaxEntries = 10000;
inline constexpr int MaxPathLength = 1024;
// An entry that unpacks to more than this many times its compressed size, and to more
// than FreeEntryBytes, is no document or attachment but a zip bomb.
inline constexpr qint64 MaxCompressionRatio = 200;
inline constexpr qint64 FreeEntryBytes = qint64(16) << 20;

// What stopped an extraction; the texts shown for them come from the language files.
enum class Failure {
    None,
    NotAnArchive,     // not a zip archive, or its directory is damaged
    TooManyEntries,   // subject: the number of entries
    TooLarge,         // all entries together unpack to more than MaxTotalBytes
    OverCompressed,   // subject: the entry that unpacks to too much for its size
    DamagedEntry,     // subject: the entry that could not be read
    FolderNotMade,    // subject: the folder, relative to the staging folder
    FileNotWritten,   // subject: the file, relative to the staging folder
    Cancelled,        // the progress callback asked to stop
};

struct Result
{
    bool ok = false;           // every accepted entry was written whole
    bool hasDocument = false;  // the document's own entry was among them
    QStringList refused;       // names of the entries not extracted, as stored
    Failure failure = Failure::None;
    QString subject;           // the entry, file or count the failure names
};

// Called while entries are written with the bytes written so far and the bytes of all
// accepted entries; returning false cancels the extraction.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// Extracts the archive file `archivePath`. `documentName` is the document's
// file name without folder; the document lands in stagingFolder/documentName,
// its attachments in stagingFolder/.<documentName>_data.
Result extractFile(const QString &archivePath, const QString &documentName, const QString &stagingFolder,
                   const Progress &progress = {});

// The same for an archive held in memory.
Result extractBytes(const QByteArray &archive, const QString &documentName, const QString &stagingFolder,
                    const Progress &progress = {});

}
