/*
 * Default bridge that stores the path in a dynamic property of the window, so the window class
 * needs no member for it.
 */
#include "app/commands/DocumentWindowBridge.h"

#include "document/ChildForm.h"

namespace {
const char *const FileNameProperty = "FileName";
}

TfrmChildForm *DocumentWindowBridge::createWindow()
{
    return new TfrmChildForm();
}

void DocumentWindowBridge::prepareNewWindow(TfrmChildForm &window, const QString &path)
{
    window.setProperty(FileNameProperty, path);
}

QString DocumentWindowBridge::fileName(const TfrmChildForm &window) const
{
    // Before prepareNewWindow sets it, this gives an empty string.
    return window.property(FileNameProperty).toString();
}
