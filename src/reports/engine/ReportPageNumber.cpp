/*
 * Draws the run's current page number in place of the caption; the "0" only gives the auto-sized
 * label its initial size.
 */
#include "reports/engine/ReportPageNumber.h"

#include "reports/engine/ReportRun.h"

ReportPageNumber::ReportPageNumber(const QString &name) : ReportLabel(name, QStringLiteral("0"))
{
}

QString ReportPageNumber::printedText(const ReportRun &run) const
{
    return QString::number(run.pageNumber());
}
