// Decoding corpus of the loop impedance (codes 5, 105, 53) and RCD (codes 6,
// 106, 54) records.

#include "decode/DecodeCorpus.h"

#include <gtest/gtest.h>

TEST(LoopImpedanceDecode, FirstSeriesCorpus)
{
    ExpectCorpus({
        // TN/TT: impedance, fault current, R, Xl; the current limit goes to IscLim
        // for a variant that states currents, when a fuse is set; "3" in field 14 marks.
        {"F;5;0;5;1;gG;16;400m;2.73;0.52;1.2k;0.50;0.21;3;440;430;230;",
         "Status=5 | System=1 | SubFunction=0 | ReportMark=1 | Z=0.52 #S258 | Isc=1.2 kA | R=0.50 #S258 | "
         "Xl=0.21 #S258 | FUSE_I=16 | FUSE_t=400 m | IscLim=2.73 A | IscMinLPE=440 A | IscStd=430 A | Ub=230 V | "
         "FuseType=gG"},
        {"F;5;0;5;1;gG;16;0.4;2.73;0.52;442;0.50;0.21;0;",
         "Status=5 | System=1 | SubFunction=0 | ReportMark=0 | Z=0.52 #S258 | Isc=442 A | R=0.50 #S258 | "
         "Xl=0.21 #S258 | FUSE_I=16 | FUSE_t=0.4 | ZLim=2.73 #S258 | FuseType=gG",
         false, {}, 1, "Orn"},
        // Rs(RCD): fields 6 to 8 are the RCD test; without a fuse a limit of exactly "70.0" marks.
        {"F;5;9;5;1;30;1667;50;70.0;",
         "Status=5 | System=1 | SubFunction=12 | ReportMark=1 | ZLim=70.0 #S258 | Rcd=30 mA | RLim=1667 #S258 | Uc=50 V"},
        {"F;5;9;5;1;30;1667;50;70;",
         "Status=5 | System=1 | SubFunction=12 | ReportMark=0 | ZLim=70 #S258 | Rcd=30 mA | RLim=1667 #S258 | Uc=50 V"},
        {"F;5;1;0;1;#S272#S272#S272;;;70.0;",
         "Status=0 | System=1 | SubFunction=2 | ReportMark=0 | IscLim=70.0 A | FuseType=#S272#S272#S272"},
        {"F;5;1;0;1;#S272#S272#S272;;;70.0;",
         "Status=0 | System=1 | SubFunction=2 | ReportMark=1 | ZLim=70.0 #S258 | FuseType=#S272#S272#S272",
         false, {}, 1, "TALVORINE"},
        // Supply systems 3 to 5: two impedances (no prefix split), then two fault currents.
        {"F;105;3;1;3;*F;16;0.4;1.00;0.52k;0.55;442k;418;",
         "Status=1 | System=3 | SubFunction=2 | ReportMark=0 | Z1=0.52k #S258 | Isc1=442 kA | Z2=0.55 #S258 | "
         "Isc2=418 A | FUSE_I=16 | FUSE_t=0.4 | IscLim=1.00 A | FuseType=*F"},
        {"F;5;10;5;0;gG;16;0.4;1.00;0.52;0.55;442;418;",
         "Status=5 | System=0 | SubFunction=6 | ReportMark=0 | FUSE_I=16 | FUSE_t=0.4 | IscLim=1.00 A | FuseType=gG"},
        {"F;5;15;6;255;gG;16;0.4;1.00;0.52;0.55;442;418;",
         "Status=6 | System=6 | SubFunction=11 | ReportMark=0 | FUSE_I=16 | FUSE_t=0.4 | IscLim=1.00 A | FuseType=gG"},
        // Milliohm test: field 14 is the highest fault current, field 18 the marker.
        {"F;5;2;5;1;gG;16;0.4;1.00;0.52;442;0.50;0.21;12k;11k;10k;230;3;",
         "Status=5 | System=1 | SubFunction=1 | ReportMark=1 | Z=0.52 #S258 | Isc=442 A | R=0.50 #S258 | "
         "Xl=0.21 #S258 | FUSE_I=16 | FUSE_t=0.4 | IscLim=1.00 A | IscMaxLPE=12k A | IscMinLPE=11k A | "
         "IscStd=10k A | Ub=230 V | FuseType=gG"},
        {"F;5;0;5;1;gG;16;0.4;1.00;0.52;442;0.50;0.21;0;440;430;230;3;",
         "Status=5 | System=1 | SubFunction=0 | ReportMark=0 | Z=0.52 #S258 | Isc=442 A | R=0.50 #S258 | "
         "Xl=0.21 #S258 | FUSE_I=16 | FUSE_t=0.4 | IscLim=1.00 A | IscMinLPE=440 A | IscStd=430 A | Ub=230 V | "
         "FuseType=gG"},
        // A 19th field is unexpected; what was read stays.
        {"F;105;0;5;1;gG;16;0.4;1.00;0.52;442;0.50;0.21;0;440;430;230;0;x;",
         "Status=5 | System=1 | SubFunction=0 | ReportMark=0 | Z=0.52 #S258 | Isc=442 A | R=0.50 #S258 | "
         "Xl=0.21 #S258 | FUSE_I=16 | FUSE_t=0.4 | IscLim=1.00 A | IscMinLPE=440 A | IscStd=430 A | Ub=230 V | "
         "FuseType=gG",
         true},
        // Unexpected sub-function and status texts keep the previous sub-function, status 0.
        {"F;5;4;7;1;gG;", "Status=0 | System=1 | SubFunction=6 | ReportMark=0 | FuseType=gG", true,
         {"F;5;10;5;1;gG;"}},
        {"F;5;01;5;1;", "Status=5 | System=1 | SubFunction=0 | ReportMark=0", true},
        {"F;5;0;5;256;", "Status=5 | System=0 | SubFunction=0 | ReportMark=0", true},
    });
}

