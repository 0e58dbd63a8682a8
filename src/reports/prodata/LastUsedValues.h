#pragma once

#include <QString>

struct TProtocolData;
class StructTreeItem;

// The report fields a user fills in by hand, remembered per user in the
// settings key under the name of the report control ("OO_Edit7",
// "BB_CheckBox12"), and taken over into a newly created item report.

enum class ReportPageKind { Object = 0, BlockMPE = 1, LightningRod = 2 };
enum class LastUsedKind { Text = 'S', Check = 'B' };

// SaveLastUsedValue: writes the text (Text) or the tick (Check) under the control's name.
void SaveLastUsedValue(const QString &controlName, const QString &text, LastUsedKind kind, bool checked);

// LoadLastUsedValues: copies the remembered values that a new report of the
// page kind takes over (object: texts 4 to 11, 13 and 14; block/MPE: text 6
// and checks 1 to 29; lightning rod: texts 6 to 20 and checks 1 to 24) into
// the report data. Fields without a remembered value, or with one of the
// wrong kind, stay as they are.
void LoadLastUsedValues(TProtocolData &report, ReportPageKind page, LastUsedKind kind);

// ResetProtocolData: empties the page texts and check marks of a new item by
// its type (Object, Block, MPE, lightning rod); tables, picture and flags stay.
void ResetProtocolData(StructTreeItem *item);

// The "Load last used contents" switch of the options dialog (on at start).
bool LoadLastUsedContents();
void SetLoadLastUsedContents(bool on);
