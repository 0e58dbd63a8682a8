// The record decoders of the first-generation binary family: loop/RCD blocks
// and high-voltage blocks with their graph text.

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "link/download/HvRecordDecoder.h"
#include "link/download/LoopRcdRecordDecoder.h"
#include "results/decode/DecodeResultRecord.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A quantity as the instruments send it: letter, index, unit, value, byte 0.
QByteArray Quantity(char letter, int index, int unit, const QByteArray &value)
{
    // The index and unit go through char, so numbers above 127 keep their byte value: index 244 is
    // sent as byte F4. Quantity('R', 30, 4, "30") gives the six bytes 52 1E 04 33 30 00.
    return QByteArray(1, letter) + char(index) + char(unit) + value + '\0';
}

// The address holds zero bytes, so its length of 6 is passed along; without it QByteArray would
// stop at the first zero and the address would come out empty.
QByteArray LoopBlock(int function, const QByteArray &quantities)
{
    return QByteArray("\x00\x01\x00\x01\x00\x02", 6) + char(function) + quantities;
}

// The high-voltage address is four bytes, two fewer than that of LoopBlock, so the blocks of one
// builder do not fit the other decoder.
QByteArray HvBlock(int function, const QByteArray &quantities)
{
    return QByteArray("\x00\x00\x00\x01", 4) + char(function) + quantities;
}

struct LoopCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char *name;
    QByteArray block;
    // Part of the input: function 2 is stored under code 125 for family 24, under 103 for family
    // 20, and is refused for family 50.
    const char *family;
    const char *line;
    // The expected return value. False does not imply an empty line, because what was decoded
    // before an unknown quantity or unit stays in it.
    bool ok;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in a
// failure instead of the raw bytes of the structure.
void PrintTo(const LoopCase &c, std::ostream *os)
{
    *os << c.name;
}

class LoopRcdDecoding : public ::testing::TestWithParam<LoopCase>
{
protected:
    // The decoder takes function names from the language texts, so the language file is set before
    // a test body runs.
    LoopRcdDecoding() { SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini")); }
};

// Must stay above LoopCases: namespace-scope objects of one source file are initialised in order
// of definition, and the table copies these bytes.
const QByteArray Pass = Quantity('R', 0, 0, "Pass");

// Fields are counted from 1 with F as the first: code, sub-function, verdict, then the values. In
// the first case function 8 gives code 106 and sub-function 1, the word Pass gives verdict 0, and
// quantity R 30 with unit 4 puts 30m into field 9. The empty fields before it are padding. Verdict
// 3 is the pre-set value that stays when no verdict word is recognised.
const LoopCase LoopCases[] = {
    {"RcdCurrentWithVerdict", LoopBlock(8, Pass + Quantity('R', 30, 4, "30")), "24", "F;106;1;0;0;;;;30m;", true},
    {"FailWord", LoopBlock(8, Quantity('R', 0, 0, "Fail!")), "24", "F;106;1;1;", true},
    {"FailWordWithExclamation", LoopBlock(8, Quantity('R', 0, 0, "Nevyhovuje!")), "24", "F;106;1;1;", true},
    {"PassWordOK", LoopBlock(8, Quantity('R', 0, 0, "OK")), "24", "F;106;1;0;", true},
    // A word that is neither a pass nor a fail word leaves the pre-set verdict.
    {"WordsCompareExactly", LoopBlock(8, Quantity('R', 0, 0, "ok")), "24", "F;106;1;3;", true},
    {"EmptyVerdictWord", LoopBlock(28, Quantity('R', 0, 0, "")), "24", "F;105;0;3;0;*F;;;-;", true},
    {"CyrillicFailWord", LoopBlock(8, Quantity('R', 0, 0, "\xCD\xE5 \xF1\xEE\xEE\xF2\xE2.!")), "24", "F;106;1;1;", true},
    // Index 0 with a unit byte is the supply system: it goes to the supply field, not the verdict.
    {"SupplySystemOfTheUnitByte", LoopBlock(28, Quantity('R', 0, 63, "")), "24", "F;105;0;3;2;*F;;;-;", true},
    {"VerdictWordOfLetterP", LoopBlock(28, Quantity('P', 0, 0, "Fail!")), "24", "F;105;0;1;0;*F;;;-;", true},
    {"PhaseOrder", LoopBlock(33, Quantity('R', 16, 0, "2.1.3")), "24", "F;101;;3;0;0;2;", true},
    {"PhaseVoltagesMarkThreePhases", LoopBlock(33, Quantity('R', 17, 1, "400")), "24", "F;101;;3;0;0;3;400;", true},
    {"ContinuityOfFamily24", LoopBlock(2, Quantity('R', 1, 5, "0.12")), "24", "F;125;4;3;0.12;", true},
    {"LowOhmOfFamily20", LoopBlock(2, Quantity('R', 1, 5, "0.12")), "20", "F;103;1;3;-;0.12;", true},
    {"FunctionTwoOfOtherFamilies", LoopBlock(2, Quantity('R', 1, 5, "0.12")), "50", "", false},
    {"InsulationRangeFunctions", LoopBlock(105, Quantity('R', 1, 7, "999") + Quantity('P', 90, 1, "500")), "24",
     "F;102;25;3;500;-;999M;", true},
    {"RcdRangeFunctions", LoopBlock(149, Quantity('R', 30, 10, " 18 ")), "24", "F;106;15;3;0;;;;18m;", true},
    {"RcdTypePulse", LoopBlock(8, Quantity('P', 91, 60, "30")), "24", "F;106;1;3;0;;30A #S332 ;", true},
    {"RcdTypeSelectiveB", LoopBlock(9, Quantity('P', 91, 68, "")), "24", "F;106;2;3;0;;B #S323S;", true},
    {"RcdTypeAcGeneral", LoopBlock(8, Quantity('P', 91, 34, "")), "24", "F;106;1;3;0;;AC#S330 ;", true},
    {"UnknownFunctionNumber", LoopBlock(99, Pass), "24", "", false},
    // After an unknown quantity its unit byte is read as the next letter.
    {"UnknownQuantity", LoopBlock(8, Quantity('R', 30, 4, "30") + Quantity('R', 77, 4, "1")), "24",
     "F;106;1;3;0;;;;30m;", false},
    {"UnknownUnit", LoopBlock(8, Quantity('R', 30, 200, "30")), "24", "F;106;1;3;", false},
    {"ValueWithoutItsEndByte", LoopBlock(8, QByteArray("R\x1E\x04 30", 6)), "24", "F;106;1;3;0;;;;30m;", true},
    {"AddressAlone", QByteArray("\x00\x01\x00\x01\x00\x02", 6), "24", "", false},
};

}

