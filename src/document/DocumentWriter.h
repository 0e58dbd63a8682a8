#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

class StructureDocument;
class StructTreeItem;

// The text of a document file as WriteDocument produces it (version 3).
// Items are numbered 1..N-1 in tree order; the document itself is not changed
// (the caller applies the new numbers once the file is safely written).
class DocumentWriter
{
public:
    struct Output
    {
        QByteArray bytes;                       // in the document's code page, CR LF lines
        QList<StructTreeItem *> itemsInOrder;   // items after the root; new ID = index + 1
    };

    static Output write(StructureDocument &document);

    // Sets every item's ID to its new number (after a successful save).
    static void applyNewIds(const Output &output);
};
