/*
 * Translates structure types between the instrument's numbers and the program's by searching one
 * shared table, so that a row serves both directions.
 */
#include "link/download/StructureTypeMap.h"

#include "common/StructItem.h"

#include <array>

namespace {

struct TypePair
{
    int itemType;
    int instrType;
};

// The size is fixed by hand: with fewer rows than it states, the rest would be filled with zero
// pairs that match type 0.
constexpr std::array<TypePair, 28> TypePairs = {{
    {itObject, 1},       {itBlock, 3},         {itLightRod, 24},     {itMPE, 25},
    {itFuse, 5},         {itRCD, 23},          {itElectrode, 26},    {itConnEl, 27},
    {itConnMPE, 28},     {itEarth, 29},        {itFloor, 30},        {itRoom, 31},
    {itTable, 32},       {itConnection, 22},   {itInverter, 19},     {itPanel, 20},
    {itString, 21},      {itObject_AN, 2},     {itDistBoard_AN, 4},  {itCircuit_AN, 6},
    {itEarthCond_AN, 8}, {itWaterServ_AN, 9},  {itOilService_AN, 10}, {itLightProt_AN, 11},
    {itGasService_AN, 12}, {itStructSteel_AN, 13}, {itOtherServ_AN, 14}, {itEarthElectr_AN, 7},
}};

}

// Instrument types 15 to 18 have no row and come out as itUndefined. Type 22 is a real one here,
// itConnection.
QString InstrTypeToItemType(int instrType)
{
    for (const TypePair &pair : TypePairs) {
        if (pair.instrType == instrType)
            return QString::number(pair.itemType);
    }
    return QString::number(itUndefined);
}

void ItemTypeToInstrType(int itemType, QString &number)
{
    for (const TypePair &pair : TypePairs) {
        if (pair.itemType == itemType) {
            number = QString::number(pair.instrType);
            return;
        }
    }
}