TEST_P(LoopRcdDecoding, GivesTheStoredLine)
{
    const LoopCase &c = GetParam();
    // Starts with text so that the refused blocks, whose expected line is empty, prove that the
    // decoder clears the old content.
    QString line = QStringLiteral("old");
    QString name;
    EXPECT_EQ(LoopRcdRecordDecoder::DecodeLoopRcdRecord(c.block, QLatin1String(c.family), line, name), c.ok);
    // Compared for refused blocks too: the case with quantity R 77 returns false, yet must keep
    // the 30m decoded before it.
    EXPECT_EQ(line, QString::fromUtf8(c.line));
}

// The lambda replaces the running number in the test name by the case name, so a single case can
// be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Blocks, LoopRcdDecoding, ::testing::ValuesIn(LoopCases),
                         [](const ::testing::TestParamInfo<LoopCase> &info) { return std::string(info.param.name); });

TEST(LoopRcdDecodingNames, FunctionsAreNamedByTheirLanguageTexts)
{
    SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini"));
    QString line;
    QString name;
    // Function 12 of family 24 is code 108 with sub-function 2; the return value is left to the
    // table test above.
    LoopRcdRecordDecoder::DecodeLoopRcdRecord(LoopBlock(12, Pass), QStringLiteral("24"), line, name);
    // The name is two language texts joined by a blank. Comparing with LangText keeps the test
    // valid when the wording in the language file changes.
    EXPECT_EQ(name, LangText(QStringLiteral("Funct_EARTH")) + QLatin1Char(' ') + LangText(QStringLiteral("text342")));
    EXPECT_EQ(line, QStringLiteral("F;108;2;0;-;"));
    // An empty block changes nothing.
    line = QStringLiteral("kept");
    // Differs from a block with an address and no function number: that one returns false and
    // clears the line, while no bytes at all count as success.
    EXPECT_TRUE(LoopRcdRecordDecoder::DecodeLoopRcdRecord(QByteArray(), QStringLiteral("24"), line, name));
    EXPECT_EQ(line, QStringLiteral("kept"));
}

