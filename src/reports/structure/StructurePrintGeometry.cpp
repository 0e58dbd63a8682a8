/*
 * Turns the height of a text line and the page band into whole pixel measures, then places lines
 * from them by tree level and row. StructurePlacement keeps its own copy of the measures, so one
 * instance describes one page band. ShownChainLinks needs no measures and works on counts alone.
 */
#include "reports/structure/StructurePrintGeometry.h"

#include "common/Rounding.h"

#include <algorithm>

namespace {

int rounded(double value)
{
    return int(RoundHalfEven(value));
}

}

StructurePrintMetrics StructurePrintMetrics::of(double textHeight, const QRect &band)
{
    StructurePrintMetrics metrics;
    metrics.S = rounded(1.15 * textHeight);
    metrics.I = rounded(1.05 * textHeight);
    metrics.N = rounded(1.5 * metrics.S);
    metrics.BW = band.width();
    metrics.L0 = band.left() + metrics.S;
    metrics.T0 = band.top() + metrics.S;
    metrics.B = band.top() + band.height() - 3 * metrics.S;
    const int gap = rounded(metrics.S / 2.0);
    metrics.Right = band.left() + band.width() - gap;
    metrics.StatusX = rounded(0.75 * metrics.BW);
    metrics.NameEnd = metrics.StatusX - gap;
    // A name starts 1.5 I right of its line's x.
    const int lastX = metrics.NameEnd - rounded(metrics.BW / 3.0) - rounded(1.5 * metrics.I);
    // Whole-number division rounds down, so XMax falls on an indent step. With S 20, I 18, N 30,
    // L0 20 and BW 900, lastX is 665 - 300 - 27 = 338, which gives 10 steps and XMax 320.
    const int steps = metrics.N > 0 ? std::max(0, (lastX - metrics.L0) / metrics.N) : 0;
    metrics.XMax = metrics.L0 + steps * metrics.N;
    metrics.ChainRows = metrics.S > 0 ? std::max(3, band.height() / 4 / metrics.S) : 3;
    return metrics;
}

StructurePlacement::StructurePlacement(const StructurePrintMetrics &metrics) : m(metrics)
{
}

int StructurePlacement::x(int treeLevel) const
{
    return std::min((treeLevel - 1) * m.N + m.L0, m.XMax);
}

int StructurePlacement::y(int row) const
{
    return row * m.S + m.T0;
}

QList<int> ShownChainLinks(int count, int rows)
{
    QList<int> links;
    if (count <= rows) {
        for (int link = 0; link < count; ++link)
            links.append(link);
        return links;
    }
    // Ten links in 5 rows give 0, -1, 7, 8, 9.
    const int last = std::max(1, rows - 2);
    links = {0, -1};
    for (int link = count - last; link < count; ++link)
        links.append(link);
    return links;
}
