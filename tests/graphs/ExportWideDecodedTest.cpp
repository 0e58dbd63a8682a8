// The wide result table written from stored lines through the program's own
// decoder. Every field of a line holds its own value, so a column that reads
// the wrong field, the wrong mode or the wrong unit rule shows in its cell.
// The expected headers and cells were worked out by hand from the line layouts
// and the column rules; the whole header and every row are compared.

#include "ExportTestSupport.h"

#include "graphs/export/WideResultTable.h"
#include "platform/CodePage.h"

#include <QBuffer>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// One expected column: its header and its cell in each row, top to bottom.
struct Column
{
    QString header;
    QStringList cells;
};

// "{Key}" in a label stands for the language text of Key.
QString Texts(QString label)
{
    static const QRegularExpression key(QStringLiteral("\\{([^}]+)\\}"));
    for (auto match = key.match(label); match.hasMatch(); match = key.match(label))
        label.replace(match.capturedStart(), match.capturedLength(), LangText(match.captured(1)));
    return label;
}

// The columns of one group: its key's text in front of every label.
QList<Column> Group(const char *key, const QList<std::pair<const char *, QStringList>> &columns)
{
    QList<Column> group;
    for (const auto &[label, cells] : columns)
        group.append({LangText(QString::fromLatin1(key)) + Texts(QString::fromUtf8(label)), cells});
    return group;
}

// The columns of a group that only row `row` of `rows` fills.
QList<Column> GroupOfRow(const char *key, int row, int rows, const QList<std::pair<const char *, QString>> &cells)
{
    QList<std::pair<const char *, QStringList>> columns;
    for (const auto &[label, cell] : cells) {
        QStringList column(rows, QString());
        column[row] = cell;
        columns.append({label, column});
    }
    return Group(key, columns);
}

class WideTableDecoded : public ::testing::Test
{
protected:
    void SetUp() override { ExportTest::UseEnglishTexts(); }

    // Writes the table of one measurement item holding `lines`, with the program's decoder.
    QString write(const QStringList &lines, qint32 protVer = 1)
    {
        doc.addMeasurement(doc.fuse, lines)->itemData().ProtVer = protVer;
        WideResultTable::Options options;
        options.numberedItemCount = doc.numbered;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_EQ(WideResultTable::Write(doc.document, buffer, options), QString());
        return CodePage::decode(buffer.data());
    }

    // The whole table: header line, then one row per line, each cell followed by TAB.
    static QString Expected(const QList<Column> &columns, int rows)
    {
        QString text = QStringLiteral("Tester?MI 3.1?0815\tDate/Time\t");
        for (const Column &column : columns)
            text += column.header + '\t';
        text += QStringLiteral("\r\n");
        for (int row = 0; row < rows; ++row) {
            text += QStringLiteral("Object 1\\Block 2,1\\Fuse 3\t12,03,2010 10:15\t");
            for (const Column &column : columns)
                text += column.cells.value(row, QStringLiteral("<missing>")) + '\t';
            text += QStringLiteral("\r\n");
        }
        return text;
    }

    ExportTest::FuseDocument doc;
};

const QStringList Empty2{"", ""};

TEST_F(WideTableDecoded, RcdAutomaticSequencesOnAPhaseAndWithout)
{
    // Format version 2: Ulim, t1_0, t1_180, t2_0, t2_180, t5_0, t5_180, t12_0, t12_180, Id_0, Id_180, Uc.
    const QString table = write({"F;54;20;1;30m;#S316#S331;50;21m;22m;23m;24m;25m;26m;27m;28m;29m;31m;4.5;",
                                 "F;54;3;2;10m;AC;25;41m;42m;43m;44m;45m;46m;47m;48m;49m;51m;5.5;"},
                                2);
    // t1 to t6 are t12_0, t12_180, t1_0, t1_180, t5_0, t5_180.
    const QList<Column> columns = Group("labRCD_15", {
        {" L2/PE  t1 [{Unit_ms}]", {"27", ""}},
        {" L2/PE  t2 [{Unit_ms}]", {"28", ""}},
        {" L2/PE  t3 [{Unit_ms}]", {"21", ""}},
        {" L2/PE  t4 [{Unit_ms}]", {"22", ""}},
        {" L2/PE  t5 [{Unit_ms}]", {"25", ""}},
        {" L2/PE  t6 [{Unit_ms}]", {"26", ""}},
        {"  Uc [{Unit_V}]", {"", "5,5"}},
        {"_Uc L2/PE  Uc [{Unit_V}]", {"4,5", ""}},
        {"  t1 [{Unit_ms}]", {"27", "47"}},
        {"  t2 [{Unit_ms}]", {"28", "48"}},
        {"  t3 [{Unit_ms}]", {"21", "41"}},
        {"  t4 [{Unit_ms}]", {"22", "42"}},
        {"  t5 [{Unit_ms}]", {"25", "45"}},
        {"  t6 [{Unit_ms}]", {"26", "46"}},
        {"  t [{Unit_ms}]", {"23", "43"}},
        {"  t [{Unit_ms}]", {"24", "44"}},
        {"  Id [{Unit_mA}]", {"29", "49"}},
        {"  Id [{Unit_mA}]", {"31", "51"}},
        {"  Idn [{Unit_mA}]", {"30", "10"}},
        {"  {Quant_type}", {"G / 180", ""}},
        {"  Ulim [{Unit_V}]", {"50", "25"}},
    });
    EXPECT_EQ(table.toStdString(), Expected(columns, 2).toStdString());
}

