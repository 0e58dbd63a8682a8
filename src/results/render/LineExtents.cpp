/*
 * Collects the vertical spans of printed lines and derives their overall range and the heights at
 * which a cell can be split without cutting a span.
 */
#include "results/render/LineExtents.h"

#include <algorithm>
#include <climits>

void LineExtents::add(int top, int bottom)
{
    m_extents.append({top, std::max(top, bottom)});
}

int LineExtents::top() const
{
    int top = INT_MAX;
    for (const Extent &extent : m_extents)
        top = std::min(top, extent.top);
    return m_extents.isEmpty() ? 0 : top;
}

int LineExtents::bottom() const
{
    int bottom = INT_MIN;
    for (const Extent &extent : m_extents)
        bottom = std::max(bottom, extent.bottom);
    return m_extents.isEmpty() ? 0 : bottom;
}

QList<int> LineExtents::cuts() const
{
    QList<Extent> byTop = m_extents;
    std::stable_sort(byTop.begin(), byTop.end(), [](const Extent &a, const Extent &b) { return a.top < b.top; });
    QList<int> cuts;
    int reached = INT_MIN;   // the lowest bottom of the lines so far
    for (const Extent &extent : std::as_const(byTop)) {
        // Spans 0-10, 5-20 and 20-30 give the single cut 20: 5 lies above the reached 10, while 20
        // just meets the reached 20.
        if (reached != INT_MIN && extent.top >= reached && (cuts.isEmpty() || cuts.last() != extent.top))
            cuts.append(extent.top);
        reached = std::max(reached, extent.bottom);
    }
    return cuts;
}
