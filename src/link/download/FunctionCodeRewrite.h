#pragma once

#include <QString>

// Instruments of some families number their measurements in a code space of
// their own; a stored "F" line is rewritten into the program's function codes
// before it is kept. `familyCode` is the connected instrument's family code;
// families without rules (and codes that are not numbers) leave the line as it is.
QString RewriteFunctionCode(const QString &line, const QString &familyCode);
