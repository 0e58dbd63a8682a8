#pragma once

#include <QString>
#include <QStringList>

#include <array>

class IniFile;

// The item-type names of "StructureNames.ini" and the settings store: for each type 1 to
// 17 a list of names (file section) and the chosen name new items get (settings value).
// The file also holds the lists of the item settings panel, read only.
namespace StructureNames {

inline constexpr int TypeCount = 17;
// A type name holds at most this many characters (new items append their number).
inline constexpr int MaxTypeNameLength = 13;

struct TypeEntry
{
    int type;
    const char *section;   // file section and settings value name
    const char *labelKey;  // UI text of the type: its default name
};
const std::array<TypeEntry, TypeCount> &Types();
// Index into Types() of an item type; -1 for types without names.
int IndexOfType(int type);

// Default name of a type as the language text stands, and in capitals (a to z only).
QString DefaultName(int index);
QString Capitalised(const QString &text);

// The per-user "StructureNames.ini"; on first use seeded from the shipped copy.
QString FilePath();

// The working copy of all types: list and chosen name, by Types() index.
struct Boxes
{
    std::array<QStringList, TypeCount> lists;
    std::array<QString, TypeCount> texts;
};

// InitStructureNamesIni: every type section holds its capitalised default name,
// put first when missing (exact comparison); other names keep their order.
void InitIni(IniFile &file);
// InitStructureNamesReg: the default name into every settings value that is not set.
void InitReg();
// LoadStructureNamesIni: each list from its section, in file order.
void LoadIni(const IniFile &file, Boxes &boxes);
// LoadStructureNamesReg: each text from its settings value (missing: empty).
void LoadReg(Boxes &boxes);
// SaveStructureNamesIni: each section replaced by its list.
void SaveIni(IniFile &file, const Boxes &boxes);
// SaveStructureNamesReg: each text into its settings value.
void SaveReg(const Boxes &boxes);
// ClearStructureNamesReg: an empty text into every settings value.
void ClearReg();

// A name the file can hold as a key: no "=", no control character, not starting with
// ";" or "[", not empty.
bool FitsFile(const QString &name);

// The sections of the settings panel's lists.
inline constexpr const char *PhaseSection = "PHASE";
inline constexpr const char *CrossSectSection = "CROSS_SECTION";
inline constexpr const char *WiringSection = "WIRING_TYPE";
inline constexpr const char *InsulationSection = "INSULATION_TYPE";
inline constexpr const char *CircBreakSection = "CIRCUIT_BREAKER";
inline constexpr const char *TripTimeSection = "TRIPING_TIME";
inline constexpr const char *RcdTypeSection = "RCD_TYPE";
inline constexpr const char *DiffCurrSection = "DIFF_CURRENT";
inline constexpr const char *NomCurrSection = "NOM_CURRENT";

// The key names of one section of the per-user file, in file order (missing: none).
QStringList SectionNames(const QString &section);

}
