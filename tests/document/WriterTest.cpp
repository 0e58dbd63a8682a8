/*
 * Checks that DocumentWriter turns a StructureDocument into bytes that DocumentReader takes back
 * without loss. Most tests go in a circle: they fill or read a document, write it, read the bytes
 * into a second document, compare, and write again to see the same bytes. Others look for exact
 * pieces of the written text, which pins down numbering, dropped lines, separators and line ends.
 * Writing leaves the document's item IDs alone; applyNewIds is the separate step that changes
 * them.
 */
#include "DocumentTestSupport.h"

#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"

using namespace DocumentTest;

namespace {

class WriterTest : public ::testing::Test
{
protected:
    void SetUp() override { useEnglish(); }
};

// Everything a document file keeps, as text, for comparing two documents.
QString Model(const StructureDocument &document)
{
    // The text lists values in a fixed order, one entry after another, so a difference shows up as
    // differing lines in the test's message. Item IDs are left out on purpose, because the writer
    // numbers items anew; the level and the tree order stand for the structure instead.
    QStringList out;
    const TInstrumentData &id = document.InstrumentData;
    out << id.FamilyCode << id.InstrName << id.Model << id.FwVersion << id.HwVersion << id.Line06 << id.SerialNumber
        << id.FirmData << id.UserData << id.DocVersion << id.CalDate << id.VariantName;
    const TOperatorData &op = document.OperatorData;
    out << op.Operator1 << op.Operator2 << op.Operator3 << op.TestSite1 << op.TestSite2 << op.TestSite3 << op.Footer;
    // Only the first comment page is compared, as version 3 has room for no other.
    out << document.ProtData.CommentPages[0];
    document.tlTreeList.forEachItem([&out](StructTreeItem *item) {
        const TStructItemData &d = item->itemData();
        // The file keeps an item's report number only with its report data.
        const int showIndex = d.ProtocolData->Created ? d.ShowIndex : 0;
        out << QStringLiteral("%1|%2|%3|%4|%5").arg(item->level()).arg(d.Name).arg(d.Type).arg(d.ProtVer).arg(showIndex);
        out << d.ResText << d.FP_String;
        const TProtocolData &p = *d.ProtocolData;
        out << QStringLiteral("%1 %2").arg(p.Created).arg(p.Used);
        for (const auto &e : p.ObjectData.O_Edits) out << e.Text;
        for (const auto &e : p.BlockData.B_Edits) out << e.Text;
        for (auto c : p.BlockData.B_Checks) out << QString::number(c);
        for (const auto &r : p.BlockData.ProArrVals) out << QStringList(r.Cells.begin(), r.Cells.end()).join('|') << QString::number(r.ItemIndex) << QString::number(r.RowKind);
        for (const auto &e : p.LightnRodData.S_Edits) out << e.Text;
        out << p.LightnRodData.T_Edits[1].Text;
        for (auto c : p.LightnRodData.S_Checks) out << QString::number(c);
        for (const auto &r : p.LightnRodData.ProArrVals) out << QStringList(r.Cells.begin(), r.Cells.end()).join('|') << QString::number(r.ItemIndex);
        // An item without a picture adds no entry, so a lost picture shows as missing lines. Two
        // neighbouring pixels stand for the whole picture, which therefore has to be at least two
        // pixels wide.
        if (p.LightnRodData.Picture)
            out << QString::number(p.LightnRodData.Picture->pixel(0, 0)) << QString::number(p.LightnRodData.Picture->pixel(1, 0));
    });
    return out.join(QLatin1Char('\n'));
}

// Holds for a file that already has the form the writer gives it: same version, section order,
// numbering and line ends. Any change to the written layout shows up here first.
TEST_F(WriterTest, Version3DocumentSavedUnchangedComesBackByteForByte)
{
    StructureDocument document;
    ASSERT_TRUE(DocumentReader::readFile(document, fixture(QStringLiteral("v3_basic.TVX"))).ok);
    EXPECT_EQ(DocumentWriter::write(document).bytes, fileBytes(fixture(QStringLiteral("v3_basic.TVX"))));
}

TEST_F(WriterTest, ReadWriteReadKeepsTheModelOfEveryVersion)
{
    for (const char *name : {"v3_basic.TVX", "v1_old.TVX", "v15_graph.TVX", "v31_national.TVX", "v35_comments.TVX", "v3_picture.TVX"}) {
        // The old and newer versions are all written as version 3, so the first bytes may differ
        // from the fixture. From then on nothing may change: the second document must equal the
        // first, and its bytes must equal those already written.
        StructureDocument first;
        ASSERT_TRUE(DocumentReader::readFile(first, fixture(QLatin1String(name))).ok) << name;
        const QByteArray written = DocumentWriter::write(first).bytes;
        StructureDocument second;
        ASSERT_TRUE(DocumentReader::readBytes(second, written).ok) << name;
        // What version 3 cannot carry (graph strings, national keys, comment pages 1-4) is not compared.
        EXPECT_EQ(Model(second), Model(first)) << name;
        EXPECT_EQ(DocumentWriter::write(second).bytes, written) << name;
    }
}

TEST_F(WriterTest, RenumbersItemsInTreeOrder)
{
    // C is listed with BID 40, which makes it the next sibling of A, and B is A's child. Tree
    // order is thus A, B, C, whatever the old numbers 40, 7 and 9 say, and the new IDs are 1, 2
    // and 3. References move along: B's parent and C's previous sibling both become 1.
    StructureDocument document;
    ASSERT_TRUE(DocumentReader::readBytes(document, documentText({"Version: 3", "CodePage: 1252", "$InstrumentData%", "------", "$HeaderOperator%", "------",
        "$HeaderInstrData%", "------", "$EndTableData%", "------", "$ReportComments%", "------", "$StructureItems%",
        "ID: 40", "PID: -1", "BID: -1", "Name: A", "Type: 1", "----------40",
        "ID: 7", "PID: 40", "BID: -1", "Name: B", "Type: 2", "----------7",
        "ID: 9", "PID: -1", "BID: 40", "Name: C", "Type: 1", "----------9"})).ok);
    const DocumentWriter::Output output = DocumentWriter::write(document);
    const QString text = QString::fromLatin1(output.bytes);
    EXPECT_TRUE(text.contains("ID: 2\r\nPID: 1\r\nBID: -1\r\nName: B\r\nType: 2\r\n----------2\r\n"));
    EXPECT_TRUE(text.contains("ID: 3\r\nPID: -1\r\nBID: 1\r\nName: C"));
    EXPECT_EQ(document.tlTreeList.root()->childItem(0)->itemData().ID, 40);  // unchanged until applied
    // The output carries the new numbers together with the items they belong to, so it has to be
    // applied while the document and its items still exist.
    DocumentWriter::applyNewIds(output);
    EXPECT_EQ(document.tlTreeList.root()->childItem(0)->itemData().ID, 1);
}

TEST_F(WriterTest, StoredRowsAndReportLinesFollowTheWriterRules)
{
    StructureDocument document;
    // The first top-level item acts as the root and is not written itself, so the Fuse below it
    // gets number 1, the result 2 and the Block 3.
    document.tlTreeList.addTopLevel(TStructItemData{}, -1);
    StructTreeItem *root = document.tlTreeList.root();
    TStructItemData fuse;
    fuse.Name = QStringLiteral("F");
    fuse.Type = itFuse;
    fuse.ProtocolData->Created = 1;  // report data without rows and without number
    fuse.ResText = QStringList({"X#PRkept", "Ydropped"});
    fuse.FP_String = QStringList({"F;2;1;1;"});  // structure items store no lines
    StructTreeItem *fuseItem = document.tlTreeList.addChild(root, fuse, -1);
    TStructItemData hv;
    hv.Name = QStringLiteral("HV");
    hv.Type = itResult;
    // Of these lines the name row and the "D" and "A" lines are kept; the "#PD" and "#PR" rows go.
    // Of the stored lines below, only the one that begins with "F;" is written.
    hv.ResText = QStringList({"X#PD01.01.2020", "X#PNname", "X#PRrow", "D;1;2!", "A;1;2;"});
    hv.FP_String = QStringList({"F;202;2;1;", "notF"});
    document.tlTreeList.addChild(fuseItem, hv, -1);
    TStructItemData block;
    block.Name = QStringLiteral("B");
    block.Type = itBlock;
    block.ShowIndex = 4;
    block.ProtocolData->Created = 1;
    TBlock_MPE_FR_PrVal row;
    // The row's cells stay empty, so that the written line shows its bare separators with the
    // item's number 9 behind them.
    row.ItemIndex = 9;
    block.ProtocolData->BlockData.ProArrVals.append(row);
    document.tlTreeList.addChild(root, block, -1);

    const QString text = QString::fromLatin1(DocumentWriter::write(document).bytes);
    const QString sep = QStringLiteral(";\x14");
    // Its lines are not written, and with lines its function rows are dropped.
    EXPECT_TRUE(text.contains("Name: F\r\nType: 5\r\n----------1\r\n"));
    // The dashes follow directly after the last kept line, which proves that nothing else was
    // written for the result.
    EXPECT_TRUE(text.contains("Type: 23\r\nResText: X#PNname\r\nResText: D;1;2!\r\nResText: A;1;2;\r\nFP_String: F;202;2;1;\r\n----------2")) << text.toStdString();
    EXPECT_TRUE(text.contains("B_Edits: " + sep.repeated(6) + "\r\n"));
    // Eighteen empty fields, each closed by the separator, come before the row's ItemIndex. Unlike
    // the Fuse, the Block has both a row and a report number, so its report data are written.
    EXPECT_TRUE(text.contains("ProArrVals: " + sep.repeated(18) + "9" + sep + "\r\nShowIndex: 4\r\nCreated: True\r\nUsed: False\r\n"));
}

}

