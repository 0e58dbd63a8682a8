// The 21-byte records of the oldest instrument family: values with point and
// unit codes, the texts of the test settings, and the stored result line.

#include "common/LangText.h"
#include "link/download/OldestRecord.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A record of machine 3, stored 14.05.25 at 09:30, with the given function,
// mode byte, parameter byte and three values (no value: 00 FF FF).
QByteArray Record(int function, int mode, int parameter, QByteArray values = {})
{
    // Byte 0 is the marker and byte 1 the machine number; function, mode and parameter follow at
    // offsets 4 to 6. The explicit length keeps the zero bytes, where a plain C string would end.
    QByteArray record("\x01\x03\x00\x00", 4);
    record += char(function);
    record += char(mode);
    record += char(parameter);
    // Each byte holds two decimal digits as hex nibbles, in the order hour, minute, day, month,
    // year.
    record += QByteArray("\x09\x30\x14\x05\x25", 5);
    // Padding to nine value bytes gives 4 + 3 + 5 + 9 = 21 in total.
    while (values.size() < 9)
        values += QByteArray("\x00\xFF\xFF", 3);
    return record + values;
}

struct ValueCase
{
    const char *name;
    QByteArray bytes;
    const char *text;
};

// GoogleTest finds this overload through the namespace of ValueCase, so it has to stay beside the
// type.
void PrintTo(const ValueCase &c, std::ostream *os)
{
    *os << c.name;
}

class OldestValue : public ::testing::TestWithParam<ValueCase>
{
};

// The first byte combines a mark, a unit and a point code. 0xA2 is 0x22 with the top bit set,
// which only adds the ">". The point code counts the digits behind the point: 2 gives 01.23, 4
// gives .0123, while 0 and 5 give no point. With 0x21 the point would follow the third digit, but
// the nibble F ends the number at 12.
const ValueCase ValueCases[] = {
    {"PointAfterTwoDigits", QByteArray("\x22\x01\x23", 3), "01.23mA"},
    {"GreaterThanMark", QByteArray("\xA2\x01\x23", 3), ">01.23mA"},
    {"PointBeforeTheFirstDigit", QByteArray("\x24\x01\x23", 3), ".0123mA"},
    {"PointCodeZero", QByteArray("\x20\x01\x23", 3), "0123mA"},
    {"PointCodeFive", QByteArray("\x25\x01\x23", 3), "0123mA"},
    {"NoValue", QByteArray("\x00\xFF\xFF", 3), ""},
    {"OverRange", QByteArray("\x38\xAA\xAA", 3), "*****MOhm"},
    {"UnderRange", QByteArray("\x08\xBB\xBB", 3), "____V"},
    {"NibbleAboveNineEndsTheNumber", QByteArray("\x21\x12\xF4", 3), "12mA"},
    {"UnknownUnitCode", QByteArray("\x48\x00\x01", 3), "0001"},
};

}

TEST_P(OldestValue, IsWrittenWithPointAndUnit)
{
    const ValueCase &c = GetParam();
    // Values are numbered from 1; the case's bytes come first in the record and Record() pads the
    // other two as absent.
    EXPECT_EQ(OldestRecord::ValueTextC(Record(1, 0, 0, c.bytes), 1), QString::fromLatin1(c.text));
}

INSTANTIATE_TEST_SUITE_P(Values, OldestValue, ::testing::ValuesIn(ValueCases),
                         [](const ::testing::TestParamInfo<ValueCase> &info) { return std::string(info.param.name); });

