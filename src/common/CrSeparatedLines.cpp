#include "common/CrSeparatedLines.h"

QString CrSeparatedLines(const QString &text)
{
    if (!text.contains(QLatin1Char('\n')))
        return text;
    QString lines = text;
    return lines.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(QLatin1Char('\n'), QLatin1Char('\r'));
}
