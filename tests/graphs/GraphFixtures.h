#pragma once

#include "common/results/GraphData.h"

#include <initializer_list>

namespace GraphFixture {

struct Reading
{
    double time;
    double resistance;
    double voltage = 500;
};

// A recording of `kind` with the resistance range and time axis given.
inline TGraphData recording(int kind, double resMin, double resMax, double resLimit,
                            std::initializer_list<Reading> readings, double timeMin = 0, double timeMax = 600)
{
    TGraphData graph;
    graph.Kind = kind;
    graph.ResMin = resMin;
    graph.ResMax = resMax;
    graph.ResLimit = resLimit;
    graph.ResScale = "LIN";
    graph.VoltMin = 250;
    graph.VoltMax = 1000;
    graph.TimeMin = timeMin;
    graph.TimeMax = timeMax;
    for (const Reading &reading : readings)
        graph.Points.append({reading.voltage, reading.resistance, reading.time});
    return graph;
}

}

#include "results/decode/SolarCurve.h"

#include <QString>
#include <cmath>

namespace GraphFixture {

// A PV module's I-U curve of `count` points from 0 V to the open-circuit voltage,
// with the STC curve a tenth higher, axis ends and maxima as the decoder sets them.
inline TGraphData_Solar solarCurve(int count = 24)
{
    TGraphData_Solar curve;
    const double isc = 8.9, uoc = 37.5, thermal = 1.9;
    for (int i = 0; i < count; ++i) {
        const double u = uoc * i / (count - 1);
        const double current = std::max(0.0, isc * (1 - std::exp((u - uoc) / thermal)));
        TGraph_Piont point;
        point.U.Value = QString::number(u, 'f', 2);
        point.I.Value = QString::number(current, 'f', 3);
        point.Ustc.Value = QString::number(u * 1.1, 'f', 2);
        point.Istc.Value = QString::number(current * 1.1, 'f', 3);
        point.P.Value = QString::number(u * current, 'f', 1);
        point.Pstc.Value = QString::number(u * current * 1.21, 'f', 1);
        curve.Points.append(point);
    }
    curve.PointCount = count;
    for (TSolarSeries series : {ssI, ssU, ssP, ssIstc, ssUstc, ssPstc})
        ScaleSolarCurve(curve, series);
    return curve;
}

}
