#pragma once

#include "app/commands/DocumentActions.h"

#include <QPointer>

class StructTreeItem;
class TfrmInstallation;
class TfrmMainForm;
class TfrmStructNames;
class QWidget;

// The main window's file commands carried out by the structure document.
class StructureDocumentActions : public DocumentActions
{
public:
    explicit StructureDocumentActions(TfrmMainForm &mainForm) : m_main(mainForm) {}

    void newStructure() override;
    void open() override;
    void openFile(const QString &path) override;
    void save() override;
    void saveAs() override;
    void close() override;
    void import() override;
    void clearStructureNames() override;
    void addItem(int type) override;
    void addAllMainBondingConductors() override;
    void deleteItem() override;
    void redefineAll() override;
    void structureNames() override;
    void installationNames() override;
    void createStartupWindows() override;
    // The installation-names dialog, created in its place of the start-up order.
    QWidget *createInstallationDialog(QWidget *parent);

private:
    // Adds an item of the type below the active document's selection (as the add commands do).
    StructTreeItem *addToActiveDocument(int type);
    void showAdded(StructTreeItem *item);

    TfrmMainForm &m_main;
    QPointer<TfrmStructNames> m_structNames;
    QPointer<TfrmInstallation> m_installation;
};
