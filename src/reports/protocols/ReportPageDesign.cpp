/*
 * Holds the design tables of four report panels and computes where their controls go.
 * DesignGeometry turns a page's table rows into boxes, LayoutReportPage then runs that page's step
 * list over the boxes to set horizontal positions and find a panel width, and GrowLabelsToTexts
 * makes labels taller where their text needs it and pushes lower controls down. PageGeometry is
 * the shared state: the steps change it in place and read what earlier steps wrote, so their order
 * matters. Growing belongs after the layout, because a label's needed height is asked for at its
 * current width, which the layout may still change.
 */
#include "reports/protocols/ReportPageDesign.h"

#include "common/Rounding.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

using enum ReportControlKind;
using namespace ReportControlStyle;

// Columns run name, kind, number, top, left, width, height, caption key, style; top comes before
// left, the reverse of QRect. Width 0 means the caption is measured. Left is mostly 0 because a
// layout step sets it, but OO_Label16 to 19 and BB_Label3 keep the value given here. Single-line
// controls share a centre line through their tops: edit 89 + 11, label 90 + 10 and check box 91 +
// 9 would meet at 100. A check box has no caption key; its text is the label in the next row. Rows
// of a page must stay together, as ReportPageControls takes one unbroken run.
const ReportControlDesign kControls[] = {
    // object page
    {"OO_Label1", Label, 1, 35, 0, 0, 20, "OO_Lab1_0", Title},
    {"OO_Label2", Label, 2, 35, 0, 0, 20, "OO_Lab2_0", Title},
    {"OO_Edit1", Edit, 1, 34, 0, 80, 22, nullptr, Title},
    {"OO_Label3", Label, 3, 90, 0, 0, 20, "OO_Lab3_0", 0},
    {"OO_Edit2", Edit, 2, 89, 0, 300, 22, nullptr, 0},
    {"OO_Label4", Label, 4, 124, 0, 0, 20, "OO_Lab4_0", 0},
    {"OO_Edit3", Edit, 3, 123, 0, 50, 22, nullptr, 0},
    {"OO_Label5", Label, 5, 124, 0, 0, 20, "OO_Lab5_0", 0},
    {"OO_Label6", Label, 6, 158, 0, 0, 20, "OO_Lab6_0", 0},
    {"OO_Edit4", Edit, 4, 157, 0, 300, 22, nullptr, 0},
    {"OO_Label7", Label, 7, 192, 0, 0, 20, "OO_Lab7_0", 0},
    {"OO_Edit5", Edit, 5, 191, 0, 300, 22, nullptr, 0},
    {"OO_Label8", Label, 8, 226, 0, 0, 20, "OO_Lab8_0", 0},
    {"OO_Edit6", Edit, 6, 225, 0, 300, 22, nullptr, 0},
    {"OO_Label20", Label, 20, 260, 0, 0, 20, "OO_Lab20_0", 0},
    {"OO_Edit14", Edit, 14, 259, 0, 80, 22, nullptr, 0},
    {"OO_Label21", Label, 21, 260, 0, 0, 20, "OO_Lab21_0", 0},
    {"OO_Label9", Label, 9, 294, 0, 0, 20, "OO_Lab9_0", 0},
    {"OO_Edit7", Edit, 7, 293, 0, 300, 22, nullptr, 0},
    {"OO_Label10", Label, 10, 328, 0, 0, 20, "OO_Lab10_0", 0},
    {"OO_Edit8", Edit, 8, 327, 0, 300, 22, nullptr, 0},
    {"OO_Label11", Label, 11, 362, 0, 260, 34, "OO_Lab11_0", Wrap},
    {"OO_Edit9", Edit, 9, 361, 0, 300, 22, nullptr, 0},
    {"OO_Label12", Label, 12, 396, 0, 0, 20, "OO_Lab12_0", 0},
    {"OO_Edit10", Edit, 10, 395, 0, 300, 22, nullptr, 0},
    {"OO_Label13", Label, 13, 430, 0, 0, 20, "OO_Lab13_0", 0},
    {"OO_Edit11", Edit, 11, 429, 0, 300, 22, nullptr, 0},
    {"OO_Label14", Label, 14, 464, 0, 0, 20, "OO_Lab14_0", 0},
    {"OO_Edit12", Edit, 12, 463, 0, 150, 22, nullptr, 0},
    {"OO_Label15", Label, 15, 498, 0, 0, 20, "OO_Lab15_0", 0},
    {"OO_Edit13", Edit, 13, 497, 0, 150, 22, nullptr, 0},
    {"OO_Label16", Label, 16, 566, 40, 0, 20, "OO_Lab16_0", 0},
    {"OO_Label17", Label, 17, 566, 240, 0, 20, "OO_Lab17_0", 0},
    {"OO_Label18", Label, 18, 566, 440, 0, 20, "OO_Lab18_0", 0},
    {"OO_Label19", Label, 19, 600, 440, 0, 20, "OO_Lab19_0", 0},
    // block/MPE page
    {"BB_Label1", Label, 1, 35, 0, 0, 20, "BB_Lab1_0", Title},
    {"BB_Label2", Label, 2, 35, 0, 0, 20, "BB_Lab2_0", Title},
    {"BB_Edit1", Edit, 1, 34, 0, 80, 22, nullptr, Title},
    {"BB_Label3", Label, 3, 90, 40, 0, 20, "BB_Lab3_0", 0},
    {"BB_Label4", Label, 4, 90, 0, 0, 20, "BB_Lab4_0", 0},
    {"BB_Edit3", Edit, 3, 89, 0, 200, 22, nullptr, 0},
    {"BB_Label5", Label, 5, 90, 0, 0, 20, "BB_Lab5_0", 0},
    {"BB_Edit4", Edit, 4, 89, 0, 120, 22, nullptr, 0},
    {"BB_Edit2", Edit, 2, 89, 0, 80, 22, nullptr, Hidden},
    {"BB_Label6", Label, 6, 116, 0, 0, 20, "BB_Lab6_0", Bold | Underline},
    {"BB_CheckBox1", CheckBox, 1, 143, 0, 18, 18, nullptr, 0},
    {"BB_Label10", Label, 10, 142, 0, 0, 20, "BB_CBox1_0", 0},
    {"BB_CheckBox2", CheckBox, 2, 169, 0, 18, 18, nullptr, 0},
    {"BB_Label11", Label, 11, 168, 0, 0, 20, "BB_CBox2_0", 0},
    {"BB_CheckBox3", CheckBox, 3, 195, 0, 18, 18, nullptr, 0},
    {"BB_Label12", Label, 12, 194, 0, 0, 20, "BB_CBox3_0", 0},
    {"BB_CheckBox4", CheckBox, 4, 221, 0, 18, 18, nullptr, 0},
    {"BB_Label13", Label, 13, 220, 0, 0, 20, "BB_CBox4_0", 0},
    {"BB_CheckBox5", CheckBox, 5, 247, 0, 18, 18, nullptr, 0},
    {"BB_Label14", Label, 14, 246, 0, 0, 20, "BB_CBox5_0", 0},
    {"BB_CheckBox6", CheckBox, 6, 273, 0, 18, 18, nullptr, 0},
    {"BB_Label15", Label, 15, 272, 0, 0, 20, "BB_CBox6_0", 0},
    {"BB_CheckBox7", CheckBox, 7, 299, 0, 18, 18, nullptr, 0},
    {"BB_Label16", Label, 16, 298, 0, 0, 20, "BB_CBox7_0", 0},
    {"BB_CheckBox8", CheckBox, 8, 325, 0, 18, 18, nullptr, 0},
    {"BB_Label17", Label, 17, 324, 0, 0, 20, "BB_CBox8_0", 0},
    {"BB_CheckBox9", CheckBox, 9, 351, 0, 18, 18, nullptr, 0},
    {"BB_Label18", Label, 18, 350, 0, 0, 20, "BB_CBox9_0", 0},
    {"BB_CheckBox10", CheckBox, 10, 377, 0, 18, 18, nullptr, 0},
    {"BB_Label19", Label, 19, 376, 0, 0, 20, "BB_CBox10_0", 0},
    {"BB_CheckBox11", CheckBox, 11, 403, 0, 18, 18, nullptr, 0},
    {"BB_Label20", Label, 20, 402, 0, 0, 20, "BB_CBox11_0", 0},
    {"BB_CheckBox12", CheckBox, 12, 429, 0, 18, 18, nullptr, 0},
    {"BB_Label21", Label, 21, 428, 0, 0, 20, "BB_CBox12_0", 0},
    {"BB_CheckBox14", CheckBox, 14, 455, 0, 18, 18, nullptr, 0},
    {"BB_Label23", Label, 23, 454, 0, 0, 20, "BB_CBox14_0", 0},
    {"BB_CheckBox15", CheckBox, 15, 481, 0, 18, 18, nullptr, 0},
    {"BB_Label24", Label, 24, 480, 0, 0, 20, "BB_CBox15_0", 0},
    {"BB_CheckBox16", CheckBox, 16, 507, 0, 18, 18, nullptr, 0},
    {"BB_Label25", Label, 25, 506, 0, 0, 20, "BB_CBox16_0", 0},
    {"BB_CheckBox17", CheckBox, 17, 533, 0, 18, 18, nullptr, 0},
    {"BB_Label26", Label, 26, 532, 0, 0, 20, "BB_CBox17_0", 0},
    {"BB_CheckBox13", CheckBox, 13, 559, 0, 18, 18, nullptr, 0},
    {"BB_Label22", Label, 22, 558, 0, 0, 20, "BB_CBox13_0", 0},
    {"BB_CheckBox18", CheckBox, 18, 143, 0, 18, 18, nullptr, 0},
    {"BB_Label27", Label, 27, 142, 0, 300, 44, "BB_CBox18_0", Wrap},
    {"BB_CheckBox19", CheckBox, 19, 195, 0, 18, 18, nullptr, 0},
    {"BB_Label28", Label, 28, 194, 0, 300, 44, "BB_CBox19_0", Wrap},
    {"BB_CheckBox20", CheckBox, 20, 247, 0, 18, 18, nullptr, 0},
    {"BB_Label29", Label, 29, 246, 0, 300, 44, "BB_CBox20_0", Wrap},
    {"BB_CheckBox21", CheckBox, 21, 299, 0, 18, 18, nullptr, 0},
    {"BB_Label30", Label, 30, 298, 0, 300, 44, "BB_CBox21_0", Wrap},
    {"BB_CheckBox24", CheckBox, 24, 377, 0, 18, 18, nullptr, 0},
    {"BB_Label33", Label, 33, 376, 0, 300, 44, "BB_CBox24_0", Wrap},
    {"BB_CheckBox25", CheckBox, 25, 429, 0, 18, 18, nullptr, 0},
    {"BB_Label34", Label, 34, 428, 0, 300, 44, "BB_CBox25_0", Wrap},
    {"BB_CheckBox22", CheckBox, 22, 481, 0, 18, 18, nullptr, 0},
    {"BB_Label31", Label, 31, 480, 0, 300, 44, "BB_CBox22_0", Wrap},
    {"BB_CheckBox23", CheckBox, 23, 533, 0, 18, 18, nullptr, 0},
    {"BB_Label32", Label, 32, 532, 0, 300, 44, "BB_CBox23_0", Wrap},
    {"BB_Label7", Label, 7, 584, 0, 0, 20, "BB_Lab7_0", Bold | Underline},
    {"BB_CheckBox26", CheckBox, 26, 611, 0, 18, 18, nullptr, 0},
    {"BB_Label35", Label, 35, 610, 0, 0, 20, "BB_CBox26_0", 0},
    {"BB_CheckBox27", CheckBox, 27, 637, 0, 18, 18, nullptr, 0},
    {"BB_Label36", Label, 36, 636, 0, 0, 20, "BB_CBox27_0", 0},
    {"BB_CheckBox28", CheckBox, 28, 663, 0, 18, 18, nullptr, 0},
    {"BB_Label37", Label, 37, 662, 0, 0, 20, "BB_CBox28_0", 0},
    {"BB_Label8", Label, 8, 688, 0, 0, 20, "BB_Lab8_0", Bold | Underline},
    {"BB_Edit5", Edit, 5, 687, 0, 150, 22, nullptr, 0},
    {"BB_Label9", Label, 9, 688, 0, 0, 20, "BB_Lab9_0", Bold | Underline},
    {"BB_Edit6", Edit, 6, 687, 0, 200, 22, nullptr, 0},
    {"BB_CheckBox29", CheckBox, 29, 715, 0, 18, 18, nullptr, 0},
    {"BB_Label38", Label, 38, 714, 0, 600, 44, "BB_CBox29_0", Wrap},
    // lightning-rod page
    {"SS_Label1", Label, 1, 35, 0, 0, 20, "SS_Lab1_0", Title},
    {"SS_Label2", Label, 2, 35, 0, 0, 20, "SS_Lab2_0", Title},
    {"SS_Edit1", Edit, 1, 34, 0, 80, 22, nullptr, Title},
    {"SS_Label3", Label, 3, 90, 0, 0, 20, "SS_Lab3_0", 0},
    {"SS_Label4", Label, 4, 90, 0, 0, 20, "SS_Lab4_0", 0},
    {"SS_Edit3", Edit, 3, 89, 0, 150, 22, nullptr, 0},
    {"SS_Label5", Label, 5, 90, 0, 0, 20, "SS_Lab5_0", 0},
    {"SS_Edit4", Edit, 4, 89, 0, 150, 22, nullptr, 0},
    {"SS_Edit2", Edit, 2, 89, 0, 80, 22, nullptr, Hidden},
    {"SS_Label6", Label, 6, 116, 0, 0, 20, "SS_Lab6_0", 0},
    {"SS_Edit5", Edit, 5, 115, 0, 50, 22, nullptr, 0},
    {"SS_Label7", Label, 7, 116, 0, 0, 20, "SS_Lab7_0", 0},
    {"SS_Label8", Label, 8, 142, 0, 0, 20, "SS_Lab8_0", Bold | Underline},
    {"SS_Label9", Label, 9, 168, 0, 0, 20, "SS_Lab9_0", Underline},
    {"SS_CheckBox1", CheckBox, 1, 195, 0, 18, 18, nullptr, 0},
    {"SS_Label34", Label, 34, 194, 0, 0, 20, "SS_CBox1_0", 0},
    {"SS_CheckBox2", CheckBox, 2, 221, 0, 18, 18, nullptr, 0},
    {"SS_Label35", Label, 35, 220, 0, 0, 20, "SS_CBox2_0", 0},
    {"SS_CheckBox3", CheckBox, 3, 247, 0, 18, 18, nullptr, 0},
    {"SS_Label36", Label, 36, 246, 0, 0, 20, "SS_CBox3_0", 0},
    {"SS_CheckBox4", CheckBox, 4, 273, 0, 18, 18, nullptr, 0},
    {"SS_Label37", Label, 37, 272, 0, 0, 20, "SS_CBox4_0", 0},
    {"SS_CheckBox5", CheckBox, 5, 299, 0, 18, 18, nullptr, 0},
    {"SS_Label38", Label, 38, 298, 0, 0, 20, "SS_CBox5_0", 0},
    {"SS_CheckBox6", CheckBox, 6, 325, 0, 18, 18, nullptr, 0},
    {"SS_Label39", Label, 39, 324, 0, 0, 20, "SS_CBox6_0", 0},
    {"SS_CheckBox7", CheckBox, 7, 195, 0, 18, 18, nullptr, 0},
    {"SS_Label40", Label, 40, 194, 0, 0, 20, "SS_CBox7_0", 0},
    {"SS_CheckBox8", CheckBox, 8, 221, 0, 18, 18, nullptr, 0},
    {"SS_Label41", Label, 41, 220, 0, 0, 20, "SS_CBox8_0", 0},
    {"SS_CheckBox9", CheckBox, 9, 247, 0, 18, 18, nullptr, 0},
    {"SS_Label42", Label, 42, 246, 0, 300, 44, "SS_CBox9_0", Wrap},
    {"SS_Label10", Label, 10, 350, 0, 0, 20, "SS_Lab10_0", Underline},
    {"SS_Label17", Label, 17, 350, 0, 0, 20, "SS_Lab17_0", Underline},
    {"SS_CheckBox10", CheckBox, 10, 377, 0, 18, 18, nullptr, 0},
    {"SS_Label11", Label, 11, 376, 0, 0, 20, "SS_CBox10_0", 0},
    {"SS_Edit6", Edit, 6, 375, 0, 50, 22, nullptr, 0},
    {"SS_CheckBox11", CheckBox, 11, 403, 0, 18, 18, nullptr, 0},
    {"SS_Label12", Label, 12, 402, 0, 0, 20, "SS_CBox11_0", 0},
    {"SS_Edit7", Edit, 7, 401, 0, 50, 22, nullptr, 0},
    {"SS_CheckBox12", CheckBox, 12, 429, 0, 18, 18, nullptr, 0},
    {"SS_Label13", Label, 13, 428, 0, 0, 20, "SS_CBox12_0", 0},
    {"SS_Edit8", Edit, 8, 427, 0, 50, 22, nullptr, 0},
    {"SS_CheckBox13", CheckBox, 13, 455, 0, 18, 18, nullptr, 0},
    {"SS_Label14", Label, 14, 454, 0, 0, 20, "SS_CBox13_0", 0},
    {"SS_Edit9", Edit, 9, 453, 0, 50, 22, nullptr, 0},
    {"SS_CheckBox14", CheckBox, 14, 481, 0, 18, 18, nullptr, 0},
    {"SS_Label15", Label, 15, 480, 0, 0, 20, "SS_CBox14_0", 0},
    {"SS_Edit10", Edit, 10, 479, 0, 50, 22, nullptr, 0},
    {"SS_CheckBox15", CheckBox, 15, 507, 0, 18, 18, nullptr, 0},
    {"SS_Label16", Label, 16, 506, 0, 0, 20, "SS_CBox15_0", 0},
    {"SS_Edit11", Edit, 11, 505, 0, 50, 22, nullptr, 0},
    {"SS_CheckBox16", CheckBox, 16, 377, 0, 18, 18, nullptr, 0},
    {"SS_Label18", Label, 18, 376, 0, 0, 20, "SS_CBox16_0", 0},
    {"SS_Edit12", Edit, 12, 375, 0, 120, 22, nullptr, 0},
    {"SS_CheckBox17", CheckBox, 17, 403, 0, 18, 18, nullptr, 0},
    {"SS_Label19", Label, 19, 402, 0, 0, 20, "SS_CBox17_0", 0},
    {"SS_Edit13", Edit, 13, 401, 0, 120, 22, nullptr, 0},
    {"SS_CheckBox18", CheckBox, 18, 429, 0, 18, 18, nullptr, 0},
    {"SS_Label20", Label, 20, 428, 0, 0, 20, "SS_CBox18_0", 0},
    {"SS_Edit14", Edit, 14, 427, 0, 120, 22, nullptr, 0},
    {"SS_Label21", Label, 21, 532, 0, 0, 20, "SS_Lab21_0", Underline},
    {"SS_Label22", Label, 22, 558, 0, 0, 20, "SS_Lab22_0", 0},
    {"SS_Edit15", Edit, 15, 557, 0, 50, 22, nullptr, 0},
    {"SS_Label23", Label, 23, 558, 0, 0, 20, "SS_Lab23_0", 0},
    {"SS_Label26", Label, 26, 558, 0, 0, 20, "SS_Lab26_0", 0},
    {"SS_Edit17", Edit, 17, 557, 0, 50, 22, nullptr, 0},
    {"SS_Label30", Label, 30, 558, 0, 0, 20, "SS_Lab30_0", 0},
    {"SS_CheckBox19", CheckBox, 19, 585, 0, 18, 18, nullptr, 0},
    {"SS_Label43", Label, 43, 584, 0, 0, 20, "SS_CBox19_0", 0},
    {"SS_CheckBox20", CheckBox, 20, 611, 0, 18, 18, nullptr, 0},
    {"SS_Label44", Label, 44, 610, 0, 0, 20, "SS_CBox20_0", 0},
    {"SS_Label27", Label, 27, 610, 0, 0, 20, "SS_Lab27_0", 0},
    {"SS_Edit18", Edit, 18, 609, 0, 50, 22, nullptr, 0},
    {"SS_Label31", Label, 31, 610, 0, 0, 20, "SS_Lab31_0", 0},
    {"SS_Label24", Label, 24, 636, 0, 0, 20, "SS_Lab24_0", 0},
    {"SS_Edit16", Edit, 16, 635, 0, 50, 22, nullptr, 0},
    {"SS_Label25", Label, 25, 636, 0, 0, 20, "SS_Lab25_0", 0},
    {"SS_Label28", Label, 28, 636, 0, 0, 20, "SS_Lab28_0", 0},
    {"SS_Edit19", Edit, 19, 635, 0, 50, 22, nullptr, 0},
    {"SS_Label32", Label, 32, 636, 0, 0, 20, "SS_Lab32_0", 0},
    {"SS_CheckBox21", CheckBox, 21, 663, 0, 18, 18, nullptr, 0},
    {"SS_Label45", Label, 45, 662, 0, 0, 20, "SS_CBox21_0", 0},
    {"SS_CheckBox22", CheckBox, 22, 689, 0, 18, 18, nullptr, 0},
    {"SS_Label46", Label, 46, 688, 0, 0, 20, "SS_CBox22_0", 0},
    {"SS_CheckBox23", CheckBox, 23, 715, 0, 18, 18, nullptr, 0},
    {"SS_Label47", Label, 47, 714, 0, 0, 20, "SS_CBox23_0", 0},
    {"SS_CheckBox24", CheckBox, 24, 741, 0, 18, 18, nullptr, 0},
    {"SS_Label48", Label, 48, 740, 0, 0, 20, "SS_CBox24_0", 0},
    {"SS_Label29", Label, 29, 662, 0, 0, 20, "SS_Lab29_0", 0},
    {"SS_Edit20", Edit, 20, 661, 0, 50, 22, nullptr, 0},
    {"SS_Label33", Label, 33, 662, 0, 0, 20, "SS_Lab33_0", 0},
    // floor-plan page
    {"TT_Label1", Label, 1, 35, 0, 0, 20, "TT_Lab1_0", Bold},
    {"TT_Edit1", Edit, 1, 34, 0, 300, 22, nullptr, 0},
    {"TT_Label2", Label, 2, 75, 0, 0, 20, "TT_Lab2_0", 0},
};