TEST_F(WideTableDecoded, LoopImpedanceWithoutAndWithRcd)
{
    // Sub-function text 1 is the plain loop test, 2 the Zs(rcd) test; the trip time is sent in s.
    const QString table = write({"F;53;1;1;gG;16;0.35s;1.10;0.41;0.5k;0.38;0.09;",
                                 "F;53;2;1;B;20;0.25s;2.00;0.61;0.4k;0.58;0.19;"});
    const QList<std::pair<const char *, QStringList>> plain = {
        {"  Z [{Unit_Ohm}]", {"0,41", ""}},
        {"  Isc [{Unit_A}]", {"0,5", ""}},
        {"  R [{Unit_Ohm}]", {"0,38", ""}},
        {"  Xl [{Unit_Ohm}]", {"0,09", ""}},
        {"  {text582}", {"gG", ""}},
        {"  {text536} [{Unit_A}]", {"16", ""}},
        {"  {text537} [{Unit_ms}]", {"0,35", ""}},
        {"  {text559} [{Unit_A}]", {"1,10", ""}},
    };
    // With RCD the currents are in A and the trip time in ms.
    const QList<std::pair<const char *, QStringList>> withRcd = {
        {"  Z [{Unit_Ohm}]", {"", "0,61"}},
        {"  Isc [{Unit_A}]", {"", "400"}},
        {"  R [{Unit_Ohm}]", {"", "0,58"}},
        {"  Xl [{Unit_Ohm}]", {"", "0,19"}},
        {"  {text582}", {"", "B"}},
        {"  {text536} [{Unit_A}]", {"", "20"}},
        {"  {text537} [{Unit_ms}]", {"", "250"}},
        {"  {text559} [{Unit_A}]", {"", "2,00"}},
    };
    const QList<Column> columns = Group("Funct_Z-LOOP", plain) + Group("Funct_ZsRCD", withRcd);
    EXPECT_EQ(table.toStdString(), Expected(columns, 2).toStdString());
}

TEST_F(WideTableDecoded, LineImpedanceTripTimeInMsAndPairColumns)
{
    // Sub-function text 0 is the plain test, 11 the pair L2/N.
    const QString table = write({"F;52;0;1;gG;16;0.35s;1.00;0.52;460;", "F;52;11;2;C;25;0.1s;3.00;0.71;0.3k;"});
    const QList<Column> columns = Group("Funct_Z-LINE", {
        {"  Z [{Unit_Ohm}]", {"0,52", ""}},
        {"  L2/N Z [{Unit_Ohm}]", {"", "0,71"}},
        {"  Isc [{Unit_A}]", {"460", "0,3"}},
        {"  {text582}", {"gG", "C"}},
        {"  {text536} [{Unit_A}]", {"16", "25"}},
        {"  {text537} [{Unit_ms}]", {"350", "100"}},
        {"  {text559} [{Unit_A}]", {"1,00", "3,00"}},
    });
    EXPECT_EQ(table.toStdString(), Expected(columns, 2).toStdString());
}

TEST_F(WideTableDecoded, LowOhmModeOneAndContinuityModeZero)
{
    // Mode 1: limit, R, R+, R-; mode 0: limit and R.
    const QString table = write({"F;56;1;1;0.91;0.92;0.93;0.94;", "F;56;0;2;1.1;1.2;"});
    const QList<Column> columns = Group("Funct_R-LowOhm", {
                                      {"  R [{Unit_Ohm}]", {"0,92", ""}},
                                      {"  Rpl [{Unit_Ohm}]", {"0,93", ""}},
                                      {"  Rmi [{Unit_Ohm}]", {"0,94", ""}},
                                      {"  {text559} [{Unit_Ohm}]", {"0,91", ""}},
                                  })
        + Group("Funct_CONT", {
                                      {"  R [{Unit_Ohm}]", {"", "1,2"}},
                                      {"  {text559} [{Unit_Ohm}]", {"", "1,1"}},
                                  });
    EXPECT_EQ(table.toStdString(), Expected(columns, 2).toStdString());
}

TEST_F(WideTableDecoded, VoltageOfSingleAndOtherSupplySystems)
{
    // Supply system 1 fills Uln, Ulpe, Unpe; system 2 fills U21, U1pe, U2pe.
    const QString table = write({"F;51;0;1;1;0;231;232;233;50.1;", "F;51;0;1;2;0;401;402;403;49.9;"});
    const QList<Column> columns = Group("Funct_VOLT", {
        {"  Uln [{Unit_V}]", {"231", ""}},
        {"  Ulpe [{Unit_V}]", {"232", ""}},
        {"  Unpe [{Unit_V}]", {"233", ""}},
        {"  U21 [{Unit_V}]", {"", "401"}},
        {"  U1pe [{Unit_V}]", {"", "402"}},
        {"  U2pe [{Unit_V}]", {"", "403"}},
        {"  f [{Unit_Hz}]", {"50,1", "49,9"}},
    });
    EXPECT_EQ(table.toStdString(), Expected(columns, 2).toStdString());
}

