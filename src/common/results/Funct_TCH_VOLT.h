#pragma once

#include <QString>
#include <cstdint>

#include "common/results/ResultValue.h"

// Touch voltage (code 33).
struct TFunct_TCH_VOLT
{
    std::uint8_t Status = 0;
    std::uint8_t System = 0;   // TSupplySystem
    TResultValue Udc;
    TResultValue Uac;
    QString Limit;       // as sent
};
