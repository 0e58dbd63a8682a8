/*
 * Copies the text and turns each complete escape into one byte: "a\x0Db" becomes three bytes,
 * while "\xZZ" or a cut-off "\x4" stays as written.
 */
#include "ByteEscapes.h"

QByteArray WithByteEscapes(const QByteArray &text)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool ok = false;
        const bool escape = text.size() - i >= 4 && text.at(i) == '\\' && text.at(i + 1) == 'x';
        const int byte = escape ? text.mid(i + 2, 2).toInt(&ok, 16) : 0;
        if (ok) {
            bytes.append(char(byte));
            i += 3;
        } else {
            bytes.append(text.at(i));
        }
    }
    return bytes;
}
