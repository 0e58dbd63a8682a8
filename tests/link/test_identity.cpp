/*
 * Exercises how an instrument tells who it is, over a fake port and a virtual clock. Replies are
 * queued or scripted before the call under test, which then sends its request, parses the text or
 * binary header and stores the result in the instrument data of the host. The automatic
 * identification builds on both header forms and yields a model id and a protocol generation. The
 * model table tests need no port: they check the lookup from reported text to id and generation
 * directly.
 */
#include "LinkTestSupport.h"

#include "link/InstrumentIdentity.h"
#include "link/ModelTable.h"

class IdentityTest : public LinkFixture
{
protected:
    // The header tests rely on this open port; the tests of the automatic identification close it
    // again first.
    void SetUp() override { ASSERT_EQ(port.open(), SerialOpenError::None); }
    // The link is a member of the base class, so it already exists when this initializer uses it.
    InstrumentIdentity identity{link};
};

TEST_F(IdentityTest, TextHeaderFillsTheNumberedFields)
{
    // The two seeded values separate what a header read resets from what it leaves alone: the
    // reply has no serial number line, yet the old number must go, while RawHeader has to survive.
    host.instrumentData().SerialNumber = QStringLiteral("old");
    host.instrumentData().RawHeader = QStringLiteral("raw");
    // A header line is a two-digit number, a dot and the value, and "SER" closes the reply. The
    // empty value of 05 and the unassigned 99 must not stop the read. In the 08 text the
    // underscore comes back as a carriage return, and of the control characters 29 and 31 a single
    // 31 remains.
    port.arriveIn(10, QByteArray("01.51\r03.VQ 2711\r05.\r08.Firm_Street") + char(29) + char(31) + "\r99.x\rSER\r");
    EXPECT_TRUE(identity.ReadTextHeader());
    EXPECT_EQ(port.written(), QByteArray("MWH\r"));
    const TInstrumentData &data = host.instrumentData();
    EXPECT_EQ(data.FamilyCode, QStringLiteral("51"));
    EXPECT_EQ(data.Model, QStringLiteral("VQ 2711"));
    EXPECT_EQ(data.HwVersion, QString());
    EXPECT_EQ(data.SerialNumber, QString());
    EXPECT_EQ(data.RawHeader, QStringLiteral("raw"));
    EXPECT_EQ(data.FirmData, QStringLiteral("Firm\rStreet") + QChar(31));
}

TEST_F(IdentityTest, SilentTextHeaderFailsAfterOneLineTimeOut)
{
    host.instrumentData().Model = QStringLiteral("old");
    // Nothing is queued, so the read runs into its time limit. The old model must be gone even
    // then, or a failed read would leave the identity of an earlier instrument. The bound of 1400
    // ms has room for one line limit of 1296 ms but not for two.
    EXPECT_FALSE(identity.ReadTextHeader());
    EXPECT_EQ(host.instrumentData().Model, QString());
    EXPECT_LT(clock.nowMs(), 1400);
}

TEST_F(IdentityTest, TextHeaderDerivesTheVariant)
{
    // Neither line holds the variant name itself, so it has to be derived from what they report.
    port.arriveIn(10, "03.VQ 2735\r05.1.02-QL2\rSER\r");
    EXPECT_TRUE(identity.ReadTextHeader());
    EXPECT_EQ(host.instrumentData().VariantName, QStringLiteral("QUILLAN"));
}

TEST_F(IdentityTest, BinaryHeaderBlockSplitsIntoLines)
{
    host.instrumentData().SerialNumber = QStringLiteral("kept");
    // The explicit sizes keep the embedded zeros, at which a QByteArray built from a plain literal
    // would end. The first byte, 0x33, is 51 in decimal and becomes the family code;
    // zero-separated lines with name, model and firmware follow.
    const QByteArray block = QByteArray("\x33\x01", 2) + QByteArray("TESTER\0KE/3060\0V1.2", 19);
    ScriptedInstrument instrument(port);
    // The length follows "SWH" as two bytes, high byte first: here 0 and 2 + 19 = 21.
    instrument.answer("MWH", QByteArray("SWH\0", 4) + char(block.size()) + block);
    EXPECT_TRUE(identity.ReadBinaryHeader(false));
    const TInstrumentData &data = host.instrumentData();
    EXPECT_EQ(data.FamilyCode, QStringLiteral("51"));
    EXPECT_EQ(data.InstrName, QStringLiteral("TESTER"));
    EXPECT_EQ(data.Model, QStringLiteral("KE/3060"));
    EXPECT_EQ(data.FwVersion, QString());  // this edition does not store the firmware line
    // Unlike the text header, the binary one leaves a serial number it does not carry as it was.
    EXPECT_EQ(data.SerialNumber, QStringLiteral("kept"));
}

