/*
 * Turns the number list of a chart row into axes, labels and curves or bars, and a rule row into
 * plain lines. DrawChartRow() clips to the cell, opens a unit on the canvas and hands over to one
 * of three drawers by row kind. Each drawer parses its numbers, picks an axis end from a step
 * table by the largest value and scales to pixels from it. Positions count in character widths and
 * line heights, so the font set on the canvas beforehand decides the size of the chart.
 */
#include "results/render/ChartRows.h"

#include "common/LangText.h"
#include "common/Rounding.h"
#include "common/ValueText.h"
#include "common/results/AxisSteps.h"
#include "results/render/CellCanvas.h"

#include <QLocale>
#include <QPainter>
#include <QStringList>
#include <QtMath>

#include <cmath>

namespace {

int nearest(double value)
{
    return int(RoundHalfEven(value));
}

// Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 reads as 0.3; the decimal
// mark follows the default locale.
QString axisNumber(double value)
{
    return QLocale().toString(value, 'g', 15);
}

// The numbers of a chart row, split at ";" (a piece after the last ";" is not a number).
QList<double> chartNumbers(const QString &data, int wanted)
{
    // split() returns one piece even for an empty text, so removeLast() has something to drop;
    // "1;2;" leaves 1 and 2, while "1;2" leaves just 1.
    QStringList fields = data.split(QLatin1Char(';'));
    fields.removeLast();
    QList<double> values;
    values.reserve(wanted);
    // Missing numbers become 0 and surplus ones are ignored, so callers may index below `wanted`
    // without a check.
    for (int i = 0; i < wanted; ++i)
        values.append(i < fields.size() ? ChartNumber(fields.at(i)) : 0.0);
    return values;
}

double maximumOf(const QList<double> &values, bool absolute)
{
    double maximum = 0;
    for (double v : values)
        maximum = std::max(maximum, absolute ? std::fabs(v) : v);
    return maximum;
}

struct ChartPens
{
    int thin;
    int thick;
};

ChartPens pensFor(const CellCanvas &canvas)
{
    const int thin = std::max(1, nearest(canvas.lineHeight() / 16.0));
    return {thin, 2 * thin};
}

void axes(CellCanvas &c, int x0, int y0, int x1, int y1)
{
    c.line(x0, y0, x0, y1);
    c.line(x0, y1, x1, y1);
}

void polyline(CellCanvas &c, const QList<QPoint> &points)
{
    for (int k = 1; k < points.size(); ++k)
        c.line(points[k - 1].x(), points[k - 1].y(), points[k].x(), points[k].y());
}

// The data-range warning, turned by 15 degrees from (x0 + 50, y1 - 50). Its lines end
// before `rightEdge`: the chart's own right edge, or the cell's where the cell hides the
// rest of the chart. Words are kept whole; what three lines cannot hold ends with an
// ellipsis, and a room too small for a word shows the text cut on one line. Lines that
// would reach down to the axis start higher.
void dataRangeWarning(CellCanvas &c, int x0, int rightEdge, int y1, int axisWidth)
{
    constexpr int Tenths = 150;
    constexpr int MaxLines = 3;
    const int size = c.fontSize();
    c.setFontColor(QColor(255, 0, 0));
    // The larger bold font is set before anything is measured, as the layout below depends on the
    // font it draws with.
    c.setFontSize(size + 2);
    c.setBold(true);

    const double angle = qDegreesToRadians(Tenths / 10.0);
    const double across = std::sin(angle), along = std::cos(angle);
    const int lineH = c.lineHeight();
    const int x = x0 + 50;
    // A turned line of width w reaches w·cos + lineH·sin to the right of where it starts, and
    // each further line starts lineH·sin further right and lineH·cos lower.
    const int room = std::max(1, int((rightEdge - x - MaxLines * lineH * across) / along));
    const QStringList lines = c.wholeWordLines(LangText("msgDataCorrupt_35"), room, MaxLines);
    // With line height 20 and a 2-pixel axis, three lines need 3 · 20 · 0.966 + 2, about 60, so
    // the text starts 60 above the axis; one line needs about 21 and keeps the usual 50.
    const double y = std::min<double>(y1 - 50, y1 - axisWidth - lines.size() * lineH * along);
    for (int k = 0; k < lines.size(); ++k)
        c.drawRotatedText(nearest(x + k * lineH * across), nearest(y + k * lineH * along), Tenths, lines[k]);

    c.setFontColor(Qt::black);
    c.setFontSize(size);
    c.setBold(false);
}

// The data holds a count n, then n voltages, n currents and n powers: "2;0;30;5;0;0;100;" gives u
// = 0, 30, i = 5, 0 and p = 0, 100.
void drawPvCurves(const QString &kind, const QString &data, CellCanvas &c, const QRect &cell)
{
    QStringList fields = data.split(QLatin1Char(';'));
    fields.removeLast();
    const int available = fields.isEmpty() ? 0 : int((fields.size() - 1) / 3);
    // The count is held to the triples present, so the at() calls below stay inside the list: a
    // count of 5 followed by six values becomes 2.
    const int n = std::clamp(int(ChartNumber(fields.value(0))), 0, available);
    QList<double> u, i, p;
    for (int k = 0; k < n; ++k) {
        u.append(ChartNumber(fields.at(1 + k)));
        i.append(ChartNumber(fields.at(1 + n + k)));
        p.append(ChartNumber(fields.at(1 + 2 * n + k)));
    }
    const double uMax = maximumOf(u, false), iMax = maximumOf(i, false), pMax = maximumOf(p, false);
    const double uEnd = PvAxisEnd(AxisSteps::PvVoltSteps, uMax);
    const double iEnd = PvAxisEnd(AxisSteps::PvCurrSteps, iMax);
    const double pEnd = PvAxisEnd(AxisSteps::PvPowerSteps, pMax);

    const ChartPens pens = pensFor(c);
    const int lineH = c.lineHeight(), charW = c.charWidth();
    const int left = cell.left(), top = cell.top();
    const int y0 = (kind == QLatin1String("M") ? 9 : 19) * lineH + top;
    const int y1 = y0 + 7 * lineH;

    struct Chart { int x0; const QList<double> &values; double maximum; double end; const char *unit; };
    const Chart charts[] = {
        {4 * charW + left, i, iMax, iEnd, "A"},
        {41 * charW + left, p, pMax, pEnd, "W"},
    };
    for (const Chart &chart : charts) {
        const int x0 = chart.x0, x1 = x0 + 31 * charW;
        // The axis end lies at 90 % of the axis length: with line height 20 and end 10, a value of
        // 10 stands 126 of 140 pixels high.
        const double sy = 7.0 * lineH * 0.9 / chart.end;
        const double sx = 31.0 * charW * 0.9 / uEnd;
        if (chart.x0 == charts[0].x0)
            c.drawText(x0 + nearest(31 * 0.4 * charW), y0 - nearest(lineH),
                       kind == QLatin1String("M") ? QStringLiteral("STANDARD CONDITIONS") : QStringLiteral("MEASURED"));
        c.setPenWidth(pens.thick);
        axes(c, x0, y0, x1, y1);
        c.drawText(x0 + charW, y0 - nearest(lineH / 4.0), axisNumber(chart.end) + QLatin1String(chart.unit));
        c.drawText(x0 + 27 * charW, y1 + nearest(lineH / 4.0), axisNumber(uEnd) + QLatin1String("V"));
        c.setPenWidth(pens.thin);
        // PvAxisEnd() falls back to the first step for a maximum above the last one, which makes
        // the maximum exceed its end here. A voltage out of range affects both charts.
        const bool outOfRange = chart.maximum > chart.end || uMax > uEnd;
        if (outOfRange && !(chart.maximum == 0 && uMax == 0)) {
            dataRangeWarning(c, x0, std::min(x1, cell.right() + 1), y1, pens.thick);
            continue;
        }
        QList<QPoint> points;
        for (int k = 0; k < n; ++k)
            points.append(QPoint(nearest(u[k] * sx) + x0, nearest(y1 - chart.values[k] * sy)));
        polyline(c, points);
    }
}

void drawHarmonics(const QString &kind, const QString &data, CellCanvas &c, const QRect &cell, int maxW)
{
    const QList<double> h = chartNumbers(data, 12);
    const bool voltage = kind == QLatin1String("U");
    const double end = voltage ? WaveAxisEnd(AxisSteps::WaveVoltSteps, maximumOf(h, false))
                               : WaveAxisEnd(AxisSteps::WaveCurrSteps, maximumOf(h, false));
    const ChartPens pens = pensFor(c);
    const int lineH = c.lineHeight(), charW = c.charWidth();
    const int x0 = (voltage ? 12 : 38) * charW + cell.left() + maxW;
    const int x1 = (voltage ? 33 : 59) * charW + cell.left() + maxW;
    const int y0 = 5 * lineH + cell.top();
    const int y1 = cell.bottom() + 1 - 2 * lineH;
    const double scale = (y1 - y0) * 0.8 / end;

    c.setPenWidth(pens.thick);
    axes(c, x0, y0, x1, y1);
    const int labelY = y0 - nearest(lineH / 4.0);
    c.drawText(x0 - 3 * charW, labelY, voltage ? QStringLiteral("Uh") : QStringLiteral("Ih"));
    c.drawText(x0 + charW, labelY, axisNumber(end) + (voltage ? QStringLiteral("V") : QStringLiteral("A")));
    c.drawText(x0 + charW, y1 + nearest(lineH / 4.0), QStringLiteral("h0     . . .    h11"));
    c.setPenWidth(pens.thin);
    const int base = y1 - nearest(0.2 * lineH);
    for (int k = 0; k < 12; ++k) {
        // Bars stand 1.5 character widths apart: at width 8 they lie 12, 24 and so on up to 144
        // pixels along an axis of 168.
        const int x = nearest((k + 1) * charW * 1.5) + x0;
        // The fixed 2 pixels leave a mark even for a harmonic of 0.
        c.line(x, base, x, base - 2 - nearest(scale * h[k]));
    }
}

void drawWaveform(const QString &kind, const QString &data, CellCanvas &c, const QRect &cell)
{
    constexpr int Samples = 205;
    const bool both = kind == QLatin1String("Q");
    // For "Q" the first 205 numbers are the voltage and the next 205 the current.
    const QList<double> all = chartNumbers(data, both ? 2 * Samples : Samples);
    const ChartPens pens = pensFor(c);
    const int lineH = c.lineHeight(), charW = c.charWidth();
    const int left = cell.left(), top = cell.top();
    const double h = cell.height() - 4.0 * lineH;
    const bool current = kind == QLatin1String("Y");
    const int x0 = (current ? 37 : 5) * charW + left;
    const int x1 = (current ? 64 : 32) * charW + left;
    int y0 = 4 * lineH + top;
    int y1 = nearest(y0 + h / 2 - 2 * lineH);
    // Single curves use the upper half of the cell and "Q" the lower: height 480 and line height
    // 20 give 80 to 240 against 280 to 440, both 160 high.
    if (both) {
        y0 = nearest(4.0 * lineH + top + h / 2);
        y1 = nearest(top + h + 2.0 * lineH);
    }
    const int ym = nearest(y0 + (y1 - y0) / 2.0);

    struct Curve { QList<double> values; double end; };
    QList<Curve> curves;
    const QList<double> first = all.mid(0, Samples);
    if (current) {
        curves.append({first, WaveAxisEnd(AxisSteps::WaveCurrSteps, maximumOf(first, true))});
    } else {
        curves.append({first, WaveAxisEnd(AxisSteps::WaveVoltSteps, maximumOf(first, true))});
        if (both) {
            const QList<double> second = all.mid(Samples, Samples);
            curves.append({second, WaveAxisEnd(AxisSteps::WaveCurrSteps, maximumOf(second, true))});
        }
    }

    c.setPenWidth(pens.thick);
    axes(c, x0, y0, x1, y1);
    c.setPenWidth(pens.thin);
    c.line(x0, ym, x1, ym);
    const int labelY = y0 - nearest(lineH / 4.0);
    if (both) {
        c.drawText(x0 - 4 * charW, labelY, QStringLiteral("U/I"));
        c.drawText(x0 + charW, labelY, axisNumber(curves[0].end) + QStringLiteral("V/") + axisNumber(curves[1].end) + QStringLiteral("A"));
    } else {
        c.drawText(x0 - 2 * charW, labelY, current ? QStringLiteral("I") : QStringLiteral("U"));
        c.drawText(x0 + charW, labelY, axisNumber(curves[0].end) + (current ? QStringLiteral("A") : QStringLiteral("V")));
    }
    c.drawText(x0 + 26 * charW, y1 + nearest(lineH / 4.0), QStringLiteral("t"));

    // Samples advance by whole pixels: an axis of 432 gives 2 and one of 216 gives 1. Below 205
    // the division gives 0, which is raised to 1 so the curve does not collapse onto one column.
    const int step = std::max(1, (x1 - x0) / Samples);
    const int start = nearest(0.5 * charW) + x0;
    for (const Curve &curve : curves) {
        // The end value reaches 80 % of the half height, 64 of 80 pixels in a chart 160 high.
        // Voltage and current are scaled separately, each by its own axis end.
        const double scale = (y1 - y0) * 0.8 / curve.end * 0.5;
        QList<QPoint> points;
        for (int k = 0; k < Samples; ++k)
            points.append(QPoint(start + k * step, ym - nearest(scale * curve.values[k])));
        polyline(c, points);
    }
}

}

