#pragma once

#include <QString>

#include <functional>

class ReportBand;
class ReportImage;
class ReportLabel;
class ReportLayout;
class ReportPageNumber;
class ReportRun;
class StructureDocument;

// What every PRO print form shares: the document being printed and the way
// its report header (operator and test-site lines, logo, their fonts) is
// copied into a layout before each run.
struct ProPrintContext
{
    StructureDocument *Document = nullptr;
    std::function<void(ReportLayout &, ReportRun &)> FillHeader;
};

// The page header band of the PRO print forms: operator and test-site blocks,
// page number and logo on light grey, with a rule along its bottom edge.
struct ProPageHeader
{
    ReportBand *band = nullptr;
    ReportLabel *qrlOperator = nullptr;
    ReportLabel *qrlTestSite = nullptr;
    ReportLabel *qrlPage = nullptr;
    ReportPageNumber *pageNumber = nullptr;
    ReportImage *imQRLogo = nullptr;
};

// Sets the page (A4 landscape, 10 mm margins, framed) and adds the page header.
ProPageHeader AddProPageHeader(ReportLayout &layout, const QString &bandName, const QString &pageNumberName);
