/*
 * Splits a tagged cell text into drawable lines with their bold, alignment and colour settings.
 * Tags that concern the whole cell are taken out first, then the text is cut into lines and each
 * line's own tags are read. Tag positions count from 1, while QString counts from 0.
 */
#include "reports/protocols/TaggedCellText.h"

#include <QStringList>

#include <functional>

namespace {

// Runs `handle` on every tag of `text`; a handled tag is taken out (the search
// goes on where it stood), any other is stepped over.
void ForEachTag(QString &text, const std::function<bool(QString &, const CellTag &)> &handle)
{
    int position = 1;
    for (;;) {
        const CellTag tag = FindCellTag(text, position);
        if (tag.position == 0)
            return;
        // After a removal the following text has moved to the tag's place, so adjacent tags are
        // found too. A handler that returns true must have removed the tag, or the loop would not
        // end.
        position = handle(text, tag) ? tag.position : tag.position + 3;
    }
}

bool TakeOut(QString &text, const CellTag &tag, int extra = 0)
{
    text.remove(tag.position - 1, 3 + extra);
    return true;
}

QColor TagColour(int argument)
{
    switch (argument) {
    case 1: return QColor(255, 0, 0);
    case 2: return QColor(0, 0, 255);
    case 3: return QColor(0, 128, 0);
    default: return QColor(0, 0, 0);
    }
}

}

// In a text of "a", character 255, "B" and "x" the tag is at position 2, with letter "B" and the
// code of "x" as argument.
CellTag FindCellTag(const QString &text, int start)
{
    for (int position = std::max(start, 1); position <= text.size() - 2; ++position) {
        if (text.at(position - 1) == CellTagByte)
            return {position, text.at(position), text.at(position + 1).unicode()};
    }
    return {};
}

TaggedCell ParseTaggedCell(const QString &cellText)
{
    TaggedCell cell;
    QString text = cellText;
    text.remove(QLatin1Char('\n'));
    // The closing return ends the last line, so an empty text gives one empty line.
    text.append(QLatin1Char('\r'));

    // Hidden text goes first, so that tags or returns inside it have no effect. The argument is
    // the number of characters hidden after the tag.
    ForEachTag(text, [](QString &t, const CellTag &tag) {
        return tag.letter == QLatin1Char('H') && TakeOut(t, tag, tag.argument);
    });
    ForEachTag(text, [&cell](QString &t, const CellTag &tag) {
        if (tag.letter != QLatin1Char('F'))
            return false;
        cell.fontNumber = tag.argument;
        return TakeOut(t, tag);
    });
    // These tags are removed before the text is split, so an argument with code 13 is not taken
    // for a line break.
    ForEachTag(text, [](QString &t, const CellTag &tag) { return tag.letter == QLatin1Char('N') && TakeOut(t, tag); });
    ForEachTag(text, [&cell](QString &t, const CellTag &tag) {
        if (tag.letter != QLatin1Char('B'))
            return false;
        cell.bold = true;
        return TakeOut(t, tag);
    });

    for (qsizetype end = text.indexOf(QLatin1Char('\r')); end >= 0; end = text.indexOf(QLatin1Char('\r'))) {
        TaggedLine line;
        line.text = text.left(end);
        text.remove(0, end + 1);
        ForEachTag(line.text, [&line](QString &t, const CellTag &tag) {
            if (tag.letter != QLatin1Char('A'))
                return false;
            if (tag.argument == 'L')
                line.alignment = alsLeft;
            else if (tag.argument == 'R')
                line.alignment = alsRight;
            else if (tag.argument == 'C')
                line.alignment = alsCenter;
            // A tag with an unknown argument is still taken out and leaves the line's setting as
            // it was.
            return TakeOut(t, tag);
        });
        ForEachTag(line.text, [&line](QString &t, const CellTag &tag) {
            if (tag.letter != QLatin1Char('C'))
                return false;
            if (tag.argument >= 1 && tag.argument <= 4)
                line.colour = TagColour(tag.argument);
            return TakeOut(t, tag);
        });
        // Tested after the tags are gone, so only a visible "!" turns the line red.
        line.warning = line.text.contains(QLatin1Char('!'));
        cell.lines.append(line);
    }
    return cell;
}

QString VisibleCellText(const QString &text)
{
    QStringList lines;
    for (const TaggedLine &line : ParseTaggedCell(text).lines)
        lines.append(line.text);
    return lines.join(QLatin1Char(' ')).trimmed();
}
