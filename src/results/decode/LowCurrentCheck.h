#pragma once

#include "results/decode/RoutedRows.h"

// The low-current continuity check of the earth-continuity and circuit
// continuity records: its field stores the test current as the value text
// "7" or "200" (mA), and the 200 mA check sends R+ and R- where the 7 mA
// check sends the supply system or nothing.
namespace LowCurrentCheck {

inline const RoutedRows::TextChoice &testCurrentTexts()
{
    static const RoutedRows::TextChoice choice{{{"0", "7"}, {"1", "200"}}};
    return choice;
}

template <class R>
typename FieldRow<R>::CustomFn byTestCurrent(FieldRow<R> at200mA, FieldRow<R> at7mA)
{
    return RoutedRows::byValueText<R>(&R::TestCurrent, {{"200", std::move(at200mA)}, {"7", std::move(at7mA)}});
}

}
