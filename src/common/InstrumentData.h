#pragma once

#include <QString>

// Identity of an instrument: fourteen texts, empty when the instrument did not
// report the field. The main window holds the last identified instrument;
// every document holds the instrument its data came from.
struct TInstrumentData
{
    QString RawHeader;     // raw identity block of the binary family; not stored
    QString FamilyCode;    // document line "1: "
    QString InstrName;     // "2: "
    QString Model;         // "3: "
    QString FwVersion;     // "4: "
    QString HwVersion;     // "5: "
    QString SerialNumber;  // "7: "
    QString FirmData;      // "8: ", lines separated by CR
    QString UserData;      // "9: ", lines separated by CR
    QString Line06;        // "6: "
    QString VariantName;   // derived from the firmware-variant table; not stored
    QString DocVersion;    // "10: "
    QString CalDate;       // "11: "
    QString StructLevels;  // number of structure levels; not stored

    bool operator==(const TInstrumentData &) const = default;
};