TEST_F(WideTableDecoded, InsulationPvAndConductorPairGroups)
{
    // Sub-function text 5 is the PV measurement, 9 the pair L2/N: Uiso, limit, R, Um, then DAR, PI, R60.
    const QString table = write({"F;55;5;1;1000;0.5M;1.2M;1010;", "F;55;9;1;500;1M;25M;510;1.1;2.2;33M;"});
    const QList<Column> columns = Group("Funct_ISO_PV", {
                                      {"  R [{Unit_MOhm}]", {"1,2", ""}},
                                      {"  Um [{Unit_V}]", {"1010", ""}},
                                      {"  Uiso [{Unit_V}]", {"1000", ""}},
                                      {"  {text559} [{Unit_MOhm}]", {"0,5", ""}},
                                  })
        + Group("Funct_R-ISO", {
                                      {"  R L2N [{Unit_MOhm}]", {"", "25000000"}},
                                      {"  Um [{Unit_V}]", {"", "510"}},
                                      {"  Uiso [{Unit_V}]", {"", "500"}},
                                      {"  {text559} [{Unit_MOhm}]", {"", "1"}},
                                      {"  PI ", {"", "2,2"}},
                                      {"  DAR ", {"", "1,1"}},
                                      {"  R60 ", {"", "33M"}},
                                  });
    EXPECT_EQ(table.toStdString(), Expected(columns, 2).toStdString());
}

TEST_F(WideTableDecoded, EarthCurrentAndIlluminance)
{
    const QString table = write({
        "F;57;0;1;0;20;3.1;1.2k;1.3k;",  // earth resistance: limit, R, Rc, Rp
        "F;57;3;1;0;15m;88;2.2;2.3;",    // specific earth resistance: distance, ro, Rc, Rp
        "F;58;0;1;30;12m;",              // one current and its limit
        "F;58;4;1;1.5;2.5;",             // the two clamps
        "F;13;0;5;300;450;1;",           // illuminance: limit, E
    });
    const QList<Column> columns = Group("Funct_EARTH", {
                                      {"  R [{Unit_Ohm}]", {"3,1", "", "", "", ""}},
                                      {"  Rc [{Unit_kOhm}]", {"1,2", "2,2", "", "", ""}},
                                      {"  Rp [{Unit_kOhm}]", {"1,3", "2,3", "", "", ""}},
                                      {"  {text559} [{Unit_Ohm}]", {"20", "", "", "", ""}},
                                      {"  ro [{Unit_Ohm}{Unit_m}]", {"", "88", "", "", ""}},
                                      {"  Dist [{Unit_m}]", {"", "15", "", "", ""}},
                                  })
        + Group("Funct_CURRENT", {
                                      {"  I [{Unit_mA}]", {"", "", "12", "", ""}},
                                      {"  {text559} [{Unit_mA}]", {"", "", "30", "", ""}},
                                      {"  I1 [{Unit_A}]", {"", "", "", "1,5", ""}},
                                      {"  I2 [{Unit_A}]", {"", "", "", "2,5", ""}},
                                  })
        + Group("Funct_ILLUM", {
                                      {"  E [{Unit_lux}]", {"", "", "", "", "450"}},
                                      {"  {text559} [{Unit_lux}]", {"", "", "", "", "300"}},
                                  });
    EXPECT_EQ(table.toStdString(), Expected(columns, 5).toStdString());
}

TEST_F(WideTableDecoded, ContactAndStepVoltageAndMicroOhm)
{
    const QString table = write({
        "F;71;0;1;0;1.1;2.2;2.1;500;50;31.5;30.9;",  // Iflt, Iset, Igen, Rinp, Ulim, U, Um
        "F;72;0;2;0;1.2;2.3;2.2;-10;40;12.5;11.9;",  // the same; an Rinp beginning with "-" is "-"
        // Extended record: Rx, Ux, Ix, range, test current, duration, two unused, R+, R-, Amb, Ref, mode.
        "F;80;0;1;0;0.25m;1.5m;10.1;200m;2;60;0;0;0.26m;0.24m;21.5;20.0;EXT;",
    });
    const QList<std::pair<const char *, QStringList>> voltages = {
        {"  U [{Unit_V}]", {"31,5", "12,5"}},  {"  Um [{Unit_V}]", {"30,9", "11,9"}},
        {"  Iset [{Unit_A}]", {"2,2", "2,3"}}, {"  Igen [{Unit_A}]", {"2,1", "2,2"}},
        {"  Iflt [{Unit_A}]", {"1,1", "1,2"}}, {"  Rinp [{Unit_Ohm}]", {"500", "-"}},
        {"  Ulim [{Unit_V}]", {"50", "40"}},
    };
    QList<std::pair<const char *, QStringList>> contact, step;
    for (const auto &[label, cells] : voltages) {
        contact.append({label, {cells[0], "", ""}});
        step.append({label, {"", cells[1], ""}});
    }
    // Resistances and Ix in base units (the "m" of the value is the prefix); Ux and the range as stored.
    const QList<Column> columns = Group("Funct_CONTVOLT", contact) + Group("Funct_STEPVOLT", step)
        + Group("Funct_RESIST", {
                                      {"  Rx [{Unit_Ohm}]", {"", "", "0,00025"}},
                                      {"  R+ [{Unit_Ohm}]", {"", "", "0,00026"}},
                                      {"  R- [{Unit_Ohm}]", {"", "", "0,00024"}},
                                      {"  Ux [{Unit_V}]", {"", "", "1,5m"}},
                                      {"  Ix [{Unit_A}]", {"", "", "10,1"}},
                                      {"  {Range_15}[{Unit_Ohm}]", {"", "", "200m"}},
                                      {"  {text560}[{Unit_A}]", {"", "", "2"}},
                                      {"  {Duration_15}[{Unit_s}]", {"", "", "60"}},
                                      {"  Amb [\u00b0C]", {"", "", "21,5"}},
                                      {"  Ref [\u00b0C]", {"", "", "20,0"}},
                                  });
    EXPECT_EQ(table.toStdString(), Expected(columns, 3).toStdString());
}

