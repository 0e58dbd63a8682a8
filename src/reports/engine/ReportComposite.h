#pragma once

#include "reports/engine/ReportTrace.h"

#include <QList>

#include <functional>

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
    // Runs before every generation (a preview and each print make the pages anew).
    std::function<void()> Prepare;

    // Produces every page into the sink and returns what was produced.
    ReportTrace generate(PageSink &sink) const;
};
