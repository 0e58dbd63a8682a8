#pragma once

#include <QImage>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <optional>

// PRO report data that every structure item carries. Arrays keep the 1-based
// numbering of the report fields: index 0 of the Edits/Checks arrays is unused.

struct TMyEdit
{
    QString Text;
};

// Row kinds of the report tables.
enum TReportRowKind : std::uint8_t {
    rtNone = 0,
    rtBlock = 1,
    rtFuse = 2,
    rtRCD = 3,
    trLigRod = 4,
};

// One row of a fuse/RCD table.
struct TBlock_MPE_FR_PrVal
{
    std::array<QString, 18> Cells;
    std::int32_t ItemIndex = 0;   // ShowIndex of the item the row stands for
    std::uint8_t RowKind = rtNone;
    std::uint8_t Printed = 0;
};

// One row of a lightning-rod table.
struct TLightnRod_PrVal
{
    std::array<QString, 9> Cells;
    std::int32_t ItemIndex = 0;
    std::uint8_t RowKind = rtNone;
    std::uint8_t Printed = 0;
};

struct TObject_PrData
{
    std::array<TMyEdit, 15> O_Edits;   // [1..14]
    QString ExtraText;
};

struct TBlock_MPE_PrData
{
    std::array<TMyEdit, 7> B_Edits;          // [1..6]
    std::array<std::uint8_t, 30> B_Checks{}; // [1..29]
    QVector<TBlock_MPE_FR_PrVal> ProArrVals;
};

struct TLightnRod_PrData
{
    std::array<TMyEdit, 21> S_Edits;          // [1..20]
    std::array<TMyEdit, 3> T_Edits;           // [1..2]
    std::array<std::uint8_t, 25> S_Checks{};  // [1..24]
    QVector<TLightnRod_PrVal> ProArrVals;
    std::optional<QImage> Picture;            // floor plan; absent when none
};

struct TProtocolData
{
    TObject_PrData ObjectData;
    TBlock_MPE_PrData BlockData;
    TLightnRod_PrData LightnRodData;
    std::uint8_t Created = 0;
    std::uint8_t Used = 0;
};

// National certificate blocks. This program only clears, copies and tests
// them; their inner fields are carried opaquely. The last field is the
// block's Created flag.
struct TProtocolData_AN { std::int32_t Created = 0; };
struct TProtocolData_NCIC { std::int32_t Created = 0; };
struct TProtocolData_DE { std::int32_t Created = 0; };
struct TProtocolData_REBT
{
    std::array<QString, 121> Texts;
    std::array<std::uint8_t, 205> Checks{};
    std::int32_t Created = 0;
};
struct TProtocolData_SINA { std::int32_t Created = 0; };
struct TProtocolData_HD384 { std::int32_t Created = 0; };
struct TProtocolData_KEHE { std::int32_t Created = 0; };
struct TProtocolData_PV { std::int32_t Created = 0; };
struct TProtocolData_RS { std::int32_t Created = 0; };
