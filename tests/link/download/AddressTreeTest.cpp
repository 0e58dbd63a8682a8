// The structure that the binary and oldest downloads build from record
// addresses, and how its entries are written.

#include "common/LangText.h"
#include "link/download/AddressTree.h"
#include "link/download/DownloadFile.h"

#include <QFile>
#include <QTemporaryDir>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using AddressTree::Address;

namespace {

// "(a,b,c) ID PID BID" per entry, structure entries first.
QStringList Describe(const QList<AddressTreeEntry> &entries)
{
    QStringList lines;
    for (const AddressTreeEntry &e : entries) {
        // Only result entries get the " r" suffix with their record index; a structure entry ends
        // after its BID.
        lines.append(QStringLiteral("(%1,%2,%3) %4 %5 %6%7")
                         .arg(e.LevelNo1).arg(e.LevelNo2).arg(e.LevelNo3).arg(e.ID).arg(e.PID).arg(e.BID)
                         .arg(e.IsStructure ? QString() : QStringLiteral(" r%1").arg(e.RecordIndex)));
    }
    return lines;
}

}

TEST(AddressTree, AddressesGiveTheirParentsIdsAndOrderedSiblingLinks)
{
    // The distinct addresses take the first IDs in list order, followed by the parents that had to
    // be added: (1,2,0) as 3 and (1,0,0) as 4. Results are numbered from 5000, with the ID of
    // their address as PID. BID names the preceding sibling, or -1 for the first: (1,2,0) follows
    // (1,1,0) and so has BID 2.
    const auto entries = AddressTree::BuildAddressTree({{1, 2, 3}, {1, 2, 4}, {1, 1, 0}});
    EXPECT_EQ(Describe(entries), QStringList({"(1,2,3) 0 3 -1", "(1,2,4) 1 3 0", "(1,1,0) 2 4 -1", "(1,2,0) 3 4 2",
                                              "(1,0,0) 4 -1 -1", "(1,2,3) 5000 0 -1 r0", "(1,2,4) 5001 1 -1 r1",
                                              "(1,1,0) 5002 2 -1 r2"}));
}

