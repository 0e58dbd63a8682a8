#pragma once

#include "results/table/RowFacts.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class StructTreeItem;
class StructureDocument;
class NumberedTexts;
struct TStructItemData;
struct TResultText;

// The row model of a document's results table: numbers the measurement items
// below the selected tree item (each gets the table row of its header), counts
// the table rows for the detail level, and collects the mark-up rows of one
// table row for the renderer, the light report and the copy command.
//
// The items are kept in row order while they are numbered, so finding the
// owner of a row never walks the tree. Removing items from the tree empties
// the table until it is numbered again.
class ResultsTable : public QObject
{
    Q_OBJECT
public:
    explicit ResultsTable(StructureDocument &document, QObject *parent = nullptr);

    StructureDocument &document() const { return m_document; }

    int NumberedItems = 0;     // measurement items numbered by the last numbering
    int TableRowCount = 0;     // table rows below the title row (CountTableRows)
    int NextTableRow = 1;      // next row handed out while numbering
    bool ShowSub = true;       // "SUB Items": list the measurement items of sub-items too

    // Sets TableRow to 0 on every item of `source` and empties this table.
    void ResetRowNumbers(StructureDocument &source);
    void ResetRowNumbers() { ResetRowNumbers(m_document); }
    // Numbers the measurement items of `item` (the item itself when it is one).
    void NumberResultRows(StructTreeItem *item, int level);
    // Full renumbering of the selection: reset, NextTableRow 1, number, count.
    void Renumber(StructTreeItem *selected, int level);
    int CountTableRows(int level);

    // The mark-up rows of table row `row` (1 = first row below the title),
    // also left in the document's RowLines.
    QStringList CollectTableRow(int row, int level) const;

    // The measurement item whose rows table row `row` shows, or none.
    StructTreeItem *ItemOfRow(int row) const;
    // Whether table row `row` is an item's header row (number, path, status, date).
    bool IsHeaderRow(int row) const;
    // The numbered items in row order.
    const QList<StructTreeItem *> &NumberedItemList() const { return m_rowOrder; }

    // What the table knows of an item's stored rows, learnt once per version of
    // its row list (numbering, collecting and the layout all read it).
    const ItemRowFacts &factsOf(const StructTreeItem *item) const;

    // Number of "#L1" rows (measurement blocks) of an item's mark-up rows.
    static int BlockCountOf(const TStructItemData &data);
    // Table rows an item takes at the level.
    static int SpanOf(const TStructItemData &data, int level);
    // Printed lines of collected rows at the level (0 when the row prints nothing).
    static int CountRowLines(const QStringList &rows, int level, const NumberedTexts *texts = nullptr);
    // Calls `line` once for every printed line of collected rows, with the
    // attributes its row ends in (its font): the number and path share the
    // first line, a date row takes one, and every text row the level shows one.
    static void ForEachPrintedLine(const QStringList &rows, int level, const NumberedTexts *texts,
                                   const std::function<void(const RowFont &font)> &line);
    // The short path of an item's ancestors: "A / ... / E / F", each name cut
    // to its displayed start.
    static QString ShortItemPathText(const StructTreeItem *item);
    // The deepest tree level below the item; `current` when it has no children.
    static int DeepestLevel(const StructTreeItem *item, int current = 0);

signals:
    // The numbering was dropped because items left the tree.
    void invalidated();

private:
    int indexOfRow(int row) const;  // index in the row order of the owner of `row`, or -1
    void numberItem(StructTreeItem *item, int level);
    void numberChildren(StructTreeItem *item, int level);
    void setFirstChildBands(StructTreeItem *item, TStructItemData &child);
    void clear();
    void forgetItems();
    void watchTree();

    StructureDocument &m_document;
    QList<StructTreeItem *> m_rowOrder;
    mutable QHash<const StructTreeItem *, ItemRowFacts> m_facts;
    mutable ItemRowFacts m_lastFacts;
    mutable KnownRowFacts m_knownRows;
    mutable SharedFactLists m_factLists;
};
