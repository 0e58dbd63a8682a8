// Decoding corpus of the continuity (codes 3, 103, 56) and line impedance
// (codes 4, 104, 52) records.

#include "decode/DecodeCorpus.h"

#include "common/LangText.h"

#include <gtest/gtest.h>

TEST(ContinuityDecode, Corpus)
{
    const QString amps = LangText("Unit_A");
    const QString volts = LangText("Unit_V");
    ExpectCorpus({
        // Sub-function 2: the fuse current and contact voltage come only with RpeMode "0".
        {"F;3;2;1;1;16;0.5;2.0;1.5;0.8;0.9;1;",
         "SubFunction=2 | Status=1 | System=1 | Rpe=0.8 #S258 | Val598=0.9 #S258 | Lim_Re=2.0 #S258 | "
         "Re_DB=1.5 #S258 | RpeMode=1"},
        {"F;3;2;1;0;16;0.5;2.0;1.5;0.8;0.9;1;",
         "SubFunction=2 | Status=1 | System=1 | Rpe=0.8 #S258 | Val598=0.9 #S258 | Fuse_I=16 " + amps +
             " | Uc=0.5 " + volts + " | Lim_Re=2.0 #S258 | Re_DB=1.5 #S258 | RpeMode=0"},
        // Sub-function 5: the fuse current's prefix is dropped, its unit stays.
        {"F;3;5;0;1.6k;0.5;1.0;0.9;0.7;2;0.3;1;",
         "SubFunction=5 | Status=0 | System=1 | Rpe=0.7 #S258 | Val598=0.3 #S258 | Fuse_I=1.6 " + amps +
             " | Uc=0.5 " + volts + " | Rpe_Cal=0.9 #S258 | Rpe_Lim=1.0 #S258"},
        {"F;3;1;5;0.2;0.1;0.11;0.09;2;;0.05;3;",
         "SubFunction=1 | Status=5 | System=3 | R=0.1 #S258 | Rpl=0.11 #S258 | Rmi=0.09 #S258 | "
         "Lim=0.2 #S258 | Val598=0.05 #S258"},
        // Code 103 drops the system of field 7 and reads field 12.
        {"F;103;0;4;0.2;0.1;3;;;;0.05;2;",
         "SubFunction=0 | Status=4 | System=2 | R=0.1 #S258 | Lim=0.2 #S258 | Val598=0.05 #S258"},
        {"F;3;0;4;0.2;0.1;3;;;;;3;x;",
         "SubFunction=0 | Status=4 | System=3 | R=0.1 #S258 | Lim=0.2 #S258", true},
        {"F;3;6;0;", "SubFunction=0 | Status=0 | System=0", true},
        // Second series.
        {"F;56;0;1;-.--;0.12;", "SubFunction=0 | Status=5 | System=0 | R=0.12 #S258 | Lim=- #S258"},
        {"F;56;1;2;1.0;0.12;0.11;0.13;",
         "SubFunction=1 | Status=1 | System=0 | R=0.12 #S258 | Rpl=0.11 #S258 | Rmi=0.13 #S258 | Lim=1.0 #S258"},
        {"F;56;0;2;1.0;0.12;0.11;0.13;x;",
         "SubFunction=0 | Status=1 | System=0 | R=0.12 #S258 | Lim=1.0 #S258", true},
        // A sub-function that code 56 does not know (left by code 3) reads no values.
        {"F;56;x;1;1;2;3;4;", "SubFunction=5 | Status=5 | System=0", true, {"F;3;5;0;"}},
    });
}

