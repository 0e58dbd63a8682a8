// Feeds arbitrary bytes to the document reader with the result services the
// program installs (decoding of every stored line, mark-up rows, graph
// strings): it must end, keep its tree consistent and never crash, whatever
// the file holds.
#include "document/DocumentReader.h"
#include "document/DocumentServices.h"
#include "document/DocumentWriter.h"
#include "document/StructureDocument.h"
#include "results/ResultServices.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::size_t MaxInputSize = 1024 * 1024;

}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    static ResultServices services;
    SetDocumentServices(&services, &services, nullptr, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > MaxInputSize)
        return 0;
    StructureDocument document;
    DocumentReader::readBytes(document, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    // Whatever was read can be written again.
    DocumentWriter::write(document);
    return 0;
}
