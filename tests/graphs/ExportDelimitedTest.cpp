/*
 * Checks the text export of the results table at two depths. The parametrised test writes a file
 * for each pairing of delimiter and line end and compares its bytes with a stored golden file,
 * while the later tests parse the text back into cells and try the empty and the unwritable case.
 * They share one fixture, which builds a small document tree and keeps a pointer to the block. A
 * table gets its rows from that tree only after Renumber has been called for the block, so that
 * call comes before the export wherever rows are expected.
 */
#include "ExportTestSupport.h"

#include "graphs/export/DelimitedExport.h"
#include "results/render/ClipboardGrid.h"
#include "results/table/ResultsTable.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using DelimitedExport::Delimiter;
using DelimitedExport::LineEnd;

// Object > Block > Fuse with two measurements; the fuse's name holds a ";" and a
// result title a double quote, which a spreadsheet must read back whole.
class DelimitedExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected cells and golden files hold English words such as "Results", so the
        // language has to be set before a table produces text.
        ExportTest::UseEnglishTexts();
        StructureTree &tree = document.tlTreeList;
        StructTreeItem *root = tree.addTopLevel(item("All", itRoot), -1);
        StructTreeItem *object = tree.addChild(root, item("Object 1", itObject), -1);
        block = tree.addChild(object, item("Block", itBlock), -1);
        StructTreeItem *fuse = tree.addChild(block, item("Fuse; 3", itFuse), -1);
        // The stored rows carry mark-up that the export resolves: "X#PD01.02.2024  10:11" becomes
        // the cell "01.02.2024  10:11", and the "#L2" row of M2 becomes "  Z: 0.4Ohm", indented by
        // two blanks.
        tree.addChild(fuse, item("M1", itResult, {"X#PD01.02.2024  10:11", "X#PR#L1Riso \"one\"#Cb#ARok", "X#PR#L2U: 1V"}), -1);
        tree.addChild(fuse, item("M2", itResult, {"X#PD01.02.2024  10:12", "X#PR#L1Zloop#Cb#ARok", "X#PR#L2Z: 0.4Ohm"}), -1);
    }

    static TStructItemData item(const QString &name, int type, const QStringList &rows = {})
    {
        TStructItemData data;
        data.Name = name;
        data.Type = type;
        data.ResText = rows;
        return data;
    }

    StructureDocument document;
    // Points to a node of the document's tree and is set in SetUp; the tests use it as the
    // starting point for numbering.
    StructTreeItem *block = nullptr;
    ClipboardGrid grid;
};

struct FormatCase
{
    const char *name;
    Delimiter delimiter;
    LineEnd lineEnd;
    const char *golden;
};

class DelimitedExportFormats : public DelimitedExportTest, public ::testing::WithParamInterface<FormatCase>
{
};

TEST_P(DelimitedExportFormats, FileEqualsItsGoldenFile)
{
    ResultsTable table(document);
    table.Renumber(block, 0);
    QTemporaryDir folder;
    const QString path = folder.filePath("export.txt");
    const FormatCase &c = GetParam();
    // An empty return text means success and anything else is the error message, so the assertion
    // shows the reason when writing fails.
    ASSERT_EQ(DelimitedExport::ExportTableText(table, 0, path, DelimitedExport::delimiterCharacter(c.delimiter),
                                               DelimitedExport::lineEndText(c.lineEnd), "windows-1252", grid),
              QString());
    // Opened without text mode, because a translated line end would hide the difference between
    // the CR, LF and CR LF cases.
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), ExportTest::fixtureBytes(QString("exports/") + c.golden).toStdString());
}

// Two delimiters times three line ends give six cases. The name becomes part of the test's name,
// where googletest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Choices, DelimitedExportFormats,
    ::testing::Values(FormatCase{"TabCrLf", Delimiter::Tab, LineEnd::CrLf, "table_tab_crlf.txt"},
                      FormatCase{"TabCr", Delimiter::Tab, LineEnd::Cr, "table_tab_cr.txt"},
                      FormatCase{"TabLf", Delimiter::Tab, LineEnd::Lf, "table_tab_lf.txt"},
                      FormatCase{"SemicolonCrLf", Delimiter::Semicolon, LineEnd::CrLf, "table_semicolon_crlf.txt"},
                      FormatCase{"SemicolonCr", Delimiter::Semicolon, LineEnd::Cr, "table_semicolon_cr.txt"},
                      FormatCase{"SemicolonLf", Delimiter::Semicolon, LineEnd::Lf, "table_semicolon_lf.txt"}),
    [](const ::testing::TestParamInfo<FormatCase> &info) { return std::string(info.param.name); });