constexpr int m = ReportPageMargin;

// The steps of the layout rules. Targets and sets are written with the page
// prefix left out: "L3,L6-15,E2" stands for OO_Label3, OO_Label6 .. OO_Label15, OO_Edit2.
enum class Op {
    Left,         // left = offset
    // With several targets they share one left edge, which makes a column. The anchor has to be
    // placed by an earlier step, since its current box is read.
    RightOf,      // left = right of anchor + offset
    // The offset is added, so a positive one moves the target to the right of the anchor's left
    // edge: 26 clears an 18 wide check box and leaves 8 before its text. A negative offset puts
    // the target further left than the anchor.
    LeftOf,       // left = left of anchor + offset
    AfterWidest,  // left = (left of anchor, or 0) + s + round(factor * s) + offset, s the widest of `set`
    Fit,          // the panel follows the largest right edge of `set`
    FitWidth,     // the same with the largest width
    Stretch,      // width = W - 2m - left
    Centre,       // left = round((W - width) / 2)
    CentrePair,   // targets a,b: a's left = round((W - (w(a) + w(b) + m)) / 2); b follows at + m
    CentreTitle,  // label 1, label 2 and edit 1 centred, 15 apart
};

// One instruction for LayoutPass. Targets and set may name several controls, while anchor stands
// for a single one, because just the first name it expands to is used. Fields an operation does
// not read keep their defaults.
struct LayoutStep
{
    Op op;
    const char *targets;
    // Null makes AfterWidest measure from the panel's left edge, and makes a title row step take
    // its offset as an absolute position.
    const char *anchor = nullptr;
    int offset = 0;
    const char *set = nullptr;
    // Extra share of the widest width, read by AfterWidest alone: 0.15 with a widest label of 200
    // adds 30 to the offset, and 0 adds nothing.
    double factor = 0;
};

