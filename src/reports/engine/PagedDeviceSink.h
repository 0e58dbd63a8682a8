#pragma once

#include "reports/engine/PageSink.h"

#include <QPageLayout>
#include <QPainter>

class QPagedPaintDevice;

// Pages on a printer (real queue, print to file, the preview's printer) or
// a PDF writer: one device page per report page, in the layout's paper size.
class PagedDeviceSink : public PageSink
{
public:
    explicit PagedDeviceSink(QPagedPaintDevice &device);
    ~PagedDeviceSink() override;

    QPainter *beginPage(const QPageLayout &layout) override;
    void endPage() override {}
    void finish() override;
    int dpiX() const override;
    int dpiY() const override;

    // False when the device could not be opened for painting.
    bool ok() const { return m_ok; }

private:
    QPagedPaintDevice &m_device;
    QPainter m_painter;
    QPageLayout m_layout;      // the paper the device was last given
    bool m_layoutSet = false;
    bool m_started = false;
    bool m_ok = true;
};
