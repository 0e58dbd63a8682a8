// Feeds arbitrary bytes to the document reader: it must end, keep its tree
// consistent and never crash, whatever the file holds.
#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"
#include "document/StructureDocument.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    StructureDocument document;
    DocumentReader::readBytes(document, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    // Whatever was read can be written again.
    DocumentWriter::write(document);
    return 0;
}
