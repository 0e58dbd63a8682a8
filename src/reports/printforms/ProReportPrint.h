#pragma once

#include "reports/engine/ReportComposite.h"
#include "reports/printforms/CommentPrintForm.h"
#include "reports/printforms/FormPagePrint.h"
#include "reports/printforms/ProPageHeader.h"
#include "reports/printforms/TablePrintForm.h"

#include <memory>
#include <vector>

class TfrmProtocols;

// The print forms of the PRO report, made once from the report window's
// screen pages, and the composite report of a document's page list.
class ProReportPrint
{
public:
    explicit ProReportPrint(const TfrmProtocols &window);

    ProPrintContext Context;

    // One layout run per page of the list, in its order; every entry's print
    // flags are set anew so each page prints once per report. A table page
    // without rows of its table adds nothing.
    ReportComposite compose(StructureDocument &document);

    FormPagePrint *formPage(int pageKind) const;
    TablePrintForm *tableForm(ReportTable table) const;
    CommentPrintForm *commentForm(int commentPage) const;

private:
    // Sets every entry's print flags for one generation; with `layouts`, lists the runs.
    void markPagesToPrint(StructureDocument &document, QList<ReportLayout *> *layouts) const;

    std::vector<std::unique_ptr<FormPagePrint>> m_formPages;   // by page kind 0..3
    std::vector<std::unique_ptr<TablePrintForm>> m_tables;     // fuse, RCD, lightning rod
    std::vector<std::unique_ptr<CommentPrintForm>> m_comments; // comment pages 0..4
};
