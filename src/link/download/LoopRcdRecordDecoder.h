#pragma once

#include <QByteArray>
#include <QString>

// Turns a record block of the first-generation loop/RCD installation testers
// ("MRE": six address bytes, the function number, then quantities) into a
// stored result line of the function codes 101 to 127.
namespace LoopRcdRecordDecoder {

// True when every lookup succeeded. An empty block leaves `line` and `name`
// as they are; a function number that no table knows leaves the line empty.
// `familyCode` is the connected instrument's family code.
bool DecodeLoopRcdRecord(const QByteArray &block, const QString &familyCode, QString &line, QString &name);

// 1 for a fail word, 0 for a pass word, -1 for any other text (exact bytes).
int PassFailWord(const QByteArray &text);

// 62 -> 1, 63 -> 2, 64 -> 3, 65 -> 4; any other byte leaves `number` as it was.
void SupplySystemCode(int unitByte, int &number);

// "1.2.3" -> 1, "2.1.3" -> 2; any other text leaves `number` as it was.
void PhaseOrderCode(const QByteArray &text, int &number);

}
