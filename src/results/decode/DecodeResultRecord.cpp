#include "results/decode/DecodeResultRecord.h"

#include "results/decode/CodeRegistry.h"
#include "results/decode/StoredLineFields.h"

void DecodeResultRecord(TResultsContext &context, const QString &line, qint32 protVer, TStructItemData *item)
{
    StoredLineFields parts = SplitStoredLine(line);
    if (!parts.isResult)
        return;

    const CodeRegistry &registry = DecodeRegistry();
    TResultsData &data = context.ResultsData;
    const CodeRegistry::CodeEntry *entry = parts.hasCode ? registry.find(parts.code) : nullptr;
    registry.clearResults(data, entry);
    if (!parts.hasCode)
        return;
    if (!entry) {
        context.DataCorrupt = 1;
        return;
    }
    data.Code = parts.code;

    DecodeLine decode{context, registry, parts.code, entry->unitCode, protVer, item};
    decode.lastField = 2 + int(parts.fields.size());

    registry.setResultUnits(data, *entry);
    if (entry->start)
        entry->start(decode);
    for (qsizetype i = 0; i < parts.fields.size(); ++i) {
        decode.field = int(3 + i);
        entry->field(decode, decode.field, parts.fields[i]);
    }
}
