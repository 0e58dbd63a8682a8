/*
 * Turns record addresses into one flat list of entries linked by ID, PID and BID, and writes that
 * list as text blocks. The structure entries must be complete before they are numbered, because
 * their ID is their list position and the parent and sibling steps index the list with it. Result
 * entries are appended behind them, chained per address through LastResultID. Between building and
 * writing, the caller fills in the texts of the result entries.
 */
#include "link/download/AddressTree.h"

#include "common/LangText.h"
#include "link/download/DownloadFile.h"

#include <QHash>

#include <algorithm>

namespace AddressTree {

namespace {

struct Key
{
    int level1;
    int level2;
    int level3;

    // Equality and hash must cover the same three numbers, or the lookup in StructureEntries would
    // miss addresses it holds.
    bool operator==(const Key &) const = default;
    friend size_t qHash(const Key &key, size_t seed = 0) { return qHashMulti(seed, key.level1, key.level2, key.level3); }
};

Key KeyOf(const AddressTreeEntry &entry)
{
    return {entry.LevelNo1, entry.LevelNo2, entry.LevelNo3};
}

// The structure entries in the order they are made, with a lookup of the
// first entry of each address.
class StructureEntries
{
public:
    QList<AddressTreeEntry> entries;

    // Position of the first entry with these numbers, -1 when there is none.
    int find(const Key &key) const { return m_first.value(key, -1); }

