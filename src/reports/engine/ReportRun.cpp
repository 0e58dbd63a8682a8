/*
 * Moves one cursor, m_y, down the page as a layout's bands print. run() opens a page, prints the
 * detail chain for each record and then the summary; printBand() decides whether a band breaks the
 * page, is cut over several pages or is drawn where it stands. drawBand() records it, paints its
 * elements and advances m_y. Headers and footers take the same path with breaking turned off, so
 * opening or closing a page can't start another. Call run() for the layouts in turn, then
 * finish().
 */
#include "reports/engine/ReportRun.h"

#include "reports/engine/PageSink.h"
#include "reports/engine/ReportBand.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/ReportUnits.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// A rule is one unit thick, and at least one device pixel.
constexpr double RuleWidth = 1.0;
// Room a band may pass the page's end by and still count as fitting (rounding).
constexpr double FitTolerance = 1e-6;

}

ReportRun::ReportRun(PageSink &sink, ReportTrace &trace) : m_sink(sink), m_trace(trace)
{
}

int ReportRun::dpiX() const
{
    return m_sink.dpiX();
}

int ReportRun::dpiY() const
{
    return m_sink.dpiY();
}

int ReportRun::toDeviceX(double units) const
{
    return ReportUnits::toDevice(units, dpiX());
}

int ReportRun::toDeviceY(double units) const
{
    return ReportUnits::toDevice(units, dpiY());
}

void ReportRun::addMessage(const QString &text)
{
    if (!m_trace.messages.contains(text))
        m_trace.messages.append(text);
}

bool ReportRun::run(ReportLayout &layout)
{
    m_layout = &layout;
    // Page counting restarts for this layout while m_pageNumber runs on. A kept band that ended
    // the previous layout must not count against the first band of this one.
    m_layoutPage = 0;
    m_newPageRequested = false;
    m_keptAbove = 0;
    if (m_pageOpen)
        endPage(true);
    // Runs before the layout's first page is open, so work that depends on that page's painter or
    // device has to wait for a later event such as NeedData.
    if (layout.BeforePrint)
        layout.BeforePrint(*this);
    startPage();
    if (!m_painter || !m_painter->isActive()) {
        m_pageOpen = false;
        return false;
    }

    if (ReportBand *detail = layout.band(BandKind::Detail)) {
        if (layout.NeedData) {
            // NeedData runs before the chain prints, so captions it sets show in that pass;
            // answering false ends the detail.
            while (layout.NeedData(*this))
                printChain(detail, true);
        } else {
            for (int i = 0; i < layout.DetailCount; ++i)
                printChain(detail, true);
        }
    }
    if (ReportBand *summary = layout.band(BandKind::Summary))
        printChain(summary, true);

    endPage(true);
    if (layout.AfterPrint)
        layout.AfterPrint(*this);
    m_layout = nullptr;
    return true;
}

void ReportRun::finish()
{
    if (m_pageOpen)
        endPage(true);
    m_sink.finish();
    m_trace.pageCount = m_pageNumber;
}

void ReportRun::startPage()
{
    m_painter = m_sink.beginPage(m_layout->pageLayout());
    m_pageOpen = true;
    ++m_pageNumber;
    ++m_layoutPage;
    m_trace.pageCount = m_pageNumber;
    m_y = m_layout->margins().top();
    m_bodyOnPage = false;
    // This page answers the request, so it is cleared before the handlers below can raise a new
    // one.
    m_newPageRequested = false;
    if (m_layout->StartPage)
        m_layout->StartPage(*this);

    // Breaking is off for these chains: a break here would call startPage() from within itself.
    if (m_layoutPage > 1 || m_layout->PrintFirstPageHeader)
        printChain(m_layout->band(BandKind::PageHeader), false);
    if (m_layoutPage == 1)
        printChain(m_layout->band(BandKind::Title), false);
    printChain(m_layout->band(BandKind::ColumnHeader), false);
    m_bodyOnPage = false;
}

// `lastPage` means the last page of the layout, not of the run, so PrintLastPageFooter applies at
// the end of each layout.
void ReportRun::endPage(bool lastPage)
{
    if (!lastPage || m_layout->PrintLastPageFooter)
        printFooter();
    if (m_layout->Frame)
        drawFrame();
    m_sink.endPage();
    m_pageOpen = false;
    m_band = nullptr;
}

// The footer's room is kept free on all pages, even where the footer is not printed, since the
// last page is known only when the data ends. With a page height of 1123, a bottom margin of 40
// and a footer of 30, the body ends at 1123 - 40 - 30 = 1053.
double ReportRun::contentBottom() const
{
    const double bottom = m_layout->pageHeight() - m_layout->margins().bottom();
    const ReportBand *footer = m_layout->band(BandKind::PageFooter);
    return footer ? bottom - footer->chainHeight() : bottom;
}

