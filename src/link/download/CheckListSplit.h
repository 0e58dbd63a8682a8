#pragma once

#include <QStringList>

// Result lines of the visual-inspection codes carry their check marks as one
// fixed-width block of characters in field 4; the block download stores them
// as one line per group of marks. Lines of other codes come back unchanged.
QStringList SplitInspectionLine(const QString &line);
