#pragma once

#include "reports/engine/PageSink.h"

#include <QImage>
#include <QList>
#include <QPainter>

// Pages as images on white, at `dpi` (96: one pixel per layout unit).
class ImagePageSink : public PageSink
{
public:
    explicit ImagePageSink(int dpi = 96) : m_dpi(dpi) {}

    QPainter *beginPage(const QPageLayout &layout) override;
    void endPage() override;
    void finish() override { endPage(); }
    int dpiX() const override { return m_dpi; }
    int dpiY() const override { return m_dpi; }

    const QList<QImage> &pages() const { return m_pages; }

private:
    int m_dpi;
    QImage m_page;
    QPainter m_painter;
    QList<QImage> m_pages;
};
