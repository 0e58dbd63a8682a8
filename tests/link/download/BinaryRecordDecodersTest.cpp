// The record decoders of the first-generation binary family: loop/RCD blocks
// and high-voltage blocks with their graph text.

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "link/download/HvRecordDecoder.h"
#include "link/download/LoopRcdRecordDecoder.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A quantity as the instruments send it: letter, index, unit, value, byte 0.
QByteArray Quantity(char letter, int index, int unit, const QByteArray &value)
{
    return QByteArray(1, letter) + char(index) + char(unit) + value + '\0';
}

QByteArray LoopBlock(int function, const QByteArray &quantities)
{
    return QByteArray("\x00\x01\x00\x01\x00\x02", 6) + char(function) + quantities;
}

QByteArray HvBlock(int function, const QByteArray &quantities)
{
    return QByteArray("\x00\x00\x00\x01", 4) + char(function) + quantities;
}

struct LoopCase
{
    const char *name;
    QByteArray block;
    const char *family;
    const char *line;
    bool ok;
};

void PrintTo(const LoopCase &c, std::ostream *os)
{
    *os << c.name;
}

class LoopRcdDecoding : public ::testing::TestWithParam<LoopCase>
{
protected:
    LoopRcdDecoding() { SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini")); }
};

const QByteArray Pass = Quantity('R', 0, 0, "Pass");

const LoopCase LoopCases[] = {
    {"RcdCurrentWithVerdict", LoopBlock(8, Pass + Quantity('R', 30, 4, "30")), "24", "F;106;1;0;;;;;30m;", true},
    {"FailWord", LoopBlock(8, Quantity('R', 0, 0, "Fail!")), "24", "F;106;1;1;", true},
    {"FailWordWithExclamation", LoopBlock(8, Quantity('R', 0, 0, "Nevyhovuje!")), "24", "F;106;1;1;", true},
    {"PassWordOK", LoopBlock(8, Quantity('R', 0, 0, "OK")), "24", "F;106;1;0;", true},
    {"WordsCompareExactly", LoopBlock(8, Quantity('R', 0, 0, "ok")), "24", "F;106;1;-1;", true},
    {"CyrillicFailWord", LoopBlock(8, Quantity('R', 0, 0, "\xCD\xE5 \xF1\xEE\xEE\xF2\xE2.!")), "24", "F;106;1;1;", true},
    {"SupplySystemOfTheUnitByte", LoopBlock(28, Quantity('R', 0, 63, "")), "24", "F;105;0;2;;*F;;;-;", true},
    {"PhaseOrder", LoopBlock(33, Quantity('R', 16, 0, "2.1.3")), "24", "F;101;;3;;0;2;", true},
    {"PhaseVoltagesMarkThreePhases", LoopBlock(33, Quantity('R', 17, 1, "400")), "24", "F;101;;3;;0;3;400;", true},
    {"ContinuityOfFamily24", LoopBlock(2, Quantity('R', 1, 5, "0.12")), "24", "F;125;4;3;0.12;", true},
    {"LowOhmOfFamily20", LoopBlock(2, Quantity('R', 1, 5, "0.12")), "20", "F;103;1;3;-;0.12;", true},
    {"FunctionTwoOfOtherFamilies", LoopBlock(2, Quantity('R', 1, 5, "0.12")), "50", "", false},
    {"InsulationRangeFunctions", LoopBlock(105, Quantity('R', 1, 7, "999") + Quantity('P', 90, 1, "500")), "24",
     "F;102;25;3;500;-;999M;", true},
    {"RcdRangeFunctions", LoopBlock(149, Quantity('R', 30, 10, " 18 ")), "24", "F;106;15;3;;;;;18m;", true},
    {"RcdTypePulse", LoopBlock(8, Quantity('P', 91, 60, "30")), "24", "F;106;1;3;;;30A #S332 ;", true},
    {"RcdTypeSelectiveB", LoopBlock(9, Quantity('P', 91, 68, "")), "24", "F;106;2;3;;;B #S323S;", true},
    {"RcdTypeAcGeneral", LoopBlock(8, Quantity('P', 91, 34, "")), "24", "F;106;1;3;;;AC#S330 ;", true},
    {"UnknownFunctionNumber", LoopBlock(99, Pass), "24", "", false},
    // After an unknown quantity its unit byte is read as the next letter.
    {"UnknownQuantity", LoopBlock(8, Quantity('R', 30, 4, "30") + Quantity('R', 77, 4, "1")), "24",
     "F;106;1;3;;;;;30m;", false},
    {"UnknownUnit", LoopBlock(8, Quantity('R', 30, 200, "30")), "24", "F;106;1;3;", false},
    {"ValueWithoutItsEndByte", LoopBlock(8, QByteArray("R\x1E\x04 30", 6)), "24", "F;106;1;3;;;;;30m;", true},
    {"AddressAlone", QByteArray("\x00\x01\x00\x01\x00\x02", 6), "24", "", false},
};

}

