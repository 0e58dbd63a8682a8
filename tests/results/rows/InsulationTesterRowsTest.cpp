/*
 * Checks the rows of two families of tester records: codes 201 to 207, which open with a date row,
 * and codes 301 to 305, which open with the title. In the first family the field after the code
 * selects the layout, and with it the labels, the row order and whether a status suffix may
 * appear. Most cases go through ExpectRows; the step voltage test calls RowsFromLine itself so
 * that it can compare one result whole and pick single rows from another. The second family has no
 * status and sends values with their units included.
 */
#include "results/rows/RowsFromLine.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(InsulationTesterRows, DateTitleAndValues)
{
    // The line has the time before the date, and the row swaps them with two spaces between. The
    // two insulation layouts use different parts of the same line: with 6G;5G;1000;60 before the
    // time and 3;1G after the date, layout 2 shows the average 3 and limit 1G and drops 6G and 5G,
    // while layout 0 does the reverse. An empty limit or average keeps its row, unlike an empty
    // timer.
    ExpectRows({
        // Voltage: the second layout names TRMS; a value without unit stays bare.
        {"F;201;0;1;230;50.0;10:11;01.02.2024;",
         {"X#PD01.02.2024  10:11", "X#PR#L1Voltage TRMS", "X#PR#L2U: 230", "X#PR#L2f: 50.0Hz"}},
        {"F;201;1;1;230;50.0;12:00:00;01.02.2024;",
         {"X#PD01.02.2024  12:00:00", "X#PR#L1Voltage", "X#PR#L2U: 230", "X#PR#L2f: 50.0Hz"}},
        // Insulation, verdict layout: fail suffix, timer, limit and average.
        {"F;202;2;2;5.5G;1000;1.2n;45n;6G;5G;1000;60;12:00;01.02.2024;3;1G;",
         {"X#PD01.02.2024  12:00", "X#PR#L1Insulation resistance#CR#AR#K020", "X#PR#L2R: 5.5G#S258",
          "X#PR#L2U: 1000V", "X#PR#L2I: 1.2nA", "X#PR#L2C: 45nF", "X#PR#L3Un: 1000V", "X#PR#L3Timer1: 60",
          "X#PR#L3Lim: 1G#S258", "X#PR#L3AVG: 3"}},
        // The family's own status 11 has no suffix; an empty timer has no row.
        {"F;202;1;9;5.5G;1000;1.2n;45n;;;1000;;12:00;01.02.2024;;;",
         {"X#PD01.02.2024  12:00", "X#PR#L1Insulation resistance", "X#PR#L2R: 5.5G#S258", "X#PR#L2U: 1000V",
          "X#PR#L2I: 1.2nA", "X#PR#L2C: 45nF", "X#PR#L3Un: 1000V", "X#PR#L3Lim: #S258", "X#PR#L3AVG: "}},
        // Older layout: never a suffix, Rmax and Rmin, the timer as tm.
        {"F;202;0;2;5.5G;1000;1.2n;45n;6G;5G;1000;60;12:00;01.02.2024;3;1G;",
         {"X#PD01.02.2024  12:00", "X#PR#L1Insulation resistance", "X#PR#L2R: 5.5G#S258", "X#PR#L2U: 1000V",
          "X#PR#L2I: 1.2nA", "X#PR#L2C: 45nF", "X#PR#L2Rmax: 6G#S258", "X#PR#L2Rmin: 5G#S258", "X#PR#L3Un: 1000V",
          "X#PR#L3tm: 60"}},
    });
}

TEST(InsulationTesterRows, DiagnosisTimedRows)
{
    // Three resistances come first, and their times follow much later, after Un and the timer. The
    // first, 12G, therefore pairs with the 30 after 500;60. The verdict layout appends s to that
    // 30, while the older one copies 30s and 1min as sent. The 60 gets a row in the older layout
    // but not in the verdict one.
    ExpectRows({
        // Verdict layout with only t1: one numbered timed row; PI and DD left out when empty.
        {"F;204;1;1;1G;500;1n;2n;12G;;;1.5;;;500;60;30;;;10:00;01.02.2024;2;",
         {"X#PD01.02.2024  10:00", "X#PR#L1Diagnostic test#Cb#AR#K023", "X#PR#L2R: 1G#S258", "X#PR#L2U: 500V",
          "X#PR#L2I: 1nA", "X#PR#L2C: 2nF", "X#PR#L2R1(30s): 12G#S258", "X#PR#L3DAR: 1.5", "X#PR#L3Un: 500V",
          "X#PR#L3AVG: 2"}},
        // Older layout: unnumbered timed rows, Un and tm before DAR, no average.
        {"F;204;0;0;1G;500;1n;2n;12G;13G;;1.5;2.1;0.3;500;60;30s;1min;;10:00;01.02.2024;2;",
         {"X#PD01.02.2024  10:00", "X#PR#L1Diagnostic test", "X#PR#L2R: 1G#S258", "X#PR#L2U: 500V",
          "X#PR#L2I: 1nA", "X#PR#L2C: 2nF", "X#PR#L2R(30s): 12G#S258", "X#PR#L2R(1min): 13G#S258",
          "X#PR#L3Un: 500V", "X#PR#L3tm: 60", "X#PR#L3DAR: 1.5", "X#PR#L3PI: 2.1", "X#PR#L3DD: 0.3"}},
    });
}

