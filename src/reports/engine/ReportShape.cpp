/*
 * Fills the element's rectangle at its place on the page.
 */
#include "reports/engine/ReportShape.h"

#include "reports/engine/ReportRun.h"

void ReportShape::print(ReportRun &run, const QPointF &bandOrigin)
{
    run.fillRect(rect().translated(bandOrigin), Brush);
}