TEST_P(LoopRcdDecoding, GivesTheStoredLine)
{
    const LoopCase &c = GetParam();
    QString line = QStringLiteral("old");
    QString name;
    EXPECT_EQ(LoopRcdRecordDecoder::DecodeLoopRcdRecord(c.block, QLatin1String(c.family), line, name), c.ok);
    EXPECT_EQ(line, QString::fromUtf8(c.line));
}

INSTANTIATE_TEST_SUITE_P(Blocks, LoopRcdDecoding, ::testing::ValuesIn(LoopCases),
                         [](const ::testing::TestParamInfo<LoopCase> &info) { return std::string(info.param.name); });

TEST(LoopRcdDecodingNames, FunctionsAreNamedByTheirLanguageTexts)
{
    SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini"));
    QString line;
    QString name;
    LoopRcdRecordDecoder::DecodeLoopRcdRecord(LoopBlock(12, Pass), QStringLiteral("24"), line, name);
    EXPECT_EQ(name, LangText(QStringLiteral("Funct_EARTH")) + QLatin1Char(' ') + LangText(QStringLiteral("text342")));
    EXPECT_EQ(line, QStringLiteral("F;108;2;0;-;"));
    // An empty block changes nothing.
    line = QStringLiteral("kept");
    EXPECT_TRUE(LoopRcdRecordDecoder::DecodeLoopRcdRecord(QByteArray(), QStringLiteral("24"), line, name));
    EXPECT_EQ(line, QStringLiteral("kept"));
}

class HvDecoding : public ::testing::Test
{
protected:
    HvDecoding() { SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini")); }

    UserMessages::Recorder messages;
};

TEST_F(HvDecoding, InsulationFillsItsFieldsWithMultipliers)
{
    QString line;
    QString name;
    HvRecordDecoder::DecodeHvRecord(HvBlock(2, Quantity('R', 0, 3, " 12.5 ") + QByteArray("T10:15\0", 7)
                                                   + QByteArray("D17.12.26\0", 10) + Quantity('P', 64, 13, "1.0")),
                                    line, name);
    EXPECT_EQ(line, QStringLiteral("F;202;0;12.5M;;;;;;;1.0k;;10:15;17.12.26;"));
    EXPECT_EQ(name, LangText(QStringLiteral("Funct_INSUL-RES")));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(HvDecoding, VoltageKeepsItsUnitAndTimeFollowsItsLetter)
{
    QString line;
    QString name;
    HvRecordDecoder::DecodeHvRecord(HvBlock(1, Quantity('R', 0, 1, "230") + QByteArray("T10:15\0", 7)), line, name);
    EXPECT_EQ(line, QStringLiteral("F;201;0;230V;;;10:15;;"));
}

TEST_F(HvDecoding, FailedLookupsAreShownAndDecodingGoesOn)
{
    QString line = QStringLiteral("old");
    QString name;
    HvRecordDecoder::DecodeHvRecord(HvBlock(9, Quantity('R', 0, 3, "1")), line, name);
    EXPECT_EQ(line, QString());
    EXPECT_EQ(messages.texts(), QStringList{"Function Fail"});

    for (const auto &[tail, message] : {std::pair{QByteArray("R\x09", 2), "Quantity Fail FC:207 QC:9"},
                                        std::pair{QByteArray("R\x20\x63", 3), "Unit Fail"}}) {
        messages.clear();
        HvRecordDecoder::DecodeHvRecord(HvBlock(7, Quantity('R', 33, 13, "5.0") + tail), line, name);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(message)});
        EXPECT_EQ(line, QStringLiteral("F;207;0;1;;5.0k;;;;;;;;;"));
    }
}

TEST(HvGraphText, IsCutOffAtTheMarkerAndItsLineEndsJoined)
{
    QByteArray block = HvBlock(2, Quantity('R', 0, 3, "12.5")) + QByteArray("G\x00\x03", 3)
        + QByteArray("15;2.1\n\r30;7.4\n\r60;12.5\r\n*#EOF;");
    const QByteArray decodedPart = HvBlock(2, QByteArray("R\x00\x03" "12.5", 7));
    QByteArray graph;
    HvRecordDecoder::SplitGraphText(block, graph);
    EXPECT_EQ(block, decodedPart);
    EXPECT_EQ(graph, QByteArray("15;2.1\x14" "30;7.4\x14" "60;12.5\r\n"));

    QByteArray plain = HvBlock(1, Quantity('R', 0, 1, "230"));
    const QByteArray before = plain;
    graph = "stale";
    HvRecordDecoder::SplitGraphText(plain, graph);
    EXPECT_EQ(plain, before);
    EXPECT_TRUE(graph.isEmpty());
}
