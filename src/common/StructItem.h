#pragma once

#include "common/LazyBlock.h"
#include "common/ProtocolData.h"

#include "common/results/GraphData.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// Codes of TStructItemData::Type.
enum TStructItemType : std::int32_t {
    itRoot = 0,
    itObject = 1,
    itBlock = 2,
    itLightRod = 3,
    itMPE = 4,
    itFuse = 5,
    itRCD = 6,
    itElectrode = 7,
    itConnEl = 8,
    itConnMPE = 9,
    itEarth = 10,
    itFloor = 11,
    itRoom = 12,
    itTable = 13,
    itConnection = 14,
    itInverter = 15,
    itPanel = 16,
    itString = 17,
    itUndefined = 22,
    itResult = 23,
    itGraphResult = 24,
    itObject_AN = 30,
    itDistBoard_AN = 31,
    itSubDistBoard_AN = 32,
    itCircuit_AN = 33,
    itEarthCond_AN = 34,
    itMainEqBond_AN = 35,
    itWaterServ_AN = 36,
    itOilService_AN = 37,
    itLightProt_AN = 38,
    itGasService_AN = 39,
    itStructSteel_AN = 40,
    itOtherServ_AN = 41,
    itEarthElectr_AN = 42,
};

// Codes of TStructItemData::ItemStatus.
enum TItemStatus : std::uint8_t {
    isNone = 0,
    isFail = 1,
    isNoCode = 3,
    isNoStatus = 5,
    isPass = 7,
};

// OverrideStatus value meaning "no override".
constexpr std::uint8_t NoOverrideStatus = 5;

// Types 23 and 24 hold stored result lines; every other type is a structure item.
constexpr bool IsMeasurementType(std::int32_t type)
{
    return type == itResult || type == itGraphResult;
}

// The data of one tree item. Value type: copying gives the copy lists of its own;
// moving it is cheap.
struct TStructItemData
{
    std::int32_t ID = 0;     // unique item number; renumbered in tree order on save
    std::int32_t PID = -1;   // ID of the parent, -1 under the root
    std::int32_t BID = -1;   // ID of the previous sibling, -1 for a first child
    std::int32_t Type = itRoot;
    QString Name;

    QString Phase;
    QString Number;
    QString CrossSect;
    QString Wiring;
    QString Insulation;
    QString CircBreak;
    QString TripTime;
    QString RcdType;
    QString NomCurr;
    QString DiffCurr;
    QString Comment;

    // Planned measurements: bit (i mod 8) of byte (i div 8) is check-list entry i.
    std::array<std::uint8_t, 5> Measures{};

    QStringList ResText;                    // result mark-up rows
    std::array<QString, 5> LevelAddress;    // [1..4], set before a structure upload
    std::int32_t TableRow = 0;
    std::int32_t ShowIndex = 0;             // report number; 0 none yet, -1 on the root
    std::int32_t REBT_ShowIndex = 0;
    std::int32_t ShowIndex_SINA = 0;
    std::int32_t HD384_ShowIndex = 0;
    std::int32_t KEHE_ShowIndex = 0;
    std::int32_t ShowIndex_NCIC = 0;
    std::int32_t PV_ShowIndex = 0;
    std::int32_t RS_ShowIndex = 0;
    std::int32_t ExtraTableRows = 0;        // rows holding "#L1"; called BlockCount by the results table
    std::uint8_t TableBandFirst = 0;
    std::uint8_t TableBandNext = 0;
    std::uint8_t ItemStatus = isNone;
    std::uint8_t OverrideStatus = NoOverrideStatus;
    std::uint8_t TableRowShown = 0;
    std::uint8_t TableBandTaken = 0;
    QStringList FP_String;                  // stored result lines (measurement items only)

    // The two large report blocks exist only on items that carry report data;
    // reach their fields with "->" (reading an absent block sees an empty one).
    LazyBlock<TProtocolData> ProtocolData;
    TProtocolData_AN ProtocolData_AN;
    TProtocolData_NCIC ProtocolData_NCIC;
    TProtocolData_DE ProtocolData_DE;
    LazyBlock<TProtocolData_REBT> ProtocolData_REBT;
    TProtocolData_SINA ProtocolData_SINA;
    TProtocolData_HD384 ProtocolData_HD384;
    TProtocolData_KEHE ProtocolData_KEHE;
    TProtocolData_PV ProtocolData_PV;
    TProtocolData_RS ProtocolData_RS;

    QString GraphString;
    TGraphData GraphData;
    TGraphData_Solar GraphData_Solar;
    std::int32_t ProtVer = 1;               // result format version passed to the decoder

    std::uint8_t StructPrinted = 0;
    std::uint8_t StructPlaced = 0;          // drawn as a context line on the current printout page
    std::int32_t StructPrintY = 0;
    std::int32_t StructPrintX = 0;
};

// The record a tree item points to (one per tree item, freed with it).
struct TItemsData
{
    TStructItemData Data;
};
