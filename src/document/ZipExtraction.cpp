#include "document/ZipExtraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <zip.h>

#include <memory>

namespace ZipExtraction {

namespace {

struct ZipCloser
{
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

QString ErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

bool IsDriveLetter(const QString &name)
{
    return name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter();
}

// The file type stored for entries made on Unix; others count as regular entries.
mode_t StoredFileType(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 || system != ZIP_OPSYS_UNIX)
        return 0;
    return mode_t(attributes >> 16) & S_IFMT;
}

EntryTarget TargetOf(const QString &storedName, mode_t fileType, const QString &documentName)
{
    QString name = storedName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.size() > MaxPathLength || name.startsWith(QLatin1Char('/')) || IsDriveLetter(name)
        || name.contains(QChar(0)))
        return {};
    const bool folderEntry = name.endsWith(QLatin1Char('/'));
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
    QStringList inside = parts.mid(1);
    inside.prepend(folderName);
    const QString relative = inside.join(QLatin1Char('/'));
    if (folderEntry || folderType)
        return {EntryKind::Folder, relative};
    if (!regularType || parts.size() < 2)
        return {};
    return {EntryKind::File, relative};
}

class Extractor
{
public:
    Extractor(zip_t *archive, const QString &documentName, const QString &stagingFolder)
        : m_archive(archive), m_documentName(documentName), m_staging(stagingFolder)
    {
    }

    Result run()
    {
        const zip_int64_t count = zip_get_num_entries(m_archive, 0);
        if (count < 0 || count > MaxEntries)
            return fail(QStringLiteral("too many entries (%1)").arg(count));
        for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
            if (!extractEntry(index))
                return std::move(m_result);
        }
        m_result.ok = true;
        return std::move(m_result);
    }

private:
    Result fail(const QString &error)
    {
        m_result.ok = false;
        m_result.error = error;
        return std::move(m_result);
    }

    bool extractEntry(zip_uint64_t index)
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(m_archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            fail(QString::fromUtf8(zip_strerror(m_archive)));
            return false;
        }
        const QString storedName = QString::fromUtf8(stat.name);
        const EntryTarget target = TargetOf(storedName, StoredFileType(m_archive, index), m_documentName);
        switch (target.kind) {
        case EntryKind::Refused:
            m_result.refused.append(storedName);
            return true;
        case EntryKind::Folder:
            if (!QDir(m_staging).mkpath(target.relativePath)) {
                fail(QStringLiteral("cannot create %1").arg(target.relativePath));
                return false;
            }
            return true;
        case EntryKind::File:
            break;
        }
        if (!writeFile(index, target.relativePath))
            return false;
        if (target.relativePath == m_documentName)
            m_result.hasDocument = true;
        return true;
    }

    bool writeFile(zip_uint64_t index, const QString &relativePath)
    {
        const QString path = m_staging + QLatin1Char('/') + relativePath;
        if (!QDir(m_staging).mkpath(QFileInfo(relativePath).path())) {
            fail(QStringLiteral("cannot create the folder of %1").arg(relativePath));
            return false;
        }
        std::unique_ptr<zip_file_t, ZipFileCloser> entry(zip_fopen_index(m_archive, index, 0));
        if (!entry) {
            fail(QString::fromUtf8(zip_strerror(m_archive)));
            return false;
        }
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            fail(out.errorString());
            return false;
        }
        out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                           | QFileDevice::ReadOther);
        char buffer[64 * 1024];
        for (;;) {
            const zip_int64_t read = zip_fread(entry.get(), buffer, sizeof buffer);
            if (read < 0) {
                fail(QString::fromUtf8(zip_file_strerror(entry.get())));
                return false;
            }
            if (read == 0)
                break;
            m_totalBytes += read;
            if (m_totalBytes > MaxTotalBytes) {
                fail(QStringLiteral("larger than %1 bytes").arg(MaxTotalBytes));
                return false;
            }
            if (out.write(buffer, read) != read) {
                fail(out.errorString());
                return false;
            }
        }
        if (!out.flush()) {
            fail(out.errorString());
            return false;
        }
        return true;
    }

    zip_t *m_archive;
    QString m_documentName;
    QString m_staging;
    Result m_result;
    qint64 m_totalBytes = 0;
};

Result Failed(const QString &error)
{
    Result result;
    result.error = error;
    return result;
}

}

Result extractFile(const QString &archivePath, const QString &documentName, const QString &stagingFolder)
{
    int code = 0;
    ZipArchive archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code));
    if (!archive)
        return Failed(ErrorText(code));
    return Extractor(archive.get(), documentName, stagingFolder).run();
}

Result extractBytes(const QByteArray &bytes, const QString &documentName, const QString &stagingFolder)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        const QString text = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return Failed(text);
    }
    ZipArchive archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        zip_source_free(source);
        const QString text = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return Failed(text);
    }
    zip_error_fini(&error);
    return Extractor(archive.get(), documentName, stagingFolder).run();
}

}
