#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <zip.h>

// Writes small zip archives for tests, with the Unix file type and permissions
// of each entry (so links and executables can be stored).
namespace ZipBuilder {

struct Entry
{
    QByteArray name;
    QByteArray content;
    quint32 mode = 0100644;  // regular file, rw-r--r--
};

inline constexpr quint32 SymLink = 0120777;
inline constexpr quint32 Executable = 0100755;

inline bool write(const QString &path, const QList<Entry> &entries)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const Entry &entry : entries) {
        zip_source_t *source = zip_source_buffer(archive, entry.content.constData(), zip_uint64_t(entry.content.size()), 0);
        const zip_int64_t index = source ? zip_file_add(archive, entry.name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, zip_uint32_t(entry.mode) << 16);
    }
    return zip_close(archive) == 0;
}

}
