// Feeds arbitrary bytes as a zipped document to the extraction: it must end,
// never crash, and write nothing but regular files without execute permission
// inside its staging folder, under the document's name or its attachment folder.
// An input that starts with "L" is a list of entries instead (one a line: a
// file-type letter, the entry's name, "|", its content), written as a well-formed
// archive first, so that the fuzzer reaches the name and type checks with any name.
#include "document/ZipExtraction.h"
#include "support/ZipBuilder.h"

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

// The entries listed in the input: "<type letter><name>|<content>" lines after the leading "L".
QList<ZipBuilder::Entry> ListedEntries(const QByteArray &input)
{
    static const quint32 Types[] = {0100644, ZipBuilder::Executable, ZipBuilder::SymLink, 040755, 010644, 020644, 0};
    QList<ZipBuilder::Entry> entries;
    for (const QByteArray &line : input.mid(1).split('\n')) {
        if (line.isEmpty())
            continue;
        const qsizetype bar = line.indexOf('|');
        QByteArray name = line.mid(1, bar < 0 ? -1 : bar - 1);
        name.replace('\0', '_');
        if (name.isEmpty())
            continue;
        entries.append({name, bar < 0 ? QByteArray() : line.mid(bar + 1), Types[uchar(line.at(0)) % std::size(Types)]});
    }
    return entries;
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
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QTemporaryDir sandbox;
    const QString staging = sandbox.path() + QLatin1String("/staging");
    QDir().mkpath(staging);
    if (input.startsWith('L')) {
        QTemporaryDir archiveFolder;
        const QString archive = archiveFolder.filePath(QStringLiteral("Site.KVDX"));
        if (!ZipBuilder::write(archive, ListedEntries(input)))
            return 0;
        ZipExtraction::extractFile(archive, DocumentName, staging);
    } else {
        ZipExtraction::extractBytes(input, DocumentName, staging);
    }
    CheckStaged(sandbox.path(), staging);
    return 0;
}
