// PV module lists: the catalogue workbook, the module lines, the editing rules
// and the exchange with the simulated PV tester.

#include "link/upload/UploadTestSupport.h"

#include "link/pv/PvCatalogue.h"
#include "link/pv/PvModuleEditing.h"
#include "link/pv/PvModuleLines.h"
#include "link/pv/PvModuleTransfer.h"
#include "link/pv/TfrmPVModuls.h"
#include "platform/SettingsKey.h"
#include "support/TestEnvironment.h"

#include <QTableWidget>

namespace {

QString CataloguePath()
{
    return TestEnvironment::fixturesFolder() + QStringLiteral("/pv/Privat DB.xls");
}

TEST(PvCatalogueFile, KeepsValidRowsWithTheirDefaultsAndRefusesOutOfRangeOnes)
{
    CatalogueResult result;
    // Refused rows are only counted and do not change the status, so the file still counts as
    // read.
    ASSERT_EQ(ReadCatalogueFile(CataloguePath(), result), CatalogueFileStatus::Read);
    EXPECT_EQ(result.refused, 2);  // Pmax 2500, an empty Isc
    EXPECT_FALSE(result.unreadableCell);
    ASSERT_EQ(result.modules.size(), 4);

    const TPV_Modul &full = result.modules.at(0);
    EXPECT_EQ(QStringList({full.Name, full.Column2, full.Pmax, full.Umpp, full.Impp, full.Uoc, full.Isc, full.Noct,
                           full.Alfa, full.Beta, full.Gamma, full.Rs, full.Column14}),
              QStringList({"Sunrise 250P", "Sunrise", "250.00", "30.20", "8.28", "37.60", "8.85", "45.00", "4.000000",
                           "-0.130", "-0.440", "0.50", "1.5"}));
    // The raw line keeps the values as they came, such as 250 and 1,5, while the fields above hold
    // them formatted as 250.00 and 1.5.
    EXPECT_EQ(full.RawLine, QStringLiteral("Sunrise 250P;Sunrise;poly;250;30.2;8.28;37.6;8.85;45;4;-0.13;-0.44;0.5;1,5;"));

    const TPV_Modul &defaults = result.modules.at(1);
    EXPECT_EQ(QStringList({defaults.Name, defaults.Umpp, defaults.Noct, defaults.Alfa, defaults.Beta, defaults.Gamma, defaults.Rs}),
              QStringList({"Defaults", "12.50", "42.0", "4.000000", "-0.140", "-0.440", "0.50"}));

    // This row is kept and not refused: Noct, Gamma and Rs come out with the same values as in the
    // row before, while Alfa and Beta have values of their own.
    const TPV_Modul &outOfRange = result.modules.at(2);
    EXPECT_EQ(QStringList({outOfRange.Noct, outOfRange.Alfa, outOfRange.Beta, outOfRange.Gamma, outOfRange.Rs}),
              QStringList({"42.0", "3.250000", "-0.070", "-0.440", "0.50"}));

    // More integer digits than the precision: the exponent form, still in range.
    EXPECT_EQ(result.modules.at(3).Pmax, QStringLiteral("2.00E+003"));
}

TEST(PvCatalogueFile, TextInANumberColumnStopsTheReading)
{
    // Rows and columns count from 1, and column 1 is the name. Each cell is good except the word
    // in row 3, column 5.
    const auto cell = [](int row, int column) -> CatalogueCell {
        if (column == 1)
            return QVariant(QStringLiteral("Module %1").arg(row));
        if (row == 3 && column == 5)
            return QVariant(QStringLiteral("veel"));
        return QVariant(10.0);
    };
    const CatalogueResult result = ReadCatalogueRows(5, cell);
    // Rows 1 and 2 hold equally good cells, yet only one module comes out, so one of them is not
    // read as a module. Row 3 and the rows behind it add nothing.
    EXPECT_EQ(result.modules.size(), 1);
    ASSERT_TRUE(result.unreadableCell);
    EXPECT_EQ(*result.unreadableCell, std::pair(3, 5));
}

TEST(PvModuleLineTest, AlfaTravelsInThousandthsAndComesBackUnchanged)
{
    // The semicolon separates the fields, so the one in the name is replaced by a blank. Alfa is
    // divided by 1000, from 4.000000 to 0.004000, and values that are not set leave empty fields,
    // which keeps the later ones in their places.
    TPV_Modul module;
    module.Name = QStringLiteral("Sunrise;250P");
    module.Pmax = QStringLiteral("250.00");
    module.Noct = QStringLiteral("42.0");
    module.Alfa = QStringLiteral("4.000000");
    const QString line = PvModuleLine(module);
    EXPECT_EQ(line, QStringLiteral("M;Sunrise 250P;250.00;12;42.0;;;;;0.004000;;;;"));

    TPV_Modul received;
    // The parser takes its input from RawLine and fills the fields of the same object. Isc comes
    // before Uoc on the line, the other way round than in the catalogue.
    received.RawLine = QStringLiteral("M;;250.00;12;42.0;30.20;8.28;8.85;37.60;0.004000%;-0.130;-0.440;0.50;!1A2B");
    ParsePvModuleLine(received);
    // An empty name is replaced, so the module still has something to show in the list. The
    // percent sign behind alfa is dropped before the value is multiplied by 1000, and the check
    // value after "!" reaches none of the fields.
    EXPECT_EQ(received.Name, QStringLiteral("UNKNOWN"));
    EXPECT_EQ(QStringList({received.Pmax, received.Noct, received.Umpp, received.Impp, received.Isc, received.Uoc,
                           received.Alfa, received.Beta, received.Gamma, received.Rs}),
              QStringList({"250.00", "42.0", "30.20", "8.28", "8.85", "37.60", "4.000000", "-0.130", "-0.440", "0.50"}));
}

TEST(PvModuleEditingTest, CopiesOnlyWhileTheInstrumentListHasRoom)
{
    // With 17 modules present and six offered, three are copied, which fills the list to its limit
    // of 20. The remaining ones are left out without an error.
    PvModuleList instrument(17);
    const PvModuleList catalogue(6);
    EXPECT_EQ(CopyCatalogueModules(instrument, catalogue, {0, 1, 2, 3, 4, 5}), 3);
    EXPECT_EQ(instrument.size(), MaxInstrModules);
    EXPECT_FALSE(ModuleButtons(ModuleGrid::Catalogue, instrument, 0, catalogue, 0).moveLeft);

    const PvModuleList three(3);
    // Rows count from 0, so row 2 is the last of three: it can move up or be removed, but not move
    // down. Row 3 below lies past the end and allows none of these.
    const ModuleButtonStates last = ModuleButtons(ModuleGrid::Instrument, three, 2, catalogue, 0);
    EXPECT_TRUE(last.up);
    EXPECT_FALSE(last.down);
    EXPECT_TRUE(last.remove);
    const ModuleButtonStates past = ModuleButtons(ModuleGrid::Instrument, three, 3, catalogue, 0);
    EXPECT_FALSE(past.up || past.down || past.remove);
    // The instrument list has room here, but an empty catalogue has nothing to copy.
    EXPECT_FALSE(ModuleButtons(ModuleGrid::Catalogue, three, 0, {}, 0).moveLeft);
}

// Points the dialog at the catalogue among the fixtures through the stored PVFolder setting, and
// removes that setting again after each test.
class PvModulesSimulator : public SimulatorLinkFixture
{
protected:
    // The setting has to be in place before a test builds its dialog, because the catalogue is
    // looked up in that folder.
    PvModulesSimulator()
    {
        SettingsKey key;
        if (key.open(SettingsKey::rootPath(), true))
            key.writeString(QStringLiteral("PVFolder"), TestEnvironment::fixturesFolder() + QStringLiteral("/pv"));
    }
    // This also clears the value of a test that stored another folder, so the next one does not
    // inherit it.
    ~PvModulesSimulator() override
    {
        SettingsKey key;
        if (key.open(SettingsKey::rootPath(), true))
            key.deleteValue(QStringLiteral("PVFolder"));
    }