TEST(LoopRcdVerdictWords, AreComparedExactly)
{
    // The result is 1 for a fail word, 0 for a pass word and -1 for the rest. Blanks count here:
    // "Pass " gives -1, whereas a measured value such as " 18 " is trimmed before it is stored.
    const std::pair<QByteArray, int> words[] = {{"Fail!", 1}, {"Nevyhovuje!", 1}, {"OK", 0},
                                                {"\xD1\xEE\xEE\xF2\xE2.", 0}, {"ok", -1}, {"Pass ", -1}, {"", -1}};
    for (const auto &[word, verdict] : words)
        EXPECT_EQ(LoopRcdRecordDecoder::PassFailWord(word), verdict) << word.toStdString();
}

class HvDecoding : public ::testing::Test
{
protected:
    HvDecoding() { SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini")); }

    // Lookup failures of the high-voltage decoder are observed through the messages recorded here.
    // The object is new for each test, so the texts start empty.
    UserMessages::Recorder messages;
};

TEST_F(HvDecoding, InsulationFillsItsFieldsWithMultipliers)
{
    QString line;
    QString name;
    // Time and date carry no index or unit byte: the text follows the letter directly and ends at
    // the zero byte. The explicit lengths 7 and 10 include that zero, which the plain literal
    // constructor would drop.
    HvRecordDecoder::DecodeHvRecord(HvBlock(2, Quantity('R', 1, 3, " 12.5 ") + QByteArray("T10:15\0", 7)
                                                   + QByteArray("D17.12.26\0", 10) + Quantity('P', 64, 13, "1.0")),
                                    line, name);
    // Unit 3 appends M and unit 13 appends k, and the blanks around 12.5 are gone. Quantity P 64
    // lands in field 11, the time in 13 and the date in 14, whatever order they were sent in.
    // Status 1 in field 4 is there although the block holds no verdict.
    EXPECT_EQ(line, QStringLiteral("F;202;0;1;12.5M;;;;;;1.0k;;10:15;17.12.26;"));
    EXPECT_EQ(name, LangText(QStringLiteral("Funct_INSUL-RES")));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(HvDecoding, VoltageKeepsItsUnitAndTimeFollowsItsLetter)
{
    QString line;
    QString name;
    HvRecordDecoder::DecodeHvRecord(HvBlock(1, Quantity('R', 48, 1, "230") + QByteArray("T10:15\0", 7)), line, name);
    // The date was not sent, but its empty field is still closed by a separator.
    EXPECT_EQ(line, QStringLiteral("F;201;0;1;230V;;10:15;;"));
}

TEST_F(HvDecoding, FailedLookupsAreShownAndDecodingGoesOn)
{
    QString line = QStringLiteral("old");
    QString name;
    // An unknown function ends the work at once: the old line is cleared, and the quantity behind
    // it adds no second message.
    HvRecordDecoder::DecodeHvRecord(HvBlock(9, Quantity('R', 0, 3, "1")), line, name);
    EXPECT_EQ(line, QString());
    EXPECT_EQ(messages.texts(), QStringList{"Function Fail"});

    // The first tail has an index that function 7 does not know; the second has the known index 32
    // with unknown unit 99. The pair constructor turns both literals into const char pointers, so
    // the two pairs have one type despite their different text lengths.
    for (const auto &[tail, message] : {std::pair{QByteArray("R\x09", 2), "Quantity Fail FC:207 QC:9"},
                                        std::pair{QByteArray("R\x20\x63", 3), "Unit Fail"}}) {
        // The recorder accumulates, so without this the second round would also see the message of
        // the first.
        messages.clear();
        HvRecordDecoder::DecodeHvRecord(HvBlock(7, Quantity('R', 33, 13, "5.0") + tail), line, name);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(message)});
        // The value decoded before the failing tail stays, here 5.0k in field 6, and the rest of
        // the line is padded as usual.
        EXPECT_EQ(line, QStringLiteral("F;207;0;1;;5.0k;;;;;;;;;"));
    }
}

