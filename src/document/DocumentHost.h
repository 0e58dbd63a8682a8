#pragma once

#include "common/InstrumentData.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class StructTreeItem;
class TfrmChildForm;

// What the document windows and the file commands need of the main window.
// The shell implements it; the defaults do nothing (tests and tools use them).
class DocumentHost
{
public:
    virtual ~DocumentHost() = default;

    // CreateDocumentWindow(path, title): the factory of document windows. The
    // default makes a free-standing window with its FileName set.
    virtual TfrmChildForm *createDocumentWindow(const QString &path, const QString &title);
    // The active document window, or none.
    virtual TfrmChildForm *activeDocumentWindow() { return nullptr; }
    // Every open document window.
    virtual QList<TfrmChildForm *> documentWindows() const { return {}; }

    // NewStructureCounter += 1; returns the new value (names "New structure N").
    virtual int nextNewStructureNumber() { return ++m_newStructureCounter; }

    // The recent-file list, oldest first, newest last.
    virtual QStringList recentFiles() const { return m_recentFiles; }
    // Adds a name to the recent files: appended unless it is the newest entry already.
    virtual void addRecentFile(const QString &path);

    // A name the Save As dialog turns down: true after the person was told why.
    using SaveNameRefusal = std::function<bool(const QString &path)>;
    // The Save As dialog: the chosen path, or none when it was cancelled. A name that
    // `refused` turns down is not taken, and the dialog asks for another, before it asks
    // whether to replace the file of that name.
    virtual std::optional<QString> askSaveFileName(const QString &proposedPath, const SaveNameRefusal &refused = {});

    // UpdateActionStates.
    virtual void updateActionStates() {}
    // EnableChildItemActions for the item (none: every add action off).
    virtual void enableChildItemActions(StructTreeItem *) {}
    // A document window closed (DocumentCount -= 1 and what follows).
    virtual void documentWindowClosed(TfrmChildForm *) {}

    // The instrument-data dialog shows an identity; none empties its fields.
    virtual void showInstrumentIdentity(const TInstrumentData *) {}

    // The Import command for a transfer log handed over by Open.
    virtual void importFile(const QString &) {}

    // The name new items of a type get before their number (structure-names
    // dialog); the default is the type's label text.
    virtual QString itemTypeName(int type) const;

    // The current language name (the delete question orders its text by it).
    virtual QString languageName() const { return QString(); }

    // ImportCounter += 1; returns the new value (temporary names "#Import<n>#").
    virtual int nextImportNumber() { return ++m_importCounter; }
    // The identity of the last connected instrument, which an imported transfer log updates.
    virtual TInstrumentData &connectedInstrument() { return m_connectedInstrument; }
    // The text a result mark-up row names its result with: its first run when the row
    // is a name row ("N"), else empty.
    virtual QString nameRowText(const QString &) const { return QString(); }

private:
    int m_newStructureCounter = 0;
    QStringList m_recentFiles;
    int m_importCounter = 0;
    TInstrumentData m_connectedInstrument;
};

// The host in use by document windows; never null (a do-nothing host by default).
DocumentHost &Host();
// Installs the main window's host; null restores the default. Not owned.
void SetDocumentHost(DocumentHost *host);