// Differs from RecordingHost in the application key alone, so the stored firmware line checked
// below depends on that key.
class SorlimaxHost : public RecordingHost
{
public:
    QString applicationKey() const override { return QStringLiteral("Sorlimax PRO"); }
};

TEST(IdentityFirmwareLine, SorlimaxCarriesBothVersions)
{
    VirtualClock clock;
    FakeSerialPort port(clock);
    SorlimaxHost host;
    InstrumentLink link(port, clock, host);
    InstrumentIdentity identity(link);
    port.setPortName(QStringLiteral("/dev/ttyFAKE0"));
    ASSERT_EQ(port.open(), SerialOpenError::None);
    // QByteArrayLiteral takes its size from the literal, so the inner zeros and the written final
    // one all count. The lines are "N", "M" and a firmware line that holds both versions.
    const QByteArray block = QByteArrayLiteral("\x3C\x00N\0M\0FW: 1.23 HW: 2.0\0");
    ScriptedInstrument instrument(port);
    instrument.answer("MWH", QByteArray("SWH\0", 4) + char(block.size()) + block);
    EXPECT_TRUE(identity.ReadBinaryHeader(false));
    EXPECT_EQ(host.instrumentData().FwVersion, QStringLiteral("1.23"));
    // The blank after "HW:" stays in the value, while the one after "FW:" does not; a comparison
    // elsewhere has to allow for it.
    EXPECT_EQ(host.instrumentData().HwVersion, QStringLiteral(" 2.0"));
}

// Supplies the application key under which the separate hardware version request MHW is tested.
class KalivantHost : public RecordingHost
{
public:
    QString applicationKey() const override { return QStringLiteral("Kalivant"); }
};

TEST(IdentityHardwareVersion, AskedFromVersionOnePointOne)
{
    struct Case { QByteArray firmware; bool asks; };
    // 1.09 counts as lower than 1.1. Comparing part by part would read 09 as 9, find it above 1
    // and ask. The text "1.2.3" does not lead to the request either, and the header read still
    // succeeds.
    for (const Case &c : {Case{"V1.2", true}, Case{"V1.09", false}, Case{"1.2.3", false}}) {
        VirtualClock clock;
        FakeSerialPort port(clock);
        KalivantHost host;
        host.checkModel(QStringLiteral("KE3060"));
        InstrumentLink link(port, clock, host);
        InstrumentIdentity identity(link);
        port.setPortName(QStringLiteral("/dev/ttyFAKE0"));
        ASSERT_EQ(port.open(), SerialOpenError::None);
        // Twelve bytes: two in front, "N" and its zero, seven for "KE/3060" and its zero. The
        // firmware text is added with a zero of its own, so it forms a complete third line.
        const QByteArray block = QByteArray("\x3C\x00N\0KE/3060\0", 12) + c.firmware + QByteArray("\0", 1);
        ScriptedInstrument instrument(port);
        instrument.answer("MWH", QByteArray("SWH\0", 4) + char(block.size()) + block);
        // The length 4 includes the closing zero, which does not appear in the stored "2.1".
        instrument.answer("MHW", QByteArray("SHW\0\x04", 5) + QByteArray("2.1\0", 4));
        EXPECT_TRUE(identity.ReadBinaryHeader(true)) << c.firmware.constData();
        EXPECT_EQ(instrument.commandCount.value("MHW"), c.asks ? 1 : 0) << c.firmware.constData();
        EXPECT_EQ(host.instrumentData().HwVersion, c.asks ? QStringLiteral("2.1") : QString());
    }
}

