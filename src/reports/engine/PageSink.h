#pragma once

class QPageLayout;
class QPainter;

// Where a report run puts its pages: a printer, a PDF file or images.
class PageSink
{
public:
    virtual ~PageSink() = default;

    // Starts a page of that size (margins zero) and returns the painter for
    // it, with device pixels counted from the paper's top left corner.
    virtual QPainter *beginPage(const QPageLayout &layout) = 0;
    virtual void endPage() = 0;
    // After the last page.
    virtual void finish() = 0;
    virtual int dpiX() const = 0;
    virtual int dpiY() const = 0;
};