// Starting row for the title on pages 0 to 2. It gives L1 and E1 positions that do not depend on
// the panel width, which the Fit steps need because they measure L1, and on the block page E1 too.
// CentreTitle moves the row to its final place at the end.
constexpr LayoutStep kTitleRow[] = {
    {Op::Left, "L1", nullptr, 2 * m},
    {Op::RightOf, "L2", "L1", 15},
    {Op::RightOf, "E1", "L2", 15},
};

// Fit comes after the steps that place its set and before Stretch, so on a fresh geometry the
// edits are measured at their table width of 300 and not at a width derived from the panel. L21,
// E12, E13 and E14 are outside the Fit set, so they have no influence on the panel width.
constexpr LayoutStep kObjectSteps[] = {
    {Op::Left, "L3,L4,L6-15,L20", nullptr, m},
    {Op::RightOf, "E2", "L3", 10},
    {Op::RightOf, "E3", "L4", 10},
    {Op::RightOf, "L5", "E3", 10},
    {Op::AfterWidest, "E4,E5", nullptr, m + 30, "L6,L7"},
    {Op::AfterWidest, "E6-11,E14", nullptr, m + 10, "L7-13,L20", 0.15},
    {Op::AfterWidest, "E12,E13", nullptr, m + 30, "L14,L15"},
    {Op::RightOf, "L21", "E14", 10},
    {Op::Fit, "", nullptr, 0, "L1,L5,E2,E4-11"},
    {Op::Stretch, "E2,E4-11"},
    {Op::CentreTitle, ""},
};

