// A document with one measurement of each family of the insulation and
// machine testers, the micro-ohm, power and PV instruments and the voltage,
// insulation, continuity, impedance, RCD, earth, monitor, leakage, ring,
// contact, U-I-f, polarity, single-test and inspection records, read as the
// program reads it and shown in its results table.

#include "common/LangText.h"
#include "common/results/ResultsData.h"
#include "document/ChildForm.h"
#include "document/DocumentReader.h"
#include "platform/SettingsKey.h"
#include "results/ResultServices.h"
#include "results/decode/DecodeResultRecord.h"
#include "results/table/ResultsTable.h"
#include "results/table/ResultsView.h"
#include "results/writer/RowWriterTable.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QRegularExpression>
#include <QTableView>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

// The decoded value and text fields of the record of a code.
using RecordFields = std::function<std::pair<ValuePairList, TextFieldList>(TResultsData &)>;

// Turns a pointer to a record member into a function that reads that record later, from whichever
// data it is handed. R is deduced, so records of different types fit into one map as long as they
// offer valuePairs() and texts().
template <class R>
RecordFields fieldsOf(R TResultsData::*record)
{
    // The data comes in by reference because both lists hold pointers; with a copy they could
    // outlive the record they were taken from.
    return [record](TResultsData &data) { return std::pair{(data.*record).valuePairs(), (data.*record).texts()}; };
}

RecordFields answersOnly()
{
    // Two empty lists mark a code as known but without texts to look for, which is different from
    // a code absent from the map.
    return [](TResultsData &) { return std::pair{ValuePairList{}, TextFieldList{}}; };
}

const std::map<QString, RecordFields> &recordsByCode()
{
    using D = TResultsData;
    // Built on the first call and kept, so the reference and iterators into it stay valid. Several
    // codes may share a record, as 2, 102, 55, 116 and 18 do with Funct_ISO; a code added to the
    // fixture document needs an entry here.
    static const std::map<QString, RecordFields> map = {
        {"201", fieldsOf(&D::Funct_VOLT_TO)},      {"202", fieldsOf(&D::Funct_ISO_TO)},
        {"204", fieldsOf(&D::Funct_DIAGN_TO)},     {"206", fieldsOf(&D::Funct_STEPV_TO)},
        {"207", fieldsOf(&D::Funct_WITHST_TO)},    {"301", fieldsOf(&D::Funct_HV_MT)},
        {"302", fieldsOf(&D::Funct_dU_MT)},        {"303", fieldsOf(&D::Funct_R10A_MT)},
        {"304", fieldsOf(&D::Funct_MOhm_MT)},      {"305", fieldsOf(&D::Funct_dt_MT)},
        {"80", fieldsOf(&D::Funct_RES_MICRO)},     {"81", fieldsOf(&D::Funct_VOLT_MICRO)},
        {"71", fieldsOf(&D::Funct_CONTVOLT)},      {"72", fieldsOf(&D::Funct_STEPVOLT)},
        {"65", fieldsOf(&D::Funct_POWER)},         {"66", fieldsOf(&D::Funct_SOLAR)},
        {"2", fieldsOf(&D::Funct_ISO)},            {"102", fieldsOf(&D::Funct_ISO)},
        {"55", fieldsOf(&D::Funct_ISO)},           {"116", fieldsOf(&D::Funct_ISO)},
        {"18", fieldsOf(&D::Funct_ISO)},           {"1", fieldsOf(&D::Funct_VOLT)},
        {"101", fieldsOf(&D::Funct_VOLT)},         {"51", fieldsOf(&D::Funct_VOLT)},
        {"9", fieldsOf(&D::Funct_CURRENT)},        {"58", fieldsOf(&D::Funct_CURRENT)},
        {"13", fieldsOf(&D::Funct_SENSOR)},        {"3", fieldsOf(&D::Funct_CONT)},
        {"103", fieldsOf(&D::Funct_CONT)},         {"56", fieldsOf(&D::Funct_CONT)},
        {"4", fieldsOf(&D::Funct_ZLINE)},          {"52", fieldsOf(&D::Funct_ZLINE)},
        {"104", fieldsOf(&D::Funct_ZLINE)},        {"5", fieldsOf(&D::Funct_ZLOOP)},
        {"53", fieldsOf(&D::Funct_ZLOOP)},         {"105", fieldsOf(&D::Funct_ZLOOP)},
        {"6", fieldsOf(&D::Funct_RCD)},            {"54", fieldsOf(&D::Funct_RCD)},
        {"106", fieldsOf(&D::Funct_RCD)},          {"8", fieldsOf(&D::Funct_EARTH)},
        {"57", fieldsOf(&D::Funct_EARTH)},         {"73", fieldsOf(&D::Funct_EARTH)},
        {"108", fieldsOf(&D::Funct_EARTH)},        {"14", fieldsOf(&D::Funct_IMD)},
        {"69", fieldsOf(&D::Funct_IMD)},           {"114", fieldsOf(&D::Funct_IMD)},
        {"15", fieldsOf(&D::Funct_ISFL)},          {"68", fieldsOf(&D::Funct_ISFL)},
        {"115", fieldsOf(&D::Funct_ISFL)},         {"17", fieldsOf(&D::Funct_ERTCONT)},
        {"25", fieldsOf(&D::Funct_RING)},          {"125", fieldsOf(&D::Funct_RING)},
        {"61", fieldsOf(&D::Funct_RING)},          {"63", fieldsOf(&D::Funct_RING)},
        {"27", fieldsOf(&D::Funct_CONTAT)},        {"127", fieldsOf(&D::Funct_CONTAT)},
        {"62", fieldsOf(&D::Funct_CONTAT)},        {"67", fieldsOf(&D::Funct_UIf)},
        {"19", fieldsOf(&D::Funct_POLAR)},         {"26", fieldsOf(&D::Funct_POLAR)},
        {"20", fieldsOf(&D::Funct_CorrCONN)},      {"21", fieldsOf(&D::Funct_FOLTLOOP)},
        {"29", fieldsOf(&D::Funct_LOOP_Re)},       {"28", fieldsOf(&D::Funct_VARISTOR)},
        {"41", fieldsOf(&D::Funct_VARISTOR)},      {"33", fieldsOf(&D::Funct_TCH_VOLT)},
        {"35", fieldsOf(&D::Funct_INC_NEUTR)},     {"40", fieldsOf(&D::Funct_RPE)},
        {"42", fieldsOf(&D::Funct_Zs)},            {"64", fieldsOf(&D::Funct_SOCKET)},
        {"43", fieldsOf(&D::Funct_VISUAL_EAS)},
        // Check-list answers show as symbols and pages as item numbers: no value text.
        {"16", answersOnly()}, {"22", answersOnly()}, {"23", answersOnly()}, {"24", answersOnly()},
        {"30", answersOnly()}, {"31", answersOnly()}, {"32", answersOnly()}, {"36", answersOnly()},
        {"37", answersOnly()}, {"38", answersOnly()}, {"39", answersOnly()},
    };
    return map;
}

