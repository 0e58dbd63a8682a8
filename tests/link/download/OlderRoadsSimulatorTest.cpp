// End-to-end: downloads from the first-generation binary instruments and the
// oldest machine tester, over a pseudo-terminal against the simulator.

#include "DownloadSimulatorFixture.h"

namespace {

class OlderRoadsSimulator : public DownloadSimulator
{
protected:
    // Every result item of the document: "name [type]: stored lines | date and mark-up rows".
    static QStringList Results(const StructureDocument &document)
    {
        QStringList results;
        for (const QString &line : ResultsInIdOrder(document))
            results.append(line);
        return results;
    }

    // A results folder that does not exist also gives an empty list, so it counts as no file left
    // behind.
    static bool NoDownloadFile()
    {
        return QDir(AppPaths::resultsFolder()).entryList({QStringLiteral("#DownLoad*")}, QDir::Files).isEmpty();
    }
};

}

TEST_F(OlderRoadsSimulator, LoopRcdRecordsBuildTheTreeOfTheirAddresses)
{
    SimulatorProcess simulator(QStringLiteral("download-binary.profile"));
    TfrmChildForm *window = download(simulator, "VQ2712", 1);
    ASSERT_NE(window, nullptr);
    // The message and the window go together: five results are listed below for six records, so
    // one bad record is counted and dropped without ending the download.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Found corrupted measurement data!   1")});
    const StructureDocument &document = window->document();
    const QString object = text("labObject_15");
    const QString board = text("labDistBoard_15");
    const QString fuse = text("labFuse_15");
    // The number in brackets is the item's type: 1, 2 and 5 for the address levels, 23 for a
    // result. Funct_CONT is last in ID order below, yet sits under the first fuse, so a record
    // must reuse the nodes of an address that already exists. Funct_PHASEROT has no board or fuse
    // and hangs directly under object 2.
    EXPECT_EQ(TreeOutline(document),
              QStringList({object + "1 [1]", "  " + board + "1 [2]", "    " + fuse + "1 [5]",
                           "      " + text("Funct_RCD-I") + " [23]", "      " + text("Funct_CONT") + " [23]",
                           "    " + fuse + "2 [5]", "      " + text("Funct_Z-LOOP") + " [23]", "  " + board + "2 [2]",
                           "    " + fuse + "1 [5]", "      " + text("Funct_R-ISO") + " [23]", object + "2 [1]",
                           "  " + board + "1 [2]", "  " + text("Funct_PHASEROT") + " [23]"}))
        << TreeOutline(document).join('\n').toStdString();
    EXPECT_EQ(ResultsInIdOrder(document),
              QStringList({text("Funct_RCD-I") + ": F;106;1;0;1;;A #S332 ;;30m;",
                           text("Funct_Z-LOOP") + ": F;105;0;0;1;*F;;;-;0.45;510;",
                           text("Funct_R-ISO") + ": F;102;11;0;500;-;999M;",
                           text("Funct_PHASEROT") + ": F;101;;3;1;0;1;", text("Funct_CONT") + ": F;125;4;0;0.12;"}));
    EXPECT_EQ(document.InstrumentData.Model, QStringLiteral("VQ 2712"));
    EXPECT_EQ(document.InstrumentData.FamilyCode, QStringLiteral("24"));
    // Six records: seven block requests, the last one answered after the last record.
    ASSERT_TRUE(simulator.waitForReceived("MEX"));
    // MRE goes out once more than there are records, because the end shows only in the reply to
    // the seventh; a single MEX then closes the exchange.
    EXPECT_EQ(simulator.received(), QByteArray("MRDMWHMNUMREMREMREMREMREMREMREMEX"));
    EXPECT_FALSE(port.isOpen());
}

TEST_F(OlderRoadsSimulator, HighVoltageResultsHangUnderOneObjectAndGraphsAreTyped)
{
    SimulatorProcess simulator(QStringLiteral("download-hv.profile"));
    TfrmChildForm *window = download(simulator, "VQ2810", 1);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    const StructureDocument &document = window->document();
    // Funct_INSUL-RES is type 24 because its record brings a graph; the two plain results stay 23.
    // No board or fuse level comes between the object and its results.
    EXPECT_EQ(TreeOutline(document),
              QStringList({text("labObject_15") + "1 [1]", "  " + text("Funct_INSUL-RES") + " [24]",
                           "  " + text("Funct_VOLTAGE") + " [23]", "  " + text("Funct_WITH-VOLT") + " [23]"}));
    EXPECT_EQ(ResultsInIdOrder(document),
              QStringList({text("Funct_INSUL-RES") + ": F;202;0;1;12.5M;;;;;;;;10:15;17.12.26;",
                           text("Funct_VOLTAGE") + ": F;201;0;1;230V;;10:20;;",
                           text("Funct_WITH-VOLT") + ": F;207;0;1;5.0k;;1.2m;;;;;;;;"}));
    // The simulator is a process of its own and may log the last command after the download has
    // returned. Comparing without this wait could see a shorter log.
    ASSERT_TRUE(simulator.waitForReceived("MEX"));
    EXPECT_EQ(simulator.received(), QByteArray("MRDMWHMNUMRGMRGMRGMRGMEX"));
}