// L3 has no step here and starts the first row from its table position of 40. The second column
// begins at C18, past the widest text of the first: L10 stands at 3m, so C18 lands at 7m + s for a
// widest label s. L27-34 then hang on C18, and must be placed before Fit measures them.
constexpr LayoutStep kBlockSteps[] = {
    {Op::RightOf, "L4", "L3", 10},
    {Op::RightOf, "E3", "L4", 10},
    {Op::RightOf, "L5", "E3", 10},
    {Op::RightOf, "E4", "L5", 10},
    {Op::Left, "L6,L7,L8", nullptr, m},
    {Op::RightOf, "E5", "L8", 10},
    {Op::RightOf, "L9", "E5", 10},
    {Op::RightOf, "E6", "L9", 10},
    {Op::Left, "C1-17,C26-29", nullptr, 34},
    {Op::Left, "L10-26,L35-38", nullptr, 3 * m},
    {Op::AfterWidest, "C18-25", "L10", 4 * m, "L10-26"},
    {Op::LeftOf, "L27-34", "C18", 26},
    {Op::Fit, "", nullptr, 0, "L1,L27-34,L38,E1,E4,E6"},
    {Op::Stretch, "L27-34,L38"},
    {Op::CentreTitle, ""},
};

// Columns are built from left to right, each one resting on the one before: C1, its texts, C7, its
// texts, and lower down E6, then C16 and L18, then E12. Moving a step above the one that places
// its anchor would make it use a stale box. L42 is stretched before Fit, but it is not in the Fit
// set, so its panel-dependent width does not feed back into the panel width.
constexpr LayoutStep kLightningRodSteps[] = {
    {Op::Left, "L3", nullptr, 2 * m},
    {Op::RightOf, "L4", "L3", 10},
    {Op::RightOf, "E3", "L4", 10},
    {Op::RightOf, "L5", "E3", 10},
    {Op::RightOf, "E4", "L5", 10},
    {Op::Left, "L6", nullptr, 2 * m},
    {Op::RightOf, "E5", "L6", 10},
    {Op::RightOf, "L7", "E5", 10},
    {Op::Left, "L8", nullptr, m},
    {Op::Left, "L9,L10,L21", nullptr, 30},
    {Op::Left, "L22,L24", nullptr, 34},
    {Op::Left, "C1-6,C10-15,C19-24", nullptr, 34},
    {Op::LeftOf, "L11-16,L34-39,L43-48", "C1", 26},
    {Op::AfterWidest, "C7-9", "L34", 2 * m, "L34-39"},
    {Op::LeftOf, "L40-42", "C7", 26},
    {Op::AfterWidest, "E6-11", "L11", 50, "L11-16"},
    {Op::RightOf, "C16-18", "E6", 34},
    {Op::RightOf, "L18-20", "E6", 3 * m},
    {Op::LeftOf, "L17", "C16", -m},
    {Op::AfterWidest, "E12-14", "L18", 50, "L18-20"},
    {Op::AfterWidest, "E15,E16", "L22", 50, "L22,L24"},
    {Op::RightOf, "L23", "E15", 5},
    {Op::RightOf, "L25", "E16", 5},
    {Op::RightOf, "L26-29", "L25", m},
    {Op::AfterWidest, "E17-20", "L26", 50, "L26-29"},
    {Op::RightOf, "L30-33", "E17", m / 2},
    {Op::Stretch, "L42"},
    {Op::Fit, "", nullptr, 0, "L1,L30-33,L40,L41,E4,E12-14"},
    {Op::CentreTitle, ""},
};

