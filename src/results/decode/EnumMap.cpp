/*
 * Builds the tables that turn field texts into stored numbers. The shared ones are static and
 * returned by reference, since layout rows keep only a pointer to their map; counting returns a
 * new map, which its caller must keep alive.
 */
#include "results/decode/EnumMap.h"

namespace FieldRules {

const EnumMap &statusDigit()
{
    static const EnumMap map{{{"0", 0}, {"1", 5}, {"2", 1}, {"3", 2}}};
    return map;
}

const EnumMap &extendedStatusDigit()
{
    static const EnumMap map{{{"0", 0}, {"1", 5}, {"2", 1}, {"3", 2}, {"4", 9}, {"5", 10}}};
    return map;
}

const EnumMap &directDigit()
{
    static const EnumMap map = counting(7);
    return map;
}

const EnumMap &supplySystem()
{
    static const EnumMap map = [] {
        EnumMap m = counting(6);
        m.entries.emplace_back("255", 6);
        return m;
    }();
    return map;
}

// A count of zero gives an empty map, for which every text is unexpected.
EnumMap counting(int count)
{
    EnumMap map;
    for (int i = 0; i < count; ++i)
        map.entries.emplace_back(QString::number(i), i);
    return map;
}

}
