#pragma once

#include <QRect>
#include <QString>

#include <span>

class CellCanvas;

// Rows that draw a small chart into the results cell: PV curves ("M", "K"),
// harmonics bars ("U", "I") and waveforms ("W", "Y", "Q").
bool IsChartKind(const QString &kind);

// Draws one chart row from the numbers of its first run. Charts stay inside
// the cell; unreadable numbers count as 0.
void DrawChartRow(const QString &kind, const QString &data, CellCanvas &canvas, const QRect &cell, int maxW);

// Draws the segments "x1,y1,x2,y2;" of a rule row (x in character widths,
// y in line heights from the cell's top left).
void DrawRuleRow(const QString &data, CellCanvas &canvas, const QRect &cell);

// Axis end of a PV chart: the step just at or above the maximum (first step
// when the maximum is at most the first or above the last step).
double PvAxisEnd(std::span<const double> steps, double maximum);
// Axis end of a harmonics or waveform chart: the step above the maximum (first
// step when the maximum is below the first or at least the last step).
double WaveAxisEnd(std::span<const double> steps, double maximum);

// A chart number read leniently: "." or "," decimal mark, ">" ignored, 0 when unreadable.
double ChartNumber(const QString &text);
