/*
 * Turns tree items into the text that StructureUpload sends. The line form takes its position from
 * LevelAddress, so AssignLevelAddresses must have run on the tree before StructureLine is called;
 * the dialogue form uses the parent reference handed in instead. Names pass through
 * FramedFieldText in both forms.
 */
#include "link/upload/UploadLines.h"

#include "common/StructItem.h"
#include "common/ValueText.h"
#include "document/StructTreeItem.h"
#include "link/CheckedLine.h"
#include "link/download/StructureTypeMap.h"

namespace {

constexpr int DialogueNameLength = 16;

// The instrument's structure type number of the item's type. Types that have
// none of their own (22, 32 and 35) are sent with the Connection's number, so
// the instrument keeps them, and gives them back, as Connections.
QString InstrumentTypeNumber(int itemType)
{
    QString number;
    ItemTypeToInstrType(itemType, number);
    if (number.isEmpty())
        ItemTypeToInstrType(itConnection, number);
    return number;
}

}

StructureLineForm LineFormOfLevelCount(const QString &structLevels)
{
    if (structLevels.isEmpty() || structLevels == QLatin1String("3"))
        return StructureLineForm::ThreeLevels;
    if (structLevels == QLatin1String("4"))
        return StructureLineForm::FourLevels;
    return StructureLineForm::None;
}

// None gives 3 as well, so callers test for None before they rely on the depth.
int DeepestLevel(StructureLineForm form)
{
    return form == StructureLineForm::FourLevels ? 4 : 3;
}

// Works from the top down: a child copies its parent's numbers, so they must be set before the
// call for the child's own children. The third counted child of an item numbered 2;0;0;0 gets
// 2;3;0;0.
void AssignLevelAddresses(StructTreeItem *item)
{
    if (!item)
        return;
    int measurementChildren = 0;
    for (int i = 0; i < item->childCount(); ++i) {
        StructTreeItem *child = item->childItem(i);
        TStructItemData &data = child->itemData();
        if (IsMeasurementType(data.Type)) {
            ++measurementChildren;
            continue;
        }
        // The position without the measurement items before it: at index 2 after one measurement
        // child it is 2 + 1 - 1 = 2.
        const QString own = QString::number(i + 1 - measurementChildren);
        const int level = child->level();
        if (level >= 1 && level <= 4) {
            // Clears all four first, so no number from an earlier place in the tree stays behind.
            for (int l = 1; l <= 4; ++l)
                data.LevelAddress[l] = QStringLiteral("0");
            for (int l = 1; l < level; ++l)
                data.LevelAddress[l] = item->itemData().LevelAddress[l];
            data.LevelAddress[level] = own;
        }
        AssignLevelAddresses(child);
    }
}

QString LineName(const QString &name)
{
    return FramedFieldText(name);
}

QString DialogueName(const QString &name)
{
    // The cut is made on the name as entered, before FramedFieldText sees it.
    return FramedFieldText(name.left(DialogueNameLength));
}

QString StructureLine(const TStructItemData &item, StructureLineForm form)
{
    if (form == StructureLineForm::None)
        return QStringLiteral("MAS;");
    QString line = QStringLiteral("MAS;");
    const int levels = DeepestLevel(form);
    for (int l = 1; l <= levels; ++l)
        line += item.LevelAddress[l] + QLatin1Char(';');
    // A name can neither end the line nor add a field.
    line += InstrumentTypeNumber(item.Type) + QLatin1Char(';') + LineName(item.Name);
    // The extra field is added before CheckedLine is called, so it is part of the text handed over
    // for checking.
    if (form == StructureLineForm::FourLevels)
        line = CheckedLine(line + QStringLiteral(";00"));
    return line;
}

QList<QString> DialogueLines(const TStructItemData &item, const QString &parentReference)
{
    // The item's own type goes out here, not the number from InstrumentTypeNumber. Type and
    // measures are joined into one line without separators.
    QString typeAndMeasures = IntToHexText(item.Type);
    for (std::uint8_t byte : item.Measures)
        typeAndMeasures += IntToHexText(byte);
    return {QStringLiteral("MAS"), QStringLiteral("FFF0"), parentReference, QStringLiteral("FFF0"),
            DialogueName(item.Name), typeAndMeasures};
}
