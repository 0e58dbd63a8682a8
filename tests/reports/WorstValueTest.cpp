/*
 * Checks how measured values are reduced to the worst one for a report summary. SelectWorstValue
 * compares two value texts; WorstValueCollector takes decoded measurements one after another and
 * keeps a result per summary key; ReportRcdTypeText turns a stored RCD type into display text.
 * Small builder functions fill the measurement fields a case needs, and tables of named cases run
 * through one test body each. The conflict test stands apart because it reads the collector
 * between additions.
 */
#include "reports/LightReportFixture.h"
#include "reports/prodata/MeasurementSummary.h"
#include "reports/prodata/RcdTypeText.h"
#include "reports/prodata/WorstValue.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Mode is Min, Max or another text; with Non the first value is kept without comparing. The name
// becomes part of the test's name, so it must be unique in its table and made of letters, digits
// or underscores.
struct WorstCase
{
    const char *name;
    const char *str1;
    const char *str2;
    const char *mode;
    const char *expected;
};

class SelectWorstValueTest : public ::testing::TestWithParam<WorstCase>
{
};

TEST_P(SelectWorstValueTest, KeepsTheWorseValue)
{
    const WorstCase &c = GetParam();
    EXPECT_EQ(SelectWorstValue(QString::fromUtf8(c.str1), QString::fromUtf8(c.str2), QString::fromLatin1(c.mode)),
              QString::fromUtf8(c.expected));
}

// Prefixes count in the comparison: 2k is 2000 and beats 1500, and 400m is 0.4 and beats 0.3. On a
// tie the value with a < or > mark wins, and if both are marked the second does. A text that
// yields no number loses to one that does: in "> 999" the blank after the mark spoils the number,
// so 5 wins under Max. A rebuilt result may differ in form from its input, as 1.50k becomes 1.5k.
INSTANTIATE_TEST_SUITE_P(
    Values, SelectWorstValueTest,
    ::testing::Values(WorstCase{"CommaAgainstEmpty", "0,50", "", "Min", "0.50"},
                      WorstCase{"KiloAgainstEmptyIsRebuilt", "1.50k", "", "Max", "1.5k"},
                      WorstCase{"HigherFirstStaysUnchanged", "12", "0.9", "Max", "12"},
                      WorstCase{"LowerSecondIsRebuilt", "12", "0.9", "Min", "0.9"},
                      WorstCase{"BelowMarkWinsTie", "<0.01", "0.01", "Min", "<0.01"},
                      WorstCase{"AboveMarkWinsTie", ">999", "999", "Max", ">999"},
                      WorstCase{"SecondWinsWhenBothMarked", ">999", ">999.0", "Max", ">999.0"},
                      WorstCase{"KiloComparedInBaseUnits", "2k", "1500", "Max", "2k"},
                      WorstCase{"MilliComparedInBaseUnits", "400m", "0.3", "Max", "400m"},
                      WorstCase{"BlankAfterMarkCarriesNoNumber", "> 999", "5", "Max", "5"},
                      WorstCase{"NoNumbersGiveEmpty", "#S272#S272#S272", "", "Min", ""},
                      WorstCase{"UnconvertibleCountsAsNoValue", "1.000,5", "3", "Max", "3"},
                      WorstCase{"OtherModeKeepsFirst", "1", "2", "Non", "1"}),
    [](const ::testing::TestParamInfo<WorstCase> &info) { return std::string(info.param.name); });

// Decoded measurements built field by field.
TResultsData Insulation(const QString &code, int sub, TResultValue rln, TResultValue rlpe = {}, TResultValue rnpe = {})
{
    // The resistances left out of a call are default TResultValue objects and stand for values
    // that were not measured.
    TResultsData r;
    r.Code = code;
    r.Funct_ISO.SubFunction = std::uint8_t(sub);
    r.Funct_ISO.Rln = rln;
    r.Funct_ISO.Rlpe = rlpe;
    r.Funct_ISO.Rnpe = rnpe;
    return r;
}

// The mode decides which fields count: mode 3 supplies R for CONT_R_LPE, mode 2 supplies Rpe for
// CONT_Loop, and mode 1 is used for the two polarities Rpl and Rmi.
TResultsData Continuity(int mode, const QString &r, const QString &rpl, const QString &rmi, const QString &rpe = {})
{
    TResultsData d;
    d.Code = QStringLiteral("3");
    d.Funct_CONT.SubFunction = std::uint8_t(mode);
    d.Funct_CONT.R.Value = r;
    d.Funct_CONT.Rpl.Value = rpl;
    d.Funct_CONT.Rmi.Value = rmi;
    d.Funct_CONT.Rpe.Value = rpe;
    return d;
}

