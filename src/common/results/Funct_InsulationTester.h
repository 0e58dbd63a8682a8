/*
 * Holds the tester's records as plain data with one outline: four bytes that start at 0, then the
 * values, then time and date as text. In each struct valuePairs() and texts() list the addresses
 * of its own fields, so generic code can walk a record without knowing its type. Those lists are
 * usable only while the record exists.
 */
#pragma once

#include "common/results/ResultValue.h"

// Records of the high-voltage insulation tester (codes 201 to 207). Status
// values: 0 none, 1 fail, 2 third verdict, 3 and 11 verdicts of this family, 5 pass.

struct TFunct_VOLT_TO
{
    std::uint8_t SubFunction = 0;  // 0 TRMS, 1 the other voltage measurement
    std::uint8_t Status = 0;
    std::uint8_t Unused2 = 0;
    std::uint8_t Unused3 = 0;
    TResultValue U;
    TResultValue f;
    QString Time;
    QString Date;

    // Time and Date are plain strings without a unit, so they are reached through texts() and not
    // here.
    ValuePairList valuePairs() { return {&U, &f}; }
    TextFieldList texts() { return {&Time, &Date}; }
};

struct TFunct_ISO_TO
{
    std::uint8_t SubFunction = 0;
    std::uint8_t Status = 0;
    std::uint8_t Unused2 = 0;
    std::uint8_t Unused3 = 0;
    // Timer is a value with its own place in valuePairs(), separate from the text Time.
    TResultValue R, U, I, C, Rmax, Rmin, Un, Timer, AVG, Lim;
    QString Time;
    QString Date;

    ValuePairList valuePairs() { return {&R, &U, &I, &C, &Rmax, &Rmin, &Un, &Timer, &AVG, &Lim}; }
    TextFieldList texts() { return {&Time, &Date}; }
};

struct TFunct_DIAGN_TO
{
    std::uint8_t SubFunction = 0;
    std::uint8_t Status = 0;
    std::uint8_t Unused2 = 0;
    std::uint8_t Unused3 = 0;
    TResultValue R, U, I, C, R1, R2, R3, DAR, PI, DD, Un, tm, t1, t2, t3, AVG;
    QString Time;
    QString Date;

    // The sixteen values are listed in the order of their declaration; a new field must be added
    // here as well, or code that walks the list misses it.
    ValuePairList valuePairs()
    {
        return {&R, &U, &I, &C, &R1, &R2, &R3, &DAR, &PI, &DD, &Un, &tm, &t1, &t2, &t3, &AVG};
    }
    TextFieldList texts() { return {&Time, &Date}; }
};

struct TFunct_STEPV_TO
{
    std::uint8_t SubFunction = 0;
    std::uint8_t Status = 0;
    std::uint8_t Unused2 = 0;
    std::uint8_t Unused3 = 0;
    TResultValue R, U, I, C;
    TResultValue R1, R2, R3, R4, R5;
    TResultValue U1, U2, U3, U4, U5;
    TResultValue Un, Timer;
    TResultValue Ustep1, Ustep2, Ustep3, Ustep4, Ustep5;
    TResultValue AVG;
    QString Time;
    QString Date;

    // The step groups lie in blocks of five: R1 to R5 at places 5 to 9, U1 to U5 at 10 to 14 and
    // Ustep1 to Ustep5 at 17 to 21.
    ValuePairList valuePairs()
    {
        return {&R, &U, &I, &C, &R1, &R2, &R3, &R4, &R5, &U1, &U2, &U3, &U4, &U5, &Un, &Timer,
                &Ustep1, &Ustep2, &Ustep3, &Ustep4, &Ustep5, &AVG};
    }
    TextFieldList texts() { return {&Time, &Date}; }
};

struct TFunct_WITHST_TO
{
    std::uint8_t SubFunction = 0;  // 1 ramp test, any other value step test
    std::uint8_t Status = 0;
    std::uint8_t Unused2 = 0;
    std::uint8_t Unused3 = 0;
    TResultValue U, I, Ustart, Uend, Itrigg, Tramp, Tend, tm, Tstart;
    QString Time;
    QString Date;

    ValuePairList valuePairs() { return {&U, &I, &Ustart, &Uend, &Itrigg, &Tramp, &Tend, &tm, &Tstart}; }
    TextFieldList texts() { return {&Time, &Date}; }
};
