#pragma once

#include <QString>

class QWidget;
class StructureDocument;
class StructTreeItem;

// A control of the report window or the item-name box, as far as writing its
// value into an item's report data needs it.
struct ReportControlValue
{
    enum class Kind { Edit, ComboBox, CheckBox };
    Kind kind = Kind::Edit;
    QString name;          // the control's name ("OO_Edit5", "BB_CheckBox3", "cbItemName")
    int tag = 0;           // the index of the report field it shows
    QString text;
    bool checked = false;
    bool hasFocus = false; // only a change made while the control has the focus is an edit
    bool parentVisible = true;

    // The item-name box holding a new name.
    static ReportControlValue nameBox(const QString &name);
    // A report window control: an edit (QLineEdit), combo box or check box. The
    // field index is its "Tag" property, else the number its name ends with.
    static ReportControlValue of(const QWidget *control);
};

// StoreReportControlValue: writes the control's value into the item's report
// data. An edit or check box of a report page sets its field; when the change
// is the user's (focus, visible page), it is remembered as the last-used value
// and `reportDocument` (the report window's document, may be none) is marked
// modified. The name box writes the new name into the item's page where its
// report data exist and into its row of the owner's table when the item is Used.
void StoreReportControlValue(StructureDocument *reportDocument, StructTreeItem *item,
                             const ReportControlValue &control);

// RefreshProtocolDataBelow: after a rename below a created Object, clears the
// Used flag of the items at or below `item` and runs an Update without a code on
// every one of types Object to earthing; no measured cell changes.
void RefreshProtocolDataBelow(const StructureDocument &document, StructTreeItem *item);
