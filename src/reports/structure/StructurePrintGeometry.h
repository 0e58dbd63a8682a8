#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Measures of a structure printout page in printer pixels, taken from the
// height h of the text "H" in the printout's font and from the page's band.
struct StructurePrintMetrics
{
    int S = 0;         // line step: 1.15 h
    int I = 0;         // icon size: 1.05 h (icons are drawn I - 1 square)
    int N = 0;         // indent per level: 1.5 S
    int BW = 0;        // width of the band
    int L0 = 0;        // left of the tree: band x + S
    int T0 = 0;        // top of the tree: band y + S
    int B = 0;         // lowest line position: band bottom - 3 S
    int Right = 0;     // where texts end: the band's right edge less S / 2
    int StatusX = 0;   // the status column: 0.75 BW from the canvas's left edge
    int NameEnd = 0;   // where names before the status column end: StatusX less S / 2
    int XMax = 0;      // the deepest indentation: a line further right would leave
                       // its name less than a third of BW before the status column
    int ChainRows = 0; // rows of a quarter of the band's height: the most an
                       // ancestor path or context chain takes (at least 3)

    // Every value rounded to the nearest integer, halves to even.
    static StructurePrintMetrics of(double textHeight, const QRect &band);
};

// Where the lines of one page go. Levels are levels in the document's tree
// (the root of all items is 0, objects are 1); a line of the section's copy at
// copy level k is at tree level L + k, where L is the section item's level.
// Lines stand in rows one line step apart from the top of the tree down.
class StructurePlacement
{
public:
    explicit StructurePlacement(const StructurePrintMetrics &metrics);

    const StructurePrintMetrics &metrics() const { return m; }
    // The x of a line at that tree level: (level - 1) N + L0, no further right than XMax.
    int x(int treeLevel) const;
    // The y of a row: row S + T0.
    int y(int row) const;
    QPoint at(int treeLevel, int row) const { return {x(treeLevel), y(row)}; }

private:
    StructurePrintMetrics m;
};

// Which links of a chain of `count` lines (index 0 at the top) a page shows
// in `rows` rows: all of them when they fit, otherwise the first, an ellipsis
// (given as -1) and the last rows - 2.
QList<int> ShownChainLinks(int count, int rows);
