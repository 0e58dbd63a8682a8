// Feeds arbitrary bytes as a zipped document to the extraction: it must end,
// never crash, and write nothing but regular files without execute permission
// inside its staging folder, under the document's name or its attachment folder.
#include "document/ZipExtraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::size_t MaxInputSize = 1024 * 1024;
const QString DocumentName = QStringLiteral("Site.KVD");

void CheckStaged(const QString &sandbox, const QString &staging)
{
    if (QDir(sandbox).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size() != 1)
        std::abort();  // something was written beside the staging folder
    QDirIterator entries(staging, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    const QString folder = QLatin1Char('.') + DocumentName + QLatin1String("_data");
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString relative = QDir(staging).relativeFilePath(entry.filePath());
        if (entry.isSymLink() || (!entry.isFile() && !entry.isDir()))
            std::abort();
        if (entry.isFile() && (entry.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther)))
            std::abort();
        if (relative != DocumentName && relative != folder && !relative.startsWith(folder + QLatin1Char('/')))
            std::abort();
    }
}

}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > MaxInputSize)
        return 0;
    QTemporaryDir sandbox;
    const QString staging = sandbox.path() + QLatin1String("/staging");
    QDir().mkpath(staging);
    ZipExtraction::extractBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), DocumentName,
                                staging);
    CheckStaged(sandbox.path(), staging);
    return 0;
}