TEST_F(WideTableDecoded, PowerEnergyHarmonicsAndScope)
{
    const QString table = write({
        "F;65;1;1;1.2k;1.3k;0.4k;0.92;3.1%;0.5;",             // power: P, S, Q, PF, THD_U, THD_I
        "F;65;2;1;0.8k;12.5k;0.3k;01:02:03;",                // energy: P, E+, E-, time
        "F;65;3;1;4.2%;0.7;3;230;5.1;2.2;10;0.6;0.3;",       // harmonics: THD_U, THD_I, 3 U, 3 I
        "F;65;6;1;229.5;4.1;2;310;-305;5.8;-5.6;",           // scope: Uef, Ief, 2 U, 2 I
    });
    const QList<Column> columns = Group("Funct_POWER", {
                                      {"  P [{Unit_W}]", {"1,2k", "", "", ""}},
                                      {"  S [{Unit_VA}]", {"1,3k", "", "", ""}},
                                      {"  Q [{Unit_Var}]", {"0,4k", "", "", ""}},
                                      {"  PF", {"0,92", "", "", ""}},
                                      {"  THD_U [{Unit_%}]", {"3,1", "", "", ""}},
                                      {"  THD_I [{Unit_A}]", {"0,5", "", "", ""}},
                                  })
        + Group("Funct_ENERGY", {
                                      {"  E+ [{Unit_Wh}]", {"", "12,5k", "", ""}},
                                      {"  E- [{Unit_Wh}]", {"", "0,3k", "", ""}},
                                      {"  P [{Unit_W}]", {"", "0,8k", "", ""}},
                                      {"  Time", {"", "01:02:03", "", ""}},
                                  })
        + Group("Funct_HARMONICS", {
                                      {"  THD_U [{Unit_%}]", {"", "", "4,2", ""}},
                                      {"  THD_I [{Unit_A}]", {"", "", "0,7", ""}},
                                      {"  Uh0 [{Unit_V}]", {"", "", "230", ""}},
                                      {"  Uh1 [{Unit_V}]", {"", "", "5,1", ""}},
                                      {"  Uh2 [{Unit_V}]", {"", "", "2,2", ""}},
                                      {"  Ih0 [{Unit_A}]", {"", "", "10", ""}},
                                      {"  Ih1 [{Unit_A}]", {"", "", "0,6", ""}},
                                      {"  Ih2 [{Unit_A}]", {"", "", "0,3", ""}},
                                  })
        + Group("Funct_SCOPE", {
                                      {"  Uef [{Unit_V}]", {"", "", "", "229,5"}},
                                      {"  Ief [{Unit_A}]", {"", "", "", "4,1"}},
                                      {"  (U1 ... Un) [{Unit_V}]", {"", "", "", "310?-305?"}},
                                      {"  (I1 ... In) [{Unit_A}]", {"", "", "", "5,8?-5,6?"}},
                                  });
    EXPECT_EQ(table.toStdString(), Expected(columns, 4).toStdString());
}

