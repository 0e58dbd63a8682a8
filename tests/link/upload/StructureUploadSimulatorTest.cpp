// End-to-end: Send Structure over a pseudo-terminal to the instrument simulator,
// which keeps what it received and writes its structure memory to a file.

#include "UploadTestSupport.h"

#include "link/upload/StructureUpload.h"

#include <QRegularExpression>

namespace {

// CRC-16/X-25 written out here, apart from the program's: reflected polynomial
// 0x1021 (0x8408), start 0xFFFF, result inverted.
quint16 X25(const QByteArray &bytes)
{
    quint16 crc = 0xFFFF;
    for (const char byte : bytes) {
        // The cast is needed where char is signed: 0xFC would widen to 0xFFFC and flip the upper
        // byte of the register as well. The byte goes into the low half because the reflected form
        // takes the lowest bit first.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0x8408) : quint16(crc >> 1);
    }
    // The inversion is done in int, so the cast cuts it back to 16 bits: 0x6F91 becomes 0xFFFF906E
    // and then 0x906E. Empty input gives 0.
    return quint16(~crc);
}

// The line (windows-1252 bytes), ";!" and its check value as four upper-case hexadecimal digits.
QByteArray Checked(const QByteArray &line)
{
    // The check value covers the line without the ";!". number() drops leading zeros, so a value
    // of 0xA3 has to be filled up to "00A3".
    return line + ";!" + QByteArray::number(X25(line), 16).toUpper().rightJustified(4, '0');
}

// Ties the helpers to the published check value of this CRC, so that the expected lines built with
// Checked() below do not rest on the helper alone.
TEST(UploadCheckValue, X25OfTheStandardCheckText)
{
    EXPECT_EQ(X25("123456789"), 0x906E);
    EXPECT_EQ(Checked("123456789"), "123456789;!906E");
}

// One item of the simulator's structure memory file.
struct StoredItem
{
    QByteArray id;
    // Holds the id of another stored item; in the dialogue form a top-level item has "FFFF" here.
    QByteArray parent;
    QByteArray name;
    // Hexadecimal digits: in the dialogue form the type byte followed by the five measure bytes.
    QByteArray type;
};

// Items are separated by "-", so a test that reads the file back must not use a name with a
// hyphen. Groups of fewer than five lines, such as the empty rest after a last separator, are
// skipped; a missing file therefore gives an empty list. The name is never the last line of a
// group, so trimmed() leaves its trailing blanks alone.
QList<StoredItem> StoredStructure(const QByteArray &file)
{
    QList<StoredItem> items;
    for (const QByteArray &group : file.split('-')) {
        const QList<QByteArray> lines = group.trimmed().split('\n');
        if (lines.size() >= 5)
            items.append({lines.at(0), lines.at(1), lines.at(3), lines.at(4)});
    }
    return items;
}

// The name of the stored item with that identifier ("" for the root reference).
QByteArray NameOf(const QList<StoredItem> &items, const QByteArray &id)
{
    for (const StoredItem &item : items)
        if (item.id == id)
            return item.name;
    // Reached for top-level items, whose parent reference matches no stored id; the tests compare
    // it with "".
    return {};
}

class StructureUploadSimulator : public SimulatorLinkFixture
{
protected:
    // Builds the tree the tests share: Kantoor holds Meting, Verdeelkast with Groep 1 below it,
    // and Kast 2; Hal stands beside Kantoor. Meting is a measurement result and is not sent, so an
    // upload carries five items.
    StructureUploadSimulator()
    {
        StructTreeItem *root = AddRoot(document);
        office = AddItem(document, root, itObject, QStringLiteral("Kantoor"));
        AddItem(document, office, itResult, QStringLiteral("Meting"));
        board = AddItem(document, office, itBlock, QStringLiteral("Verdeelkast"));
        group = AddItem(document, board, itFuse, QStringLiteral("Groep 1"));
        AddItem(document, office, itBlock, QStringLiteral("Kast 2"));
        AddItem(document, root, itObject, QStringLiteral("Hal"));
    }

    // Each call makes a new StructureUpload, so a second send() in a test takes over no state from
    // the first one's object.
    void send() { StructureUpload(link, host).SendStructureExecute(&document); }

    // The commands received, without the identity exchange.
    QList<QByteArray> Commands(const SimulatorProcess &simulator)
    {
        // Keeps the order of arrival, as the tests compare whole sequences. In the dialogue form
        // the arguments stand on lines of their own and are dropped here, so those tests look at
        // the raw bytes instead.
        QList<QByteArray> commands;
        for (const QByteArray &line : ReceivedLines(simulator))
            if (line.startsWith("MCM") || line.startsWith("MFM") || line.startsWith("MAS") || line == "-")
                commands.append(line);
        return commands;
    }