// The title is left out of the sum, so the first page of a layout with a title can have less room
// than this.
double ReportRun::bodyRoom() const
{
    // A page after the first carries the page header and the column header.
    double top = m_layout->margins().top();
    for (BandKind kind : {BandKind::PageHeader, BandKind::ColumnHeader})
        if (const ReportBand *band = m_layout->band(kind))
            top += band->chainHeight();
    return contentBottom() - top;
}

// With a body room of 900, a band of 880 fits alone, but below a kept heading of 50 it needs 930
// and is cut.
bool ReportRun::cutsOverPages(double height, double keptAbove) const
{
    return keptAbove + height > bodyRoom() + FitTolerance;
}

// With the content ending at 1000 and m_y at 960, a band of 20 fits, but with a KeepWithNextHeight
// of 40 the pair would reach 1020, so the band moves on. A pair too tall for a whole page is not
// held together, as a break would gain nothing.
bool ReportRun::partsFromNext(const ReportBand &band, double height) const
{
    if (band.KeepWithNextHeight <= 0)
        return false;
    const double together = height + band.KeepWithNextHeight;
    return m_y + together > contentBottom() + FitTolerance && together <= bodyRoom() + FitTolerance;
}

void ReportRun::printFooter()
{
    ReportBand *footer = m_layout->band(BandKind::PageFooter);
    if (!footer)
        return;
    m_y = contentBottom();
    for (ReportBand *band = footer; band; band = band->child())
        printBand(*band, false);
}

// A null band prints nothing, which covers layouts without that kind of band. The result of
// printBand() is ignored, so children print even when their parent is skipped.
void ReportRun::printChain(ReportBand *band, bool mayBreak)
{
    for (; band; band = band->child())
        printBand(*band, mayBreak);
}

bool ReportRun::printBand(ReportBand &band, bool mayBreak)
{
    if (!band.Enabled)
        return false;
    bool print = true;
    if (band.BeforePrint)
        band.BeforePrint(band, print);
    if (!print)
        return false;
    // Measured after BeforePrint, so the height is that of the band as the handler left it.
    const double height = band.printHeight();
    // The body band printed just before, when it is kept with this one.
    double keptAbove = 0;
    // Takes the kept height left by the previous body band and stores this band's own for the
    // next. Skipped bands return earlier and headers pass mayBreak as false, so neither disturbs
    // the pairing.
    if (mayBreak)
        keptAbove = std::exchange(m_keptAbove, band.KeepWithNextHeight > 0 ? height : 0);
    if (mayBreak && band.BreakOffsets && cutsOverPages(height, keptAbove)) {
        QList<double> cuts = band.BreakOffsets(band, *this);
        // printInParts() searches the cuts by bisection, so they must be sorted. Cuts at the
        // band's very top or bottom are dropped because they would make an empty part.
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        cuts.removeIf([height](double cut) { return cut <= FitTolerance || cut >= height - FitTolerance; });
        if (!cuts.isEmpty()) {
            printInParts(band, height, cuts);
            return true;
        }
    }
    const bool full = m_y + height > contentBottom() + FitTolerance;
    // Without a body band on the page a break would only leave an empty sheet, so a band too tall
    // for the page is drawn here anyway.
    if (mayBreak && m_bodyOnPage && (m_newPageRequested || full || partsFromNext(band, height)))
        breakPage();
    drawBand(band, height, 0, height);
    if (mayBreak)
        m_bodyOnPage = true;
    return true;
}

void ReportRun::printInParts(ReportBand &band, double height, const QList<double> &cuts)
{
    if (m_bodyOnPage && m_newPageRequested)
        breakPage();
    double from = 0;
    for (;;) {
        // The furthest offset of the band this page has room for.
        const double reach = from + contentBottom() - m_y + FitTolerance;
        if (height <= reach) {
            drawBand(band, height, from, height);
            m_bodyOnPage = true;
            return;
        }
        // Picks the last cut within reach. For a height of 1500, cuts at 400, 900 and 1300, and a
        // page body from 100 to 1000, reach is 900: the first page shows 0 to 900 and the next,
        // with reach 1800, shows the rest.
        auto after = std::upper_bound(cuts.cbegin(), cuts.cend(), reach);
        double to = after != cuts.cbegin() ? *(after - 1) : 0;
        // No cut fits below what is already printed, so a fresh page is tried first. breakPage()
        // clears m_bodyOnPage, so the second attempt must draw something and the loop can't break
        // pages forever.
        if (to <= from) {
            if (m_bodyOnPage) {
                breakPage();
                continue;
            }
            // Not even a new page holds the piece up to the next cut: it prints whole.
            after = std::upper_bound(cuts.cbegin(), cuts.cend(), from);
            to = after != cuts.cend() ? *after : height;
        }
        drawBand(band, height, from, to);
        m_bodyOnPage = true;
        if (to >= height)
            return;
        from = to;
        breakPage();
    }
}