// Texts the table shows: every value and text of the line's record that
// stands for a measured or set value (blank symbols, "-" and "*F" mean none), and
// the harmonics of the power analyser. Curve points and waveform samples are
// drawn as charts and have no text.
QStringList shownValues(const QString &line)
{
    // The context must live until the values are copied out, since the lists fetched below point
    // at its data.
    TResultsContext context;
    TStructItemData item;
    DecodeResultRecord(context, line, 1, &item);
    const QString code = context.ResultsData.Code;
    const auto found = recordsByCode().find(code);
    // The returned sentence is no table text, so the search for it fails in the calling test and
    // the message names the code that has no entry.
    if (found == recordsByCode().end())
        return {"no record for code " + code};
    QStringList values;
    const auto [pairs, texts] = found->second(context.ResultsData);
    for (const TResultValue *pair : pairs)
        values << pair->Value;
    for (const QString *text : texts)
        values << *text;
    // The harmonics have a variable number and are added here from their own list, voltage and
    // current of each.
    if (code == "65")
        for (const THarmonic_Piont &h : context.ResultsData.Funct_POWER.Harmonics)
            values << h.U.Value << h.I.Value;
    // "-" and "*F" are compared as whole values, so a negative number such as -0.3 stays, while a
    // single blank symbol anywhere drops the value.
    values.removeIf([](const QString &v) { return v.isEmpty() || v == "-" || v == "*F" || v.contains("#S272"); });
    return values;
}

