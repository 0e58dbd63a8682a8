/*
 * Builds and checks lines closed by a CRC and blanks characters that would break a line's framing.
 * The QString forms encode the text first, so the CRC covers code page bytes.
 */
#include "link/CheckedLine.h"

#include "common/ValueText.h"
#include "link/Crc16.h"
#include "platform/CodePage.h"

quint16 Crc16Text(const QString &text)
{
    return Crc16Text(CodePage::encode(text));
}

QString CheckedLine(const QString &text)
{
    // A CRC of 0x6E is padded to "006E".
    return text + QStringLiteral(";!")
        + QStringLiteral("%1").arg(Crc16Text(text), 4, 16, QLatin1Char('0')).toUpper();
}

bool CheckedLineIsGood(const QByteArray &line)
{
    const qsizetype mark = line.indexOf(";!");
    if (mark <= 0)
        return true;
    const qint32 check = HexTextToInt(QString::fromLatin1(line.mid(mark + 2)));
    return check == qint32(Crc16Text(line.left(mark)));
}

bool CheckedLineIsGood(const QString &line)
{
    return CheckedLineIsGood(CodePage::encode(line));
}

qint32 BytesToInteger(int a, int b, int c)
{
    // For example 1, 2, 3 gives 65536 + 512 + 3 = 66051.
    return a * 65536 + b * 256 + c;
}

QString FramedFieldText(QString text)
{
    for (QChar &c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0) || c == QLatin1Char(';'))
            c = QLatin1Char(' ');
    }
    return text;
}