    StructureDocument document;
    StructTreeItem *office = nullptr;
    StructTreeItem *board = nullptr;
    StructTreeItem *group = nullptr;
};

TEST_F(StructureUploadSimulator, FourLevelLinesArriveInOrderWithGoodCheckValues)
{
    SimulatorProcess simulator(QStringLiteral("upload-lines.profile"),
                               {QStringLiteral("dump_structure=") + dumpPath("structure.txt")});
    connectTo(simulator, "VQ2735", 3);
    send();

    // The four numbers after MAS give the position at each level, with 0 below the item's own
    // level: "1;1;1;0" is the first child of the first block in the first object. Then come the
    // type and the name. Only the MAS lines carry a check value, hence five times "CRC ok" below.
    const QList<QByteArray> expected = {
        "MCM", "MFM;1",
        Checked("MAS;1;0;0;0;1;Kantoor;00"),
        Checked("MAS;1;1;0;0;3;Verdeelkast;00"),
        Checked("MAS;1;1;1;0;5;Groep 1;00"),
        // The measurement item before it is not counted: the second block is number 2.
        Checked("MAS;1;2;0;0;3;Kast 2;00"),
        Checked("MAS;2;0;0;0;1;Hal;00"),
        "MFM;0"};
    EXPECT_EQ(Commands(simulator), expected);
    EXPECT_EQ(simulator.transcript().count(QStringLiteral("CRC ok")), 5);
    EXPECT_EQ(messages.texts(), QStringList({text("msgSendStructure_35"), text("msgSuccesExec_35")}));

    const QList<StoredItem> stored = StoredStructure(fileBytes(dumpPath("structure.txt")));
    // This has to stop the test on a mismatch, because the loop below takes entries of tree by the
    // index of a stored item.
    ASSERT_EQ(stored.size(), 5);
    const QList<QByteArrayList> tree = {{"Kantoor", ""}, {"Verdeelkast", "Kantoor"}, {"Groep 1", "Verdeelkast"},
                                        {"Kast 2", "Kantoor"}, {"Hal", ""}};
    for (qsizetype i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored.at(i).name, tree.at(i).at(0));
        EXPECT_EQ(NameOf(stored, stored.at(i).parent), tree.at(i).at(1));
    }
}

// Names with letters outside ASCII travel as windows-1252 bytes under the check
// value; a ";" inside a name would add a field, so it goes as a blank.
TEST_F(StructureUploadSimulator, NamesWithSemicolonsAndAccentsKeepTheirLineAndCheckValue)
{
    office->itemData().Name = QStringLiteral("K\u00fcche;Oost");
    board->itemData().Name = QStringLiteral("Zo\u00eb's kast \u00e9\u00e9n");
    group->itemData().Name = QStringLiteral(";");
    SimulatorProcess simulator(QStringLiteral("upload-lines.profile"));
    connectTo(simulator, "VQ2735", 3);
    send();

    // The literal is split after \xFC because a hexadecimal escape takes in every hexadecimal
    // digit that follows, and the "c" of "che" is one. The name that was only a semicolon arrives
    // as one blank, not as an empty field.
    const QList<QByteArray> expected = {
        "MCM", "MFM;1",
        Checked("MAS;1;0;0;0;1;K\xFC" "che Oost;00"),
        Checked("MAS;1;1;0;0;3;Zo\xEB's kast \xE9\xE9n;00"),
        Checked("MAS;1;1;1;0;5; ;00"),
        Checked("MAS;1;2;0;0;3;Kast 2;00"),
        Checked("MAS;2;0;0;0;1;Hal;00"),
        "MFM;0"};
    EXPECT_EQ(Commands(simulator), expected);
    EXPECT_EQ(simulator.transcript().count(QStringLiteral("CRC ok")), 5);
}

// The message shows a typed line break as a replacement mark, never as a break.
TEST_F(StructureUploadSimulator, NamesTheLineCannotCarryAreSentWithBlanksAndListed)
{
    SimulatorProcess simulator(QStringLiteral("upload-lines.profile"));
    connectTo(simulator, "VQ2735", 3);
    office->itemData().Name = QStringLiteral("Kantoor;Noord");
    // CR and LF are replaced one by one, so the name is sent with two blanks and the message shows
    // two replacement marks. Names that went out unchanged are not listed.
    board->itemData().Name = QStringLiteral("Verdeel\r\nkast");
    send();
    EXPECT_TRUE(Commands(simulator).contains(Checked("MAS;1;0;0;0;1;Kantoor Noord;00")));
    EXPECT_EQ(messages.texts(), QStringList({text("msgSendStructure_35"),
                                             text("msgSuccesExec_35") + "\n\n" + text("msgNamesChanged_70")
                                                 + "\n\"Kantoor;Noord\" \u2192 \"Kantoor Noord\""
                                                 + "\n\"Verdeel\uFFFD\uFFFDkast\" \u2192 \"Verdeel  kast\""}));
}

