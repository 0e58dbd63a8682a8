#include "results/decode/DecodeResultRecord.h"

#include "results/decode/CodeRegistry.h"

#include <QStringList>

void DecodeResultRecord(TResultsContext &context, const QString &line, qint32 protVer, TStructItemData *item)
{
    if (line.isEmpty() || line.front() != u'F')
        return;

    // Everything from the "!" of the first ";!" on is the link's check sum.
    QString text = line;
    if (const qsizetype checkSum = text.indexOf(u";!"); checkSum >= 0)
        text.truncate(checkSum + 1);

    const CodeRegistry &registry = DecodeRegistry();
    TResultsData &data = context.ResultsData;
    registry.clearResults(data);

    // Character 2 (normally ";") is skipped unread; the code runs to the next ";".
    const qsizetype codeEnd = text.size() > 2 ? text.indexOf(u';', 2) : -1;
    if (codeEnd < 0)
        return;
    const QString code = text.mid(2, codeEnd - 2);
    const CodeRegistry::CodeEntry *entry = registry.find(code);
    if (!entry) {
        context.DataCorrupt = 1;
        return;
    }
    data.Code = code;

    // Only fields closed by ";" are handled: text after the last ";" is dropped.
    QStringList fields = text.mid(codeEnd + 1).split(u';');
    fields.removeLast();

    DecodeLine decode{context, registry, code, entry->unitCode, protVer, item};
    decode.lastField = 2 + int(fields.size());

    registry.setResultUnits(data, entry->unitCode);
    if (entry->start)
        entry->start(decode);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        decode.field = int(3 + i);
        entry->field(decode, decode.field, fields[i]);
    }
}
