/*
 * Checks how report data stay in step with the structure tree, the user's typing and the settings.
 * Typed values go two ways: into the item's ProtocolData and, if the control had focus, into the
 * settings under the control's name, from where the next createBelow fills new reports. Renames,
 * refresh and reset then change data that already exist. The settings outlive a single test, so
 * the fixture empties the remembered values before and after each one. The options dialog is
 * tested for the switch that turns this taking over on and off.
 */
#include "common/LangText.h"
#include "platform/SettingsKey.h"
#include "reports/Options.h"
#include "support/TestEnvironment.h"
#include "reports/LightReportFixture.h"
#include "reports/ProDataFixture.h"
#include "reports/prodata/LastUsedValues.h"
#include "reports/prodata/ProReportUpkeep.h"
#include "reports/prodata/ProtocolDataBuilder.h"
#include "reports/prodata/ReportControlValues.h"

#include <QCheckBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class ReportUpkeepTest : public ::testing::Test
{
protected:
    // Values remembered by an earlier run would otherwise fill the fields of new reports and break
    // the expected empty ones.
    void SetUp() override
    {
        UseEnglishTexts();
        ForgetLastUsedValues();
    }
    void TearDown() override
    {
        ForgetLastUsedValues();
        // The switch is kept outside the document as well; a test that turned it off would change
        // the reports of the tests after it.
        SetLoadLastUsedContents(true);
    }
    void create() { ProtocolDataBuilder(document).createBelow(site.object); }
    // Gives a reference to the item's live data, so changes through it reach the report. The item
    // must already have ProtocolData.
    static TProtocolData &report(StructTreeItem *item) { return *item->itemData().ProtocolData; }
    // The settings panel's rename: the item gets its name, then the report data follow.
    void rename(StructTreeItem *item, const QString &name)
    {
        item->setName(name);
        ProReportUpkeep().storeReportName(document, item);
    }
    // Describes a control without creating a widget. The name becomes the key in the settings,
    // while the tag picks the field: "OO_Edit5" with tag 5 is O_Edits[5].
    static ReportControlValue edit(const char *name, int tag, const QString &text, bool focus)
    {
        ReportControlValue control;
        control.name = QLatin1String(name);
        control.tag = tag;
        control.text = text;
        control.hasFocus = focus;
        return control;
    }

    StructureDocument document;
    Installation site{document};
};

TEST_F(ReportUpkeepTest, TypedValuesAreOfferedAgainForANewReport)
{
    StoreReportControlValue(&document, site.object, edit("OO_Edit6", 6, QStringLiteral("Main street 1"), true));
    StoreReportControlValue(&document, site.object, edit("OO_Edit1", 1, QStringLiteral("99"), true));
    StoreReportControlValue(&document, site.object, edit("OO_Edit14", 14, QStringLiteral("999"), true));
    SaveLastUsedValue(QStringLiteral("BB_CheckBox3"), QString(), LastUsedKind::Check, true);
    {
        // Written directly to the settings to get values that the program's own check boxes would
        // not store; the block closes the key before the report is created.
        SettingsKey key;
        ASSERT_TRUE(key.open(SettingsKey::rootPath(), true));
        key.writeInteger(QStringLiteral("BB_CheckBox5"), 5);
        key.writeString(QStringLiteral("BB_CheckBox7"), QStringLiteral("yes"));
    }
    EXPECT_TRUE(LoadLastUsedContents());  // on without ever opening the options
    create();

    const auto &object = report(site.object).ObjectData.O_Edits;
    EXPECT_EQ(object[6].Text, "Main street 1");
    EXPECT_EQ(object[1].Text, "1");    // the report number is never taken over
    EXPECT_EQ(object[14].Text, "4.2"); // the worst earth resistance is measured, not remembered
    const auto &checks = report(site.block).BlockData.B_Checks;
    EXPECT_EQ(checks[3], 1);
    EXPECT_EQ(checks[5], 1);  // any number but 0 is a tick
    EXPECT_EQ(checks[7], 0);  // a text is no tick
    EXPECT_EQ(checks[4], 0);  // never changed: no value

    // The remembered values stay in the settings; with the switch off, creating again must ignore
    // them and leave the fields empty.
    SetLoadLastUsedContents(false);
    create();
    EXPECT_EQ(report(site.object).ObjectData.O_Edits[6].Text, "");
    EXPECT_EQ(report(site.block).BlockData.B_Checks[3], 0);
}