TEST(LoopImpedanceDecode, SecondSeriesCorpus)
{
    ExpectCorpus({
        {"F;53;1;1;gG;16;0.4;1.00;0.52;1.2k;0.50;0.21;",
         "Status=5 | System=1 | SubFunction=3 | ReportMark=0 | Z=0.52 #S258 | Isc=1.2 kA | R=0.50 #S258 | "
         "Xl=0.21 #S258 | FUSE_I=16 | FUSE_t=0.4 | IscLim=1.00 A | FuseType=gG"},
        {"F;53;2;2;gG;16;0.4;1.00;", "Status=1 | System=1 | SubFunction=4 | ReportMark=0 | FUSE_I=16 | "
                                     "FUSE_t=0.4 | ZLim=1.00 #S258 | FuseType=gG",
         false, {}, 1, "Orn"},
        // The limit kind follows the variant only, also without a fuse.
        {"F;53;13;3;#S272#S272#S272;;;1.00;",
         "Status=2 | System=1 | SubFunction=9 | ReportMark=0 | IscLim=1.00 A | FuseType=#S272#S272#S272",
         false, {}, 1, "VELQ"},
        {"F;53;0;4;", "Status=0 | System=1 | SubFunction=0 | ReportMark=0", true},
        {"F;53;1;1;gG;16;0.4;1.00;0.52;442;0.50;0.21;x;",
         "Status=5 | System=1 | SubFunction=3 | ReportMark=0 | Z=0.52 #S258 | Isc=442 A | R=0.50 #S258 | "
         "Xl=0.21 #S258 | FUSE_I=16 | FUSE_t=0.4 | IscLim=1.00 A | FuseType=gG",
         true},
    });
}

