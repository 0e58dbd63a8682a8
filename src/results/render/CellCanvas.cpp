/*
 * Draws or measures the texts, pictures, fills and lines of one cell, with the font, colour and
 * pen width held here rather than in the painter. Text and picture calls note their extent before
 * they look at the painter, so a measuring run collects lines too. Extents go straight to the
 * collector, or are merged into one between beginUnit() and endUnit(). Widths and heights follow
 * the current font, so it has to be set before measuring.
 */
#include "results/render/CellCanvas.h"

#include "common/TextWrap.h"
#include "platform/RotatedText.h"
#include "results/render/LineExtents.h"
#include "results/symbols/SymbolArt.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstdlib>

CellCanvas::CellCanvas(QPainter *painter, QPaintDevice *measure)
    : m_painter(painter), m_measure(measure ? measure : (painter ? painter->device() : nullptr))
{
    m_font = fontOf(TResultText());
}

QFont CellCanvas::fontOf(const TResultText &attributes)
{
    QFont font(attributes.FontName);
    font.setPointSize(std::max(1, attributes.Size));
    font.setBold(attributes.Style & fsBold);
    font.setItalic(attributes.Style & fsItalic);
    font.setUnderline(attributes.Style & fsUnderline);
    // Result texts need no typographic shaping; scripts that require it are still shaped.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void CellCanvas::setFont(const TResultText &attributes)
{
    m_font = fontOf(attributes);
    m_color = attributes.Color;
}

void CellCanvas::setFont(const QFont &font, const QColor &color)
{
    m_font = font;
    m_color = color;
}

void CellCanvas::setRunFont(const TResultText &run)
{
    // fontOf() brings the run's own size along, so the size in force is read first and put back.
    const int size = m_font.pointSize();
    m_font = fontOf(run);
    m_font.setPointSize(size);
    m_color = run.Color;
}

void CellCanvas::setFontSize(int points)
{
    m_font.setPointSize(std::max(1, points));
}

void CellCanvas::setBold(bool bold)
{
    m_font.setBold(bold);
}

// The returned reference points into the cache and holds only until the next call, which may clear
// or grow the list.
const QFontMetrics &CellCanvas::metrics() const
{
    for (const auto &[font, metrics] : m_metrics)
        if (font == m_font)
            return metrics;
    // A cell uses a handful of fonts; the bound only guards against a run of many.
    if (m_metrics.size() >= 16)
        m_metrics.clear();
    m_metrics.append({m_font, m_measure ? QFontMetrics(m_font, m_measure) : QFontMetrics(m_font)});
    return m_metrics.constLast().second;
}

int CellCanvas::lineHeight() const
{
    return metrics().height();
}

int CellCanvas::charWidth() const
{
    return metrics().horizontalAdvance(QLatin1Char('H'));
}

int CellCanvas::textWidth(const QString &text) const
{
    m_lastWidth = metrics().horizontalAdvance(text);
    return m_lastWidth;
}

QStringList CellCanvas::wholeWordLines(const QString &text, int width, int maxLines) const
{
    return WrapWholeWords(text, metrics(), width, maxLines);
}

void CellCanvas::drawText(int x, int y, const QString &text)
{
    if (textShown(y) && m_painter)
        paintText(x, y, text);
}

void CellCanvas::paintText(int x, int y, const QString &text)
{
    // Setting an equal font or pen again still makes the painter look the font up anew.
    if (m_painter->font() != m_font)
        m_painter->setFont(m_font);
    if (m_painter->pen() != QPen(m_color))
        m_painter->setPen(m_color);
    // Callers give the top of the text box, but QPainter places text by its baseline, hence the
    // added ascent.
    m_painter->drawText(QPoint(x, y + metrics().ascent()), text);
}

void CellCanvas::drawText(int x, int y, const QString &text, int clipRight)
{
    // textShown() stands before the painter test because it also notes the extent.
    if (clipRight <= x || !textShown(y) || !m_painter)
        return;
    if (clipRight == INT_MAX) {
        paintText(x, y, text);
        return;
    }
    m_painter->save();
    // The clip reaches one line height above and below the text, so the cut falls at the sides:
    // with height 16 and y 100 it runs from 84 to 132.
    m_painter->setClipRect(QRect(x, y - lineHeight(), clipRight - x, 3 * lineHeight()), Qt::IntersectClip);
    paintText(x, y, text);
    m_painter->restore();
}

void CellCanvas::drawRotatedText(int x, int y, int tenthsOfDegree, const QString &text)
{
    if (!textShown(y) || !m_painter)
        return;
    m_painter->setFont(m_font);
    m_painter->setPen(m_color);
    TextOutRotated(*m_painter, x, y, quint16(tenthsOfDegree), text);
    // The text pen has replaced the line pen, so the black one is set again.
    setPenWidth(m_penWidth);
}

void CellCanvas::fill(const QRect &rect, const QColor &color)
{
    m_brush = color;
    if (m_painter)
        m_painter->fillRect(rect, color);
}

void CellCanvas::fillWithCurrentBrush(const QRect &rect)
{
    fill(rect, m_brush);
}

void CellCanvas::setPenWidth(int width)
{
    m_penWidth = std::max(1, width);
    if (m_painter)
        m_painter->setPen(QPen(Qt::black, m_penWidth));
}

void CellCanvas::line(int x1, int y1, int x2, int y2)
{
    // Lines count towards an extent only inside a unit; outside one they are neither noted nor
    // tested against the window. From y 10 to 40 with pen width 2, the noted span is 10 to 42.
    if (m_inUnit)
        note(std::min(y1, y2), std::abs(y2 - y1) + m_penWidth);
    if (!m_painter)
        return;
    m_painter->setPen(QPen(Qt::black, m_penWidth));
    m_painter->drawLine(x1, y1, x2, y2);
}

void CellCanvas::drawPicture(int code, const QRect &rect)
{
    const SymbolPictureInfo *info = SymbolInfo(code);
    if (!info || !shown(rect.top(), rect.height()) || !m_painter)
        return;
    DrawSymbolPicture(*m_painter, *info, QRectF(rect));
}

void CellCanvas::setLineWindow(int top, int bottom)
{
    m_windowTop = top;
    m_windowBottom = bottom;
}

void CellCanvas::note(int top, int height)
{
    if (!m_extents)
        return;
    if (m_inUnit) {
        m_unitTop = std::min(m_unitTop, top);
        m_unitBottom = std::max(m_unitBottom, top + height);
    } else {
        m_extents->add(top, top + height);
    }
}

bool CellCanvas::shown(int top, int height)
{
    // Noted before the window test, so lines outside the printed part are still collected.
    note(top, height);
    // Lines move by a pixel with the cell's place (halves round to even), so
    // a line goes with its middle, which lies far from any cut between lines.
    const int middle = top + height / 2;
    // A middle exactly on a cut belongs to the lower part alone: top 100 and height 16 give 108,
    // outside [0, 108) but inside [108, 200).
    return middle >= m_windowTop && middle < m_windowBottom;
}

void CellCanvas::beginUnit(const QRect &bounds)
{
    m_inUnit = true;
    m_unitBounds = bounds;
    // An inverted range: the first note sets both ends, and a unit with nothing noted fails the
    // top < bottom test in endUnit().
    m_unitTop = INT_MAX;
    m_unitBottom = INT_MIN;
}

void CellCanvas::endUnit()
{
    m_inUnit = false;
    const int top = std::max(m_unitTop, m_unitBounds.top());
    const int bottom = std::min(m_unitBottom, m_unitBounds.top() + m_unitBounds.height());
    if (m_extents && top < bottom)
        m_extents->add(top, bottom);
}
