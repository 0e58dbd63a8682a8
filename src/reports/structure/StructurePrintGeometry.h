#pragma once

#include <QPoint>
#include <QRect>

// Measures of a structure printout page in printer pixels, taken from the
// height h of the text "H" in the printout's font and from the page's band.
struct StructurePrintMetrics
{
    int S = 0;    // line step: 1.15 h
    int I = 0;    // icon size: 1.05 h (icons are drawn I - 1 square)
    int N = 0;    // indent per level: 1.5 S
    int BW = 0;   // width of the band
    int L0 = 0;   // left of the tree: band x + S
    int T0 = 0;   // top of the tree: band y + S
    int B = 0;    // lowest line position: band bottom - 3 S

    // Every value rounded to the nearest integer, halves to even.
    static StructurePrintMetrics of(double textHeight, const QRect &band);
};

// Where the lines and connector starts of one page go. Levels are levels in
// the document's tree for the ancestors of the section (the root of all items
// is 0, objects are 1) and levels in the section's copy for its lines (the
// section's own item is 0).
class StructurePlacement
{
public:
    // `sectionLevel` is the level L of the section's item in the document's tree.
    StructurePlacement(const StructurePrintMetrics &metrics, int sectionLevel);

    const StructurePrintMetrics &metrics() const { return m; }
    // R: where the line of the section's own item goes.
    QPoint sectionRoot() const { return ancestor(m_sectionLevel); }

    // A grey ancestor line above the section (also R for the section's item).
    QPoint ancestor(int level) const;
    // Start of an ancestor line's connector, at its parent.
    QPoint ancestorParent(int parentLevel) const;
    // A context line of a continuation page, before it is moved under R.
    QPoint ancestorBelow(int level) const;
    QPoint ancestorParentBelow(int parentLevel) const;
    // What moves the context lines so that the section item's one lands on R.
    QPoint contextShift() const;

    // A line of the section: `visibleIndex` counts the shown lines of the copy
    // from 0, `context` is C and `rowsBefore` the lines of earlier pages less one.
    QPoint rowItem(int level, int visibleIndex, int context, int rowsBefore) const;
    // Start of that line's connector at its parent's line; a parent above the
    // page's top puts the start at the parent's level from the top instead.
    QPoint rowItemParent(int parentLevel, int parentVisibleIndex, int context, int rowsBefore) const;

private:
    int keptWithin(int y) const;
    int lowered(int y) const;

    StructurePrintMetrics m;
    int m_sectionLevel;
};
