#pragma once

class TfrmExport;
class TfrmMainForm;

// File > Export (the results table as delimited text) and the PV analysis
// command (the wide result table for the analysis workbook, which then opens in
// the user's spreadsheet program), both on the active document.
namespace ExportCommands {

void exportResults(TfrmMainForm &main, TfrmExport &formatDialog);
void pvAnalyse(TfrmMainForm &main);

}
