#pragma once

#include "common/results/ResultsData.h"

#include <QString>
#include <QtGlobal>

struct TStructItemData;

// Decodes one stored result line ("F;", the function code, then the fields,
// each closed by ";") into context.ResultsData. A line that is empty or does
// not begin with "F" changes nothing. Otherwise the record of the line's code
// is reset first (every record when the line names no known code), so it
// shows nothing of earlier lines; afterwards ResultsData.Code holds the line's
// code text (empty when the code is unknown or not closed by ";") and the
// record of that code holds the line's fields. Other records keep leftovers. Unknown codes and unexpected texts set context.DataCorrupt
// to 1; nothing throws. protVer is the item's result format version; item
// (may be null) receives the PV curve of code 66 and the number of code 207.
void DecodeResultRecord(TResultsContext &context, const QString &line, qint32 protVer, TStructItemData *item);
