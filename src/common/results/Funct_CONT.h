/*
 * Holds one continuity record as plain data. valuePairs() and texts() list the addresses of its
 * own fields, so the lists must not outlive the record or be used for a copy.
 */
#pragma once

#include "common/results/ResultValue.h"

// Continuity record (codes 3, 103, 56).
struct TFunct_CONT
{
    std::uint8_t SubFunction = 0;
    std::uint8_t Status = 0;
    TSupplySystem System = 0;
    std::uint8_t Unused3 = 0;
    QString RpeMode;  // "0": the line carries Fuse_I and Uc
    TResultValue R, Rpl, Rmi, Lim, Rpe, Val598, Fuse_I, Uc, Lim_Re, Re_DB, Rpe_Cal, Rpe_Lim;

    ValuePairList valuePairs()
    {
        return {&R, &Rpl, &Rmi, &Lim, &Rpe, &Val598, &Fuse_I, &Uc, &Lim_Re, &Re_DB, &Rpe_Cal, &Rpe_Lim};
    }
    TextFieldList texts() { return {&RpeMode}; }
};
