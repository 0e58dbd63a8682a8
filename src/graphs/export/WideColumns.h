#pragma once

#include "common/results/ResultsData.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

// The column table of the wide result table: every measured quantity the
// program knows has a column, grouped by function. A column is written when
// its presence rule held for at least one exported line (and, for the groups
// that have one, the group's own rule); its cell rule gives each row's cell.
namespace WideTable {

using ValueOf = const TResultValue &(*)(const TResultsData &);
using TextOf = const QString &(*)(const TResultsData &);
using SubOf = int (*)(const TResultsData &);

template <auto Record, auto Field>
const TResultValue &valueOf(const TResultsData &data)
{
    return (data.*Record).*Field;
}

template <auto Record, auto Field>
const QString &textOf(const TResultsData &data)
{
    return (data.*Record).*Field;
}

template <auto Record, auto Field>
int subOf(const TResultsData &data)
{
    return (data.*Record).*Field;
}

// Sub-function (code byte) numbers 0 to 31 as bits.
using SubSet = std::uint32_t;
inline constexpr SubSet AnySub = 0xFFFFFFFFu;

constexpr SubSet subs(std::initializer_list<int> numbers)
{
    SubSet set = 0;
    for (int n : numbers)
        set |= SubSet(1) << n;
    return set;
}

constexpr SubSet subRange(int first, int last)
{
    SubSet set = 0;
    for (int n = first; n <= last; ++n)
        set |= SubSet(1) << n;
    return set;
}

constexpr bool inSet(SubSet set, int sub)
{
    return sub >= 0 && sub < 32 && (set >> sub) & 1u;
}

// Loop impedance sub-functions without and with RCD.
inline constexpr SubSet LoopSubs = subRange(0, 3) | subRange(5, 8);
inline constexpr SubSet LoopRcdSubs = subs({4}) | subRange(9, 11);

// Tests on a source text: a column is present only while none of its presence
// tests holds, and its cell is empty when one of its empty tests holds.
enum Test : std::uint8_t {
    NoTest = 0,
    IsDash = 1,          // the text is "-"
    IsFiller = 2,        // the text is the filler of three blank symbols
    BeginsFiller = 4,    // it begins with the filler
    HoldsFiller = 8,     // it holds the filler anywhere
    IsNoFuse = 16,       // the text is "*F"
    NotPlainR = 32,      // presence only: the insulation record's code byte 3 is not 1
};

enum class Cell : std::uint8_t {
    AsStored,
    BaseUnits,
    SecondsToMs,
    WithoutPercent,
    RcdTypeLetters,
    // From here on the cells are made of lists or of the item's curve, not of the source text.
    Harmonics,   // 2 N cells: the U then the I value of each harmonic
    ScopeU,      // every sample's U value followed by "?"
    ScopeI,
    CurveU,      // every curve point's value followed by "?"
    CurveI,
    CurveP,
    CurveUstc,
    CurveIstc,
    CurvePstc,
};

struct WideGroup
{
    const char *key;           // language key of the header cells' prefix
    bool literalKey = false;   // the key is written as it stands
    std::vector<const char *> codes;  // function codes whose lines count for presence; none: every line
    SubOf sub = nullptr;       // the code byte that sub-function conditions read
    SubSet groupSubs = AnySub; // else the group is written only after a counted line with one of these
};

struct WideColumn
{
    int group = 0;
    const char *label = "";    // "  Uln [{Unit_V}]": {key} stands for the language text of key
    ValueOf value = nullptr;   // the source: a value ...
    TextOf text = nullptr;     // ... or a plain text
    SubSet presentSubs = AnySub;
    std::uint8_t notPresentWhen = NoTest;
    Cell cell = Cell::AsStored;
    SubSet cellSubs = AnySub;  // other sub-functions give an empty cell
    std::uint8_t emptyWhen = NoTest;

    constexpr WideColumn presentFor(SubSet set) const { WideColumn c = *this; c.presentSubs = set; return c; }
    constexpr WideColumn absentWhen(std::uint8_t tests) const { WideColumn c = *this; c.notPresentWhen |= tests; return c; }
    constexpr WideColumn as(Cell kind) const { WideColumn c = *this; c.cell = kind; return c; }
    constexpr WideColumn filledFor(SubSet set) const { WideColumn c = *this; c.cellSubs = set; return c; }
    constexpr WideColumn emptyIf(std::uint8_t tests) const { WideColumn c = *this; c.emptyWhen |= tests; return c; }
    // Present for the sub-functions and filled only for them.
    constexpr WideColumn only(SubSet set) const { return presentFor(set).filledFor(set); }
    // The column tests of the filler rules.
    constexpr WideColumn holdsFillerRule() const { return absentWhen(HoldsFiller).emptyIf(HoldsFiller); }
    constexpr WideColumn beginsFillerRule() const { return absentWhen(BeginsFiller).emptyIf(BeginsFiller); }
};

constexpr WideColumn column(int group, const char *label, ValueOf source)
{
    WideColumn c;
    c.group = group;
    c.label = label;
    c.value = source;
    return c;
}

constexpr WideColumn column(int group, const char *label, TextOf source)
{
    WideColumn c;
    c.group = group;
    c.label = label;
    c.text = source;
    return c;
}

const std::vector<WideGroup> &Groups();
// Every column in file order.
const std::vector<WideColumn> &Columns();

// The two halves of the column list, in this order.
void AppendInstallationColumns(std::vector<WideColumn> &columns);
void AppendTesterPowerPvColumns(std::vector<WideColumn> &columns);

// Group numbers: the index of each group in Groups().
enum GroupId : int {
    gVolt, gIsoPv, gIsoMns, gIsoPls, gRIso, gRcd, gZLoop, gZsRcd, gZLine, gDU, gRLowOhm, gCont,
    gEarth, gCurrent, gIllum,
    gVoltageTo, gInsulRes, gDiagn, gStepVoltTo, gWithVolt, gContVolt, gStepVolt, gResist, gVoltMicro,
    gUIf, gPower, gEnergy, gHarmonics, gScope, gPanel, gUoIsc, gUI, gInvert, gEnv, gModule, gModuleCounts,
};

}

// Sources of the column tables.
#define WIDE_VALUE(record, field) (&WideTable::valueOf<&TResultsData::record, &decltype(TResultsData::record)::field>)
#define WIDE_TEXT(record, field) (&WideTable::textOf<&TResultsData::record, &decltype(TResultsData::record)::field>)
#define WIDE_SUB(record, field) (&WideTable::subOf<&TResultsData::record, &decltype(TResultsData::record)::field>)