TEST(OldestRecordTexts, TestSettingsFollowTheFunction)
{
    struct Case
    {
        int function;
        int mode;
        int parameter;
        const char *parameterText;
        const char *voltage;
        const char *suffix;
    };
    // The parameter text can depend on the mode too: code 17 gives 333mA in mode 2 but 350mA in
    // mode 4. For function 5 the voltage text is the method name instead. Code 0 gives a star for
    // functions 3 and 4, and only function 1 has a suffix.
    const Case cases[] = {
        {1, 2, 17, "333mA", "1500V", " (R)"}, {1, 4, 17, "350mA", "1000V", " (C)"}, {1, 8, 2, "5mA", "1000V", ""},
        {1, 1, 11, "90mA", "1250V", " (R)"},  {4, 0, 5, "0.6MOhm", "500V", ""},     {4, 1, 12, "4MOhm", "1000V", ""},
        {4, 0, 20, "30MOhm", "500V", ""},     {4, 0, 0, "*MOhm", "500V", ""},       {3, 0, 105, "1500mOhm", "", ""},
        {3, 0, 0, "*mOhm", "", ""},           {3, 0, 110, "2000mOhm", "", ""},      {2, 0, 2, "3.3V, 1.0mm2", "", ""},
        {2, 0, 7, "", "", ""},                {5, 1, 0, "", "four", ""},            {5, 0, 0, "", "two", ""},
    };
    const OldestRecord::MethodTexts methods{QStringLiteral("two"), QStringLiteral("four")};
    for (const Case &c : cases) {
        const QByteArray record = Record(c.function, c.mode, c.parameter);
        SCOPED_TRACE(testing::Message() << "function " << c.function << " mode " << c.mode << " parameter " << c.parameter);
        EXPECT_EQ(OldestRecord::TestParamTextC(record), QString::fromLatin1(c.parameterText));
        EXPECT_EQ(OldestRecord::TestVoltageTextC(record, methods), QString::fromLatin1(c.voltage));
        EXPECT_EQ(OldestRecord::ModeSuffixC(record), QString::fromLatin1(c.suffix));
    }
}

TEST(OldestRecordTexts, DecodedRecordGivesItsStoredLine)
{
    SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini"));
    const OldestRecord::MethodTexts methods{QStringLiteral("2-pole"), QStringLiteral("4-pole")};
    TRezultRec result;
    // Function 5 has a single value: the bytes of values 2 and 3 are not read.
    ASSERT_TRUE(OldestRecord::DecodeRecordC(
        Record(5, 1, 0, QByteArray("\x2A\x00\x45\x22\x01\x23\x22\x01\x23", 9)), methods, result));
    OldestRecord::FillResultLine(result);
    EXPECT_EQ(result.ObjectNumber, QStringLiteral("3"));
    EXPECT_EQ(result.Date, QStringLiteral("14.05.25"));
    EXPECT_EQ(result.Time, QStringLiteral("09:30"));
    // 305 is 300 plus function 5, and 2A 00 45 gives 00.45Ohm. The other two values would read
    // 01.23mA, so their empty fields show that they were skipped.
    EXPECT_EQ(result.ResultLine, QStringLiteral("F;305;00.45Ohm;;;;4-pole;;"));
    EXPECT_EQ(result.DisplayName, LangText(QStringLiteral("dT_16")));

    // An unknown function gives no code and no name; an absent value stays empty.
    ASSERT_TRUE(OldestRecord::DecodeRecordC(Record(7, 0, 0), methods, result));
    OldestRecord::FillResultLine(result);
    EXPECT_EQ(result.FunctionDigit, QStringLiteral("???"));
    // The record is decoded into the same result, so anything left from function 5 would show
    // here. The six semicolons close the six empty fields; F and the code drop out together with
    // their separators.
    EXPECT_EQ(result.ResultLine, QStringLiteral(";;;;;;"));
    EXPECT_TRUE(result.DisplayName.isEmpty());

    // Marker 0: no record, nothing changed.
    QByteArray empty = Record(1, 0, 0);
    empty[0] = '\0';
    TRezultRec untouched;
    EXPECT_FALSE(OldestRecord::DecodeRecordC(empty, methods, untouched));
    EXPECT_TRUE(untouched.ObjectNumber.isEmpty());
}
