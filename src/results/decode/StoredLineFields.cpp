#include "results/decode/StoredLineFields.h"

#include <QStringTokenizer>

StoredLineFields SplitStoredLine(const QString &line)
{
    StoredLineFields parts;
    if (line.isEmpty() || line.front() != u'F')
        return parts;
    parts.isResult = true;

    QStringView text = line;
    if (const qsizetype checkSum = text.indexOf(u";!"); checkSum >= 0)
        text.truncate(checkSum + 1);

    const qsizetype codeEnd = text.size() > 2 ? text.indexOf(u';', 2) : -1;
    if (codeEnd < 0)
        return parts;
    parts.hasCode = true;
    parts.code = text.mid(2, codeEnd - 2).toString();

    // Text after the last ";" is dropped.
    const QStringView rest = text.mid(codeEnd + 1);
    const qsizetype lastClose = rest.lastIndexOf(u';');
    if (lastClose >= 0) {
        const QStringView closed = rest.first(lastClose);
        parts.fields.reserve(closed.count(u';') + 1);
        for (QStringView field : closed.tokenize(u';'))
            parts.fields.append(field.toString());
    }
    return parts;
}
