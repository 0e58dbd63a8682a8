#pragma once

#include <QString>

// Commands of the main window whose work belongs to the instrument link; this base does nothing.
class LinkActions
{
public:
    virtual ~LinkActions() = default;

    virtual void download() {}
    virtual void sendStructure() {}
    virtual void instrumentData() {}
    virtual void pvModules() {}
    // Shows the COM port dialog; true when it was confirmed and the port settings applied.
    virtual bool comPort() { return false; }
    // One of the two service-mode words of the command line (never opened as a document).
    virtual bool isServiceWord(const QString &) const { return false; }
};
