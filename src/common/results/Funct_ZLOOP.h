#pragma once

#include <QString>
#include <cstdint>

#include "common/results/ResultValue.h"

// Loop impedance between a line conductor and PE (codes 5, 105 and 53):
// the loop impedance with its fault current, the fuse and limit data, the
// same test with an RCD, a milliohm variant and the Rs(RCD) resistance test.
// Supply systems 3 to 5 report two impedances and two fault currents.
struct TFunct_ZLOOP
{
    std::uint8_t Status = 0;
    std::uint8_t System = 0;        // TSupplySystem
    std::uint8_t SubFunction = 0;   // test and phase, 0 to 12
    TResultValue Z;
    TResultValue Isc;
    TResultValue Z1;
    TResultValue Isc1;
    TResultValue Z2;
    TResultValue Isc2;
    TResultValue R;
    TResultValue Xl;
    QString FuseType;         // as sent; "#S272#S272#S272" or "*F" when none is set
    TResultValue FUSE_I;
    TResultValue FUSE_t;
    TResultValue IscLim;
    TResultValue ZLim;
    TResultValue IscMaxLPE;
    TResultValue IscMinLPE;
    TResultValue IscStd;
    TResultValue Ub;
    std::uint8_t ReportMark = 0;    // 1: the result counts for the test-report summary
    TResultValue Rcd;         // residual current of the Rs(RCD) test
    TResultValue RLim;
    TResultValue Uc;
};
