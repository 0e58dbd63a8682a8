/*
 * Holds the whole main menu as one constant table, which entries() exposes as a read-only view.
 * Small constexpr helpers build the rows so that each kind fills the unused fields in the same
 * way. MainMenuBuilder reads the rows from top to bottom, creating one menu, command or separator
 * per row, so row order is both the visible order and the order in which parents become available.
 * Text fields without a value hold "" and not null, because the builder looks at their first
 * character.
 */
#include "app/MainMenuTable.h"

#include <array>

namespace {

using E = MainMenuEntry;

// Builds a submenu row with tag 0. An empty parent puts the menu on the menu bar; otherwise the
// parent must be the name of a menu row further up.
constexpr E menu(const char *parent, const char *name, const char *key, bool hidden = false)
{
    return {E::Menu, parent, name, key, hidden, 0};
}
// Builds a command row. The hidden flag comes before the tag here, and bool and int convert into
// each other silently, so swapped arguments would still compile.
constexpr E command(const char *parent, const char *name, const char *key, bool hidden = false, int tag = 0)
{
    return {E::Command, parent, name, key, hidden, tag};
}
// Builds a separator without name or caption, which keeps it out of the builder's actions hash. A
// separator that must be found later is written as a full row instead, as mmFileRecentSeparator
// is.
constexpr E separator(const char *parent, bool hidden = false)
{
    return {E::Separator, parent, "", "", hidden, 0};
}
// Builds a command under the add-item submenu with its item type as the tag. The type comes before
// the hidden flag here, the reverse of command(). For example, addItem("mmStrAddFuse",
// "mmStrAddFuse_15", 5) becomes a visible command under mmStructAddIitem with tag 5. The parent
// name is fixed in the body and must match the name of that submenu's row exactly.
constexpr E addItem(const char *name, const char *key, int type, bool hidden = false)
{
    return command("mmStructAddIitem", name, key, hidden, type);
}

// Names must stay unique, since the builder uses them as hash keys, but tags need not be: 14 to 17
// each occur in a visible row and again in a hidden _AN row. Tags also don't follow the row order,
// as 14 stands between 6 and 7. A caption key can differ from the row's name, so neither can be
// derived from the other: mmEditCopy takes its text from mmEditCopyErg_15. The four rows mmFile_1
// to mmFile_4 match RecentFiles::ShownCount, so a change of one calls for a change of the other.
constexpr auto menuTable = std::to_array<E>({
    menu("", "mmFile", "mmFile_15"),
    command("mmFile", "mmFileOpen", "mmFileOpen_15"),
    command("mmFile", "mmFileClose", "mmFileClose_15"),
    command("mmFile", "mmFileSave", "mmFileSave_15"),
    command("mmFile", "mmFileSaveAs", "mmFileSaveAs_15"),
    separator("mmFile"),
    command("mmFile", "mmFileHeadSetUp", "mmFileHeadSetUp_15"),
    command("mmFile", "mmFilePreview", "mmFilePreview_15"),
    command("mmFile", "mmFileCreatPROrep", "mmFilePROCreate_15"),
    command("mmFile", "mmFilePrevPROrep", "mmFilePROPreview_15"),
    command("mmFile", "mmFilePrintStructure", "mmFilePrintStructure_15"),
    separator("mmFile", true),
    command("mmFile", "mmFileDrawGraph", "mmFileDrawGraph_15", true),
    command("mmFile", "mmFileShowTable", "mmFileShowTable_15", true),
    separator("mmFile"),
    command("mmFile", "mmFileExport", "mmFileExport_15"),
    command("mmFile", "mmFilePVAnalyse", "mmFilePVAnalyse_15"),
    command("mmFile", "mmFileImport", "mmFileImport_15"),
    {E::Separator, "mmFile", "mmFileRecentSeparator", "", false, 0},
    command("mmFile", "mmFile_1", ""),
    command("mmFile", "mmFile_2", ""),
    command("mmFile", "mmFile_3", ""),
    command("mmFile", "mmFile_4", ""),
    separator("mmFile"),
    command("mmFile", "mmFileExit", "mmFileExit_15"),

    menu("", "mmEdit", "mmEdit_15"),
    command("mmEdit", "mmEditCopy", "mmEditCopyErg_15"),
    command("mmEdit", "mmEditSelAll", "mmEditSelAll_15"),

    menu("", "mmInstrument", "mmInstrument_15"),
    command("mmInstrument", "mmInstrSendStruct", "mmInstrSendStr_15"),
    command("mmInstrument", "mmInstrDownLoad", "mmInstrDwnLoad_15"),
    separator("mmInstrument"),
    command("mmInstrument", "mmInstrInstrData", "mmInstrData_15"),
    command("mmInstrument", "mmInstrPVModuls", "mmInstrPVModul_15"),
    separator("mmInstrument"),
    menu("mmInstrument", "mmInstrModel", "mmInstrModel_15"), // model entries: the model table

    menu("", "mmStructure", "mmStructure_15"),
    command("mmStructure", "mmStructNew", "mmStructNew_15"),
    separator("mmStructure"),
    menu("mmStructure", "mmStructAddIitem", "mmStructAddIitem_15"),
    addItem("mmStrAddObject", "mmStrAddObject_15", 1),
    addItem("mmStrAddBlock", "mmStrAddBlock_15", 2),
    addItem("mmStrAddLightRod", "mmStrAddLightRod_15", 3),
    addItem("mmStrAddMPE", "mmStrAddMPE_15", 4),
    addItem("mmStrAddFuse", "mmStrAddFuse_15", 5),
    addItem("mmStrAddRCD", "mmStrAddRCD_15", 6),
    addItem("mmStrAddConnection", "mmStrAddConnect_15", 14),
    addItem("mmStrAddElectr", "mmStrAddElectr_15", 7),
    addItem("mmStrAddConnectEl", "mmStrAddConnectEl_15", 8),
    addItem("mmStrAddConnectMPE", "mmStrAddConnectMPE_15", 9),
    addItem("mmStrAddEarthing", "mmStrAddEarthing_15", 10),
    addItem("mmStrAddFloor", "mmStrAddFloor_15", 11),
    addItem("mmStrAddRoom", "mmStrAddRoom_15", 12),
    addItem("mmStrAddTable", "mmStrAddTable_15", 13),
    addItem("mmStrAddInverter", "mmStrAddInverter_15", 15),
    addItem("mmStrAddPanel", "mmStrAddPanel_15", 16),
    addItem("mmStrAddString", "mmStrAddString_15", 17),
    separator("mmStructAddIitem", true),
    addItem("mmStrAddObject_AN", "mmStrAddObject_15", 30, true),
    addItem("mmStrAddDistBoard_AN", "mmStrAddDistBoard_15", 31, true),
    addItem("mmStrAddSubDistBoard_AN", "mmStrAddSubDistBoard_15", 32, true),
    addItem("mmStrAddCircuit_AN", "mmStrAddCircuit_15", 33, true),
    addItem("mmStrAddConnection_AN", "mmStrAddConnect_15", 14, true),
    addItem("mmStrAddCont_C_AN", "mmStrAddEarthCond_15", 34, true),
    addItem("mmStrAddCont_M_AN", "mmStrAddMainEqBond_15", 35, true),
    addItem("mmStrAddCont_W_AN", "mmStrAddWaterServ_15", 36, true),
    addItem("mmStrAddCont_O_AN", "mmStrAddOilServ_15", 37, true),
    addItem("mmStrAddCont_L_AN", "mmStrAddLightProt_15", 38, true),
    addItem("mmStrAddCont_G_AN", "mmStrAddGasServ_15", 39, true),
    addItem("mmStrAddCont_S_AN", "mmStrAddStructSteel_15", 40, true),
    addItem("mmStrAddCont_I_AN", "mmStrAddOtherServ_15", 41, true),
    addItem("mmStrAddCont_E_AN", "mmStrAddEarthElectr_15", 42, true),
    addItem("mmStrAddInverter_AN", "mmStrAddInverter_15", 15, true),
    addItem("mmStrAddPanel_AN", "mmStrAddPanel_15", 16, true),
    addItem("mmStrAddString_AN", "mmStrAddString_15", 17, true),
    command("mmStructure", "mmStructAddAllMainPrCond", "mmStructAddAllMainPrCnd_15"),
    command("mmStructure", "mmStructDelIitem", "mmStructDelIitem_15"),
    command("mmStructure", "mmStructRedefAll", "mmStructRedefAll_15"),
    separator("mmStructure"),
    command("mmStructure", "mmStructName", "mmStructName_15"),
    command("mmStructure", "mmStructInstall", "Installation1_20", true),

    menu("", "mmConfig", "mmConfig_15"),
    command("mmConfig", "mmConfigPort", "mmConfigPort_15"),
    command("mmConfig", "mmConfigLanguage", "mmConfigLanguage_15"),
    separator("mmConfig", true),
    menu("mmConfig", "mmConfigToolbars", "", true),
    command("mmConfig", "mmConfigOptions", "mmConfigOptions_15", true),

    menu("", "mmWindow", "mmWindow_15"),
    command("mmWindow", "mmWinCascade", "mmWinCascade_15"),
    command("mmWindow", "mmWinHoriz", "mmWinHoriz_15"),
    command("mmWindow", "mmWinVertic", "mmWinVertic_15"),
    command("mmWindow", "mmWinMinimize", "mmWinMinimize_15"),
    separator("mmWindow"),
    command("mmWindow", "File_1", "", true),
    command("mmWindow", "File_2", "", true),
    command("mmWindow", "File_3", "", true),
    command("mmWindow", "File_4", "", true),
    command("mmWindow", "File_5", "", true),
    command("mmWindow", "File_6", "", true),
    command("mmWindow", "File_7", "", true),
    command("mmWindow", "File_8", "", true),
    command("mmWindow", "File_9", "", true),
    command("mmWindow", "File_10", "", true),
    command("mmWindow", "File_11", "", true),
    command("mmWindow", "File_12", "", true),
    command("mmWindow", "File_13", "", true),

    menu("", "mmHelp", "mmHelp_15"),
    command("mmHelp", "mmHelpContents", "mmHelpContents_15"),
    command("mmHelp", "mmHelpIndex", "mmHelpIndex_15", true),
    separator("mmHelp"),
    command("mmHelp", "mmHelpAbout", "mmHelpAbout_15"),
});

}

namespace MainMenuTable {

// The view points into a constant with static lifetime, so callers may keep it and the strings it
// refers to for the whole run without copying them.
std::span<const MainMenuEntry> entries()
{
    return menuTable;
}

}
