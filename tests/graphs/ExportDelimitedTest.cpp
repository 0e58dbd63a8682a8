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
        ExportTest::UseEnglishTexts();
        StructureTree &tree = document.tlTreeList;
        StructTreeItem *root = tree.addTopLevel(item("All", itRoot), -1);
        StructTreeItem *object = tree.addChild(root, item("Object 1", itObject), -1);
        block = tree.addChild(object, item("Block", itBlock), -1);
        StructTreeItem *fuse = tree.addChild(block, item("Fuse; 3", itFuse), -1);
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
    ASSERT_EQ(DelimitedExport::ExportTableText(table, 0, path, DelimitedExport::delimiterCharacter(c.delimiter),
                                               DelimitedExport::lineEndText(c.lineEnd), "windows-1252", grid),
              QString());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), ExportTest::fixtureBytes(QString("exports/") + c.golden).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Choices, DelimitedExportFormats,
    ::testing::Values(FormatCase{"TabCrLf", Delimiter::Tab, LineEnd::CrLf, "table_tab_crlf.txt"},
                      FormatCase{"TabCr", Delimiter::Tab, LineEnd::Cr, "table_tab_cr.txt"},
                      FormatCase{"TabLf", Delimiter::Tab, LineEnd::Lf, "table_tab_lf.txt"},
                      FormatCase{"SemicolonCrLf", Delimiter::Semicolon, LineEnd::CrLf, "table_semicolon_crlf.txt"},
                      FormatCase{"SemicolonCr", Delimiter::Semicolon, LineEnd::Cr, "table_semicolon_cr.txt"},
                      FormatCase{"SemicolonLf", Delimiter::Semicolon, LineEnd::Lf, "table_semicolon_lf.txt"}),
    [](const ::testing::TestParamInfo<FormatCase> &info) { return std::string(info.param.name); });

TEST_F(DelimitedExportTest, NoNumberedItemGivesAnEmptyFile)
{
    ResultsTable table(document);  // nothing selected: nothing numbered
    QTemporaryDir folder;
    const QString path = folder.filePath("empty.txt");
    ASSERT_EQ(DelimitedExport::ExportTableText(table, 0, path, u';', "\n", "windows-1252", grid), QString());
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_FALSE(DelimitedExport::ExportTableText(table, 0, folder.filePath("no/such/folder.txt"), u';', "\n",
                                                  "windows-1252", grid)
                     .isEmpty());
}

}
