#pragma once

#include "document/DocumentServices.h"

#include <QHash>

struct TResultsContext;
class ResultsView;

// The document's result decoding and result presentation services: keeps the
// current decoded result of every document, decodes stored result lines into
// it, writes their mark-up rows and drives each window's results view. The
// program installs one instance at start:
//     static ResultServices services;
//     SetDocumentServices(&services, &services, nullptr, nullptr);
class ResultServices : public ResultDecoding, public ResultPresentation
{
public:
    // Decoding
    void decodeResultRecord(StructureDocument &document, const QString &line, int protVer,
                            TStructItemData &item) override;
    QString resultCode(const StructureDocument &document) const override;
    int recordStatus(const StructureDocument &document, TVerdictRecord record) const override;

    // Presentation
    void writeResultMarkup(StructureDocument &document, TStructItemData &item) override;
    void refreshResults(StructureDocument &document) override;
    void countTableRows(StructureDocument &document) override;
    void layoutResultGrid(StructureDocument &document) override;
    void showItem(TfrmChildForm &window, StructTreeItem *item) override;
    QWidget *createResultsView(TfrmChildForm &window) override;
    void initialiseWindow(TfrmChildForm &window) override;

    // The current decoded result of a document (created empty on first use).
    TResultsContext &context(const StructureDocument &document);
    // The results view of a document's window, or none.
    static ResultsView *viewOf(const StructureDocument &document);

private:
    QHash<const StructureDocument *, std::shared_ptr<TResultsContext>> m_contexts;
};