TEST_F(WideTableDecoded, HighVoltageInsulationTesterGroups)
{
    const QString table = write({
        "F;201;0;1;230.5;#S272#S272#S272;10:11:12;01.02.2024;",  // a filler frequency has no column
        "F;202;0;1;5.1G;1001;0.2n;1.5u;5.3G;4.9G;1000;60;10:11:12;01.02.2024;4;1G;",
        "F;204;1;1;2G;1002;0.5n;1.1u;1.5G;1.6G;1.7G;1.2;2.3;0.4;1000;600;30s;60s;600s;10:11:12;01.02.2024;2;",
        "F;206;1;1;3G;1003;0.6n;1.2u;3.1G;3.2G;3.3G;3.4G;3.5G;201;402;603;804;1005;1000;300;200;400;600;800;1000;"
        "10:11:12;01.02.2024;3;",
        "F;207;1;1;2.5k;1.2m;500;2.5k;3m;10;60;75;10:11:12;01.02.2024;5;",
    });
    const QList<Column> columns =
        GroupOfRow("Funct_VOLTAGE", 0, 5, {{"  U [{Unit_V}]", "230,5"}})
        + GroupOfRow("Funct_INSUL-RES", 1, 5,
                     {{"  R [{Unit_Ohm}]", "5,1G"}, {"  U [{Unit_V}]", "1001"}, {"  I [{Unit_A}]", "0,2n"},
                      {"  C [F]", "1,5u"}, {"  Rmax [{Unit_Ohm}]", "5,3G"}, {"  Rmin [{Unit_Ohm}]", "4,9G"},
                      {"  Un [{Unit_V}]", "1000"}, {"  tm ", "60"}, {"  AVG ", "4"}, {"  HiLim [{Unit_Ohm}]", "1G"}})
        + GroupOfRow("Funct_DIAGN-TEST", 2, 5,
                     {{"  R [{Unit_Ohm}]", "2G"}, {"  U [{Unit_V}]", "1002"}, {"  I [{Unit_A}]", "0,5n"},
                      {"  C [F]", "1,1u"}, {"  R1 [{Unit_Ohm}]", "1,5G"}, {"  R2 [{Unit_Ohm}]", "1,6G"},
                      {"  R3 [{Unit_Ohm}]", "1,7G"}, {"  DAR ", "1,2"}, {"  PI ", "2,3"}, {"  DD ", "0,4"},
                      {"  Un [{Unit_V}]", "1000"}, {"  tm ", "600"}, {"  t1 [{Unit_s}]", "30s"},
                      {"  t2 [{Unit_s}]", "60s"}, {"  t3 [{Unit_s}]", "600s"}, {"  AVG ", "2"}})
        // The nominal voltage is not exported; U comes twice.
        + GroupOfRow("Funct_STEP-VOLT", 3, 5,
                     {{"  R [{Unit_Ohm}]", "3G"}, {"  U [{Unit_V}]", "1003"}, {"  I [{Unit_A}]", "0,6n"},
                      {"  C [F]", "1,2u"}, {"  R1 [{Unit_Ohm}]", "3,1G"}, {"  R2 [{Unit_Ohm}]", "3,2G"},
                      {"  R3 [{Unit_Ohm}]", "3,3G"}, {"  R4 [{Unit_Ohm}]", "3,4G"}, {"  R5 [{Unit_Ohm}]", "3,5G"},
                      {"  U1 [{Unit_V}]", "201"}, {"  U2 [{Unit_V}]", "402"}, {"  U3 [{Unit_V}]", "603"},
                      {"  U4 [{Unit_V}]", "804"}, {"  U5 [{Unit_V}]", "1005"}, {"  U [{Unit_V}]", "1003"},
                      {"  tm ", "300"}, {"  Um1 [{Unit_V}]", "200"}, {"  Um2 [{Unit_V}]", "400"},
                      {"  Um3 [{Unit_V}]", "600"}, {"  Um4 [{Unit_V}]", "800"}, {"  Um5 [{Unit_V}]", "1000"},
                      {"  AVG ", "3"}})
        + GroupOfRow("Funct_WITH-VOLT", 4, 5,
                     {{"  U [{Unit_V}]", "2,5k"}, {"  I [{Unit_A}]", "1,2m"}, {"  Un_start [{Unit_V}]", "500"},
                      {"  Un_stop [{Unit_V}]", "2,5k"}, {"  Itrigg [{Unit_A}]", "3m"}, {"  Tstep/Tramp ", "10"},
                      {"  Tend ", "60"}, {"  tm ", "75"}, {"  Tstart ", "5"}});
    EXPECT_EQ(table.toStdString(), Expected(columns, 5).toStdString());
}

TEST_F(WideTableDecoded, PvOpenCircuitInverterEnvironmentAndModule)
{
    const QString table = write({
        // Uoc/Isc: Uoc_stc, Isc_stc, Uoc_meas, Isc_meas, then the environment and module block.
        "F;66;2;1;47.1;9.6;45.3;9.1;2;0;800;25;Mono 1;300;1;44;36;8.3;9.5;46.5;5m;-0.31;-0.41;0.4;1;2;1;200;12;3;",
        "F;66;3;1;0;600;230;8.5;20.1;5.1k;4.6k;90.2%;",  // inverter: Udc, Uac, Idc, Iac, Pdc, Pac, efficiency
        "F;66;4;1;1;1;920;31;",                          // environment: irradiance, temperature
    });
    QList<Column> module;
    for (const auto &[header, cell] : QList<std::pair<const char *, QString>>{
             {"Module  Name", "Mono 1"}, {"Module  Pmax [{Unit_W}]", "300"}, {"Module  Umpp [{Unit_V}]", "36"},
             {"Module  Impp [{Unit_A}]", "8,3"}, {"Module  Uoc [{Unit_V}]", "46,5"}, {"Module  Isc [{Unit_A}]", "9,5"},
             {"Module  NOCT [\u00b0C]", "44"}, {"Module  alfa [mA/\u00b0C]", "5"}, {"Module  beta [V/\u00b0C]", "-0,31"},
             {"Module  gama [%/\u00b0C]", "-0,41"}, {"Module  Rs [{Unit_Ohm}]", "0,4"}, {"Mod.Ser.", "12"},
             {"Mod.Par.", "3"}})
        module.append({Texts(QString::fromUtf8(header)), {cell, "", ""}});
    const QList<Column> columns =
        GroupOfRow("Funct_UoIsc", 0, 3,
                   {{"  Uoc_stc [{Unit_V}]", "47,1"}, {"  Isc_stc [{Unit_A}]", "9,6"},
                    {"  Uoc_meas [{Unit_V}]", "45,3"}, {"  Isc_meas [{Unit_A}]", "9,1"}})
        // Powers in W; the efficiency without its "%".
        + GroupOfRow("Funct_INVERT", 1, 3,
                     {{"  Udc [{Unit_V}]", "600"}, {"  Uac [{Unit_V}]", "230"}, {"  Idc [{Unit_A}]", "8,5"},
                      {"  Iac [{Unit_A}]", "20,1"}, {"  Pdc [{Unit_W}]", "5100"}, {"  Pac [{Unit_W}]", "4600"},
                      {"  Inv_efi [%]", "90,2"}})
        + Group("Funct_ENV", {{"  Irr [W/m2]", {"800", "", "920"}}, {"  Tcell [\u00b0C]", {"25", "", "31"}}})
        + module;
    EXPECT_EQ(table.toStdString(), Expected(columns, 3).toStdString());
}