TEST(HvGraphText, IsCutOffAtTheMarkerAndEveryLineEndBecomesTheSeparator)
{
    // The block is an ordinary quantity with its zero byte, then the three-byte marker, then the
    // graph text. The line ends are mixed on purpose: two are LF CR and one is CR LF.
    QByteArray block = HvBlock(2, Quantity('R', 0, 3, "12.5")) + QByteArray("G\x00\x03", 3)
        + QByteArray("15;2.1\n\r30;7.4\n\r60;12.5\r\n*#EOF;");
    // The cut also takes the zero byte in front of the marker, so the expected part ends right
    // after 12.5. The literal is split because a hex escape takes as many hex digits as follow it
    // and would swallow the 12.
    const QByteArray decodedPart = HvBlock(2, QByteArray("R\x00\x03" "12.5", 7));
    QByteArray graph;
    HvRecordDecoder::SplitGraphText(block, graph);
    EXPECT_EQ(block, decodedPart);
    // Each pair of line-end bytes becomes one separator byte, not two, and the closing *#EOF; is
    // dropped.
    EXPECT_EQ(graph, QByteArray("15;2.1\x14" "30;7.4\x14" "60;12.5\x14"));

    QByteArray plain = HvBlock(1, Quantity('R', 0, 1, "230"));
    const QByteArray before = plain;
    // Filled beforehand to prove that a block without a marker empties the graph text rather than
    // leaving that of the previous record.
    graph = "stale";
    HvRecordDecoder::SplitGraphText(plain, graph);
    EXPECT_EQ(plain, before);
    EXPECT_TRUE(graph.isEmpty());
}

namespace {

// A quantity of a high-voltage block and the record field that the result
// decoder must fill with its value (Part of the decoding tables: the label).
template <class R>
struct HvQuantity
{
    char letter;
    int index;
    // A pointer to member, so one helper can check five record types while the tables name the
    // fields directly.
    TResultValue R::*field;
};

// Writes every quantity of the function's table (each with its own value, the
// verdict "1" at index 0, a time and a date), decodes the stored line with the
// result decoder and checks each value at its label, with no unknown data.
template <class R>
void ExpectEveryValueAtItsLabel(int function, R TResultsData::*record, const std::vector<HvQuantity<R>> &quantities,
                                int verdictOne)
{
    // Adds the function number to each failure below, since several functions share this helper.
    SCOPED_TRACE(function);
    QByteArray body = Quantity('R', 0, 0, "1") + QByteArray("T10:15\0", 7) + QByteArray("D17.12.26\0", 10);
    // The values run 11, 12, 13 and so on in table order. Being distinct, they expose two swapped
    // fields, and starting at 11 keeps them apart from the verdict digit 1.
    for (std::size_t k = 0; k < quantities.size(); ++k)
        body += Quantity(quantities[k].letter, quantities[k].index, 0, QByteArray::number(int(k) + 11));
    UserMessages::Recorder messages;
    QString line;
    QString name;
    HvRecordDecoder::DecodeHvRecord(HvBlock(function, body), line, name);
    // Checked before the line is read back, so that a quantity missing from the decoder's table
    // shows up with its own message instead of as a wrong field later.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();

    TResultsContext context;
    DecodeResultRecord(context, line, 1, nullptr);
    // Zero here means that the result decoder met no data it did not expect, so both sides agree
    // on the layout of the line.
    EXPECT_EQ(context.DataCorrupt, 0) << line.toStdString();
    const R &decoded = context.ResultsData.*record;
    // The same digit leads to different Status values: the callers expect 5 for functions 1 to 3
    // and 0 for functions 4 to 7.
    EXPECT_EQ(decoded.Status, verdictOne) << "the verdict digit 1";
    EXPECT_EQ(decoded.Time, QStringLiteral("10:15"));
    EXPECT_EQ(decoded.Date, QStringLiteral("17.12.26"));
    for (std::size_t k = 0; k < quantities.size(); ++k)
        EXPECT_EQ((decoded.*(quantities[k].field)).Value, QString::number(int(k) + 11))
            << quantities[k].letter << int(quantities[k].index) << " in " << line.toStdString();
}

}

