#pragma once

#include <QString>

// Title of a downloaded measurement by its function code and sub-code, from
// the language texts; empty for a pair without a title.
QString FunctionDisplayName(int code, int subCode);
