/*
 * Exercises the document reader, from whole fixture files down to single lines built in memory.
 * read loads a fixture and readText a list of lines, both into the fixture class's document; tests
 * that need several documents create their own. The checks cover header sections, comment pages
 * and code pages, items with their report data, the placing of items by parent and previous
 * sibling, and then problems, depth limits, attachment marks and reading from a pipe. Items are
 * found by their name in the tree, and tree order and parent names are compared as plain lists.
 */
#include "DocumentTestSupport.h"

#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"

#include <csignal>
#include <pthread.h>
#include <sys/stat.h>

#include <thread>

using namespace DocumentTest;

namespace {

class ReaderTest : public ::testing::Test
{
protected:
    // The expected names "All items" and "Unknown" are the English ones, so the language must be
    // set before reading.
    void SetUp() override { useEnglish(); }

    DocumentReadResult read(const QString &name)
    {
        return DocumentReader::readFile(document, fixture(name));
    }
    DocumentReadResult readText(const QStringList &lines)
    {
        return DocumentReader::readBytes(document, documentText(lines));
    }
    // Returns the first match in tree order; the walk goes on after a match, so the check on found
    // keeps later ones out. A reference cannot be null, hence the exception, which GoogleTest
    // reports as a failure of that test.
    TStructItemData &item(const QString &name)
    {
        StructTreeItem *found = nullptr;
        document.tlTreeList.forEachItem([&](StructTreeItem *each) {
            if (!found && each->text(0) == name)
                found = each;
        });
        if (!found)
            throw std::runtime_error("no such item");
        return found->itemData();
    }