// Gives each test its own window with the fixture document freshly read into it. SetUp installs
// the services, shows the window and then reads; TearDown goes the opposite way.
class TesterFamiliesDocument : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SetLanguageFile(QDir(TestEnvironment::fixturesFolder()).absoluteFilePath("../../resources/English.ini"));
        // Other tests may have put stand-in writers in place.
        for (const auto &[code, writer] : BuiltInRowWriters())
            RegisterRowWriter(code, writer);
    }

    void SetUp() override
    {
        // Removed before the window is created, so that values stored by an earlier run cannot
        // influence it. If the key does not open, set-up simply goes on.
        SettingsKey key;
        if (key.open(SettingsKey::rootPath(), true)) {
            key.deleteValue("FML_State");
            key.deleteValue("SUB_State");
        }
        // Installed before the window exists, because the window and the reading of the document
        // work with these services.
        SetDocumentServices(&services, &services, nullptr, nullptr);
        // A document window is open on screen while its file is read, so the
        // check lists are wrapped to its table.
        window = std::make_unique<TfrmChildForm>();
        window->resize(1200, 900);
        window->show();
        QApplication::processEvents();
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use the
        // document and view without checking them again. TearDown still runs in that case.
        const DocumentReadResult read = DocumentReader::readFile(
            window->document(), TestEnvironment::fixturesFolder() + "/results/tester_families.TVX");
        ASSERT_TRUE(read.ok) << read.error.toStdString() << " line " << read.lineNumber;
        view = window->findChild<ResultsView *>();
        ASSERT_NE(view, nullptr);
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // The window goes first, while the services are still installed; only then are the
        // pointers to the fixture's member cleared.
        window.reset();
        SetDocumentServices(nullptr, nullptr, nullptr, nullptr);
    }

    // Keeps the order in which the tree is walked. Callers take the first item with value(0),
    // which gives a null pointer on an empty list.
    QList<StructTreeItem *> itemsOfType(int type) const
    {
        QList<StructTreeItem *> items;
        window->document().tlTreeList.forEachItem([&](StructTreeItem *item) {
            if (item->itemData().Type == type)
                items << item;
        });
        return items;
    }

    // Switches the level by clicking the real button, whose id is the level number, and then lets
    // pending events run so that the table is up to date when the test reads it.
    void select(StructTreeItem *item, int level)
    {
        window->document().tlTreeList.setSelected(item);
        view->levelButtons()->button(level)->click();
        QApplication::processEvents();
    }

    // Declared before the window and therefore destroyed after it, as members are destroyed in
    // reverse order.
    ResultServices services;
    std::unique_ptr<TfrmChildForm> window;
    // Owned by the window and found again in each SetUp; not valid after TearDown.
    ResultsView *view = nullptr;
};

TEST_F(TesterFamiliesDocument, EveryLineIsKnownAndWritesATitle)
{
    EXPECT_EQ(window->document().DataCorrupt, 0);
    const QList<StructTreeItem *> measurements = itemsOfType(itResult);
    // The number of measurements in the fixture document. It has to change together with that
    // file, here and in the hidden window test at the end.
    ASSERT_EQ(measurements.size(), 87);
    for (StructTreeItem *item : measurements) {
        const TStructItemData &data = item->itemData();
        const QStringList titles = data.ResText.filter("#L1");
        EXPECT_FALSE(titles.isEmpty()) << data.Name.toStdString();
        // filter with a string looks for plain text, not a pattern, so this finds rows holding two
        // asterisks.
        EXPECT_EQ(data.ResText.filter("**").size(), 0) << data.Name.toStdString() << ": a text key is missing";
    }
}

TEST_F(TesterFamiliesDocument, EveryLevelShowsEveryMeasurement)
{
    const QList<StructTreeItem *> measurements = itemsOfType(itResult);
    StructTreeItem *object = itemsOfType(itObject).value(0);
    ASSERT_NE(object, nullptr);
    // One copy a level, so the index is the level: 0 Full, 1 Medium, 2 the titles.
    QStringList copies;
    for (int level = 0; level <= 2; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        select(object, level);
        ResultsTable &table = view->table();
        EXPECT_EQ(table.NumberedItems, measurements.size());
        QStringList collected;
        for (int row = 1; row <= table.TableRowCount; ++row) {
            collected += table.CollectTableRow(row, level);
            // Table rows are counted from 1 and grid rows from 0, hence row - 1. A height of 0
            // would mean a row that exists but cannot be seen.
            EXPECT_GT(view->grid()->rowHeight(row - 1), 0) << "table row " << row;
        }
        // Compares with the titles stored in the items, so a measurement missing from the table is
        // named even if the item count above matches.
        for (StructTreeItem *item : measurements)
            for (const QString &title : item->itemData().ResText.filter("#PR#L1"))
                EXPECT_TRUE(collected.contains(title)) << item->itemData().Name.toStdString() << ": " << title.toStdString();
        view->selectAll();
        copies << view->copySelection();
    }
    // Every title at every level; setting rows only at Full, measured values down to Medium.
    for (const QString &copy : copies) {
        for (const char *title : {"Voltage TRMS", "Discharge time", "Resistance", "I-U curve", "Phase rotation",
                                  "Loop resistance"})
            EXPECT_TRUE(copy.contains(title)) << title;
    }
    // A setting must vanish between levels 0 and 1 and a measured value between 1 and 2. The line
    // break counts then check that each level as a whole is shorter than the one before.
    EXPECT_TRUE(copies[0].contains("Test current: 103A"));
    EXPECT_FALSE(copies[1].contains("Test current: 103A"));
    EXPECT_TRUE(copies[1].contains("Rx: 1.23mOhm"));
    EXPECT_FALSE(copies[2].contains("Rx: 1.23mOhm"));
    EXPECT_GT(copies[0].count("\r\n"), copies[1].count("\r\n"));
    EXPECT_GT(copies[1].count("\r\n"), copies[2].count("\r\n"));
}