// A structure the instrument cannot take is refused before its memory is cleared.
TEST_F(StructureUploadSimulator, RefusedStructureLeavesTheInstrumentMemoryAlone)
{
    // The tree is kept from case to case, so extraDepth counts from the start and the cases must
    // not need a shallower tree later on. With one extra item the tree has four levels and breaks
    // the limit of three; with two it has five and breaks the limit of four. The answer "7" is
    // refused without a depth message, although the tree still has five levels.
    struct Case
    {
        const char *levels;
        int extraDepth;         // levels added below "Groep 1" (level 3)
        const char *tooDeep;    // the depth message, or none
    };
    const Case cases[] = {
        {"", 1, "three"},
        {"4", 2, "four"},
        {"7", 0, nullptr},
    };
    StructTreeItem *deepest = group;
    int depth = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.levels);
        // Adds only what is still missing: one item for the first case, one more for the second,
        // none for the third.
        while (depth < c.extraDepth) {
            deepest = AddItem(document, deepest, itFuse, QStringLiteral("Diep"));
            ++depth;
        }
        messages.clear();
        SimulatorProcess simulator(QStringLiteral("upload-lines.profile"), {QStringLiteral("levels=") + QLatin1String(c.levels)});
        connectTo(simulator, "VQ2735", 3);
        send();
        // Not even MCM was sent, so the memory was not touched.
        EXPECT_TRUE(Commands(simulator).isEmpty());
        // The question whether to send is not among the expected messages: the refusal comes
        // before the user is asked.
        QStringList expected;
        if (c.tooDeep)
            expected.append(QStringLiteral("\rStructure includes more than %1 levels !    It can not be sent to the instrument !\r")
                                .arg(QLatin1String(c.tooDeep)));
        expected.append(text("msgStrucNotSendSucces"));
        EXPECT_EQ(messages.texts(), expected);
    }
}

TEST_F(StructureUploadSimulator, MoreThan199ChildrenAreRefusedBeforeClearing)
{
    // With "Groep 1" already there, Verdeelkast ends up with 201 children.
    for (int i = 1; i <= 200; ++i)
        AddItem(document, board, itFuse, QStringLiteral("Groep %1").arg(i));
    SimulatorProcess simulator(QStringLiteral("upload-lines.profile"));
    connectTo(simulator, "VQ2735", 3);
    send();
    EXPECT_TRUE(Commands(simulator).isEmpty());
    EXPECT_EQ(messages.texts(), QStringList({QStringLiteral("Maximum 199 Childs of any structure Item is allowed!"),
                                             text("msgStrucNotSendSucces")}));
}

TEST_F(StructureUploadSimulator, RefusedMemoryClearSendsNoStructure)
{
    SimulatorProcess simulator(QStringLiteral("upload-lines.profile"), {QStringLiteral("clear_code=7")});
    connectTo(simulator, "VQ2735", 3);
    send();
    // The instrument answers the clear with code 7, which the message repeats as "#7"; nothing may
    // follow the MCM, not even the MFM that opens a transfer.
    EXPECT_EQ(Commands(simulator), QList<QByteArray>{"MCM"});
    EXPECT_EQ(messages.texts(), QStringList({text("msgSendStructure_35"), QStringLiteral("Error: #7"),
                                             text("msgStructNotSent_70")}));
}

// The dialogue form asks before it clears a kept structure: No adds to it, Cancel sends nothing.
TEST_F(StructureUploadSimulator, DialogueQuestionAboutAKeptStructure)
{
    // The instrument starts with five items. No adds the five of this document, which makes 10;
    // Cancel leaves the 5, and the number also picks the check made below.
    const std::pair<UserMessages::Answer, int> cases[] = {{UserMessages::Answer::No, 10}, {UserMessages::Answer::Cancel, 5}};
    for (const auto &[answer, keptItems] : cases) {
        SCOPED_TRACE(keptItems);
        messages.clear();
        SimulatorProcess simulator(QStringLiteral("upload-dialogue.profile"),
                                   {QStringLiteral("structure=download-structure.structure"),
                                    QStringLiteral("dump_structure=") + dumpPath("structure.txt")});
        connectTo(simulator, "VQ2711", 2);
        // The answer must be queued before send(), which asks the question and goes on with the
        // answer before it returns.
        messages.queueAnswer(answer);
        send();
        // The checks below look for commands that must be absent, and would pass too early if the
        // exchange were still running.
        simulator.waitForReceived("MEX\r");
        EXPECT_FALSE(simulator.received().contains("MCM"));
        // value(0) gives an empty text when no message came, so the check fails instead of reading
        // past the end.
        EXPECT_EQ(messages.texts().value(0), text("msgDeleteStructure_70"));
        if (keptItems > 5)
            EXPECT_EQ(StoredStructure(fileBytes(dumpPath("structure.txt"))).size(), keptItems);
        else
            EXPECT_FALSE(simulator.received().contains("MAS"));
        // The next round uses the same path and must not find the file of this one.
        QFile::remove(dumpPath("structure.txt"));
    }
}

