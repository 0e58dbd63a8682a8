#pragma once

#include <QList>

// The vertical extents of what a cell prints as lines, in device pixels: each
// text line, picture and chart from its top to its bottom, in any column. A
// cell taller than a page is cut only where no extent is cut.
class LineExtents
{
public:
    void add(int top, int bottom);
    bool isEmpty() const { return m_extents.isEmpty(); }
    // The least top and the greatest bottom (0 when empty).
    int top() const;
    int bottom() const;
    // Where the cell may be cut: the top of every line that starts at or
    // below the bottom of each line above it, ascending; never the first.
    QList<int> cuts() const;

private:
    struct Extent
    {
        int top;
        int bottom;
    };
    QList<Extent> m_extents;
};
