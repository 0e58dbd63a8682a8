// Decoding corpus of the polarity (codes 19, 26), connection (20), fault-loop
// (21), loop earth resistance (29), varistor (28, 41), touch-voltage (33),
// impedance (35), PE (40), Zs (42) and socket (64) records.

#include "decode/DecodeCorpus.h"

#include <gtest/gtest.h>

// Fields are counted from the leading F, so in F;19;3;5;0.45;1;1; the mode is field 3, the status
// field 4, the conductor pair field 6 and the system field 7. The pair is stored one higher than
// its digit, which leaves 0 for an unknown one: digit 1 gives RPair=2.
TEST(PolarityConnectionDecode, Corpus)
{
    // A field past the end of a layout leaves the values alone and sets the mark, but the end
    // differs by layout: code 20 takes a to d silently in mode 2 and marks only e, and it accepts
    // one trailing x in mode 4, as code 21 does in resistance mode. In impedance mode system 0
    // shows neither 0.9 nor 0.8, system 1 shows 0.9 as Z, and system 3 shows both as Z1 and Z2.
    ExpectCorpus({
        // Code 19: mode 3 names the conductor pair in field 6; an unknown pair is no fault.
        {"F;19;3;5;0.45;1;1;", "Mode=3 | System=1 | Status=5 | RPair=2 | R=0.45 #S258"},
        {"F;19;3;5;0.45;7;", "Mode=3 | System=0 | Status=5 | RPair=0 | R=0.45 #S258"},
        {"F;19;5;1;230;255;", "Mode=5 | System=6 | Status=1 | RPair=0 | U=230 V"},
        {"F;19;5;1;230;255;1;", "Mode=5 | System=1 | Status=1 | RPair=0 | U=230 V"},
        {"F;19;0;5;0.45;2;2;x;", "Mode=0 | System=2 | Status=5 | RPair=0 | R=0.45 #S258", true},
        {"F;19;7;6;", "Mode=0 | System=0 | Status=6 | RPair=0", true},
        // Code 26 ignores field 3 and keeps the mode of the last code-19 line.
        {"F;26;any;5;0.3;1;", "Mode=5 | System=1 | Status=5 | RPair=0 | R=0.3 #S258", false, {"F;19;5;1;"}},
        {"F;26;x;5;0.3;1;x;", "Mode=0 | System=1 | Status=5 | RPair=0 | R=0.3 #S258", true},
        // Code 20.
        {"F;20;2;5;0.3;0;1;a;b;c;d;", "Mode=2 | System=1 | Status=5 | RPair=1 | R=0.3 #S258"},
        {"F;20;2;5;0.3;0;1;a;b;c;d;e;", "Mode=2 | System=1 | Status=5 | RPair=1 | R=0.3 #S258", true},
        {"F;20;4;5;0.3;0.4;0.5;2;x;",
         "Mode=4 | System=2 | Status=5 | RPair=0 | Rln=0.3 #S258 | Rlpe=0.4 #S258 | Rnpe=0.5 #S258"},
        {"F;20;5;1;0.3;0.4;0.5;1.0;1.1;1.2;3;",
         "Mode=5 | System=3 | Status=1 | RPair=0 | Rln=0.3 #S258 | Rlpe=0.4 #S258 | Rnpe=0.5 #S258 | "
         "RlnLim=1.0 #S258 | RlpeLim=1.1 #S258 | RnpeLim=1.2 #S258"},
        // Code 21, resistance mode.
        {"F;21;0;5;1;4;2.5;1.5;16;0.8;0.6;x;",
         "Status=5 | System=1 | Mode=0 | R=0.6 #S258 | Section1=2.5 mm2 | Section2=1.5 mm2 | FuseI=16 A | "
         "RpheLim=0.8 #S258 | FuseType=Fuse"},
        {"F;21;0;5;1;5;", "Status=5 | System=1 | Mode=0", true},
        // Impedance mode: the impedances follow the supply system of field 5.
        {"F;21;1;1;0;0;2;16;0.4;1.2;0.9;0.8;",
         "Status=1 | System=0 | Mode=1 | FuseI=16 A | FuseT=0.4 s | ZpheLim=1.2 #S258 | Device=FUSE | FuseType=C"},
        {"F;21;1;1;3;1;1;16;0.4;1.2;0.9;0.8;",
         "Status=1 | System=3 | Mode=1 | Z1=0.9 #S258 | Z2=0.8 #S258 | FuseI=16 A | FuseT=0.4 s | ZpheLim=1.2 #S258 | "
         "Device=RCD | FuseType=B"},
        {"F;21;1;1;1;1;1;16;0.4;1.2;0.9;0.8;",
         "Status=1 | System=1 | Mode=1 | Z=0.9 #S258 | FuseI=16 A | FuseT=0.4 s | ZpheLim=1.2 #S258 | Device=RCD | "
         "FuseType=B"},
        {"F;21;1;1;1;2;1;16;0.4;1.2;0.9;0.8;x;",
         "Status=1 | System=1 | Mode=1 | Z=0.9 #S258 | FuseI=16 A | FuseT=0.4 s | ZpheLim=1.2 #S258 | FuseType=B",
         true},
        // Code 29.
        {"F;29;x;6;1.5;2;", "Status=6 | System=2 | Re=1.5 #S258"},
        {"F;29;x;7;1.5;", "Status=0 | System=0 | Re=1.5 #S258", true},
        {"F;29;x;6;1.5;2;x;", "Status=6 | System=2 | Re=1.5 #S258", true},
    });
}

