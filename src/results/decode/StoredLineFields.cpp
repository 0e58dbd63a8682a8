#include "results/decode/StoredLineFields.h"

#include <algorithm>

// One pass over the line: the check sum search and the field cuts look at each
// character once (long curve lines hold hundreds of fields).
void SplitStoredLine(QStringView line, StoredLineViews &parts)
{
    parts.isResult = false;
    parts.hasCode = false;
    parts.code = QStringView();
    parts.fields.clear();
    if (line.isEmpty() || line.front() != u'F')
        return;
    parts.isResult = true;

    const QChar *const begin = line.begin();
    const QChar *const end = line.end();
    const auto isCheckSum = [end](const QChar *semicolon) { return semicolon + 1 != end && semicolon[1] == u'!'; };
    if (line.size() > 2 && line[1] == u';' && line[2] == u'!')
        return;  // the check sum leaves "F;": no code

    const QChar *codeEnd = line.size() > 2 ? std::find(begin + 2, end, u';') : end;
    if (codeEnd == end)
        return;
    parts.hasCode = true;
    parts.code = QStringView(begin + 2, codeEnd);
    if (isCheckSum(codeEnd))
        return;

    // Each field is closed by ";"; text after the last one is dropped.
    const QChar *fieldStart = codeEnd + 1;
    for (const QChar *c = fieldStart; c != end; ++c) {
        if (*c != u';')
            continue;
        parts.fields.emplace_back(fieldStart, c);
        if (isCheckSum(c))
            return;
        fieldStart = c + 1;
    }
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