TEST_F(ReportUpkeepTest, OnlyAnEditWithFocusIsRememberedAndMarksTheDocument)
{
    // Text set without focus reaches the report but counts as the program's own doing: the
    // document stays unmodified and the settings get no entry.
    StoreReportControlValue(&document, site.object, edit("OO_Edit5", 5, QStringLiteral("by program"), false));
    EXPECT_EQ(report(site.object).ObjectData.O_Edits[5].Text, "by program");
    EXPECT_FALSE(document.Modified);
    SettingsKey key;
    ASSERT_TRUE(key.open(SettingsKey::rootPath(), true));
    EXPECT_FALSE(key.valueExists(QStringLiteral("OO_Edit5")));

    StoreReportControlValue(&document, site.object, edit("OO_Edit5", 5, QStringLiteral("typed"), true));
    EXPECT_TRUE(document.Modified);
    EXPECT_EQ(key.readString(QStringLiteral("OO_Edit5")), "typed");
}

TEST_F(ReportUpkeepTest, RenamesFollowIntoPagesAndRows)
{
    create();
    rename(site.fuse, QStringLiteral("Kitchen"));
    rename(site.rcd, QStringLiteral("RCD kitchen"));
    rename(site.connection, QStringLiteral("Socket"));
    rename(site.electrode, QStringLiteral("Rod 1"));
    rename(site.object, QStringLiteral("House"));
    rename(site.block, QStringLiteral("Board"));

    // The rows mix kinds, and the name's place depends on the kind: fuse, connection and block
    // carry it in cell 0, an RCD in cell 11, which is the first text column of the RCD table.
    const auto &rows = report(site.block).BlockData.ProArrVals;
    EXPECT_EQ(rows[0].Cells[0], "Kitchen");
    EXPECT_EQ(rows[1].Cells[0], "Socket");
    EXPECT_EQ(rows[2].Cells[11], "RCD kitchen");
    EXPECT_EQ(rows[4].Cells[0], "Board");
    EXPECT_EQ(report(site.rod).LightnRodData.ProArrVals[0].Cells[0], "Rod 1");
    EXPECT_EQ(report(site.object).ObjectData.O_Edits[2].Text, "House");
    // The object's name is repeated on the pages of the items below it, so renaming the object has
    // to reach the block, the M.P.E. item and the rod as well.
    EXPECT_EQ(report(site.block).BlockData.B_Edits[4].Text, "House");
    EXPECT_EQ(report(site.block).BlockData.B_Edits[3].Text, "Board");
    EXPECT_EQ(report(site.mpe).BlockData.B_Edits[4].Text, "House");
    EXPECT_EQ(report(site.rod).LightnRodData.S_Edits[4].Text, "House");
    EXPECT_EQ(report(site.rod).LightnRodData.T_Edits[1].Text, "House");
}

TEST_F(ReportUpkeepTest, ABlockWithoutReportDataKeepsItsPageTexts)
{
    // There is no create() before this on purpose: the rename must not start filling fields or
    // rows of a report that was never made.
    rename(site.block, QStringLiteral("Board"));
    EXPECT_EQ(site.block->itemData().ProtocolData->BlockData.B_Edits[3].Text, "");
    EXPECT_TRUE(site.block->itemData().ProtocolData->BlockData.ProArrVals.isEmpty());
}

