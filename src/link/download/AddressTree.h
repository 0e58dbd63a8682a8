#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class DownloadFile;

// One entry of a download built from record addresses (binary and oldest
// roads): a structure entry per address that occurs and per parent that the
// addresses imply, then one result entry per record.
struct AddressTreeEntry
{
    QByteArray RecordText;  // result entry, binary road: the record block as received
    int LevelNo1 = 0;    // object
    int LevelNo2 = 0;    // block; 0 = none
    int LevelNo3 = 0;    // fuse; 0 = none
    int LeafFlag = 0;    // spare
    int ID = 0;
    int PID = 0;
    int BID = 0;
    int LastResultID = -1;
    QString ResultLine;    // result entry: stored result line ("F;...")
    QString GraphString;   // result entry, high-voltage group: graph text
    QString ItemName;      // result entry: display name of the measurement
    QString DateTimeText;  // result entry, oldest road: date, two blanks, time
    bool IsStructure = false;
    int RecordIndex = -1;  // result entry: position of its record

    bool isObject() const { return LevelNo2 == 0 && LevelNo3 == 0; }
    bool isBlock() const { return LevelNo2 != 0 && LevelNo3 == 0; }
};

Q_DECLARE_TYPEINFO(AddressTreeEntry, Q_RELOCATABLE_TYPE);

// The entry types of the binary road and the oldest road share one form.
using TItem_ZARP = AddressTreeEntry;
using TItem_TRUMO = AddressTreeEntry;

namespace AddressTree {

struct Address
{
    int level1 = 0;
    int level2 = 0;
    int level3 = 0;
};

// First ID of the result entries; higher when there are more structure entries.
inline constexpr int FirstResultId = 5000;

// Structure entries (addresses, then missing blocks, then missing objects),
// their IDs, parents and sibling links, then one result entry per address in
// record order, chained under the structure entry of its address. An entry
// whose parent level is 0 (a fuse without block or object number) hangs at the
// top level.
QList<AddressTreeEntry> BuildAddressTree(const QList<Address> &addresses);

// How the entries are named and typed when written.
enum class Naming { LoopRcd, HighVoltage, Oldest };

struct WriteSettings
{
    Naming naming = Naming::LoopRcd;
    QString familyCode;                   // of the download document's instrument
    std::function<void()> afterResult;    // runs after each result entry
};

// "$StructureItems%" and one item block per entry, the end line numbered from 1.
void WriteAddressTree(DownloadFile &file, const QList<AddressTreeEntry> &entries, const WriteSettings &settings);

}
