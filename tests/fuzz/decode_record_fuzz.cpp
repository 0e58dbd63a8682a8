// Feeds arbitrary text to the result decoder, one stored line per input line
// in one shared context, so what a line leaves behind meets the next line.
// A line may carry its format version and market variant in front, as the
// decoding corpus file does ("3<TAB>Orn<TAB>F;5;..."), so the corpus file's
// lines are seeds as they stand. The decoder must end and never crash.
#include "common/StructItem.h"
#include "results/decode/DecodeResultRecord.h"
#include "support/DecodeCorpusFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    TResultsContext context;
    TStructItemData item;
    for (const QString &line : text.split(u'\n')) {
        const CorpusEntry entry = CorpusEntry::fromText(line);
        context.VariantName = entry.variant;
        DecodeResultRecord(context, entry.line, entry.protVer, &item);
    }
    return 0;
}
