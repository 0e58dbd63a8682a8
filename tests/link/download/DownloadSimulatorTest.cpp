// End-to-end: the Download command over a pseudo-terminal against the
// instrument simulator, with the real result decoding and presentation.

#include "DownloadSimulatorFixture.h"

// The two faults take different ways of recovery: record 7 arrives with a bad CRC, record 12 is
// not answered at all. Neither may lose a record, change the order or show a message.
TEST_F(DownloadSimulator, GenerationThreeWithFaultsGivesEveryRecordInOrder)
{
    SimulatorProcess simulator(QStringLiteral("download-gen3.profile"), {QStringLiteral("numbered_faults=MR1:7:bad_crc,MR1:12:silent")});
    TfrmChildForm *window = download(simulator, "VQ2735", 3);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    const StructureDocument &document = window->document();
    const QStringList tree = TreeOutline(document);
    const QString fuse3 = text("labFuse_15") + QStringLiteral("3 [5]");
    const QString fuse1 = text("labFuse_15") + QStringLiteral("1 [5]");
    QStringList structure;
    // Result items end in type 23. Without them only the structure is left to compare; the results
    // are checked by their stored text further down.
    for (const QString &line : tree) {
        if (!line.endsWith(QLatin1String("[23]")))
            structure.append(line);
    }
    EXPECT_EQ(structure, QStringList({"Woning Dorpsstraat [1]", "  Meterkast [2]", "    Groep 1 [5]",
                                      "      Wcd keuken [14]", "    Groep 2 [5]", "    " + fuse3, "  Garage [2]",
                                      "    " + fuse1}));
    // Every record once, in record order, in the program's function codes.
    const QStringList results = ResultsInIdOrder(document);
    // Fatal, because the checks below index up to 19.
    ASSERT_EQ(results.size(), 20);
    EXPECT_TRUE(results[0].startsWith(text("Funct_CONT") + QStringLiteral(": F;56;0;1;-.--;0.12;!")));
    EXPECT_TRUE(results[8].startsWith(QStringLiteral("AUTOTEST: F;53;1;1;")));
    // The stored lines of one result are joined by a bar, so this is a later line of the same
    // autotest: one record holds both F;53 and F;54.
    EXPECT_TRUE(results[8].contains(QStringLiteral("|F;54;1;1;")));
    EXPECT_TRUE(results[11].startsWith(text("text305") + QStringLiteral(": F;53;")));
    EXPECT_TRUE(results[19].startsWith(text("text304") + QStringLiteral(": F;52;10;1;")));

    // Record 7 is asked again at once; record 12 after the line was closed and opened again.
    const QStringList requests = Requests(simulator);
    // Position of the first request for record 7. The repeat must follow it directly, with no line
    // event between, before record 8 is asked.
    const qsizetype seven = requests.indexOf(QStringLiteral("MR1;7"));
    ASSERT_GE(seven, 0);
    EXPECT_EQ(requests.mid(seven, 3), QStringList({"MR1;7", "MR1;7", "MR1;8"}));
    const qsizetype twelve = requests.indexOf(QStringLiteral("MR1;12"));
    ASSERT_GE(twelve, 0);
    EXPECT_EQ(requests.mid(twelve, 5),
              QStringList({"MR1;12", "line closed by the program", "line opened by the program", "MR1;12", "MR1;13"}));
}

TEST_F(DownloadSimulator, BusyRecordIsTakenFromItsLateAnswer)
{
    // Record 5 is answered "%" and then 1 s later; the late answer would be
    // taken for record 6 if record 5 were asked again, so record 6 stays silent once.
    SimulatorProcess reference(QStringLiteral("download-gen3.profile"));
    // A run without faults supplies the expected texts, so this test needs no copy of the record
    // contents.
    ASSERT_NE(download(reference, "VQ2735", 3), nullptr);
    const QStringList expected = ResultsInIdOrder(host.downloadDocument()->document());
    // The texts were copied out above, so the first window can go before the second download opens
    // its own.
    delete host.downloadDocument();
    ASSERT_EQ(expected.size(), 20);
    // Index 4 is record 5 and index 5 is record 6. If their texts were equal, an answer stored
    // under the wrong record would go unnoticed.
    ASSERT_NE(expected[4], expected[5]);

    SimulatorProcess simulator(QStringLiteral("download-gen3.profile"),
                               {QStringLiteral("numbered_faults=MR1:5:busy,MR1:6:silent"), QStringLiteral("busy_gap_ms=1000")});
    TfrmChildForm *window = download(simulator, "VQ2735", 3);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    // The whole list is compared, so a lost, doubled or shifted record shows up as well as a wrong
    // record 5.
    EXPECT_EQ(ResultsInIdOrder(window->document()), expected);
    const QStringList requests = Requests(simulator);
    const qsizetype five = requests.indexOf(QStringLiteral("MR1;5"));
    ASSERT_GE(five, 0);
    // Record 5 is asked once only, although its first answer was "%". The silence at record 6 is
    // what closes and reopens the line, and then record 6 alone is repeated.
    EXPECT_EQ(requests.mid(five, 5),
              QStringList({"MR1;5", "MR1;6", "line closed by the program", "line opened by the program", "MR1;6"}));
}

