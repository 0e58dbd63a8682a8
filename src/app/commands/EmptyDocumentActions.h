#pragma once

#include "app/commands/DocumentActions.h"

class TfrmMainForm;

// Until the structure document plugs in its commands, New opens an empty document window.
class EmptyDocumentActions : public DocumentActions
{
public:
    explicit EmptyDocumentActions(TfrmMainForm &mainForm) : m_mainForm(mainForm) {}

    void newStructure() override;

private:
    TfrmMainForm &m_mainForm;
};
