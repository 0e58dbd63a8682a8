#include "results/decode/StoredLineFields.h"

#include <QStringTokenizer>

void SplitStoredLine(QStringView line, StoredLineViews &parts)
{
    parts.isResult = false;
    parts.hasCode = false;
    parts.code = QStringView();
    parts.fields.clear();
    if (line.isEmpty() || line.front() != u'F')
        return;
    parts.isResult = true;

    QStringView text = line;
    if (const qsizetype checkSum = text.indexOf(u";!"); checkSum >= 0)
        text.truncate(checkSum + 1);

    const qsizetype codeEnd = text.size() > 2 ? text.indexOf(u';', 2) : -1;
    if (codeEnd < 0)
        return;
    parts.hasCode = true;
    parts.code = text.mid(2, codeEnd - 2);

    // Text after the last ";" is dropped.
    const QStringView rest = text.mid(codeEnd + 1);
    const qsizetype lastClose = rest.lastIndexOf(u';');
    if (lastClose >= 0)
        for (QStringView field : rest.first(lastClose).tokenize(u';'))
            parts.fields.push_back(field);
}

StoredLineFields SplitStoredLine(const QString &line)
{
    StoredLineViews views;
    SplitStoredLine(line, views);
    StoredLineFields parts;
    parts.isResult = views.isResult;
    parts.hasCode = views.hasCode;
    if (views.hasCode)
        parts.code = views.code.toString();
    parts.fields.reserve(qsizetype(views.fields.size()));
    for (QStringView field : views.fields)
        parts.fields.append(field.toString());
    return parts;
}
