#include "common/TextWrap.h"

#include <QFontMetrics>

namespace {

QString withoutTrailingBlanks(QString line)
{
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

}

void AppendWrappedParagraph(const QString &paragraph, const QFontMetrics &metrics, int width, QStringList &lines)
{
    QString line;
    int pos = 0;
    const int length = int(paragraph.size());
    while (pos < length) {
        // The next word with the blanks that follow it.
        int end = pos;
        while (end < length && paragraph.at(end) != QLatin1Char(' '))
            ++end;
        const QString word = paragraph.mid(pos, end - pos);
        int blanksEnd = end;
        while (blanksEnd < length && paragraph.at(blanksEnd) == QLatin1Char(' '))
            ++blanksEnd;
        const QString blanks = paragraph.mid(end, blanksEnd - end);
        pos = blanksEnd;

        if (metrics.horizontalAdvance(line + word) <= width) {
            line += word + blanks;
            continue;
        }
        if (!line.isEmpty()) {
            lines.append(withoutTrailingBlanks(line));
            line.clear();
        }
        // A word wider than the line is cut where it no longer fits.
        QString rest = word;
        while (metrics.horizontalAdvance(rest) > width && rest.size() > 1) {
            int fit = 1;
            while (fit < rest.size() && metrics.horizontalAdvance(rest.left(fit + 1)) <= width)
                ++fit;
            lines.append(rest.left(fit));
            rest.remove(0, fit);
        }
        line = rest + blanks;
    }
    if (!line.isEmpty())
        lines.append(withoutTrailingBlanks(line));
}
