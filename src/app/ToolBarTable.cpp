/*
 * Holds the fixed content of the five tool bars as static tables: one array of buttons per bar,
 * and one table that joins the arrays with their bar names, captions and visibility. bars() hands
 * out a view of that table, and each entry in turn views its button array, so nothing is copied.
 * The order of rows is the order of the buttons, while the tag, not the position, says what a
 * button stands for.
 */
#include "app/ToolBarTable.h"

#include <array>

namespace {

using B = ToolButtonEntry;

// A separator has empty strings for name and hint key, so it can be told from a button only by its
// tag, and its name cannot be used for a lookup or an icon.
constexpr B separator(bool hidden = false)
{
    return {"", "", ToolBarTable::SeparatorTag, hidden};
}

// std::to_array takes the length from the rows, so a button can be added or removed without
// changing a count. Rows that leave out the fourth value are visible; the table and graph buttons
// set it to true and are hidden.
constexpr auto standardButtons = std::to_array<B>({
    {"tbnNew", "NewStructHint_30", 200},
    {"tbnOpen", "OpenFileHint_30", 201},
    {"tbnSave", "SaveFileHint_30", 202},
    {"tbnExit", "ExitHint_30", 203},
    separator(),
    {"tbnDownLoad", "DownLoadHint_30", 204},
    {"tbnSend", "SendStructHint_30", 205},
    separator(),
    {"tbnPVAnalyse", "PVAnalyse_15", 207},
    {"tbnTableGr", "ShowTableHint_30", 208, true},
    {"tbnGraph", "DrawGraphHint_30", 210, true},
    {"tbnMoveUpDn", "MovelTemHint_30", 209},
});

// Tags here are item types, except that the delete button uses 0. They are out of sequence on
// purpose of layout: 14 stands between 6 and 7.
constexpr auto installationButtons = std::to_array<B>({
    {"tbnObjectInst", "AddObjectHint_30", 1},
    separator(),
    {"tbnBlock", "AddBlockHint_30", 2},
    {"tbnLightnRod", "AddLightRodHint_30", 3},
    {"tbnMPE", "AddMPEHint_30", 4},
    separator(),
    {"tbnFuse", "AddFuseHint_30", 5},
    {"tbnRCD", "AddRCDHint_30", 6},
    {"tbnConnection", "AddConnHint_30", 14},
    {"tbnElectrode", "AddElectrHint_30", 7},
    {"tbnConnectionEl", "AddConnElHint_30", 8},
    {"tbnConnectionMPE", "AddConnMPEHint_30", 9},
    {"tbnEarthing", "AddEartHint_30", 10},
    separator(),
    {"tbnInverter", "AddInverterHint_30", 15},
    {"tbnPanel", "AddPanelHint_30", 16},
    {"tbnString", "AddStringHint_30", 17},
    separator(),
    {"tbnDeleteInst", "DelItemHint_30", 0},
});

// The object and delete buttons repeat tags 1 and 0 of the installation bar, so a tag does not
// identify a single button; the names differ for that reason.
constexpr auto generalButtons = std::to_array<B>({
    {"tbnObjectGen", "AddObjectHint_30", 1},
    separator(),
    {"tbnFloor", "AddFloorHint_30", 11},
    separator(),
    {"tbnRoom", "AddRoomHint_30", 12},
    {"tbnTable", "AddTableHint_30", 13},
    separator(),
    {"tbnDeleteGen", "DelItemHint_30", 0},
});

constexpr auto reportButtons = std::to_array<B>({
    {"tbnCreateRep", "CreateReportHint_30", 220},
    {"tbnPreviewRep", "PreviewReportHint_30", 221},
    {"tbnViewLightRep", "RepPrintPrevHint_30", 222},
    {"tbnViewStructure", "StrPrintPrevHint_30", 223},
});

// Tags 30 to 42 belong to this bar alone, while 14 to 17 and 0 are shared with the installation
// bar.
constexpr auto secondVocabularyButtons = std::to_array<B>({
    {"tbnObject_AN", "AddObject_ANHint_30", 30},
    {"tbnDistBoard_AN", "AddDistBoard_ANHint_30", 31},
    {"tbnSubDistBoard_AN", "AddSubDistBoard_ANHint_30", 32},
    {"tbnCirciut_AN", "AddCirc_ANHint_30", 33},
    {"tbnConnection_AN", "AddConnHint_30", 14},
    {"tbnCont_C_AN", "AddCont_C_ANHint_30", 34},
    {"tbnCont_M_AN", "AddCont_M_ANHint_30", 35},
    {"tbnCont_W_AN", "AddCont_W_ANHint_30", 36},
    {"tbnCont_O_AN", "AddCont_O_ANHint_30", 37},
    {"tbnCont_L_AN", "AddCont_L_ANHint_30", 38},
    {"tbnCont_G_AN", "AddCont_G_ANHint_30", 39},
    {"tbnCont_I_AN", "AddCont_I_ANHint_30", 41},
    {"tbnCont_S_AN", "AddCont_S_ANHint_30", 40},
    {"tbnCont_E_AN", "AddCont_E_ANHint_30", 42},
    {"tbnInverter_AN", "AddInverterHint_30", 15},
    {"tbnPanel_AN", "AddPanelHint_30", 16},
    {"tbnString_AN", "AddStringHint_30", 17},
    {"tbnDelete_AN", "DelItem_ANHint_30", 0},
});

// The caption "Instalation" appears twice, so a bar has to be found by its name. The spans point
// into the arrays above, which last for the whole program.
const std::array<ToolBarEntry, 5> barTable{{
    {"tbToolBarBasic", "Standard", false, standardButtons},
    {"tbToolBarInstal", "Instalation", false, installationButtons},
    {"tbToolBarGen", "General", false, generalButtons},
    {"tbToolBarRep", "Report", false, reportButtons},
    {"tbToolBar_AN", "Instalation", true, secondVocabularyButtons},
}};

}

namespace ToolBarTable {

std::span<const ToolBarEntry> bars()
{
    return barTable;
}

}
