/*
 * Holds the fixed adjustments for each form page kind as constant tables and hands out one row of
 * them by kind. The rows are spans over arrays of static lifetime, so a returned reference stays
 * valid for the whole run.
 */
#include "reports/printforms/FormPageRules.h"

namespace {

// Label 11 alone gets a fixed wrapping box, twice its screen height: 20 becomes 40. Its neighbours
// become 24.
constexpr TwinHeightRule ObjectHeights[] = {{3, 10, 1.2, true}, {12, 21, 1.2, true}, {11, 11, 2.0, false}};
constexpr TwinHeightRule BlockHeights[] = {{6, 9, 1.2, true}, {27, 34, 1.2, false}, {38, 38, 1.2, false}};
constexpr TwinHeightRule RodHeights[] = {{42, 42, 1.2, false}};

// Label and edit numbers drift apart, so each pair is written out: label 6 goes with edit 4.
constexpr LabelEditPair ObjectPairs[] = {{2, 1},   {3, 2},   {4, 3},   {6, 4},   {7, 5},   {8, 6},   {9, 7},
                                         {10, 8},  {11, 9},  {12, 10}, {13, 11}, {14, 12}, {15, 13}, {20, 14}};
constexpr LabelEditPair BlockPairs[] = {{2, 1}, {4, 3}, {5, 4}, {8, 5}, {9, 6}};
constexpr LabelEditPair RodPairs[] = {{2, 1},   {4, 3},   {5, 4},   {6, 5},   {11, 6},  {12, 7},  {13, 8},
                                      {14, 9},  {15, 10}, {16, 11}, {18, 12}, {19, 13}, {20, 14}, {22, 15},
                                      {24, 16}, {26, 17}, {27, 18}, {28, 19}, {29, 20}};

// Order matters: a step whose leader is itself moved must stand after the step that moves it, as
// Edit1 does after Label2.
constexpr CloseUpStep ObjectSteps[] = {
    {"P_OO_Label2", "P_OO_Label1", true}, {"P_OO_Edit1", "P_OO_Label2", false},
    {"P_OO_Edit3", "P_OO_Label4", true},  {"P_OO_Label5", "P_OO_Edit3", false},
    {"P_OO_Label21", "P_OO_Edit14", false},
};
constexpr CloseUpStep BlockSteps[] = {
    {"P_BB_Label2", "P_BB_Label1", true}, {"P_BB_Edit1", "P_BB_Label2", false}, {"P_BB_Edit3", "P_BB_Label4", false},
    {"P_BB_Label5", "P_BB_Edit3", false}, {"P_BB_Edit4", "P_BB_Label5", false}, {"P_BB_Edit5", "P_BB_Label8", false},
    {"P_BB_Label9", "P_BB_Edit5", false}, {"P_BB_Edit6", "P_BB_Label9", false},
};
constexpr CloseUpStep RodSteps[] = {
    {"P_SS_Label2", "P_SS_Label1", true}, {"P_SS_Edit1", "P_SS_Label2", false}, {"P_SS_Edit3", "P_SS_Label4", false},
    {"P_SS_Label5", "P_SS_Edit3", false}, {"P_SS_Edit4", "P_SS_Label5", false}, {"P_SS_Edit5", "P_SS_Label6", true},
    {"P_SS_Label7", "P_SS_Edit5", false},
};

// Indexed by page kind. The last row pairs by equal numbers and keeps the edits' screen font.
const FormPageRules Rules[] = {
    {ObjectHeights, ObjectPairs, false, ObjectSteps, true},
    {BlockHeights, BlockPairs, false, BlockSteps, true},
    {RodHeights, RodPairs, false, RodSteps, true},
    {{}, {}, true, {}, false},
};

}

const FormPageRules &RulesOfFormPage(int pageKind)
{
    return Rules[pageKind >= 0 && pageKind <= 3 ? pageKind : 3];
}
