#pragma once

#include "document/DocumentServices.h"

class ResultsView;

// The document's result decoding and result presentation services: decodes
// stored result lines into the document's current result, writes their
// mark-up rows and drives each window's results view. The
// program installs one instance at start:
//     static ResultServices services;
//     SetDocumentServices(&services, &services, nullptr, nullptr);
class ResultServices : public ResultDecoding, public ResultPresentation
{
public:
    // Decoding
    void decodeResultRecord(StructureDocument &document, const QString &line, int protVer,
                            TStructItemData &item) override;

    // Presentation
    void writeResultMarkup(StructureDocument &document, TStructItemData &item) override;
    void refreshResults(StructureDocument &document) override;
    void countTableRows(StructureDocument &document) override;
    void layoutResultGrid(StructureDocument &document) override;
    void showItem(TfrmChildForm &window, StructTreeItem *item) override;
    QWidget *createResultsView(TfrmChildForm &window) override;
    void initialiseWindow(TfrmChildForm &window) override;

    // The results view of a document's window, or none.
    static ResultsView *viewOf(const StructureDocument &document);
};
