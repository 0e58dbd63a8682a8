#pragma once

#include "results/decode/DecodeLine.h"

// Instruments of the market variants BRISKOLD, Orn and TALVORINE state the
// limit of a line or loop impedance test as an impedance; all others (an
// unknown variant included) as a fault current.
inline bool IsCurrentLimitVariant(const DecodeLine &line)
{
    const QString &variant = line.context.VariantName;
    return variant != u"BRISKOLD" && variant != u"Orn" && variant != u"TALVORINE";
}