TEST_F(WideTableDecoded, MicroOhmMeterVoltage)
{
    // Its own voltage group after the resistance group; a filler frequency leaves an empty cell.
    const QString table = write({"F;81;0;1;12.5;50.2;", "F;81;0;1;13.5;#S272#S272#S272;"});
    const QList<Column> columns = Group("Funct_VOLT", {{"  U [{Unit_V}]", {"12,5", "13,5"}}, {"  f [{Unit_Hz}]", {"50,2", ""}}});
    EXPECT_EQ(table.toStdString(), Expected(columns, 2).toStdString());
}

TEST_F(WideTableDecoded, TwoPhaseVoltageCurrentAndPower)
{
    // Fields 5 to 39 of a two-phase line: U1, U2, I1, I2, fiUI1, fiUI2, f, fiU12, fiI12, P1, P2, Q1, its
    // kind, Q2, its kind, S1, S2, PF1, its kind, PF2, its kind, DPF1, DPF2, fiU1, fiI1, fiU2, fiI2,
    // thdU1 %, thdU2 %, thdU1 V, thdU2 V, thdI1 %, thdI2 %, thdI1 A, thdI2 A.
    const QString table = write({"F;67;1;1;231;232;1.1;1.2;11;12;50.1;120;121;0.5k;0.6k;0.1k;L;0.2k;C;0.7k;0.8k;"
                                 "0.91;i;0.92;c;0.93;0.94;1;2;3;4;2.1;2.2;4.8;4.9;5.1;5.2;0.05;0.06;"});
    // Currents and powers in base units; angles, power factors and voltage distortion as stored.
    const QList<Column> columns = GroupOfRow("Funct_UIf", 0, 1, {
        {"  U1 [{Unit_V}]", "231"},    {"  U2 [{Unit_V}]", "232"},     {"  I1 [{Unit_A}]", "1,1"},
        {"  I2 [{Unit_A}]", "1,2"},    {"  fiU1 [\u00b0]", "1"},      {"  fiU2 [\u00b0]", "3"},
        {"  fiU12 [\u00b0]", "120"},  {"  fiI1 [\u00b0]", "2"},      {"  fiI2 [\u00b0]", "4"},
        {"  fiUI1 [\u00b0]", "11"},   {"  fiUI2 [\u00b0]", "12"},    {"  fiI12 [\u00b0]", "121"},
        {"  f [{Unit_Hz}]", "50,1"},   {"  P1 [{Unit_kW}]", "500"},    {"  Q1 [{Unit_kVAR}]", "100"},
        {"  S1 [{Unit_VA}]", "700"},   {"  PF1 ", "0,91"},             {"  cosfi1 ", "0,93"},
        {"  P2 [{Unit_kW}]", "600"},   {"  Q2 [{Unit_kVAR}]", "200"},  {"  S2 [{Unit_VA}]", "800"},
        {"  PF2 ", "0,92"},            {"  cosfi2 ", "0,94"},          {"  thdU1 [{Unit_%}]", "2,1"},
        {"  thdU1 [{Unit_V}]", "4,8"}, {"  thdI1 [{Unit_%}]", "5,1"},  {"  thdI1 [{Unit_A}]", "0,05"},
        {"  thdU2 [{Unit_%}]", "2,2"}, {"  thdU2 [{Unit_V}]", "4,9"},  {"  thdI2 [{Unit_%}]", "5,2"},
        {"  thdI2 [{Unit_A}]", "0,06"},
    });
    EXPECT_EQ(table.toStdString(), Expected(columns, 1).toStdString());
}

