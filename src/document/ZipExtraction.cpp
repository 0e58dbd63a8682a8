/*
 * Unpacks an archive in two passes. plan() maps each stored name to a place in the staging folder
 * and adds up the declared sizes; writePlanned() then makes folders and files in archive order and
 * counts the bytes that really come out. A refused name is listed and skipped, while a crossed
 * bound or a failed read or write ends the extraction through fail(). Files written by then stay
 * in the staging folder, so clearing it is up to the caller.
 */
#include "document/ZipExtraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <memory>

namespace ZipExtraction {

namespace {

struct ZipCloser
{
    // zip_discard() frees the archive without trying to save it, and unlike zip_close() it cannot
    // fail and leave the handle open.
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

enum class EntryKind { File, Folder, Refused };

// Where an accepted entry goes, relative to the staging folder.
struct EntryTarget
{
    EntryKind kind = EntryKind::Refused;
    QString relativePath;
};

bool IsDriveLetter(const QString &name)
{
    // Catches "C:/a" as well as "C:a", which is relative to a drive's current folder.
    return name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter();
}

// The file type stored for entries made on Unix; others count as regular entries.
mode_t StoredFileType(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 || system != ZIP_OPSYS_UNIX)
        return 0;
    // Unix archives keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, and masking
    // leaves 0xA000, a symbolic link.
    return mode_t(attributes >> 16) & S_IFMT;
}

// Decides by name and type where an entry goes; a default EntryTarget means refused. The
// document's name and its folder's name are returned as the caller spells them, whatever case the
// archive uses.
EntryTarget TargetOf(const QString &storedName, mode_t fileType, const QString &documentName)
{
    QString name = storedName;
    // This has to come before the checks below, or "..\a" would pass as one harmless-looking part.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.size() > MaxPathLength || name.startsWith(QLatin1Char('/')) || IsDriveLetter(name)
        || name.contains(QChar(0)))
        return {};
    const bool folderEntry = name.endsWith(QLatin1Char('/'));
    // Without this the split would end in an empty part and refuse each folder entry. Just one
    // slash goes, so "a//" is still refused.
    if (folderEntry)
        name.chop(1);
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return {};
    }
    const bool folderType = fileType == S_IFDIR;
    const bool regularType = fileType == 0 || fileType == S_IFREG;
    const QString folderName = QLatin1Char('.') + documentName + QLatin1String("_data");
    if (parts.size() == 1 && parts.first().compare(documentName, Qt::CaseInsensitive) == 0) {
        if (folderEntry || !regularType)
            return {};
        return {EntryKind::File, documentName};
    }
    if (parts.first().compare(folderName, Qt::CaseInsensitive) != 0)
        return {};
    // For the document "a.kvd", the stored name ".A.KVD_data\p\1.jpg" becomes
    // ".a.kvd_data/p/1.jpg"; the parts below the folder keep their case.
    QStringList inside = parts.mid(1);
    inside.prepend(folderName);
    const QString relative = inside.join(QLatin1Char('/'));
    if (folderEntry || folderType)
        return {EntryKind::Folder, relative};
    // A single part here is the attachment folder's own name, which must not be taken by a file.
    if (!regularType || parts.size() < 2)
        return {};
    return {EntryKind::File, relative};
}

// An entry planned for writing.
struct PlannedEntry
{
    zip_uint64_t index = 0;
    EntryTarget target;
    QString storedName;
    qint64 compressedSize = 0;
};

// Both bounds must be crossed. With 100000 compressed bytes, 20000000 unpacked bytes pass and one
// more does not. An unknown compressed size counts as 0, which leaves FreeEntryBytes as the limit.
bool OverCompressed(qint64 size, qint64 compressedSize)
{
    return size > FreeEntryBytes && size > compressedSize * MaxCompressionRatio;
}

class Extractor
{
public:
    Extractor(zip_t *archive, const QString &documentName, const QString &stagingFolder, const Progress &progress)
        : m_archive(archive), m_documentName(documentName), m_staging(stagingFolder), m_progress(progress)
    {
    }

    Result run()
    {
        if (plan() && writePlanned())
            m_result.ok = true;
        return std::move(m_result);
    }

private:
    // Returns false so that a caller can record the failure and leave in one statement. A later
    // call overwrites an earlier one, which is why plan() checks for None first.
    bool fail(Failure failure, const QString &subject = QString())
    {
        m_result.ok = false;
        m_result.failure = failure;
        m_result.subject = subject;
        return false;
    }

