#pragma once

#include "document/DocumentServices.h"

// The report data kept in step with the structure: what the structure document
// calls when items are added, deleted, moved and renamed.
class ProReportUpkeep : public ReportUpkeep
{
public:
    void buildProtocolData(StructureDocument &document, StructTreeItem *item, StructTreeItem *changedConnection,
                           const QString &code, const QString &mode, int number) override;
    void resetProtocolData(StructTreeItem *item) override;
    void storeReportName(StructureDocument &document, StructTreeItem *item) override;
    void refreshProtocolDataBelow(StructureDocument &document, StructTreeItem *object) override;
    // National report blocks are not filled by this program: nothing changes.
    void refreshNationalDataBelow(StructureDocument &, StructTreeItem *, const QString &) override {}
};
