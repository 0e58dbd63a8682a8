/*
 * Checks the rules that enable toolbar buttons and menu entries, using plain input structures and
 * no window. All tests but the navigation one start from the inputs of withDocument, change a few
 * fields and look up the resulting state by action name. The refresh function yields the states of
 * the toolbar and some file entries, while the entries of the file, edit, structure and instrument
 * menus are asked for through separate functions. Report navigation depends on two page numbers
 * alone.
 */
#include "app/ActionStateRules.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Baseline of one open document and a model that takes a structure by button and by menu.
// Everything else keeps its default, and the tests rely on that: report actions, for example, are
// expected to be off until hasObjectItem is set.
ActionStateInputs withDocument()
{
    ActionStateInputs in;
    in.documentCount = 1;
    in.sendButtonAllowed = true;
    in.sendMenuAllowed = true;
    in.active.exists = true;
    return in;
}

// An item for which PV analysis depends on the condition alone. The condition is a callback rather
// than a flag, so that a test can also make the decoding fail.
ActiveDocumentState measurementItem(std::function<bool()> pvCondition)
{
    ActiveDocumentState doc;
    doc.exists = true;
    doc.hasSelectedItem = true;
    doc.selectedItemType = 23;
    doc.selectedItemLevel = 3;
    doc.pvAnalyseCondition = std::move(pvCondition);
    return doc;
}

}

TEST(ActionStateRules, SendNeedsDocumentClosedPortAndAModelThatTakesAStructure)
{
    // Each row after the first changes one input. Without a document sending stops but downloading
    // stays; an open port stops both; a model that takes no structure stops sending alone.
    const struct
    {
        int documents;
        bool portOpen;
        bool modelAllows;
        bool send;
        bool download;
    } cases[] = {
        {1, false, true, true, true},
        {0, false, true, false, true},
        {1, true, true, false, false},
        {1, false, false, false, true}, // Auto Find
    };
    for (const auto &c : cases) {
        ActionStateInputs in = withDocument();
        in.documentCount = c.documents;
        in.portOpen = c.portOpen;
        in.sendButtonAllowed = c.modelAllows;
        const ActionStates s = ActionStateRules::refresh(in);
        EXPECT_EQ(s["tbnSend"], c.send);
        EXPECT_EQ(s["tbnDownLoad"], c.download);
        // Saving follows the document count alone: it stays enabled in the third row, where the
        // open port blocks both transfers.
        EXPECT_EQ(s["tbnSave"], c.documents != 0);
    }
}

TEST(ActionStateRules, AutoFindDisablesTheSendButtonButNotTheMenuEntry)
{
    ActionStateInputs in = withDocument();
    // Button and menu entry read separate inputs, so clearing this one must leave the menu entry
    // enabled.
    in.sendButtonAllowed = false; // Auto Find
    in.sendMenuAllowed = true;
    EXPECT_FALSE(ActionStateRules::refresh(in)["tbnSend"]);
    EXPECT_TRUE(ActionStateRules::instrumentMenu(in)["mmInstrSendStruct"]);
}

TEST(ActionStateRules, PvAnalyseFollowsTheDecodedFirstRecord)
{
    ActionStateInputs in = withDocument();
    in.active = measurementItem([] { return true; });
    EXPECT_TRUE(ActionStateRules::refresh(in)["tbnPVAnalyse"]);
    in.active = measurementItem([] { return false; });
    EXPECT_FALSE(ActionStateRules::refresh(in)["mmFilePVAnalyse"]);
    // The type is changed on the same item, which still has its selection and level, so the type
    // alone must rule PV analysis out.
    in.active.selectedItemType = 5; // not a measurement item: no decoding
    in.active.pvAnalyseCondition = [] () -> bool { throw std::logic_error("must not decode"); };
    EXPECT_FALSE(ActionStateRules::refresh(in)["tbnPVAnalyse"]);
}

