// Decoding corpus of the ring (codes 25, 125, 61, 63), circuit continuity
// (27, 127, 62) and U-I-f (67) records.

#include "decode/DecodeCorpus.h"

#include "common/LangText.h"
#include "results/decode/DecodeResultRecord.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Codes 25, 125, 61 and 63 write one shared record, so their method digits are mapped to common
// modes: 5 in code 125 and 3 in code 61 both give Mode=4. An unknown digit sets the mark and
// leaves the mode as it was, which is 0 in a fresh context. The status differs too: 2 stays 2 in
// code 25 but becomes 1 in codes 61 and 63.
TEST(RingDecode, Corpus)
{
    // Codes 25 and 63 send the same four results in a different order. Code 25 in mode 2 has the
    // two maxima first, 0.27 and 0.35, then the quarters 0.26 and 0.34; code 63 has the quarters
    // first. Swapping them would still give plausible numbers, so the cases use four distinct
    // values. A limit of -.-- is stored as a single dash.
    ExpectCorpus({
        {"F;25;0;5;0.52;0.51;0.86;0.35;0.34;1;",
         "Mode=0 | System=1 | Status=5 | r1=0.52 #S258 | rn=0.51 #S258 | r2=0.86 #S258 | R1RnMax=0.35 #S258 | "
         "r1rnQuarter=0.34 #S258"},
        {"F;25;1;2;0.52;0.51;0.86;0.35;0.34;1;",
         "Mode=1 | System=1 | Status=2 | r1=0.52 #S258 | rn=0.51 #S258 | r2=0.86 #S258 | R1R2Max=0.35 #S258 | "
         "r1r2Quarter=0.34 #S258"},
        {"F;25;2;5;0.52;0.51;0.86;0.27;0.35;0.26;0.34;2;",
         "Mode=2 | System=2 | Status=5 | r1=0.52 #S258 | rn=0.51 #S258 | r2=0.86 #S258 | R1RnMax=0.27 #S258 | "
         "R1R2Max=0.35 #S258 | r1rnQuarter=0.26 #S258 | r1r2Quarter=0.34 #S258"},
        {"F;25;2;5;0.52;0.51;0.86;0.27;0.35;0.26;0.34;2;x;",
         "Mode=2 | System=2 | Status=5 | r1=0.52 #S258 | rn=0.51 #S258 | r2=0.86 #S258 | R1RnMax=0.27 #S258 | "
         "R1R2Max=0.35 #S258 | r1rnQuarter=0.26 #S258 | r1r2Quarter=0.34 #S258",
         true},
        // Status "255" is 3 in codes 25 and 125.
        {"F;125;5;255;0;0;0.86;0.86;0.87;1;0.90;",
         "Mode=4 | System=1 | Status=3 | r1=0 #S258 | rn=0 #S258 | r2=0.86 #S258 | Rplus=0.86 #S258 | "
         "Rminus=0.87 #S258 | Lim=0.90 #S258"},
        {"F;25;3;7;", "Mode=0 | System=0 | Status=0", true},
        // Mode 6, left by code 61, reads only the three conductors.
        {"F;25;9;5;1;2;3;4;5;6;7;8;", "Mode=6 | System=0 | Status=5 | r1=1 #S258 | rn=2 #S258 | r2=3 #S258", true,
         {"F;61;7;1;-.--;0.9;0.9;0.91;"}},
        {"F;61;4;1;-.--;0.51;0.51;0.52;",
         "Mode=5 | System=0 | Status=5 | r2=0.51 #S258 | Rplus=0.51 #S258 | Rminus=0.52 #S258 | Lim=- #S258"},
        {"F;61;7;2;1.00;0.9;0.9;0.91;",
         "Mode=6 | System=0 | Status=1 | Rplus=0.9 #S258 | Rminus=0.91 #S258 | Lim=1.00 #S258 | R1Rn=0.9 #S258"},
        {"F;61;5;1;1.00;0.9;", "Mode=0 | System=0 | Status=5", true},
        {"F;61;2;1;1.00;0.9;0.9;0.91;x;",
         "Mode=3 | System=0 | Status=5 | r1=0.9 #S258 | Rplus=0.9 #S258 | Rminus=0.91 #S258 | Lim=1.00 #S258", true},
        // Code 63 has no method field: the mode stays as the previous line left it.
        {"F;63;x;2;0.52;0.51;0.86;0.26;0.34;0.27;0.35;",
         "Mode=4 | System=0 | Status=1 | r1=0.52 #S258 | rn=0.51 #S258 | r2=0.86 #S258 | R1RnMax=0.27 #S258 | "
         "R1R2Max=0.35 #S258 | r1rnQuarter=0.26 #S258 | r1r2Quarter=0.34 #S258",
         false, {"F;61;3;1;"}},
        {"F;63;x;2;0.52;0.51;0.86;0.26;0.34;0.27;0.35;x;",
         "Mode=0 | System=0 | Status=1 | r1=0.52 #S258 | rn=0.51 #S258 | r2=0.86 #S258 | R1RnMax=0.27 #S258 | "
         "R1R2Max=0.35 #S258 | r1rnQuarter=0.26 #S258 | r1r2Quarter=0.34 #S258",
         true},
    });
}

