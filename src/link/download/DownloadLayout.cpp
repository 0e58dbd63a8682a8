/*
 * Turns records with address lines into a linked tree in three steps that must run in this order.
 * StructureNodes derives the distinct addresses and adds missing parents, LinkStructureNodes gives
 * IDs, parents and previous siblings, and AddResultNodes hangs the records under the nodes, using
 * those IDs. Links are plain numbers in PID and BID, so the node list may grow without breaking
 * them.
 */
#include "link/download/DownloadLayout.h"

#include "link/download/AddressFields.h"

#include <algorithm>
#include <array>
#include <optional>

namespace DownloadLayout {

namespace {

constexpr int FirstResultId = 5000;

// The numbers of levels 1 to `level` - 1 agree and every level from `level` down is 0.
bool IsParentAt(const TItem_PELOV &candidate, const TItem_PELOV &child, int level, int maxLevel)
{
    // For a child numbered 2,1,3,0 at level 3 the parent must read 2,1,0,0.
    for (int k = 1; k <= maxLevel; ++k) {
        const int expected = k < level ? child.levelNo(k) : 0;
        if (candidate.levelNo(k) != expected)
            return false;
    }
    return true;
}

const TItem_PELOV *FindParentAt(const QList<TItem_PELOV> &nodes, const TItem_PELOV &child, int level, int maxLevel)
{
    for (const TItem_PELOV &node : nodes) {
        if (IsParentAt(node, child, level, maxLevel))
            return &node;
    }
    return nullptr;
}

// One pass over the nodes present when it starts: a node that `needsParent`
// selects and whose parent at `childLevel` - 1 is missing gets one.
template <typename Predicate>
void AddMissingParents(QList<TItem_PELOV> &nodes, int childLevel, int maxLevel, bool typedParents,
                       Predicate needsParent)
{
    // Parents appended in this pass are not visited themselves, but FindParentAt already sees
    // them, so two orphans with the same numbers above share one new parent.
    const qsizetype present = nodes.size();
    for (qsizetype i = 0; i < present; ++i) {
        // A copy, not a reference, because append() may move the list's storage while the child is
        // still in use.
        const TItem_PELOV child = nodes.at(i);
        if (!needsParent(child) || FindParentAt(nodes, child, childLevel, maxLevel))
            continue;
        TItem_PELOV parent;
        for (int k = 1; k < childLevel; ++k) {
            parent.levelNo(k) = child.levelNo(k);
            parent.instrType(k) = child.instrType(k);
        }
        if (typedParents)
            parent.ItemType = child.instrType(childLevel - 1);
        parent.AddressLine = child.AddressLine;
        parent.IsStructure = true;
        parent.PID = parent.BID = 0;
        nodes.append(parent);
    }
}

bool HasNodeWithNumbers(const QList<TItem_PELOV> &nodes, const TItem_PELOV &probe, int levels)
{
    return std::any_of(nodes.cbegin(), nodes.cend(),
                       [&](const TItem_PELOV &node) { return node.sameNumbers(probe, levels); });
}

TItem_PELOV StructureNode(const TItem_PELOV &numbers, const QString &addressLine)
{
    TItem_PELOV node;
    for (int k = 1; k <= 4; ++k) {
        node.levelNo(k) = numbers.levelNo(k);
        node.instrType(k) = numbers.instrType(k);
    }
    node.AddressLine = addressLine;
    node.IsStructure = true;
    // Placeholders that LinkStructureNodes replaces; with a level count other than 3 or 4 it
    // returns earlier and they stay 0.
    node.PID = node.BID = 0;
    return node;
}

// Reads a four-level address into `running`: fields 2 to 9 alternate level
// number and instrument type. A field that is no number ends the line; what
// was not read keeps the value of the line before.
void ReadFourLevelAddress(const QString &line, TItem_PELOV &running)
{
    const QStringList fields = FieldsBeforeMark(line);
    for (int f = 2; f <= 9 && f < fields.size(); ++f) {
        const std::optional<int> value = NumberField(fields.at(f));
        if (!value)
            return;
        // Integer division pairs the fields: 2 and 3 give number and type of level 1, 8 and 9
        // those of level 4.
        const int level = f / 2;
        (f % 2 == 0 ? running.levelNo(level) : running.instrType(level)) = *value;
    }
}

void FourLevelNodes(const QList<TItem_PELOV> &records, QList<TItem_PELOV> &nodes)
{
    // Lives across the loop on purpose, since a short address line inherits the numbers it lacks
    // from the line before.
    TItem_PELOV running;
    for (const TItem_PELOV &record : records) {
        ReadFourLevelAddress(record.AddressLine, running);
        if (HasNodeWithNumbers(nodes, running, 4))
            continue;
        TItem_PELOV node = StructureNode(running, record.AddressLine);
        const int deepest = node.deepestLevel(4);
        // A node takes the type of its deepest used level: 1,4,0,0 takes the type of level 2, and
        // a node with only zeros gets 0.
        node.ItemType = deepest > 0 ? node.instrType(deepest) : 0;
        nodes.append(node);
    }
    // Deepest level first: a level 3 parent added by this pass is itself a child in the next one.
    // In the reverse order its own parent could stay missing.
    AddMissingParents(nodes, 4, 4, true, [](const TItem_PELOV &n) { return n.LevelNo4 != 0; });
    AddMissingParents(nodes, 3, 4, true, [](const TItem_PELOV &n) { return n.LevelNo3 != 0; });
    AddMissingParents(nodes, 2, 4, true, [](const TItem_PELOV &n) { return n.LevelNo2 != 0; });
}

void FixedColumnNodes(const QList<TItem_PELOV> &records, QList<TItem_PELOV> &nodes)
{
    std::array<int, 3> running{};
    for (const TItem_PELOV &record : records) {
        ReadFixedColumnNumbers(record.AddressLine, running);
        TItem_PELOV numbers;
        numbers.LevelNo1 = running[0];
        numbers.LevelNo2 = running[1];
        numbers.LevelNo3 = running[2];
        if (!HasNodeWithNumbers(nodes, numbers, 3))
            nodes.append(StructureNode(numbers, record.AddressLine));
    }
    AddMissingParents(nodes, 3, 3, false, [](const TItem_PELOV &n) { return n.LevelNo3 != 0; });
    // Nodes with a third number are left out because the first pass has given them a parent with a
    // third number of 0, which is covered here. A node such as 5,0,0 matches itself as parent, so
    // nothing is added for it.
    AddMissingParents(nodes, 2, 3, false, [](const TItem_PELOV &n) { return n.LevelNo3 == 0; });
}

// The numbers of a record's address, read in the form of its own line.
std::optional<TItem_PELOV> AddressNumbers(const QString &line, int levels)
{
    TItem_PELOV numbers;
    if (line.startsWith(QLatin1String("P;"))) {
        std::array<int, 3> columns{};
        if (ReadFixedColumnNumbers(line, columns) != 3)
            return std::nullopt;
        numbers.LevelNo1 = columns[0];
        numbers.LevelNo2 = columns[1];
        numbers.LevelNo3 = columns[2];
        return numbers;
    }
    const QStringList fields = FieldsBeforeMark(line);
    for (int k = 1; k <= levels; ++k) {
        const int f = 2 * k;
        const std::optional<int> value = f < fields.size() ? NumberField(fields.at(f)) : std::nullopt;
        if (!value)
            return std::nullopt;
        numbers.levelNo(k) = *value;
    }
    return numbers;
}

}

int NodeLevel(const TItem_PELOV &node, int levels)
{
    // A node with only zeros counts as level 1.
    return std::max(1, node.deepestLevel(levels));
}

QList<TItem_PELOV> StructureNodes(QList<TItem_PELOV> &records, int &levels)
{
    QList<TItem_PELOV> nodes;
    if (records.isEmpty())
        return nodes;
    QString &first = records.first().AddressLine;
    // Eight leading characters give way to two, so the character tested below at position 3 stood
    // at position 9 of the received line. The change remains in the caller's record.
    if (first.startsWith(QLatin1String("P3")))
        first = QLatin1String("P2") + first.mid(8);
    if (first.startsWith(QLatin1String("P2"))) {
        // isDigit() also accepts digits of other scripts, hence the limit to ASCII. Without a
        // digit there, three levels are assumed.
        levels = first.size() > 3 && first.at(3).isDigit() && first.at(3).unicode() < 128 ? first.at(3).digitValue() : 3;
        FourLevelNodes(records, nodes);
    } else if (first.startsWith(QLatin1String("P;"))) {
        FixedColumnNodes(records, nodes);
    }
    for (TItem_PELOV &node : nodes) {
        node.ItemName.clear();
        if (levels == 3)
            node.ItemType = -1;
    }
    return nodes;
}

void LinkStructureNodes(QList<TItem_PELOV> &nodes, int levels)
{
    // IDs equal list positions, so the list must not be reordered afterwards.
    for (qsizetype i = 0; i < nodes.size(); ++i)
        nodes[i].ID = int(i);
    if (levels != 3 && levels != 4)
        return;

    for (TItem_PELOV &node : nodes) {
        const int level = NodeLevel(node, levels);
        // Level 2 always looks for its parent; deeper levels only with every number above set.
        bool hasParentRule = level == 2;
        if (level > 2) {
            hasParentRule = true;
            for (int k = 1; k < level; ++k)
                hasParentRule = hasParentRule && node.levelNo(k) != 0;
        }
        // Three levels: a combination without a rule keeps parent 0.
        node.PID = levels == 3 && level > 1 && !hasParentRule ? 0 : -1;
        if (!hasParentRule)
            continue;
        if (const TItem_PELOV *parent = FindParentAt(nodes, node, level, levels))
            node.PID = parent->ID;
        else if (levels == 4)
            node.ItemType = 22;
    }

    // Siblings: one level, the same numbers above it; ordered by their own number.
    QList<bool> placed(nodes.size(), false);
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        if (placed[i])
            continue;
        const int level = NodeLevel(nodes[i], levels);
        QList<qsizetype> siblings;
        for (qsizetype j = i; j < nodes.size(); ++j) {
            // Grouping goes by numbers and not by PID, so nodes whose parent was not found still
            // form a chain. At level 1 there are no numbers above, which puts all such nodes into
            // one group.
            if (!placed[j] && NodeLevel(nodes[j], levels) == level && nodes[j].sameNumbers(nodes[i], level - 1)) {
                siblings.append(j);
                placed[j] = true;
            }
        }
        std::stable_sort(siblings.begin(), siblings.end(), [&](qsizetype a, qsizetype b) {
            return nodes[a].levelNo(level) < nodes[b].levelNo(level);
        });
        // If ID 1 has number 3 and ID 2 has number 1 under the same parent, the order is 2, 1: ID
        // 2 gets BID -1 and ID 1 gets BID 2.
        int previous = -1;
        for (qsizetype index : siblings) {
            nodes[index].BID = previous;
            previous = nodes[index].ID;
        }
    }
}