TEST_F(IdentityTest, AutoIdentifyFindsABinaryInstrument)
{
    // The identification starts from a closed port here, so it has to open the port itself, and it
    // must leave it closed again.
    port.close();
    const QByteArray block = QByteArray("\x3C\x00N\0KE/3060\0", 12);
    ScriptedInstrument instrument(port);
    // Binary commands go out without a carriage return. A text instrument is scripted with "MRD\r"
    // instead, so the key decides which kind of instrument this is.
    instrument.answer("MRD", QByteArray("SER\0\0", 5));
    instrument.answer("MWH", QByteArray("SWH\0", 4) + char(block.size()) + block);
    QString id;
    EXPECT_TRUE(identity.AutoIdentifyInstrument(id));
    // The slash of the reported "KE/3060" is not part of the id.
    EXPECT_EQ(id, QStringLiteral("KE3060"));
    EXPECT_EQ(host.checkedModels, QStringList{QStringLiteral("KE3060")});
    EXPECT_EQ(host.protocolGeneration(), 1);
    EXPECT_FALSE(port.isOpen());
    // The closing MEX takes the form of the instrument found: bare for a binary one, with a
    // carriage return for a text one.
    EXPECT_TRUE(port.written().endsWith("MEX"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(IdentityTest, AutoIdentifyFindsATextInstrumentBehindBusyLines)
{
    port.close();
    ScriptedInstrument instrument(port);
    // The "%" line comes before the status line and must be passed over, not taken as a failed
    // answer.
    instrument.answer("MRD\r", "%\rSER\r");
    instrument.answer("MWH\r", "01.51\r03.VQ 2712BT\rSER\r");
    QString id;
    EXPECT_TRUE(identity.AutoIdentifyInstrument(id));
    EXPECT_EQ(id, QStringLiteral("VQ2712BT"));
    EXPECT_EQ(host.protocolGeneration(), 3);
    EXPECT_TRUE(port.written().endsWith("MEX\r"));
}

TEST_F(IdentityTest, SelectedModelWithAutoFindAndNoInstrument)
{
    port.close();
    // The starting text shows that a failed search empties the id instead of leaving it untouched.
    QString id = QStringLiteral("x");
    identity.SelectedModelId(id);
    EXPECT_EQ(id, QString());
    EXPECT_EQ(messages.texts(), QStringList{text("msgConnectError_35")});
    // The search takes more than one wait of 4320 ms, but the remaining 2200 ms are too short for
    // a second one.
    EXPECT_GT(clock.nowMs(), 4320);
    EXPECT_LT(clock.nowMs(), 4320 + 2200);

    // There is still no instrument to answer, so this id can come from the selected model alone.
    host.checkModel(QStringLiteral("VQ2711"));
    identity.SelectedModelId(id);
    EXPECT_EQ(id, QStringLiteral("VQ2711"));
}

// Every reported model text: the id and generation the identification gives
// it, and whether a download accepts the pair (with an accepted family code).
TEST(ModelTableTest, IdentificationTable)
{
    // With the probe "none" no row is expected: the id then serves just the download check, and
    // the generation 0 is not compared.
    struct Case { const char *reported; const char *id; const char *probe; int generation; bool accepted; };
    const Case cases[] = {
        {"VQ 2711", "VQ2711", "text", 2, true}, {"VQ 2715", "VQ2715", "text", 2, true},
        {"VQ 2731H", "VQ2731H", "text", 2, true}, {"VQ 2731", "VQ2731", "text", 2, true},
        {"VQ 2732", "VQ2732", "text", 2, true}, {"VQ 2733", "VQ2733", "text", 2, true},
        {"KE3040", "KE3040", "text", 2, true}, {"KE3045", "KE3045", "text", 2, true},
        {"LUDRAK NK5140", "NK5140", "text", 2, true}, {"LUDRAK NK5340", "NK5340", "text", 2, true},
        {"LUDRAK NK5440", "NK5440", "text", 2, true}, {"LUDRAK NK5675", "NK5675", "text", 3, true},
        {"LUDRAK NK5680B", "NK5680", "text", 3, true}, {"LUDRAK NK5680BT", "NK5680", "text", 3, true},
        {"R 0418", "R0418", "text", 3, false}, {"VQ 2735", "VQ2735", "text", 3, true},
        {"VQ 2735B", "VQ2735", "text", 3, true}, {"VQ 2735BT", "VQ2735", "text", 3, true},
        {"VQ 2718", "VQ2718", "text", 3, true}, {"VQ 2719", "VQ2719", "text", 3, true},
        {"VQ 2720", "VQ2720", "text", 3, true}, {"VQ 1405", "VQ1405", "text", 3, true},
        {"VQ 2712BT", "VQ2712BT", "text", 3, true}, {"VQ 2712HBT", "VQ2712HBT", "text", 3, true},
        {"VQ 2712H SE", "VQ2712HSE", "text", 3, true}, {"VQ 2710SE", "VQ2710SE", "text", 3, true},
        {"VQ 2710B SE", "VQ2710BSE", "text", 3, true}, {"FJ7300", "FJ7300", "text", 3, true},
        {"KE3080", "KE3080", "text", 3, true}, {"GT 320", "GT320", "text", 3, true},
        {"YC 48110326", "YC48110326", "text", 2, true}, {"ZB 48110215", "ZB48110215", "text", 2, true},
        {"ZD 481100934", "ZD481100934", "text", 3, true}, {"VQ 2905M", "VQ2905M", "text", 3, true},
        {"PW1086M", "PW1086M", "text", 3, true}, {"VQ 2862", "VQ2862", "text", 3, true},
        {"VQ 2860", "VQ2860", "text", 3, true}, {"VQ 2852", "VQ2852", "text", 3, true},
        {"VQ 2820", "VQ2820", "text", 3, true}, {"VQ 2815", "VQ2815", "text", 3, true},
        {"VQ 2810", "VQ2810", "binary", 1, false}, {"VQ 2811", "VQ2811", "binary", 1, false},
        {"QEN-70", "QEN70", "binary", 1, false}, {"QEN-35", "QEN35", "binary", 1, false},
        {"PW4083", "PW4083", "binary", 1, false}, {"VQ 2712", "VQ2712", "binary", 1, false},
        {"VQ 2712H", "VQ2712H", "binary", 1, false}, {"KE/3060", "KE3060", "binary", 1, false},
        {"KE/3070", "KE3070", "binary", 1, false}, {"GARSTEN GT 310", "GT310B", "binary", 1, false},
        {"GARSTEN GT 310 B", "GT310B", "binary", 1, false}, {"GT 310", "GT310B", "binary", 1, false},
        {"VQ 2600", "VQ2600", "binary", 1, false}, {"ZD 48110289", "ZD48110289", "binary", 1, false},
        {"QN 610", "VQ2735", "none", 0, true}, {"QN 610T", "VQ2735", "none", 0, true},
        {"QN 615", "VQ2735", "none", 0, true}, {"QN 615T", "VQ2735", "none", 0, true},
        {"TS 675", "VQ2735", "none", 0, true}, {"TS 675T", "VQ2735", "none", 0, true},
        {"VLT", "VQ2735", "none", 0, true}, {"VLT-T", "VQ2735", "none", 0, true},
    };
    for (const Case &c : cases) {
        const QString reported = QString::fromLatin1(c.reported);
        const ModelTable::Row *byText = ModelTable::recognised(reported, ModelTable::Probe::Text);
        const ModelTable::Row *byBinary = ModelTable::recognised(reported, ModelTable::Probe::Binary);
        // The text probe has priority. For a "binary" case the later check demands that byText is
        // null, so the row compared there must be the binary one.
        const ModelTable::Row *row = byText ? byText : byBinary;
        const std::string what = c.reported;
        if (std::string(c.probe) == "none") {
            EXPECT_EQ(row, nullptr) << what;
        } else {
            ASSERT_NE(row, nullptr) << what;
            EXPECT_EQ(std::string(c.probe) == "text", byText != nullptr) << what;
            EXPECT_STREQ(row->modelId, c.id) << what;
            EXPECT_EQ(row->generation, c.generation) << what;
        }
        EXPECT_EQ(ModelTable::fits(QStringLiteral("51"), reported, QString::fromLatin1(c.id)), c.accepted) << what;
    }
    // Ties the list to the table: a model added to the table fails here until it has a case of its
    // own.
    EXPECT_EQ(std::size(cases), ModelTable::rows().size());
    // The family code and the pair of model and id are refused independently: first a matching
    // pair with the family 20, then an accepted family with the id of another model.
    EXPECT_FALSE(ModelTable::fits(QStringLiteral("20"), QStringLiteral("VQ 2735"), QStringLiteral("VQ2735")));
    EXPECT_FALSE(ModelTable::fits(QStringLiteral("51"), QStringLiteral("VQ 2735"), QStringLiteral("VQ2711")));
}

TEST(ModelTableTest, SearchRecognisesRenamedModels)
{
    // The plain lookup finds no row for "QN 615", but the search maps it to VQ2735. "R 0418" is
    // the reverse: the plain text lookup knows it, the search does not.
    const ModelTable::Row *row = ModelTable::recognisedBySearch(QStringLiteral("QN 615"), ModelTable::Probe::Text);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->modelId, "VQ2735");
    EXPECT_EQ(row->generation, 3);
    EXPECT_EQ(ModelTable::searchLabel(QStringLiteral("QN 615")), QStringLiteral("Quillan QN 610 / 615"));
    EXPECT_EQ(ModelTable::recognisedBySearch(QStringLiteral("R 0418"), ModelTable::Probe::Text), nullptr);
}
