#pragma once

#include "common/results/ResultsData.h"

#include <QList>
#include <QString>

#include <optional>

// One named field of a decoded record and its text.
struct RecordField
{
    QString name;
    QString text;
};

// The fields of the record that belongs to code (e.g. "105") in data, in
// declaration order: every byte ("Status", "5"), then every value pair with a
// value ("Idn", "30 mA": value, blank, unit) and every plain text that is not
// empty ("RcdType", "AC"). A pair without a value is listed (text " k#S258")
// only when its unit differs from the code's default units, so a prefix that
// landed in a unit shows up too. None for a code without field names.
std::optional<QList<RecordField>> DescribeRecordFields(TResultsData &data, const QString &code);