// Codes 27, 127 and 62 share a record, and the mode decides which name the result gets: R2 in
// modes 0 and 4, R1R2 in modes 1 and 3, R in mode 2. Digits 4 and 5 of code 27 and digits 5 and 6
// of code 62 give modes 3 and 4.
TEST(CircuitContinuityDecode, Corpus)
{
    // In mode 2, field 5 selects the test current and with it the layout: 1 is 200 mA with Rplus
    // and Rminus before the system, 0 is 7 mA with the system right after R. An unknown 2 sets the
    // mark, and 0.11 and 0.13 are then not shown. Code 62 stores the negative limit -0.1 as a
    // dash.
    ExpectCorpus({
        {"F;27;2;5;1;1.00;0.12;0.11;0.13;1;",
         "Mode=2 | System=1 | Status=5 | R=0.12 #S258 | Rplus=0.11 #S258 | Rminus=0.13 #S258 | Lim=1.00 #S258 | "
         "TestCurrent=200 mA"},
        {"F;27;2;5;0;1.00;0.12;3;", "Mode=2 | System=3 | Status=5 | R=0.12 #S258 | Lim=1.00 #S258 | TestCurrent=7 mA"},
        {"F;127;2;5;0;1.00;0.12;3;0.2;1;",
         "Mode=2 | System=1 | Status=5 | R=0.12 #S258 | Lim=1.00 #S258 | TestCurrent=7 mA"},
        {"F;27;2;5;2;1.00;0.12;0.11;0.13;1;", "Mode=2 | System=1 | Status=5 | R=0.12 #S258 | Lim=1.00 #S258", true},
        {"F;27;0;5;1;1.00;0.40;0.41;0.42;0;",
         "Mode=0 | System=0 | Status=5 | R2=0.40 #S258 | Rplus=0.41 #S258 | Rminus=0.42 #S258 | Lim=1.00 #S258 | "
         "Accessory=Universal"},
        // An unknown accessory is dropped without a mark.
        {"F;27;1;5;9;1.00;0.40;", "Mode=1 | System=0 | Status=5 | R1R2=0.40 #S258 | Lim=1.00 #S258"},
        {"F;27;4;1;x;1.00;0.45;0.44;0.46;2;",
         "Mode=3 | System=2 | Status=1 | R1R2=0.45 #S258 | Rplus=0.44 #S258 | Rminus=0.46 #S258 | Lim=1.00 #S258"},
        {"F;27;3;5;", "Mode=0 | System=0 | Status=5", true},
        {"F;27;5;1;x;1.00;0.45;0.44;0.46;2;x;",
         "Mode=4 | System=2 | Status=1 | R2=0.45 #S258 | Rplus=0.44 #S258 | Rminus=0.46 #S258 | Lim=1.00 #S258", true},
        {"F;62;6;1;0.50;0.33;0.33;0.34;",
         "Mode=4 | System=0 | Status=5 | R2=0.33 #S258 | Rplus=0.33 #S258 | Rminus=0.34 #S258 | Lim=0.50 #S258"},
        {"F;62;5;2;-0.1;0.45;0.44;0.46;",
         "Mode=3 | System=0 | Status=1 | R1R2=0.45 #S258 | Rplus=0.44 #S258 | Rminus=0.46 #S258 | Lim=- #S258"},
        {"F;62;4;1;0.5;", "Mode=0 | System=0 | Status=5", true},
        {"F;62;6;1;0.50;0.33;0.33;0.34;x;",
         "Mode=4 | System=0 | Status=5 | R2=0.33 #S258 | Rplus=0.33 #S258 | Rminus=0.34 #S258 | Lim=0.50 #S258", true},
    });
}

// The units of code 67 are language texts; a small language file makes them visible.
class UIfDecode : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Read before the switch below, because TearDown needs the file that was active before the
        // test.
        previous = LanguageFile();
        QFile file(folder.filePath("Units.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The lower-case var differs from the Var of code 65, which shows that the text comes from
        // this file. The degree and percent signs expected below have no key here.
        file.write("[Language]\nUnit_V=V\nUnit_A=A\nUnit_Hz=Hz\nUnit_W=W\nUnit_VAR=var\nUnit_VA=VA\n");
        // QFile buffers its writes, so the file must be closed before the language code reads it.
        file.close();
        SetLanguageFile(file.fileName());
    }
    // The language file is shared by the whole process; without this, later tests would depend on
    // a file in a deleted folder. The folder member is destroyed only after TearDown, so the
    // switch back comes first.
    void TearDown() override { SetLanguageFile(previous); }

    QTemporaryDir folder;
    QString previous;
};

