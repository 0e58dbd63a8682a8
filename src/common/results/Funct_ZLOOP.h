#pragma once

#include "common/results/ResultValue.h"

// Loop impedance between a line conductor and PE (codes 5, 105, 53): loop
// impedance with its fault current, fuse and limit data, the same test with an
// RCD (Zs(rcd)), a milliohm variant and the resistance test Rs(RCD). Supply
// systems 3 to 5 report two impedances and two fault currents.
struct TFunct_ZLOOP
{
    std::uint8_t Status = 0;
    TSupplySystem System = 0;
    std::uint8_t SubFunction = 0;  // test and phase, 0 to 12
    std::uint8_t Unused3 = 0;
    TResultValue Z, Isc, Z1, Isc1, Z2, Isc2, R, Xl;  // 1-8
    QString FuseType;  // as sent; "#S272#S272#S272" or "*F" when none is set
    TResultValue FUSE_I, FUSE_t, IscLim, ZLim, IscMaxLPE, IscMinLPE, IscStd, Ub;  // 9-16
    std::uint8_t ReportMark = 0;  // 1 when the line marks the result for the report summary
    TResultValue Rcd, RLim, Uc;   // 17-19, the Rs(RCD) test

    ValuePairList valuePairs()
    {
        return {&Z, &Isc, &Z1, &Isc1, &Z2, &Isc2, &R, &Xl, &FUSE_I, &FUSE_t,
                &IscLim, &ZLim, &IscMaxLPE, &IscMinLPE, &IscStd, &Ub, &Rcd, &RLim, &Uc};
    }
    TextFieldList texts() { return {&FuseType}; }
};
