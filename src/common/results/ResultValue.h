#pragma once

#include "common/ResultValue.h"

#include <QString>

#include <cstdint>
#include <vector>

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
