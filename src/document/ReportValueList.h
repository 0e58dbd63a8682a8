#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The report value lists of the document file: every value is followed by
// ";" and the control character 0x14.
namespace ReportValueList {

inline constexpr QChar Separator2{0x14};

// Splits a stored value list: characters 0 and 0x14 are skipped; a ";"
// followed by 0x14 or at the very end ends a value; text after the last
// separator is dropped.
QStringList split(QStringView text);

// Joins values into a stored value list (each value followed by ";" 0x14). The
// list is the value of one document line: a line break in a value (a text
// pasted into a report field) becomes a blank.
QString join(const QStringList &values);

}

#include "common/ProtocolData.h"

namespace ReportValueList {

// Stored order of the cells of a fuse/RCD row: cells 7 and 8 swap places and
// cell 15 comes before 13 and 14.
inline constexpr int StoredBlockCellOrder[18] = {0, 1, 2, 3, 4, 5, 6, 8, 7, 9, 10, 11, 12, 15, 13, 14, 16, 17};

// "rtBlock", "rtFuse", "rtRCD" to their row kinds; any other text gives none.
TReportRowKind rowKindOfName(const QString &name);
// The stored name of a fuse/RCD row kind; empty for none of the three.
QString nameOfRowKind(std::uint8_t kind);

}
