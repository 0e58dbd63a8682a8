/*
 * Passes the structure document's upkeep calls on to the functions that build, reset, store and
 * refresh report data, and keeps no state of its own.
 */
#include "reports/prodata/ProReportUpkeep.h"

#include "document/StructTreeItem.h"

#include "reports/prodata/LastUsedValues.h"
#include "reports/prodata/ProtocolDataBuilder.h"
#include "reports/prodata/ReportControlValues.h"

void ProReportUpkeep::buildProtocolData(StructureDocument &document, StructTreeItem *item,
                                        StructTreeItem *changedConnection, const QString &code,
                                        const QString &mode, int number)
{
    // The order of arguments changes here: number and mode come before code. Code and mode are
    // both QString, so swapping them would still compile.
    BuildProtocolData(document, item, changedConnection, number, mode, code);
}

void ProReportUpkeep::resetProtocolData(StructTreeItem *item)
{
    ResetProtocolData(item);
}

void ProReportUpkeep::storeReportName(StructureDocument &, StructTreeItem *item)
{
    // The settings panel marks the document modified itself.
    if (item)
        StoreReportControlValue(nullptr, item, ReportControlValue::nameBox(item->itemData().Name));
}

void ProReportUpkeep::refreshProtocolDataBelow(StructureDocument &document, StructTreeItem *object)
{
    RefreshProtocolDataBelow(document, object);
}
