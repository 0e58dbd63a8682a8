#pragma once

#include "reports/engine/ReportTrace.h"

#include <QList>

class PageSink;
class ReportLayout;

// Several layouts printed as one document: each starts on a new page and the
// page numbers run on across them. A single report is a composite of one.
class ReportComposite
{
public:
    ReportComposite() = default;
    explicit ReportComposite(ReportLayout &layout) { Reports.append(&layout); }

    QList<ReportLayout *> Reports;   // not owned

    // Produces every page into the sink and returns what was produced.
    ReportTrace generate(PageSink &sink) const;
};
