#pragma once

#include "app/commands/DocumentWindowBridge.h"

// Reads what the shell needs of the structure document's window.
class ChildFormBridge : public DocumentWindowBridge
{
public:
    void prepareNewWindow(TfrmChildForm &window, const QString &path) override;
    QString fileName(const TfrmChildForm &window) const override;
    ActiveDocumentState describe(TfrmChildForm &window) const override;
    void setSiblingMoveMode(TfrmChildForm &window, bool on) override;
};
