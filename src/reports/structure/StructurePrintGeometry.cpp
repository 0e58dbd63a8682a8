#include "reports/structure/StructurePrintGeometry.h"

#include "common/Rounding.h"

#include <algorithm>

StructurePrintMetrics StructurePrintMetrics::of(double textHeight, const QRect &band)
{
    StructurePrintMetrics metrics;
    metrics.S = int(RoundHalfEven(1.15 * textHeight));
    metrics.I = int(RoundHalfEven(1.05 * textHeight));
    metrics.N = int(RoundHalfEven(1.5 * metrics.S));
    metrics.BW = band.width();
    metrics.L0 = band.left() + metrics.S;
    metrics.T0 = band.top() + metrics.S;
    metrics.B = band.top() + band.height() - 3 * metrics.S;
    return metrics;
}

StructurePlacement::StructurePlacement(const StructurePrintMetrics &metrics, int sectionLevel)
    : m(metrics), m_sectionLevel(sectionLevel)
{
}

int StructurePlacement::keptWithin(int y) const
{
    return std::min(std::max(y, m.T0), m.B);
}

int StructurePlacement::lowered(int y) const
{
    return std::min(y, m.B);
}

QPoint StructurePlacement::ancestor(int level) const
{
    return {(level - 1) * m.N + m.L0, keptWithin((level - 1) * m.S + m.T0)};
}

QPoint StructurePlacement::ancestorParent(int parentLevel) const
{
    return {(parentLevel - 1) * m.N + m.L0, lowered((parentLevel - 1) * m.S + m.T0)};
}

QPoint StructurePlacement::ancestorBelow(int level) const
{
    return {level * m.N + m.L0, keptWithin(level * m.S + m.T0)};
}

QPoint StructurePlacement::ancestorParentBelow(int parentLevel) const
{
    return {parentLevel * m.N + m.L0, lowered(parentLevel * m.S + m.T0)};
}

QPoint StructurePlacement::contextShift() const
{
    const QPoint parentLine = ancestor(m_sectionLevel - 1);
    return parentLine + QPoint(m.N, m.S) - QPoint(m.L0, m.T0);
}

QPoint StructurePlacement::rowItem(int level, int visibleIndex, int context, int rowsBefore) const
{
    const QPoint r = sectionRoot();
    return {level * m.N + r.x(), keptWithin(r.y() + m.S * (visibleIndex + context - rowsBefore))};
}

QPoint StructurePlacement::rowItemParent(int parentLevel, int parentVisibleIndex, int context, int rowsBefore) const
{
    const QPoint r = sectionRoot();
    int y = r.y() + m.S * (parentVisibleIndex + context - rowsBefore);
    if (y < m.T0 + (m_sectionLevel - 2) * m.S)
        y = parentLevel * m.S + m.T0;
    return {parentLevel * m.N + r.x(), lowered(y)};
}
