#pragma once

#include <QString>

// The RCD type of a measurement as the report table shows it, from the RCD
// record's type text as the instrument with the given function code ("6",
// "106" or "54") sent it: a type letter pair, possibly followed by " / " and
// a general ("G") or selective ("S") mark, or the instrument's symbol codes.
QString ReportRcdTypeText(const QString &code, const QString &type);
