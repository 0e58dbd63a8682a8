#pragma once

#include "document/DocumentHost.h"

class TfrmMainForm;

// The main window's side of the structure document: the window factory, the counters,
// the recent files, the Save As dialog and the enabled states.
class ShellDocumentHost : public DocumentHost
{
public:
    explicit ShellDocumentHost(TfrmMainForm &mainForm) : m_main(mainForm) {}

    TfrmChildForm *createDocumentWindow(const QString &path, const QString &title) override;
    TfrmChildForm *activeDocumentWindow() override;
    QList<TfrmChildForm *> documentWindows() const override;
    int nextNewStructureNumber() override;
    QStringList recentFiles() const override;
    void addRecentFile(const QString &path) override;
    std::optional<QString> askSaveFileName(const QString &proposedPath, const SaveNameRefusal &refused) override;
    void updateActionStates() override;
    void enableChildItemActions(StructTreeItem *item) override;
    QString languageName() const override;
    void importFile(const QString &path) override;
    int nextImportNumber() override;
    TInstrumentData &connectedInstrument() override;
    QString nameRowText(const QString &row) const override;
    void showInstrumentIdentity(const TInstrumentData *data) override;

private:
    TfrmMainForm &m_main;
};
