/*
 * Renders each page into its own white image: beginPage first closes a page still open, then sizes
 * a new image from the paper and opens the painter on it, and endPage files the image in the list.
 */
#include "reports/engine/ImagePageSink.h"

#include "reports/engine/ReportUnits.h"

#include <QPageLayout>

#include <cmath>

QPainter *ImagePageSink::beginPage(const QPageLayout &layout)
{
    endPage();
    const QSizeF mm = layout.fullRect(QPageLayout::Millimeter).size();
    const int width = ReportUnits::toDevice(ReportUnits::fromMillimetres(mm.width()), m_dpi);
    const int height = ReportUnits::toDevice(ReportUnits::fromMillimetres(mm.height()), m_dpi);
    m_page = QImage(width, height, QImage::Format_RGB32);
    const int dotsPerMetre = int(std::lround(m_dpi / 0.0254));
    m_page.setDotsPerMeterX(dotsPerMetre);
    m_page.setDotsPerMeterY(dotsPerMetre);
    m_page.fill(Qt::white);
    m_painter.begin(&m_page);
    return &m_painter;
}

void ImagePageSink::endPage()
{
    // Makes endPage harmless when no page is open, so beginPage and finish can call it freely.
    if (!m_painter.isActive())
        return;
    m_painter.end();
    m_pages.append(m_page);
    m_page = QImage();
}
