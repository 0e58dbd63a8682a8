#pragma once

#include <QString>

class QWidget;
class StructureDocument;
class StructTreeItem;
class TfrmChildForm;
struct TStructItemData;

// What the structure document needs of the result decoding, the result
// presentation, the graphs and the reports. Each service has a do-nothing
// default; the program installs the real ones at start (SetDocumentServices).

class ResultDecoding
{
public:
    virtual ~ResultDecoding() = default;
    // DecodeResultRecord: decodes one stored result line into the document's
    // ResultsContext (ResultsData, DataCorrupt; its VariantName is already set
    // from the document's instrument). A line that is empty or does not begin
    // with "F" changes nothing. The default only takes the function code.
    virtual void decodeResultRecord(StructureDocument &document, const QString &line, int protVer,
                                    TStructItemData &item);
};

// Decodes one stored line of an item through the installed decoder and
// returns the decoded function code text (TResultsData.Code).
QString DecodeStoredLine(StructureDocument &document, const QString &line, int protVer, TStructItemData &item);

class ResultPresentation
{
public:
    virtual ~ResultPresentation() = default;
    // WriteResultMarkup: appends the current result's mark-up rows to item.ResText.
    virtual void writeResultMarkup(StructureDocument &, TStructItemData &) {}
    // RefreshResults: statuses, row numbers, row count and grid layout.
    virtual void refreshResults(StructureDocument &) {}
    // CountTableRows and LayoutResultGrid("A") for the document's detail level.
    virtual void countTableRows(StructureDocument &) {}
    virtual void layoutResultGrid(StructureDocument &) {}
    // tlTreeListChanging: show the item in the settings panel and its result rows.
    virtual void showItem(TfrmChildForm &, StructTreeItem *) {}
    // The results area of a new document window (grid and level choice); none: a placeholder.
    virtual QWidget *createResultsView(TfrmChildForm &) { return nullptr; }
    // FormCreate work of the results side (ResetTextAttributes, LoadViewState).
    virtual void initialiseWindow(TfrmChildForm &) {}
};

class GraphParsing
{
public:
    virtual ~GraphParsing() = default;
    virtual void parseGraphString(TStructItemData &) {}
    virtual void parseHvGraphString(TStructItemData &) {}
};

class ReportUpkeep
{
public:
    virtual ~ReportUpkeep() = default;
    // BuildProtocolData(document, item, second item or none, code text, "Create"/"Update", number).
    virtual void buildProtocolData(StructureDocument &, StructTreeItem *, StructTreeItem *,
                                   const QString &, const QString &, int) {}
    // ResetProtocolData: clears the report data of a new item by its type.
    virtual void resetProtocolData(StructTreeItem *) {}
    // Loads the floor-plan picture file into the report window (after every read).
    virtual void loadFloorPlanPicture(const QString &) {}
    // StoreReportControlValue for the name box: the item's new name into the report data
    // that show it.
    virtual void storeReportName(StructureDocument &, StructTreeItem *) {}
    // RefreshProtocolDataBelow: renews ("Update") the report data of the items under `owner`.
    virtual void refreshProtocolDataBelow(StructureDocument &, StructTreeItem *) {}
    // RefreshProtocolDataBelow_<block> for one national block ("DE", "SINA", "PV", "HD384",
    // "KEHE", "REBT", "NCIC", "RS").
    virtual void refreshNationalDataBelow(StructureDocument &, StructTreeItem *, const QString &) {}
};

struct DocumentServices
{
    ResultDecoding *decoding;
    ResultPresentation *presentation;
    GraphParsing *graphs;
    ReportUpkeep *reports;
};

// The services in use; never null.
const DocumentServices &Services();
// Installs services; a null pointer restores that service's default. Not owned.
void SetDocumentServices(ResultDecoding *decoding, ResultPresentation *presentation,
                         GraphParsing *graphs, ReportUpkeep *reports);