TEST_F(DownloadSimulator, GenerationTwoShortWriterDecodesSavesAndRemovesItsFile)
{
    SimulatorProcess simulator(QStringLiteral("download-gen2.profile"));
    TfrmChildForm *window = download(simulator, "VQ2731", 2);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    StructureDocument &document = window->document();
    const QString cont = text("Funct_CONT") + QStringLiteral(" [23]");
    // The labels come from the language file and the numbers restart under each parent: the second
    // block again begins with fuse 1.
    EXPECT_EQ(TreeOutline(document),
              QStringList({text("labObject_15") + "1 [1]", "  " + text("labBlock_15") + "1 [2]",
                           "    " + text("labFuse_15") + "1 [5]", "      " + cont,
                           "      " + text("Funct_RCD-t") + " [23]", "    " + text("labFuse_15") + "2 [5]",
                           "      " + text("Funct_R-ISO") + " [23]", "  " + text("labBlock_15") + "2 [2]",
                           "    " + text("labFuse_15") + "1 [5]", "      " + text("text305") + " [23]"}));

    // The results decode into rows that the results table shows.
    StructTreeItem *result = nullptr;
    // The walk goes on over the whole tree, so the test for null is what keeps the first result
    // found.
    document.tlTreeList.forEachItem([&](StructTreeItem *item) {
        if (!result && item->itemData().Type == itResult)
            result = item;
    });
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->itemData().ResText.isEmpty());
    // The selection is set before showSelectedItem(), which takes no item and works from what the
    // tree has selected.
    document.tlTreeList.setSelected(result);
    window->showSelectedItem();
    const ResultsView *view = ResultServices::viewOf(document);
    ASSERT_NE(view, nullptr);
    EXPECT_GT(view->grid()->model()->rowCount(), 0);

    // Saving makes it a normal document and removes the temporary file.
    const QString temporary = TemporaryDocuments::path(document.DownloadFileName);
    EXPECT_TRUE(QFileInfo::exists(temporary));
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("Woning.TVX"));
    // Fatal, because the file is read back below.
    ASSERT_TRUE(DocumentCommands::SaveDocumentToFile(window, saved));
    EXPECT_FALSE(QFileInfo::exists(temporary));
    EXPECT_TRUE(document.HasFile);
    // A second form reads the file from disk, so its tree owes nothing to the open window. The
    // comparison covers names, types and depth, not the stored result lines.
    TfrmChildForm reopened;
    ASSERT_TRUE(DocumentReader::readFile(reopened.document(), saved).ok);
    EXPECT_EQ(TreeOutline(reopened.document()), TreeOutline(document));
}

TEST_F(DownloadSimulator, StructureRoadKeepsTheInstrumentsTreeAndNameRows)
{
    SimulatorProcess simulator(QStringLiteral("download-structure.profile"));
    TfrmChildForm *window = download(simulator, "VQ2711", 2);
    ASSERT_NE(window, nullptr);
    const StructureDocument &document = window->document();
    // Results may hang at different depths: two under Groep 1, one under Groep 2 and one directly
    // under Verdeelkast. The one under Groep 2 carries a general label from the language file
    // instead of a name.
    EXPECT_EQ(TreeOutline(document),
              QStringList({"Kantoor [1]", "  Verdeelkast [2]", "    Groep 1 [5]", "      Wcd keuken [23]",
                           "      Wcd hal [23]", "    Groep 2 [5]", "      " + text("Result_10") + " [23]",
                           "    Visuele inspectie [23]", "  Bliksemafleider [3]"}));
    // The simulator writes its transcript as it reads; let it catch up with the end command.
    ASSERT_TRUE(simulator.waitForReceived("MEX\r"));
    // Compared as one unbroken run of bytes: five "+" lines after MST, four after MRA and MEX
    // straight after the last. A missing or extra "+" or another order of commands fails.
    EXPECT_TRUE(simulator.received().contains("MST\r+\r+\r+\r+\r+\rMNU\rMPR\r1\rMRA\r+\r+\r+\r+\rMEX\r"));
    // The command gives the port back when it is done, not only when the fixture is destroyed.
    EXPECT_FALSE(port.isOpen());
}