double ChartNumber(const QString &text)
{
    QString cleaned = text;
    cleaned.remove(QLatin1Char('>'));
    try {
        const double value = TextToNumber(cleaned);
        // Infinite and NaN results count as 0 too, since they would otherwise reach the axis
        // search and the conversion to pixels.
        return std::isfinite(value) ? value : 0.0;
    } catch (const std::exception &) {
        return 0.0;
    }
}

// With steps 10, 20, 50 a maximum of 20 gives 20, 21 gives 50 and 60 gives 10. An empty span skips
// the loop, and its 1.0 keeps the callers' division defined.
double PvAxisEnd(std::span<const double> steps, double maximum)
{
    for (size_t i = 0; i + 1 < steps.size(); ++i)
        if (steps[i] < maximum && maximum <= steps[i + 1])
            return steps[i + 1];
    return steps.empty() ? 1.0 : steps[0];
}

// A maximum equal to a step moves on to the next one: with steps 10, 20, 50 a maximum of 20 gives
// 50, and 50 already falls back to 10.
double WaveAxisEnd(std::span<const double> steps, double maximum)
{
    for (size_t i = 0; i + 1 < steps.size(); ++i)
        if (steps[i] <= maximum && maximum < steps[i + 1])
            return steps[i + 1];
    return steps.empty() ? 1.0 : steps[0];
}

