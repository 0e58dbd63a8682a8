#pragma once

#include "common/results/ResultValue.h"

#include <QString>

// Splits the non-numeric tail off a value text: "12.5k" becomes "12.5" and
// gives "k"; "<0.01M" gives "M"; "1.2 ms" becomes "1.2 " and gives "ms".
// A text of number characters only (blank , - . 0-9 < = >), an empty text and
// a mark-up symbol text beginning with "#S" stay as they are and give "".
QString TakeUnitPrefix(QString &text);
// Where that tail begins in text: text's size when there is none.
qsizetype UnitPrefixStart(QStringView text);

// Takes the prefix off text, puts it in front of the value's unit and stores
// the rest as the value.
void StorePrefixedValue(TResultValue &value, QString text);