void ReportRun::breakPage()
{
    endPage(false);
    startPage();
}

void ReportRun::drawBand(ReportBand &band, double height, double from, double to)
{
    const double left = m_layout->margins().left();
    const double width = m_layout->bandWidth();
    const QRectF rect(left, m_y, width, to - from);
    const bool first = from <= 0;
    const bool last = to >= height;
    m_band = &band;
    m_part = {from, to, m_y};
    // The origin is where the band's top would be, possibly above the page: for a part from 900
    // placed at y 100 it is -800, and an element with Top 950 lands at 150.
    m_bandOrigin = QPointF(left, m_y - from);
    m_trace.bands.append({m_pageNumber, band.Name, rect});

    if (band.Color.isValid() && rect.height() > 0)
        fillRect(rect, band.Color);
    // A part draws only within itself; an element belongs to the part that holds its top.
    const bool part = !first || !last;
    if (part) {
        m_painter->save();
        m_painter->setClipRect(ReportUnits::toDevice(rect, dpiX(), dpiY()), Qt::IntersectClip);
    }
    for (const auto &element : band.elements()) {
        if (!element->Enabled)
            continue;
        // Runs for every enabled element in every part, even where the element itself isn't
        // printed, so a handler that draws across a cut band should consult currentPart().
        if (element->OnPrint) {
            m_painter->save();
            element->OnPrint(*element, *this);
            m_painter->restore();
        }
        // An element whose Top equals a cut goes to the part below it. The first part also takes
        // elements above the band and the last those past its end, so none is lost.
        if ((first || element->Top >= from) && (last || element->Top < to))
            element->print(*this, m_bandOrigin);
    }
    if (part)
        m_painter->restore();
    if (band.LineTop && first)
        fillRect(QRectF(left, m_y, width, RuleWidth), Qt::black);
    if (band.LineBottom && last && height > 0)
        fillRect(QRectF(left, rect.bottom() - RuleWidth, width, RuleWidth), Qt::black);
    m_y += rect.height();
    m_band = nullptr;
}

void ReportRun::drawFrame()
{
    const QMarginsF &m = m_layout->margins();
    const double left = m.left();
    const double top = m.top();
    const double right = left + m_layout->bandWidth();
    const double bottom = m_layout->pageHeight() - m.bottom();
    fillRect(QRectF(left, top, right - left, RuleWidth), Qt::black);
    fillRect(QRectF(left, bottom - RuleWidth, right - left, RuleWidth), Qt::black);
    fillRect(QRectF(left, top, RuleWidth, bottom - top), Qt::black);
    fillRect(QRectF(right - RuleWidth, top, RuleWidth, bottom - top), Qt::black);
}

void ReportRun::drawText(const QString &element, const QPointF &topLeft, const QFont &font, const QColor &color,
                         const QString &text)
{
    if (text.isEmpty())
        return;
    const QRectF box(topLeft, QSizeF(ReportUnits::textWidth(font, text), ReportUnits::lineHeight(font)));
    m_trace.texts.append({m_pageNumber, element, text, box});
    // Positions come from the 96-dpi layout; the glyphs are drawn in the
    // device's own resolution on the baseline of that layout.
    const QFont printed = ReportUnits::onDevice(font);
    m_painter->save();
    m_painter->setFont(printed);
    m_painter->setPen(color);
    // QPainter places text by its baseline, so the ascent, already in device pixels, is added
    // after the top has been converted.
    const double ascent = QFontMetricsF(printed, m_painter->device()).ascent();
    m_painter->drawText(QPointF(toDeviceX(topLeft.x()), toDeviceY(topLeft.y()) + ascent), text);
    m_painter->restore();
}

void ReportRun::drawImage(const QRectF &target, const QImage &image)
{
    const QRect device = ReportUnits::toDevice(target, dpiX(), dpiY());
    if (device.isEmpty())
        return;
    m_painter->save();
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter->drawImage(device, image);
    m_painter->restore();
}

void ReportRun::fillRect(const QRectF &rect, const QColor &color)
{
    // Rounding can swallow a thin rule: at 72 dpi, one from 2 to 3 units has both edges at pixel
    // 2. It is widened to one pixel, while a rectangle with no size in units stays empty.
    QRect device = ReportUnits::toDevice(rect, dpiX(), dpiY());
    if (rect.width() > 0 && device.width() < 1)
        device.setWidth(1);
    if (rect.height() > 0 && device.height() < 1)
        device.setHeight(1);
    if (!device.isEmpty())
        m_painter->fillRect(device, color);
}
