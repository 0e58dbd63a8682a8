#pragma once

#include <QString>
#include <cstdint>

#include "common/results/ResultValue.h"

// Loop impedance Zs with contact voltage and RCD data (code 42).
struct TFunct_Zs
{
    std::uint8_t Status = 0;
    TResultValue Limit;
    TResultValue Zs;
    TResultValue Idn;
    QString RcdType;     // as sent
    TResultValue Uc;
};