TEST_F(WriterTest, FirmAndUserTextsKeepTheirLinesSeparatedByCrOnTheirOneLine)
{
    struct Case
    {
        const char *text;
        const char *written;  // after "8: " and "9: ", and what reading gives back
    };
    // CR LF and a lone LF each become one CR, and a lone CR stays, so "A\r\nB\nC\rD" has three CRs
    // when written. A break at the very end is kept and not trimmed.
    const Case cases[] = {
        {"A\r\nB\nC\rD", "A\rB\rC\rD"},
        {"A\n\rB", "A\r\rB"},  // a line break, then a CR: an empty line between
        {"A\r\n", "A\r"},
        {"A\r", "A\r"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.written);
        StructureDocument document;
        document.InstrumentData.FirmData = QString::fromLatin1(c.text);
        document.InstrumentData.UserData = QString::fromLatin1(c.text);
        const QByteArray bytes = DocumentWriter::write(document).bytes;
        const QByteArray written(c.written);
        // The CRs stay inside the line, as only CR LF ends a line of the file. The text under 8
        // must not run into the line that starts with 9, and the section's end line must follow at
        // once.
        EXPECT_TRUE(bytes.contains("\r\n8: " + written + "\r\n9: " + written + "\r\n------\r\n")) << bytes.toStdString();
        // The same text is also written under 4 in a section where it is the last entry.
        EXPECT_TRUE(bytes.contains("\r\n4: " + written + "\r\n------\r\n")) << bytes.toStdString();
        StructureDocument reread;
        ASSERT_TRUE(DocumentReader::readBytes(reread, bytes).ok);
        EXPECT_EQ(reread.InstrumentData.FirmData, QString::fromLatin1(c.written));
        EXPECT_EQ(reread.InstrumentData.UserData, QString::fromLatin1(c.written));
    }
}

