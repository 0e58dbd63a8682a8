/*
 * Computes how tall a band and its children print, and looks up or creates what a band owns.
 */
#include "reports/engine/ReportBand.h"

#include <algorithm>

ReportBand::ReportBand(const QString &name, BandKind kind, double height)
    : Name(name), Kind(kind), Height(height)
{
}

ReportElement *ReportBand::find(const QString &name) const
{
    for (const auto &element : m_elements)
        if (element->Name == name)
            return element.get();
    return nullptr;
}

ReportBand *ReportBand::addChild(const QString &name, double height)
{
    // A second call returns the existing child and ignores the name and height passed.
    if (!m_child)
        m_child = std::make_unique<ReportBand>(name, BandKind::Child, height);
    return m_child.get();
}

double ReportBand::printHeight() const
{
    // The band grows by as much as its most stretched element outgrows its design height.
    double growth = 0;
    // A memo designed 20 high that needs 50 gives a growth of 30; shorter content never shrinks
    // the band.
    for (const auto &element : m_elements)
        if (element->Enabled)
            growth = std::max(growth, element->contentHeight() - element->Height);
    return Height + growth;
}

double ReportBand::chainHeight() const
{
    // A disabled band adds nothing, but the walk still goes on to its children.
    double height = 0;
    for (const ReportBand *band = this; band; band = band->child())
        if (band->Enabled)
            height += band->printHeight();
    return height;
}