    StructureDocument document;
};

// The sections every document holds, empty, as the import and download roads write them.
const QStringList Header{"Version: 3", "$InstrumentData%", "------", "", "$HeaderOperator%", "------", "",
                         "$HeaderInstrData%", "------", "", "$EndTableData%", "------", "",
                         "$ReportComments%", "------", "", "$StructureItems%"};

// Header ends with the line that opens the item section, so item lines can simply be appended.
QStringList WithItems(const QStringList &itemLines)
{
    return Header + itemLines;
}

TEST_F(ReaderTest, Version3FixtureGivesTreeIdentityHeaderAndReportData)
{
    const DocumentReadResult readResult = read(QStringLiteral("v3_basic.TVX"));
    ASSERT_TRUE(readResult.ok) << readResult.error.toStdString() << " line " << readResult.lineNumber;
    EXPECT_EQ(namesInTreeOrder(document),
              QStringList({"All items", "Object1", "Block1", "Fuse1", "ISO 1", "RCD1", "Object2"}));
    EXPECT_EQ(parentNames(document), QStringList({"-", "All items", "Object1", "Block1", "Fuse1", "Block1", "All items"}));
    const TInstrumentData &id = document.InstrumentData;
    EXPECT_EQ(id.FamilyCode, "51");
    EXPECT_EQ(id.Model, "VQ 2731");
    EXPECT_EQ(id.Line06, "line six");
    EXPECT_EQ(id.UserData, QString::fromUtf8("Meting Ümit"));
    EXPECT_EQ(id.CalDate, "01.02.2020");
    EXPECT_EQ(id.VariantName, "ORN");
    EXPECT_EQ(document.OperatorData.Operator3, "Klaas");
    EXPECT_EQ(document.OperatorData.TestSite3, "Site C");
    EXPECT_EQ(document.ProtData.CommentPages[0], QStringList({"First comment line", "", "Third; with semicolon"}));

    const TStructItemData &object = item("Object1");
    EXPECT_EQ(object.Type, itObject);
    EXPECT_EQ(object.ProtocolData->ObjectData.O_Edits[2].Text, "Object1");
    EXPECT_EQ(object.ProtocolData->ObjectData.O_Edits[14].Text, "12.5");
    EXPECT_EQ(object.ProtocolData->Created, 1);
    EXPECT_EQ(object.ProtocolData->Used, 0);

    const TStructItemData &block = item("Block1");
    ASSERT_EQ(block.ProtocolData->BlockData.ProArrVals.size(), 2);
    const TBlock_MPE_FR_PrVal &row = block.ProtocolData->BlockData.ProArrVals[0];
    EXPECT_EQ(row.Cells[0], "Fuse1");
    EXPECT_EQ(row.Cells[7], "c7");  // cells 7 and 8 are stored swapped
    EXPECT_EQ(row.Cells[8], "c8");
    EXPECT_EQ(row.ItemIndex, 3);
    EXPECT_EQ(row.RowKind, rtFuse);
    EXPECT_EQ(block.ProtocolData->BlockData.ProArrVals[1].RowKind, rtBlock);
    EXPECT_EQ(block.ProtocolData->BlockData.B_Checks[3], 1);

    const TStructItemData &result = item("ISO 1");
    EXPECT_EQ(result.ProtVer, 2);
    EXPECT_EQ(result.FP_String.size(), 2);
    EXPECT_EQ(result.OverrideStatus, NoOverrideStatus);  // auto-test row with "1": no override
    EXPECT_EQ(document.NextItemID, 6);
}

// Large documents hold thousands of measurements: only items whose lines carry
// report data pay for a report block.
TEST_F(ReaderTest, OnlyItemsWithReportKeysGetAReportBlock)
{
    // O_Edits is a report key and gives O its block. ShowIndex is kept on the item itself, an
    // unknown key is passed over without an error, and FP_String is a measurement row, so F and R
    // stay without one.
    ASSERT_TRUE(readText(WithItems({"ID: 1", "PID: -1", "BID: -1", "Name: O", "Type: 1", "O_Edits: a;", "----------1",
                                    "ID: 2", "PID: 1", "BID: -1", "Name: F", "Type: 5", "ShowIndex: 3",
                                    "Unknown: x", "----------2",
                                    "ID: 3", "PID: 2", "BID: -1", "Name: R", "Type: 23", "FP_String: F;2;1;1;",
                                    "----------3"}))
                    .ok);
    QStringList withBlock;
    document.tlTreeList.forEachItem([&withBlock](StructTreeItem *each) {
        const TStructItemData &data = each->itemData();
        EXPECT_FALSE(data.ProtocolData_REBT.has_value()) << each->text(0).toStdString();
        if (data.ProtocolData.has_value())
            withBlock.append(each->text(0));
    });
    EXPECT_EQ(withBlock, QStringList({"O"}));
}

TEST_F(ReaderTest, OldFormatReadsHeaderCyclesAndNoReportKeys)
{
    ASSERT_TRUE(read(QStringLiteral("v1_old.TVX")).ok);
    EXPECT_EQ(document.OperatorData.Operator1, "Second op1");  // the cycle starts again
    EXPECT_EQ(document.OperatorData.Footer, "Footer");
    EXPECT_EQ(document.InstrumentData.Model, "PO 8343");
    EXPECT_EQ(document.InstrumentData.FirmData, "Firma");
    EXPECT_EQ(item("Machine").ShowIndex, 0);
    EXPECT_TRUE(item("Machine").ProtocolData->ObjectData.O_Edits[1].Text.isEmpty());
    // Shows the converted form of a date row; MarkupRowsAreConverted lists the stored forms.
    EXPECT_EQ(item("M1").ResText, QStringList({"X#PD05.03.2009  14:22"}));
}

TEST_F(ReaderTest, Version15ReadsGraphStringAndFirmwareVariant)
{
    ASSERT_TRUE(read(QStringLiteral("v15_graph.TVX")).ok);
    EXPECT_EQ(item("Rec").GraphString, "G;1;2;3");
    EXPECT_EQ(item("Object").ShowIndex, 0);                 // no report keys in version 15
    EXPECT_EQ(document.InstrumentData.VariantName, "TALVORINE");  // family 20: from the firmware version
    EXPECT_EQ(document.ProtData.CommentPages[0], QStringList({"Graph comment"}));
}

TEST_F(ReaderTest, Version31KeepsNationalNumbersAndFlags)
{
    ASSERT_TRUE(read(QStringLiteral("v31_national.TVX")).ok);
    const TStructItemData &object = item("Obj");
    EXPECT_EQ(object.ShowIndex_SINA, 4);
    EXPECT_EQ(object.ProtocolData_SINA.Created, 1);
    EXPECT_EQ(object.ShowIndex, 7);                  // the DE certificate's key
    EXPECT_EQ(object.ProtocolData_DE.Created, 1);
    // The DE data has a Created flag of its own, and setting it leaves the general one at 0.
    EXPECT_EQ(object.ProtocolData->Created, 0);
    EXPECT_EQ(object.PV_ShowIndex, 9);
    EXPECT_EQ(object.ProtocolData_PV.Created, 1);
    EXPECT_TRUE(object.ProtocolData->ObjectData.O_Edits[1].Text.isEmpty());
    EXPECT_EQ(object.ProtocolData->Used, 0);
    EXPECT_EQ(document.InstrumentData.VariantName, "Orn");
}

TEST_F(ReaderTest, Version35ReadsFourMoreCommentPagesInItsCodePage)
{
    ASSERT_TRUE(read(QStringLiteral("v35_comments.TVX")).ok);
    // The number in a section's name is the page's index, so page 2 comes from $ReportComments_2%,
    // and the plain $ReportComments% is page 0.
    EXPECT_EQ(document.ProtData.CommentPages[2], QStringList({"Page 2a", "Page 2b"}));
    EXPECT_TRUE(document.ProtData.CommentPages[3].isEmpty());
    EXPECT_EQ(document.ProtData.CommentPages[4], QStringList({QString::fromUtf8("Page 4 š")}));
    const TStructItemData &object = item(QString::fromUtf8("Obj č"));
    EXPECT_EQ(object.HD384_ShowIndex, 11);
    EXPECT_EQ(object.ProtocolData_HD384.Created, 1);
    EXPECT_EQ(object.KEHE_ShowIndex, 12);
    EXPECT_EQ(object.ProtocolData_RS.Created, 1);
    EXPECT_EQ(object.REBT_ShowIndex, 0);  // REBT keys belong to versions 8, 9, 34, 36
    EXPECT_EQ(object.ShowIndex, 3);
    EXPECT_EQ(document.CodePageName, "windows-1250");
}

// Files written before a typed "------" got its blank hold it bare inside a
// comment section: only a "------" that the next section or the file's end
// follows ends the section.
TEST_F(ReaderTest, BareDashLineInsideACommentPageIsAComment)
{
    const DocumentReadResult readResult = read(QStringLiteral("dash_comment_line.TVX"));
    ASSERT_TRUE(readResult.ok) << "line " << readResult.lineNumber << ": " << readResult.lineExcerpt.toStdString();
    EXPECT_EQ(document.ProtData.CommentPages[0], QStringList({"first", "------", "", "last"}));
    // A wrongly placed end of the section could cost the items behind it, so the tree is checked
    // along with the page.
    EXPECT_EQ(namesInTreeOrder(document), QStringList({"All items", "Object1", "Block1", "Fuse1", "Object2"}));
    EXPECT_EQ(parentNames(document), QStringList({"-", "All items", "Object1", "Block1", "All items"}));
}

// Files of other writers and hand edits: a comment page ends at its last bare
// "------" before the next section header or the file's end; a bare "------"
// that another one follows is a typed line, and what lies between the end line
// and the header belongs to no page.
TEST_F(ReaderTest, OldCommentPagesEndAtTheirLastBareDashLineAndKeepEveryItem)
{
    struct Case
    {
        const char *name;
        QStringList section;  // the lines between "$ReportComments%" and "$StructureItems%"
        QStringList page;
    };
    // Take the fifth row: the bare dash lines are the second and fifth of its lines, and the last
    // one ends the page, which leaves "a", "------", "b" and the empty line. In the third row the
    // only bare dash line is the second, so "notes" is dropped. A dash line with a trailing blank
    // is no end line and is read back without the blank.
    const Case cases[] = {
        {"end line, then a line of one blank", {"a", "------", " "}, {"a"}},
        {"end line, then a tab line", {"a", "------", "\t", ""}, {"a"}},
        {"end line, then text", {"a", "------", "", "notes", ""}, {"a"}},
        {"only the end line", {"------", ""}, {}},
        {"typed dash line, then comment lines", {"a", "------", "b", "", "------", ""}, {"a", "------", "b", ""}},
        {"typed dash line as the last line", {"a", "------", "------", ""}, {"a", "------"}},
        {"typed dash lines, then a stray line", {"------", "------", "b", "------", "x"}, {"------", "------", "b"}},
        {"written with its blank", {"------ ", "b", "------", ""}, {"------", "b"}},
        // A "$" line is no header: the page goes on past it to its last bare "------".
        {"comment line beginning with $ after a typed dash line",
         {"Rates", "------", "$ 25 per extra point", "more", "------", ""},
         {"Rates", "------", "$ 25 per extra point", "more"}},
    };
    // Header cannot be used here, because it closes the comment section itself; the lines of a
    // case go between head and items.
    const QStringList head{"Version: 3", "CodePage: 1252", "$InstrumentData%", "------", "", "$HeaderOperator%",
                           "------", "", "$HeaderInstrData%", "------", "", "$EndTableData%", "------", "",
                           "$ReportComments%"};
    const QStringList items{"$StructureItems%",
                            "ID: 1", "PID: -1", "BID: -1", "Name: Object1", "Type: 1", "----------1",
                            "ID: 2", "PID: 1", "BID: -1", "Name: Block1", "Type: 2", "----------2",
                            "ID: 3", "PID: -1", "BID: 1", "Name: Object2", "Type: 1", "----------3"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StructureDocument read;
        const DocumentReadResult result = DocumentReader::readBytes(read, documentText(head + c.section + items));
        EXPECT_TRUE(result.ok) << "line " << result.lineNumber << ": " << result.lineExcerpt.toStdString();
        EXPECT_EQ(read.ProtData.CommentPages[0], c.page);
        EXPECT_EQ(namesInTreeOrder(read), QStringList({"All items", "Object1", "Block1", "Object2"}));
        EXPECT_EQ(parentNames(read), QStringList({"-", "All items", "Object1", "All items"}));
    }
}

TEST_F(ReaderTest, BareDashLinesOfVersion35CommentPagesEndOnlyBeforeASection)
{
    // Page by page: 0 holds two bare dash lines and keeps the first; 1 ends at its second one, so
    // the first is text; 2 ends at its only one and drops "stray"; 3 ends after "b", with the tab
    // line ignored; 4 keeps the dash line that has a blank, shown without it.
    ASSERT_TRUE(readText({"Version: 35", "CodePage: 1252", "$InstrumentData%", "------", "$HeaderOperator%", "------",
                          "$HeaderInstrData%", "------", "$EndTableData%", "------",
                          "$ReportComments%", "------", "------", "", "$ReportComments_1%", "a", "------", "------",
                          " ", "$ReportComments_2%", "------", "stray", "$ReportComments_3%", "------", "b", "------",
                          "\t", "$ReportComments_4%", "------ ", "------", "",
                          "$StructureItems%", "ID: 1", "PID: -1", "BID: -1", "Name: Object1", "Type: 1", "----------1"})
                    .ok);
    const auto &pages = document.ProtData.CommentPages;
    EXPECT_EQ(pages[0], QStringList({"------"}));
    EXPECT_EQ(pages[1], QStringList({"a", "------"}));
    EXPECT_TRUE(pages[2].isEmpty());
    EXPECT_EQ(pages[3], QStringList({"------", "b"}));
    EXPECT_EQ(pages[4], QStringList({"------"}));
    EXPECT_EQ(namesInTreeOrder(document), QStringList({"All items", "Object1"}));
}

// A code page that does not read the file's ASCII lines as they are (UTF-16 and
// UTF-32 on Windows, UTF-7) counts as unknown: the file is read in windows-1252
// and saved so, readable again.
TEST_F(ReaderTest, ACodePageThatChangesAsciiCountsAsUnknown)
{
    struct Case
    {
        const char *codePage;
        const char *used;
        const char *comment;
    };
    // Byte 0xE9 is é in windows-1252 and windows-1250 but й in windows-1251, so the last row tells
    // whether the stated code page was really used for decoding.
    const Case cases[] = {
        {"1200", "windows-1252", "caf\u00e9"}, {"1201", "windows-1252", "caf\u00e9"},
        {"12000", "windows-1252", "caf\u00e9"}, {"12001", "windows-1252", "caf\u00e9"},
        {"65000", "windows-1252", "caf\u00e9"}, {"4242", "windows-1252", "caf\u00e9"},
        {"1250", "windows-1250", "caf\u00e9"}, {"1251", "windows-1251", "caf\u0439"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.codePage);
        QByteArray bytes = documentText(WithItems({"ID: 1", "PID: -1", "BID: -1", "Name: Object1", "Type: 1", "----------1",
                                                   "ID: 2", "PID: 1", "BID: -1", "Name: Block1", "Type: 2", "----------2"}));
        bytes.replace("Version: 3\r\n", "Version: 3\r\nCodePage: " + QByteArray(c.codePage) + "\r\n");
        // The raw byte goes in after the text has been encoded, so it reaches the reader
        // untouched. Both replacements need the exact line with its "\r\n"; without a match they
        // would change nothing.
        bytes.replace("$ReportComments%\r\n", "$ReportComments%\r\ncaf\xe9\r\n");
        // The first round reads the hand-made bytes, the second what the writer made of them.
        for (int save = 0; save < 2; ++save) {
            StructureDocument read;
            const DocumentReadResult result = DocumentReader::readBytes(read, bytes);
            EXPECT_TRUE(result.ok) << "line " << result.lineNumber << ": " << result.lineExcerpt.toStdString();
            EXPECT_EQ(read.CodePageName, QString::fromLatin1(c.used));
            EXPECT_EQ(read.ProtData.CommentPages[0], QStringList({QString::fromUtf8(c.comment)}));
            EXPECT_EQ(parentNames(read), QStringList({"-", "All items", "Object1"}));
            bytes = DocumentWriter::write(read).bytes;  // saved, then read again
            // mid(8) cuts off "windows-": a file that came with 1200 is read as windows-1252 and
            // saved with "CodePage: 1252".
            EXPECT_TRUE(bytes.startsWith("Version: 3\r\nCodePage: " + QByteArray(c.used).mid(8) + "\r\n"));
        }
    }
}

TEST_F(ReaderTest, PictureBlockBecomesTheFloorPlan)
{
    ASSERT_TRUE(read(QStringLiteral("v3_picture.TVX")).ok);
    ASSERT_EQ(namesInTreeOrder(document), QStringList({"All items", "Obj", "Rod", "El1"}));
    const TStructItemData &rod = item("Rod");
    ASSERT_TRUE(rod.ProtocolData->LightnRodData.Picture.has_value());
    EXPECT_EQ(rod.ProtocolData->LightnRodData.Picture->size(), QSize(2, 1));
    EXPECT_EQ(rod.ProtocolData->LightnRodData.T_Edits[1].Text, "Obj");
    ASSERT_EQ(rod.ProtocolData->LightnRodData.ProArrVals.size(), 1);
    EXPECT_EQ(rod.ProtocolData->LightnRodData.ProArrVals[0].RowKind, trLigRod);
    EXPECT_EQ(rod.ProtocolData->LightnRodData.ProArrVals[0].ItemIndex, 5);
    // El1 has a report block of its own, yet no picture: the plan stays with the rod.
    EXPECT_FALSE(item("El1").ProtocolData->LightnRodData.Picture.has_value());
}

TEST_F(ReaderTest, ItemRulesOfTheReader)
{
    // A blank line ends the items; FP lines of structure items are dropped;
    // a measurement item without lines and rows is dropped.
    ASSERT_TRUE(readText(WithItems({"ID: 1", "PID: -1", "BID: -1", "Name: F", "Type: 5", "FP_String: F;2;1;1;", "----------1",
                                    "ID: 2", "PID: 1", "BID: -1", "Name: Empty", "Type: 23", "----------2", "",
                                    "ID: 3", "PID: -1", "BID: -1", "Name: AfterBlank", "Type: 1", "----------3"}))
                    .ok);
    EXPECT_EQ(namesInTreeOrder(document), QStringList({"All items", "F"}));
    EXPECT_TRUE(item("F").FP_String.isEmpty());
}

TEST_F(ReaderTest, SiblingsFollowTheirPreviousSiblingIds)
{
    // BID names the sibling an item follows, with -1 for the first: A follows none, B follows 1
    // and C follows 2, although C comes first in the file.
    ASSERT_TRUE(readText(WithItems({"ID: 3", "PID: -1", "BID: 2", "Name: C", "Type: 1", "----------3",
                                    "ID: 1", "PID: -1", "BID: -1", "Name: A", "Type: 1", "----------1",
                                    "ID: 2", "PID: -1", "BID: 1", "Name: B", "Type: 1", "----------2"}))
                    .ok);
    EXPECT_EQ(namesInTreeOrder(document), QStringList({"All items", "A", "B", "C"}));
}

// Siblings as "name:ID:BID" in file order, and the order they are read in.
TEST_F(ReaderTest, SiblingOrderFollowsThePreviousSiblingChain)
{
    struct Case
    {
        const char *what;
        QStringList siblings;
        QStringList order;
    };
    // The chain starts at a sibling with BID -1 and goes on to one that names the ID placed last.
    // In the fifth row A leads to B, but nothing names 2, so Y and X keep their file order
    // although Y names X. In the last row the chain stops at A; Q names X, yet X was merely kept
    // in place and does not draw Q forward. When two name the same sibling, the first in the file
    // is taken and the other joins the rest.
    const Case cases[] = {
        {"none names a previous sibling", {"A:5:-1", "B:6:-1", "C:7:-1"}, {"A", "B", "C"}},
        {"a chain written backwards", {"C:3:2", "B:2:1", "A:1:-1"}, {"A", "B", "C"}},
        {"a number no sibling has stays last", {"A:1:-1", "X:9:7", "B:2:1"}, {"A", "B", "X"}},
        {"of two naming one sibling the first follows it", {"A:1:-1", "C:3:1", "B:2:1"}, {"A", "C", "B"}},
        {"where the chain stops the rest keep their order", {"Y:9:8", "A:1:-1", "X:8:5", "B:2:1"}, {"A", "B", "Y", "X"}},
        {"without a first sibling the file order stays", {"P:1:7", "Q:2:1"}, {"P", "Q"}},
        {"one kept in place starts no chain", {"A:1:-1", "X:8:7", "P:5:6", "Q:6:8"}, {"A", "X", "P", "Q"}},
    };
    for (const Case &c : cases) {
        QStringList lines;
        for (const QString &sibling : c.siblings) {
            // parts holds name, ID and BID; the ID is repeated in the dashed line that closes the
            // item.
            const QStringList parts = sibling.split(u':');
            lines << "ID: " + parts[1] << "PID: -1" << "BID: " + parts[2] << "Name: " + parts[0] << "Type: 1"
                  << "----------" + parts[1];
        }
        StructureDocument read;
        ASSERT_TRUE(DocumentReader::readBytes(read, documentText(WithItems(lines))).ok) << c.what;
        EXPECT_EQ(namesInTreeOrder(read), QStringList({"All items"}) + c.order) << c.what;
    }
}

TEST_F(ReaderTest, OrphansAndCyclesGoUnderOneUnknownContainer)
{
    ASSERT_TRUE(read(QStringLiteral("pid_cycle.TVX")).ok);
    // A is placed under B first; B would then go under its own child A; Self names itself.
    EXPECT_EQ(namesInTreeOrder(document), QStringList({"All items", "Unknown", "B", "A", "Self"}));
    EXPECT_EQ(parentNames(document), QStringList({"-", "All items", "Unknown", "B", "Unknown"}));

    StructureDocument second;
    // 40 and 41 are numbers no item here has. The two orphans share one container instead of
    // getting one each.
    ASSERT_TRUE(DocumentReader::readBytes(second, documentText(WithItems(
        {"ID: 1", "PID: 40", "BID: -1", "Name: X", "Type: 1", "----------1",
         "ID: 2", "PID: 41", "BID: -1", "Name: Y", "Type: 1", "----------2"}))).ok);
    EXPECT_EQ(parentNames(second), QStringList({"-", "All items", "Unknown", "Unknown"}));
}

TEST_F(ReaderTest, MarkupRowsAreConverted)
{
    struct Case
    {
        const char *row;
        QStringList rows;
        int overrideStatus;
    };
    // A D row holds date and time, with or without seconds, and comes out as one text; with no
    // fields it stays as it is. An A row is kept unchanged, and its last field sets the override:
    // 0 gives 0, 2 gives 1, 3 gives 2, and 9 gives no override.
    const Case cases[] = {
        {"D;05;03;2009;14;22;10!", {"X#PD05.03.2009  14:22:10"}, NoOverrideStatus},
        {"D;05;03;2009;14;22!", {"X#PD05.03.2009  14:22"}, NoOverrideStatus},
        {"D!", {"D!"}, NoOverrideStatus},
        {"A;x;2;", {"A;x;2;"}, 1},
        {"A;x;0;", {"A;x;0;"}, 0},
        {"A;x;3;", {"A;x;3;"}, 2},
        {"A;x;9;", {"A;x;9;"}, NoOverrideStatus},
        {"X#PR#L1text", {"X#PR#L1text"}, NoOverrideStatus},
    };
    for (const Case &c : cases) {
        StructureDocument doc;
        ASSERT_TRUE(DocumentReader::readBytes(doc, documentText(WithItems(
            {"ID: 1", "PID: -1", "BID: -1", "Name: R", "Type: 23", QStringLiteral("ResText: ") + c.row, "----------1"}))).ok);
        const TStructItemData &data = doc.tlTreeList.root()->childItem(0)->itemData();
        EXPECT_EQ(data.ResText, c.rows) << c.row;
        EXPECT_EQ(data.OverrideStatus, c.overrideStatus) << c.row;
    }
}

TEST_F(ReaderTest, ValueListsAndRowsFollowTheirSeparators)
{
    // A value ends at a ";" followed by 0x14. In the first item that yields "a;b", then an empty
    // value, while "last" has no separator behind it. Values are filled in from index 1.
    const QChar s(0x14);
    const QString fifteen = QString(QStringLiteral("v;") + s).repeated(15);
    ASSERT_TRUE(readText(WithItems({"ID: 1", "PID: -1", "BID: -1", "Name: O", "Type: 1",
                                    QStringLiteral("O_Edits: a;b;") + s + QStringLiteral(";") + s + QStringLiteral("last"),
                                    "----------1",
                                    "ID: 2", "PID: -1", "BID: -1", "Name: P", "Type: 1", QStringLiteral("O_Edits: ") + fifteen,
                                    "ShowIndex: 8", "Created: maybe", "----------2"}))
                    .ok);
    const auto &edits = item("O").ProtocolData->ObjectData.O_Edits;
    EXPECT_EQ(edits[1].Text, "a;b");  // a ";" not followed by 0x14 belongs to the value
    EXPECT_EQ(edits[2].Text, "");
    EXPECT_EQ(edits[3].Text, "");  // text after the last separator is dropped
    EXPECT_EQ(item("P").ProtocolData->ObjectData.O_Edits[14].Text, "v");
    EXPECT_EQ(item("P").ShowIndex, 8);
    // A flag that is no number reads as 0 and does not stop the reading, unlike a bad Type, which
    // ends it with NotANumber.
    EXPECT_EQ(item("P").ProtocolData->Created, 0);
}

TEST_F(ReaderTest, ReadingDecodesEveryStoredLine)
{
    // decoding must be declared before services, which is handed its address: locals are destroyed
    // in reverse order, so it outlives its user.
    VerdictDecoding decoding;
    ScopedServices services(&decoding);
    ASSERT_TRUE(read(QStringLiteral("v3_basic.TVX")).ok);
    EXPECT_EQ(decoding.decodedLines, 2);
}

TEST_F(ReaderTest, MalformedDocumentsNeverCrashAndKeepWhatWasRead)
{
    struct Case
    {
        const char *file;
        DocumentReadProblem problem;
        int line;
        QStringList names;
    };
    // A line of 0 goes with no problem. After a failure the tree keeps the items read so far;
    // where the problem is NoItems it holds nothing, not even the root.
    const Case cases[] = {
        {"bad_number.TVX", DocumentReadProblem::NotANumber, 33, {"All items", "Good"}},
        {"truncated.TVX", DocumentReadProblem::EndsEarly, 29, {"All items", "Whole", "Half"}},  // the cut item is kept
        {"garbage_picture.TVX", DocumentReadProblem::None, 0, {"All items", "Rod", "After"}},
        {"missing_sections.TVX", DocumentReadProblem::NoItems, 5, {}},
    };
    for (const Case &c : cases) {
        StructureDocument doc;
        const DocumentReadResult result = DocumentReader::readFile(doc, fixture(QLatin1String(c.file)));
        EXPECT_EQ(result.problem, c.problem) << c.file;
        EXPECT_EQ(result.ok, c.problem == DocumentReadProblem::None) << c.file;
        EXPECT_EQ(result.lineNumber, c.line) << c.file;
        EXPECT_EQ(doc.ReadFailed, !result.ok) << c.file;
        EXPECT_EQ(namesInTreeOrder(doc), c.names) << c.file;
    }
    // An unreadable picture is left out without making the read fail, so the rod must be there
    // with no picture set.
    StructureDocument rod;
    DocumentReader::readFile(rod, fixture(QStringLiteral("garbage_picture.TVX")));
    EXPECT_FALSE(rod.tlTreeList.root()->childItem(0)->itemData().ProtocolData->LightnRodData.Picture.has_value());
    EXPECT_EQ(rod.tlTreeList.root()->childItem(0)->itemData().ShowIndex, 2);  // reading went on
}

// The quoted line is bounded however long the line is, and shows no control characters.
TEST_F(ReaderTest, ProblemLinesAreQuotedShort)
{
    const QString longNumber = QStringLiteral("Type: 1\t") + QString(100000, u'9');
    const DocumentReadResult result = readText(WithItems({"ID: 1", longNumber, "----------1"}));
    EXPECT_EQ(result.problem, DocumentReadProblem::NotANumber);
    // Lines count from 1, and the Type line is the second after the header.
    EXPECT_EQ(result.lineNumber, int(Header.size()) + 2);
    // The excerpt is 60 characters long: seven for "Type: 1", one for the replaced tab, 51 nines
    // and the ellipsis.
    EXPECT_EQ(result.lineExcerpt, QStringLiteral("Type: 1\uFFFD") + QString(51, u'9') + QChar(0x2026));
}

// Parent chains deeper than the tree can hold continue under the "Unknown" container.
TEST_F(ReaderTest, VeryDeepParentChainsAreCut)
{
    QStringList lines;
    constexpr int Items = 1200;
    // Each item after the first names the one before it as parent, so uncut the chain would be
    // 1200 items deep.
    for (int id = 1; id <= Items; ++id) {
        lines << QStringLiteral("ID: %1").arg(id) << QStringLiteral("PID: %1").arg(id == 1 ? -1 : id - 1)
              << "BID: -1" << QStringLiteral("Name: I%1").arg(id) << "Type: 1" << QStringLiteral("----------%1").arg(id);
    }
    ASSERT_TRUE(readText(WithItems(lines)).ok);
    int deepest = 0;
    int count = 0;
    document.tlTreeList.forEachItem([&](StructTreeItem *each) {
        deepest = std::max(deepest, each->level());
        ++count;
    });
    EXPECT_EQ(count, Items + 2);  // every item, the root and the container
    EXPECT_LE(deepest, 1001);
    // mid(1, 2) skips the root. The container comes before I1 in the tree, and I1001 is the first
    // item cut off, so 1000 items stay in the original chain.
    EXPECT_EQ(namesInTreeOrder(document).mid(1, 2), QStringList({"Unknown", "I1001"}));
}

TEST_F(ReaderTest, AttachmentFilesMarkTheirItems)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Hall.TVX"));
    QFile::copy(fixture(QStringLiteral("v3_basic.TVX")), path);
    // The folder's name is built from the document's file name: a dot, "Hall.TVX" and "_data".
    QDir().mkpath(dir.filePath(QStringLiteral(".Hall.TVX_data")));
    // The number between the underscores is the item's ID, so this file belongs to Fuse1 with ID
    // 3; no item has 77, and the second file marks none.
    writeFile(dir.filePath(QStringLiteral(".Hall.TVX_data/Fuse1_3_photo.jpg")), "x");
    writeFile(dir.filePath(QStringLiteral(".Hall.TVX_data/Nobody_77_x.txt")), "x");
    document.FileName = path;
    ASSERT_TRUE(DocumentReader::readFile(document, path).ok);
    EXPECT_TRUE(document.HasAttachments);
    QStringList marks;
    document.tlTreeList.forEachItem([&marks](StructTreeItem *each) { marks.append(QString::number(each->secondImageIndex())); });
    // In tree order: the root carries no mark, Fuse1 in fourth place has 76 for its file, and the
    // items without files have 77.
    EXPECT_EQ(marks, QStringList({"-1", "77", "77", "76", "77", "77", "77"}));
}