    static QStringList Names(const QTableWidget *grid)
    {
        QStringList names;
        // Grid rows without an item or with an empty first cell are skipped, so the result lists
        // only the modules and not the blank rows.
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->item(row, 0) && !grid->item(row, 0)->text().isEmpty())
                names.append(grid->item(row, 0)->text());
        return names;
    }
};

TEST_F(PvModulesSimulator, ReceiveThenSendWritesEachModuleLineAsWrittenByHand)
{
    SimulatorProcess simulator(QStringLiteral("pv-vq2718.profile"),
                               {QStringLiteral("dump_modules=") + dumpPath("modules.txt")});
    connectTo(simulator, "VQ2718", 3);
    TfrmPVModuls dialog(link);
    // Showing the dialog is what reads the catalogue, so the message about refused rows is there
    // before any button is pressed.
    dialog.show();
    // The catalogue was read with its one message about refused rows.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("One or more modules contain out of range data!")});
    EXPECT_EQ(Names(dialog.sgPrivatDBModuls), QStringList({"Sunrise 250P", "Defaults", "Out of range", "Big one"}));
    // Cleared so that the list further down holds only the results of receiving and sending.
    messages.clear();

    dialog.btnReceiveInstrClick();
    EXPECT_EQ(Names(dialog.sgInstrModuls), QStringList({"Sunrise 250P", "Helios 300M"}));
    // The line carries 0.004500, which is shown as 4.500000.
    EXPECT_EQ(dialog.InstrumentModules.at(1).Alfa, QStringLiteral("4.500000"));
    dialog.btnSendInstrClick();
    // One success message belongs to the receive and the other to the send.
    EXPECT_EQ(messages.texts(), QStringList({text("msgSuccesExec_35"), text("msgSuccesExec_35")}));
    EXPECT_TRUE(simulator.received().contains("MCP\r"));
    // Sent as received, but alfa without its unit letter and the line without a check value.
    const QByteArray sunrise = "M;Sunrise 250P;250.00;12;45.00;30.20;8.28;8.85;37.60;0.004000;-0.130;-0.440;0.50;";
    const QByteArray helios = "M;Helios 300M;300.00;12;42.0;32.60;9.20;9.75;39.80;0.004500;-0.139;-0.410;0.40;";
    // The modules are numbered from 1 on the wire, although the list counts from 0.
    EXPECT_TRUE(simulator.received().contains("MAM;1\r" + sunrise + "\r")) << simulator.received().toStdString();
    EXPECT_TRUE(simulator.received().contains("MAM;2\r" + helios + "\r")) << simulator.received().toStdString();
    EXPECT_EQ(fileBytes(dumpPath("modules.txt")), sunrise + '\n' + helios + '\n');
    dialog.hide();
}