TEST(ActionStateRules, FailedDecodingOnlyDisablesPvAnalyse)
{
    ActionStateInputs in = withDocument();
    in.active = measurementItem([]() -> bool { throw std::runtime_error("no stored line"); });
    // Gives the report actions a reason to be enabled, which shows that an exception from the
    // condition counts as false and does not stop the remaining states from being worked out.
    in.active.hasObjectItem = true;
    const ActionStates s = ActionStateRules::refresh(in);
    EXPECT_FALSE(s["tbnPVAnalyse"]);
    EXPECT_TRUE(s["tbnCreateRep"]);
    EXPECT_TRUE(s["mmFilePrevPROrep"]);
}

TEST(ActionStateRules, ProReportNeedsAnObjectItem)
{
    ActionStateInputs in = withDocument();
    EXPECT_FALSE(ActionStateRules::refresh(in)["tbnCreateRep"]);
    in.active.hasObjectItem = true;
    EXPECT_TRUE(ActionStateRules::refresh(in)["tbnPreviewRep"]);
    // The object item stays set, so this shows that the document count is a condition of its own.
    in.documentCount = 0;
    EXPECT_FALSE(ActionStateRules::refresh(in)["tbnPreviewRep"]);
}

TEST(ActionStateRules, GraphAndTableFollowTheSelectedItemsPoints)
{
    ActionStateInputs in = withDocument();
    in.active.hasSelectedItem = true;
    // Solar points enable the graph but not the table. The table needs graph points and a suitable
    // kind: 6 is refused below, 2 is accepted.
    in.active.solarHasPoints = true;
    ActionStates s = ActionStateRules::refresh(in);
    EXPECT_TRUE(s["tbnGraph"]);
    EXPECT_FALSE(s["tbnTableGr"]);
    in.active.graphHasPoints = true;
    in.active.graphKind = 6;
    EXPECT_FALSE(ActionStateRules::refresh(in)["mmFileShowTable"]);
    in.active.graphKind = 2;
    EXPECT_TRUE(ActionStateRules::refresh(in)["mmFileShowTable"]);
}

TEST(ActionStateRules, MenuEntriesWhenTheirMenusOpen)
{
    ActionStateInputs in = withDocument();
    EXPECT_FALSE(ActionStateRules::fileMenu(in)["mmFileExport"]);
    EXPECT_FALSE(ActionStateRules::editMenu(in)["mmEditCopy"]);
    in.active.resultsGridVisible = true;
    in.active.resultsControlFocused = true;
    EXPECT_TRUE(ActionStateRules::fileMenu(in)["mmFileExport"]);
    EXPECT_TRUE(ActionStateRules::editMenu(in)["mmEditSelAll"]);
    EXPECT_FALSE(ActionStateRules::structureMenu(in)["mmStructDelIitem"]);
    in.active.hasSelectedItem = true;
    in.active.selectedItemLevel = 1;
    EXPECT_TRUE(ActionStateRules::structureMenu(in)["mmStructDelIitem"]);
    in.pvModulesAllowed = true;
    EXPECT_TRUE(ActionStateRules::instrumentMenu(in)["mmInstrPVModuls"]);
}

TEST(ActionStateRules, ReportNavigation)
{
    // Pages count from 1, and 0 of 0 stands for an empty report. Of three pages, the first has no
    // way back, the last no way forward and the second has both.
    const struct
    {
        int pages, current;
        bool backward, forward;
    } cases[] = {{0, 0, false, false}, {3, 1, false, true}, {3, 2, true, true}, {3, 3, true, false}};
    for (const auto &c : cases) {
        const auto nav = ActionStateRules::reportNavigation(c.pages, c.current);
        // The pages and current page are added to the failure text because all cases share one
        // test.
        EXPECT_EQ(nav.backward, c.backward) << c.pages << "/" << c.current;
        EXPECT_EQ(nav.forward, c.forward) << c.pages << "/" << c.current;
    }
}