TEST_F(UIfDecode, Corpus)
{
    // Measured values are the field number plus a half, which makes a shifted field visible at
    // once: PhiU1=28.5 must come from field 28. The kind fields hold whole digits instead, 17, 19,
    // 23 and 25 in the two-phase layout and 20 and 23 in the three-phase one. In the line built
    // with repeated, 30 empty fields cover 5 to 34, so 35.5 lands in field 35 and 36.5 is one too
    // many.
    ExpectCorpus({
        // Two-phase, all 37 fields.
        {"F;67;1;1;5.5;6.5;7.5;8.5;9.5;10.5;11.5;12.5;13.5;14.5;15.5;16.5;2;18.5;4;20.5;21.5;22.5;4;24.5;2;26.5;27.5;"
         "28.5;29.5;30.5;31.5;32.5;33.5;34.5;35.5;36.5;37.5;38.5;39.5;",
         "Phases=0 | Status=5 | U1=5.5 V | U2=6.5 V | I1=7.5 A | I2=8.5 A | PhiU1=28.5 ° | PhiU2=30.5 ° | "
         "PhiU12=12.5 ° | PhiI1=29.5 ° | PhiI2=31.5 ° | PhiUI1=9.5 ° | PhiUI2=10.5 ° | PhiI12=13.5 ° | Freq=11.5 Hz | "
         "P1=14.5 W | Q1=16.5 var | S1=20.5 VA | PF1=22.5 | DPF1=26.5 | P2=15.5 W | Q2=18.5 var | S2=21.5 VA | "
         "PF2=24.5 | DPF2=27.5 | ThdU1Pct=32.5 % | ThdU1Abs=34.5 V | ThdI1Pct=36.5 % | ThdI1Abs=38.5 A | "
         "ThdU2Pct=33.5 % | ThdU2Abs=35.5 V | ThdI2Pct=37.5 % | ThdI2Abs=39.5 A | QKind1=2 | PFKind1=4 | QKind2=4 | "
         "PFKind2=2"},
        // Three-phase, all 33 fields; one more is unexpected.
        {"F;67;2;3;5.5;6.5;7.5;8.5;9.5;10.5;11.5;12.5;13.5;14.5;15.5;16.5;17.5;18.5;19.5;1;21.5;22.5;4;24.5;25.5;"
         "26.5;27.5;28.5;29.5;30.5;31.5;32.5;33.5;34.5;35.5;",
         "Phases=1 | Status=2 | U12=5.5 V | U23=6.5 V | U31=7.5 V | I1=8.5 A | I2=9.5 A | I3=10.5 A | "
         "PhiU12=11.5 ° | PhiU23=12.5 ° | PhiU31=13.5 ° | PhiI1=14.5 ° | PhiI2=15.5 ° | PhiI3=16.5 ° | "
         "Freq=17.5 Hz | PTotal=18.5 W | QTotal=19.5 var | STotal=21.5 VA | PFTotal=22.5 | ThdI1Pct=30.5 % | "
         "ThdI1Abs=33.5 A | ThdI2Pct=31.5 % | ThdI2Abs=34.5 A | ThdU12Pct=24.5 % | ThdU12Abs=27.5 V | "
         "ThdU23Pct=25.5 % | ThdU23Abs=28.5 V | ThdU31Pct=26.5 % | ThdU31Abs=29.5 V | ThdI3Pct=32.5 % | "
         "ThdI3Abs=35.5 A | QKindTotal=1 | PFKindTotal=4"},
        {"F;67;2;0;" + QString(";").repeated(30) + "35.5;36.5;", "Phases=1 | Status=0 | ThdI3Abs=35.5 A", true},
        // No unit-prefix split; field 3 "3" is unexpected and the phases stay.
        {"F;67;3;4;12.5k;-;", "Phases=0 | Status=0 | U1=12.5k V | U2=- V", true},
        {"F;67;0;2;230;", "Phases=1 | Status=1 | U12=230 V", true, {"F;67;2;1;"}},
    });
}

// Unit texts read from one language file must give way to those of the next.
TEST_F(UIfDecode, UnitsFollowASwitchOfLanguageFile)
{
    TResultsContext context;
    DecodeResultRecord(context, "F;67;1;1;230;1.5;", 1, nullptr);
    EXPECT_EQ(context.ResultsData.Funct_UIf.U1.Unit, "V");
    // The 1.5 of this line belongs to U2, so I1 has no value here and still gets its unit.
    EXPECT_EQ(context.ResultsData.Funct_UIf.I1.Unit, "A");
    QFile file(folder.filePath("Other.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Language]\nUnit_V=Volt\nUnit_A=Amp\n");
    file.close();
    SetLanguageFile(file.fileName());
    // The same context is used again, so units kept from the first decoding would show up as V and
    // A.
    DecodeResultRecord(context, "F;67;1;1;230;1.5;7.5;", 1, nullptr);
    EXPECT_EQ(context.ResultsData.Funct_UIf.U1.Value, "230");
    EXPECT_EQ(context.ResultsData.Funct_UIf.U1.Unit, "Volt");
    EXPECT_EQ(context.ResultsData.Funct_UIf.U2.Unit, "Volt");
    EXPECT_EQ(context.ResultsData.Funct_UIf.I1.Unit, "Amp");
    // Compared with what LangText returns now, so the test does not fix the text used for a
    // missing key; it only rules out a stale unit where the two differ.
    EXPECT_EQ(context.ResultsData.Funct_UIf.Freq.Unit, LangText("Unit_Hz"));  // a key the new file lacks
}
