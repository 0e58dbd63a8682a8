#pragma once

#include "results/markup/ResultText.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QRect>
#include <QStringList>

#include <climits>
#include <utility>

class LineExtents;
class QPainter;
class QPaintDevice;

// The drawing surface of one results-table cell: a painter on the screen grid
// or the printer, or only a device to measure texts for the clipboard. All
// lengths are device pixels; text positions are the top left of the text box.
class CellCanvas
{
public:
    // `painter` may be null (measuring only); `measure` is the device whose
    // resolution the fonts are measured in (null: the painter's, else the screen).
    CellCanvas(QPainter *painter, QPaintDevice *measure);

    bool draws() const { return m_painter != nullptr; }
    QPainter *painter() const { return m_painter; }

    // Takes the colour, face, style and size of a run.
    void setFont(const TResultText &attributes);
    void setFont(const QFont &font, const QColor &color);
    // Keeps the current size, takes face, style and colour of a run.
    void setRunFont(const TResultText &run);
    void setFontSize(int points);
    int fontSize() const { return m_font.pointSize(); }
    void setFontColor(const QColor &color) { m_color = color; }
    void setBold(bool bold);

    int lineHeight() const;   // text height of "H"
    int charWidth() const;    // text width of "H"
    int textWidth(const QString &text) const;
    // The text in at most `maxLines` lines of at most `width` pixels in the current font,
    // broken at blanks only (see WrapWholeWords).
    QStringList wholeWordLines(const QString &text, int width, int maxLines) const;
    // The width of the last text measured or drawn (the renderer's maxW source).
    int lastMeasuredWidth() const { return m_lastWidth; }

    void drawText(int x, int y, const QString &text);
    // Draws the part of the text left of `clipRight`.
    void drawText(int x, int y, const QString &text, int clipRight);
    void drawRotatedText(int x, int y, int tenthsOfDegree, const QString &text);
    void fill(const QRect &rect, const QColor &color);
    // Fills with the colour of the last fill (the brush as it was left).
    void fillWithCurrentBrush(const QRect &rect);
    void setPenWidth(int width);
    void line(int x1, int y1, int x2, int y2);
    void drawPicture(int code, const QRect &rect);

    static QFont fontOf(const TResultText &attributes);

    // Printing a cell in parts over pages: only the texts and pictures whose
    // middle lies in [top, bottom) are drawn, so each line prints in exactly
    // one part (the painter's clip keeps fills and rules to the part).
    void setLineWindow(int top, int bottom);
    // Notes the extent of every text, picture and chart in `extents`, drawn
    // or only measured; null stops noting.
    void collectLines(LineExtents *extents) { m_extents = extents; }
    bool collectsLines() const { return m_extents != nullptr; }
    // What is drawn from beginUnit() to endUnit() is one extent (a chart),
    // within `bounds`.
    void beginUnit(const QRect &bounds);
    void endUnit();

private:
    // Notes an extent when collecting.
    void note(int top, int height);
    // Notes an extent; false when its middle lies outside the window.
    bool shown(int top, int height);
    bool textShown(int y) { return (!m_extents && !windowed()) || shown(y, lineHeight()); }
    bool windowed() const { return m_windowTop != INT_MIN || m_windowBottom != INT_MAX; }
    void paintText(int x, int y, const QString &text);

    // Metrics of the current font, kept per font: building them anew for
    // every text costs a font lookup each time.
    const QFontMetrics &metrics() const;

    QPainter *m_painter;
    QPaintDevice *m_measure;
    QFont m_font;
    QColor m_color = Qt::black;
    QColor m_brush = Qt::white;
    int m_penWidth = 1;
    int m_windowTop = INT_MIN;
    int m_windowBottom = INT_MAX;
    LineExtents *m_extents = nullptr;
    bool m_inUnit = false;
    QRect m_unitBounds;
    int m_unitTop = INT_MAX;
    int m_unitBottom = INT_MIN;
    mutable int m_lastWidth = 0;
    mutable QList<std::pair<QFont, QFontMetrics>> m_metrics;
};