// The status digit is translated differently from code to code, so a case cannot be moved to
// another code by changing the number alone: 1 becomes Status=5 in codes 40, 41, 42 and 64 but
// stays 1 in code 35. Code 64 also renumbers its switch field: 0 gives 2, 2 gives 1 and 1 gives 0.
TEST(SingleTestDecode, Corpus)
{
    // Whether a unit prefix moves into the unit depends on the field: code 28 turns 40m into 40
    // mA, while codes 41 and 42 keep 350k and 30m whole in front of the unit.
    ExpectCorpus({
        {"F;28;x;5;300;400;40m;350;240;1;", "Status=5 | System=1 | U=350 V | Uac=240 V | LoLim=300 V | HiLim=400 V | It=40 mA"},
        {"F;28;x;5;300;400;40m;350;240;1;x;",
         "Status=5 | System=1 | U=350 V | Uac=240 V | LoLim=300 V | HiLim=400 V | It=40 mA", true},
        {"F;41;x;1;300;400;350k;240;2;", "Status=5 | System=2 | U=350k V | Uac=240 V | LoLim=300 V | HiLim=400 V"},
        {"F;41;x;1;300;400;350;240;2;x;", "Status=5 | System=2 | U=350 V | Uac=240 V | LoLim=300 V | HiLim=400 V", true},
        {"F;33;x;5;50;1.2;3.4;2;", "Status=5 | System=2 | Udc=1.2 V | Uac=3.4 V | Limit=50"},
        {"F;33;x;5;50;1.2;3.4;6;", "Status=5 | System=0 | Udc=1.2 V | Uac=3.4 V | Limit=50", true},
        {"F;33;x;5;", "Status=5 | System=0", false, {"F;33;x;1;50;1.2;3.4;2;"}},
        {"F;35;x;1;2.0;1.25k;180;1.1;0.6;1;",
         "Status=1 | System=1 | Z=1.25 k#S258 | Isc=180 A | R=1.1 #S258 | Xl=0.6 #S258 | ZLim=2.0 #S258"},
        {"F;35;x;1;2.0;1.25;180;1.1;0.6;1;x;",
         "Status=1 | System=1 | Z=1.25 #S258 | Isc=180 A | R=1.1 #S258 | Xl=0.6 #S258 | ZLim=2.0 #S258", true},
        {"F;40;2;1;1.0;0.3;", "Mode=1 | Status=5 | Limit=1.0 #S258 | R=0.3 #S258"},
        {"F;40;0;1;1.0;", "Mode=0 | Status=5 | Limit=1.0 #S258", true},
        {"F;40;1;2;1.0;0.3;x;", "Mode=0 | Status=1 | Limit=1.0 #S258 | R=0.3 #S258", true},
        // A short line after a full one shows nothing of the earlier measurement.
        {"F;40;1;2;", "Mode=0 | Status=1", false, {"F;40;2;1;1.0;0.3;"}},
        {"F;42;any;1;30m;AC;50;1.2;12;", "Status=5 | Limit=50 V | Zs=1.2 #S258 | Idn=30m A | Uc=12 V | RcdType=AC"},
        {"F;42;x;4;30;", "Status=0 | Idn=30 A", true},
        {"F;42;x;1;30;AC;50;1.2;12;x;", "Status=5 | Limit=50 V | Zs=1.2 #S258 | Idn=30 A | Uc=12 V | RcdType=AC", true},
        {"F;42;x;1;", "Status=5", false, {"F;42;x;1;30;AC;50;1.2;12;"}},
        {"F;64;0;1;1.0;0.3;0.4;0.5;0.2;",
         "Switch=2 | Status=5 | Rln=0.3 #S258 | Rlpe=0.4 #S258 | Rnpe=0.5 #S258 | Rpe=0.2 #S258 | Limit=1.0 #S258"},
        {"F;64;2;3;1.0;", "Switch=1 | Status=2 | Limit=1.0 #S258"},
        {"F;64;3;1;", "Switch=0 | Status=5", true},
        {"F;64;1;1;1.0;0.3;0.4;0.5;0.2;x;",
         "Switch=0 | Status=5 | Rln=0.3 #S258 | Rlpe=0.4 #S258 | Rnpe=0.5 #S258 | Rpe=0.2 #S258 | Limit=1.0 #S258", true},
    });
}

// Status and supply-system digits are whole, exact texts: no blanks, signs,
// leading zeros, decimals or other digit scripts.
TEST(SingleTestDecode, DigitFieldsAreExactTexts)
{
    std::vector<CorpusCase> cases;
    // QString::toInt would read " 1", "+1" and "01" as 1 and "-0" as 0, so these entries fail if
    // the exact comparison is replaced by a number parse. The last entry is one above the largest
    // signed 32-bit integer.
    const QStringList badDigits = {"", " 1", "1 ", "+1", "-0", "01", "1.0", "0x1", QStringLiteral("\u0661"), "2147483648"};
    for (const QString &bad : badDigits) {
        // The bad text stands in field 4, the status, and again in field 6, the system. Both must
        // fall back to 0 while the 1.5 between them is still read, so a refused digit does not end
        // the decoding of the line.
        cases.push_back({"F;29;x;" + bad + ";1.5;" + bad + ";", "Status=0 | System=0 | Re=1.5 #S258", true});
        cases.push_back({"F;42;x;" + bad + ";30;", "Status=0 | Idn=30 A", true});
    }
    ExpectCorpus(cases);
}