TEST_F(WideTableDecoded, RcdTripTimeRampAndContactVoltageTests)
{
    const QString table = write({
        "F;54;13;1;30m;A;x2;50;18.5m;6.1;",           // trip time L1/PE: Idn, type, multiplier, Ulim, t, Uc
        "F;54;18;1;100m;AC;25;71m;8.2;35m;",          // ramp L3/PE: Idn, type, Ulim, I, Uci, t
        "F;54;4;1;30m;AS;50;12.1;1.2k;1667;",         // contact voltage: Idn, type, Ulim, Uc, Rl, Rmax
        "F;106;3;5;3;300m;AC;50;12.7;1.4k;13.3;1.5k;", // contact voltage, supply system 3: Uc1, Rl1, Uc2, Rl2
        "F;54;1;1;30m;AC;x1;50;25.3m;12.1;",          // trip time
        "F;54;2;2;30m;A;50;21.3m;5.2;28.1m;5.3;",     // ramp: I, Uci, t, Uc
    });
    const QList<Column> columns = Group("labRCD_15", {
        {"  I [{Unit_mA}]", {"", "", "", "", "", "21,3"}},
        {"_I L3/PE  I [{Unit_mA}]", {"", "71", "", "", "", ""}},
        {"  Uci [{Unit_V}]", {"", "8,2", "", "", "", "5,2"}},
        {"  t [{Unit_ms}]", {"", "35", "", "", "25,3", "28,1"}},
        {"_t L1/PE  t [{Unit_ms}]", {"18,5", "", "", "", "", ""}},
        {"  Uc [{Unit_V}]", {"6,1", "", "12,1", "", "12,1", "5,3"}},
        {"  Uc1 [{Unit_V}]", {"", "", "", "12,7", "", ""}},
        {"  Uc2 [{Unit_V}]", {"", "", "", "13,3", "", ""}},
        {"  Rl [{Unit_Ohm}]", {"", "", "1,2k", "", "", ""}},
        {"  Rl1 [{Unit_Ohm}]", {"", "", "", "1,4k", "", ""}},
        {"  Rl2 [{Unit_Ohm}]", {"", "", "", "1,5k", "", ""}},
        {"  Idn [{Unit_mA}]", {"30", "100", "30", "300", "30", "30"}},
        {"  {Quant_type}", {"", "", "S", "", "", ""}},
        {"  {Quant_mult}", {"x2", "", "", "", "x1", ""}},
        {"  Ulim [{Unit_V}]", {"50", "25", "50", "50", "50", "50"}},
        {"  Rlim [{Unit_Ohm}]", {"", "", "1667", "", "", ""}},
    });
    EXPECT_EQ(table.toStdString(), Expected(columns, 6).toStdString());
}

TEST_F(WideTableDecoded, LineImpedanceMilliohmTestsAndVoltageDrop)
{
    const QString table = write({
        // Milliohm L-N: no fuse, Z, Isc, R, Xl, then IscMaxLN, IscMinLN, IscStd, mark, systems.
        "F;104;1;5;*F;;;;0.031;7.4k;0.029;0.011;7.9k;7.1k;7.2k;3;1;1;",
        // Milliohm L-L: IscMax3ph, IscMin3ph, IscMax2ph, IscMin2ph, IscStd, systems.
        "F;104;2;5;*F;;;;0.045;9.1k;0.041;0.018;12k;11k;10.5k;9.5k;9.9k;0;1;",
        // Voltage drop: fuse, limit, Z, Isc, then dU_lim, dU, Z_ref.
        "F;52;1;1;gG;16;0.4s;1.00;0.52;460;4.0;2.5;0.48;",
    });
    const QList<Column> columns = Group("Funct_Z-LINE", {
                                      {"  Z [{Unit_Ohm}]", {"0,031", "0,045", "0,52"}},
                                      {"  Isc [{Unit_A}]", {"7,4", "9,1", "460"}},
                                      {"  R [{Unit_Ohm}]", {"0,029", "0,041", ""}},
                                      {"  Xl [{Unit_Ohm}]", {"0,011", "0,018", ""}},
                                      {"  {text582}", {"", "", "gG"}},
                                      {"  {text536} [{Unit_A}]", {"", "", "16"}},
                                      {"  {text537} [{Unit_ms}]", {"", "", "400"}},
                                      {"  IscMaxLN [{Unit_A}]", {"7,9k", "", ""}},
                                      {"  IscMinLN [{Unit_A}]", {"7,1k", "", ""}},
                                      {"  IscMax3ph [{Unit_A}]", {"", "12k", ""}},
                                      {"  IscMim3ph [{Unit_A}]", {"", "11k", ""}},
                                      {"  IscMax2ph [{Unit_A}]", {"", "10,5k", ""}},
                                      {"  IscMin2ph [{Unit_A}]", {"", "9,5k", ""}},
                                      {"  IscStd [{Unit_A}]", {"7,2k", "9,9k", ""}},
                                  });
    QList<Column> voltageDrop;
    for (const auto &[label, cell] : QList<std::pair<const char *, QString>>{
             {"dU  dU_lim [%]", "4,0"}, {"dU  dU[%]", "2,5"}, {"dU  Z_ref [{Unit_Ohm}]", "0,48"}})
        voltageDrop.append({Texts(QString::fromUtf8(label)), {"", "", cell}});
    EXPECT_EQ(table.toStdString(), Expected(columns + voltageDrop, 3).toStdString());
}