TEST_F(DownloadSimulator, FixedColumnAddressesAndNamesGiveTheNamedTreeWithEveryResult)
{
    SimulatorProcess simulator(QStringLiteral("vq2735.profile"));
    TfrmChildForm *window = download(simulator, "VQ2735", 3);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    const QStringList tree = TreeOutline(window->document());
    QStringList structure;
    for (const QString &line : tree) {
        if (!line.endsWith(QLatin1String("[23]")))
            structure.append(line);
    }
    // Names from the instrument and numbered labels stand side by side: the first fuse has a name,
    // the second shows the fuse label with its number 2.
    EXPECT_EQ(structure, QStringList({"Woning Dorpsstraat [1]", "  Meterkast [2]", "    Groep 1 [5]",
                                      "    " + text("labFuse_15") + "2 [5]", "  " + text("labBlock_15") + "2 [2]"}));
    // The filter above took out the result items, so the difference in size is their number.
    EXPECT_EQ(tree.size() - structure.size(), 3);
    // Each name record is asked once: every answer is a good line.
    ASSERT_TRUE(simulator.waitForReceived("MEX\r"));
    const QByteArray received = simulator.received();
    // The CR belongs to the search text: without it "MN1;1" would also be counted inside a request
    // such as "MN1;10".
    for (const char *request : {"MN1;1\r", "MN1;2\r", "MN1;3\r"})
        EXPECT_EQ(received.count(request), 1) << request;
}

TEST_F(DownloadSimulator, LineFeedsFromTheInstrumentStayInsideTheirDocumentLine)
{
    // Text road: record lines and a mark-up row holding line feeds.
    {
        // The replaced records hold text that reads like the fields of another item. The tree
        // below must not gain an item from it.
        SimulatorProcess simulator(QStringLiteral("download-gen2.profile"), {QStringLiteral("records=injection-text.records")});
        TfrmChildForm *window = download(simulator, "VQ2731", 2);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
        const StructureDocument &document = window->document();
        EXPECT_EQ(TreeOutline(document),
                  QStringList({text("labObject_15") + "1 [1]", "  " + text("labBlock_15") + "1 [2]",
                               "    " + text("labFuse_15") + "1 [5]", "      " + text("Funct_CONT") + " [23]",
                               "    " + text("labFuse_15") + "2 [5]", "      " + text("Funct_R-ISO") + " [23]"}))
            << TreeOutline(document).join('\n').toStdString();
        // The line feeds have become blanks, so the whole text stays in one stored line behind the
        // value 0.12.
        EXPECT_TRUE(ResultsInIdOrder(document).join('|').contains(QStringLiteral("0.12 ID: 9 Name: INJECTED Type: 1")))
            << ResultsInIdOrder(document).join('\n').toStdString();
        delete host.downloadDocument();
    }
    // Structure road: a name holding line feeds.
    {
        // The same kind of text now sits in a structure name, which reaches the document by
        // another road than a record does.
        SimulatorProcess simulator(QStringLiteral("download-structure.profile"), {QStringLiteral("structure=injection.structure")});
        TfrmChildForm *window = download(simulator, "VQ2711", 2);
        ASSERT_NE(window, nullptr);
        // The block keeps its place and type 2 with the joined text as its name, and the items
        // after it are the same as in the plain structure test.
        EXPECT_EQ(TreeOutline(window->document()),
                  QStringList({"Kantoor [1]", "  Verdeelkast ID: 9 Name: INJECTED [2]", "    Groep 1 [5]",
                               "      Wcd keuken [23]", "      Wcd hal [23]", "    Groep 2 [5]",
                               "      " + text("Result_10") + " [23]", "    Visuele inspectie [23]",
                               "  Bliksemafleider [3]"}));
    }
}
