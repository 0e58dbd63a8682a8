/*
 * Writes what is typed into a report control or the item-name box into the report data of a tree
 * item. A control is first reduced to a ReportControlValue, then StoreReportControlValue sends it
 * down one of two paths: a name goes to the page fields and table rows that repeat it, and a page
 * field goes to the array slot its tag selects. The item's Created and Used flags decide which
 * copies of a name are touched. RefreshProtocolDataBelow is a separate entry that has
 * ProtocolDataBuilder run over a whole subtree.
 */
#include "reports/prodata/ReportControlValues.h"

#include "document/StructureDocument.h"
#include "reports/prodata/LastUsedValues.h"
#include "reports/prodata/ProtocolDataBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

using Kind = ReportControlValue::Kind;

bool IsNameBox(const ReportControlValue &control)
{
    // Matches by prefix, so a box whose name carries a suffix after "cbItemName" counts too.
    return control.kind == Kind::ComboBox && control.name.startsWith(QLatin1String("cbItemName"));
}

// Slot 0 is refused along with indexes past the end. A control without a tag or trailing number
// arrives with index 0 and therefore stores nothing; the false result also keeps it from being
// remembered as a last-used value.
template <std::size_t N>
bool SetText(std::array<TMyEdit, N> &edits, int index, const QString &text)
{
    if (index < 1 || index >= int(N))
        return false;
    edits[std::size_t(index)].Text = text;
    return true;
}

// Same index rule as SetText; the mark is kept as the byte 1 or 0.
template <std::size_t N>
bool SetCheck(std::array<std::uint8_t, N> &checks, int index, bool checked)
{
    if (index < 1 || index >= int(N))
        return false;
    checks[std::size_t(index)] = checked ? 1 : 0;
    return true;
}

// Reads through ProtocolData without testing it, so the item passed in must hold report data. The
// same goes for Used.
bool Created(const StructTreeItem *item)
{
    return item->itemData().ProtocolData->Created != 0;
}

bool Used(const StructTreeItem *item)
{
    return item->itemData().ProtocolData->Used != 0;
}

// A report page field: the edit or check box prefixes with the field they set.
// Returns the kind of last-used value to remember, or none when the control is no page field.
std::optional<LastUsedKind> StorePageField(TProtocolData &report, const ReportControlValue &control)
{
    // The name prefix picks the array and the tag picks the slot: "BB_CheckBox3" with tag 3 sets
    // B_Checks[3].
    const auto starts = [&control](const char *prefix) { return control.name.startsWith(QLatin1String(prefix)); };
    const int tag = control.tag;
    if (control.kind == Kind::Edit) {
        bool stored = false;
        if (starts("OO_Edit"))
            stored = SetText(report.ObjectData.O_Edits, tag, control.text);
        else if (starts("BB_Edit"))
            stored = SetText(report.BlockData.B_Edits, tag, control.text);
        else if (starts("SS_Edit"))
            stored = SetText(report.LightnRodData.S_Edits, tag, control.text);
        else if (starts("TT_Edit"))
            stored = SetText(report.LightnRodData.T_Edits, tag, control.text);
        // An edit with an unknown prefix or an index out of range ends here with no kind, the same
        // result as for a control that is no page field.
        return stored ? std::optional(LastUsedKind::Text) : std::nullopt;
    }
    if (control.kind == Kind::CheckBox) {
        bool stored = false;
        if (starts("BB_CheckBox"))
            stored = SetCheck(report.BlockData.B_Checks, tag, control.checked);
        else if (starts("SS_CheckBox"))
            stored = SetCheck(report.LightnRodData.S_Checks, tag, control.checked);
        return stored ? std::optional(LastUsedKind::Check) : std::nullopt;
    }
    return std::nullopt;
}

// Each page holds its own copy of the names it prints, so one rename has to reach several fields.
// An Object's name also stands on the pages of its direct children, and those are written only
// where the child's page is Created.
void StoreNameInPages(StructTreeItem *item, const QString &name)
{
    TStructItemData &data = item->itemData();
    switch (data.Type) {
    case itObject:
        if (Created(item))
            data.ProtocolData->ObjectData.O_Edits[2].Text = name;
        // This loop runs even when the Object itself is not Created, because the children's pages
        // have their own flags.
        for (int i = 0; i < item->childCount(); ++i) {
            StructTreeItem *child = item->childItem(i);
            const int type = child->itemData().Type;
            if (!Created(child))
                continue;
            if (type == itBlock || type == itMPE) {
                child->itemData().ProtocolData->BlockData.B_Edits[4].Text = name;
            } else if (type == itLightRod) {
                // The lightning rod's data has two edit arrays, S_Edits and T_Edits, and the
                // Object's name stands in both.
                child->itemData().ProtocolData->LightnRodData.S_Edits[4].Text = name;
                child->itemData().ProtocolData->LightnRodData.T_Edits[1].Text = name;
            }
        }
        break;
    case itBlock:
    case itMPE:
        if (Created(item)) {
            data.ProtocolData->BlockData.B_Edits[3].Text = name;
            data.ProtocolData->BlockData.B_Edits[5].Text = name;
        }
        // The table rows depend on Used and the page texts on Created, so either can be updated
        // without the other. Only rows of kind rtBlock carry the item's own name; the other rows
        // belong to items below it.
        if (Used(item)) {
            for (TBlock_MPE_FR_PrVal &row : data.ProtocolData->BlockData.ProArrVals) {
                if (row.RowKind == rtBlock)
                    row.Cells[0] = name;
            }
        }
        break;
    case itLightRod:
        if (Created(item))
            data.ProtocolData->LightnRodData.S_Edits[3].Text = name;
        break;
    default:
        break;
    }
}

