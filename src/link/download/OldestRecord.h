#pragma once

#include <QByteArray>
#include <QString>

// A 21-byte measurement record of the oldest instrument family, decoded:
// packed-BCD date and time, three values with point and unit codes, and the
// test parameter, test voltage and mode texts of the record's function.
struct TRezultRec
{
    QString ObjectNumber;   // the record's structure address
    QString FunctionDigit;  // "1" to "5", "???" for any other function
    QString Date;           // "dd.mm.yy" as the instrument keeps it
    QString Time;           // "hh:mm"
    QString ResultLine;     // the stored result line ("F;30x;...")
    QString DisplayName;    // language text of the function
    QString Values[3];
    QString TestParameter;
    QString TestVoltage;
    QString ModeSuffix;
};

namespace OldestRecord {

inline constexpr int RecordBytes = 21;

// The language texts of the earth resistance methods, which the road looks up
// once at the start of the command.
struct MethodTexts
{
    QString twoPoint;
    QString fourPoint;
};

// False (and nothing changed) when the record's marker is 0: no record.
// Fills every field but ResultLine and DisplayName.
bool DecodeRecordC(const QByteArray &record, const MethodTexts &methods, TRezultRec &result);

// Value slot 1, 2 or 3 as text; empty when absent, and slots 2 and 3 of function 5.
QString ValueTextC(const QByteArray &record, int slot);
QString UnitTextC(int unitCode);
QString DateTextC(const QByteArray &record);
QString TimeTextC(const QByteArray &record);
QString TestParamTextC(const QByteArray &record);
QString TestVoltageTextC(const QByteArray &record, const MethodTexts &methods);
QString ModeSuffixC(const QByteArray &record);

// Sets ResultLine and DisplayName from the function digit and the texts.
void FillResultLine(TRezultRec &result);

}