void AddResultNodes(const QList<TItem_PELOV> &records, int levels, QList<TItem_PELOV> &nodes)
{
    if (levels != 3 && levels != 4)
        return;
    int firstId = FirstResultId;
    for (const TItem_PELOV &node : std::as_const(nodes))
        firstId = std::max(firstId, node.ID + 1);
    // Fixed before the first append, so that a result is never taken as the owner of another
    // result.
    const qsizetype structureCount = nodes.size();
    for (qsizetype p = 0; p < records.size(); ++p) {
        const TItem_PELOV &record = records.at(p);
        const std::optional<TItem_PELOV> numbers = AddressNumbers(record.AddressLine, levels);
        if (!numbers)
            continue;
        qsizetype owner = -1;
        for (qsizetype i = 0; i < structureCount && owner < 0; ++i) {
            if (nodes[i].sameNumbers(*numbers, levels) && (levels == 4 || nodes[i].LevelNo4 == 0))
                owner = i;
        }
        if (owner < 0)
            continue;
        TItem_PELOV result = record;
        for (int k = 1; k <= 4; ++k)
            result.levelNo(k) = nodes[owner].levelNo(k);
        if (levels == 3) {
            result.LevelNo4 = 1;
            result.AutoLine.clear();
        }
        result.IsStructure = false;
        // Numbered by record position, so skipped records leave gaps: if records 0 and 2 find an
        // owner, they get 5000 and 5002 when firstId is 5000.
        result.ID = firstId + int(p);
        result.PID = nodes[owner].ID;
        // Chains the results of one node in record order: the first gets -1, the next the ID
        // stored in LastResultID just before.
        result.BID = nodes[owner].LastResultID;
        result.LastResultID = -1;
        result.GraphString.clear();
        nodes[owner].LastResultID = result.ID;
        nodes.append(result);
    }
}

}
