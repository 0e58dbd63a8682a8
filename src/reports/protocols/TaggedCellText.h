#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// The in-cell tag language of the tagged-cell grid: three characters, the
// character 255, a letter and an argument, that hide text ("H"), choose a tag
// font ("F"), do nothing ("N"), make the cell bold ("B"), align a line ("A")
// or colour it ("C"). Lines are separated by carriage returns.

enum TSAlign : unsigned char { alsRight = 0, alsLeft = 1, alsCenter = 2 };

inline constexpr QChar CellTagByte = QChar(0xFF);

struct CellTag
{
    int position = 0;   // 1-based; 0 when there is none
    QChar letter;
    int argument = 0;
};

// FindCellTag: the first tag at or after the 1-based position `start`; a
// character 255 counts only when two characters follow it.
CellTag FindCellTag(const QString &text, int start);

struct TaggedLine
{
    QString text;
    std::optional<TSAlign> alignment;   // from an "A" tag of the line
    std::optional<QColor> colour;       // from a "C" tag of the line
    bool warning = false;               // the line holds "!": drawn red
};

struct TaggedCell
{
    QList<TaggedLine> lines;
    bool bold = false;
    int fontNumber = 0;                 // the last "F" tag's argument; 0 when none
};

// The lines of a cell text as they are drawn, tags taken out.
TaggedCell ParseTaggedCell(const QString &text);
// What a reader sees of a cell text: its drawn lines joined by spaces.
QString VisibleCellText(const QString &text);