    void addMissing(const Key &key)
    {
        if (find(key) >= 0)
            return;
        AddressTreeEntry entry;
        entry.LevelNo1 = key.level1;
        entry.LevelNo2 = key.level2;
        entry.LevelNo3 = key.level3;
        entry.IsStructure = true;
        // The size before the append is the position the new entry will get, so the lookup is
        // filled first.
        m_first.insert(key, int(entries.size()));
        entries.append(std::move(entry));
    }

private:
    QHash<Key, int> m_first;
};

// The parent's ID, -1 at the top level (also for an entry whose parent level is 0).
int ParentId(const AddressTreeEntry &entry, const StructureEntries &structure)
{
    if (entry.isObject())
        return -1;
    // The lookup must succeed, since -1 is no valid position for at(). BuildAddressTree ensures
    // this by adding the missing blocks and objects before it asks for parents.
    if (entry.isBlock())
        return structure.entries.at(structure.find({entry.LevelNo1, 0, 0})).ID;
    if (entry.LevelNo1 != 0 && entry.LevelNo2 != 0)
        return structure.entries.at(structure.find({entry.LevelNo1, entry.LevelNo2, 0})).ID;
    return -1;
}

// Siblings are the entries of one parent, ordered by the number of their own
// level; equal numbers keep their list order.
void LinkSiblings(QList<AddressTreeEntry> &entries)
{
    QHash<int, QList<int>> childrenOf;  // parent ID -> positions in list order
    QList<int> parents;
    for (int i = 0; i < entries.size(); ++i) {
        auto it = childrenOf.find(entries.at(i).PID);
        if (it == childrenOf.end()) {
            parents.append(entries.at(i).PID);
            it = childrenOf.insert(entries.at(i).PID, {});
        }
        it->append(i);
    }
    for (const int parent : std::as_const(parents)) {
        QList<int> &siblings = childrenOf[parent];
        // A parent ID serves as a list position here, which holds only while the list contains
        // nothing but structure entries. Depth picks the number to sort by: LevelNo1 at the top,
        // LevelNo2 under an object, LevelNo3 under a block.
        const int depth = parent < 0 ? 0 : entries.at(parent).isObject() ? 1 : 2;
        auto number = [&](int position) {
            const AddressTreeEntry &entry = entries.at(position);
            return depth == 0 ? entry.LevelNo1 : depth == 1 ? entry.LevelNo2 : entry.LevelNo3;
        };
        // Equal numbers do occur at the top level: object (1,0,0) and fuse (1,0,3) both sort as 1,
        // and the stable sort keeps them in list order.
        std::stable_sort(siblings.begin(), siblings.end(), [&](int a, int b) { return number(a) < number(b); });
        int previous = -1;
        for (const int position : std::as_const(siblings)) {
            entries[position].BID = previous;
            previous = entries.at(position).ID;
        }
    }
}

QString NameLine(const char *key, int number)
{
    return QLatin1String("Name: ") + LangText(QLatin1String(key)) + QString::number(number);
}

void WriteStructureEntry(DownloadFile &file, const AddressTreeEntry &entry, const WriteSettings &settings)
{
    if (entry.isObject()) {
        file.writeLine(NameLine(settings.naming == Naming::Oldest ? "labMachine_15" : "labObject_15", entry.LevelNo1));
        file.writeLine(QStringLiteral("Type: 1"));
    } else if (entry.isBlock()) {
        // A block with a family code outside these four is written without a "Name: " line.
        const QString &family = settings.familyCode;
        if (family == QLatin1String("20") || family == QLatin1String("26"))
            file.writeLine(NameLine("labBlock_15", entry.LevelNo2));
        else if (family == QLatin1String("24") || family == QLatin1String("25"))
            file.writeLine(NameLine("labDistBoard_15", entry.LevelNo2));
        file.writeLine(QStringLiteral("Type: 2"));
    } else {
        file.writeLine(NameLine("labFuse_15", entry.LevelNo3));
        file.writeLine(QStringLiteral("Type: 5"));
    }
}

void WriteResultEntry(DownloadFile &file, const AddressTreeEntry &entry, Naming naming)
{
    file.writeLine(QLatin1String("Name: ") + entry.ItemName);
    // Only a high-voltage result that has graph text gets type 24. Without graph text it is type
    // 23, yet its "GraphString: " line is still written, with nothing after the label.
    const bool curve = naming == Naming::HighVoltage && !entry.GraphString.isEmpty();
    file.writeLine(curve ? QStringLiteral("Type: 24") : QStringLiteral("Type: 23"));
    if (naming == Naming::Oldest)
        file.writeLine(QLatin1String("ResText: X#PD") + entry.DateTimeText);
    file.writeLine(QLatin1String("FP_String: ") + entry.ResultLine);
    if (naming == Naming::HighVoltage)
        file.writeLine(QLatin1String("GraphString: ") + entry.GraphString);
}

}

// Example: addresses (1,1,2) and (1,1,1) get IDs 0 and 1, the implied block (1,1,0) gets 2 and the
// object (1,0,0) gets 3. Both fuses have PID 2; fuse 1 comes first with BID -1, and fuse 2 has BID
// 1. Their results are 5000 with PID 0 and 5001 with PID 1.
QList<AddressTreeEntry> BuildAddressTree(const QList<Address> &addresses)
{
    StructureEntries structure;
    structure.entries.reserve(addresses.size());
    for (const Address &address : addresses)
        structure.addMissing({address.level1, address.level2, address.level3});
    const qsizetype addressed = structure.entries.size();
    for (qsizetype i = 0; i < addressed; ++i) {
        const Key key = KeyOf(structure.entries.at(i));
        if (key.level3 != 0)
            structure.addMissing({key.level1, key.level2, 0});
    }
    // The bound is taken after the block pass, so that blocks just added also get their object.
    // With the two passes swapped, a fuse address alone would leave its block without a parent.
    const qsizetype beforeObjects = structure.entries.size();
    for (qsizetype i = 0; i < beforeObjects; ++i) {
        const Key key = KeyOf(structure.entries.at(i));
        if (key.level3 == 0)
            structure.addMissing({key.level1, 0, 0});
    }

    for (qsizetype i = 0; i < structure.entries.size(); ++i)
        structure.entries[i].ID = int(i);
    for (AddressTreeEntry &entry : structure.entries)
        entry.PID = ParentId(entry, structure);
    LinkSiblings(structure.entries);

    // Only the list is moved out. The lookup in `structure` stays usable because results are
    // appended behind the structure entries and shift no position.
    QList<AddressTreeEntry> entries = std::move(structure.entries);
    // With 12 structure entries the results start at 5000, with 6000 of them at 6000, so the two
    // ID ranges never overlap.
    const int firstResultId = qMax(FirstResultId, int(entries.size()));
    entries.reserve(entries.size() + addresses.size());
    for (qsizetype p = 0; p < addresses.size(); ++p) {
        const Address &address = addresses.at(p);
        AddressTreeEntry &owner = entries[structure.find({address.level1, address.level2, address.level3})];
        AddressTreeEntry result;
        result.LevelNo1 = owner.LevelNo1;
        result.LevelNo2 = owner.LevelNo2;
        result.LevelNo3 = owner.LevelNo3;
        result.ID = firstResultId + int(p);
        result.PID = owner.ID;
        // BID links back to the previous result of the same address, -1 for the first one. It must
        // be read before LastResultID is overwritten below.
        result.BID = owner.LastResultID;
        // The index into `addresses`; the caller finds the record by it, so addresses and records
        // must be in the same order.
        result.RecordIndex = int(p);
        owner.LastResultID = result.ID;
        entries.append(std::move(result));
    }
    return entries;
}

void WriteAddressTree(DownloadFile &file, const QList<AddressTreeEntry> &entries, const WriteSettings &settings)
{
    file.writeLine(QStringLiteral("$StructureItems%"));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const AddressTreeEntry &entry = entries.at(i);
        file.writeLine(QLatin1String("ID: ") + QString::number(entry.ID));
        file.writeLine(QLatin1String("PID: ") + QString::number(entry.PID));
        file.writeLine(QLatin1String("BID: ") + QString::number(entry.BID));
        if (entry.IsStructure)
            WriteStructureEntry(file, entry, settings);
        else
            WriteResultEntry(file, entry, settings.naming);
        file.writeLine(QLatin1String("----------") + QString::number(i + 1));
        if (!entry.IsStructure && settings.afterResult)
            settings.afterResult();
    }
}

}
