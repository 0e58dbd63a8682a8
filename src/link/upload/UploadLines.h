#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class StructTreeItem;
struct TStructItemData;

// The wire forms of a structure upload and the numbering they carry.

// The form of the structure lines, chosen by the instrument's level count
// (identity header line "12."): empty or "3" three levels, "4" four levels
// with a check value; any other count has no form (the upload is refused).
enum class StructureLineForm { ThreeLevels, FourLevels, None };
StructureLineForm LineFormOfLevelCount(const QString &structLevels);
// The deepest tree level the form takes.
int DeepestLevel(StructureLineForm form);

// AssignLevelAddresses: numbers the non-measurement descendants of `item` on
// tree levels 1 to 4 (LevelAddress[1..4]); measurement children are skipped
// and not counted. Deeper items get no numbers.
void AssignLevelAddresses(StructTreeItem *item);

// The item name as each form carries it: without the characters that would end
// the line or add a field; the dialogue form takes the first 16 characters.
QString LineName(const QString &name);
QString DialogueName(const QString &name);

// "MAS;" L1 ";" L2 ";" L3 [";" L4] ";" T ";" Name, the four-level form closed
// by ";00;!" and the CRC as four upper-case digits. No CR.
QString StructureLine(const TStructItemData &item, StructureLineForm form);

// The dialogue lines of one item, each to be followed by CR: "MAS", "FFF0",
// the parent reference, "FFF0", the name (first 16 characters), the type and
// the five measure bytes in hexadecimal.
QList<QString> DialogueLines(const TStructItemData &item, const QString &parentReference);
