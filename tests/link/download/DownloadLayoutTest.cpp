// The layout of a record-by-record download and the item blocks written for it.

#include "common/LangText.h"
#include "link/download/DownloadFile.h"
#include "link/download/DownloadLayout.h"
#include "link/download/DownloadWriter.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The defaults suit tests that look at the structure alone: one result line and the name R.
TItem_PELOV Record(const char *address, const char *firstLine = "F;56;0;1;0.12;", const char *name = "R")
{
    TItem_PELOV record;
    record.AddressLine = QString::fromLatin1(address);
    record.RecordLines = {QString::fromLatin1(firstLine)};
    record.ItemName = QString::fromLatin1(name);
    return record;
}

struct Numbers
{
    int l1, l2, l3, l4;
};

Numbers NumbersOf(const TItem_PELOV &node)
{
    return {node.LevelNo1, node.LevelNo2, node.LevelNo3, node.LevelNo4};
}

// Lives in the same namespace as the structure, as does PrintTo, so that GoogleTest's comparison
// finds both by argument-dependent lookup.
bool operator==(const Numbers &a, const Numbers &b)
{
    return a.l1 == b.l1 && a.l2 == b.l2 && a.l3 == b.l3 && a.l4 == b.l4;
}

void PrintTo(const Numbers &n, std::ostream *os)
{
    *os << "(" << n.l1 << "," << n.l2 << "," << n.l3 << "," << n.l4 << ")";
}

class LayoutTest : public ::testing::Test
{
protected:
    LayoutTest() { SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini")); }

    // Runs the three layout steps in the order they depend on: results look for their parent among
    // the structure nodes, so these must be built and linked first.
    QList<TItem_PELOV> layOut(QList<TItem_PELOV> records, int levels = 3)
    {
        m_levels = levels;
        // m_levels is passed so that it can change: the addresses decide the level count, and the
        // later steps and blocks() must use the value found here.
        QList<TItem_PELOV> nodes = DownloadLayout::StructureNodes(records, m_levels);
        DownloadLayout::LinkStructureNodes(nodes, m_levels);
        DownloadLayout::AddResultNodes(records, m_levels, nodes);
        return nodes;
    }

    // The item blocks the full (or short) writer makes of the nodes, one text per block.
    QStringList blocks(const QList<TItem_PELOV> &nodes, bool shortWriter = false, const QString &variant = QString())
    {
        // Removes the folder with the written file when the function returns, so each call starts
        // with an empty file.
        QTemporaryDir folder;
        DownloadFile file;
        EXPECT_TRUE(file.create(folder.filePath(QStringLiteral("doc"))));
        file.openForAppend();
        DownloadWriter::Settings settings;
        settings.shortWriter = shortWriter;
        settings.levels = m_levels;
        settings.familyCode = QStringLiteral("51");
        settings.variantName = variant;
        DownloadWriter::WriteNodes(file, nodes, settings);
        file.close();
        QFile written(file.path());
        EXPECT_TRUE(written.open(QIODevice::ReadOnly));
        QStringList result;
        QString block;
        // Turns the file into comparable texts: the lines of an item are joined with a bar, and
        // the dashed line closes the block. Text behind the last dashed line would be left out.
        for (const QString &line : QString::fromLatin1(written.readAll()).split(QStringLiteral("\r\n"))) {
            if (line.startsWith(QLatin1String("----------"))) {
                result.append(block);
                block.clear();
            } else if (!line.isEmpty()) {
                block += (block.isEmpty() ? QString() : QStringLiteral("|")) + line;
            }
        }
        return result;
    }

    int m_levels = 3;
};

}

