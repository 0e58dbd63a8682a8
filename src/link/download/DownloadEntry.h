#pragma once

#include <QString>
#include <QStringList>

// One entry of a record-by-record download: first one per record read, then
// one per node of the layout that is written (structure nodes, then results).
struct TItem_PELOV
{
    // Position numbers at structure levels 1 to 4; 0 = level not used.
    int LevelNo1 = 0;
    int LevelNo2 = 0;
    int LevelNo3 = 0;
    int LevelNo4 = 0;
    // Instrument structure type numbers of levels 1 to 4 (four-level addresses).
    int InstrType1 = 0;
    int InstrType2 = 0;
    int InstrType3 = 0;
    int InstrType4 = 0;
    int ID = -1;
    int PID = -1;
    int BID = -1;
    int LastResultID = -1;      // ID of the last result placed under this node
    QString AddressLine;        // "P..." as received; cleared when the record was given up
    QString ResLine;            // "X" line (generations 1, 2) or "D" line (generation 3)
    QString ItemName;
    int ItemType = -1;
    QStringList RecordLines;    // rewritten "F" lines, each with ";" appended
    bool IsStructure = false;
    int ProtVer = 1;
    QString AutoLine;           // "A" line of an automatic test sequence
    QString GraphString;        // recorded curve split off the first result line

    // Level number k (1 to 4).
    int &levelNo(int k) { return k == 1 ? LevelNo1 : k == 2 ? LevelNo2 : k == 3 ? LevelNo3 : LevelNo4; }
    int levelNo(int k) const { return const_cast<TItem_PELOV *>(this)->levelNo(k); }
    int &instrType(int k) { return k == 1 ? InstrType1 : k == 2 ? InstrType2 : k == 3 ? InstrType3 : InstrType4; }
    int instrType(int k) const { return const_cast<TItem_PELOV *>(this)->instrType(k); }

    // The deepest of the first `levels` levels whose number is not 0; 0 when none is.
    int deepestLevel(int levels = 4) const
    {
        for (int k = qMin(levels, 4); k >= 1; --k) {
            if (levelNo(k) != 0)
                return k;
        }
        return 0;
    }
    // Same numbers at levels 1 to `levels`.
    bool sameNumbers(const TItem_PELOV &other, int levels) const
    {
        for (int k = 1; k <= levels; ++k) {
            if (levelNo(k) != other.levelNo(k))
                return false;
        }
        return true;
    }
};
