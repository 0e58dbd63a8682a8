#pragma once

#include "reports/engine/ReportLabel.h"

// The number of the page being printed, counted across every layout of a
// composite report.
class ReportPageNumber : public ReportLabel
{
public:
    explicit ReportPageNumber(const QString &name);

protected:
    QString printedText(const ReportRun &run) const override;
};
