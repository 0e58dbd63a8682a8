#pragma once

#include "common/results/ResultValue.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

// One point of a PV I-U curve, in the order the curve line carries its series.
struct TGraph_Piont
{
    TResultValue U;
    TResultValue I;
    TResultValue Ustc;
    TResultValue Istc;
    TResultValue P;
    TResultValue Pstc;

    bool operator==(const TGraph_Piont &) const = default;
};

// Index of a PV curve series in TGraphData_Solar::AxisEnd and MaxValue.
enum TSolarSeries : int {
    ssI = 0,
    ssU = 1,
    ssP = 2,
    ssIstc = 3,
    ssUstc = 4,
    ssPstc = 5,
};

// The PV I-U curve of a measurement item, written by the decoder of code 66.
struct TGraphData_Solar
{
    QList<TGraph_Piont> Points;
    std::array<double, 6> AxisEnd{};   // per TSolarSeries
    std::array<double, 6> MaxValue{};  // per TSolarSeries
    std::int32_t PointCount = 0;       // equals Points.size() after a decoded curve
};

// One point of a recorded insulation graph.
struct TGraphPoint
{
    double Voltage = 0;     // volts
    double Resistance = 0;  // ohms; an over-range reading holds TGraphData::ResLimit
    double Time = 0;        // seconds since the start
};

// The recorded insulation graph of an item, parsed from its graph string.
struct TGraphData
{
    std::int32_t Kind = 0;
    double StartTime = 0;   // date-time in days
    double VoltMin = 0;
    double VoltMax = 0;
    double VoltAux = 0;
    QString VoltScale;      // "LIN" or "LOG"
    double ResMin = 0;
    double ResMax = 0;
    double ResLimit = 0;
    QString ResScale;       // "LIN" or "LOG"
    double TimeMin = 0;
    double TimeMax = 0;
    double TimeAux = 0;
    QString TimeScale;
    std::int32_t AuxNumber = 0;  // number of the withstand-voltage record (code 207); read by nothing
    QList<TGraphPoint> Points;
};
