/*
 * Normalises line breaks, returning the text unchanged when there is nothing to replace.
 */
#include "common/CrSeparatedLines.h"

QString CrSeparatedLines(const QString &text)
{
    if (!text.contains(QLatin1Char('\n')))
        return text;
    QString lines = text;
    // Pairs go first; otherwise each CR LF would end up as two CRs.
    return lines.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(QLatin1Char('\n'), QLatin1Char('\r'));
}

QString LinesOnOneLine(const QString &text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString line = CrSeparatedLines(text);
    return line.replace(QLatin1Char('\r'), QLatin1Char(' '));
}