TEST(LineImpedanceDecode, FirstSeriesCorpus)
{
    ExpectCorpus({
        // Field 8 is a current limit for a current-limit variant with a fuse set, else an impedance limit.
        {"F;4;0;5;gG;16;0.4;2.5k;0.35;650;0.30;0.15;3;1;",
         "Status=5 | System=1 | SubFunction=0 | ReportMark=1 | Z=0.35 #S258 | Isc=650 A | R=0.30 #S258 | "
         "Xl=0.15 #S258 | FUSE_I=16 | FUSE_t=0.4 | IscLim=2.5k A | FuseType=gG"},
        {"F;4;0;5;gG;16;0.4;2.5;0.35;650;0.30;0.15;2;1;",
         "Status=5 | System=1 | SubFunction=0 | ReportMark=0 | Z=0.35 #S258 | Isc=650 A | R=0.30 #S258 | "
         "Xl=0.15 #S258 | FUSE_I=16 | FUSE_t=0.4 | ZLim=2.5 #S258 | FuseType=gG",
         false, {}, 1, "Orn"},
        {"F;4;7;5;;16;400m;2.5;", "Status=5 | System=0 | SubFunction=0 | ReportMark=0 | FUSE_I=16 | "
                                 "FUSE_t=400 m | ZLim=2.5 #S258"},
        // Voltage-drop test ("3"): limit, drop with its unit, impedance unsplit, reference.
        {"F;4;3;1;;;;4.0;2.1%;;1.02k;0.98;",
         "Status=1 | System=0 | SubFunction=17 | ReportMark=0 | Z=1.02k #S258 | dU_lim=4.0 | dU=2.1 % | "
         "Z_ref=0.98 #S258"},
        {"F;4;2;0;;;;;1.5m;;;;12k;11k;10k;9k;8k;3;1;",
         "Status=0 | System=1 | SubFunction=2 | ReportMark=1 | Z=1.5 m#S258 | IscMax3ph=12k A | "
         "IscMin3ph=11k A | IscMax2ph=10k A | IscMin2ph=9k A | IscStd=8k A"},
        {"F;4;98;0;;;;;;;;;1k;2k;3k;3;2;", 
         "Status=0 | System=2 | SubFunction=9 | ReportMark=1 | IscMaxLN=1k A | IscMinLN=2k A | IscStd=3k A"},
        {"F;4;2;0;;;;;;;;;;;;;;;;x;", "Status=0 | System=0 | SubFunction=2 | ReportMark=0", true},
        // Code 104 drops field 14 and reads the system from field 18.
        {"F;104;0;5;*F;;;;;;;;2;1;;;;4;",
         "Status=5 | System=4 | SubFunction=0 | ReportMark=0 | FuseType=*F"},
        {"F;104;04;0;", "Status=0 | System=0 | SubFunction=0 | ReportMark=0", false, {"F;104;2;0;"}},
        {"F;104;abc;0;", "Status=0 | System=0 | SubFunction=2 | ReportMark=0", true, {"F;104;2;0;"}},
        {"F;4;10;7;", "Status=0 | System=0 | SubFunction=3 | ReportMark=0", true},
    });
}

TEST(LineImpedanceDecode, SecondSeriesCorpus)
{
    ExpectCorpus({
        // Code 52 is TN/TT; field 8 follows the variant only.
        {"F;52;10;1;gG;16;0.4;#S272#S272#S272;0.5;460;4.0;2.1;0.48;",
         "Status=5 | System=1 | SubFunction=3 | ReportMark=0 | Z=0.5 #S258 | Isc=460 A | FUSE_I=16 | "
         "FUSE_t=0.4 | IscLim=#S272#S272#S272 A | Isc038=4.0 A | Isc076=2.1 A | Isc115=0.48 A | FuseType=gG"},
        {"F;52;1;0;;;;3.0;0.5;460;4%;2.5%;0.3;",
         "Status=0 | System=1 | SubFunction=17 | ReportMark=0 | Z=0.5 #S258 | Isc=460 A | ZLim=3.0 #S258 | "
         "dU_lim=4 % | dU=2.5 % | Z_ref=0.3 #S258",
         false, {}, 1, "BRISKOLD"},
        {"F;52;3;0;", "Status=0 | System=1 | SubFunction=0 | ReportMark=0", false, {"F;52;16;0;"}},
        {"F;52;0;0;;;;;;;;;;x;", "Status=0 | System=1 | SubFunction=0 | ReportMark=0", true},
        {"F;52;98;4;", "Status=0 | System=1 | SubFunction=0 | ReportMark=0", true},
    });
}
