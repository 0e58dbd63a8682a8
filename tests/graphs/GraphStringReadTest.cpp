// A document with recordings, read with the graph-string parsers installed.

#include "document/DocumentReader.h"
#include "document/DocumentServices.h"
#include "document/ItemTypes.h"
#include "document/StructureDocument.h"
#include "graphs/data/GraphStringParsing.h"

#include <gtest/gtest.h>

namespace {

// Graph parsing is installed for the whole process, so it is set before each test and removed
// afterwards; otherwise later tests would read documents with it.
class GraphStringReadTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallGraphStringParsing(); }
    void TearDown() override { SetGraphParsing(nullptr); }

    // Returns the first item with this name, or nullptr. The visitor runs over the tree without
    // stopping, so the check on found keeps a later namesake from replacing it.
    StructTreeItem *item(const QString &name)
    {
        StructTreeItem *found = nullptr;
        document.tlTreeList.forEachItem([&](StructTreeItem *each) {
            if (!found && each->text(0) == name)
                found = each;
        });
        return found;
    }

    StructureDocument document;
};

// Builds the smallest document the tests need: the sections before the structure are empty and the
// items come last. Latin-1 keeps the 0x14 cut character as a single byte.
QByteArray documentWith(const QStringList &items)
{
    QStringList lines{"Version: 15", "$InstrumentData%", "------", "", "$HeaderOperator%", "------", "",
                      "$HeaderInstrData%", "------", "", "$EndTableData%", "------", "", "$ReportComments%",
                      "------", "", "$StructureItems%"};
    lines += items;
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

TEST_F(GraphStringReadTest, EachItemTakesTheParserOfItsFirstLine)
{
    const QString hv = "202;10.03.2026 14:05:30;10G;100k;5G;2;1000;250;0;1;10:00;00:00;00:00;1;2;1G;500;00:15;2G;500;00:30;";
    // The date has month 13. The two adjoining cuts enclose an empty part that is skipped, and the
    // last cut closes the single point.
    const QString otherText = QString("4;261310140530;2000;1;1000;1;") + QChar(0x14) + QChar(0x14) + "1500;500;15;" + QChar(0x14);
    const QByteArray bytes = documentWith({
        "ID: 1", "PID: -1", "BID: -1", "Name: Object", "Type: 1", "----------1",
        "ID: 2", "PID: 1", "BID: -1", "Name: Tester", "Type: 23", "GraphString: " + hv, "FP_String: F;202;2;1;", "----------2",
        // The same first grammar text under a line of another code is read by the second grammar: no points.
        "ID: 3", "PID: 1", "BID: 2", "Name: WrongGrammar", "Type: 23", "GraphString: " + hv, "FP_String: F;201;2;1;", "----------3",
        // A start date that does not exist does not stop the document.
        "ID: 4", "PID: 1", "BID: 3", "Name: Other", "Type: 23", "GraphString: " + otherText, "FP_String: F;4;0;1;", "----------4",
        "ID: 5", "PID: 1", "BID: 4", "Name: NoLines", "Type: 5", "GraphString: " + hv, "----------5",
    });
    const DocumentReadResult result = DocumentReader::readBytes(document, bytes);
    ASSERT_TRUE(result.ok);

    StructTreeItem *tester = item("Tester");
    ASSERT_NE(tester, nullptr);
    EXPECT_EQ(tester->itemData().GraphData.Points.size(), 2);
    // All items with stored lines have type 23 in the text, so the picture follows from whether
    // points were read: this one has two, the next has none and gets the plain result picture.
    EXPECT_EQ(tester->imageIndex(), ItemTypeImageIndex(itGraphResult));

    StructTreeItem *wrong = item("WrongGrammar");
    ASSERT_NE(wrong, nullptr);
    EXPECT_TRUE(wrong->itemData().GraphData.Points.isEmpty());
    EXPECT_EQ(wrong->imageIndex(), ItemTypeImageIndex(itResult));

    StructTreeItem *other = item("Other");
    ASSERT_NE(other, nullptr);
    // Kind stands before the bad date and the point after it, so together they show that only the
    // date was passed over.
    EXPECT_EQ(other->itemData().GraphData.Kind, 4);
    EXPECT_DOUBLE_EQ(other->itemData().GraphData.StartTime, 0);
    ASSERT_EQ(other->itemData().GraphData.Points.size(), 1);
    EXPECT_DOUBLE_EQ(other->itemData().GraphData.Points[0].Resistance, 1500);

    // An item without stored lines is not parsed.
    StructTreeItem *noLines = item("NoLines");
    ASSERT_NE(noLines, nullptr);
    EXPECT_TRUE(noLines->itemData().GraphData.Points.isEmpty());
}

}