TEST(AddressTree, ResultsOfOneAddressAreChainedInRecordOrder)
{
    // The repeated address gets a single structure entry. With the added parents (1,1,0) and
    // (1,0,0) there are four structure entries, so the results begin at index 4. The chain 5000,
    // 5002, 5003 skips 5001, which belongs to another address.
    const auto entries = AddressTree::BuildAddressTree({{1, 1, 1}, {2, 0, 0}, {1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(Describe(entries).mid(4), QStringList({"(1,1,1) 5000 0 -1 r0", "(2,0,0) 5001 1 -1 r1",
                                                     "(1,1,1) 5002 0 5000 r2", "(1,1,1) 5003 0 5002 r3"}));
}

TEST(AddressTree, ObjectsKeepTheirListOrderButAreLinkedByNumber)
{
    // Object 2 comes first in the list and keeps ID 0, yet its BID is 1 because object 1 precedes
    // it by number.
    const auto entries = AddressTree::BuildAddressTree({{2, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(Describe(entries), QStringList({"(2,0,0) 0 -1 1", "(1,0,0) 1 -1 -1", "(2,0,0) 5000 0 -1 r0",
                                              "(1,0,0) 5001 1 -1 r1", "(2,0,0) 5002 0 5000 r2"}));
}

TEST(AddressTree, AddressWithoutParentNumberHangsAtTheTopLevel)
{
    // A fuse number without a block or object number has no parent entry:
    // it is placed at the top level, never under whichever entry came first.
    const auto entries = AddressTree::BuildAddressTree({{5, 1, 1}, {1, 0, 3}, {0, 2, 3}});
    // PID -1 marks the top level. Following the BIDs from the entry that has none, its order is 2,
    // 7, 1, 4, 6. Entry 5 hangs below the added (0,0,0), while (0,2,3) itself stays at the top.
    EXPECT_EQ(Describe(entries).mid(0, 8),
              QStringList({"(5,1,1) 0 3 -1", "(1,0,3) 1 -1 7", "(0,2,3) 2 -1 -1", "(5,1,0) 3 6 -1", "(1,0,0) 4 -1 1",
                           "(0,2,0) 5 7 -1", "(5,0,0) 6 -1 4", "(0,0,0) 7 -1 2"}));
}

TEST(AddressTree, ManyAddressesNeverClashWithResultIds)
{
    // 6000 objects need structure IDs up to 5999, beyond the 5000 at which results start in a
    // small tree. The results must then begin at 6000, or two entries would share an ID and the
    // PID links would be ambiguous.
    QList<Address> addresses;
    for (int object = 1; object <= 6000; ++object)
        addresses.append({object, 0, 0});
    const auto entries = AddressTree::BuildAddressTree(addresses);
    ASSERT_EQ(entries.size(), 12000);
    EXPECT_EQ(entries.at(5999).ID, 5999);
    EXPECT_EQ(entries.at(6000).ID, 6000);
    EXPECT_EQ(entries.at(6000).PID, 0);
}

class AddressTreeWriting : public ::testing::Test
{
protected:
    AddressTreeWriting() { SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini")); }

    // Writes the entries to a file and returns its lines without the empty ones, so a blank line
    // in the output goes unnoticed. Calls within one test reuse the same path, and the expected
    // positions count from the top, so each call relies on create() replacing the earlier content.
    QStringList write(const QList<AddressTreeEntry> &entries, AddressTree::Naming naming, const QString &family = {})
    {
        DownloadFile file;
        const QString path = m_folder.filePath(QStringLiteral("tree.txt"));
        EXPECT_TRUE(file.create(path));
        AddressTree::WriteSettings settings;
        settings.naming = naming;
        settings.familyCode = family;
        AddressTree::WriteAddressTree(file, entries, settings);
        // Closed before reading back, so that everything written has reached the file.
        file.close();
        QFile read(path);
        EXPECT_TRUE(read.open(QIODevice::ReadOnly));
        return QString::fromLatin1(read.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    static QString text(const char *key) { return LangText(QLatin1String(key)); }

    QTemporaryDir m_folder;
};

TEST_F(AddressTreeWriting, BlocksAreNamedByTheInstrumentsFamily)
{
    auto entries = AddressTree::BuildAddressTree({{1, 2, 3}});
    // Results follow the structure entries, so with one address the last entry is its result.
    entries.last().ItemName = QStringLiteral("Continuity");
    entries.last().ResultLine = QStringLiteral("F;125;4;0;0.12;");
    // The types follow the level: 5 for the third number, 2 for the second, 1 for the first, and
    // 23 for this result. The number after the dashes counts the entries written, starting at 1,
    // and is independent of the ID.
    EXPECT_EQ(write(entries, AddressTree::Naming::LoopRcd, QStringLiteral("24")),
              QStringList({"$StructureItems%", "ID: 0", "PID: 1", "BID: -1", "Name: " + text("labFuse_15") + "3",
                           "Type: 5", "----------1", "ID: 1", "PID: 2", "BID: -1",
                           "Name: " + text("labDistBoard_15") + "2", "Type: 2", "----------2", "ID: 2", "PID: -1",
                           "BID: -1", "Name: " + text("labObject_15") + "1", "Type: 1", "----------3", "ID: 5000",
                           "PID: 0", "BID: -1", "Name: Continuity", "Type: 23", "FP_String: F;125;4;0;0.12;",
                           "----------4"}));
    const QStringList family20 = write(entries, AddressTree::Naming::LoopRcd, QStringLiteral("20"));
    EXPECT_TRUE(family20.contains("Name: " + text("labBlock_15") + "2"));
    // Another family names no block; the type stays.
    const QStringList family60 = write(entries, AddressTree::Naming::LoopRcd, QStringLiteral("60"));
    // The heading and the six lines of the first entry come before index 7. The unnamed block has
    // no Name line at all, so it takes five lines instead of six.
    EXPECT_EQ(family60.mid(7, 5), QStringList({"ID: 1", "PID: 2", "BID: -1", "Type: 2", "----------2"}));
}

TEST_F(AddressTreeWriting, HighVoltageResultsAreTypedByTheirGraph)
{
    // Both records share one address, which gives one structure entry at index 0 and the results
    // at 1 and 2. Only the first result receives a graph.
    auto entries = AddressTree::BuildAddressTree({{1, 0, 0}, {1, 0, 0}});
    entries[1].GraphString = QStringLiteral("15;2.1\x14");
    const QStringList lines = write(entries, AddressTree::Naming::HighVoltage);
    // A result with a graph gets type 24, one without gets 23. The GraphString line is written in
    // both cases, empty if there is no graph.
    EXPECT_EQ(lines.mid(7, 7), QStringList({"ID: 5000", "PID: 0", "BID: -1", "Name: ", "Type: 24", "FP_String: ",
                                            "GraphString: 15;2.1\x14"}));
    // The first result takes eight lines including its separator, so the second starts at 7 + 8 =
    // 15.
    EXPECT_EQ(lines.mid(15, 7), QStringList({"ID: 5001", "PID: 0", "BID: 5000", "Name: ", "Type: 23", "FP_String: ",
                                             "GraphString: "}));
}

TEST_F(AddressTreeWriting, OldestResultsCarryTheirDateRow)
{
    auto entries = AddressTree::BuildAddressTree({{2, 0, 0}});
    entries[1].ItemName = QStringLiteral("HV");
    entries[1].DateTimeText = QStringLiteral("14.05.25  09:30");
    entries[1].ResultLine = QStringLiteral("F;301;01.23mA;;;");
    // The date row is "X#PD" directly followed by the date text, placed between Type and
    // FP_String. Skipping four lines drops the heading and the object's ID, PID and BID. With this
    // naming the first level is called a machine, but its type stays 1.
    EXPECT_EQ(write(entries, AddressTree::Naming::Oldest).mid(4),
              QStringList({"Name: " + text("labMachine_15") + "2", "Type: 1", "----------1", "ID: 5000", "PID: 0",
                           "BID: -1", "Name: HV", "Type: 23", "ResText: X#PD14.05.25  09:30",
                           "FP_String: F;301;01.23mA;;;", "----------2"}));
}