TEST_F(LayoutTest, FixedColumnAddressesGiveNodesParentsAndSiblingOrder)
{
    const QList<TItem_PELOV> nodes = layOut({Record("P;001;002;003;01;03;05"), Record("P;001;002;004;01;03;05"),
                                             Record("P;001;001;000;01;03;05")});
    // Five structure nodes and three results.
    ASSERT_EQ(nodes.size(), 8);
    // The addresses of the records come first, in record order, and the parents they lack are
    // appended: block 2, then object 1. A parent can therefore have a higher ID than its child,
    // and the list must not be read as parent first.
    const Numbers expected[] = {{1, 2, 3, 0}, {1, 2, 4, 0}, {1, 1, 0, 0}, {1, 2, 0, 0}, {1, 0, 0, 0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(NumbersOf(nodes[i]), expected[i]) << i;
        EXPECT_EQ(nodes[i].ID, i);
        EXPECT_TRUE(nodes[i].IsStructure);
    }
    EXPECT_EQ(nodes[4].PID, -1);
    EXPECT_EQ(nodes[2].PID, 4);
    EXPECT_EQ(nodes[3].PID, 4);
    EXPECT_EQ(nodes[0].PID, 3);
    // Siblings by their number: (1,1,0) before (1,2,0), (1,2,3) before (1,2,4).
    EXPECT_EQ(nodes[2].BID, -1);
    // BID names the previous sibling: block 2 has ID 3 and follows block 1 with ID 2, although its
    // node was added later.
    EXPECT_EQ(nodes[3].BID, 2);
    EXPECT_EQ(nodes[0].BID, -1);
    EXPECT_EQ(nodes[1].BID, 0);

    const QStringList written = blocks(nodes);
    // Name and type follow from the deepest level number that is not zero: (1,0,0) is object 1,
    // (1,2,0) is block 2 and (1,2,3) is fuse 3.
    EXPECT_EQ(written[4], QStringLiteral("ID: 4|PID: -1|BID: -1|Name: ") + LangText(QStringLiteral("labObject_15"))
                              + QStringLiteral("1|Type: 1"));
    EXPECT_EQ(written[3], QStringLiteral("ID: 3|PID: 4|BID: 2|Name: ") + LangText(QStringLiteral("labBlock_15"))
                              + QStringLiteral("2|Type: 2"));
    EXPECT_EQ(written[0], QStringLiteral("ID: 0|PID: 3|BID: -1|Name: ") + LangText(QStringLiteral("labFuse_15"))
                              + QStringLiteral("3|Type: 5"));
}

TEST_F(LayoutTest, ResultsUnderOneFuseAreChainedInRecordOrder)
{
    QList<TItem_PELOV> records;
    for (int i = 0; i < 3; ++i)
        records.append(Record("P;001;001;001;01;03;05"));
    const QList<TItem_PELOV> nodes = layOut(records);
    // The same address three times makes a single fuse, so there are three structure nodes and
    // three results.
    ASSERT_EQ(nodes.size(), 6);
    for (int p = 0; p < 3; ++p) {
        const TItem_PELOV &result = nodes[3 + p];
        EXPECT_FALSE(result.IsStructure);
        EXPECT_EQ(result.ID, 5000 + p);
        EXPECT_EQ(result.PID, 0);
        // The first result has no predecessor; the others point at the ID just before their own,
        // 5001 to 5000 and 5002 to 5001.
        EXPECT_EQ(result.BID, p == 0 ? -1 : 5000 + p - 1);
        EXPECT_EQ(result.LevelNo4, 1);
    }
    const QStringList written = blocks(nodes);
    EXPECT_EQ(written[3], QStringLiteral("ID: 5000|PID: 0|BID: -1|Name: R|Type: 23|ResText: |FP_String: F;56;0;1;0.12;"));
}

TEST_F(LayoutTest, FourLevelsMissingParentBecomesUndefined)
{
    // A level-3 node added by a name has no parent: it stays at the top as an undefined item.
    QList<TItem_PELOV> records = {Record("P2;4;1;1;1;3;0;0;0;0;!0000")};
    // This record supplies nodes 0 and 1, so the two appended by hand take places 2 and 3, which
    // are also the IDs written for them.
    m_levels = 4;
    QList<TItem_PELOV> nodes = DownloadLayout::StructureNodes(records, m_levels);
    TItem_PELOV named;
    named.LevelNo1 = 2;
    named.LevelNo2 = 1;
    named.LevelNo3 = 1;
    named.ItemName = QStringLiteral("Stray");
    named.ItemType = 5;
    named.IsStructure = true;
    nodes.append(named);
    // A copy under another level-1 number, so it lacks a parent as well; the difference under test
    // is the missing name.
    TItem_PELOV unnamed = named;
    unnamed.LevelNo1 = 3;
    unnamed.ItemName.clear();
    nodes.append(unnamed);
    DownloadLayout::LinkStructureNodes(nodes, m_levels);
    ASSERT_EQ(nodes.size(), 4);
    EXPECT_EQ(nodes[2].PID, -1);
    // The type was set to 5 above; linking replaces it because no parent was found.
    EXPECT_EQ(nodes[2].ItemType, 22);
    const QStringList written = blocks(nodes);
    EXPECT_EQ(written[2], QStringLiteral("ID: 2|PID: -1|BID: -1|Name: Stray|Type: 22"));
    // Without a name the block ends after the links: neither a Name nor a Type line is written.
    EXPECT_EQ(written[3], QStringLiteral("ID: 3|PID: -1|BID: -1"));
}

TEST_F(LayoutTest, FourLevelAddressesTakeTypesAndLevelFourNames)
{
    // After the level count 4 come pairs of number and type. The last pair 5;22 is written as
    // number 5 with Type 14, and 6;20 as number 6 with Type 16, so the sent type codes are
    // translated.
    const QList<TItem_PELOV> records = {Record("P2;4;1;1;1;3;1;5;5;22;!0000"), Record("P2;4;1;1;1;3;1;5;6;20;!0000")};
    for (const char *variant : {"WELDONIAN", "ORN"}) {
        const QList<TItem_PELOV> nodes = layOut(records, 4);
        ASSERT_EQ(nodes.size(), 7) << variant;
        const QStringList written = blocks(nodes, false, QString::fromLatin1(variant));
        // For the same level-4 number 5, the first variant writes 3 and the second writes the
        // number itself.
        const QString connection = LangText(QStringLiteral("labConnection_15"))
            + (QLatin1String(variant) == QLatin1String("WELDONIAN") ? QStringLiteral("3") : QStringLiteral("5"));
        EXPECT_EQ(written[0], QStringLiteral("ID: 0|PID: 2|BID: -1|Name: ") + connection + QStringLiteral("|Type: 14"));
        EXPECT_EQ(written[1], QStringLiteral("ID: 1|PID: 2|BID: 0|Name: ") + LangText(QStringLiteral("labPanel_15"))
                                  + QStringLiteral("6|Type: 16"));
        EXPECT_EQ(written[4], QStringLiteral("ID: 4|PID: -1|BID: -1|Name: ") + LangText(QStringLiteral("labObject_15"))
                                  + QStringLiteral("1|Type: 1"));
        // The first result hangs on the level-4 node, not on the level-3 item above it.
        EXPECT_EQ(nodes[5].PID, 0);
    }
}

TEST_F(LayoutTest, GraphResultsSplitTheirCurve)
{
    QString line = QStringLiteral("F;202;2");
    // Adds the values 0 to 16. Together with F, code and sub-function, the first 13 of them fill
    // 16 fields, which is where the line is cut.
    for (int i = 0; i < 17; ++i)
        line += QStringLiteral(";") + QString::number(i);
    line += QLatin1Char(';');
    const QList<TItem_PELOV> nodes = layOut({Record("P;001;000;000;01;03;05", line.toLatin1().constData())});
    const QStringList written = blocks(nodes);
    ASSERT_EQ(written.size(), 2);
    // A result with a curve is written with type 24 instead of the usual 23.
    EXPECT_TRUE(written[1].contains(QStringLiteral("|Type: 24|"))) << written[1].toStdString();
    EXPECT_TRUE(written[1].contains(QStringLiteral("|FP_String: F;202;2;0;1;2;3;4;5;6;7;8;9;10;11;12;|")))
        << written[1].toStdString();
    // The values 13 to 16 move to the graph text, which repeats the code 202 in front of them.
    EXPECT_TRUE(written[1].endsWith(QStringLiteral("|GraphString: 202;13;14;15;16;"))) << written[1].toStdString();
}

TEST_F(LayoutTest, OtherLevelCountsMakeNoLinksAndNoNames)
{
    const QList<TItem_PELOV> nodes = layOut({Record("P2;5;1;1;1;3;0;0;0;0;!0000")}, 4);
    // The address states five levels and overrides the 4 that was passed in.
    EXPECT_EQ(m_levels, 5);
    ASSERT_EQ(nodes.size(), 2);  // the node and its level-1 parent, no result
    // Both links keep the value 0, which here means not linked rather than a reference to node 0.
    EXPECT_EQ(nodes[0].PID, 0);
    EXPECT_EQ(nodes[0].BID, 0);
    EXPECT_EQ(blocks(nodes)[0], QStringLiteral("ID: 0|PID: 0|BID: 0"));
}

TEST_F(LayoutTest, ShortWriterNamesByNumbersAndKeepsResults)
{
    // A result directly under a block stays a result.
    const QList<TItem_PELOV> nodes = layOut({Record("P;001;002;000"), Record("P;001;002;003")});
    const QStringList written = blocks(nodes, true);
    ASSERT_EQ(written.size(), 5);
    EXPECT_EQ(written[0], QStringLiteral("ID: 0|PID: 2|BID: -1|Name: ") + LangText(QStringLiteral("labBlock_15"))
                              + QStringLiteral("2|Type: 2"));
    EXPECT_EQ(written[3], QStringLiteral("ID: 5000|PID: 0|BID: -1|Name: R|Type: 23|ResText: |FP_String: F;56;0;1;0.12;"));
    EXPECT_EQ(written[4], QStringLiteral("ID: 5001|PID: 1|BID: -1|Name: R|Type: 23|ResText: |FP_String: F;56;0;1;0.12;"));
}

TEST_F(LayoutTest, ResultIdsStayAboveStructureIds)
{
    QList<TItem_PELOV> nodes;
    // Exceeds the usual first result ID of 5000 by 100 nodes, so numbering from 5000 would repeat
    // the IDs of existing structure nodes.
    for (int i = 0; i < 5100; ++i) {
        TItem_PELOV node;
        node.LevelNo1 = i + 1;
        node.IsStructure = true;
        node.ID = i;
        nodes.append(node);
    }
    DownloadLayout::AddResultNodes({Record("P;001;000;000")}, 3, nodes);
    ASSERT_EQ(nodes.size(), 5101);
    // The result takes the first number behind the structure, 5100. Its parent is node 0, the one
    // with level-1 number 1.
    EXPECT_EQ(nodes.last().ID, 5100);
    EXPECT_EQ(nodes.last().PID, 0);
}
