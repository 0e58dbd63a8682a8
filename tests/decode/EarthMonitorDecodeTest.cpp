// Decoding corpus of the earth resistance (codes 8, 108, 57, 73), insulation
// monitor (14, 114, 69), leakage (15, 115, 68) and earth continuity (17) records.

#include "decode/DecodeCorpus.h"

#include <gtest/gtest.h>

// Fields count from 1 at the "F". Field 3, the mode, decides what later ones mean: fields 6 to 9
// are R, Re, Rc and Rp in mode 1, but 6 to 8 are R, Rc and Rp in mode 0.
TEST(EarthDecode, FirstSeriesCorpus)
{
    // In mode 2 field 7 gives the system for code 8: 3 stays 3, 255 becomes 6, and 7 is rejected
    // as 0 with the flag set. Code 108 leaves System 0 for the same 3, without a flag.
    ExpectCorpus({
        {"F;8;1;5;20;2.31;1.05k;3.2k;0;",
         "Status=5 | System=0 | Mode=1 | R=2.31 #S258 | Re=1.05 k#S258 | Rc=3.2 k#S258 | Rp=0 #S258 | Lim=20 #S258"},
        // The supply system of mode 0 stands in field 9 (code 8 only) and again in field 10.
        {"F;8;0;1;20;3.1;120;140;2;",
         "Status=1 | System=2 | Mode=0 | R=3.1 #S258 | Rc=120 #S258 | Rp=140 #S258 | Lim=20 #S258"},
        {"F;8;0;1;20;3.1;120;140;2;1;",
         "Status=1 | System=1 | Mode=0 | R=3.1 #S258 | Rc=120 #S258 | Rp=140 #S258 | Lim=20 #S258"},
        {"F;108;0;1;20;3.1;120;140;2;",
         "Status=1 | System=0 | Mode=0 | R=3.1 #S258 | Rc=120 #S258 | Rp=140 #S258 | Lim=20 #S258"},
        {"F;8;2;0;20;0.5;3;", "Status=0 | System=3 | Mode=2 | R=0.5 #S258 | Lim=20 #S258"},
        {"F;108;2;0;20;0.5;3;", "Status=0 | System=0 | Mode=2 | R=0.5 #S258 | Lim=20 #S258"},
        {"F;8;2;0;20;0.5;255;", "Status=0 | System=6 | Mode=2 | R=0.5 #S258 | Lim=20 #S258"},
        {"F;8;2;0;20;0.5;7;", "Status=0 | System=0 | Mode=2 | R=0.5 #S258 | Lim=20 #S258", true},
        // Specific earth resistance: distance and ro split; field 6 is not used.
        {"F;8;3;5;12m;x;85k;1.1k;1.9k;",
         "Status=5 | System=0 | Mode=3 | Rc=1.1 k#S258 | Rp=1.9 k#S258 | ro=85 k | Dist=12 m"},
        // A rejected mode keeps the previous line's mode (here 1).
        {"F;8;4;1;20;3.1;", "Status=1 | System=0 | Mode=1 | R=3.1 #S258 | Lim=20 #S258", true,
         {"F;8;1;5;20;2.31;1.05k;3.2k;0;"}},
        {"F;8;0;1;20;3.1;120;140;2;1;x;",
         "Status=1 | System=1 | Mode=0 | R=3.1 #S258 | Rc=120 #S258 | Rp=140 #S258 | Lim=20 #S258", true},
        // "1" is a fail in codes 8 and 108.
        {"F;8;2;1;;;", "Status=1 | System=0 | Mode=2"},
    });
}

// Field 5 is skipped here, so the limit or distance moves to field 6. Status digits are recoded: 1
// becomes 5, 2 becomes 1, 3 becomes 2. A 5 is rejected as 0, yet the limit after it is still read.
TEST(EarthDecode, SecondSeriesAndEarthTesterCorpus)
{
    // A limit starting with "-" is reduced to that sign, so "-.--" and "-5" both give Lim=-. The
    // last case has no line before it, so its rejected mode 5 shows as the initial 0.
    ExpectCorpus({
        {"F;57;2;1;x;-.--;4.7;", "Status=5 | System=0 | Mode=2 | R=4.7 #S258 | Lim=- #S258"},
        {"F;57;3;1;x;10m;85k;", "Status=5 | System=0 | Mode=3 | ro=85k | Dist=10 m"},
        {"F;57;3;1;x;-m;85k;1.1k;", "Status=5 | System=0 | Mode=3 | Rc=1.1 k#S258 | ro=85k | Dist=- m"},
        {"F;57;0;2;x;20;3.1;120;140;", "Status=1 | System=0 | Mode=0 | R=3.1 #S258 | Rc=120 #S258 | Rp=140 #S258 | "
                                       "Lim=20 #S258"},
        {"F;57;0;2;x;20;3.1;120;140;x;", "Status=1 | System=0 | Mode=0 | R=3.1 #S258 | Rc=120 #S258 | "
                                         "Rp=140 #S258 | Lim=20 #S258", true},
        {"F;57;2;5;x;20;", "Status=0 | System=0 | Mode=2 | Lim=20 #S258", true},
        {"F;73;3;1;x;10;85k;1.1k;1.9k;",
         "Status=5 | System=0 | Mode=3 | Rc=1.1 k#S258 | Rp=1.9 k#S258 | ro=85 k | Dist=10"},
        {"F;73;4;3;x;-5;4.7;120;140;",
         "Status=2 | System=0 | Mode=4 | R=4.7 #S258 | Rc=120 #S258 | Rp=140 #S258 | Lim=- #S258"},
        // Modes 0 to 2 of code 73 carry only the probes.
        {"F;73;0;1;x;20;4.7;120;140;", "Status=5 | System=0 | Mode=0 | Rc=120 #S258 | Rp=140 #S258"},
        {"F;73;5;1;x;", "Status=5 | System=0 | Mode=0", true},
    });
}

