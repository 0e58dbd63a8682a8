// Field names of the voltage, current, illuminance, insulation, continuity,
// line impedance, power, PV, insulation tester, machine tester and micro-ohm
// records (codes 1 to 4, 9, 13, 18, 51 to 58, 65, 66, 71, 72, 80, 81, their
// 100 + n aliases, 116, 201 to 207 and 301 to 305).
#include "results/decode/RecordNames.h"

// Fills the given name table with one shape per record type: the code texts that lead to the
// record, the member of TResultsData that holds it, and its field names. A shape has three lists:
// names paired with a member pointer, bare value names, and further bare names. The bare value
// names depend on their order, because the unit ranges and split keys of the insulation and tester
// codes count them from 1. Inserting a name in the middle therefore renumbers every value after
// it. Nothing is decoded here, and no code text occurs in two adds.
void AddFrameRecordNames(RecordNameTable &table)
{
    using D = TResultsData;
    {
        using R = TFunct_VOLT;
        // Three code texts share one shape, so a renamed field changes for all three. Each name in
        // the first list carries its own pointer; a pair such as "Status" with &R::System would
        // compile and silently swap the two.
        table.add({"1", "101", "51"}, &D::Funct_VOLT, RecordShape<R>{
            {{"Status", &R::Status}, {"System", &R::System}, {"PhaseMode", &R::PhaseMode}},
            {"Uln", "Ulpe", "Unpe", "U21", "U1pe", "U2pe", "f"}, {}});
    }
    {
        using R = TFunct_CURRENT;
        table.add({"9", "109", "58"}, &D::Funct_CURRENT, RecordShape<R>{
            {{"Status", &R::Status}, {"System", &R::System}, {"ClampMode", &R::ClampMode}},
            {"I", "Lim", "I1", "I2"}, {}});
    }
    {
        using R = TFunct_SENSOR;
        table.add({"13", "113"}, &D::Funct_SENSOR, RecordShape<R>{
            {{"Status", &R::Status}, {"System", &R::System}}, {"E", "Lim"}, {}});
    }
    {
        using R = TFunct_ISO;
        // Value numbers: Rln to R2R3 are 1 to 7, UmRln to UmR2R3 are 8 to 14, Uiso is 15, Lim 16,
        // PI 17, DAR 18 and R60 19. RegisterInsulationCodes relies on them, giving "V" to 8 to 15
        // and splitting "Lim" at 16. This is not the order of the fields in a line: code 55 sends
        // DAR before PI.
        table.add({"2", "102", "18", "55", "116"}, &D::Funct_ISO, RecordShape<R>{
            {{"Status", &R::Status}, {"System", &R::System}, {"SubFunction", &R::SubFunction}, {"Mode", &R::Mode}},
            {"Rln", "Rlpe", "Rnpe", "R", "R1R2", "R1R3", "R2R3", "UmRln", "UmRlpe", "UmRnpe", "UmR", "UmR1R2",
             "UmR1R3", "UmR2R3", "Uiso", "Lim", "PI", "DAR", "R60"},
            {}});
    }
    {
        using R = TFunct_CONT;
        table.add({"3", "103", "56"}, &D::Funct_CONT, RecordShape<R>{
            {{"SubFunction", &R::SubFunction}, {"Status", &R::Status}, {"System", &R::System}},
            {"R", "Rpl", "Rmi", "Lim", "Rpe", "Val598", "Fuse_I", "Uc", "Lim_Re", "Re_DB", "Rpe_Cal", "Rpe_Lim"},
            {"RpeMode"}});
    }
    {
        using R = TFunct_ZLINE;
        // R is value 3 and Xl value 4 here, while the loop impedance record has them at 7 and 8,
        // so value numbers cannot be carried from one to the other.
        table.add({"4", "104", "52"}, &D::Funct_ZLINE, RecordShape<R>{
            {{"Status", &R::Status}, {"System", &R::System}, {"SubFunction", &R::SubFunction},
             {"ReportMark", &R::ReportMark}},
            {"Z", "Isc", "R", "Xl", "FUSE_I", "FUSE_t", "IscLim", "ZLim", "IscMaxLN", "IscMinLN", "IscMax3ph",
             "IscMin3ph", "IscMax2ph", "IscMin2ph", "IscStd", "dU_lim", "dU", "Z_ref", "Isc038", "Isc076", "Isc115"},
            {"FuseType"}});
    }
    {
        using R = TFunct_POWER;
        table.add({"65"}, &D::Funct_POWER, RecordShape<R>{
            {{"SubFunction", &R::SubFunction}, {"Status", &R::Status}},
            {"P", "S", "Q", "PF", "THD_U", "THD_I", "EPlus", "EMinus", "Uef", "Ief"},
            {"Time", "HarmonicCount", "ScopeCount"}});
    }
    {
        using R = TFunct_SOLAR;
        // The list runs to 59 values, with near-identical names at distant places: Umpp_stc is 17,
        // Umpp_meas 20 and plain Umpp 50.
        table.add({"66"}, &D::Funct_SOLAR, RecordShape<R>{
            {{"SubFunction", &R::SubFunction}, {"Status", &R::Status}, {"InverterMode", &R::InverterMode},
             {"TempKind", &R::TempKind}, {"EnvMode", &R::EnvMode}},
            {"Ustc", "Istc", "Pstc", "Umeas", "Imeas", "Pmeas", "Pstc_max", "Pstc_efi", "P_theo", "P_efi", "Irr",
             "Temp", "Uoc_stc", "Isc_stc", "Uoc_meas", "Isc_meas", "Umpp_stc", "Impp_stc", "Pmpp_stc",
             "Umpp_meas", "Impp_meas", "Pmpp_meas", "Udc", "Uac", "Idc", "Iac", "Pdc", "Pac", "Inv_efi", "U1",
             "U2", "U3", "I1", "I2", "I3", "P1", "P2", "P3", "Ptot", "Q1", "Q2", "Q3", "Qtot", "S1", "S2", "S3",
             "Stot", "Phase_efi", "Pmax", "Umpp", "Impp", "Uoc", "Isc", "ModuleExtra", "NOCT", "alfa", "beta",
             "gamma", "Rs"},
            {"Module", "TestStd", "IrrSensor", "IrrMin", "TempSensor", "ModSer", "ModPar"}});
    }
    {
        using R = TFunct_VOLT_TO;
        table.add({"201"}, &D::Funct_VOLT_TO, RecordShape<R>{
            {{"SubFunction", &R::SubFunction}, {"Status", &R::Status}}, {"U", "f"}, {"Time", "Date"}});
    }
    {
        using R = TFunct_ISO_TO;
        // AVG is value 9 and Lim value 10, although the line carries them in fields 15 and 16,
        // behind Time and Date.
        table.add({"202"}, &D::Funct_ISO_TO, RecordShape<R>{
            {{"SubFunction", &R::SubFunction}, {"Status", &R::Status}},
            {"R", "U", "I", "C", "Rmax", "Rmin", "Un", "Timer", "AVG", "Lim"}, {"Time", "Date"}});
    }
    {
        using R = TFunct_DIAGN_TO;
        // t1, t2 and t3 must stay values 13 to 15, the numbers under which
        // RegisterInsulationTesterCodes registers their split keys and the unit "s".
        table.add({"204"}, &D::Funct_DIAGN_TO, RecordShape<R>{
            {{"SubFunction", &R::SubFunction}, {"Status", &R::Status}},
            {"R", "U", "I", "C", "R1", "R2", "R3", "DAR", "PI", "DD", "Un", "tm", "t1", "t2", "t3", "AVG"},
            {"Time", "Date"}});
    }
    {
        using R = TFunct_STEPV_TO;
        // Un follows U1 to U5 directly, which lets one unit range, 10 to 15, cover all six
        // voltages.
        table.add({"206"}, &D::Funct_STEPV_TO, RecordShape<R>{
            {{"SubFunction", &R::SubFunction}, {"Status", &R::Status}},
            {"R", "U", "I", "C", "R1", "R2", "R3", "R4", "R5", "U1", "U2", "U3", "U4", "U5", "Un", "Timer",
             "Ustep1", "Ustep2", "Ustep3", "Ustep4", "Ustep5", "AVG"},
            {"Time", "Date"}});
    }
    {
        using R = TFunct_WITHST_TO;
        table.add({"207"}, &D::Funct_WITHST_TO, RecordShape<R>{
            {{"SubFunction", &R::SubFunction}, {"Status", &R::Status}},
            {"U", "I", "Ustart", "Uend", "Itrigg", "Tramp", "Tend", "tm", "Tstart"}, {"Time", "Date"}});
    }
    // In these five shapes the digit of a spare name is its own value number: Spare5 is fifth
    // here, and Spare2 and Spare6 are second and sixth under 302. The spares hold their places, so
    // removing one would shift its followers. The first list is empty, so no status or system is
    // named.
    table.add({"301"}, &D::Funct_HV_MT, RecordShape<TFunct_HV_MT>{{}, {"Un", "Imax", "I", "U", "Spare5"}, {}});
    table.add({"302"}, &D::Funct_dU_MT, RecordShape<TFunct_dU_MT>{{}, {"dUmax", "Spare2", "dU", "U", "I", "Spare6"}, {}});
    table.add({"303"}, &D::Funct_R10A_MT, RecordShape<TFunct_R10A_MT>{{}, {"Rmax", "R", "I", "U", "Spare5"}, {}});
    table.add({"304"}, &D::Funct_MOhm_MT, RecordShape<TFunct_MOhm_MT>{{}, {"Un", "Rmin", "R", "Spare4"}, {}});
    table.add({"305"}, &D::Funct_dt_MT, RecordShape<TFunct_dt_MT>{{}, {"Syst", "t", "Spare3"}, {}});
    {
        using R = TFunct_RES_MICRO;
        table.add({"80"}, &D::Funct_RES_MICRO, RecordShape<R>{
            {{"Mode", &R::Mode}, {"Status", &R::Status}},
            {"Rx", "Rplus", "Rminus", "Ux", "Ix", "TestCurrent", "Range", "Duration", "Amb", "Ref"},
            {"ModeText"}});
    }
    table.add({"81"}, &D::Funct_VOLT_MICRO, RecordShape<TFunct_VOLT_MICRO>{
        {{"Status", &TFunct_VOLT_MICRO::Status}}, {"U", "f"}, {}});
    {
        using R = TFunct_CONTVOLT;
        // One shape serves two separate members of TResultsData that have the same record type, so
        // a change to this list affects codes 71 and 72 together.
        const RecordShape<R> names{{{"Status", &R::Status}}, {"U", "Um", "Iset", "Igen", "Iflt", "Rinp", "Ulim"}, {}};
        table.add({"71"}, &D::Funct_CONTVOLT, names);
        table.add({"72"}, &D::Funct_STEPVOLT, names);
    }
}
