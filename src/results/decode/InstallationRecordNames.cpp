// Field names of the loop impedance, RCD, earth resistance, insulation
// monitor, leakage, earth continuity, polarity, connection, fault-loop,
// single-test, ring, circuit continuity and U-I-f records.
#include "results/decode/RecordNames.h"

// Adds the shapes of the remaining installation test records to the same name table that
// AddFrameRecordNames fills, using the same three lists per record. The code texts of the two
// functions do not overlap, so each text leads to one shape. The adds share no data with one
// another, but inside an add the order of the bare names is significant. Several records use the
// same name at a different position or in a different list, so a list should not be copied from
// one record to another without checking it.
void AddInstallationRecordNames(RecordNameTable &table)
{
    // Z and Isc come three times as pairs, at values 1 and 2, 3 and 4, 5 and 6, before R at 7. The
    // limits follow as IscLim 11 and ZLim 12, in the order of the pairs reversed.
    table.add(
        {"5", "105", "53"}, &TResultsData::Funct_ZLOOP,
        RecordShape<TFunct_ZLOOP>{{{"Status", &TFunct_ZLOOP::Status},
                                   {"System", &TFunct_ZLOOP::System},
                                   {"SubFunction", &TFunct_ZLOOP::SubFunction},
                                   {"ReportMark", &TFunct_ZLOOP::ReportMark}},
                                  {"Z", "Isc", "Z1", "Isc1", "Z2", "Isc2", "R", "Xl", "FUSE_I", "FUSE_t", "IscLim", "ZLim",
                                   "IscMaxLPE", "IscMinLPE", "IscStd", "Ub", "Rcd", "RLim", "Uc"},
                                  {"FuseType"}});

    // The time pairs are not sorted by number: t12 is at 7 and 8, t1 at 9 and 10, t5 at 11 and 12,
    // and t2 at 13 and 14. Sorting them would put values under the wrong names wherever positions
    // are used.
    table.add(
        {"6", "106", "54"}, &TResultsData::Funct_RCD,
        RecordShape<TFunct_RCD>{{{"Status", &TFunct_RCD::Status},
                                 {"System", &TFunct_RCD::System},
                                 {"SubFunction", &TFunct_RCD::SubFunction}},
                                {"I", "Uci", "t", "Uc", "Uc1", "Uc2", "t12_0", "t12_180", "t1_0", "t1_180", "t5_0",
                                 "t5_180", "t2_0", "t2_180", "Id_0", "Id_180", "Rl", "Rl1", "Rl2", "Idn", "Ulim", "Rmax"},
                                {"RcdType", "Mult"}});

    // Four code texts lead here, and 73 follows neither the 100 + n pattern nor the fifties
    // series, so it has to be listed by itself.
    table.add(
        {"8", "108", "57", "73"}, &TResultsData::Funct_EARTH,
        RecordShape<TFunct_EARTH>{
            {{"Status", &TFunct_EARTH::Status}, {"System", &TFunct_EARTH::System}, {"Mode", &TFunct_EARTH::Mode}},
            {"R", "Re", "Rc", "Rp", "Lim", "ro", "Dist"}, {}});

    // The measured values run R1, R2, I1, I2, but the limits come the other way round: LimI is
    // value 5 and LimR value 6.
    table.add(
        {"14", "114", "69"}, &TResultsData::Funct_IMD,
        RecordShape<TFunct_IMD>{
            {{"Status", &TFunct_IMD::Status}, {"System", &TFunct_IMD::System}, {"LimKind", &TFunct_IMD::LimKind}},
            {"R1", "R2", "I1", "I2", "LimI", "LimR"}, {}});

    table.add(
        {"15", "115", "68"}, &TResultsData::Funct_ISFL,
        RecordShape<TFunct_ISFL>{{{"Status", &TFunct_ISFL::Status}, {"System", &TFunct_ISFL::System}},
                                 {"Isc1", "Isc2", "Lim"}, {}});

    // Lim at value 4 and ReLim at value 8 are two separate limits of the same record.
    table.add(
        {"17"}, &TResultsData::Funct_ERTCONT,
        RecordShape<TFunct_ERTCONT>{
            {{"Mode", &TFunct_ERTCONT::Mode}, {"Status", &TFunct_ERTCONT::Status}, {"System", &TFunct_ERTCONT::System}},
            {"R", "Rplus", "Rminus", "Lim", "TestCurrent", "CrossSection", "NominalCurrent", "ReLim"},
            {"BreakerType"}});

    table.add(
        {"19", "26"}, &TResultsData::Funct_POLAR,
        RecordShape<TFunct_POLAR>{{{"Mode", &TFunct_POLAR::Mode}, {"System", &TFunct_POLAR::System},
                                   {"Status", &TFunct_POLAR::Status}, {"RPair", &TFunct_POLAR::RPair}},
                                  {"R", "U"}, {}});

    // Each of the three pair limits stands three places after its resistance: Rln is value 2 and
    // RlnLim value 5, Rnpe is 4 and RnpeLim 7. The first list has the same names as the polarity
    // record, but the pointers belong to another type and cannot be shared.
    table.add(
        {"20"}, &TResultsData::Funct_CorrCONN,
        RecordShape<TFunct_CorrCONN>{{{"Mode", &TFunct_CorrCONN::Mode}, {"System", &TFunct_CorrCONN::System},
                                      {"Status", &TFunct_CorrCONN::Status}, {"RPair", &TFunct_CorrCONN::RPair}},
                                     {"R", "Rln", "Rlpe", "Rnpe", "RlnLim", "RlpeLim", "RnpeLim"}, {}});

    // The limits are not side by side: RpheLim is value 8 and ZpheLim value 10, with FuseT between
    // them. The spelling FuseI and FuseT also differs from FUSE_I and FUSE_t in the loop and line
    // impedance records.
    table.add(
        {"21"}, &TResultsData::Funct_FOLTLOOP,
        RecordShape<TFunct_FOLTLOOP>{{{"Status", &TFunct_FOLTLOOP::Status}, {"System", &TFunct_FOLTLOOP::System},
                                      {"Mode", &TFunct_FOLTLOOP::Mode}},
                                     {"Z", "R", "Z1", "Z2", "Section1", "Section2", "FuseI", "RpheLim", "FuseT", "ZpheLim"},
                                     {"Device", "FuseType"}});

    table.add(
        {"29"}, &TResultsData::Funct_LOOP_Re,
        RecordShape<TFunct_LOOP_Re>{{{"Status", &TFunct_LOOP_Re::Status}, {"System", &TFunct_LOOP_Re::System}}, {"Re"}, {}});

    table.add(
        {"28", "41"}, &TResultsData::Funct_VARISTOR,
        RecordShape<TFunct_VARISTOR>{{{"Status", &TFunct_VARISTOR::Status}, {"System", &TFunct_VARISTOR::System}},
                                     {"U", "Uac", "LoLim", "HiLim", "It"}, {}});

    // Limit is in the third list here and so takes no value number. In the records of codes 40, 42
    // and 64 the same name is an ordinary value.
    table.add(
        {"33"}, &TResultsData::Funct_TCH_VOLT,
        RecordShape<TFunct_TCH_VOLT>{{{"Status", &TFunct_TCH_VOLT::Status}, {"System", &TFunct_TCH_VOLT::System}},
                                     {"Udc", "Uac"}, {"Limit"}});

    // A short relative of the line impedance shape: the first four values match it, but ZLim is
    // value 5 here and value 8 there.
    table.add(
        {"35"}, &TResultsData::Funct_INC_NEUTR,
        RecordShape<TFunct_INC_NEUTR>{{{"Status", &TFunct_INC_NEUTR::Status}, {"System", &TFunct_INC_NEUTR::System}},
                                      {"Z", "Isc", "R", "Xl", "ZLim"}, {}});

    // Limit comes before the measured R, as it does before Zs under code 42; under code 64 it
    // comes last.
    table.add(
        {"40"}, &TResultsData::Funct_RPE,
        RecordShape<TFunct_RPE>{{{"Mode", &TFunct_RPE::Mode}, {"Status", &TFunct_RPE::Status}}, {"Limit", "R"}, {}});

    table.add(
        {"42"}, &TResultsData::Funct_Zs,
        RecordShape<TFunct_Zs>{{{"Status", &TFunct_Zs::Status}}, {"Limit", "Zs", "Idn", "Uc"}, {"RcdType"}});

    table.add(
        {"64"}, &TResultsData::Funct_SOCKET,
        RecordShape<TFunct_SOCKET>{{{"Switch", &TFunct_SOCKET::Switch}, {"Status", &TFunct_SOCKET::Status}},
                                   {"Rln", "Rlpe", "Rnpe", "Rpe", "Limit"}, {}});

    // The maxima and the quarter values keep the same inner order, rn before r2: R1RnMax 4,
    // R1R2Max 5, r1rnQuarter 6, r1r2Quarter 7. Upper and lower case are mixed in the names and
    // have to be kept as written.
    table.add(
        {"25", "125", "61", "63"}, &TResultsData::Funct_RING,
        RecordShape<TFunct_RING>{
            {{"Mode", &TFunct_RING::Mode}, {"System", &TFunct_RING::System}, {"Status", &TFunct_RING::Status}},
            {"r1", "rn", "r2", "R1RnMax", "R1R2Max", "r1rnQuarter", "r1r2Quarter", "Rplus", "Rminus", "Lim", "R1Rn"},
            {"Spare"}});

    table.add(
        {"27", "127", "62"}, &TResultsData::Funct_CONTAT,
        RecordShape<TFunct_CONTAT>{
            {{"Mode", &TFunct_CONTAT::Mode}, {"System", &TFunct_CONTAT::System}, {"Status", &TFunct_CONTAT::Status}},
            {"R2", "R1R2", "R", "Rplus", "Rminus", "Lim", "TestCurrent"}, {"Accessory"}});

    // The value names come to 50. The first five rows hold eight names each, so PhiUI1, which
    // opens the third row, is value 17. Phase 1 power takes 21 to 25 and phase 2 takes 26 to 30,
    // each as P, Q, S, PF, DPF; the totals, 31 to 34, have no DPF. ThdI3Pct and ThdI3Abs come
    // last, at 49 and 50, after the voltage distortions and apart from the other currents.
    table.add(
        {"67"}, &TResultsData::Funct_UIf,
        RecordShape<TFunct_UIf>{
            {{"Phases", &TFunct_UIf::Phases}, {"Status", &TFunct_UIf::Status}},
            {"U1",       "U2",       "U12",      "U23",       "U31",       "I1",        "I2",        "I3",
             "PhiU1",    "PhiU2",    "PhiU12",   "PhiU23",    "PhiU31",    "PhiI1",     "PhiI2",     "PhiI3",
             "PhiUI1",   "PhiUI2",   "PhiI12",   "Freq",      "P1",        "Q1",        "S1",        "PF1",
             "DPF1",     "P2",       "Q2",       "S2",        "PF2",       "DPF2",      "PTotal",    "QTotal",
             "STotal",   "PFTotal",  "ThdU1Pct", "ThdU1Abs",  "ThdI1Pct",  "ThdI1Abs",  "ThdU2Pct",  "ThdU2Abs",
             "ThdI2Pct", "ThdI2Abs", "ThdU12Pct", "ThdU12Abs", "ThdU23Pct", "ThdU23Abs", "ThdU31Pct", "ThdU31Abs",
             "ThdI3Pct", "ThdI3Abs"},
            {"QKind1", "PFKind1", "QKind2", "PFKind2", "QKindTotal", "PFKindTotal"}});
}
