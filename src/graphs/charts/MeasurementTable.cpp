/*
 * Reads a recording at the fixed table times and formats each hit as number, clock time,
 * resistance and voltage. The points are looked up first; each resistance is then scaled with the
 * unit chosen for the whole recording, and its prefix is adjusted again for the single cell.
 */
#include "graphs/charts/MeasurementTable.h"

#include "common/LangText.h"
#include "common/Rounding.h"
#include "graphs/data/GraphValueText.h"

#include <QLocale>

#include <cmath>

namespace {

constexpr double PointWindowSeconds = 5;
const QString NoPoint = QStringLiteral("    ----");
const QString Indent = QStringLiteral("    ");

// Relies on points in ascending time: the scan ends at the first one at or after t, so only that
// point and the one before it are compared.
int pointOfTime(const TGraphData &graph, double t)
{
    const QList<TGraphPoint> &points = graph.Points;
    for (int i = 0; i < points.size(); ++i) {
        const double time = points[i].Time;
        if (time < t)
            continue;
        if (time == t)
            return i;
        const double toNext = time - t;
        if (i > 0) {
            const double toPrevious = t - points[i - 1].Time;
            // For t = 60, points at 57 and 63 are equally near and the earlier wins; with 50 and
            // 64 the later is taken, being 4 seconds away.
            if (toPrevious <= toNext && toPrevious <= PointWindowSeconds)
                return i - 1;
        }
        return toNext <= PointWindowSeconds ? i : -1;
    }
    return -1;
}

QString resistanceText(const QString &mark, double value, const QString &prefix)
{
    // Cells of one table can therefore carry different prefixes: 0.5 with "M" becomes 500 with
    // "k".
    const auto [number, unitPrefix] = NormalizeResistancePrefix(value, prefix);
    return mark + GeneralNumberText(number, 3) + QStringLiteral("  ") + unitPrefix + QStringLiteral("Ohm");
}

QString voltageText(double volts)
{
    if (volts < 1000)
        return Indent + QString::number(RoundHalfEven(volts)) + QStringLiteral("  V");
    return Indent + QLocale().toString(RoundHalfEven(volts / 1000, 3), 'f', 3) + QStringLiteral("  kV");
}

}

std::array<int, 12> FindTablePoints(const TGraphData &graph)
{
    std::array<int, 12> found{};
    for (std::size_t row = 0; row < TableTimes.size(); ++row)
        found[row] = pointOfTime(graph, TableTimes[row]);
    return found;
}

std::pair<double, QString> NormalizeResistancePrefix(double value, QString prefix)
{
    static const QStringList ladder{QString(), QStringLiteral("k"), QStringLiteral("M"), QStringLiteral("G"),
                                    QStringLiteral("T")};
    // An unknown prefix is not found (-1) and counts as no prefix.
    qsizetype rung = std::max<qsizetype>(0, ladder.indexOf(prefix));
    // The rung check ends the loop for 0, which no multiplication lifts to 1. Likewise, values of
    // 1000 and more stay as they are at "T".
    while (value < 1 && rung > 0) {
        value *= 1000;
        --rung;
    }
    while (value >= 1000 && rung < ladder.size() - 1) {
        value /= 1000;
        ++rung;
    }
    return {value, ladder[rung]};
}

MeasurementTable BuildMeasurementTable(const TGraphData &graph)
{
    MeasurementTable table;
    table.scale = ChooseResistanceScale(graph);
    const double factor = table.scale.factor;
    // One object serves all rows, so a step-voltage limit can carry over from an earlier
    // over-range row.
    OverRangeLimit rangeLimit(graph);
    const std::array<int, 12> points = FindTablePoints(graph);
    for (std::size_t row = 0; row < points.size(); ++row) {
        std::array<QString, 4> &cells = table.rows[row];
        cells[0] = QStringLiteral("   ") + QString::number(row + 1);
        if (points[row] < 0) {
            cells[1] = cells[2] = cells[3] = NoPoint;
            continue;
        }
        const TGraphPoint &point = graph.Points[points[row]];
        cells[1] = Indent + ElapsedClockText(point.Time);
        double value = factor * point.Resistance;
        if (value <= factor * NoReadingAbove && value <= factor * graph.ResMax) {
            const bool belowRange = factor * graph.ResMin > value;
            // A reading below the range shows the range minimum behind "<", where the chart draws
            // it at 0.
            if (belowRange)
                value = factor * graph.ResMin;
            cells[2] = resistanceText(belowRange ? QStringLiteral("    < ") : Indent, value, table.scale.prefix);
        } else {
            const double limit = rangeLimit.at(TimeShare(graph, point.Time));
            // The smaller of range maximum and limit is what the reading is known to exceed in
            // this display.
            value = factor * (graph.ResMax > limit ? limit : graph.ResMax);
            cells[2] = resistanceText(QStringLiteral("    > "), value, table.scale.prefix);
        }
        cells[3] = voltageText(point.Voltage);
    }
    return table;
}

std::array<QString, 4> MeasurementTableHeader()
{
    return {Indent + LangText(QStringLiteral("No_3")),
            Indent + LangText(QStringLiteral("BootmAxis_15")) + QStringLiteral("  [hh:mm:ss]"),
            Indent + LangText(QStringLiteral("LeftAxis_15")), Indent + LangText(QStringLiteral("RightAxis_15"))};
}