namespace {

// A document of three items whose comment page is `comments`.
void FillWithItemsAndComments(StructureDocument &document, const QStringList &comments)
{
    // Builds the tree from the top down, since addChild needs the parent's item. In tree order the
    // children of the root are Object1 with Block1 below it, then Object2.
    document.tlTreeList.addTopLevel(TStructItemData{}, -1);
    StructTreeItem *root = document.tlTreeList.root();
    TStructItemData object;
    object.Name = QStringLiteral("Object1");
    object.Type = itObject;
    StructTreeItem *objectItem = document.tlTreeList.addChild(root, object, -1);
    TStructItemData block;
    block.Name = QStringLiteral("Block1");
    block.Type = itBlock;
    document.tlTreeList.addChild(objectItem, block, -1);
    TStructItemData second;
    second.Name = QStringLiteral("Object2");
    second.Type = itObject;
    document.tlTreeList.addChild(root, second, -1);
    document.ProtData.CommentPages[0] = comments;
}

}

// A line of exactly six dashes ends a section, so a comment that looks like one is written with a
// blank behind it, and reading takes that blank off again. A comment that already ends in blanks
// gets one more, so "------ " is written with two and comes back with one. Other lines, such as
// seven dashes or a leading blank, are written unchanged.
TEST_F(WriterTest, EveryCommentLineAndItemComesBackAndASecondSaveWritesTheSameBytes)
{
    struct Case
    {
        QStringList comments;
        const char *section;     // the lines between "$ReportComments%" and its end line
        QStringList readBack;    // empty: the comments themselves
        const char *codePage = "windows-1252";
    };
    // Some cases put a section's name after the dashes: were the dashes taken as the section's
    // end, that name would open a new section in the middle of the comments.
    const Case cases[] = {
        {{"------"}, "------ ", {}},
        {{"------", ""}, "------ \r\n", {}},
        {{"first", "------", "last"}, "first\r\n------ \r\nlast", {}},
        {{"first", "------"}, "first\r\n------ ", {}},
        {{"------ "}, "------  ", {}},
        {{"-------"}, "-------", {}},
        {{" ------"}, " ------", {}},
        {{"------x"}, "------x", {}},
        {{"----------1"}, "----------1", {}},
        {{"$StructureItems%"}, "$StructureItems%", {}},
        {{"------", "$StructureItems%"}, "------ \r\n$StructureItems%", {}},
        // A comment line never carries a line break into the file: its pieces are lines.
        {{"a\r\nb", "------\rc\nd"}, "a\r\nb\r\n------ \r\nc\r\nd", {"a", "b", "------", "c", "d"}},
        // The blank follows what reaches the file: windows-1252 drops default-ignorable characters.
        {{"------\u200B", "$HeaderOperator%"}, "------ \r\n$HeaderOperator%", {"------", "$HeaderOperator%"}},
        {{"------\uFEFF", "$HeaderOperator%"}, "------ \r\n$HeaderOperator%", {"------", "$HeaderOperator%"}},
        {{"\u2060------", "$StructureItems%"}, "------ \r\n$StructureItems%", {"------", "$StructureItems%"}},
        {{"------ \u200B"}, "------  ", {"------ "}},
        // UTF-8 keeps the character, so the line is no dash line.
        {{"------\u200B", "$HeaderOperator%"}, "------\xE2\x80\x8B\r\n$HeaderOperator%", {}, "windows-65001"},
    };
    // These names prove that reading found the structure section at the right place. A comment
    // line mistaken for an end line or a section would lose or change items after it.
    const QStringList items{"All items", "Object1", "Block1", "Object2"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.comments.join(QStringLiteral("|")).toStdString());
        StructureDocument document;
        FillWithItemsAndComments(document, c.comments);
        // Set before writing, because the code page decides which characters reach the file and so
        // whether a line turns into a dash line.
        document.CodePageName = QString::fromLatin1(c.codePage);
        const QByteArray written = DocumentWriter::write(document).bytes;
        EXPECT_TRUE(written.contains("\r\n$ReportComments%\r\n" + QByteArray(c.section) + "\r\n------\r\n\r\n$StructureItems%\r\n"))
            << written.toStdString();

        StructureDocument reread;
        const DocumentReadResult result = DocumentReader::readBytes(reread, written);
        EXPECT_TRUE(result.ok) << "line " << result.lineNumber << ": " << result.lineExcerpt.toStdString();
        EXPECT_EQ(namesInTreeOrder(reread), items);
        EXPECT_EQ(reread.ProtData.CommentPages[0], c.readBack.isEmpty() ? c.comments : c.readBack);
        // The added blank must not pile up: "------" is written with one blank, read back without
        // it and written with one blank again.
        EXPECT_EQ(DocumentWriter::write(reread).bytes, written);
    }
}