// The item's rows in its owner's table follow the new name.
void StoreNameInOwnerRows(StructTreeItem *item, const QString &name)
{
    // An item that is not Used is left alone, and a root item has no owner table to search.
    if (!Used(item) || !item->parentItem())
        return;
    const int type = item->itemData().Type;
    const int index = item->itemData().ShowIndex;
    // Rows are matched by the item's ShowIndex, and all matching rows are renamed, not just the
    // first. The cell number is a parameter because the name column differs by item type.
    auto renameRows = [index, &name](auto &rows, int cell) {
        for (auto &row : rows) {
            if (row.ItemIndex == index)
                row.Cells[std::size_t(cell)] = name;
        }
    };
    StructTreeItem *parent = item->parentItem();
    switch (type) {
    case itFuse:
    case itConnMPE:
    case itEarth:
        renameRows(parent->itemData().ProtocolData->BlockData.ProArrVals, 0);
        break;
    case itRCD:
        // An RCD shares the table with the fuse rows but has its name in cell 11, so cell 0 must
        // stay as it is.
        renameRows(parent->itemData().ProtocolData->BlockData.ProArrVals, 11);
        break;
    case itConnection:
        // A connection's row stands in the table of its grandparent: for Block, Fuse, Connection
        // it is the Block's table. Without a grandparent there is nothing to rename.
        if (StructTreeItem *owner = parent->parentItem())
            renameRows(owner->itemData().ProtocolData->BlockData.ProArrVals, 0);
        break;
    case itElectrode:
    case itConnEl:
        renameRows(parent->itemData().ProtocolData->LightnRodData.ProArrVals, 0);
        break;
    default:
        break;
    }
}

}

// Tag and focus keep their defaults, so storing such a value changes names but does not by itself
// mark the document modified.
ReportControlValue ReportControlValue::nameBox(const QString &name)
{
    ReportControlValue control;
    control.kind = Kind::ComboBox;
    control.name = QStringLiteral("cbItemName");
    control.text = name;
    return control;
}

ReportControlValue ReportControlValue::of(const QWidget *control)
{
    ReportControlValue value;
    // For a null control the default value is returned: an edit with an empty name, which matches
    // no page field.
    if (!control)
        return value;
    value.name = control->objectName();
    if (const auto *edit = qobject_cast<const QLineEdit *>(control)) {
        value.kind = Kind::Edit;
        value.text = edit->text();
    } else if (const auto *combo = qobject_cast<const QComboBox *>(control)) {
        value.kind = Kind::ComboBox;
        value.text = combo->currentText();
    } else if (const auto *box = qobject_cast<const QCheckBox *>(control)) {
        value.kind = Kind::CheckBox;
        value.checked = box->isChecked();
    }
    const QVariant tag = control->property("Tag");
    if (tag.isValid()) {
        value.tag = tag.toInt();
    } else {
        // Walks back over the trailing digits, so "OO_Edit12" gives 12. A name without digits
        // leaves an empty text, which converts to 0, the index that SetText and SetCheck refuse.
        qsizetype digits = value.name.size();
        while (digits > 0 && value.name.at(digits - 1).isDigit())
            --digits;
        value.tag = value.name.mid(digits).toInt();
    }
    value.hasFocus = control->hasFocus();
    // A control without a parent counts as not visible, so its value is never remembered as last
    // used.
    value.parentVisible = control->parentWidget() && control->parentWidget()->isVisible();
    return value;
}

void StoreReportControlValue(StructureDocument *reportDocument, StructTreeItem *item,
                             const ReportControlValue &control)
{
    if (!item)
        return;
    if (IsNameBox(control)) {
        StoreNameInPages(item, control.text);
        // The name box takes this branch alone, so a new name is not saved as a last-used value.
        // StorePageField in the other branch writes through ProtocolData, which the item must
        // hold.
        StoreNameInOwnerRows(item, control.text);
    } else if (const auto kind = StorePageField(*item->itemData().ProtocolData, control)) {
        // The field has already been set by the condition above; focus and visibility decide only
        // whether the value is remembered, so filling a page by program does not overwrite the
        // user's last entries.
        if (control.parentVisible && control.hasFocus)
            SaveLastUsedValue(control.name, control.text, *kind, control.checked);
    }
    if (control.hasFocus && reportDocument)
        reportDocument->Modified = true;
}

void RefreshProtocolDataBelow(const StructureDocument &document, StructTreeItem *item)
{
    if (!item)
        return;
    // An Update passes over items whose Used flag is set, so the flags of the whole subtree are
    // cleared before the first build. Items without report data are skipped.
    ForEachInSubtree(item, [](StructTreeItem *each) {
        if (each->itemData().ProtocolData.has_value())
            each->itemData().ProtocolData->Used = 0;
    });
    ProtocolDataBuilder builder(document);
    ForEachInSubtree(item, [&builder](StructTreeItem *each) {
        // The range test relies on the item types from itObject to itEarth being consecutive. The
        // empty code makes the Update leave the measured cells alone.
        const int type = each->itemData().Type;
        if (type >= itObject && type <= itEarth)
            builder.build(each, nullptr, 0, BuildMode::Update, QString());
    });
}