// Z1 and Z2 are partial impedances that count for Z-LOOP_Z when both are present: 0.3 and 0.8 give
// 0.8, but 0.3 alone gives nothing.
TResultsData Loop(TResultValue z, TResultValue isc, TResultValue z1 = {}, TResultValue z2 = {})
{
    TResultsData d;
    d.Code = QStringLiteral("5");
    d.Funct_ZLOOP.Z = z;
    d.Funct_ZLOOP.Isc = isc;
    d.Funct_ZLOOP.Z1 = z1;
    d.Funct_ZLOOP.Z2 = z2;
    return d;
}

// The four arguments are the parts of the fuse text in order, so gG, 16, 400 ms and 2.5k give "gG
// / 16 / 400m / 2.5k". The time is a full TResultValue because its unit decides whether the m is
// added.
TResultsData Line(const QString &fuse, const QString &current, TResultValue time, const QString &limit)
{
    TResultsData d;
    d.Code = QStringLiteral("4");
    d.Funct_ZLINE.FuseType = fuse;
    d.Funct_ZLINE.FUSE_I.Value = current;
    d.Funct_ZLINE.FUSE_t = time;
    d.Funct_ZLINE.IscLim.Value = limit;
    return d;
}

// The fill function runs last and writes straight into the RCD part, so each case sets the few
// fields its mode uses. Pass code 106 to get the newer type format instead of that of code 6.
TResultsData Rcd(int mode, const QString &mult, const std::function<void(TFunct_RCD &)> &fill,
                 const QString &code = QStringLiteral("6"))
{
    TResultsData d;
    d.Code = code;
    d.Funct_RCD.SubFunction = std::uint8_t(mode);
    d.Funct_RCD.Mult = mult;
    fill(d.Funct_RCD);
    return d;
}

// Mode selects the field and the key: mode 0 gives R to ERTH, mode 1 gives Re to ERTH, and mode 2
// gives R to ERTH_Loop.
TResultsData Earth(int mode, const QString &r, const QString &re)
{
    TResultsData d;
    d.Code = QStringLiteral("57");
    d.Funct_EARTH.Mode = std::uint8_t(mode);
    d.Funct_EARTH.R.Value = r;
    d.Funct_EARTH.Re.Value = re;
    return d;
}

// The default unit has no prefix; a scaled value puts the prefix letter in front, as in M#S258 or
// G#S258.
TResultValue V(const char *value, const char *unit = "#S258")
{
    return {QString::fromUtf8(value), QString::fromUtf8(unit)};
}

// The measurements are added in the order listed, and then the one named key is read.
struct KeyCase
{
    const char *name;
    std::vector<TResultsData> measurements;
    const char *key;
    const char *mode;
    const char *expected;
};

class SummaryKeyTest : public ::testing::TestWithParam<KeyCase>
{
protected:
    // Some expected results are language texts, such as General, so the language must be set
    // before a case runs.
    void SetUp() override { UseEnglishTexts(); }
};

TEST_P(SummaryKeyTest, CollectsTheKey)
{
    const KeyCase &c = GetParam();
    // Every key gets the same mode, so a case needs to name just the key it reads.
    std::array<WorstMode, SummaryKeyCount> modes{};
    modes.fill(WorstModeOf(QString::fromLatin1(c.mode)));
    WorstValueCollector collector(modes);
    for (const TResultsData &measurement : c.measurements)
        collector.add(measurement);
    const auto key = SummaryKeyOfName(QString::fromLatin1(c.key));
    // Stops the test on an unknown key name, because the next line dereferences the optional.
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(collector.value(*key), QString::fromUtf8(c.expected));
}

