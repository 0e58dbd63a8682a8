#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The checked-line form of the text protocol: data, ";!" and the data's
// CRC-16/X-25 as hexadecimal digits.

// CRC of the text's windows-1252 bytes.
quint16 Crc16Text(const QString &text);

// The text, ";!" and its CRC as exactly four upper-case hexadecimal digits.
QString CheckedLine(const QString &text);

// A received line passes when it has no ";!", nothing before the first ";!",
// or a check value (all that follows, hexadecimal in either case) equal to
// the CRC of the data before it.
bool CheckedLineIsGood(const QByteArray &line);
bool CheckedLineIsGood(const QString &line);

// a * 65,536 + b * 256 + c.
qint32 BytesToInteger(int a, int b, int c);

// A text sent inside a CR- or ";"-framed line: CR, LF, NUL and ";" become
// blanks, so that a name can never end the line or add a field.
QString FramedFieldText(QString text);
