#pragma once

#include "common/FileProtData.h"
#include "common/InstrumentData.h"
#include "common/OperatorData.h"
#include "common/StructItem.h"
#include "common/results/ResultsData.h"
#include "document/AttachmentChanges.h"
#include "document/ItemVerdicts.h"
#include "document/StructureTree.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class TfrmChildForm;

// The data of one open document: its tree, identity, report header and page
// list, and the state of its file. The document window owns one; tests use it
// without a window. Field names are those of the document window.
class StructureDocument
{
public:
    explicit StructureDocument(TfrmChildForm *window = nullptr);

    TfrmChildForm *window() const { return m_window; }

    // Takes another instrument identity and announces it (identityChanged).
    void setInstrumentData(const TInstrumentData &identity);
    // The identity changed in place (e.g. read from a file): while this is the active
    // document, whatever shows the active document's identity shows the new one at once,
    // without waiting for the window to be activated again.
    void identityChanged() const;

    StructureTree tlTreeList;       // the structure tree
    StructureTree TemptlTreeList;   // hidden second tree, filled by the structure printout

    TInstrumentData InstrumentData;
    TOperatorData OperatorData;
    TFileProtData ProtData;
    TStructItemData NewItemData;    // build buffer of one item

    QString FileName;               // full path; for a new structure its default name
    bool HasFile = false;           // Save may overwrite FileName without asking
    bool Modified = false;
    bool SaveCancelled = false;
    bool Loading = false;
    bool Reloading = false;
    bool Downloaded = false;
    bool Imported = false;
    QString DownloadFileName;       // "#DownLoad<n>#" in the results folder
    QString ImportFileName;         // "#Import<n>#" in the results folder
    bool HasAttachments = false;
    // What moves and Delete did to the attachment files since the last save.
    AttachmentChanges FileChanges;
    std::int32_t NextItemID = -1;   // last item ID handed out
    // The current decoded result with the decoder's flag for unknown content.
    TResultsContext ResultsContext;
    TResultsData &ResultsData = ResultsContext.ResultsData;
    std::uint8_t &DataCorrupt = ResultsContext.DataCorrupt;
    // What the items' stored lines gave their statuses when last decoded.
    ItemVerdicts StatusVerdicts;
    QStringList NameHistory;
    QStringList RowLines;

    // Reading stopped on an error: the window shows what was read; saving it
    // over its source file asks first.
    bool ReadFailed = false;
    // Code page the document text is stored in ("windows-1252" unless the file says otherwise).
    QString CodePageName;

    // Axis-end ladders of the result graphs (fixed).
    static constexpr std::array<double, 11> HarmUScale{50, 100, 150, 200, 250, 400, 750, 1000, 1250, 1500, 2000};
    static constexpr std::array<double, 11> HarmIScale{0.1, 1, 2, 5, 10, 20, 50, 100, 200, 300, 500};
    static constexpr std::array<double, 12> SolarUScale{25, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
    static constexpr std::array<double, 6> SolarIScale{1, 5, 10, 15, 20, 25};
    static constexpr std::array<double, 12> SolarPScale{20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000};

private:
    TfrmChildForm *m_window;
};
