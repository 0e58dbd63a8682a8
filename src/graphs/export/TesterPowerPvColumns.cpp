/*
 * Builds the export columns of several measuring instruments by appending WideColumn objects to
 * one shared vector. AppendTesterPowerPvColumns hands that vector to one helper after another, so
 * the order of those calls and the order of the pushes inside each helper fix the order of the
 * columns. A column joins a group and a label to a source, which in most cases names a record of
 * the results and a field in it. Chained calls then add a filler rule, a cell kind or a limit to
 * certain sub-functions. No result is read here; the helpers only describe where values come from.
 */
#include "graphs/export/WideColumns.h"

// Columns of the insulation tester, the voltage generator, the micro-ohm meter,
// the power analyser and the PV tester with its module data.
namespace WideTable {

namespace {

// Covers five groups, each fed by its own record: Funct_VOLT_TO, Funct_ISO_TO, Funct_DIAGN_TO,
// Funct_STEPV_TO and Funct_WITHST_TO. A label alone does not identify a column, since R, for
// example, occurs in gInsulRes, gDiagn and gStepVoltTo.
void addInsulationTester(std::vector<WideColumn> &c)
{
    // Captures c by reference and does the push itself, so every column of this helper gets
    // holdsFillerRule. A column pushed without going through the lambda would lack that rule.
    auto to = [&](int group, const char *label, ValueOf source) {
        c.push_back(column(group, label, source).holdsFillerRule());
    };
    // Tokens in braces such as {Unit_V} are passed on as written, while a unit without braces,
    // such as [F] in the C columns, is plain text.
    to(gVoltageTo, "  U [{Unit_V}]", WIDE_VALUE(Funct_VOLT_TO, U));
    to(gVoltageTo, "  f [{Unit_Hz}]", WIDE_VALUE(Funct_VOLT_TO, f));

    to(gInsulRes, "  R [{Unit_Ohm}]", WIDE_VALUE(Funct_ISO_TO, R));
    to(gInsulRes, "  U [{Unit_V}]", WIDE_VALUE(Funct_ISO_TO, U));
    to(gInsulRes, "  I [{Unit_A}]", WIDE_VALUE(Funct_ISO_TO, I));
    to(gInsulRes, "  C [F]", WIDE_VALUE(Funct_ISO_TO, C));
    to(gInsulRes, "  Rmax [{Unit_Ohm}]", WIDE_VALUE(Funct_ISO_TO, Rmax));
    to(gInsulRes, "  Rmin [{Unit_Ohm}]", WIDE_VALUE(Funct_ISO_TO, Rmin));
    to(gInsulRes, "  Un [{Unit_V}]", WIDE_VALUE(Funct_ISO_TO, Un));
    // The label can differ from the field behind it, so trace a column by its source: tm reads
    // Timer here and in gStepVoltTo, but reads a field named tm in gDiagn and gWithVolt. HiLim
    // below likewise reads Lim.
    to(gInsulRes, "  tm ", WIDE_VALUE(Funct_ISO_TO, Timer));
    to(gInsulRes, "  AVG ", WIDE_VALUE(Funct_ISO_TO, AVG));
    to(gInsulRes, "  HiLim [{Unit_Ohm}]", WIDE_VALUE(Funct_ISO_TO, Lim));

    to(gDiagn, "  R [{Unit_Ohm}]", WIDE_VALUE(Funct_DIAGN_TO, R));
    to(gDiagn, "  U [{Unit_V}]", WIDE_VALUE(Funct_DIAGN_TO, U));
    to(gDiagn, "  I [{Unit_A}]", WIDE_VALUE(Funct_DIAGN_TO, I));
    to(gDiagn, "  C [F]", WIDE_VALUE(Funct_DIAGN_TO, C));
    to(gDiagn, "  R1 [{Unit_Ohm}]", WIDE_VALUE(Funct_DIAGN_TO, R1));
    to(gDiagn, "  R2 [{Unit_Ohm}]", WIDE_VALUE(Funct_DIAGN_TO, R2));
    to(gDiagn, "  R3 [{Unit_Ohm}]", WIDE_VALUE(Funct_DIAGN_TO, R3));
    to(gDiagn, "  DAR ", WIDE_VALUE(Funct_DIAGN_TO, DAR));
    to(gDiagn, "  PI ", WIDE_VALUE(Funct_DIAGN_TO, PI));
    to(gDiagn, "  DD ", WIDE_VALUE(Funct_DIAGN_TO, DD));
    to(gDiagn, "  Un [{Unit_V}]", WIDE_VALUE(Funct_DIAGN_TO, Un));
    to(gDiagn, "  tm ", WIDE_VALUE(Funct_DIAGN_TO, tm));
    to(gDiagn, "  t1 [{Unit_s}]", WIDE_VALUE(Funct_DIAGN_TO, t1));
    to(gDiagn, "  t2 [{Unit_s}]", WIDE_VALUE(Funct_DIAGN_TO, t2));
    to(gDiagn, "  t3 [{Unit_s}]", WIDE_VALUE(Funct_DIAGN_TO, t3));
    to(gDiagn, "  AVG ", WIDE_VALUE(Funct_DIAGN_TO, AVG));

    to(gStepVoltTo, "  R [{Unit_Ohm}]", WIDE_VALUE(Funct_STEPV_TO, R));
    to(gStepVoltTo, "  U [{Unit_V}]", WIDE_VALUE(Funct_STEPV_TO, U));
    to(gStepVoltTo, "  I [{Unit_A}]", WIDE_VALUE(Funct_STEPV_TO, I));
    to(gStepVoltTo, "  C [F]", WIDE_VALUE(Funct_STEPV_TO, C));
    to(gStepVoltTo, "  R1 [{Unit_Ohm}]", WIDE_VALUE(Funct_STEPV_TO, R1));
    to(gStepVoltTo, "  R2 [{Unit_Ohm}]", WIDE_VALUE(Funct_STEPV_TO, R2));
    to(gStepVoltTo, "  R3 [{Unit_Ohm}]", WIDE_VALUE(Funct_STEPV_TO, R3));
    to(gStepVoltTo, "  R4 [{Unit_Ohm}]", WIDE_VALUE(Funct_STEPV_TO, R4));
    to(gStepVoltTo, "  R5 [{Unit_Ohm}]", WIDE_VALUE(Funct_STEPV_TO, R5));
    to(gStepVoltTo, "  U1 [{Unit_V}]", WIDE_VALUE(Funct_STEPV_TO, U1));
    to(gStepVoltTo, "  U2 [{Unit_V}]", WIDE_VALUE(Funct_STEPV_TO, U2));
    to(gStepVoltTo, "  U3 [{Unit_V}]", WIDE_VALUE(Funct_STEPV_TO, U3));
    to(gStepVoltTo, "  U4 [{Unit_V}]", WIDE_VALUE(Funct_STEPV_TO, U4));
    to(gStepVoltTo, "  U5 [{Unit_V}]", WIDE_VALUE(Funct_STEPV_TO, U5));
    to(gStepVoltTo, "  U [{Unit_V}]", WIDE_VALUE(Funct_STEPV_TO, U));  // repeats column 2
    to(gStepVoltTo, "  tm ", WIDE_VALUE(Funct_STEPV_TO, Timer));
    // Um1 to Um5 read Ustep1 to Ustep5, whereas U1 to U5 above read the fields of the same names.
    // Keep the two series apart when editing either one.
    to(gStepVoltTo, "  Um1 [{Unit_V}]", WIDE_VALUE(Funct_STEPV_TO, Ustep1));
    to(gStepVoltTo, "  Um2 [{Unit_V}]", WIDE_VALUE(Funct_STEPV_TO, Ustep2));
    to(gStepVoltTo, "  Um3 [{Unit_V}]", WIDE_VALUE(Funct_STEPV_TO, Ustep3));
    to(gStepVoltTo, "  Um4 [{Unit_V}]", WIDE_VALUE(Funct_STEPV_TO, Ustep4));
    to(gStepVoltTo, "  Um5 [{Unit_V}]", WIDE_VALUE(Funct_STEPV_TO, Ustep5));
    to(gStepVoltTo, "  AVG ", WIDE_VALUE(Funct_STEPV_TO, AVG));

    to(gWithVolt, "  U [{Unit_V}]", WIDE_VALUE(Funct_WITHST_TO, U));
    to(gWithVolt, "  I [{Unit_A}]", WIDE_VALUE(Funct_WITHST_TO, I));
    // Un_start and Un_stop take their values from Ustart and Uend, and the combined label
    // Tstep/Tramp below has the single field Tramp as its source.
    to(gWithVolt, "  Un_start [{Unit_V}]", WIDE_VALUE(Funct_WITHST_TO, Ustart));
    to(gWithVolt, "  Un_stop [{Unit_V}]", WIDE_VALUE(Funct_WITHST_TO, Uend));
    to(gWithVolt, "  Itrigg [{Unit_A}]", WIDE_VALUE(Funct_WITHST_TO, Itrigg));
    to(gWithVolt, "  Tstep/Tramp ", WIDE_VALUE(Funct_WITHST_TO, Tramp));
    to(gWithVolt, "  Tend ", WIDE_VALUE(Funct_WITHST_TO, Tend));
    to(gWithVolt, "  tm ", WIDE_VALUE(Funct_WITHST_TO, tm));
    to(gWithVolt, "  Tstart ", WIDE_VALUE(Funct_WITHST_TO, Tstart));
}

// Contact and step voltage share one record layout.
template <auto Record>
void addGeneratorVoltage(std::vector<WideColumn> &c, int group)
{
    using R = TFunct_CONTVOLT;
    // Record is a pointer to a member of TResultsData given as a template argument, so each
    // instantiation produces source functions bound to its own record. The field pointers come
    // from TFunct_CONTVOLT in both cases, so a field used here has to exist in that type and be
    // valid for the step voltage record too.
    c.push_back(column(group, "  U [{Unit_V}]", &valueOf<Record, &R::U>));
    c.push_back(column(group, "  Um [{Unit_V}]", &valueOf<Record, &R::Um>));
    // Only the three currents Iset, Igen and Iflt are emptied through IsFiller; the other four
    // columns carry no filler rule. The predicate is not the BeginsFiller used for the micro-ohm
    // meter.
    c.push_back(column(group, "  Iset [{Unit_A}]", &valueOf<Record, &R::Iset>).emptyIf(IsFiller));
    c.push_back(column(group, "  Igen [{Unit_A}]", &valueOf<Record, &R::Igen>).emptyIf(IsFiller));
    c.push_back(column(group, "  Iflt [{Unit_A}]", &valueOf<Record, &R::Iflt>).emptyIf(IsFiller));
    c.push_back(column(group, "  Rinp [{Unit_Ohm}]", &valueOf<Record, &R::Rinp>));
    c.push_back(column(group, "  Ulim [{Unit_V}]", &valueOf<Record, &R::Ulim>));
}

// Filler handling and unit conversion are chosen column by column here, so a new column needs both
// decisions made for it; there is no common rule as in the insulation tester.
void addMicroOhm(std::vector<WideColumn> &c)
{
    // Returns the column instead of pushing it, so the caller must wrap it in push_back. It ties
    // BeginsFiller and Cell::BaseUnits together for the three resistances and the current Ix.
    auto scaled = [](const char *label, ValueOf source) {
        return column(gResist, label, source).emptyIf(BeginsFiller).as(Cell::BaseUnits);
    };
    c.push_back(scaled("  Rx [{Unit_Ohm}]", WIDE_VALUE(Funct_RES_MICRO, Rx)));
    c.push_back(scaled("  R+ [{Unit_Ohm}]", WIDE_VALUE(Funct_RES_MICRO, Rplus)));
    c.push_back(scaled("  R- [{Unit_Ohm}]", WIDE_VALUE(Funct_RES_MICRO, Rminus)));
    // Ux bypasses scaled and so has neither the filler test nor the base unit cell, unlike its
    // neighbours Rminus and Ix.
    c.push_back(column(gResist, "  Ux [{Unit_V}]", WIDE_VALUE(Funct_RES_MICRO, Ux)));
    c.push_back(scaled("  Ix [{Unit_A}]", WIDE_VALUE(Funct_RES_MICRO, Ix)));
    c.push_back(column(gResist, "  {Range_15}[{Unit_Ohm}]", WIDE_VALUE(Funct_RES_MICRO, Range)));
    // Takes the base unit cell but no filler test, which is why it is written out and does not use
    // scaled.
    c.push_back(column(gResist, "  {text560}[{Unit_A}]", WIDE_VALUE(Funct_RES_MICRO, TestCurrent)).as(Cell::BaseUnits));
    c.push_back(column(gResist, "  {Duration_15}[{Unit_s}]", WIDE_VALUE(Funct_RES_MICRO, Duration)));
    c.push_back(column(gResist, "  Amb [°C]", WIDE_VALUE(Funct_RES_MICRO, Amb)));
    c.push_back(column(gResist, "  Ref [°C]", WIDE_VALUE(Funct_RES_MICRO, Ref)));

    c.push_back(column(gVoltMicro, "  U [{Unit_V}]", WIDE_VALUE(Funct_VOLT_MICRO, U)));
    c.push_back(column(gVoltMicro, "  f [{Unit_Hz}]", WIDE_VALUE(Funct_VOLT_MICRO, f)).emptyIf(BeginsFiller));
}

// All columns here share the group gUIf and the record Funct_UIf, so the lambda leaves only the
// label, the field and the cell kind to state.
void addUIf(std::vector<WideColumn> &c)
{
    // The cell kind defaults to AsStored, so a column is put in base units only where base is
    // passed as the third argument. Leaving it out compiles without complaint and changes how the
    // value is written.
    auto uif = [&](const char *label, ValueOf source, Cell cell = Cell::AsStored) {
        c.push_back(column(gUIf, label, source).beginsFillerRule().as(cell));
    };
    const Cell base = Cell::BaseUnits;
    uif("  U1 [{Unit_V}]", WIDE_VALUE(Funct_UIf, U1));
    uif("  U2 [{Unit_V}]", WIDE_VALUE(Funct_UIf, U2));
    uif("  U12 [{Unit_V}]", WIDE_VALUE(Funct_UIf, U12));
    uif("  U23 [{Unit_V}]", WIDE_VALUE(Funct_UIf, U23));
    uif("  U31 [{Unit_V}]", WIDE_VALUE(Funct_UIf, U31));
    // Currents pass base, while the voltages above and the angles and frequency below keep the
    // stored form.
    uif("  I1 [{Unit_A}]", WIDE_VALUE(Funct_UIf, I1), base);
    uif("  I2 [{Unit_A}]", WIDE_VALUE(Funct_UIf, I2), base);
    uif("  I3 [{Unit_A}]", WIDE_VALUE(Funct_UIf, I3), base);
    uif("  fiU1 [°]", WIDE_VALUE(Funct_UIf, PhiU1));
    uif("  fiU2 [°]", WIDE_VALUE(Funct_UIf, PhiU2));
    uif("  fiU12 [°]", WIDE_VALUE(Funct_UIf, PhiU12));
    uif("  fiU23 [°]", WIDE_VALUE(Funct_UIf, PhiU23));
    uif("  fiU31 [°]", WIDE_VALUE(Funct_UIf, PhiU31));
    uif("  fiI1 [°]", WIDE_VALUE(Funct_UIf, PhiI1));
    uif("  fiI2 [°]", WIDE_VALUE(Funct_UIf, PhiI2));
    uif("  fiI3 [°]", WIDE_VALUE(Funct_UIf, PhiI3));
    uif("  fiUI1 [°]", WIDE_VALUE(Funct_UIf, PhiUI1));
    uif("  fiUI2 [°]", WIDE_VALUE(Funct_UIf, PhiUI2));
    uif("  fiI12 [°]", WIDE_VALUE(Funct_UIf, PhiI12));
    uif("  f [{Unit_Hz}]", WIDE_VALUE(Funct_UIf, Freq));
    // P, Q and S pass base for both phases and for the totals; the power factor and cosfi columns
    // do not, as they are ratios without a unit.
    uif("  P1 [{Unit_kW}]", WIDE_VALUE(Funct_UIf, P1), base);
    uif("  Q1 [{Unit_kVAR}]", WIDE_VALUE(Funct_UIf, Q1), base);
    uif("  S1 [{Unit_VA}]", WIDE_VALUE(Funct_UIf, S1), base);
    uif("  PF1 ", WIDE_VALUE(Funct_UIf, PF1));
    uif("  cosfi1 ", WIDE_VALUE(Funct_UIf, DPF1));
    uif("  P2 [{Unit_kW}]", WIDE_VALUE(Funct_UIf, P2), base);
    uif("  Q2 [{Unit_kVAR}]", WIDE_VALUE(Funct_UIf, Q2), base);
    uif("  S2 [{Unit_VA}]", WIDE_VALUE(Funct_UIf, S2), base);
    uif("  PF2 ", WIDE_VALUE(Funct_UIf, PF2));
    uif("  cosfi2 ", WIDE_VALUE(Funct_UIf, DPF2));
    uif("  Ptot [{Unit_kW}]", WIDE_VALUE(Funct_UIf, PTotal), base);
    uif("  Qtot [{Unit_kVAR}]", WIDE_VALUE(Funct_UIf, QTotal), base);
    uif("  Stot [{Unit_VA}]", WIDE_VALUE(Funct_UIf, STotal), base);
    uif("  PFtot ", WIDE_VALUE(Funct_UIf, PFTotal));
    uif("  thdU1 [{Unit_%}]", WIDE_VALUE(Funct_UIf, ThdU1Pct));
    uif("  thdU1 [{Unit_V}]", WIDE_VALUE(Funct_UIf, ThdU1Abs));
    // Every THD column of a current passes base, the percent one as well as the ampere one, while
    // the THD columns of the voltages stay as stored.
    uif("  thdI1 [{Unit_%}]", WIDE_VALUE(Funct_UIf, ThdI1Pct), base);
    uif("  thdI1 [{Unit_A}]", WIDE_VALUE(Funct_UIf, ThdI1Abs), base);
    uif("  thdU2 [{Unit_%}]", WIDE_VALUE(Funct_UIf, ThdU2Pct));
    uif("  thdU2 [{Unit_V}]", WIDE_VALUE(Funct_UIf, ThdU2Abs));
    uif("  thdI2 [{Unit_%}]", WIDE_VALUE(Funct_UIf, ThdI2Pct), base);
    uif("  thdI2 [{Unit_A}]", WIDE_VALUE(Funct_UIf, ThdI2Abs), base);
    uif("  thdI3 [{Unit_%}]", WIDE_VALUE(Funct_UIf, ThdI3Pct), base);
    uif("  thdI3 [{Unit_A}]", WIDE_VALUE(Funct_UIf, ThdI3Abs), base);
    uif("  thdU12 [{Unit_%}]", WIDE_VALUE(Funct_UIf, ThdU12Pct));
    uif("  thdU12 [{Unit_V}]", WIDE_VALUE(Funct_UIf, ThdU12Abs));
    uif("  thdU23 [{Unit_%}]", WIDE_VALUE(Funct_UIf, ThdU23Pct));
    uif("  thdU23 [{Unit_V}]", WIDE_VALUE(Funct_UIf, ThdU23Abs));
    uif("  thdU31 [{Unit_%}]", WIDE_VALUE(Funct_UIf, ThdU31Pct));
    uif("  thdU31 [{Unit_V}]", WIDE_VALUE(Funct_UIf, ThdU31Abs));
}

// Power analyser: mode 0 power, 1 energy, 2 harmonics.
void addPower(std::vector<WideColumn> &c)
{
    // Returns the column so that only and as can still be chained before the push. It accepts a
    // ValueOf, so the WIDE_TEXT sources below go to column directly and must name their filler
    // rule themselves.
    auto power = [](int group, const char *label, ValueOf source) {
        return column(group, label, source).beginsFillerRule();
    };
    // The field P feeds two groups, and the sub-function limit decides which one applies: a line
    // of mode 0 uses this column, a line of mode 1 uses the P column in gEnergy. Without the
    // limits both groups would claim the same value.
    c.push_back(power(gPower, "  P [{Unit_W}]", WIDE_VALUE(Funct_POWER, P)).only(subs({0})));
    c.push_back(power(gPower, "  S [{Unit_VA}]", WIDE_VALUE(Funct_POWER, S)));
    c.push_back(power(gPower, "  Q [{Unit_Var}]", WIDE_VALUE(Funct_POWER, Q)));
    c.push_back(power(gPower, "  PF", WIDE_VALUE(Funct_POWER, PF)));
    // THD_U and THD_I are divided in the same way, here for mode 0 and in gHarmonics for mode 2.
    // Only THD_U takes the WithoutPercent cell, since THD_I is labelled in amperes.
    c.push_back(power(gPower, "  THD_U [{Unit_%}]", WIDE_VALUE(Funct_POWER, THD_U)).only(subs({0})).as(Cell::WithoutPercent));
    c.push_back(power(gPower, "  THD_I [{Unit_A}]", WIDE_VALUE(Funct_POWER, THD_I)).only(subs({0})));

    c.push_back(power(gEnergy, "  E+ [{Unit_Wh}]", WIDE_VALUE(Funct_POWER, EPlus)));
    c.push_back(power(gEnergy, "  E- [{Unit_Wh}]", WIDE_VALUE(Funct_POWER, EMinus)));
    c.push_back(power(gEnergy, "  P [{Unit_W}]", WIDE_VALUE(Funct_POWER, P)).only(subs({1})));
    c.push_back(column(gEnergy, "  Time", WIDE_TEXT(Funct_POWER, Time)).beginsFillerRule());

    c.push_back(power(gHarmonics, "  THD_U [{Unit_%}]", WIDE_VALUE(Funct_POWER, THD_U)).only(subs({2})).as(Cell::WithoutPercent));
    c.push_back(power(gHarmonics, "  THD_I [{Unit_A}]", WIDE_VALUE(Funct_POWER, THD_I)).only(subs({2})));
    // The source names HarmonicCount, and the cell kind Harmonics marks the column as more than a
    // plain value. No beginsFillerRule is set, in contrast to the two THD columns before it.
    c.push_back(column(gHarmonics, "", WIDE_TEXT(Funct_POWER, HarmonicCount)).as(Cell::Harmonics));

    c.push_back(power(gScope, "  Uef [{Unit_V}]", WIDE_VALUE(Funct_POWER, Uef)));
    c.push_back(power(gScope, "  Ief [{Unit_A}]", WIDE_VALUE(Funct_POWER, Ief)));
    // Both sample columns have the same source, ScopeCount; only the cell kinds ScopeU and ScopeI
    // tell voltage from current, so swapping them would exchange the two series under their
    // labels.
    c.push_back(column(gScope, "  (U1 ... Un) [{Unit_V}]", WIDE_TEXT(Funct_POWER, ScopeCount)).as(Cell::ScopeU));
    c.push_back(column(gScope, "  (I1 ... In) [{Unit_A}]", WIDE_TEXT(Funct_POWER, ScopeCount)).as(Cell::ScopeI));
}

// PV tester: sub-function 0 panel, 1 open-circuit voltage and short-circuit current, 4 I-U curve.
void addSolar(std::vector<WideColumn> &c)
{
    // The sub-function set comes after the cell kind, so a call that limits the sub-function has
    // to spell out the cell even when it is the default. Without a set, AnySub leaves the column
    // unlimited.
    auto pv = [&](int group, const char *label, ValueOf source, Cell cell = Cell::AsStored, SubSet only = AnySub) {
        c.push_back(column(group, label, source).beginsFillerRule().as(cell).only(only));
    };
    // Short names for the two special cells: base goes with the powers and the irradiance, cut
    // with the efficiencies labelled in percent.
    const Cell base = Cell::BaseUnits;
    const Cell cut = Cell::WithoutPercent;
    pv(gPanel, "  Ustc [{Unit_V}]", WIDE_VALUE(Funct_SOLAR, Ustc));
    pv(gPanel, "  Istc [{Unit_A}]", WIDE_VALUE(Funct_SOLAR, Istc));
    pv(gPanel, "  Pstc [{Unit_W}]", WIDE_VALUE(Funct_SOLAR, Pstc), base);
    pv(gPanel, "  Umeas [{Unit_V}]", WIDE_VALUE(Funct_SOLAR, Umeas));
    pv(gPanel, "  Imeas [{Unit_A}]", WIDE_VALUE(Funct_SOLAR, Imeas));
    pv(gPanel, "  Pmeas [{Unit_W}]", WIDE_VALUE(Funct_SOLAR, Pmeas), base);
    pv(gPanel, "  Pstc_max [{Unit_W}]", WIDE_VALUE(Funct_SOLAR, Pstc_max), base);
    pv(gPanel, "  Pstc_efi [%]", WIDE_VALUE(Funct_SOLAR, Pstc_efi), cut);
    pv(gPanel, "  P_theo [{Unit_W}]", WIDE_VALUE(Funct_SOLAR, P_theo), base);
    pv(gPanel, "  P_efi [%]", WIDE_VALUE(Funct_SOLAR, P_efi), cut);

    // Open-circuit voltage and short-circuit current: shown by the group of the line's sub-function.
    for (const auto &[group, sub] : {std::pair{gUoIsc, 1}, std::pair{gUI, 4}}) {
        // The loop body runs twice and pushes eight columns: four for gUoIsc limited to
        // sub-function 1, then four for gUI limited to 4. A line with sub-function 4 therefore
        // uses the gUI set and not the gUoIsc one, although both read the same fields. The pass
        // for gUI comes second, so its columns directly precede Umpp_stc.
        pv(group, "  Uoc_stc [{Unit_V}]", WIDE_VALUE(Funct_SOLAR, Uoc_stc), Cell::AsStored, subs({sub}));
        pv(group, "  Isc_stc [{Unit_A}]", WIDE_VALUE(Funct_SOLAR, Isc_stc), Cell::AsStored, subs({sub}));
        pv(group, "  Uoc_meas [{Unit_V}]", WIDE_VALUE(Funct_SOLAR, Uoc_meas), Cell::AsStored, subs({sub}));
        pv(group, "  Isc_meas [{Unit_A}]", WIDE_VALUE(Funct_SOLAR, Isc_meas), Cell::AsStored, subs({sub}));
    }
    pv(gUI, "  Umpp_stc [{Unit_V}]", WIDE_VALUE(Funct_SOLAR, Umpp_stc));
    pv(gUI, "  Impp_stc [{Unit_A}]", WIDE_VALUE(Funct_SOLAR, Impp_stc));
    pv(gUI, "  Pmpp_stc [{Unit_W}]", WIDE_VALUE(Funct_SOLAR, Pmpp_stc), base);
    pv(gUI, "  Umpp_meas [{Unit_V}]", WIDE_VALUE(Funct_SOLAR, Umpp_meas));
    pv(gUI, "  Impp_meas [{Unit_A}]", WIDE_VALUE(Funct_SOLAR, Impp_meas));
    pv(gUI, "  Pmpp_meas [{Unit_W}]", WIDE_VALUE(Funct_SOLAR, Pmpp_meas), base);
    // The array is local, but the labels are string literals with static lifetime, so a label
    // pointer stays valid after the function returns.
    const std::pair<const char *, Cell> curve[] = {
        {"  Graph U [{Unit_V}]", Cell::CurveU},       {"  Graph I [{Unit_A}]", Cell::CurveI},
        {"  Graph P [{Unit_W}]", Cell::CurveP},       {"  Graph Ustc [{Unit_V}]", Cell::CurveUstc},
        {"  Graph Istc [{Unit_A}]", Cell::CurveIstc}, {"  Graph Pstc [{Unit_W}]", Cell::CurvePstc}};
    // These columns have no field to read, so the cell kind alone says which curve is meant. The
    // cast gives the null pointer the type ValueOf, and any code that uses a source must expect
    // null here.
    for (const auto &[label, cell] : curve)
        c.push_back(column(gUI, label, ValueOf(nullptr)).as(cell));

    pv(gInvert, "  Udc [{Unit_V}]", WIDE_VALUE(Funct_SOLAR, Udc));
    pv(gInvert, "  Uac [{Unit_V}]", WIDE_VALUE(Funct_SOLAR, Uac));
    pv(gInvert, "  Idc [{Unit_A}]", WIDE_VALUE(Funct_SOLAR, Idc));
    pv(gInvert, "  Iac [{Unit_A}]", WIDE_VALUE(Funct_SOLAR, Iac));
    pv(gInvert, "  Pdc [{Unit_W}]", WIDE_VALUE(Funct_SOLAR, Pdc), base);
    pv(gInvert, "  Pac [{Unit_W}]", WIDE_VALUE(Funct_SOLAR, Pac), base);
    pv(gInvert, "  Inv_efi [%]", WIDE_VALUE(Funct_SOLAR, Inv_efi), cut);

    // Irr uses base units although its label has a fixed unit text; the Tcell column below reads
    // the field Temp as stored.
    pv(gEnv, "  Irr [W/m2]", WIDE_VALUE(Funct_SOLAR, Irr), base);
    pv(gEnv, "  Tcell [°C]", WIDE_VALUE(Funct_SOLAR, Temp));

    // The module name is text, so it cannot pass through pv, which takes a ValueOf;
    // beginsFillerRule is therefore added by hand.
    c.push_back(column(gModule, "  Name", WIDE_TEXT(Funct_SOLAR, Module)).beginsFillerRule());
    pv(gModule, "  Pmax [{Unit_W}]", WIDE_VALUE(Funct_SOLAR, Pmax), base);
    pv(gModule, "  Umpp [{Unit_V}]", WIDE_VALUE(Funct_SOLAR, Umpp));
    pv(gModule, "  Impp [{Unit_A}]", WIDE_VALUE(Funct_SOLAR, Impp));
    pv(gModule, "  Uoc [{Unit_V}]", WIDE_VALUE(Funct_SOLAR, Uoc));
    pv(gModule, "  Isc [{Unit_A}]", WIDE_VALUE(Funct_SOLAR, Isc));
    pv(gModule, "  NOCT [°C]", WIDE_VALUE(Funct_SOLAR, NOCT));
    pv(gModule, "  alfa [mA/°C]", WIDE_VALUE(Funct_SOLAR, alfa));
    pv(gModule, "  beta [V/°C]", WIDE_VALUE(Funct_SOLAR, beta));
    // The label is spelled gama but the field is gamma; the percent sign belongs to the unit %/°C,
    // and the column keeps the default cell and not cut.
    pv(gModule, "  gama [%/°C]", WIDE_VALUE(Funct_SOLAR, gamma));
    pv(gModule, "  Rs [{Unit_Ohm}]", WIDE_VALUE(Funct_SOLAR, Rs));
    // Series and parallel counts are taken as text and form a group of their own. Their labels
    // lack the two leading spaces that the labels in the other groups start with.
    c.push_back(column(gModuleCounts, "Mod.Ser.", WIDE_TEXT(Funct_SOLAR, ModSer)).beginsFillerRule());
    c.push_back(column(gModuleCounts, "Mod.Par.", WIDE_TEXT(Funct_SOLAR, ModPar)).beginsFillerRule());
}

}

// Appends to the vector without clearing it, so columns already present keep their place in front,
// and a second call on the same vector would add the whole set again.
void AppendTesterPowerPvColumns(std::vector<WideColumn> &columns)
{
    addInsulationTester(columns);
    // One template serves both records; the record pointer and the group must be changed together,
    // or values would land under the wrong group.
    addGeneratorVoltage<&TResultsData::Funct_CONTVOLT>(columns, gContVolt);
    addGeneratorVoltage<&TResultsData::Funct_STEPVOLT>(columns, gStepVolt);
    addMicroOhm(columns);
    addUIf(columns);
    addPower(columns);
    addSolar(columns);
}

}
