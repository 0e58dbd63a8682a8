// Feeds arbitrary bytes to the transfer-log import as the program runs it (name
// rows read by the result mark-up) and reads the document it writes back: the
// conversion must end, never crash, and always give a readable document.
#include "document/DocumentReader.h"
#include "document/DocumentServices.h"
#include "document/StructureDocument.h"
#include "document/TransferLogImport.h"
#include "results/ResultServices.h"
#include "results/markup/MarkupParser.h"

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
    const TransferLog::Conversion conversion =
        TransferLog::convert(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), NameRowText);
    StructureDocument document;
    document.InstrumentData = conversion.identity.identity();
    const DocumentReadResult result = DocumentReader::readBytes(document, conversion.document);
    if (result.refused())
        std::abort();  // the import always writes a document the reader takes
    return 0;
}
