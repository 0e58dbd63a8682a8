// U-I-f record (code 67): two-phase or three-phase connection. Values are
// stored as sent; no field of this code carries a unit prefix.

#include "results/decode/CodeRegistry.h"
#include "results/decode/DecodeFamilies.h"

namespace {

using F = TFunct_UIf;
using Row = FieldRow<F>;

// The stored value is one less than the digit sent, and twoPhase() and threePhase() test for it:
// "1" gives 0, two-phase, and "2" gives 1, three-phase.
const EnumMap &phases()
{
    static const EnumMap map{{{"1", 0}, {"2", 1}}};
    return map;
}

// The condition reads Phases from the record being filled, so it can only hold once field 3 has
// been decoded.
Row twoPhase(int field)
{
    return Row::at(field).when(&F::Phases, {0});
}

Row threePhase(int field)
{
    return Row::at(field).when(&F::Phases, {1});
}

// Both connections use the same field numbers for different values, so each line of the table
// pairs the two-phase row with the three-phase row of one field. Field 17, for example, is the
// text QKind1 for two phases but the value Freq for three. A row that loses its condition would
// take the field for both connections.
FieldLayout<F> layout()
{
    // The three-phase list ends at field 35 and the two-phase list at field 39. The closing row
    // starts at 36 for both and has to stay last: the two-phase rows for 36 to 39 come before it
    // and take their fields first, so for two phases it applies from field 40 on, and for three
    // phases from field 36.
    return {&TResultsData::Funct_UIf, {
        Row::at(3).set(&F::Phases, phases()),
        Row::at(4).set(&F::Status, FieldRules::statusDigit()),

        twoPhase(5).value(&F::U1),          threePhase(5).value(&F::U12),
        twoPhase(6).value(&F::U2),          threePhase(6).value(&F::U23),
        twoPhase(7).value(&F::I1),          threePhase(7).value(&F::U31),
        twoPhase(8).value(&F::I2),          threePhase(8).value(&F::I1),
        twoPhase(9).value(&F::PhiUI1),      threePhase(9).value(&F::I2),
        twoPhase(10).value(&F::PhiUI2),     threePhase(10).value(&F::I3),
        twoPhase(11).value(&F::Freq),       threePhase(11).value(&F::PhiU12),
        twoPhase(12).value(&F::PhiU12),     threePhase(12).value(&F::PhiU23),
        twoPhase(13).value(&F::PhiI12),     threePhase(13).value(&F::PhiU31),
        twoPhase(14).value(&F::P1),         threePhase(14).value(&F::PhiI1),
        twoPhase(15).value(&F::P2),         threePhase(15).value(&F::PhiI2),
        twoPhase(16).value(&F::Q1),         threePhase(16).value(&F::PhiI3),
        twoPhase(17).text(&F::QKind1),      threePhase(17).value(&F::Freq),
        twoPhase(18).value(&F::Q2),         threePhase(18).value(&F::PTotal),
        twoPhase(19).text(&F::QKind2),      threePhase(19).value(&F::QTotal),
        twoPhase(20).value(&F::S1),         threePhase(20).text(&F::QKindTotal),
        twoPhase(21).value(&F::S2),         threePhase(21).value(&F::STotal),
        twoPhase(22).value(&F::PF1),        threePhase(22).value(&F::PFTotal),
        twoPhase(23).text(&F::PFKind1),     threePhase(23).text(&F::PFKindTotal),
        twoPhase(24).value(&F::PF2),        threePhase(24).value(&F::ThdU12Pct),
        twoPhase(25).text(&F::PFKind2),     threePhase(25).value(&F::ThdU23Pct),
        twoPhase(26).value(&F::DPF1),       threePhase(26).value(&F::ThdU31Pct),
        twoPhase(27).value(&F::DPF2),       threePhase(27).value(&F::ThdU12Abs),
        twoPhase(28).value(&F::PhiU1),      threePhase(28).value(&F::ThdU23Abs),
        twoPhase(29).value(&F::PhiI1),      threePhase(29).value(&F::ThdU31Abs),
        twoPhase(30).value(&F::PhiU2),      threePhase(30).value(&F::ThdI1Pct),
        twoPhase(31).value(&F::PhiI2),      threePhase(31).value(&F::ThdI2Pct),
        twoPhase(32).value(&F::ThdU1Pct),   threePhase(32).value(&F::ThdI3Pct),
        twoPhase(33).value(&F::ThdU2Pct),   threePhase(33).value(&F::ThdI1Abs),
        twoPhase(34).value(&F::ThdU1Abs),   threePhase(34).value(&F::ThdI2Abs),
        twoPhase(35).value(&F::ThdU2Abs),   threePhase(35).value(&F::ThdI3Abs),
        twoPhase(36).value(&F::ThdI1Pct),
        twoPhase(37).value(&F::ThdI2Pct),
        twoPhase(38).value(&F::ThdI1Abs),
        twoPhase(39).value(&F::ThdI2Abs),
        Row::from(36).unexpected(),
    }};
}

}

// One unit list serves both connections, so its 50 positions outnumber the values of a single
// line. The positions count the values of the record, not the fields: 1 to 5 are the five voltages
// U1, U2, U12, U23 and U31, of which a two-phase line fills three and a three-phase line the other
// two plus U12. As no value is split from a prefix, no split key is registered.
void RegisterUIfCodes(CodeRegistry &r)
{
    r.addRecord(&TResultsData::Funct_UIf, {&F::Status});
    // Units named by a language key (last member true) follow the user's language.
    r.addUnits({67}, &TResultsData::Funct_UIf,
               {{1, 5, "Unit_V", true},  {6, 8, "Unit_A", true},    {9, 19, "°"},
                {20, 20, "Unit_Hz", true}, {21, 21, "Unit_W", true}, {22, 22, "Unit_VAR", true},
                {23, 23, "Unit_VA", true}, {24, 25, ""},             {26, 26, "Unit_W", true},
                {27, 27, "Unit_VAR", true}, {28, 28, "Unit_VA", true}, {29, 30, ""},
                {31, 31, "Unit_W", true},  {32, 32, "Unit_VAR", true}, {33, 33, "Unit_VA", true},
                {34, 34, ""},              {35, 35, "%"},             {36, 36, "Unit_V", true},
                {37, 37, "%"},             {38, 38, "Unit_A", true},  {39, 39, "%"},
                {40, 40, "Unit_V", true},  {41, 41, "%"},             {42, 42, "Unit_A", true},
                {43, 43, "%"},             {44, 44, "Unit_V", true},  {45, 45, "%"},
                {46, 46, "Unit_V", true},  {47, 47, "%"},             {48, 48, "Unit_V", true},
                {49, 49, "%"},             {50, 50, "Unit_A", true}});
    r.addLayout("67", 67, layout());
}
