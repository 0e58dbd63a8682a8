/*
 * Reads bytes and values from a record block by 1-based position and builds the ";" separated
 * result line, where a field's position carries its meaning.
 */
#include "link/download/BinaryRecordFields.h"

#include "platform/CodePage.h"

namespace BinaryRecordFields {

int ByteAt(const QByteArray &block, qsizetype p)
{
    return p >= 1 && p <= block.size() ? static_cast<quint8>(block.at(p - 1)) : 0;
}

// Example: for the bytes "R", blank, "1", "2", blank, 0 and p = 1, the result is "12" and p ends
// at 6. Blanks inside a value are kept.
QByteArray ReadValue(const QByteArray &block, qsizetype &p)
{
    QByteArray value;
    while (p < block.size()) {
        ++p;
        const char c = block.at(p - 1);
        if (c == '\0')
            break;
        if (c == ' ' && value.isEmpty())
            continue;
        value.append(c);
    }
    while (value.endsWith(' '))
        value.chop(1);
    return value;
}

QString ValueText(QByteArray value)
{
    bool ascii = true;
    for (char &c : value) {
        if (c == '\r' || c == '\n' || c == '\x14' || c == ';')
            c = ' ';
        else if (static_cast<quint8>(c) >= 0x80)
            ascii = false;
    }
    return ascii ? QString::fromLatin1(value) : CodePage::decode(value);
}

void ExtendTo(QStringList &fields, qsizetype count)
{
    while (fields.size() < count)
        fields.append(QString());
}

void SetField(QStringList &fields, int position, const QString &text)
{
    if (position < 1)
        return;
    // Setting field 3 of an empty list first creates fields 1 and 2 as empty ones.
    ExtendTo(fields, position);
    fields[position - 1] = text;
}

QString JoinFields(const QStringList &fields)
{
    QString line;
    for (const QString &field : fields)
        line += field + QLatin1Char(';');
    return line;
}

}
