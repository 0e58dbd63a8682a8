// Decoding corpus of the voltage, current, illuminance (codes 1, 101, 51, 9,
// 109, 58, 13, 113) and insulation (codes 2, 102, 18, 55, 116) records.

#include "decode/DecodeCorpus.h"

#include <gtest/gtest.h>

// The system and phase mode decide which names the voltages get: system 1 with phase mode 0 gives
// Uln, Ulpe and Unpe, the other combinations with voltages here give U21, U1pe and U2pe. Codes 1
// and 101 pass the status through, while code 51 recodes it, raw 1 to 5 and raw 2 to 1. An unknown
// phase mode is flagged and keeps the earlier one: 4 after a line with 2 still shows 2.
TEST(VoltageDecode, Corpus)
{
    // Fields are counted with the F as field 1. In codes 1 and 101 the phase mode is field 7 and
    // the voltages start at field 8; code 51 has no second system field, so both stand one place
    // earlier.
    ExpectCorpus({
        // TN/TT single phase: voltages to N and PE; "0" in field 6 keeps field 5's system.
        {"F;1;0;1;1;0;0;230;229;1;50.0;",
         "Status=1 | System=1 | PhaseMode=0 | Uln=230 V | Ulpe=229 V | Unpe=1 V | f=50.0 Hz"},
        {"F;101;0;2;1;3;0;400;231;232;50;",
         "Status=2 | System=3 | PhaseMode=0 | U21=400 V | U1pe=231 V | U2pe=232 V | f=50 Hz"},
        {"F;1;0;0;255;0;2;400;401;402;",
         "Status=0 | System=6 | PhaseMode=2 | U21=400 V | U1pe=401 V | U2pe=402 V"},
        {"F;1;0;0;1;7;", "Status=0 | System=1 | PhaseMode=0", true},
        {"F;1;0;0;1;0;4;", "Status=0 | System=1 | PhaseMode=2", true, {"F;1;0;0;1;0;2;"}},
        {"F;1;0;0;1;0;0;1;2;3;4;5;", "Status=0 | System=1 | PhaseMode=0 | Uln=1 V | Ulpe=2 V | Unpe=3 V | f=4 Hz",
         true},
        // Second series: "-" fillers by the dash rule; system 2 takes the line-to-line voltages.
        {"F;51;0;1;1;0;230;-.--;-.--;50;",
         "Status=5 | System=1 | PhaseMode=0 | Uln=230 V | Ulpe=- V | Unpe=- V | f=50 Hz"},
        {"F;51;0;2;2;1;400;401;-5;50;",
         "Status=1 | System=2 | PhaseMode=1 | U21=400 V | U1pe=401 V | U2pe=- V | f=50 Hz"},
        {"F;51;0;4;1;3;", "Status=0 | System=1 | PhaseMode=0", true},
    });
}

// A prefix is split from the number and joined to the unit, so "12.5m" becomes "12.5 mA". In code
// 58 field 3 selects the layout: 0 gives a limit followed by one current, 4 gives two currents and
// clamp mode 1. An unknown 1 after a line with 4 keeps the two-current layout and is flagged.
// Codes 9, 109, 13 and 113 accept any of the texts used here in field 3.
TEST(CurrentSensorDecode, Corpus)
{
    ExpectCorpus({
        {"F;9;x;1;10.0;12.5m;2;", "Status=1 | System=2 | ClampMode=0 | I=12.5 mA | Lim=10.0 A"},
        {"F;109;;6;10.0;3;2;x;", "Status=6 | System=2 | ClampMode=0 | I=3 A | Lim=10.0 A", true},
        {"F;58;0;1;---;3.2k;", "Status=5 | System=0 | ClampMode=0 | I=3.2 kA | Lim=- A"},
        {"F;58;4;2;12.5m;-;", "Status=1 | System=0 | ClampMode=1 | I1=12.5 mA | I2=- A"},
        {"F;58;1;0;1;2;", "Status=0 | System=0 | ClampMode=1 | I1=1 A | I2=2 A", true, {"F;58;4;0;"}},
        {"F;58;0;0;1;2;3;", "Status=0 | System=0 | ClampMode=0 | I=2 A | Lim=1 A", true},
        {"F;13;0;5;100;350;1;", "Status=5 | System=1 | E=350 lux | Lim=100 lux"},
        {"F;113;any;0;100;350;1;", "Status=0 | System=1 | E=350 lux | Lim=100 lux"},
        {"F;13;0;7;100;350;9;", "Status=0 | System=0 | E=350 lux | Lim=100 lux", true},
    });
}