// Reads delimited text as a spreadsheet does: a cell in double quotes may hold
// the delimiter and line breaks, and "" inside it is one quote.
QList<QStringList> SpreadsheetCells(const QString &text, QChar delimiter, const QString &lineEnd)
{
    // Starts with one row holding one empty cell, so there is a last cell to add to from the first
    // character on. Inside the loop the reference to that cell is taken anew for each character,
    // since appending a cell or row can move the old one. For example, "a;""b""" with its outer
    // quotes reads as the single cell a;"b" when the delimiter is a semicolon.
    QList<QStringList> rows{{QString()}};
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        QString &cell = rows.last().last();
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"')
                cell += text.at(++i);
            else if (c == u'"')
                quoted = false;
            else
                cell += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == delimiter) {
            rows.last().append(QString());
        } else if (text.mid(i, lineEnd.size()) == lineEnd) {
            rows.append({QString()});
            // The loop's own increment takes the last character of the line end, so a
            // two-character CR LF moves the index by one here.
            i += lineEnd.size() - 1;
        } else {
            cell += c;
        }
    }
    return rows;
}

TEST_F(DelimitedExportTest, SpreadsheetReadsEveryCellBackWhole)
{
    // A TAB in a name is shown as a stand-in character: it cannot add a cell.
    block->itemData().Name = "Block\t2";
    // The name is set in the item data and on the node itself, so both agree whichever of them the
    // table reads.
    block->setName(block->itemData().Name);
    ResultsTable table(document);
    table.Renumber(block, 0);
    for (const QChar delimiter : {QChar(u'\t'), QChar(u';')}) {
        SCOPED_TRACE(delimiter == u';' ? "semicolon" : "tab");
        const QString text = DelimitedExport::TableText(table, 0, delimiter, "\r\n", grid);
        const QList<QStringList> rows = SpreadsheetCells(text, delimiter, "\r\n");
        // One header row plus four rows for each of the two measurements (path, date, title,
        // value) make nine. A line end after the last row would open a tenth row with a single
        // cell, so the count also proves there is none. Being an assertion, it stops the test
        // before rows[8] is read.
        ASSERT_EQ(rows.size(), 9);
        for (const QStringList &row : rows)
            EXPECT_EQ(row.size(), 2) << row.join('|').toStdString();
        EXPECT_EQ(rows[0], QStringList({"No.", "Results"}));
        EXPECT_EQ(rows[1].value(0), "1");
        // Start and end are checked apart, leaving open which character stands in for the TAB
        // between "Block" and "2".
        EXPECT_TRUE(rows[1].value(1).startsWith("Object 1 / Block")) << rows[1].value(1).toStdString();
        EXPECT_TRUE(rows[1].value(1).endsWith("2 / Fuse; 3      NO VERDICT")) << rows[1].value(1).toStdString();
        EXPECT_EQ(rows[2], QStringList({"", "01.02.2024  10:11"}));
        EXPECT_EQ(rows[3], QStringList({"", "Riso \"one\"      ok"}));
        EXPECT_EQ(rows[5].value(0), "2");
        EXPECT_EQ(rows[8], QStringList({"", "  Z: 0.4Ohm"}));
    }
}

TEST_F(DelimitedExportTest, NoNumberedItemGivesAnEmptyFile)
{
    ResultsTable table(document);  // nothing selected: nothing numbered
    QTemporaryDir folder;
    const QString path = folder.filePath("empty.txt");
    // Not even the header row is written. The empty error text matters here, as QFileInfo also
    // gives size 0 for a file that does not exist.
    ASSERT_EQ(DelimitedExport::ExportTableText(table, 0, path, u';', "\n", "windows-1252", grid), QString());
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_FALSE(DelimitedExport::ExportTableText(table, 0, folder.filePath("no/such/folder.txt"), u';', "\n",
                                                  "windows-1252", grid)
                     .isEmpty());
}

}