bool IsChartKind(const QString &kind)
{
    static const QStringList kinds = {"M", "K", "U", "I", "W", "Y", "Q"};
    return kinds.contains(kind);
}

// Kinds not named in the branches are drawn as waveforms, so IsChartKind() has to hold beforehand.
void DrawChartRow(const QString &kind, const QString &data, CellCanvas &canvas, const QRect &cell, int maxW)
{
    QPainter *painter = canvas.painter();
    // Without a painter the chart is still worked through while lines are collected, as its extent
    // has to be noted.
    if (!painter && !canvas.collectsLines())
        return;
    if (painter) {
        painter->save();
        painter->setClipRect(cell, Qt::IntersectClip);
    }
    canvas.beginUnit(cell);   // a chart is never cut over pages
    if (kind == QLatin1String("M") || kind == QLatin1String("K"))
        drawPvCurves(kind, data, canvas, cell);
    else if (kind == QLatin1String("U") || kind == QLatin1String("I"))
        drawHarmonics(kind, data, canvas, cell, maxW);
    else
        drawWaveform(kind, data, canvas, cell);
    canvas.endUnit();
    if (painter)
        painter->restore();
}

void DrawRuleRow(const QString &data, CellCanvas &canvas, const QRect &cell)
{
    const int lineH = canvas.lineHeight(), charW = canvas.charWidth();
    const int bottom = cell.top() + cell.height();
    QStringList segments = data.split(QLatin1Char(';'));
    segments.removeLast();
    for (const QString &segment : segments) {
        // Commas separate the coordinates, so a fraction needs a point: "0,1.5,20,1.5;" at
        // character width 8 and line height 16 runs from (0, 24) to (160, 24).
        const QStringList n = segment.split(QLatin1Char(','));
        if (n.size() < 4)
            continue;                      // a segment without its four numbers is skipped
        const double x1 = ChartNumber(n[0]), y1 = ChartNumber(n[1]);
        const double x2 = ChartNumber(n[2]), y2 = ChartNumber(n[3]);
        // Only y2 is tested: a segment ending below the cell is dropped whole, not shortened.
        if (cell.top() + nearest(lineH * y2) > bottom)
            continue;
        canvas.line(nearest(charW * x1) + cell.left(), nearest(lineH * y1) + cell.top(),
                    nearest(charW * x2) + cell.left(), nearest(lineH * y2) + cell.top());
    }
}
