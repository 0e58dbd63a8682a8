#pragma once

#include "app/commands/DocumentCommands.h"

class TfrmMainForm;

// Until the structure document plugs in its commands, New opens an empty document window.
class EmptyDocumentCommands : public DocumentCommands
{
public:
    explicit EmptyDocumentCommands(TfrmMainForm &mainForm) : m_mainForm(mainForm) {}

    void newStructure() override;

private:
    TfrmMainForm &m_mainForm;
};