// Insulation is compared in megaohms: 1.2 G is 1200, so 900 M is the minimum, and 1.5 G against 2
// G comes out as 1.5k. Loop currents are compared in amperes, where 900 A is below 1.2 kA. Trip
// times are sorted by multiplier, so the 99 measured at x5 stays out of RCD_t_X1 and 25.3 remains
// the maximum. Measurements with a code or mode that does not belong to the key leave it empty.
INSTANTIATE_TEST_SUITE_P(
    Keys, SummaryKeyTest,
    ::testing::Values(
        KeyCase{"LowestInsulationOfAllCodes",
                {Insulation("2", 0, V("20", "M#S258")), Insulation("102", 0, V("15", "M#S258")),
                 Insulation("55", 0, V("30", "M#S258"))},
                "ISO_Rln", "Min", "15"},
        KeyCase{"GigaohmComparedAsThousandMegaohm",
                {Insulation("2", 0, V("1.2", "G#S258")), Insulation("2", 0, V("900", "M#S258"))}, "ISO_Rln", "Min",
                "900"},
        KeyCase{"GigaohmNormalisedForLinePe",
                {Insulation("2", 0, {}, V("1.2", "G#S258")), Insulation("2", 0, {}, V("900", "M#S258"))},
                "ISO_Rlpe", "Min", "900"},
        KeyCase{"GigaohmNormalisedForNeutralPe",
                {Insulation("2", 0, {}, {}, V("2", "G#S258")), Insulation("2", 0, {}, {}, V("1.5", "G#S258"))},
                "ISO_Rnpe", "Min", "1.5k"},
        KeyCase{"ConductorResistancesAreNoInsulationTest", {Insulation("2", 14, V("1", "M#S258"))}, "ISO_Rln", "Min", ""},
        KeyCase{"ContinuityOfBothPolarities", {Continuity(1, "0.1", "0.11", "0.09")}, "CONT_Rpl", "Max", "0.11"},
        KeyCase{"ContinuityBetweenLineAndPe", {Continuity(3, "0.4", "", ""), Continuity(1, "0.9", "", "")},
                "CONT_R_LPE", "Max", "0.4"},
        KeyCase{"LoopResistanceOfModeTwo", {Continuity(2, "", "", "", "1.7")}, "CONT_Loop", "Max", "1.7"},
        KeyCase{"LoopImpedanceInMilliohm", {Loop(V("520", "m#S258"), V("1", "kA")), Loop(V("0.4"), V("900", "A"))},
                "Z-LOOP_Z", "Max", "520m"},
        KeyCase{"LoopCurrentInKiloampere", {Loop(V("0.5"), V("1.2", "kA")), Loop(V("0.4"), V("900", "A"))},
                "Z-LOOP_Isc", "Min", "900"},
        KeyCase{"PartialImpedancesBothCount", {Loop({}, {}, V("0.3"), V("0.8"))}, "Z-LOOP_Z", "Max", "0.8"},
        KeyCase{"OnePartialImpedanceAloneCountsNot", {Loop({}, {}, V("0.3"), {})}, "Z-LOOP_Z", "Max", ""},
        KeyCase{"FuseTextWithMillisecondTime", {Line("gG", "16", V("400", "ms"), "2.5k")}, "Line_TyCuTi_IscLim",
                "Non", "gG / 16 / 400m / 2.5k"},
        KeyCase{"FuseTextWithSecondTime", {Line("B", "10", V("0.4", ""), "50")}, "Line_TyCuTi_IscLim", "Non",
                "B / 10 / 0.4 / 50"},
        KeyCase{"NoFuseNamedGivesNoText",
                {Line("*F", "16", V("0.4"), "1"), Line("#S272#S272#S272", "16", V("0.4"), "1")},
                "Line_TyCuTi_IscLim", "Non", ""},
        KeyCase{"RampTripCurrent",
                {Rcd(1, "", [](TFunct_RCD &r) { r.I.Value = "21.3"; }),
                 Rcd(2, "", [](TFunct_RCD &r) { r.Id_0.Value = "18"; r.Id_180.Value = "24"; })},
                "RCD_I", "Max", "24"},
        KeyCase{"TripTimeAtRatedCurrent",
                {Rcd(0, "x1", [](TFunct_RCD &r) { r.t.Value = "25.3"; }),
                 Rcd(0, "x5", [](TFunct_RCD &r) { r.t.Value = "99"; }),
                 Rcd(2, "", [](TFunct_RCD &r) { r.t1_0.Value = "20"; r.t1_180.Value = "22"; })},
                "RCD_t_X1", "Max", "25.3"},
        KeyCase{"TripTimeAtFiveTimesRated",
                {Rcd(0, "x5", [](TFunct_RCD &r) { r.t.Value = "9"; }),
                 Rcd(2, "", [](TFunct_RCD &r) { r.t5_0.Value = "5"; r.t5_180.Value = "16"; })},
                "RCD_t_X5", "Max", "16"},
        KeyCase{"ContactVoltageOfAllPhases",
                {Rcd(3, "", [](TFunct_RCD &r) { r.Uc.Value = "4"; r.Uc1.Value = "13"; r.Uc2.Value = "7"; })},
                "RCD_Uc", "Max", "13"},
        KeyCase{"PerPhaseTestsAreNotSummarised", {Rcd(4, "", [](TFunct_RCD &r) { r.Uc.Value = "40"; })}, "RCD_Uc",
                "Max", ""},
        KeyCase{"SelectiveRcdType",
                {Rcd(0, "x1", [](TFunct_RCD &r) { r.RcdType = "AC S317"; }),
                 Rcd(0, "x1", [](TFunct_RCD &r) { r.RcdType = "ACxS317"; })},
                "RCD_Typ", "Non", "AC / S"},
        KeyCase{"GeneralTypeSymbol", {Rcd(0, "x1", [](TFunct_RCD &r) { r.RcdType = "#S316"; }, "106")}, "RCD_Typ",
                "Non", "General"},
        KeyCase{"RatedResidualCurrentText", {Rcd(0, "x1", [](TFunct_RCD &r) { r.Idn.Value = "30"; })}, "RCD_Idn",
                "Non", "30"},
        KeyCase{"EarthResistanceByMode", {Earth(0, "3.1", ""), Earth(1, "9", "4.2"), Earth(2, "50", "")}, "ERTH",
                "Max", "4.2"},
        KeyCase{"EarthLoopResistance", {Earth(1, "9", "4.2"), Earth(2, "50", ""), Earth(0, "70", "")}, "ERTH_Loop",
                "Max", "50"},
        KeyCase{"OtherCodesContributeNothing", {Insulation("18", 0, V("1"))}, "ISO_Rln", "Min", ""}),
    [](const ::testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

TEST(SummaryConflict, ADisagreementStaysForTheRestOfTheCollection)
{
    UseEnglishTexts();
    WorstValueCollector collector;
    collector.add(Line("gG", "16", V("0.4"), "1"));
    EXPECT_EQ(collector.value(SummaryKey::Line_TyCuTi_IscLim), "gG / 16 / 0.4 / 1");
    // The rated current changes from 16 to 20, which is enough to make the whole text disagree.
    collector.add(Line("gG", "20", V("0.4"), "1"));
    EXPECT_EQ(collector.value(SummaryKey::Line_TyCuTi_IscLim), "Conflict");
    // Repeats the first measurement exactly: agreeing with the earlier text again must not clear
    // the conflict.
    collector.add(Line("gG", "16", V("0.4"), "1"));
    EXPECT_EQ(collector.value(SummaryKey::Line_TyCuTi_IscLim), "Conflict");
}

struct RcdTypeCase
{
    const char *name;
    const char *code;
    const char *type;
    const char *expected;
};

class RcdTypeTextTest : public ::testing::TestWithParam<RcdTypeCase>
{
};

TEST_P(RcdTypeTextTest, ShowsTheTypeLetters)
{
    const RcdTypeCase &c = GetParam();
    EXPECT_EQ(ReportRcdTypeText(QString::fromLatin1(c.code), QString::fromLatin1(c.type)), QString::fromLatin1(c.expected));
}

// The code chooses how the type is read. For 54 and 106, plain letters come first and a mark may
// stand at the eighth character: "A      S" gives "A  / S" with its padding blank kept, while a
// blank there gives the letters alone. For code 6, symbols and letters are translated, so
// #S330#S317 gives "AC / S" and B+S316 gives "B+ / G". A text that code 6 does not recognise, such
// as #S999 or xyz, comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Types, RcdTypeTextTest,
    ::testing::Values(RcdTypeCase{"NewerWithBlankAtEight", "106", "AC      x", "AC"},
                      RcdTypeCase{"NewerWithMarkFromEight", "54", "A      S", "A  / S"},
                      RcdTypeCase{"NewerShortText", "106", "AC", "AC"},
                      RcdTypeCase{"SymbolsOf106", "106", "#S310#S317", "S317"},
                      RcdTypeCase{"SymbolsOf54", "54", "#S310G", "G"},
                      RcdTypeCase{"OldSymbolsSelective", "6", "#S330#S317", "AC / S"},
                      RcdTypeCase{"OldSymbolsTypeB", "6", "#S326", "B"},
                      RcdTypeCase{"OldSymbolsUnknown", "6", "#S999", "#S999"},
                      RcdTypeCase{"OldLettersGeneral", "6", "B+S316", "B+ / G"},
                      RcdTypeCase{"OldLettersPlain", "6", "F", "F"},
                      RcdTypeCase{"OldNoLetters", "6", "xyz", "xyz"}),
    [](const ::testing::TestParamInfo<RcdTypeCase> &info) { return std::string(info.param.name); });

}
