/*
 * Turns a decoded record into a list of names and texts for display. The code's view binds names
 * to pointers into the caller's data, and a second view of a freshly decoded, otherwise empty
 * record supplies the default units for comparison. Both views come from the same function, so
 * pair i in one is pair i in the other.
 */
#include "results/decode/RecordFields.h"

#include "results/decode/DecodeResultRecord.h"
#include "results/decode/RecordNames.h"

#include <QStringList>

namespace {

// The units of the code's record right after its code field, before any data field.
QStringList DefaultUnits(const RecordNameTable::ViewFn &view, const QString &code)
{
    // A context of its own keeps the caller's record untouched by this decoding.
    TResultsContext context;
    DecodeResultRecord(context, "F;" + code + ';', 1, nullptr);
    QStringList units;
    for (const auto &[name, pair] : view(context.ResultsData).pairs)
        units << pair->Unit;
    return units;
}

}

std::optional<QList<RecordField>> DescribeRecordFields(TResultsData &data, const QString &code)
{
    const RecordNameTable::ViewFn *view = RecordNames().find(code);
    if (!view)
        return std::nullopt;
    const RecordView record = (*view)(data);
    const QStringList defaults = DefaultUnits(*view, code);
    QList<RecordField> fields;
    for (const auto &[name, byte] : record.bytes)
        fields.append({name, QString::number(*byte)});
    // The index links each pair to its default unit; a pair beyond the defaults is listed only if
    // it has a value.
    for (size_t i = 0; i < record.pairs.size(); ++i) {
        const auto &[name, pair] = record.pairs[i];
        if (!pair->Value.isEmpty())
            fields.append({name, pair->Value + (pair->Unit.isEmpty() ? QString() : ' ' + pair->Unit)});
        else if (i < size_t(defaults.size()) && pair->Unit != defaults[i])
            fields.append({name, ' ' + pair->Unit});
    }
    for (const auto &[name, text] : record.texts)
        if (!text->isEmpty())
            fields.append({name, *text});
    return fields;
}
