/*
 * Doubles each "#", so "Room #2" becomes "Room ##2" in the row.
 */
#include "results/markup/MarkupText.h"

QString EscapeMarkupText(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('#'), QStringLiteral("##"));
    return escaped;
}