// A path whose device reports no size, a pipe, is read to its end piece after piece.
TEST_F(ReaderTest, APipedDocumentIsReadWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Piped.TVX"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const QString longName(3 * 1024 * 1024, u'n');  // more than one piece
    const QByteArray sent = documentText(Header + QStringList{"ID: 1", "PID: -1", "BID: -1", "Name: " + longName,
                                                              "Type: 1", "----------1"});
    // Opening a pipe for writing blocks until something opens it for reading, so writing on the
    // test's own thread would hang before readFile starts.
    std::thread writer([&] {
        // A reader that stops early makes the write fail instead of ending the test program.
        sigset_t brokenPipe;
        sigemptyset(&brokenPipe);
        sigaddset(&brokenPipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
        // Closes when it goes out of scope, and the reader sees the end of the data at that
        // moment.
        QFile pipe(path);
        if (pipe.open(QIODevice::WriteOnly))
            pipe.write(sent);
    });
    const DocumentReadResult result = DocumentReader::readFile(document, path);
    // Destroying a thread that is still joinable ends the program, so it is joined whatever the
    // reading returned.
    writer.join();
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    // Comparing lengths reveals a cut name without printing some three million characters on a
    // failure.
    qsizetype longestName = 0;
    document.tlTreeList.forEachItem([&](StructTreeItem *each) { longestName = qMax(longestName, each->itemData().Name.size()); });
    EXPECT_EQ(longestName, longName.size());
}

}
