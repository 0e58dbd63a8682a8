#include "results/decode/DecodeResultRecord.h"

#include "results/decode/CodeRegistry.h"
#include "results/decode/StoredLineFields.h"

#include <cstring>
#include <iterator>

namespace {

// Copies a field into the handlers' text, reusing its buffer unless the last
// handler kept the text.
void setFieldText(QString &text, QStringView field)
{
    text.resize(field.size());
    if (!field.isEmpty())
        std::memcpy(text.data(), field.data(), size_t(field.size()) * sizeof(QChar));
}

// The code text of a line and its entry. A document's lines use few codes:
// the last ones found are compared first, and their text is shared, not copied.
struct FoundCode
{
    QString code;
    const CodeRegistry::CodeEntry *entry = nullptr;
};

const FoundCode &FindCode(const CodeRegistry &registry, QStringView code)
{
    static FoundCode recent[8];
    static unsigned next = 0;
    for (const FoundCode &found : recent) {
        if (found.entry && found.code == code)
            return found;
    }
    FoundCode &slot = recent[next++ % std::size(recent)];
    slot.code = code.toString();
    slot.entry = registry.find(slot.code);
    if (!slot.entry) {
        // Unknown codes are not kept: they must not push out the known ones.
        static FoundCode unknown;
        unknown = slot;
        slot = FoundCode();
        return unknown;
    }
    return slot;
}

}

void DecodeResultRecord(TResultsContext &context, const QString &line, qint32 protVer, TStructItemData *item)
{
    // The field cuts and the field text keep their room from line to line: a
    // document decodes tens of thousands of lines.
    thread_local StoredLineViews parts;
    thread_local QString text;
    SplitStoredLine(line, parts);
    if (!parts.isResult)
        return;

    const CodeRegistry &registry = DecodeRegistry();
    TResultsData &data = context.ResultsData;
    const FoundCode *found = parts.hasCode ? &FindCode(registry, parts.code) : nullptr;
    const QString code = found ? found->code : QString();
    const CodeRegistry::CodeEntry *entry = found ? found->entry : nullptr;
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
    for (size_t i = 0; i < parts.fields.size() && !decode.restHasNoEffect; ++i) {
        decode.field = int(3 + i);
        setFieldText(text, parts.fields[i]);
        entry->field(decode, decode.field, text);
    }
}