TEST_F(ReportUpkeepTest, RefreshAfterRenameChangesNoCellAndKeepsOtherObjectsUsed)
{
    create();
    // Set by hand so that a refresh which clears the mark beyond the chosen object would be
    // noticed.
    report(site.otherObject).Used = 1;
    // A copy, not a reference, because the refresh works on the same rows it is compared with.
    const QVector<TBlock_MPE_FR_PrVal> before = report(site.block).BlockData.ProArrVals;
    // A wrong worst earth resistance, which the refresh must replace by the measured 4.2 although
    // it leaves the row cells as they were.
    report(site.object).ObjectData.O_Edits[14].Text = QStringLiteral("1");

    RefreshProtocolDataBelow(document, site.object);
    const auto &after = report(site.block).BlockData.ProArrVals;
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype r = 0; r < after.size(); ++r)
        EXPECT_EQ(after[r].Cells, before[r].Cells) << r;
    EXPECT_EQ(report(site.object).ObjectData.O_Edits[14].Text, "4.2");
    EXPECT_EQ(report(site.otherObject).Used, 1);
    for (StructTreeItem *item : {site.object, site.block, site.fuse, site.connection, site.rcd})
        EXPECT_EQ(report(item).Used, 1) << item->itemData().Name.toStdString();
}

TEST_F(ReportUpkeepTest, ResetClearsPageFieldsByType)
{
    create();
    TProtocolData &object = report(site.object);
    // The reference taken above is read again afterwards, so the reset has to clear the fields in
    // place. Created stays 1: the report still exists, just with empty fields.
    ResetProtocolData(site.object);
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(object.ObjectData.O_Edits[std::size_t(i)].Text, "") << i;
    EXPECT_EQ(object.Created, 1);

    // Ticked first, since a check that was 0 all along would prove nothing. The rod's table row
    // has to survive the reset.
    report(site.rod).LightnRodData.S_Checks[24] = 1;
    ResetProtocolData(site.rod);
    EXPECT_EQ(report(site.rod).LightnRodData.S_Checks[24], 0);
    EXPECT_EQ(report(site.rod).LightnRodData.S_Edits[3].Text, "");
    EXPECT_EQ(report(site.rod).LightnRodData.ProArrVals.size(), 1);

    const QVector<TBlock_MPE_FR_PrVal> rows = report(site.fuse).BlockData.ProArrVals;
    ResetProtocolData(site.fuse);
    EXPECT_EQ(report(site.fuse).BlockData.ProArrVals.size(), rows.size());
}

TEST(ReportControlValueTest, ACheckBoxIsReadByNameAndNumber)
{
    QWidget page;
    auto *box = new QCheckBox(&page);
    box->setObjectName(QStringLiteral("SS_CheckBox12"));
    box->setChecked(true);
    // The number at the end of the object name becomes the tag, here 12. The page is never shown,
    // so the box cannot have focus.
    const ReportControlValue value = ReportControlValue::of(box);
    EXPECT_EQ(value.kind, ReportControlValue::Kind::CheckBox);
    EXPECT_EQ(value.tag, 12);
    EXPECT_TRUE(value.checked);
    EXPECT_FALSE(value.hasFocus);
}

}


namespace {

TEST(OptionsDialogTest, TheLoadSwitchStartsOnAndSteersNewReports)
{
    UseEnglishTexts();
    TfrmOptions options;
    EXPECT_EQ(options.windowTitle(), LangText("frmOptions_25"));
    EXPECT_EQ(options.cbLoadTextFields->text(), LangText("LoadLastCont_35"));
    EXPECT_EQ(options.pcOptions->count(), 4);
    options.adjustSize();
    EXPECT_TRUE(options.grab().save(TestEnvironment::outputFolder() + QStringLiteral("/options_dialog.png")));
    // Has to hold before going on: setChecked signals only a real change, so unticking a box that
    // was already off would not reach the setting. Both changes take effect at once, without
    // closing the dialog, and the last one leaves the switch on for later tests.
    ASSERT_TRUE(options.cbLoadTextFields->isChecked());
    options.cbLoadTextFields->setChecked(false);
    EXPECT_FALSE(LoadLastUsedContents());
    options.cbLoadTextFields->setChecked(true);
    EXPECT_TRUE(LoadLastUsedContents());
}

}