// The limit digit in field 5 is swapped on its way to LimKind: 1 becomes 2 and puts field 6 in
// LimR, 2 becomes 1 and puts it in LimI. With 0 or a rejected 3 the 50k is not shown.
TEST(MonitorLeakageDecode, Corpus)
{
    // Codes 69 and 68 recode status 1 to 5, while 15 and 115 keep it. Codes 15 and 115 skip field
    // 8 and take the system from field 9; code 68 accepts a field 8 but sets no system from it.
    ExpectCorpus({
        {"F;14;0;5;1;50k;0.2m;0.3m;48k;52k;1;",
         "Status=5 | System=1 | LimKind=2 | R1=48 k#S258 | R2=52 k#S258 | I1=0.2 mA | I2=0.3 mA | LimR=50 k#S258"},
        {"F;114;0;5;2;50k;0.2m;0.3m;48k;52k;255;",
         "Status=5 | System=6 | LimKind=1 | R1=48 k#S258 | R2=52 k#S258 | I1=0.2 mA | I2=0.3 mA | LimI=50 kA"},
        {"F;14;0;5;0;50k;", "Status=5 | System=0 | LimKind=0"},
        {"F;14;0;5;3;50k;", "Status=5 | System=0 | LimKind=0", true},
        {"F;114;0;255;1;", "Status=0 | System=0 | LimKind=2", true},
        {"F;14;0;5;1;50k;0.2m;0.3m;48k;52k;1;x;",
         "Status=5 | System=1 | LimKind=2 | R1=48 k#S258 | R2=52 k#S258 | I1=0.2 mA | I2=0.3 mA | LimR=50 k#S258", true},
        // Code 69 alternates resistance and current and takes any trailing field.
        {"F;69;0;1;2;1m;48k;0.2m;52k;0.3m;9;9;",
         "Status=5 | System=0 | LimKind=1 | R1=48 k#S258 | R2=52 k#S258 | I1=0.2 mA | I2=0.3 mA | LimI=1 mA"},
        {"F;15;0;1;30m;12.5m;13.1m;x;3;", "Status=1 | System=3 | Isc1=12.5 mA | Isc2=13.1 mA | Lim=30 mA"},
        {"F;115;0;1;30m;12.5m;13.1m;x;3;x;", "Status=1 | System=3 | Isc1=12.5 mA | Isc2=13.1 mA | Lim=30 mA", true},
        {"F;68;0;1;30m;12.5m;13.1m;3;", "Status=5 | System=0 | Isc1=12.5 mA | Isc2=13.1 mA | Lim=30 mA"},
        {"F;68;0;4;30m;", "Status=0 | System=0 | Lim=30 mA", true},
    });
}

// Method digits 3, 0, 1 and 4 give modes 0, 1, 2 and 4. A rejected 5 keeps the mode of the line
// before, here 1, so its fields are still read as limit and R.
TEST(EarthContinuityDecode, Corpus)
{
    // In mode 0 a field 5 of 1 is followed by limit, R, Rplus, Rminus and the system in field 10;
    // a 0 has R alone, so the system moves up to field 8. In mode 4 field 5 picks the breaker type
    // instead: 2 gives C, 4 gives Fuse.
    ExpectCorpus({
        // Method digit "3" is mode 0: low-current check at 200 mA or 7 mA.
        {"F;17;3;5;1;0.20;0.05;0.05;0.06;2;",
         "Mode=0 | Status=5 | System=2 | R=0.05 #S258 | Rplus=0.05 #S258 | Rminus=0.06 #S258 | Lim=0.20 #S258 | "
         "TestCurrent=200 mA"},
        {"F;17;3;5;0;2.00;0.5;1;", "Mode=0 | Status=5 | System=1 | R=0.5 #S258 | Lim=2.00 #S258 | TestCurrent=7 mA"},
        {"F;17;3;5;2;2.00;0.5;0.4;0.6;1;", "Mode=0 | Status=5 | System=0 | R=0.5 #S258 | Lim=2.00 #S258", true},
        {"F;17;0;1;1.5k;0.35;0.34;0.36;1;",
         "Mode=1 | Status=1 | System=1 | R=0.35 #S258 | Rplus=0.34 #S258 | Rminus=0.36 #S258 | Lim=1.5k #S258"},
        {"F;17;4;5;2;2.5;16;1.67;0.41;0.40;0.42;1;",
         "Mode=4 | Status=5 | System=1 | R=0.41 #S258 | Rplus=0.40 #S258 | Rminus=0.42 #S258 | CrossSection=2.5 mm2 | "
         "NominalCurrent=16 A | ReLim=1.67 #S258 | BreakerType=C"},
        {"F;17;1;5;0;2.5;", "Mode=2 | Status=5 | System=0 | CrossSection=2.5 mm2"},
        {"F;17;1;5;5;2.5;", "Mode=2 | Status=5 | System=0 | CrossSection=2.5 mm2", true},
        {"F;17;5;1;1.00;0.35;", "Mode=1 | Status=1 | System=0 | R=0.35 #S258 | Lim=1.00 #S258", true,
         {"F;17;0;1;1.00;0.35;0.34;0.36;1;"}},
        {"F;17;4;5;4;2.5;16;1.67;0.41;0.40;0.42;1;x;",
         "Mode=4 | Status=5 | System=1 | R=0.41 #S258 | Rplus=0.40 #S258 | Rminus=0.42 #S258 | CrossSection=2.5 mm2 | "
         "NominalCurrent=16 A | ReLim=1.67 #S258 | BreakerType=Fuse",
         true},
    });
}