TEST_F(PvModulesSimulator, ModuleNamesTheLineCannotCarryAreListed)
{
    SimulatorProcess simulator(QStringLiteral("pv-vq2718.profile"));
    connectTo(simulator, "VQ2718", 3);
    // Only the first name contains a semicolon, so only that one may appear in the message. The
    // send then goes on with the changed name and succeeds.
    PvModuleList modules(2);
    modules[0].Name = QStringLiteral("Sunrise;250P");
    modules[1].Name = QStringLiteral("Helios 300M");
    PvModuleTransfer(link).send(modules);
    EXPECT_EQ(messages.texts(), QStringList({text("msgNamesChanged_70") + "\n\"Sunrise;250P\" \u2192 \"Sunrise 250P\"", text("msgSuccesExec_35")}));
    EXPECT_TRUE(simulator.received().contains("M;Sunrise 250P;"));
}

TEST_F(PvModulesSimulator, SendToAnotherModelWritesNothing)
{
    SimulatorProcess simulator(QStringLiteral("pv-vq2718.profile"));
    // The simulator plays a VQ2718 while the link expects a VQ2719, so the send must stop before
    // its first write command.
    connectTo(simulator, "VQ2719", 3);
    PvModuleList modules(1);
    modules[0].Name = QStringLiteral("Sunrise 250P");
    PvModuleTransfer(link).send(modules);
    EXPECT_EQ(messages.texts(), QStringList{text("msgConnectError_35")});
    simulator.waitForReceived("MEX\r");
    EXPECT_FALSE(simulator.received().contains("MCP"));
    EXPECT_FALSE(simulator.received().contains("MAM"));
}

TEST_F(PvModulesSimulator, ModuleWithBadCheckValuesIsGivenUpAfterFiveRepeats)
{
    // Six answers to "MM1" get a wrong check value. The first request for module 1 and its five
    // repeats use up all six, so module 2 arrives intact.
    SimulatorProcess simulator(QStringLiteral("pv-vq2718.profile"),
                               {QStringLiteral("bad_crc=1"), QStringLiteral("fault_commands=MM1"), QStringLiteral("fault_limit=6")});
    connectTo(simulator, "VQ2718", 3);
    PvModuleList modules;
    // Giving up one module does not fail the receive: it is left out of the list and counted in
    // the message.
    EXPECT_TRUE(PvModuleTransfer(link).receive(modules));
    ASSERT_EQ(modules.size(), 1);
    EXPECT_EQ(modules.at(0).Name, QStringLiteral("Helios 300M"));
    EXPECT_EQ(messages.texts(), QStringList({QStringLiteral("Recognised   1  corrupted modules !"), text("msgSuccesExec_35")}));
    EXPECT_EQ(simulator.received().count("MM1;1\r"), 6);
}

TEST_F(PvModulesSimulator, SilentModuleIsAskedForAgainAfterTheLineIsOpenedAnew)
{
    // The second "MM1" request stays unanswered, which is the first one for module 2. Asking again
    // succeeds, so that module is requested twice, the list is complete and no corrupted module is
    // reported.
    SimulatorProcess simulator(QStringLiteral("pv-vq2718.profile"), {QStringLiteral("numbered_faults=MM1:2:silent")});
    connectTo(simulator, "VQ2718", 3);
    PvModuleList modules;
    EXPECT_TRUE(PvModuleTransfer(link).receive(modules));
    EXPECT_EQ(modules.size(), 2);
    EXPECT_EQ(simulator.received().count("MM1;2\r"), 2);
    EXPECT_EQ(messages.texts(), QStringList{text("msgSuccesExec_35")});
}

TEST_F(PvModulesSimulator, MissingCatalogueIsReported)
{
    SettingsKey key;
    ASSERT_TRUE(key.open(SettingsKey::rootPath(), true));
    // Replaces the folder set by the fixture with one that holds no catalogue. The destructor of
    // the fixture removes this value too.
    key.writeString(QStringLiteral("PVFolder"), folder.path());
    TfrmPVModuls dialog(link);
    // Called directly because the dialog is not shown in this test.
    dialog.LoadPrivateCatalogue();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Privat DB  does not exist!")});
    EXPECT_TRUE(dialog.CatalogueModules.isEmpty());
}

}
