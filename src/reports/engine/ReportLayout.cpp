/*
 * Keeps one design's paper, margins and bands, and answers questions about sizes and names. Paper
 * sizes come from Qt in millimetres and leave here in layout units. The name searches walk the
 * bands in the order added, each followed by its chain of children, so the first match wins when
 * names repeat.
 */
#include "reports/engine/ReportLayout.h"

#include "common/Rounding.h"
#include "reports/engine/ReportUnits.h"

ReportLayout::ReportLayout(const QString &name) : Name(name)
{
}

void ReportLayout::setPage(QPageSize::PageSizeId size, QPageLayout::Orientation orientation)
{
    m_pageSize = QPageSize(size);
    m_orientation = orientation;
}

void ReportLayout::setMarginsMillimetres(double left, double top, double right, double bottom)
{
    using ReportUnits::fromMillimetres;
    m_margins = QMarginsF(fromMillimetres(left), fromMillimetres(top), fromMillimetres(right),
                          fromMillimetres(bottom));
}

QPageLayout ReportLayout::pageLayout() const
{
    // The margins are left out on purpose of the page given to a sink, whose coordinates start at
    // the paper's corner; m_margins holds them in layout units.
    return QPageLayout(m_pageSize, m_orientation, QMarginsF(0, 0, 0, 0));
}

double ReportLayout::pageWidth() const
{
    const QSizeF mm = m_pageSize.size(QPageSize::Millimeter);
    // The page size keeps its own measures whatever the orientation, so landscape swaps them: A4
    // is 210 by 297 mm and takes its landscape width from the 297.
    return ReportUnits::fromMillimetres(m_orientation == QPageLayout::Portrait ? mm.width() : mm.height());
}

double ReportLayout::pageHeight() const
{
    const QSizeF mm = m_pageSize.size(QPageSize::Millimeter);
    return ReportUnits::fromMillimetres(m_orientation == QPageLayout::Portrait ? mm.height() : mm.width());
}

int ReportLayout::bandWidth() const
{
    // A4 portrait with side margins of 10 mm leaves 190 mm, about 718.1 units, so the bands are
    // 718 wide.
    return int(RoundHalfEven(pageWidth() - m_margins.left() - m_margins.right()));
}

ReportBand *ReportLayout::addBand(const QString &name, BandKind kind, double height)
{
    m_bands.push_back(std::make_unique<ReportBand>(name, kind, height));
    // The pointer stays valid when more bands are added, since a growing vector moves only the
    // owning pointers.
    return m_bands.back().get();
}

ReportBand *ReportLayout::band(BandKind kind) const
{
    // Child bands are not searched here, unlike in findBand.
    for (const auto &band : m_bands)
        if (band->Kind == kind)
            return band.get();
    return nullptr;
}

ReportBand *ReportLayout::findBand(const QString &name) const
{
    for (const auto &band : m_bands)
        for (ReportBand *b = band.get(); b; b = b->child())
            if (b->Name == name)
                return b;
    return nullptr;
}

ReportElement *ReportLayout::findElement(const QString &name) const
{
    for (ReportElement *element : allElements())
        if (element->Name == name)
            return element;
    return nullptr;
}

std::vector<ReportElement *> ReportLayout::allElements() const
{
    std::vector<ReportElement *> result;
    for (const auto &band : m_bands)
        for (ReportBand *b = band.get(); b; b = b->child())
            for (const auto &element : b->elements())
                result.push_back(element.get());
    return result;
}