TEST(RcdDecode, FirstSeriesCorpus)
{
    ExpectCorpus({
        // Trip time; the check sum after ";!" is not part of the fields.
        {"F;6;0;5;1;30m;AC;x1;50;25.3m;12.1;!",
         "Status=5 | System=1 | SubFunction=0 | t=25.3 ms | Uc=12.1 V | Idn=30 mA | Ulim=50 V | RcdType=AC | Mult=x1"},
        {"F;106;13;1;1;30m;AC;x5;50;25.3m;12.1;!1A2B",
         "Status=1 | System=1 | SubFunction=7 | t=25.3 ms | Uc=12.1 V | Idn=30 mA | Ulim=50 V | RcdType=AC | Mult=x5"},
        // Ramp.
        {"F;6;16;1;2;30m;A;50;21.3m;5.2;28.1m;",
         "Status=1 | System=2 | SubFunction=10 | I=21.3 mA | Uci=5.2 V | t=28.1 ms | Idn=30 mA | Ulim=50 V | RcdType=A"},
        // Automatic sequence: 17 fields are complete, field 15 is the contact voltage.
        {"F;106;2;5;1;30m;AC;50;10m;12m;20m;22m;5m;6m;4.5;40m;41m;",
         "Status=5 | System=1 | SubFunction=2 | Uc=4.5 V | t12_0=10 ms | t12_180=12 ms | t1_0=20 ms | "
         "t1_180=22 ms | t5_0=5 ms | t5_180=6 ms | t2_0=40 ms | t2_180=41 ms | Idn=30 mA | Ulim=50 V | RcdType=AC"},
        {"F;6;21;5;1;30m;AC;50;10m;12m;20m;22m;5m;6m;4.5;",
         "Status=5 | System=1 | SubFunction=15 | Uc=4.5 V | t12_0=10 ms | t12_180=12 ms | t1_0=20 ms | "
         "t1_180=22 ms | t5_0=5 ms | t5_180=6 ms | Idn=30 mA | Ulim=50 V | RcdType=AC"},
        {"F;6;2;5;1;30m;AC;50;10m;12m;20m;22m;5m;6m;4.5;40m;41m;x;",
         "Status=5 | System=1 | SubFunction=2 | Uc=4.5 V | t12_0=10 ms | t12_180=12 ms | t1_0=20 ms | "
         "t1_180=22 ms | t5_0=5 ms | t5_180=6 ms | t2_0=40 ms | t2_180=41 ms | Idn=30 mA | Ulim=50 V | RcdType=AC",
         true},
        // Contact voltage by supply system.
        {"F;6;10;5;3;30m;AC;50;12.1;1.2k;13.0;1.3k;",
         "Status=5 | System=3 | SubFunction=4 | Uc1=12.1 V | Uc2=13.0 V | Rl1=1.2k #S258 | Rl2=1.3k #S258 | "
         "Idn=30 mA | Ulim=50 V | RcdType=AC"},
        {"F;6;3;5;1;30m;AC;50;12.1;1.2k;1667;x;",
         "Status=5 | System=1 | SubFunction=3 | Uc=12.1 V | Rl=1.2k #S258 | Idn=30 mA | Ulim=50 V | "
         "Rmax=1667 #S258 | RcdType=AC"},
        {"F;6;3;5;0;30m;AC;50;12.1;1.2k;1667;x;",
         "Status=5 | System=0 | SubFunction=3 | Idn=30 mA | Ulim=50 V | RcdType=AC"},
        {"F;6;3;5;1;30m;AC;50;12.1;1.2k;1667;x;y;",
         "Status=5 | System=1 | SubFunction=3 | Uc=12.1 V | Rl=1.2k #S258 | Idn=30 mA | Ulim=50 V | "
         "Rmax=1667 #S258 | RcdType=AC",
         true},
        // A twelfth field of a trip-time line is unexpected; field 3 "4" is too.
        {"F;6;0;5;1;30m;AC;x1;50;25.3m;12.1;x;",
         "Status=5 | System=1 | SubFunction=0 | t=25.3 ms | Uc=12.1 V | Idn=30 mA | Ulim=50 V | RcdType=AC | Mult=x1",
         true},
        // A rejected sub-function keeps the previous line's group (here the ramp).
        {"F;6;4;1;1;30m;AC;50;21.3m;5.2;28.1m;",
         "Status=1 | System=1 | SubFunction=10 | I=21.3 mA | Uci=5.2 V | t=28.1 ms | Idn=30 mA | Ulim=50 V | RcdType=AC",
         true, {"F;6;16;1;2;30m;A;50;21.3m;5.2;28.1m;"}},
        // Symbol texts are not split.
        {"F;6;0;5;1;#S272#S272#S272;AC;x1;50;;;",
         "Status=5 | System=1 | SubFunction=0 | Idn=#S272#S272#S272 A | Ulim=50 V | RcdType=AC | Mult=x1"},
        // A short line after a full one shows nothing of the earlier measurement.
        {"F;6;0;", "Status=0 | System=0 | SubFunction=0", false, {"F;6;0;5;1;30m;AC;x1;50;25.3m;12.1;"}},
    });
}