TEST_F(WideTableDecoded, LoopPhasesMilliohmAndTwoImpedanceSystems)
{
    const QString table = write({
        "F;53;11;1;gG;16;0.2s;1.00;0.52;0.9k;0.50;0.21;",  // loop L2/PE
        "F;53;15;1;B;20;0.1s;2.00;0.66;0.7k;0.6;0.2;",     // Zs(rcd) L3/PE
        // Milliohm, supply system 1: fuse, limit, Z, Isc, R, Xl, IscMaxLPE, IscMinLPE, IscStd, Ub, mark.
        "F;105;2;5;1;gG;16;0.4;2.5k;0.03;8.1k;0.028;0.012;12k;11k;10k;231;3;",
        // Supply system 3: Z1, Z2, Isc1, Isc2.
        "F;105;0;5;3;gG;16;0.4;2.5k;0.61;0.64;1.1k;1.2k;",
    });
    const QList<Column> columns = Group("Funct_Z-LOOP", {
                                      {"  Z [{Unit_Ohm}]", {"0,52", "", "0,03", ""}},
                                      {"  L2/PE Z [{Unit_Ohm}]", {"0,52", "", "", ""}},
                                      {"  Isc [{Unit_A}]", {"0,9", "", "8,1", ""}},
                                      {"  Z1 [{Unit_Ohm}]", {"", "", "", "0,61"}},
                                      {"  Isc1 [{Unit_A}]", {"", "", "", "1,1"}},
                                      {"  Z [{Unit_Ohm}]", {"", "", "", "0,64"}},
                                      {"  Isc2 [{Unit_A}]", {"", "", "", "1,2"}},
                                      {"  R [{Unit_Ohm}]", {"0,50", "", "0,028", ""}},
                                      {"  Xl [{Unit_Ohm}]", {"0,21", "", "0,012", ""}},
                                      {"  {text582}", {"gG", "", "gG", "gG"}},
                                      {"  {text536} [{Unit_A}]", {"16", "", "16", "16"}},
                                      {"  {text537} [{Unit_ms}]", {"0,2", "", "0,4", "0,4"}},
                                      {"  {text559} [{Unit_A}]", {"1,00", "", "2500", "2500"}},
                                      {"  IscMaxLPE [{Unit_A}]", {"", "", "12k", ""}},
                                      {"  IscMinLPE [{Unit_A}]", {"", "", "11k", ""}},
                                      {"  IscStd [{Unit_A}]", {"", "", "10k", ""}},
                                      {"  Ub [{Unit_V}]", {"", "", "231", ""}},
                                  })
        + GroupOfRow("Funct_ZsRCD", 1, 4,
                     {{"  Z [{Unit_Ohm}]", "0,66"}, {"  L3/PE Z [{Unit_Ohm}]", "0,66"}, {"  Isc [{Unit_A}]", "700"},
                      {"  Z1 [{Unit_Ohm}]", ""}, {"  Isc1 [{Unit_A}]", ""}, {"  Z [{Unit_Ohm}]", ""},
                      {"  Isc2 [{Unit_A}]", ""}, {"  R [{Unit_Ohm}]", "0,6"}, {"  Xl [{Unit_Ohm}]", "0,2"},
                      {"  {text582}", "B"}, {"  {text536} [{Unit_A}]", "20"}, {"  {text537} [{Unit_ms}]", "100"},
                      {"  {text559} [{Unit_A}]", "2,00"}, {"  IscMaxLPE [{Unit_A}]", ""},
                      {"  IscMinLPE [{Unit_A}]", ""}, {"  IscStd [{Unit_A}]", ""}, {"  Ub [{Unit_V}]", ""}});
    EXPECT_EQ(table.toStdString(), Expected(columns, 4).toStdString());
}

TEST_F(WideTableDecoded, InsulationConductorSetsAndPvPolarities)
{
    const QString table = write({
        "F;102;3;5;500;1M;21M;22M;23M;501;502;503;1;",     // L-N, L-PE, N-PE with their test voltages
        "F;102;9;5;1000;2M;31M;32M;33M;1001;1002;1003;1;", // L1-L2, L1-L3, L2-L3
        "F;55;7;1;250;0.3M;4.4M;251;",                     // PV minus
        "F;55;6;1;260;0.4M;5.5M;261;",                     // PV plus
    });
    // The PV lines count for their own groups only, but their values still fill the other group's
    // columns where the cell rule allows (only the PV measurement of sub-function 24 is kept out).
    const QList<Column> columns =
        GroupOfRow("Funct_ISO_MNS", 2, 4,
                   {{"  R [{Unit_MOhm}]", "4,4"}, {"  Um [{Unit_V}]", "251"}, {"  Uiso [{Unit_V}]", "250"},
                    {"  {text559} [{Unit_MOhm}]", "0,3"}})
        + GroupOfRow("Funct_ISO_PLS", 3, 4,
                     {{"  R [{Unit_MOhm}]", "5,5"}, {"  Um [{Unit_V}]", "261"}, {"  Uiso [{Unit_V}]", "260"},
                      {"  {text559} [{Unit_MOhm}]", "0,4"}})
        + Group("Funct_R-ISO", {
                                      {"  Rln [{Unit_MOhm}]", {"21", "", "4,4", "5,5"}},
                                      {"  Rlpe [{Unit_MOhm}]", {"22", "", "", ""}},
                                      {"  Rnpe [{Unit_MOhm}]", {"23", "", "", ""}},
                                      {"  R12 [{Unit_MOhm}]", {"", "31", "", ""}},
                                      {"  R13 [{Unit_MOhm}]", {"", "32", "", ""}},
                                      {"  R23 [{Unit_MOhm}]", {"", "33", "", ""}},
                                      {"  Um [{Unit_V}]", {"501", "", "251", "261"}},
                                      {"  Um [{Unit_V}]", {"502", "", "", ""}},
                                      {"  Um [{Unit_V}]", {"503", "", "", ""}},
                                      {"  Um [{Unit_V}]", {"", "1001", "", ""}},
                                      {"  Um [{Unit_V}]", {"", "1002", "", ""}},
                                      {"  Um [{Unit_V}]", {"", "1003", "", ""}},
                                      {"  Uiso [{Unit_V}]", {"500", "1000", "250", "260"}},
                                      {"  {text559} [{Unit_MOhm}]", {"1", "2", "0,3", "0,4"}},
                                  });
    EXPECT_EQ(table.toStdString(), Expected(columns, 4).toStdString());
}

}
