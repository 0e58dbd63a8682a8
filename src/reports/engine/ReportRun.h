#pragma once

#include "reports/engine/ReportTrace.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>

class PageSink;
class QPainter;
class ReportBand;
class ReportLayout;

// One production of pages: runs layouts one after the other into a page
// sink, breaking pages as the bands fill them, numbering the pages across
// every layout it runs, and keeping a trace of what went where.
class ReportRun
{
public:
    ReportRun(PageSink &sink, ReportTrace &trace);
    ReportRun(const ReportRun &) = delete;
    ReportRun &operator=(const ReportRun &) = delete;

    // Runs one layout from a new page. Returns false when the sink failed.
    bool run(ReportLayout &layout);
    // Ends the last page and the sink.
    void finish();

    // State for event handlers.
    int pageNumber() const { return m_pageNumber; }
    ReportLayout *layout() const { return m_layout; }
    // Position of the band being printed (page coordinates, units); for a
    // band continued from an earlier page, where its top would be on this one.
    double currentX() const { return m_bandOrigin.x(); }
    double currentY() const { return m_bandOrigin.y(); }
    // The band being printed, or none.
    ReportBand *currentBand() const { return m_band; }
    // The part of the band being printed that this page shows: from `top` to
    // `bottom` (offsets from the band's top) placed at page y `y`, in units.
    // All of the band unless it is cut over pages.
    struct BandPart
    {
        double top = 0;
        double bottom = 0;
        double y = 0;
    };
    const BandPart &currentPart() const { return m_part; }
    // The height a page after the first gives its body bands, between the
    // column header and the page footer.
    double bodyRoom() const;
    // Whether a band of `height` that says where it may be cut is cut over
    // pages: it does not fit a page's body below the band of `keptAbove` that
    // is kept with it (0: none), so that band stays with its first part.
    bool cutsOverPages(double height, double keptAbove = 0) const;

    // The painter of the current page, in device pixels (a print event may
    // draw with it; it is saved and restored around every event).
    QPainter *painter() const { return m_painter; }
    int dpiX() const;
    int dpiY() const;
    // Units to device pixels of this run's device, rounded (halves to even).
    int toDeviceX(double units) const;
    int toDeviceY(double units) const;

    // The next band starts on a new page.
    void newPage() { m_newPageRequested = true; }
    // A message to show once the pages are made (each distinct text once).
    void addMessage(const QString &text);

    // Drawing in page units, used by the elements; texts and bands are traced.
    void drawText(const QString &element, const QPointF &topLeft, const QFont &font, const QColor &color,
                  const QString &text);
    void drawImage(const QRectF &target, const QImage &image);
    void fillRect(const QRectF &rect, const QColor &color);

private:
    void startPage();
    void endPage(bool lastPage);
    void printChain(ReportBand *band, bool mayBreak);
    bool printBand(ReportBand &band, bool mayBreak);
    // Prints a band taller than a page from where the page has got to, cut at
    // the offsets over as many pages as it needs.
    void printInParts(ReportBand &band, double height, const QList<double> &cuts);
    void breakPage();
    // Draws the band's part from offset `from` to `to` at the current y.
    void drawBand(ReportBand &band, double height, double from, double to);
    void printFooter();
    void drawFrame();
    double contentBottom() const;
    // The band fits, but the band it is to be kept with would not follow it on this page.
    bool partsFromNext(const ReportBand &band, double height) const;

    PageSink &m_sink;
    ReportTrace &m_trace;
    ReportLayout *m_layout = nullptr;
    QPainter *m_painter = nullptr;
    ReportBand *m_band = nullptr;
    QPointF m_bandOrigin;
    BandPart m_part;
    double m_y = 0;
    int m_pageNumber = 0;
    int m_layoutPage = 0;
    bool m_pageOpen = false;
    bool m_newPageRequested = false;
    bool m_bodyOnPage = false;   // a band below the headers printed on this page
    double m_keptAbove = 0;      // height of the body band just printed that is kept with the next
};
