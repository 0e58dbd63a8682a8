#pragma once

#include <functional>
#include <memory>

class ProReportPrint;
class TfrmHeader;
class TfrmProtocols;

// The report window's print preview: the whole page list as one composite
// report, printed from the preview. The window is disabled while it shows.
void ShowProReportPreview(TfrmProtocols &window, ProReportPrint &print);

// Makes the PRO print forms from the laid-out report window, has them copy
// the report header (texts, fonts, logo) from the header dialog before each
// run, and ties the window's preview command to them.
std::unique_ptr<ProReportPrint> InstallProReportPrinting(TfrmProtocols &window,
                                                         std::function<TfrmHeader *()> header);
