#pragma once

#include "common/ResultValue.h"

#include <QString>

#include <cstdint>

// The status suffixes a function code's title rows may carry.
enum class StatusSuffixSet {
    None,          // codes whose family writes its own title rows
    VerdictsOnly,  // status 0, 1, 2 and 5
    Standard,      // status 0, 1, 2, 5 and 6
    WithHighLow,   // Standard plus HIGH (9) and LOW (10)
};

StatusSuffixSet SuffixSetForCode(const QString &code);

// "#Cb#AR" + the status text of a record status byte, or "" (see the table
// of status suffixes: 0 no verdict, 1 fail, 2 third verdict, 5 pass, 6 none).
QString StatusSuffix(std::uint8_t status, StatusSuffixSet set);

// "X#PR#L1" + title + the status suffix the code allows.
QString TitleRow(const QString &title, std::uint8_t status, const QString &code);
void AppendTitleRow(QString &row, QStringView title, std::uint8_t status, const QString &code);

// A value and its unit joined directly ("230" + "V"); the unit may hold symbols.
QString ValueWithUnit(const TResultValue &value);

// "X#PR#L2" + label + ": " + value + unit (the measured results).
QString ValueRow(const QString &label, const TResultValue &value);
// "X#PR#L3" + label + ": " + value + unit (limits, settings, secondary results).
QString ParameterRow(const QString &label, const TResultValue &value);
// "X#PR#L3" + label + ": " + text (a mode or setting as its language text).
QString ParameterTextRow(const QString &label, const QString &text);
// "X#PL#L2" / "X#PL#L3" + label + ": " + value + unit.
QString LRow(int level, const QString &label, const TResultValue &value);
// "X#PL#L3" + the limit label + ": " + value + unit.
QString LimitRow(const TResultValue &limit);
void AppendLimitRow(QString &row, const TResultValue &limit);
// "X#PR#L3" + the system label + " " + system text; "" for system 0 (not reported).
QString SystemRow(std::uint8_t supplySystem);
// "X#PD" + date + "  " + time (time may be empty: the date alone).
QString DateRow(const QString &date, const QString &time);

// Presence of an optional value: not empty, not "-" and not three blank symbols.
bool IsValuePresent(const QString &valueText);

// The plain number text of a value; a value that does not convert is given
// back unchanged, so writing rows never fails on odd instrument texts.
QString PlainValueOrUnchanged(const TResultValue &value);
