#pragma once

#include <QString>

// Commands of the main window whose work belongs to the structure document. The shell
// calls them from its menus and tool buttons; this base does nothing, and the document's
// adapter overrides what it offers.
class DocumentActions
{
public:
    virtual ~DocumentActions() = default;

    virtual void newStructure() {}
    virtual void open() {}
    virtual void openFile(const QString &) {}      // a recent-file entry or the command line
    virtual void save() {}
    virtual void saveAs() {}
    virtual void close() {}
    virtual void import() {}
    virtual void addItem(int) {}                   // the item type of the entry or button
    virtual void addAllMainBondingConductors() {}
    virtual void deleteItem() {}
    virtual void redefineAll() {}
    virtual void structureNames() {}
    virtual void installationNames() {}
    // ClearStructureNamesReg: empties the per-type item names in the settings store, so
    // that the next start writes them in the language chosen during this run.
    virtual void clearStructureNames() {}
    // Creates the windows of the document side that live for the whole run.
    virtual void createStartupWindows() {}
};