// L2 is centred, so its right edge changes with the panel width. FitWidth therefore measures its
// width, which stays the same wherever the label stands.
constexpr LayoutStep kFloorPlanSteps[] = {
    {Op::CentrePair, "L1,E1"},
    {Op::Centre, "L2"},
    {Op::FitWidth, "", nullptr, 0, "L2"},
    {Op::Centre, "L2"},
};

// The spans point at tables with static storage and stay valid. An unknown kind gives an empty
// span, so no step runs.
std::span<const LayoutStep> StepsOf(int pageKind)
{
    switch (pageKind) {
    case 0: return kObjectSteps;
    case 1: return kBlockSteps;
    case 2: return kLightningRodSteps;
    case 3: return kFloorPlanSteps;
    default: return {};
    }
}

// "L3,L6-15,E2" with prefix "OO" -> OO_Label3, OO_Label6 .. OO_Label15, OO_Edit2.
QStringList Names(const QString &prefix, const char *list)
{
    // A null or empty list gives no names, which lets Fit and CentreTitle leave their targets
    // empty.
    QStringList names;
    if (!list)
        return names;
    for (const QString &part : QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QChar letter = part.at(0);
        // Any letter other than L or E is taken as a check box, so a mistyped letter in a table is
        // not reported.
        const QString kind = letter == QLatin1Char('L') ? QStringLiteral("_Label")
                             : letter == QLatin1Char('E') ? QStringLiteral("_Edit")
                                                          : QStringLiteral("_CheckBox");
        const QStringList range = part.mid(1).split(QLatin1Char('-'));
        // "L6-15" splits into 6 and 15 and yields ten names. "E2" has no second part, so first and
        // last are both 2 and the loop runs once. A range written backwards yields nothing.
        const int first = range.value(0).toInt();
        const int last = range.size() > 1 ? range.value(1).toInt() : first;
        for (int n = first; n <= last; ++n)
            names.append(prefix + kind + QString::number(n));
    }
    return names;
}

