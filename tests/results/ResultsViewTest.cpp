#include "common/LangText.h"
#include "document/ChildForm.h"
#include "document/DocumentReader.h"
#include "platform/SettingsKey.h"
#include "results/ResultServices.h"
#include "results/render/ClipboardGrid.h"
#include "results/table/ResultsTable.h"
#include "results/table/ResultsView.h"
#include "results/writer/RowShapes.h"
#include "results/writer/RowWriterContext.h"
#include "results/writer/WriteResultMarkup.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// A document window on the result services, with the basic fixture read in.
class DocumentWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SetLanguageFile(QDir(TestEnvironment::fixturesFolder()).absoluteFilePath("../../resources/English.ini"));
        // Stand-in rows for the codes used here: a title with a value and a setting.
        for (const char *code : {"2", "3", "22"}) {
            savedWriters[code] = FindRowWriter(code);
            RegisterRowWriter(code, [](RowWriterContext &c) {
                ++writerCalls;
                c.addRow(TitleRow("Measurement " + c.code(), 5, c.code()));
                c.addRow(ValueRow("R", {"0.12", "#S258"}));
                c.addRow(ParameterRow("Utest", {"500", "V"}));
            });
        }
    }

    static void TearDownTestSuite()
    {
        for (const auto &[code, writer] : savedWriters)
            RegisterRowWriter(code, writer);
    }

    static inline std::map<QString, RowWriter> savedWriters;
    static inline int writerCalls = 0;

    void SetUp() override
    {
        SettingsKey key;
        if (key.open(SettingsKey::rootPath(), true)) {
            key.deleteValue("FML_State");
            key.deleteValue("SUB_State");
        }
        SetDocumentServices(&services, &services, nullptr, nullptr);
        window = std::make_unique<TfrmChildForm>();
        const DocumentReadResult read = DocumentReader::readFile(
            window->document(), TestEnvironment::fixturesFolder() + "/document/v3_basic.TVX");
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        view = window->findChild<ResultsView *>();
        ASSERT_NE(view, nullptr);
        window->resize(1000, 500);
        window->show();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        window.reset();
        SetDocumentServices(nullptr, nullptr, nullptr, nullptr);
    }

    StructTreeItem *itemNamed(const QString &name) const
    {
        StructTreeItem *found = nullptr;
        window->document().tlTreeList.forEachItem([&](StructTreeItem *item) {
            if (item->text(0) == name)
                found = item;
        });
        return found;
    }

    void select(const QString &name)
    {
        StructTreeItem *item = itemNamed(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        window->document().tlTreeList.setSelected(item);
        QApplication::processEvents();
    }

    int gridRows() const { return view->grid()->model()->rowCount(); }

    ResultServices services;
    std::unique_ptr<TfrmChildForm> window;
    ResultsView *view = nullptr;
};

TEST_F(DocumentWindow, SelectingAnItemFillsTheGridAndLevelsChangeIt)
{
    select("Object1");
    EXPECT_EQ(view->table().NumberedItems, 1);
    EXPECT_EQ(view->table().TableRowCount, 3);   // header and two blocks
    EXPECT_EQ(gridRows(), 3);
    EXPECT_GT(view->grid()->rowHeight(1), 0);

    view->levelButtons()->button(2)->click();    // Low
    EXPECT_EQ(view->level(), 2);
    EXPECT_EQ(gridRows(), 2);
    SettingsKey key;
    ASSERT_TRUE(key.open(SettingsKey::rootPath(), false));
    EXPECT_EQ(key.readInteger("FML_State"), 2);

    // A new window starts at the stored level.
    TfrmChildForm second;
    EXPECT_EQ(second.findChild<ResultsView *>()->level(), 2);
}

TEST_F(DocumentWindow, SubItemsChoiceChangesRowsAndPersists)
{
    select("Block1");
    EXPECT_EQ(view->table().NumberedItems, 1);
    view->subItemsBox()->click();                // unchecked: only the block's own items
    EXPECT_EQ(view->table().NumberedItems, 0);
    EXPECT_EQ(gridRows(), 1);
    EXPECT_EQ(view->grid()->rowHeight(0), 0);
    SettingsKey key;
    ASSERT_TRUE(key.open(SettingsKey::rootPath(), false));
    EXPECT_FALSE(key.readBool("SUB_State"));
    TfrmChildForm second;
    EXPECT_FALSE(second.findChild<ResultsView *>()->showSub());
}

TEST_F(DocumentWindow, CopyAndSelectAllGiveTabAndCrLfText)
{
    select("ISO 1");
    view->selectAll();
    const QString text = view->copySelection();
    const QString expected = "1\tObject1 / Block1 / Fuse1      NO VERDICT\r\n"
                             "\t05.03.2009  14:22:10\r\n"
                             "\tMeasurement 2      PASS\r\n"
                             "\t  R: 0.12Ohm\r\n"
                             "\t    Utest: 500V\r\n"
                             "\tMeasurement 3      PASS\r\n"
                             "\t  R: 0.12Ohm\r\n"
                             "\t    Utest: 500V\r\n";
    EXPECT_EQ(text.toStdString(), expected.toStdString());
    EXPECT_EQ(QApplication::clipboard()->text(), text);
}

TEST_F(DocumentWindow, ScreenshotOfTheResultsTable)
{
    select("Object1");
    view->grid()->setFocus();
    QApplication::processEvents();
    const QImage shot = window->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    ASSERT_TRUE(shot.save(QDir(TestEnvironment::outputFolder()).filePath("document-window-results.png")));
    // The fuse's first measurement item opens the block's group: band 2.
    const QRect header = view->grid()->visualRect(view->grid()->model()->index(0, 1));
    const QPoint probe = view->grid()->viewport()->mapTo(window.get(), header.center() + QPoint(0, header.height() / 2 - 3));
    EXPECT_EQ(QColor(shot.pixel(probe)), QColor(235, 160, 86));
}

}

namespace {

TEST_F(DocumentWindow, WideningRewritesInspectionRowsOnceWithoutDoubling)
{
    StructTreeItem *fuse = itemNamed("Fuse1");
    ASSERT_NE(fuse, nullptr);
    TStructItemData inspection;
    inspection.Name = "Inspection";
    inspection.Type = itResult;
    inspection.FP_String = {"F;22;1;"};
    inspection.ResText = {"X#PNInspection", "X#PD01.01.2024", "X#PR#L1old title", "X#PR#L2old row"};
    StructTreeItem *item = window->document().tlTreeList.addChild(fuse, inspection, -1);
    select("Fuse1");
    ASSERT_NE(item->itemData().TableRow, 0);

    writerCalls = 0;
    view->panTable_FMSResize();
    EXPECT_EQ(writerCalls, 1);
    const QStringList rows = item->itemData().ResText;
    EXPECT_EQ(rows, QStringList({"X#PNInspection", "X#PD01.01.2024", "X#PR#L1Measurement 22#Cb#AR#K000",
                                 "X#PR#L2R: 0.12#S258", "X#PR#L3Utest: 500V"}));
    EXPECT_EQ(item->itemData().ExtraTableRows, 1);

    view->panTable_FMSResize();  // same width: nothing is written again
    EXPECT_EQ(writerCalls, 1);
    EXPECT_EQ(item->itemData().ResText, rows);
}

}
