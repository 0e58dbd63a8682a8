#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// One decoded value: the text as the instrument sent it (a unit prefix split
// off into Unit where the field has one) and the unit text that goes with it
// ("V", "mA", "#S258" for the ohm sign, or a language text).
struct TResultValue
{
    QString Value;
    QString Unit;

    bool operator==(const TResultValue &) const = default;
};

// Positional views of a measurement record: "value n" is valuePairs()[n - 1],
// "text n" is texts()[n - 1], both in declaration order.
using ValuePairList = std::vector<TResultValue *>;
using TextFieldList = std::vector<QString *>;

// Record status byte (verdict) of the measurement records.
enum TRecordStatus : std::uint8_t {
    rsNoVerdict = 0,
    rsFail = 1,
    rsVerdict3 = 2,
    rsPass = 5,
    rsHigh = 9,
    rsLow = 10,
};

// Supply-system byte carried by many records: 0 not reported, 1 TN/TT, 2 IT,
// 3 RV55, 4 RV63, 5 PP230, 6 reported as "255" without a known system.
using TSupplySystem = std::uint8_t;