// The layout's fractional results pass through here: halved widths in the centring steps, the
// factor in AfterWidest and the 0.75 margin limit in Fit. The cast follows the rounding, so it
// does not cut a fraction off by itself.
int Round(double value)
{
    return int(RoundHalfEven(value));
}

void SetLeft(PageGeometry &g, const QString &name, int left)
{
    // Looked up with find, so a name without a box is skipped and no empty box is added to the
    // geometry, where GrowLabelsToTexts would later count it. moveLeft keeps the width;
    // QRect::setLeft would change it instead.
    auto it = g.boxes.find(name);
    if (it != g.boxes.end())
        it->moveLeft(left);
}

void SetWidth(PageGeometry &g, const QString &name, int width)
{
    auto it = g.boxes.find(name);
    // A stretched control that starts beyond W - 2m would get a negative width, so it is held at
    // 0. The left edge stays where it is.
    if (it != g.boxes.end())
        it->setWidth(std::max(0, width));
}

// An empty list gives 0, so AfterWidest without a set is reduced to base plus offset.
int Widest(const PageGeometry &g, const QStringList &names)
{
    int widest = 0;
    for (const QString &name : names)
        widest = std::max(widest, g.widthOf(name));
    return widest;
}

// Runs the page's steps once at the given width. If a fit step finds the width unsuitable, it
// starts the whole pass again at a new width and passes false for mayRefit, so there are at most
// two passes. The restart is needed because steps before the fit may already have used the old
// width. Returns the width finally used, which is also left in g.width.
int LayoutPass(int pageKind, int width, PageGeometry &g, bool mayRefit)
{
    const QString prefix = ReportPagePrefix(pageKind);
    const auto names = [&prefix](const char *list) { return Names(prefix, list); };
    const auto one = [&prefix](const char *list) { return Names(prefix, list).value(0); };
    g.width = width;
    // The floor-plan page, kind 3, has no title row of this form and places L1 and E1 with
    // CentrePair.
    if (pageKind <= 2) {
        for (const LayoutStep &step : kTitleRow) {
            const QString target = one(step.targets);
            auto it = g.boxes.find(target);
            // The title edit has top 34 in the table; here its top is put level with the two
            // labels at 35.
            if (it != g.boxes.end())
                it->moveTop(35);
            SetLeft(g, target, step.anchor ? g.right(one(step.anchor)) + step.offset : step.offset);
        }
    }
    for (const LayoutStep &step : StepsOf(pageKind)) {
        const QStringList targets = names(step.targets);
        switch (step.op) {
        case Op::Left:
            for (const QString &t : targets)
                SetLeft(g, t, step.offset);
            break;
        case Op::RightOf:
            for (const QString &t : targets)
                SetLeft(g, t, g.right(one(step.anchor)) + step.offset);
            break;
        case Op::LeftOf:
            for (const QString &t : targets)
                SetLeft(g, t, g.left(one(step.anchor)) + step.offset);
            break;
        case Op::AfterWidest: {
            const int s = Widest(g, names(step.set));
            // The same base and widest width serve the whole target list, so the targets line up
            // in one column. With no anchor, a widest width of 200, factor 0.15 and offset m + 10,
            // they land at 240 + m.
            const int base = step.anchor ? g.left(one(step.anchor)) : 0;
            for (const QString &t : targets)
                SetLeft(g, t, base + s + Round(step.factor * s) + step.offset);
            break;
        }
        case Op::Fit:
        case Op::FitWidth: {
            int reach = 0;
            for (const QString &name : names(step.set))
                reach = std::max(reach, step.op == Op::Fit ? g.right(name) : g.widthOf(name));
            // Too narrow: less than about three quarters of a margin is left beside the content.
            // Supposing m were 20 and reach 500, a width below 515 is replaced by 520.
            if (mayRefit && reach > width - Round(0.75 * m))
                return LayoutPass(pageKind, reach + m, g, false);
            // Too wide: more than two margins are left over. With the same figures a width above
            // 540 becomes 540, while 515 to 540 is kept. The gap between the two limits lets small
            // differences pass without a new width.
            if (mayRefit && reach < width - 2 * m)
                return LayoutPass(pageKind, reach + 2 * m, g, false);
            break;
        }
        case Op::Stretch:
            // The right edge ends at W - 2m, which is just within what Fit accepts. Laying out an
            // already stretched page again at its own width therefore does not shrink the panel.
            for (const QString &t : targets)
                SetWidth(g, t, width - 2 * m - g.left(t));
            break;
        case Op::Centre:
            for (const QString &t : targets)
                SetLeft(g, t, Round((width - g.widthOf(t)) / 2.0));
            break;
        case Op::CentrePair: {
            const QString a = targets.value(0), b = targets.value(1);
            // The pair is centred as one block, with m as the gap between the two. The second left
            // edge is computed after the first is set, since it reads the new right edge.
            SetLeft(g, a, Round((width - (g.widthOf(a) + g.widthOf(b) + m)) / 2.0));
            SetLeft(g, b, g.right(a) + m);
            break;
        }
        case Op::CentreTitle: {
            const QString l1 = one("L1"), l2 = one("L2"), e1 = one("E1");
            // The 30 is the two gaps of 15. With a panel of 700 and widths 200, 60 and 80, x is
            // 330, so the row starts at 165, continues at 380 and 455 and ends at 535, leaving 165
            // on the right as well.
            const int x = width - (g.widthOf(l1) + g.widthOf(l2) + g.widthOf(e1)) - 30;
            SetLeft(g, l1, Round(x / 2.0));
            SetLeft(g, l2, g.right(l1) + 15);
            SetLeft(g, e1, g.right(l2) + 15);
            break;
        }
        }
    }
    return width;
}

}