TEST_F(OlderRoadsSimulator, OldestRecordsHangUnderTheirMachinesWithDateRows)
{
    // An earlier instrument's identity does not reach the new document.
    host.instrumentData().FamilyCode = QStringLiteral("51");
    host.instrumentData().Model = QStringLiteral("VQ 2735");
    SimulatorProcess simulator(QStringLiteral("download-oldest.profile"));
    TfrmChildForm *window = download(simulator, "PO8343", 1);
    ASSERT_NE(window, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    const StructureDocument &document = window->document();
    const QString machine = text("labMachine_15");
    EXPECT_EQ(TreeOutline(document),
              QStringList({machine + "1 [1]", "  " + text("MOhm_16") + " [23]", machine + "2 [1]",
                           "  " + text("HV_16") + " [23]", "  " + text("dT_16") + " [23]"}));
    // After F and the function code come three values, the test parameter, the voltage or method,
    // and the mode suffix. The first line thus holds 01.23mA, an over-range MOhm value, an empty
    // third value, then 333mA, 1500V and (C). ID order differs from tree order: this first result
    // belongs to machine 2.
    EXPECT_EQ(ResultsInIdOrder(document),
              QStringList({text("HV_16") + ": F;301;01.23mA;*****MOhm;;333mA;1500V; (C);",
                           text("MOhm_16") + ": F;304;0.250MOhm;;;0.6MOhm;500V;;",
                           text("dT_16") + ": F;305;00.45Ohm;;;;" + text("FourPoint_14") + ";;"}));
    const TInstrumentData &identity = document.InstrumentData;
    EXPECT_EQ(identity.InstrName, QStringLiteral("MACHINE TESTER"));
    EXPECT_EQ(identity.FirmData, QStringLiteral("Morvat Elektro"));
    EXPECT_EQ(identity.SerialNumber, QStringLiteral("0042"));
    // The empty code and model prove something only because 51 and VQ 2735 were set before the
    // download; without them a carried-over identity would go unnoticed.
    EXPECT_TRUE(identity.FamilyCode.isEmpty());
    EXPECT_TRUE(identity.Model.isEmpty());
    // Each result carries its date row.
    document.tlTreeList.forEachItem([](StructTreeItem *item) {
        if (item->itemData().Type == itResult) {
            EXPECT_TRUE(item->itemData().ResText.join('|').contains(QStringLiteral("14.05.25")))
                << item->itemData().Name.toStdString();
        }
    });
    ASSERT_TRUE(simulator.waitForReceived(QByteArray("PR\x01", 3)));
    // The length 16 is given because the text holds a zero byte, where a plain C string would end.
    // The first record is requested with PR and 0, each of the two later ones with PR and 1.
    EXPECT_EQ(simulator.received(), QByteArray("PPR\xFFPPtPR\x00PR\x01PR\x01", 16));
    EXPECT_FALSE(port.isOpen());
}

TEST_F(OlderRoadsSimulator, OldestInstrumentSilentAfterItsHeaderLeavesNoWindow)
{
    SimulatorProcess simulator(QStringLiteral("download-oldest.profile"), {QStringLiteral("silent_after=t")});
    EXPECT_EQ(download(simulator, "PO8343", 1), nullptr);
    // The comparison includes the order: the communication error comes first, then the note that
    // the download is incomplete.
    EXPECT_EQ(messages.texts(), QStringList({text("msgCommunFail_35") + "   Error #2C", text("msgDLoadNotCompl_50")}));
    EXPECT_TRUE(NoDownloadFile());
    EXPECT_FALSE(port.isOpen());
    // The record request waits for the handshake, which is asked three times.
    EXPECT_TRUE(simulator.received().endsWith("tPPP"));
}

TEST_F(OlderRoadsSimulator, CancelWhileReadingBlocksLeavesNoWindow)
{
    bool pressed = false;
    host.onMessages = [&pressed](DownloadTestHost &h) {
        // A gauge strictly between 0 and 100 puts the Cancel in the middle of the blocks. The flag
        // lets it fire once; a repeat could come after the request has been cleared, and the check
        // below that none is left would fail.
        if (!pressed && h.gauge > 0 && h.gauge < 100) {
            pressed = true;
            h.setCancelRequested(true);
        }
    };
    SimulatorProcess simulator(QStringLiteral("download-binary.profile"));
    EXPECT_EQ(download(simulator, "VQ2712", 1), nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(NoDownloadFile());
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(host.cancelRequested());
    ASSERT_TRUE(simulator.waitForReceived("MEXMEX"));
    // Two blocks are requested before the Cancel takes effect. MEX then goes out twice, where a
    // download that runs to its end sends it once, hence the wait for MEXMEX.
    EXPECT_EQ(simulator.received(), QByteArray("MRDMWHMNUMREMREMEXMEX"));
}

// In the four-byte reply the byte after 02 is 0 and the 7 stands one place later, so a reader with
// one fixed position would get the count wrong in one of the layouts.
TEST_F(OlderRoadsSimulator, OldestCountIsReadInBothReplyLayouts)
{
    // "02 07 00" and "02 00 07 00": seven records, each asked for once.
    for (const char *layout : {"oldest_count_bytes=3", "oldest_count_bytes=4"}) {
        SCOPED_TRACE(layout);
        messages.clear();
        SimulatorProcess simulator(QStringLiteral("download-oldest.profile"),
                                   {QStringLiteral("oldest=oldest-seven.oldest"), QString::fromLatin1(layout)});
        TfrmChildForm *window = download(simulator, "PO8343", 1);
        ASSERT_NE(window, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(ResultsInIdOrder(window->document()).size(), 7);
        ASSERT_TRUE(simulator.waitForReceived(QByteArray("PR\x01", 3)));
        // These ten bytes already hold the request for record 1, so the loop starts at 2. Six more
        // requests of three bytes bring the log to 28 bytes.
        QByteArray expected("PPR\xFFPPtPR\x00", 10);
        for (int record = 2; record <= 7; ++record)
            expected += QByteArray("PR\x01", 3);
        EXPECT_EQ(simulator.received(), expected);
        delete host.downloadDocument();
    }
}

TEST_F(OlderRoadsSimulator, InstrumentLineBreaksStayInsideTheirStoredLine)
{
    SimulatorProcess simulator(QStringLiteral("download-binary.profile"), {QStringLiteral("blocks=injection.blocks")});
    TfrmChildForm *window = download(simulator, "VQ2712", 1);
    ASSERT_NE(window, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    const StructureDocument &document = window->document();
    const QString fuse = text("labFuse_15");
    EXPECT_EQ(TreeOutline(document),
              QStringList({text("labObject_15") + "1 [1]", "  " + text("labDistBoard_15") + "1 [2]",
                           "    " + fuse + "1 [5]", "      " + text("Funct_RCD-I") + " [23]", "    " + fuse + "2 [5]",
                           "      " + text("Funct_Z-LOOP") + " [23]"}))
        << TreeOutline(document).join('\n').toStdString();
    // One field of the first line reads like the ID, Name and Type entries of a further item. It
    // has to stay within that field, with blanks instead of line breaks; the outline above shows
    // that no item INJECTED came of it.
    EXPECT_EQ(ResultsInIdOrder(document),
              QStringList({text("Funct_RCD-I") + ": F;106;1;0;0;;;;30 ID: 9  Name: INJECTED  Type: 1m;",
                           text("Funct_Z-LOOP") + ": F;105;0;0;0;*F;;;-;0.45;"}));
}

TEST_F(OlderRoadsSimulator, BinaryDownloadStopsAtItsSizeLimitKeepingTheRecordsRead)
{
    SimulatorProcess simulator(QStringLiteral("download-hv.profile"));
    EXPECT_TRUE(simulator.started());
    // The steps are done by hand because the limit has to be set on the command between building
    // and running it. Port, speed, model and generation come first, since the command works on
    // this link and host.
    port.setPortName(simulator.device());
    port.setBaudRate(4800);
    host.checkModel(QStringLiteral("VQ2810"));
    host.setProtocolGeneration(1);
    // The first record with its graph fits; the second passes the limit.
    DownloadCommand command(link, host);
    command.setBinaryDownloadLimit(80);
    command.DownLoadNewINSTRExecute();
    TfrmChildForm *window = host.downloadDocument();
    ASSERT_NE(window, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(messages.texts(), QStringList{text("msgDLoadTooLarge_35").arg(0).arg(1)});
    // The same profile gives three results without a limit. Here the second MRG fetches the record
    // that passes the limit, no third one is sent, and MEX still closes the exchange.
    EXPECT_EQ(ResultsInIdOrder(window->document()),
              QStringList({text("Funct_INSUL-RES") + ": F;202;0;1;12.5M;;;;;;;;10:15;17.12.26;"}));
    ASSERT_TRUE(simulator.waitForReceived("MEX"));
    EXPECT_EQ(simulator.received(), QByteArray("MRDMWHMNUMRGMRGMEX"));
}

TEST_F(OlderRoadsSimulator, OldestRecordsWithLineBreakBytesKeepTheirItems)
{
    SimulatorProcess simulator(QStringLiteral("download-oldest.profile"), {QStringLiteral("oldest=injection.oldest")});
    TfrmChildForm *window = download(simulator, "PO8343", 1);
    ASSERT_NE(window, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    const StructureDocument &document = window->document();
    EXPECT_EQ(TreeOutline(document), QStringList({text("labMachine_15") + "1 [1]", "  " + text("MOhm_16") + " [23]",
                                                  "  " + text("MOhm_16") + " [23]"}));
    // This loop would also pass on an empty list; the two results in the outline above are what
    // give it something to check.
    for (const QString &result : ResultsInIdOrder(document))
        EXPECT_FALSE(result.contains(QLatin1Char('\r')) || result.contains(QLatin1Char('\n'))) << result.toStdString();
}
