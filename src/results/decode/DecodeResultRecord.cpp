#include "results/decode/DecodeResultRecord.h"

#include "results/decode/CodeRegistry.h"
#include "results/decode/StoredLineFields.h"

#include <cstring>

namespace {

// Copies a field into the handlers' text, reusing its buffer unless the last
// handler kept the text.
void setFieldText(QString &text, QStringView field)
{
    text.resize(field.size());
    if (!field.isEmpty())
        std::memcpy(text.data(), field.data(), size_t(field.size()) * sizeof(QChar));
}

}

void DecodeResultRecord(TResultsContext &context, const QString &line, qint32 protVer, TStructItemData *item)
{
    StoredLineViews parts;
    SplitStoredLine(line, parts);
    if (!parts.isResult)
        return;

    const CodeRegistry &registry = DecodeRegistry();
    TResultsData &data = context.ResultsData;
    const QString code = parts.hasCode ? parts.code.toString() : QString();
    const CodeRegistry::CodeEntry *entry = parts.hasCode ? registry.find(code) : nullptr;
    registry.clearResults(data, entry);
    if (!parts.hasCode)
        return;
    if (!entry) {
        context.DataCorrupt = 1;
        return;
    }
    data.Code = code;

    DecodeLine decode{context, registry, code, entry->unitCode, protVer, item};
    decode.lastField = 2 + int(parts.fields.size());

    registry.setResultUnits(data, *entry);
    if (entry->start)
        entry->start(decode);
    QString text;
    for (size_t i = 0; i < parts.fields.size() && !decode.restHasNoEffect; ++i) {
        decode.field = int(3 + i);
        setFieldText(text, parts.fields[i]);
        entry->field(decode, decode.field, text);
    }
}
