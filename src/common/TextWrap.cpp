/*
 * Breaks text greedily by measured pixel width. AppendWrappedParagraph takes one word with its
 * blanks at a time and appends finished lines to the caller's list. WrapWholeWords first checks
 * that each word fits, so the cutting of words there does not run for its text, then joins surplus
 * lines into an elided last one.
 */
#include "common/TextWrap.h"

#include <QFontMetrics>

#include <algorithm>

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

        // Only the word has to fit; the blanks after it may pass the edge, since they are dropped
        // if the line ends there. At 10 pixels a character and width 50, "ab cd" fits and "ef"
        // starts a new line.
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
            // One character is taken even when it alone is too wide, so the loop ends. At 10
            // pixels a character and width 30, "abcdefgh" gives "abc" and "def", and "gh" begins
            // the next line.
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

QStringList WrapWholeWords(const QString &text, const QFontMetrics &metrics, int width, int maxLines)
{
    const QString flowing = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const auto cutToWidth = [&](const QString &rest) {
        return metrics.elidedText(rest.simplified(), Qt::ElideRight, width);
    };
    for (const QString &word : flowing.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > width) {
            const QString cut = cutToWidth(flowing);
            return cut.isEmpty() ? QStringList() : QStringList{cut};
        }

    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n')))
        AppendWrappedParagraph(paragraph, metrics, width, lines);
    // Zero or a negative maxLines counts as 1, which keeps kept - 1 a valid index below.
    const int kept = std::max(1, maxLines);
    if (lines.size() > kept) {
        // With five lines and kept at 3, lines three to five are joined again, so the cut fills
        // the last line as far as it goes.
        const QString rest = lines.mid(kept - 1).join(QLatin1Char(' '));
        lines.resize(kept - 1);
        lines.append(cutToWidth(rest));
    }
    return lines;
}
