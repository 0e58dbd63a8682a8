#include "reports/prodata/ProReportUpkeep.h"

#include "reports/prodata/LastUsedValues.h"
#include "reports/prodata/ProtocolDataBuilder.h"
#include "reports/prodata/ReportControlValues.h"

void ProReportUpkeep::buildProtocolData(StructureDocument &document, StructTreeItem *item,
                                        StructTreeItem *changedConnection, const QString &code,
                                        const QString &mode, int number)
{
    BuildProtocolData(document, item, changedConnection, number, mode, code);
}

void ProReportUpkeep::resetProtocolData(StructTreeItem *item)
{
    ResetProtocolData(item);
}

void ProReportUpkeep::storeReportControlValue(StructureDocument &document, StructTreeItem *item, QWidget *control)
{
    StoreReportControlValue(&document, item, ReportControlValue::of(control));
}

void ProReportUpkeep::refreshProtocolDataBelow(StructureDocument &document, StructTreeItem *object)
{
    RefreshProtocolDataBelow(document, object);
}
