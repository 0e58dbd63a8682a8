#pragma once

#include <QString>

// The files of the PV analysis: the wide result table that the analysis
// workbook reads, named by the kind of PV measurement, and the workbook.
namespace PvAnalysis {

inline constexpr int PvFunctionCode = 66;
inline constexpr int PanelMeasurement = 0;
inline constexpr int CurveMeasurement = 4;

// "IV_Analyse.txt" for an I-U curve, "Panel_Analyse.txt" for a panel
// measurement, empty for any other PV sub-function.
QString TableFileName(int pvSubFunction);

// The analysis workbook beside the program's read-only data.
inline constexpr const char *WorkbookFileName = "KV_PVAnalyse.xls";

}