// Returns a view into the static table, so pointers to its elements stay valid after the call. An
// unknown page kind gives an empty view.
std::span<const ReportControlDesign> ReportPageControls(int pageKind)
{
    const QString prefix = ReportPagePrefix(pageKind);
    if (prefix.isEmpty())
        return {};
    const ReportControlDesign *begin = std::begin(kControls);
    // Skips to the page's first row, then runs on to the first row with another prefix. A row of
    // the same page placed after that point would not be found.
    while (begin != std::end(kControls) && begin->prefix() != prefix)
        ++begin;
    const ReportControlDesign *end = begin;
    while (end != std::end(kControls) && end->prefix() == prefix)
        ++end;
    return {begin, end};
}

// An index outside 0 to 3 gives an empty string, which ReportPageControls takes as no such page.
QString ReportPagePrefix(int pageKind)
{
    static const char *const prefixes[] = {"OO", "BB", "SS", "TT"};
    return pageKind >= 0 && pageKind <= 3 ? QString::fromLatin1(prefixes[pageKind]) : QString();
}

int PageGeometry::right(const QString &name) const
{
    const QRect box = boxes.value(name);
    // QRect::right() is left + width - 1, whereas this edge is one past the last pixel, so adding
    // an offset leaves exactly that many free pixels. A box at 10 with width 80 gives 90, and a
    // neighbour with offset 10 starts at 100. A name without a box gives 0, as a default QRect has
    // left 0 and width 0.
    return box.left() + box.width();
}

