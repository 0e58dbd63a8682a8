#pragma once

#include "app/commands/DocumentActions.h"

class TfrmMainForm;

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

private:
    TfrmMainForm &m_main;
};