// The sub-function sets how many resistances follow the limit in field 6, and as many voltages
// come after them. In code 2 the system stands behind the last voltage: field 9 for one pair, 11
// for two, 13 for three. Raw sub-functions are recoded, for example 11 to 10 and 25 to 19. The
// prefix split keeps a leading ">", so ">550M" becomes ">550 M" before the unit, and a value
// without a prefix gets a space there.
TEST(InsulationDecode, FirstSeriesCorpus)
{
    ExpectCorpus({
        // Code 2 reads the system of a single pair in field 9, code 102 in field 13.
        {"F;2;0;5;500;1.00M;>550M;520;1;",
         "Status=5 | System=1 | SubFunction=0 | Mode=0 | Rln=>550 M#S258 | UmRln=520 V | Uiso=500 V | "
         "Lim=1.00 M#S258"},
        {"F;102;0;5;500;1.00M;>550M;520;1;",
         "Status=5 | System=0 | SubFunction=0 | Mode=0 | Rln=>550 M#S258 | UmRln=520 V | Uiso=500 V | "
         "Lim=1.00 M#S258"},
        {"F;102;0;5;500;1.00M;>550M;520;1;;;;2;",
         "Status=5 | System=2 | SubFunction=0 | Mode=0 | Rln=>550 M#S258 | UmRln=520 V | Uiso=500 V | "
         "Lim=1.00 M#S258"},
        {"F;2;9;1;500;1M;10M;20M;30M;510;511;512;3;",
         "Status=1 | System=3 | SubFunction=9 | Mode=0 | R1R2=10 M#S258 | R1R3=20 M#S258 | R2R3=30 M#S258 | "
         "UmR1R2=510 V | UmR1R3=511 V | UmR2R3=512 V | Uiso=500 V | Lim=1 M#S258"},
        {"F;2;4;0;250;0.5M;2M;3M;260;261;4;;", 
         "Status=0 | System=4 | SubFunction=4 | Mode=0 | Rlpe=2 M#S258 | Rnpe=3 M#S258 | UmRlpe=260 V | "
         "UmRnpe=261 V | Uiso=250 V | Lim=0.5 M#S258"},
        {"F;2;11;0;500;1M;99M;501;", 
         "Status=0 | System=0 | SubFunction=10 | Mode=0 | Rlpe=99 M#S258 | UmRlpe=501 V | Uiso=500 V | "
         "Lim=1 M#S258"},
        {"F;102;25;0;500;1M;#S272#S272#S272;501;;;;;1;",
         "Status=0 | System=1 | SubFunction=19 | Mode=0 | R=#S272#S272#S272 #S258 | UmR=501 V | Uiso=500 V | "
         "Lim=1 M#S258"},
        // "10" is no sub-function; a 14th field is unexpected.
        {"F;2;10;0;500;", "Status=0 | System=0 | SubFunction=0 | Mode=0 | Uiso=500 V", true},
        {"F;2;3;0;1;2;3;4;5;6;7;8;1;x;",
         "Status=0 | System=1 | SubFunction=3 | Mode=0 | Rln=3 #S258 | Rlpe=4 #S258 | Rnpe=5 #S258 | "
         "UmRln=6 V | UmRlpe=7 V | UmRnpe=8 V | Uiso=1 V | Lim=2 #S258",
         true},
    });
}

// Code 18 starts with a mode. Mode 0 has its sub-function in field 5, so everything after it lies
// one place further right than in code 2. Mode 2 alternates resistance and voltage: 5M;500;6M;501
// gives Rlpe and UmRlpe, then Rnpe and UmRnpe. Modes 1 and 2 show no Uiso. Codes 55 and 116 store
// DAR before PI, while the text shows PI first, so the two are easily swapped in a change.
TEST(InsulationDecode, ModesSecondSeriesAndDiagnosticCorpus)
{
    ExpectCorpus({
        // Code 18 mode 1 drops fields 9 to 14 unmarked; a 15th field is unexpected.
        {"F;18;1;1;1M;200k;250;1;x;x;x;x;x;x;",
         "Status=1 | System=1 | SubFunction=0 | Mode=1 | R=200 k#S258 | UmR=250 V | Lim=1 M#S258"},
        {"F;18;1;1;1M;200k;250;1;x;x;x;x;x;x;x;",
         "Status=1 | System=1 | SubFunction=0 | Mode=1 | R=200 k#S258 | UmR=250 V | Lim=1 M#S258", true},
        {"F;18;0;0;3;500;1M;10M;20M;30M;501;502;503;2;",
         "Status=0 | System=2 | SubFunction=3 | Mode=0 | Rln=10 M#S258 | Rlpe=20 M#S258 | Rnpe=30 M#S258 | "
         "UmRln=501 V | UmRlpe=502 V | UmRnpe=503 V | Uiso=500 V | Lim=1 M#S258"},
        {"F;18;2;2;1M;5M;500;6M;501;1;",
         "Status=2 | System=1 | SubFunction=0 | Mode=2 | Rlpe=5 M#S258 | Rnpe=6 M#S258 | UmRlpe=500 V | "
         "UmRnpe=501 V | Lim=1 M#S258"},
        // Code 55: the limit also takes the dash rule; values after field 8 are plain.
        {"F;55;6;1;1000;---;>999M;1010;1.5;2.1;800M;",
         "Status=5 | System=0 | SubFunction=25 | Mode=0 | Rln=>999 M#S258 | UmRln=1010 V | Uiso=1000 V | "
         "Lim=- #S258 | PI=2.1 | DAR=1.5 | R60=800M #S258"},
        {"F;55;12;1;500;1M;12M;510;", 
         "Status=5 | System=0 | SubFunction=18 | Mode=0 | R=12 M#S258 | UmR=510 V | Uiso=500 V | Lim=1 M#S258"},
        {"F;55;0;1;500;1M;12M;510;;;;x;",
         "Status=5 | System=0 | SubFunction=0 | Mode=0 | Rln=12 M#S258 | UmRln=510 V | Uiso=500 V | "
         "Lim=1 M#S258", true},
        {"F;55;1;4;", "Status=0 | System=0 | SubFunction=10 | Mode=0", true},
        // Code 116 accepts any text in field 3 and splits nothing.
        {"F;116;anything;3;5.5G;1000;6G;1.4;2.0;1000;1;",
         "Status=3 | System=1 | SubFunction=0 | Mode=0 | R=5.5G #S258 | UmR=1000 V | Uiso=1000 V | PI=2.0 | "
         "DAR=1.4 | R60=6G #S258"},
    });
}
