#pragma once

#include "common/ProtocolData.h"
#include "document/StructureDocument.h"

#include <QList>
#include <QPair>
#include <QStringList>

// Builds structure trees for the report data tests: items are added straight
// to the tree (no upkeep runs), measurements as result items with stored lines.
class ProDataTree
{
public:
    explicit ProDataTree(StructureDocument &document);

    StructTreeItem *root() const { return m_root; }
    StructTreeItem *add(StructTreeItem *parent, int type, const QString &name);
    // A result item (type 23) below `parent` holding the stored lines.
    StructTreeItem *measure(StructTreeItem *parent, const QStringList &lines);

private:
    StructureDocument &m_document;
    StructTreeItem *m_root;
};

// The installation used by most tests, after AssignMissingItemIds:
//   Obj
//   +- B1            (own insulation measurement)
//   |  +- F1         (insulation, continuity, line and loop tests)
//   |  |  +- C1      (connection: continuity)
//   |  |  +- F1.1    (fuse below a fuse)
//   |  +- R1         (RCD tests)
//   |  +- F2         (line and loop tests naming different fuses)
//   +- M1
//   |  +- E1         (earthing: earth resistances)
//   +- LR
//      +- El1        (electrode: earth loop and earth resistance)
//   Other            (a second Object)
struct Installation
{
    explicit Installation(StructureDocument &document);

    ProDataTree tree;
    StructTreeItem *object, *block, *fuse, *connection, *subFuse, *rcd, *fuse2, *mpe, *earthing, *rod,
        *electrode, *otherObject;
    StructTreeItem *fuseLoopResult;  // F1's result item holding the line and loop tests
};

// Stored lines of the installation, by what they measure.
namespace Lines {
// Insulation L-N, L-PE, N-PE of one test of the three conductor pairs.
QString insulation(const QString &rln, const QString &rlpe, const QString &rnpe);
}

// Removes every remembered report value of the settings key.
void ForgetLastUsedValues();

// A report table row of `kind` with every cell holding `text`.
template <typename Row>
Row FilledRow(int kind, const QString &text, int itemIndex = 0)
{
    Row row;
    row.RowKind = std::uint8_t(kind);
    row.ItemIndex = itemIndex;
    row.Cells.fill(text);
    return row;
}

// Makes the page list of `list` exactly these pages, each a page kind and the
// show index of its item.
void SetReportPages(TFileProtData &list, const QList<QPair<int, int>> &kindAndItem);
