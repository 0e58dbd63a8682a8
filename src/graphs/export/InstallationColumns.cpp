/*
 * Builds the ordered list of export columns for the installation tests. Each helper appends the
 * columns of one or more groups, and the function at the end fixes the order of the blocks. A
 * column ties a group and a label template to one field of a record, with optional rules for
 * sub-functions, for special texts and for the conversion of the cell. Several columns often read
 * the same field and differ only in their sub-function sets, so a change to one set usually needs
 * the matching change in its counterpart.
 */
#include "graphs/export/WideColumns.h"

// Columns of the installation tests: voltage, insulation, RCD, loop and line
// impedance, voltage drop, low-ohm resistance and continuity, earth, current
// and illuminance.
namespace WideTable {

namespace {

// Seven columns without any rule, all from the voltage record. The leading blanks belong to the
// labels, and names in braces such as {Unit_V} are placeholders, so both must survive an edit.
void addVoltage(std::vector<WideColumn> &c)
{
    c.push_back(column(gVolt, "  Uln [{Unit_V}]", WIDE_VALUE(Funct_VOLT, Uln)));
    c.push_back(column(gVolt, "  Ulpe [{Unit_V}]", WIDE_VALUE(Funct_VOLT, Ulpe)));
    c.push_back(column(gVolt, "  Unpe [{Unit_V}]", WIDE_VALUE(Funct_VOLT, Unpe)));
    c.push_back(column(gVolt, "  U21 [{Unit_V}]", WIDE_VALUE(Funct_VOLT, U21)));
    c.push_back(column(gVolt, "  U1pe [{Unit_V}]", WIDE_VALUE(Funct_VOLT, U1pe)));
    c.push_back(column(gVolt, "  U2pe [{Unit_V}]", WIDE_VALUE(Funct_VOLT, U2pe)));
    c.push_back(column(gVolt, "  f [{Unit_Hz}]", WIDE_VALUE(Funct_VOLT, f)));
}

// Sub-functions 24, 25 and 26 have groups of their own, and all other columns belong to gRIso.
// Within that group, 14 to 23 each stand for one conductor pair with its own resistance column.
void addInsulation(std::vector<WideColumn> &c)
{
    // The three PV insulation groups, each only for its own sub-function.
    const std::pair<int, int> pvGroups[] = {{gIsoPv, 24}, {gIsoMns, 26}, {gIsoPls, 25}};
    // The order of the pairs is the order of the groups in the list, hence 24, 26, 25. The column
    // labelled R reads the field Rln in all three.
    for (const auto &[group, sub] : pvGroups) {
        const SubSet own = subs({sub});
        c.push_back(column(group, "  R [{Unit_MOhm}]", WIDE_VALUE(Funct_ISO, Rln)).only(own));
        c.push_back(column(group, "  Um [{Unit_V}]", WIDE_VALUE(Funct_ISO, UmRln)).only(own));
        c.push_back(column(group, "  Uiso [{Unit_V}]", WIDE_VALUE(Funct_ISO, Uiso)).only(own));
        c.push_back(column(group, "  {text559} [{Unit_MOhm}]", WIDE_VALUE(Funct_ISO, Lim)).only(own));
    }

    // The two sets differ in 25 and 26: notPv leaves them out, notPvCell keeps them. A column that
    // uses notPv for presence and notPvCell for filling therefore treats these two differently
    // from 24, which is in neither set.
    const SubSet notPv = ~subs({24, 25, 26});
    const SubSet notPvCell = ~subs({24});
    // Gives every column built with it the presence set notPv; further rules are chained onto the
    // result.
    auto iso = [&](const char *label, ValueOf source) { return column(gRIso, label, source).presentFor(notPv); };
    c.push_back(iso("  Rln [{Unit_MOhm}]", WIDE_VALUE(Funct_ISO, Rln)).filledFor(notPvCell));
    c.push_back(iso("  Rlpe [{Unit_MOhm}]", WIDE_VALUE(Funct_ISO, Rlpe)));
    c.push_back(iso("  Rnpe [{Unit_MOhm}]", WIDE_VALUE(Funct_ISO, Rnpe)));
    // 14 to 23 are taken out because the loop below gives each of them a labelled column from the
    // same field. The set names notPv again, so 24 to 26 stay excluded however this call combines
    // with the one in iso.
    c.push_back(iso("  R [{Unit_MOhm}]", WIDE_VALUE(Funct_ISO, R))
                    .presentFor(notPv & ~subRange(14, 23))
                    .absentWhen(NotPlainR));
    // The position of a label decides its sub-function, 14 + i: "R L1N" is 14, "R NPE" (i = 6) is
    // 20 and "R L2L3" (i = 9) is 23. Reordering the labels would put values under the wrong
    // conductors.
    const char *const conductorLabels[] = {"  R L1N [{Unit_MOhm}]", "  R L2N [{Unit_MOhm}]", "  R L3N [{Unit_MOhm}]",
                                           "  R L1PE [{Unit_MOhm}]", "  R L2PE [{Unit_MOhm}]", "  R L3PE [{Unit_MOhm}]",
                                           "  R NPE [{Unit_MOhm}]", "  R L1L2 [{Unit_MOhm}]", "  R L1L3 [{Unit_MOhm}]",
                                           "  R L2L3 [{Unit_MOhm}]"};
    // These columns ask for base units, unlike the plain R column above, although they read the
    // same field.
    for (int i = 0; i < 10; ++i)
        c.push_back(column(gRIso, conductorLabels[i], WIDE_VALUE(Funct_ISO, R)).only(subs({14 + i})).as(Cell::BaseUnits));
    c.push_back(iso("  R12 [{Unit_MOhm}]", WIDE_VALUE(Funct_ISO, R1R2)));
    c.push_back(iso("  R13 [{Unit_MOhm}]", WIDE_VALUE(Funct_ISO, R1R3)));
    c.push_back(iso("  R23 [{Unit_MOhm}]", WIDE_VALUE(Funct_ISO, R2R3)));
    c.push_back(iso("  Um [{Unit_V}]", WIDE_VALUE(Funct_ISO, UmRln)).filledFor(notPvCell));
    // All six carry the same label, so only their order tells them apart. It follows the
    // resistances above: Rlpe, Rnpe, R, R12, R13, R23; the voltage for Rln is the separate column
    // before the loop.
    for (ValueOf um : {WIDE_VALUE(Funct_ISO, UmRlpe), WIDE_VALUE(Funct_ISO, UmRnpe), WIDE_VALUE(Funct_ISO, UmR),
                       WIDE_VALUE(Funct_ISO, UmR1R2), WIDE_VALUE(Funct_ISO, UmR1R3), WIDE_VALUE(Funct_ISO, UmR2R3)})
        c.push_back(iso("  Um [{Unit_V}]", um));
    c.push_back(iso("  Uiso [{Unit_V}]", WIDE_VALUE(Funct_ISO, Uiso)).filledFor(notPvCell));
    c.push_back(iso("  {text559} [{Unit_MOhm}]", WIDE_VALUE(Funct_ISO, Lim)).filledFor(notPvCell).emptyIf(IsDash));
    c.push_back(iso("  PI ", WIDE_VALUE(Funct_ISO, PI)));
    c.push_back(iso("  DAR ", WIDE_VALUE(Funct_ISO, DAR)));
    c.push_back(iso("  R60 ", WIDE_VALUE(Funct_ISO, R60)));
}

// Four runs of three sub-functions each stand for the phases L1, L2 and L3: 4 to 6 for the contact
// voltage, 7 to 9 for the time, 10 to 12 for the current and 13 to 15 for the six-time series. A
// run has columns labelled by phase, and the fill set of the unlabelled column for the same field
// leaves it out, so a value is not written twice.
void addRcd(std::vector<WideColumn> &c)
{
    static const char *const currentLabels[] = {"_I L1/PE  I [{Unit_mA}]", "_I L2/PE  I [{Unit_mA}]",
                                                "_I L3/PE  I [{Unit_mA}]"};
    static const char *const timeLabels[] = {"_t L1/PE  t [{Unit_ms}]", "_t L2/PE  t [{Unit_ms}]",
                                             "_t L3/PE  t [{Unit_ms}]"};
    static const char *const contactLabels[] = {"_Uc L1/PE  Uc [{Unit_V}]", "_Uc L2/PE  Uc [{Unit_V}]",
                                                "_Uc L3/PE  Uc [{Unit_V}]"};
    // The first index is the time, t1 to t6, and the second the phase.
    static const char *const autoLabels[6][3] = {
        {" L1/PE  t1 [{Unit_ms}]", " L2/PE  t1 [{Unit_ms}]", " L3/PE  t1 [{Unit_ms}]"},
        {" L1/PE  t2 [{Unit_ms}]", " L2/PE  t2 [{Unit_ms}]", " L3/PE  t2 [{Unit_ms}]"},
        {" L1/PE  t3 [{Unit_ms}]", " L2/PE  t3 [{Unit_ms}]", " L3/PE  t3 [{Unit_ms}]"},
        {" L1/PE  t4 [{Unit_ms}]", " L2/PE  t4 [{Unit_ms}]", " L3/PE  t4 [{Unit_ms}]"},
        {" L1/PE  t5 [{Unit_ms}]", " L2/PE  t5 [{Unit_ms}]", " L3/PE  t5 [{Unit_ms}]"},
        {" L1/PE  t6 [{Unit_ms}]", " L2/PE  t6 [{Unit_ms}]", " L3/PE  t6 [{Unit_ms}]"}};
    static const char *const plainAutoLabels[] = {"  t1 [{Unit_ms}]", "  t2 [{Unit_ms}]", "  t3 [{Unit_ms}]",
                                                  "  t4 [{Unit_ms}]", "  t5 [{Unit_ms}]", "  t6 [{Unit_ms}]"};
    // Matched by position with both sets of labels, and the field names do not follow the label
    // numbers: t1 and t2 read t12_0 and t12_180, t3 and t4 read t1_0 and t1_180, t5 and t6 read
    // t5_0 and t5_180.
    const ValueOf autoTimes[] = {WIDE_VALUE(Funct_RCD, t12_0), WIDE_VALUE(Funct_RCD, t12_180),
                                 WIDE_VALUE(Funct_RCD, t1_0),  WIDE_VALUE(Funct_RCD, t1_180),
                                 WIDE_VALUE(Funct_RCD, t5_0),  WIDE_VALUE(Funct_RCD, t5_180)};

    auto rcd = [](const char *label, ValueOf source) { return column(gRcd, label, source); };
    // 10 to 12 are in neither set, as the loop below covers them. 13 to 15 are in the presence set
    // but not in the fill set.
    c.push_back(rcd("  I [{Unit_mA}]", WIDE_VALUE(Funct_RCD, I)).presentFor(~subRange(10, 12)).filledFor(~subRange(10, 15)));
    // p = 1 belongs to sub-function 11 and the L2 label; the phase loops below count in the same
    // way from their own first number.
    for (int p = 0; p < 3; ++p)
        c.push_back(rcd(currentLabels[p], WIDE_VALUE(Funct_RCD, I)).only(subs({10 + p})));
    c.push_back(rcd("  Uci [{Unit_V}]", WIDE_VALUE(Funct_RCD, Uci)));
    // The same split as for the current: 7 to 9 have phase columns below, while 13 to 15 remain in
    // the presence set only.
    c.push_back(rcd("  t [{Unit_ms}]", WIDE_VALUE(Funct_RCD, t))
                    .absentWhen(BeginsFiller)
                    .presentFor(~subRange(7, 9))
                    .filledFor(~(subRange(7, 9) | subRange(13, 15))));
    for (int p = 0; p < 3; ++p)
        c.push_back(rcd(timeLabels[p], WIDE_VALUE(Funct_RCD, t)).absentWhen(BeginsFiller).only(subs({7 + p})));
    // The times form the outer loop, so the eighteen columns run t1 for L1, L2, L3, then t2 and so
    // on. Sub-function 14 (p = 1) uses the six L2 columns.
    for (int t = 0; t < 6; ++t)
        for (int p = 0; p < 3; ++p)
            c.push_back(rcd(autoLabels[t][p], autoTimes[t]).only(subs({13 + p})));
    // The exact complement of the sets in the loop below, so each sub-function has its contact
    // voltage in one place.
    c.push_back(rcd("  Uc [{Unit_V}]", WIDE_VALUE(Funct_RCD, Uc)).only(~(subRange(4, 6) | subRange(13, 15))));
    // Each phase serves two sub-functions: L3 (p = 2) takes 6 and 15.
    for (int p = 0; p < 3; ++p)
        c.push_back(rcd(contactLabels[p], WIDE_VALUE(Funct_RCD, Uc)).only(subs({4 + p, 13 + p})));
    c.push_back(rcd("  Uc1 [{Unit_V}]", WIDE_VALUE(Funct_RCD, Uc1)));
    c.push_back(rcd("  Uc2 [{Unit_V}]", WIDE_VALUE(Funct_RCD, Uc2)));
    // The same six fields again without a phase, with 13 to 15 left out of the presence set
    // because the phase columns above hold them.
    for (int t = 0; t < 6; ++t)
        c.push_back(rcd(plainAutoLabels[t], autoTimes[t]).presentFor(~subRange(13, 15)));
    // This column and the next share the label "t", as the two Id columns after them share theirs;
    // the 0 field comes before the 180 field in both pairs.
    c.push_back(rcd("  t [{Unit_ms}]", WIDE_VALUE(Funct_RCD, t2_0)).absentWhen(BeginsFiller));
    c.push_back(rcd("  t [{Unit_ms}]", WIDE_VALUE(Funct_RCD, t2_180)).absentWhen(BeginsFiller));
    c.push_back(rcd("  Id [{Unit_mA}]", WIDE_VALUE(Funct_RCD, Id_0)));
    c.push_back(rcd("  Id [{Unit_mA}]", WIDE_VALUE(Funct_RCD, Id_180)));
    c.push_back(rcd("  Rl [{Unit_Ohm}]", WIDE_VALUE(Funct_RCD, Rl)));
    c.push_back(rcd("  Rl1 [{Unit_Ohm}]", WIDE_VALUE(Funct_RCD, Rl1)));
    c.push_back(rcd("  Rl2 [{Unit_Ohm}]", WIDE_VALUE(Funct_RCD, Rl2)));
    c.push_back(rcd("  Idn [{Unit_mA}]", WIDE_VALUE(Funct_RCD, Idn)));
    c.push_back(column(gRcd, "  {Quant_type}", WIDE_TEXT(Funct_RCD, RcdType)).as(Cell::RcdTypeLetters));
    c.push_back(column(gRcd, "  {Quant_mult}", WIDE_TEXT(Funct_RCD, Mult)));
    c.push_back(rcd("  Ulim [{Unit_V}]", WIDE_VALUE(Funct_RCD, Ulim)));
    c.push_back(rcd("  Rlim [{Unit_Ohm}]", WIDE_VALUE(Funct_RCD, Rmax)));
}

// Loop impedance, once without and once with RCD: the same sources, each group
// filled only for its own sub-functions.
void addLoop(std::vector<WideColumn> &c, int group, SubSet own, int firstPhaseSub, bool withRcd)
{
    // firstPhaseSub is the number for L1/PE, and L2 and L3 must follow it directly. The two calls
    // pass 6 and 9, so the phases take 6 to 8 without RCD and 9 to 11 with it.
    static const char *const phaseLabels[] = {"  L1/PE Z [{Unit_Ohm}]", "  L2/PE Z [{Unit_Ohm}]",
                                              "  L3/PE Z [{Unit_Ohm}]"};
    // Puts the group's own sub-functions into the fill set. Columns built with column directly,
    // such as the fuse type, have to state their set themselves.
    auto loop = [&](const char *label, ValueOf source) { return column(group, label, source).filledFor(own); };
    // The short-circuit currents are brought to base units in the RCD group only; the other group
    // writes them as stored. The fuse time below is switched by the same flag.
    const Cell current = withRcd ? Cell::BaseUnits : Cell::AsStored;
    // 6 to 11 are the phase numbers of both groups together, so the same exclusion fits either
    // call.
    c.push_back(loop("  Z [{Unit_Ohm}]", WIDE_VALUE(Funct_ZLOOP, Z)).presentFor(~subRange(6, 11)));
    for (int p = 0; p < 3; ++p)
        c.push_back(column(group, phaseLabels[p], WIDE_VALUE(Funct_ZLOOP, Z)).only(subs({firstPhaseSub + p})));
    c.push_back(loop("  Isc [{Unit_A}]", WIDE_VALUE(Funct_ZLOOP, Isc)).as(current));
    c.push_back(loop("  Z1 [{Unit_Ohm}]", WIDE_VALUE(Funct_ZLOOP, Z1)));
    c.push_back(loop("  Isc1 [{Unit_A}]", WIDE_VALUE(Funct_ZLOOP, Isc1)).as(current));
    c.push_back(loop("  Z [{Unit_Ohm}]", WIDE_VALUE(Funct_ZLOOP, Z2)));
    c.push_back(loop("  Isc2 [{Unit_A}]", WIDE_VALUE(Funct_ZLOOP, Isc2)).as(current));
    c.push_back(loop("  R [{Unit_Ohm}]", WIDE_VALUE(Funct_ZLOOP, R)));
    c.push_back(loop("  Xl [{Unit_Ohm}]", WIDE_VALUE(Funct_ZLOOP, Xl)));
    c.push_back(column(group, "  {text582}", WIDE_TEXT(Funct_ZLOOP, FuseType)).filledFor(own).emptyIf(IsNoFuse));
    c.push_back(loop("  {text536} [{Unit_A}]", WIDE_VALUE(Funct_ZLOOP, FUSE_I)));
    c.push_back(loop("  {text537} [{Unit_ms}]", WIDE_VALUE(Funct_ZLOOP, FUSE_t))
                    .as(withRcd ? Cell::SecondsToMs : Cell::AsStored));
    // The current limit goes to base units in both groups, independent of the flag.
    c.push_back(loop("  {text559} [{Unit_A}]", WIDE_VALUE(Funct_ZLOOP, IscLim)).emptyIf(IsDash).as(Cell::BaseUnits));
    c.push_back(loop("  {text559} [{Unit_Ohm}]", WIDE_VALUE(Funct_ZLOOP, ZLim)));
    c.push_back(loop("  IscMaxLPE [{Unit_A}]", WIDE_VALUE(Funct_ZLOOP, IscMaxLPE)));
    c.push_back(loop("  IscMinLPE [{Unit_A}]", WIDE_VALUE(Funct_ZLOOP, IscMinLPE)));
    c.push_back(loop("  IscStd [{Unit_A}]", WIDE_VALUE(Funct_ZLOOP, IscStd)));
    c.push_back(loop("  Ub [{Unit_V}]", WIDE_VALUE(Funct_ZLOOP, Ub)));
}

// Line impedance and voltage drop are fields of the same record, so both groups are built here.
// Sub-functions 3 to 8 are the conductor pairs.
void addLine(std::vector<WideColumn> &c)
{
    static const char *const pairLabels[] = {"  L1/N Z [{Unit_Ohm}]",  "  L2/N Z [{Unit_Ohm}]",
                                             "  L3/N Z [{Unit_Ohm}]",  "  L1/L2 Z [{Unit_Ohm}]",
                                             "  L1/L3 Z [{Unit_Ohm}]", "  L2/L3 Z [{Unit_Ohm}]"};
    auto line = [](const char *label, ValueOf source) { return column(gZLine, label, source); };
    // Complement of the pair columns below: a Z value goes either here or under its pair.
    c.push_back(line("  Z [{Unit_Ohm}]", WIDE_VALUE(Funct_ZLINE, Z)).only(~subRange(3, 8)));
    // The label order is the numbering: L1/N is 3, L1/L2 (p = 3) is 6 and L2/L3 (p = 5) is 8.
    for (int p = 0; p < 6; ++p)
        c.push_back(line(pairLabels[p], WIDE_VALUE(Funct_ZLINE, Z)).only(subs({3 + p})));
    c.push_back(line("  Isc [{Unit_A}]", WIDE_VALUE(Funct_ZLINE, Isc)));
    c.push_back(line("  R [{Unit_Ohm}]", WIDE_VALUE(Funct_ZLINE, R)));
    c.push_back(line("  Xl [{Unit_Ohm}]", WIDE_VALUE(Funct_ZLINE, Xl)));
    // The combined conditions leave the cell empty when either one holds. The loop columns test
    // the fuse type for IsNoFuse alone.
    c.push_back(column(gZLine, "  {text582}", WIDE_TEXT(Funct_ZLINE, FuseType)).emptyIf(IsNoFuse | IsFiller));
    c.push_back(line("  {text536} [{Unit_A}]", WIDE_VALUE(Funct_ZLINE, FUSE_I)).emptyIf(IsFiller));
    c.push_back(line("  {text537} [{Unit_ms}]", WIDE_VALUE(Funct_ZLINE, FUSE_t)).emptyIf(IsFiller).as(Cell::SecondsToMs));
    // Sub-function 17 is left out of this limit, while the impedance limit on the next line has no
    // such exception.
    c.push_back(line("  {text559} [{Unit_A}]", WIDE_VALUE(Funct_ZLINE, IscLim))
                    .only(~subs({17}))
                    .emptyIf(IsDash | IsFiller)
                    .as(Cell::BaseUnits));
    c.push_back(line("  {text559} [{Unit_Ohm}]", WIDE_VALUE(Funct_ZLINE, ZLim)));
    c.push_back(line("  IscMaxLN [{Unit_A}]", WIDE_VALUE(Funct_ZLINE, IscMaxLN)));
    c.push_back(line("  IscMinLN [{Unit_A}]", WIDE_VALUE(Funct_ZLINE, IscMinLN)));
    c.push_back(line("  IscMax3ph [{Unit_A}]", WIDE_VALUE(Funct_ZLINE, IscMax3ph)));
    c.push_back(line("  IscMim3ph [{Unit_A}]", WIDE_VALUE(Funct_ZLINE, IscMin3ph)));
    c.push_back(line("  IscMax2ph [{Unit_A}]", WIDE_VALUE(Funct_ZLINE, IscMax2ph)));
    c.push_back(line("  IscMin2ph [{Unit_A}]", WIDE_VALUE(Funct_ZLINE, IscMin2ph)));
    c.push_back(line("  IscStd [{Unit_A}]", WIDE_VALUE(Funct_ZLINE, IscStd)));

    // From here on the columns belong to the voltage drop group, though the source is still the
    // line record.
    c.push_back(column(gDU, "  dU_lim [%]", WIDE_VALUE(Funct_ZLINE, dU_lim)));
    c.push_back(column(gDU, "  dU[%]", WIDE_VALUE(Funct_ZLINE, dU)));
    c.push_back(column(gDU, "  Z_ref [{Unit_Ohm}]", WIDE_VALUE(Funct_ZLINE, Z_ref)).beginsFillerRule());
}

// Low-ohm resistance (mode 1) and continuity (mode 0) share the record and the
// column rules; continuity has no polarity columns.
void addContinuity(std::vector<WideColumn> &c, int group, int mode)
{
    // The mode is itself the sub-function number, so the set holds just 1 or 0 and keeps the two
    // groups from showing each other's values.
    const SubSet own = subs({mode});
    auto cont = [&](const char *label, ValueOf source) { return column(group, label, source).filledFor(own); };
    c.push_back(cont("  R [{Unit_Ohm}]", WIDE_VALUE(Funct_CONT, R)));
    // The test looks at the group and not at the mode, so callers must pass the two as a matching
    // pair.
    if (group == gRLowOhm) {
        c.push_back(cont("  Rpl [{Unit_Ohm}]", WIDE_VALUE(Funct_CONT, Rpl)));
        c.push_back(cont("  Rmi [{Unit_Ohm}]", WIDE_VALUE(Funct_CONT, Rmi)));
    }
    c.push_back(cont("  {text559} [{Unit_Ohm}]", WIDE_VALUE(Funct_CONT, Lim)).emptyIf(IsDash));
    c.push_back(cont("  Rpe [{Unit_Ohm}]", WIDE_VALUE(Funct_CONT, Rpe)));
    c.push_back(cont("  {text598} [{Unit_Ohm}]", WIDE_VALUE(Funct_CONT, Val598)));
    c.push_back(cont("  {text536} [{Unit_A}]", WIDE_VALUE(Funct_CONT, Fuse_I)));
    c.push_back(cont("  Uc [{Unit_V}]", WIDE_VALUE(Funct_CONT, Uc)));
    c.push_back(cont("  Lim_Re [{Unit_Ohm}]", WIDE_VALUE(Funct_CONT, Lim_Re)));
    c.push_back(cont("  Re_DB [{Unit_Ohm}]", WIDE_VALUE(Funct_CONT, Re_DB)));
    c.push_back(cont("  Rpe_Cal [{Unit_Ohm}]", WIDE_VALUE(Funct_CONT, Rpe_Cal)));
    c.push_back(cont("  Rpe_Lim [{Unit_Ohm}]", WIDE_VALUE(Funct_CONT, Rpe_Lim)));
}

// Three small groups from three different records, none of them split by sub-function.
void addEarthCurrentLight(std::vector<WideColumn> &c)
{
    c.push_back(column(gEarth, "  R [{Unit_Ohm}]", WIDE_VALUE(Funct_EARTH, R)));
    c.push_back(column(gEarth, "  Re [{Unit_Ohm}]", WIDE_VALUE(Funct_EARTH, Re)));
    c.push_back(column(gEarth, "  Rc [{Unit_kOhm}]", WIDE_VALUE(Funct_EARTH, Rc)));
    c.push_back(column(gEarth, "  Rp [{Unit_kOhm}]", WIDE_VALUE(Funct_EARTH, Rp)));
    c.push_back(column(gEarth, "  {text559} [{Unit_Ohm}]", WIDE_VALUE(Funct_EARTH, Lim)).emptyIf(IsDash));
    // Two placeholders side by side form the compound unit ohm metre.
    c.push_back(column(gEarth, "  ro [{Unit_Ohm}{Unit_m}]", WIDE_VALUE(Funct_EARTH, ro)));
    c.push_back(column(gEarth, "  Dist [{Unit_m}]", WIDE_VALUE(Funct_EARTH, Dist)));

    c.push_back(column(gCurrent, "  I [{Unit_mA}]", WIDE_VALUE(Funct_CURRENT, I)));
    // The dash is tested twice, for the presence of the column and for the text of the cell; the
    // earth and illuminance limits test it for the cell only.
    c.push_back(column(gCurrent, "  {text559} [{Unit_mA}]", WIDE_VALUE(Funct_CURRENT, Lim)).absentWhen(IsDash).emptyIf(IsDash));
    c.push_back(column(gCurrent, "  I1 [{Unit_A}]", WIDE_VALUE(Funct_CURRENT, I1)));
    c.push_back(column(gCurrent, "  I2 [{Unit_A}]", WIDE_VALUE(Funct_CURRENT, I2)));

    // Illuminance is read from the sensor record.
    c.push_back(column(gIllum, "  E [{Unit_lux}]", WIDE_VALUE(Funct_SENSOR, E)));
    c.push_back(column(gIllum, "  {text559} [{Unit_lux}]", WIDE_VALUE(Funct_SENSOR, Lim)).emptyIf(IsDash));
}

}

// Only appends, so columns already in the vector stay in front. The numbers passed must agree with
// the sub-function sets: 6 and 9 are the first phase numbers of the two loop groups, and 1 and 0
// the modes of low-ohm resistance and continuity.
void AppendInstallationColumns(std::vector<WideColumn> &columns)
{
    addVoltage(columns);
    addInsulation(columns);
    addRcd(columns);
    addLoop(columns, gZLoop, LoopSubs, 6, false);
    addLoop(columns, gZsRcd, LoopRcdSubs, 9, true);
    addLine(columns);
    addContinuity(columns, gRLowOhm, 1);
    addContinuity(columns, gCont, 0);
    addEarthCurrentLight(columns);
}

}