TEST(HvDecodingThroughTheResultDecoder, EveryQuantityLandsAtItsLabel)
{
    SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini"));
    using V = TFunct_VOLT_TO;
    ExpectEveryValueAtItsLabel<V>(1, &TResultsData::Funct_VOLT_TO, {{'R', 48, &V::U}, {'R', 49, &V::f}}, 5);
    using I = TFunct_ISO_TO;
    // Functions 2 and 3 fill the same record with the same quantities, so one table serves both.
    for (int function : {2, 3})
        ExpectEveryValueAtItsLabel<I>(function, &TResultsData::Funct_ISO_TO,
                                      {{'R', 1, &I::R}, {'R', 2, &I::U}, {'R', 3, &I::I}, {'R', 4, &I::C},
                                       {'R', 5, &I::Rmax}, {'R', 6, &I::Rmin}, {'P', 64, &I::Un}, {'P', 66, &I::Timer}}, 5);
    using D = TFunct_DIAGN_TO;
    // A quantity has its meaning only together with the function: P 66 is Timer in the insulation
    // table above, but tm here.
    for (int function : {4, 5})
        ExpectEveryValueAtItsLabel<D>(function, &TResultsData::Funct_DIAGN_TO,
                                      {{'R', 1, &D::R}, {'R', 2, &D::U}, {'R', 3, &D::I}, {'R', 4, &D::C},
                                       {'R', 7, &D::R1}, {'R', 8, &D::R2}, {'R', 9, &D::R3}, {'R', 13, &D::DAR},
                                       {'R', 14, &D::PI}, {'R', 12, &D::DD}, {'P', 64, &D::Un}, {'P', 66, &D::tm},
                                       {'P', 67, &D::t1}, {'P', 68, &D::t2}, {'P', 69, &D::t3}}, 0);
    using S = TFunct_STEPV_TO;
    // The longest table, with 21 quantities and so the values 11 to 31. The five steps use
    // consecutive codes: R 17 to 21, R 22 to 26 and P 70 to 74.
    ExpectEveryValueAtItsLabel<S>(6, &TResultsData::Funct_STEPV_TO,
                                  {{'R', 1, &S::R},      {'R', 2, &S::U},      {'R', 3, &S::I},      {'R', 4, &S::C},
                                   {'R', 17, &S::R1},    {'R', 18, &S::R2},    {'R', 19, &S::R3},    {'R', 20, &S::R4},
                                   {'R', 21, &S::R5},    {'R', 22, &S::U1},    {'R', 23, &S::U2},    {'R', 24, &S::U3},
                                   {'R', 25, &S::U4},    {'R', 26, &S::U5},    {'P', 64, &S::Un},    {'P', 66, &S::Timer},
                                   {'P', 70, &S::Ustep1}, {'P', 71, &S::Ustep2}, {'P', 72, &S::Ustep3},
                                   {'P', 73, &S::Ustep4}, {'P', 74, &S::Ustep5}}, 0);
    using W = TFunct_WITHST_TO;
    // P 82 stands last, so it gets the value 18; the order of a table decides the values sent, not
    // the fields they belong to.
    ExpectEveryValueAtItsLabel<W>(7, &TResultsData::Funct_WITHST_TO,
                                  {{'R', 32, &W::U}, {'R', 33, &W::I}, {'P', 80, &W::Ustart}, {'P', 81, &W::Uend},
                                   {'P', 83, &W::Itrigg}, {'P', 84, &W::Tramp}, {'P', 85, &W::Tend}, {'P', 82, &W::tm}}, 0);
}

TEST_F(HvDecoding, AMeasuredValueAtTheVerdictIndexLeavesTheStatusField)
{
    // Field 4 is the status the result decoder reads: only a verdict digit goes there.
    QString line;
    QString name;
    // Index 0 comes here with unit 1 and the value 230, which is not a verdict. The quantity after
    // it shows that decoding continues behind the rejected one.
    HvRecordDecoder::DecodeHvRecord(HvBlock(1, Quantity('R', 0, 1, "230") + Quantity('R', 48, 1, "231")), line, name);
    // Status keeps its initial 1 and 231V is in field 5; had 230 been written to field 4, the
    // result decoder would take it for a status.
    EXPECT_EQ(line, QStringLiteral("F;201;0;1;231V;;;;"));
    EXPECT_EQ(messages.texts(), QStringList{"Quantity Fail FC:201 QC:0"});
    TResultsContext context;
    DecodeResultRecord(context, line, 1, nullptr);
    EXPECT_EQ(context.DataCorrupt, 0);
}