// Builds the starting boxes that the layout then moves. The panel width is not set here;
// LayoutPass does that.
PageGeometry DesignGeometry(int pageKind, const CaptionWidth &captionWidth)
{
    PageGeometry geometry;
    for (const ReportControlDesign &control : ReportPageControls(pageKind)) {
        // Rows with width 0 are labels sized by their caption. Without a measuring callback they
        // get width 0, and steps that rely on label widths then place their targets as if the text
        // took no room.
        const int width = control.width > 0 ? control.width : (captionWidth ? captionWidth(control) : 0);
        geometry.boxes.insert(QString::fromLatin1(control.name),
                              QRect(control.left, control.top, width, control.height));
    }
    return geometry;
}

// Moves the boxes in place and returns the fitted panel width, which can differ from startWidth in
// either direction. For an unknown page kind the geometry is left alone and its present width is
// returned. Vertical positions stay as they are, except for the title row.
int LayoutReportPage(int pageKind, int startWidth, PageGeometry &geometry)
{
    if (pageKind < 0 || pageKind > 3)
        return geometry.width;
    return LayoutPass(pageKind, startWidth, geometry, true);
}

// Works from top to bottom: a label that needs more height than it has is enlarged, and what
// starts below its old bottom edge moves down by one common amount. Labels are not made smaller.
// Pointers to the table rows are collected first so that they can be sorted without touching the
// table.
void GrowLabelsToTexts(int pageKind, PageGeometry &geometry, const CaptionHeight &captionHeight)
{
    constexpr int gap = 2;   // kept between a grown label and the control below it
    QList<const ReportControlDesign *> labels;
    for (const ReportControlDesign &control : ReportPageControls(pageKind))
        if (control.kind == ReportControlKind::Label)
            labels.append(&control);
    const auto topOf = [&geometry](const ReportControlDesign *control) {
        return geometry.boxes.value(QString::fromLatin1(control->name)).top();
    };
    // One sort is enough, because a shift moves everything below a certain line by the same amount
    // and so keeps the vertical order. Labels with equal tops stay in table order.
    std::stable_sort(labels.begin(), labels.end(),
                     [&](const auto *a, const auto *b) { return topOf(a) < topOf(b); });
    for (const ReportControlDesign *label : labels) {
        const QString name = QString::fromLatin1(label->name);
        // The reference stays usable through both loops below, as they change boxes but insert
        // none.
        QRect &box = geometry.boxes[name];
        const int needed = captionHeight ? captionHeight(*label, box.width()) : 0;
        if (needed <= box.height())
            continue;
        // Taken before the height changes, because it decides which boxes count as below. Controls
        // beside the label on its row start above this line and stay put.
        const int oldBottom = box.top() + box.height();
        box.setHeight(needed);
        int nextTop = std::numeric_limits<int>::max();
        for (auto it = geometry.boxes.cbegin(); it != geometry.boxes.cend(); ++it)
            if (it.key() != name && it.value().top() >= oldBottom)
                nextTop = std::min(nextTop, it.value().top());
        // A label at top 90 growing from 20 to 40, with the next control at 116, gives 90 + 40 + 2
        // - 116 = 16. If a second label on that row also needs 40, the next control is already at
        // 132 and the shift is 0, so a row makes room for its tallest label and not for the sum.
        const int shift = box.top() + needed + gap - nextTop;
        // Nothing lies below, or the free space already there takes up the growth.
        if (nextTop == std::numeric_limits<int>::max() || shift <= 0)
            continue;
        // The whole lower part moves together, which keeps the spacing within it and keeps check
        // boxes level with their texts.
        for (auto it = geometry.boxes.begin(); it != geometry.boxes.end(); ++it)
            if (it.key() != name && it.value().top() >= oldBottom)
                it.value().translate(0, shift);
    }
}

int CommentPanelWidth(int windowWidth)
{
    // The panel stays 4m narrower than the window until the window reaches 1000 + 4m; from there
    // on the width remains 1000.
    return std::min(windowWidth - 4 * m, 1000);
}