TEST(InsulationTesterRows, StepVoltageAlwaysFiveSteps)
{
    // Every measured field is empty here, yet the five step rows, Timer1 and AVG must all appear.
    // Code 202 differs, since it leaves an empty timer out.
    const QStringList verdict = RowsFromLine("F;206;2;2;;;;;;;;;;;;;;;;;;;;;;10:00;01.02.2024;;");
    EXPECT_EQ(RowsText(verdict),
              RowsText(QStringList({"X#PD01.02.2024  10:00", "X#PR#L1Step voltage insulation test#CR#AR#K020",
                           "X#PR#L2R: #S258", "X#PR#L2U: V", "X#PR#L2I: A", "X#PR#L2C: F",
                           "X#PR#L2R1(V): #S258        U1: V", "X#PR#L2R2(V): #S258        U2: V",
                           "X#PR#L2R3(V): #S258        U3: V", "X#PR#L2R4(V): #S258        U4: V",
                           "X#PR#L2R5(V): #S258        U5: V", "X#PR#L3Un: V", "X#PR#L3Timer1: ",
                           "X#PR#L3AVG: "})));
    const QStringList older = RowsFromLine("F;206;0;9;1G;500;1n;2n;1G;2G;3G;4G;5G;100;200;300;400;500;500;60;"
                                           "100;200;300;400;500;12:00;01.02.2024;1;");
    // Thirteen rows are one date, one title, four measured values, five steps, Un and tm. The size
    // check must stop the test on a mismatch, because the lines below index up to 12. The average
    // sent last has no row in this layout.
    ASSERT_EQ(older.size(), 13);
    EXPECT_EQ(older[1], "X#PR#L1Step voltage insulation test");
    EXPECT_EQ(older[6], "X#PR#L2R(100V): 1G#S258        U1: 100V");
    EXPECT_EQ(older[10], "X#PR#L2R(500V): 5G#S258        U5: 500V");
    EXPECT_EQ(older[11], "X#PR#L3Un: 500V");
    EXPECT_EQ(older[12], "X#PR#L3tm: 60");
}

TEST(InsulationTesterRows, WithstandRampAndStep)
{
    // Both lines carry the same values, and the field after the code decides how they are read.
    // With 1, the 10 is Tramp and the 5 after the date is Tstart; with 0, the 10 is Tstep, the 5
    // is dropped and the 60 appears as tm. The final 120 has no row in either, and status 2 adds
    // no suffix.
    ExpectRows({
        {"F;207;1;0;5000;1m;100;5000;2m;10;20;60;12:00;01.02.2024;5;120;",
         {"X#PD01.02.2024  12:00", "X#PR#L1Withstand voltage test", "X#PR#L2U: 5000V", "X#PR#L2I: 1mA",
          "X#PR#L3Itrigg: 2mA", "X#PR#L3Ustart: 100V", "X#PR#L3Uend: 5000V", "X#PR#L3Tramp: 10",
          "X#PR#L3Tstart: 5", "X#PR#L3Tend: 20"}},
        {"F;207;0;2;5000;1m;100;5000;2m;10;20;60;12:00;01.02.2024;5;120;",
         {"X#PD01.02.2024  12:00", "X#PR#L1Withstand voltage test", "X#PR#L2U: 5000V", "X#PR#L2I: 1mA",
          "X#PR#L3Un_start: 100V", "X#PR#L3Un_stop: 5000V", "X#PR#L3Itrigg: 2mA", "X#PR#L3Tstep: 10",
          "X#PR#L3Tend: 20", "X#PR#L3tm: 60"}},
    });
}

TEST(MachineTesterRows, EveryRowWithoutUnitOrStatus)
{
    // Rows do not follow field order: code 301 sends Imax before Un and code 304 sends Rmin before
    // Un, but Un is written first in both. Placeholder fields such as x, a and b are skipped.
    ExpectRows({
        {"F;301;1.2mA;x;1.5kV;2mA;1.5kV;y;",
         {"X#PR#L1HV test", "X#PR#L2I: 1.2mA", "X#PR#L2U: 1.5kV", "X#PR#L3Un: 1.5kV", "X#PR#L3Imax: 2mA"}},
        {"F;302;2.1V;10A;230V;4V;",
         {"X#PR#L1Voltage drop", "X#PR#L2dU: 2.1V", "X#PR#L2I: 10A", "X#PR#L2U: 230V", "X#PR#L3dUmax: 4V"}},
        {"F;303;0.05;10A;1V;0.3;;;",
         {"X#PR#L1PE resistance 10 A", "X#PR#L2R: 0.05", "X#PR#L2I: 10A", "X#PR#L2U: 1V", "X#PR#L3Rmax: 0.3"}},
        {"F;304;200MOhm;a;b;1MOhm;500V;",
         {"X#PR#L1Insulation resistance", "X#PR#L2R: 200MOhm", "X#PR#L3Un: 500V", "X#PR#L3Rmin: 1MOhm"}},
        // Empty values still write their rows.
        {"F;305;", {"X#PR#L1Discharge time", "X#PR#L2t: ", "X#PR#L3Syst: "}},
    });
}

}
