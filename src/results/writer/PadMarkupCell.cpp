/*
 * Replaces leading blank symbols with underscores, then pads the text to a character count.
 */
#include "results/writer/PadMarkupCell.h"

QString PadMarkupCell(QString text, int width)
{
    static const QString blank = QStringLiteral("#S272");
    // Longest run first, one pass each: four, three, two, one blank symbols.
    for (int run = 4; run >= 1; --run) {
        const QString symbols = blank.repeated(run);
        if (text.startsWith(symbols))
            text.replace(0, symbols.size(), QString(run, QLatin1Char('_')));
    }
    int target = width;
    if (text.contains(QLatin1String("#S370")) || text.contains(QLatin1String("#S371")))
        target += 4;
    if (text.size() < target)
        text.append(QString(target - text.size(), QLatin1Char(' ')));
    return text;
}