TEST(BinaryValues, LineBreaksSeparatorsAndFieldEndsBecomeBlanks)
{
    SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini"));
    QString line;
    QString name;
    LoopRcdRecordDecoder::DecodeLoopRcdRecord(
        LoopBlock(8, Quantity('R', 30, 4, "30\nID: 9\r\nName: INJECTED\x14;Type: 1")), QStringLiteral("24"), line, name);
    // The replacement is one for one: CR LF leaves two blanks, and so do the separator byte and
    // the semicolon after INJECTED. A line break left in the value would end the stored line
    // early, and a semicolon would shift the fields behind it. The unit suffix m is added after
    // the whole text.
    EXPECT_EQ(line, QStringLiteral("F;106;1;3;0;;;;30 ID: 9  Name: INJECTED  Type: 1m;"));
    UserMessages::Recorder messages;
    HvRecordDecoder::DecodeHvRecord(HvBlock(1, Quantity('R', 48, 1, "2\r3;0")), line, name);
    EXPECT_EQ(line, QStringLiteral("F;201;0;1;2 3 0V;;;;"));
}

namespace {

// The quantity table of the loop/RCD codes: letter, index bytes, field.
struct LoopQuantityRow
{
    char letter;
    // Several indexes share a field, so the test sends each of them in a block of its own.
    std::vector<int> indexes;
    // Counted from 1 with the leading F as field 1, so the position in the split line is one less.
    int field;  // 0: the RCD limit (M 31), whose field depends on the sub-function
};

// The index set that many of the rows below have in common; With adds the extra indexes of a
// single row.
const std::vector<int> S = {1, 4, 22, 26, 28, 50, 53, 57};

// Takes the set by value, so the shared set passed in is not changed.
std::vector<int> With(std::vector<int> set, std::initializer_list<int> more)
{
    set.insert(set.end(), more);
    return set;
}

struct LoopCode
{
    int code;
    // The family belongs to the key: function 2 stands under code 103 with family 20 and under
    // code 125 with family 24.
    std::vector<std::pair<int, const char *>> functions;  // function number, family
    std::vector<LoopQuantityRow> rows;
};

const std::vector<LoopCode> &LoopCodes()
{
    // Built on the first call and then shared by reference, so the loops can walk it repeatedly
    // without copying the nested vectors.
    static const std::vector<LoopCode> codes = {
        {101, {{33, "24"}, {63, "24"}},
         {{'R', {17, 244, 247}, 8}, {'R', {18, 245, 248}, 9}, {'R', {19, 246, 249}, 10}, {'R', {243}, 11}}},
        {102, {{15, "20"}, {15, "24"}, {16, "24"}, {17, "24"}, {18, "24"}, {100, "24"}, {109, "24"}},
         {{'M', S, 6}, {'P', {90}, 5}, {'R', With(S, {100, 101, 102}), 7}, {'R', {5}, 8}}},
        {103, {{2, "20"}, {34, "24"}}, {{'M', S, 5}, {'R', S, 6}, {'R', {2}, 7}, {'R', {3}, 8}}},
        {104, {{30, "24"}, {61, "24"}, {120, "24"}, {125, "24"}},
         {{'M', {8, 9, 22, 74}, 8}, {'P', {240}, 5}, {'P', {241}, 6}, {'P', {242}, 7},
          {'R', With(S, {20, 24}), 9}, {'R', {21, 25, 29}, 10}}},
        {105, {{28, "24"}, {56, "24"}, {62, "24"}, {130, "24"}, {132, "24"}, {135, "24"}, {137, "24"}},
         {{'M', {8, 9, 22, 74}, 9}, {'P', {240}, 6}, {'P', {241}, 7}, {'P', {242}, 8}, {'R', With(S, {215}), 12},
          {'R', {20, 24, 214}, 10}, {'R', {21, 25, 29, 216}, 11}, {'R', {217}, 13}}},
        {106, {{6, "24"}, {7, "24"}, {8, "24"}, {9, "24"}, {140, "24"}, {141, "24"}, {142, "24"}, {143, "24"}, {151, "24"}},
         {{'M', {22}, 11}, {'M', {31}, 0}, {'P', {87}, 6}, {'P', {88}, 8}, {'P', {89}, 7},
          {'R', {30, 36, 40, 220}, 9}, {'R', {32, 33, 38, 41, 218}, 10}, {'R', {35, 39, 42, 221}, 11},
          {'R', {43, 219}, 12}, {'R', {44}, 13}, {'R', {45}, 14}, {'R', {46}, 15}}},
        {108, {{11, "24"}, {12, "24"}}, {{'M', S, 5}, {'R', S, 6}, {'R', {51, 55, 59}, 7}, {'R', {52, 56, 60}, 8}}},
        {109, {{21, "24"}}, {{'M', {74}, 5}, {'R', {8, 9}, 6}}},
        {113, {{57, "24"}}, {{'M', {95}, 5}, {'R', {95}, 6}}},
        {114, {{65, "24"}}, {{'M', {74}, 6}, {'R', {224}, 7}, {'R', {225}, 8}, {'R', {218}, 9}, {'R', {219}, 10}}},
        {115, {{64, "24"}}, {{'M', {74}, 5}, {'R', {222}, 6}, {'R', {223}, 7}}},
        {116, {{66, "24"}}, {{'P', {90}, 10}, {'R', {250}, 5}, {'R', {251}, 6}, {'R', {252}, 7}, {'R', {253}, 8}, {'R', {254}, 9}}},
        {125, {{2, "24"}, {36, "24"}, {37, "24"}},
         {{'M', S, 11}, {'R', S, 5}, {'R', {96}, 6}, {'R', {97}, 7}, {'R', {2}, 8}, {'R', {3}, 9}}},
        {127, {{38, "24"}, {39, "24"}}, {{'M', S, 6}, {'R', {98, 99}, 7}, {'R', {2}, 8}, {'R', {3}, 9}}},
    };
    return codes;
}

// Fields that the RCD decoding leaves to the automatic sequence: in the
// trip-time and ramp groups fields 12 to 14, in the contact-voltage group
// 13 and 14 are unexpected (even empty), so no instrument of those groups
// sends a quantity there or behind them.
bool RcdFieldOutsideItsGroup(int sub, int field)
{
    const bool automatic = sub == 2 || (sub >= 19 && sub <= 21);
    const bool contactVoltage = sub == 3 || (sub >= 10 && sub <= 12);
    // With sub-function 1, fields 12 and up are outside; with 3, field 12 is allowed and 13 is
    // not; with 2, no field is excluded.
    return !automatic && (field >= 13 || (field == 12 && !contactVoltage));
}

}

