#pragma once

#include <QMenu>

#include <span>

class StructureDocument;

// The type menu pmType of a document window (also the drop-down of the type
// button beside the name box): one entry per item type, the entry's Tag (its
// data) being the type it sets.
struct TypeMenuEntry
{
    const char *name;
    int tag;                 // the item type set; 0 for the spare entries
    const char *captionKey;  // none for the spare entries, which show `spareCaption`
    const char *spareCaption;
    bool visible;
    bool refreshesResults;   // the entry's handler refreshes the results view afterwards
};
std::span<const TypeMenuEntry> typeMenuTable();

// The caption key of the first entry that sets `type`; none when no entry does.
const char *TypeCaptionKey(int type);

class ItemTypeMenu : public QMenu
{
    Q_OBJECT
public:
    ItemTypeMenu(StructureDocument &document, QWidget *parent);

    // pmTypePopup: enables exactly the entries the selected item may take.
    void enableEntries();

signals:
    // The selected item took a new type.
    void typeApplied();

private:
    // The pictures are set when the menu first opens: most windows never open it, and
    // the first window of a run would otherwise read every type's picture file.
    void showIcons();
    void applyEntry(const TypeMenuEntry &entry);

    StructureDocument &m_document;
    bool m_iconsShown = false;
};
