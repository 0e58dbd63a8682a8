#pragma once

#include <QString>

// One measured value as the instrument sent it: the value text (which may
// begin with "<" or ">") and its unit text (for curve values possibly just
// the multiplier prefix "k", "M" or "G").
struct TResultValue
{
    QString Value;
    QString Unit;

    bool operator==(const TResultValue &) const = default;
};