    // Checks every entry's name and declared sizes before anything is written.
    bool plan()
    {
        const zip_int64_t count = zip_get_num_entries(m_archive, 0);
        if (count < 0)
            return fail(Failure::NotAnArchive);
        if (count > MaxEntries)
            return fail(Failure::TooManyEntries, QString::number(count));
        for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
            zip_stat_t stat;
            zip_stat_init(&stat);
            if (zip_stat_index(m_archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
                return fail(Failure::NotAnArchive);
            PlannedEntry entry{index, {}, QString::fromUtf8(stat.name), 0};
            entry.target = TargetOf(entry.storedName, StoredFileType(m_archive, index), m_documentName);
            if (entry.target.kind == EntryKind::Refused) {
                // A refused entry is no failure: the extraction can still end with ok set.
                m_result.refused.append(entry.storedName);
                continue;
            }
            if (entry.target.kind == EntryKind::File) {
                entry.compressedSize = (stat.valid & ZIP_STAT_COMP_SIZE) ? qint64(std::min<zip_uint64_t>(stat.comp_size, MaxTotalBytes)) : 0;
                // The cap of one above MaxTotalBytes still trips the total check, while the cast
                // and the sum over at most 10000 entries stay well within qint64. A missing size
                // counts as 0 and is left to the checks in writeFile().
                const qint64 size = (stat.valid & ZIP_STAT_SIZE) ? qint64(std::min<zip_uint64_t>(stat.size, MaxTotalBytes + 1)) : 0;
                // The first entry over a bound stops the extraction; the rest are still
                // looked at, so that every refused name is listed.
                if (OverCompressed(size, entry.compressedSize) && m_result.failure == Failure::None)
                    fail(Failure::OverCompressed, entry.storedName);
                m_plannedBytes += size;
                if (m_plannedBytes > MaxTotalBytes && m_result.failure == Failure::None)
                    fail(Failure::TooLarge);
            }
            m_planned.append(entry);
        }
        return m_result.failure == Failure::None;
    }

    bool writePlanned()
    {
        for (const PlannedEntry &entry : std::as_const(m_planned)) {
            if (entry.target.kind == EntryKind::Folder) {
                if (!QDir(m_staging).mkpath(entry.target.relativePath))
                    return fail(Failure::FolderNotMade, entry.target.relativePath);
                continue;
            }
            if (!writeFile(entry))
                return false;
            // An exact comparison is enough, as TargetOf() returns m_documentName itself for the
            // document.
            if (entry.target.relativePath == m_documentName)
                m_result.hasDocument = true;
        }
        return true;
    }

    bool writeFile(const PlannedEntry &entry)
    {
        const QString &relativePath = entry.target.relativePath;
        const QString path = m_staging + QLatin1Char('/') + relativePath;
        // An archive need not list its folders, so each file's folder is made here. For the
        // document the path is ".", the staging folder itself.
        const QString folder = QFileInfo(relativePath).path();
        if (!QDir(m_staging).mkpath(folder))
            return fail(Failure::FolderNotMade, folder);
        std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(m_archive, entry.index, 0));
        if (!file)
            return fail(Failure::DamagedEntry, entry.storedName);
        QFile out(path);
        // When two entries map to the same path, the later one replaces the earlier.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return fail(Failure::FileNotWritten, relativePath);
        out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                           | QFileDevice::ReadOther);
        char buffer[64 * 1024];
        qint64 entryBytes = 0;
        for (;;) {
            // Asked before each read, so a cancel takes effect within one 64 KiB block and an
            // empty file is reported too. The count runs on across entries.
            if (m_progress && !m_progress(m_totalBytes, m_plannedBytes))
                return fail(Failure::Cancelled);
            const zip_int64_t read = zip_fread(file.get(), buffer, sizeof buffer);
            if (read < 0)
                return fail(Failure::DamagedEntry, entry.storedName);
            if (read == 0)
                break;
            // The declared sizes were checked already; these hold against sizes that lie.
            entryBytes += read;
            m_totalBytes += read;
            if (OverCompressed(entryBytes, entry.compressedSize))
                return fail(Failure::OverCompressed, entry.storedName);
            if (m_totalBytes > MaxTotalBytes)
                return fail(Failure::TooLarge);
            if (out.write(buffer, read) != read)
                return fail(Failure::FileNotWritten, relativePath);
        }
        // QFile buffers its writes; flushing here makes a full disk show as a failure instead of
        // passing unnoticed when the file closes.
        if (!out.flush())
            return fail(Failure::FileNotWritten, relativePath);
        return true;
    }

    zip_t *m_archive;
    QString m_documentName;
    QString m_staging;
    // A reference: the callback must live until run() returns.
    const Progress &m_progress;
    Result m_result;
    QList<PlannedEntry> m_planned;
    qint64 m_plannedBytes = 0;
    qint64 m_totalBytes = 0;
};

Result NotAnArchive()
{
    Result result;
    result.failure = Failure::NotAnArchive;
    return result;
}

}

Result extractFile(const QString &archivePath, const QString &documentName, const QString &stagingFolder,
                   const Progress &progress)
{
    int code = 0;
    ZipArchive archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code));
    if (!archive)
        return NotAnArchive();
    return Extractor(archive.get(), documentName, stagingFolder, progress).run();
}

Result extractBytes(const QByteArray &bytes, const QString &documentName, const QString &stagingFolder,
                    const Progress &progress)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It is not copied either, so `bytes` has to stay
    // unchanged until the archive is closed.
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return NotAnArchive();
    }
    ZipArchive archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!archive) {
        // An archive that opened owns its source; after a failed open the source still belongs to
        // the caller and has to be freed here.
        zip_source_free(source);
        return NotAnArchive();
    }
    return Extractor(archive.get(), documentName, stagingFolder, progress).run();
}

}