TEST(LoopRcdDecodingThroughTheResultDecoder, EveryQuantityLandsInAFieldTheDecoderReads)
{
    SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini"));
    // The verdict word goes with every quantity, with and without the supply system (TN/TT).
    for (const QByteArray &head : {Quantity('R', 0, 0, "Pass") + Quantity('P', 0, 62, ""), Quantity('R', 0, 0, "Pass")})
    for (const LoopCode &code : LoopCodes()) {
        for (const auto &[function, family] : code.functions) {
            for (const LoopQuantityRow &row : code.rows) {
                for (const int index : row.indexes) {
                    QString line;
                    QString name;
                    // One measured quantity is sent per block, so the 7 can come from nowhere
                    // else. A failure has to stop the test, because the field accesses below rely
                    // on a complete line.
                    ASSERT_TRUE(LoopRcdRecordDecoder::DecodeLoopRcdRecord(
                        LoopBlock(function, head + Quantity(row.letter, index, 0, "7")), QLatin1String(family), line, name));
                    const QStringList fields = line.split(QLatin1Char(';'));
                    SCOPED_TRACE(line.toStdString() + " from " + row.letter + std::to_string(index));
                    ASSERT_EQ(fields.at(1).toInt(), code.code);
                    const int sub = fields.at(2).toInt();
                    // Resolves the row of M 31. Function 8 has sub-function 1, so its limit is
                    // expected in field 8; with sub-function 0 or 13 to 15 it would be field 9.
                    const int field = row.field != 0 ? row.field : (sub == 0 || (sub >= 13 && sub <= 15) ? 9 : 8);
                    // Shows that the measured value did not overwrite the verdict set by the word
                    // in front of it.
                    EXPECT_EQ(fields.at(3), QStringLiteral("0")) << "the verdict Pass";
                    // value() yields an empty string when the line is too short, so a missing
                    // field fails the comparison instead of running past the list.
                    EXPECT_EQ(fields.value(field - 1), QStringLiteral("7"));
                    // Skips the reading back alone; where the value was stored has been checked by
                    // now.
                    if (code.code == 106 && RcdFieldOutsideItsGroup(sub, field))
                        continue;
                    // Made anew for each line, so that a corruption count from one quantity cannot
                    // carry over to the next.
                    TResultsContext context;
                    DecodeResultRecord(context, line, 1, nullptr);
                    EXPECT_EQ(context.DataCorrupt, 0);
                }
            }
        }
    }
}