TEST_F(TesterFamiliesDocument, ScreenshotOfEachFamilyGroup)
{
    // Writes one picture for each block item to the output folder. The test checks that a picture
    // was taken and saved, not what it shows.
    for (StructTreeItem *block : itemsOfType(itBlock)) {
        select(block, 0);
        view->grid()->scrollToTop();
        QApplication::processEvents();
        const QImage shot = window->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        // Lower case comes first because the pattern keeps only a-z and digits; any run of other
        // characters becomes one hyphen, so a name like "PV / Power" would give rows-pv-power.png.
        QString name = block->itemData().Name.toLower();
        name.replace(QRegularExpression("[^a-z0-9]+"), "-");
        EXPECT_TRUE(shot.save(QDir(TestEnvironment::outputFolder()).filePath("rows-" + name + ".png")));
    }
}

TEST_F(TesterFamiliesDocument, CopyOfTheWholeTableHoldsEveryValue)
{
    // Level 0 is needed here, since the other levels leave out settings or measured values.
    select(itemsOfType(itObject).value(0), 0);
    view->selectAll();
    const QString copied = view->copySelection();
    for (StructTreeItem *item : itemsOfType(itResult)) {
        const QString line = item->itemData().FP_String.value(0);
        // The expected values come from decoding the stored line afresh, not from the item's rows.
        // Looking for a part of the text is enough because rows add the unit: 1.2k is found in
        // 1.2kW.
        for (const QString &value : shownValues(line))
            EXPECT_TRUE(copied.contains(value)) << item->itemData().Name.toStdString() << ": " << value.toStdString();
    }
}

}

// A document given on the command line is read before its window is first
// shown; the check lists must still wrap to a sensible width, not a letter a line.
TEST(TesterFamiliesHiddenWindow, CheckListsWrapBeforeTheWindowIsShown)
{
    // Repeats the fixture's preparation, because the fixture itself shows its window before
    // reading and that is what must not happen here.
    SetLanguageFile(QDir(TestEnvironment::fixturesFolder()).absoluteFilePath("../../resources/English.ini"));
    for (const auto &[code, writer] : BuiltInRowWriters())
        RegisterRowWriter(code, writer);
    ResultServices services;
    SetDocumentServices(&services, &services, nullptr, nullptr);
    {
        // No show() and no event processing before the read, so the table has not been laid out on
        // screen. The inner block destroys the window before the services are cleared below.
        TfrmChildForm window;
        const DocumentReadResult read = DocumentReader::readFile(
            window.document(), TestEnvironment::fixturesFolder() + "/results/tester_families.TVX");
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        int inspected = 0;
        window.document().tlTreeList.forEachItem([&](StructTreeItem *item) {
            const TStructItemData &data = item->itemData();
            // Returns from the lambda only: other item types are passed over and the walk
            // continues.
            if (data.Type != itResult)
                return;
            ++inspected;
            EXPECT_FALSE(data.ResText.filter("#L1").isEmpty()) << data.Name.toStdString();
            // An upper bound rather than an exact number: wrapping at a letter a line would turn a
            // check list into far more rows, while ordinary changes of width stay below it.
            EXPECT_LT(data.ResText.size(), 400) << data.Name.toStdString() << " wraps far too narrow";
        });
        // Proves that the walk reached the measurements; with an empty tree the checks inside the
        // lambda would never run and the test would pass.
        EXPECT_EQ(inspected, 87);
    }
    SetDocumentServices(nullptr, nullptr, nullptr, nullptr);
}