// In the line form No calls the whole upload off, unlike the dialogue form, where it means adding
// to the kept structure.
TEST_F(StructureUploadSimulator, AnsweringNoSendsNothing)
{
    SimulatorProcess simulator(QStringLiteral("upload-lines.profile"));
    connectTo(simulator, "VQ2735", 3);
    messages.queueAnswer(UserMessages::Answer::No);
    send();
    EXPECT_TRUE(Commands(simulator).isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{text("msgSendStructure_35")});
}

// There is room for two items but five are due, so the upload breaks off part way. The stop "-"
// goes out once, with exactly one more command after it, and the user reads both that the memory
// is full and that the sending failed.
TEST_F(StructureUploadSimulator, FullMemoryStopsTheUploadWithAStop)
{
    SimulatorProcess simulator(QStringLiteral("upload-lines.profile"), {QStringLiteral("structure_capacity=2")});
    connectTo(simulator, "VQ2735", 3);
    send();
    const QList<QByteArray> commands = Commands(simulator);
    // Guards the index size() - 2 below.
    ASSERT_GE(commands.size(), 3);
    EXPECT_EQ(commands.at(commands.size() - 2), "-");
    EXPECT_EQ(commands.count("-"), 1);
    EXPECT_EQ(messages.texts(), QStringList({text("msgSendStructure_35"), text("msgMemoryFull_35"),
                                             text("msgStrucNotSendSucces")}));
}

TEST_F(StructureUploadSimulator, DialogueChainsChildrenToTheReturnedIdentifiers)
{
    SimulatorProcess simulator(QStringLiteral("upload-dialogue.profile"),
                               {QStringLiteral("dump_structure=") + dumpPath("structure.txt")});
    connectTo(simulator, "VQ2711", 2);
    // These five bytes come back behind the type byte 05, which gives "05018000000F" in the stored
    // item.
    group->itemData().Measures = {0x01, 0x80, 0, 0, 0x0F};
    // The name has 26 characters and is cut to 16. The sixteenth is the blank after "een", which
    // is kept both in the stored name and in the message.
    group->itemData().Name = QStringLiteral("Groep 1 met een lange naam");

    send();  // an empty instrument memory: no question
    // The last message names the name the instrument took shortened.
    const QString done = text("msgSuccesExec_35") + QStringLiteral("\n\n") + text("msgNamesChanged_70")
        + QStringLiteral("\n\"Groep 1 met een lange naam\" \u2192 \"Groep 1 met een \"");
    EXPECT_EQ(messages.texts(), QStringList{done});
    const QList<StoredItem> stored = StoredStructure(fileBytes(dumpPath("structure.txt")));
    ASSERT_EQ(stored.size(), 5);
    // Kantoor and Hal are at the top; Verdeelkast and Kast 2 hang under the id of Kantoor, and
    // Groep 1 under that of Verdeelkast.
    EXPECT_EQ(stored.at(0).parent, "FFFF");
    EXPECT_EQ(stored.at(1).parent, stored.at(0).id);
    EXPECT_EQ(stored.at(2).parent, stored.at(1).id);
    EXPECT_EQ(stored.at(2).name, "Groep 1 met een ");
    EXPECT_EQ(stored.at(2).type, "05018000000F");
    EXPECT_EQ(stored.at(3).parent, stored.at(0).id);
    EXPECT_EQ(stored.at(4).parent, "FFFF");
    // The program named the parent by the identifier the instrument sent back for it.
    const QByteArray received = simulator.received();
    EXPECT_TRUE(received.contains("MAS\rFFF0\r" + stored.at(1).id + "\rFFF0\rGroep 1 met een \r"));

    // A second upload finds a structure: the question comes, Yes clears it first.
    messages.clear();
    send();
    EXPECT_EQ(messages.texts(), QStringList({text("msgDeleteStructure_70"), done}));
    // Five items and not ten show that the old structure was cleared first. The single MCM belongs
    // to this second upload, as the received bytes cover both and the first one found nothing to
    // clear.
    EXPECT_EQ(StoredStructure(fileBytes(dumpPath("structure.txt"))).size(), 5);
    EXPECT_EQ(simulator.received().count("MCM\r"), 1);
}

}
