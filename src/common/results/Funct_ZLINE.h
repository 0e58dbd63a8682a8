#pragma once

#include "common/results/ResultValue.h"

// Line impedance record (codes 4, 104, 52).
struct TFunct_ZLINE
{
    std::uint8_t Status = 0;
    TSupplySystem System = 0;
    std::uint8_t SubFunction = 0;  // test and conductor pair, 0 to 17
    std::uint8_t Unused3 = 0;
    TResultValue Z, Isc, R, Xl;                     // 1-4
    QString FuseType;
    TResultValue FUSE_I, FUSE_t, IscLim, ZLim;      // 5-8
    TResultValue IscMaxLN, IscMinLN, IscMax3ph, IscMin3ph, IscMax2ph, IscMin2ph, IscStd;  // 9-15
    std::uint8_t ReportMark = 0;                    // 1 when the line marks the result for the report
    TResultValue dU_lim, dU, Z_ref, Isc038, Isc076, Isc115;  // 16-21

    ValuePairList valuePairs()
    {
        return {&Z, &Isc, &R, &Xl, &FUSE_I, &FUSE_t, &IscLim, &ZLim, &IscMaxLN, &IscMinLN, &IscMax3ph,
                &IscMin3ph, &IscMax2ph, &IscMin2ph, &IscStd, &dU_lim, &dU, &Z_ref, &Isc038, &Isc076, &Isc115};
    }
    TextFieldList texts() { return {&FuseType}; }
};