TEST(RcdDecode, SecondSeriesCorpus)
{
    ExpectCorpus({
        // The trip-time line of code 6 one field earlier; "1" is a pass here.
        {"F;54;1;1;30m;AC;x1;50;25.3m;12.1;!",
         "Status=5 | System=1 | SubFunction=0 | t=25.3 ms | Uc=12.1 V | Idn=30 mA | Ulim=50 V | RcdType=AC | Mult=x1"},
        {"F;54;1;1;30m;AC;x1;50;25.3m;12.1;12.4;",
         "Status=5 | System=1 | SubFunction=0 | t=25.3 ms | Uc=12.4 V | Idn=30 mA | Ulim=50 V | RcdType=AC | Mult=x1"},
        {"F;54;2;2;30m;A;50;21.3m;5.2;28.1m;5.3;",
         "Status=1 | System=1 | SubFunction=1 | I=21.3 mA | Uci=5.2 V | t=28.1 ms | Uc=5.3 V | Idn=30 mA | "
         "Ulim=50 V | RcdType=A"},
        {"F;54;4;3;30m;AC;50;12.1;1.2k;1667;x;",
         "Status=2 | System=1 | SubFunction=3 | Uc=12.1 V | Rl=1.2k #S258 | Idn=30 mA | Ulim=50 V | "
         "Rmax=1667 #S258 | RcdType=AC"},
        // Automatic sequence, format version 1: 1x, 5x, half, trip currents, Uc.
        {"F;54;3;1;30m;AC;50;20m;22m;5m;6m;10m;12m;25m;26m;4.5;x;y;",
         "Status=5 | System=1 | SubFunction=2 | Uc=4.5 V | t12_0=10 ms | t12_180=12 ms | t1_0=20 ms | "
         "t1_180=22 ms | t5_0=5 ms | t5_180=6 ms | Id_0=25 mA | Id_180=26 mA | Idn=30 mA | Ulim=50 V | RcdType=AC"},
        // Later versions: 1x, 2x, 5x, half, trip currents, Uc.
        {"F;54;19;1;30m;AC;50;20m;22m;40m;41m;5m;6m;10m;12m;25m;26m;4.5;",
         "Status=5 | System=1 | SubFunction=13 | Uc=4.5 V | t12_0=10 ms | t12_180=12 ms | t1_0=20 ms | "
         "t1_180=22 ms | t5_0=5 ms | t5_180=6 ms | t2_0=40 ms | t2_180=41 ms | Id_0=25 mA | Id_180=26 mA | "
         "Idn=30 mA | Ulim=50 V | RcdType=AC",
         false, {}, 2},
        {"F;54;3;1;30m;AC;50;20m;22m;5m;6m;10m;12m;25m;26m;4.5;x;y;z;",
         "Status=5 | System=1 | SubFunction=2 | Uc=4.5 V | t12_0=10 ms | t12_180=12 ms | t1_0=20 ms | "
         "t1_180=22 ms | t5_0=5 ms | t5_180=6 ms | Id_0=25 mA | Id_180=26 mA | Idn=30 mA | Ulim=50 V | RcdType=AC",
         true},
        // "0" and "5" are no code-54 sub-functions; "5" is no code-54 status.
        {"F;54;0;5;30m;", "Status=0 | System=1 | SubFunction=0 | Idn=30 mA", true},
    });
}
