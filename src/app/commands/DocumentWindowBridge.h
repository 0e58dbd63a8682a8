#pragma once

#include "app/ActionStateRules.h"

#include <QString>

class QWidget;
class TfrmChildForm;

// How the shell creates a document window and reads what it needs of it. The document
// side overrides this when its window carries the data; this base keeps the file name as
// a property of the window and reports an empty tree.
class DocumentWindowBridge
{
public:
    virtual ~DocumentWindowBridge() = default;

    virtual TfrmChildForm *createWindow();
    // Sets the new window's FileName, creates its comment-page lists and clears its
    // DataCorrupt and Loading flags.
    virtual void prepareNewWindow(TfrmChildForm &window, const QString &path);
    virtual QString fileName(const TfrmChildForm &window) const;
    // Width of the structure tree's vertical scroll bar.
    virtual int treeScrollBarWidth(const TfrmChildForm &) const { return 17; }
    // What the enable rules need of the window (exists is set by the caller).
    virtual ActiveDocumentState describe(TfrmChildForm &) const { return {}; }
    // Applies the Move Up/Down toggle to the window's tree.
    virtual void setSiblingMoveMode(TfrmChildForm &, bool) {}
};