TEST_F(WriterTest, LineBreaksInReportValuesStayOnTheirLine)
{
    // Texts pasted into report fields and grid cells keep their line breaks until written.
    StructureDocument document;
    FillWithItemsAndComments(document, {});
    StructTreeItem *object = document.tlTreeList.root()->childItem(0);
    // These are references into the items' own report data, so setting them changes the document
    // that is written below.
    TProtocolData &objectReport = *object->itemData().ProtocolData;
    objectReport.Created = 1;
    object->itemData().ShowIndex = 1;  // report data are read back with their number
    objectReport.ObjectData.O_Edits[3].Text = QStringLiteral("two\nlines");
    // The text imitates the end of item 1 and the start of another record. Written with its
    // breaks, it would end the item early and the rest would be read as an item with ID 9.
    objectReport.ObjectData.O_Edits[4].Text = QStringLiteral("x\r\n----------1\r\n\r\nID: 9");
    TProtocolData &blockReport = *object->childItem(0)->itemData().ProtocolData;
    blockReport.Created = 1;
    object->childItem(0)->itemData().ShowIndex = 2;
    TBlock_MPE_FR_PrVal row;
    row.Cells[0] = QStringLiteral("C16\r\n");
    row.RowKind = rtFuse;
    blockReport.BlockData.ProArrVals.append(row);

    const QByteArray written = DocumentWriter::write(document).bytes;
    StructureDocument reread;
    ASSERT_TRUE(DocumentReader::readBytes(reread, written).ok);
    EXPECT_EQ(namesInTreeOrder(reread), QStringList({"All items", "Object1", "Block1", "Object2"}));
    StructTreeItem *readObject = reread.tlTreeList.root()->childItem(0);
    const TObject_PrData &readObjectPage = readObject->itemData().ProtocolData->ObjectData;
    // Each CR and each LF becomes one blank, without merging: "\r\n" gives two blanks and
    // "\r\n\r\n" gives four. The changed text contains no breaks, so the second save writes the
    // same bytes.
    EXPECT_EQ(readObjectPage.O_Edits[3].Text, "two lines");
    EXPECT_EQ(readObjectPage.O_Edits[4].Text, "x  ----------1    ID: 9");
    const auto &rows = readObject->childItem(0)->itemData().ProtocolData->BlockData.ProArrVals;
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].Cells[0], "C16  ");
    EXPECT_EQ(rows[0].RowKind, rtFuse);
    EXPECT_EQ(DocumentWriter::write(reread).bytes, written);
}
