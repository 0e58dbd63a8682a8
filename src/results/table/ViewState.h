#pragma once

#include <optional>

// The results table's view choice kept per user: the detail level
// ("FML_State": 0 Full, 1 Medium, 2 Low) and "SUB Items" ("SUB_State").
namespace ViewState {

void SaveLevel(int level);
void SaveShowSub(bool show);
// Each value only when it is stored; a missing key or value gives nothing.
std::optional<int> LoadLevel();
std::optional<bool> LoadShowSub();

}
