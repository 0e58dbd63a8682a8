#include "reports/engine/PagedDeviceSink.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPrinter>

PagedDeviceSink::PagedDeviceSink(QPagedPaintDevice &device) : m_device(device)
{
    // Coordinates start at the paper's corner, not at the printable area.
    if (auto *printer = dynamic_cast<QPrinter *>(&device))
        printer->setFullPage(true);
}

PagedDeviceSink::~PagedDeviceSink()
{
    finish();
}

QPainter *PagedDeviceSink::beginPage(const QPageLayout &layout)
{
    // Some devices (the preview's) keep their first paper size while painting.
    if (!m_layoutSet || !m_layout.isEquivalentTo(layout)) {
        if (!m_device.pageLayout().isEquivalentTo(layout))
            m_device.setPageLayout(layout);
        m_layout = layout;
        m_layoutSet = true;
    }
    if (!m_started) {
        m_started = true;
        m_ok = m_painter.begin(&m_device);
    } else if (m_ok) {
        m_device.newPage();
    }
    return &m_painter;
}

void PagedDeviceSink::finish()
{
    if (m_painter.isActive())
        m_painter.end();
}

int PagedDeviceSink::dpiX() const
{
    return m_device.logicalDpiX();
}

int PagedDeviceSink::dpiY() const
{
    return m_device.logicalDpiY();
}
