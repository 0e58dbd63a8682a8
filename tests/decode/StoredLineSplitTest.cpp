/*
 * Cuts stored record lines at their semicolons and checks the parts against a table. Each row goes
 * through both overloads of SplitStoredLine: the one that fills a StoredLineViews handed in by the
 * caller, and the one that returns its own StoredLineFields. Both results must match the same
 * expected flags, code and fields, so the two ways of cutting cannot drift apart.
 */
#include "results/decode/StoredLineFields.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase
{
    const char *name;
    const char *line;
    bool isResult;
    bool hasCode;
    const char *code;
    QStringList fields;
};

class StoredLineSplit : public ::testing::TestWithParam<SplitCase>
{
};

// The view cut and the copying cut give the same parts.
TEST_P(StoredLineSplit, CutsTheFields)
{
    const SplitCase &c = GetParam();
    // The views own no characters, so the text they may point into has to stay alive until they
    // are turned into strings below.
    const QString line = QString::fromLatin1(c.line);
    StoredLineViews views;
    // SplitStoredLine must drop this entry; if it only appended, every row would show one field
    // too many.
    views.fields = {QStringView(u"left over")};  // reused from an earlier line
    SplitStoredLine(line, views);
    QStringList viewFields;
    for (QStringView field : views.fields)
        viewFields << field.toString();

    const StoredLineFields copied = SplitStoredLine(line);
    for (const auto &[isResult, hasCode, code, fields] :
         {std::tuple(views.isResult, views.hasCode, views.code.toString(), viewFields),
          std::tuple(copied.isResult, copied.hasCode, copied.code, copied.fields)}) {
        EXPECT_EQ(isResult, c.isResult);
        EXPECT_EQ(hasCode, c.hasCode);
        EXPECT_EQ(code, QString::fromLatin1(c.code));
        EXPECT_EQ(fields, c.fields);
    }
}

// A part counts only when a semicolon closes it: "23" at the end of "F;51;1;23" is lost, while
// "F;66;;" has one empty field. A "!" at the start of a part ends the cut, so "9" after "!7F;" is
// lost too. In "FX;!1;" the code is read from the third character, which is already its closing
// semicolon, so the code is present but empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, StoredLineSplit,
    ::testing::Values(SplitCase{"NotAResult", "X;51;1;", false, false, "", {}},
                      SplitCase{"Empty", "", false, false, "", {}},
                      SplitCase{"Plain", "F;51;1;230;", true, true, "51", {"1", "230"}},
                      SplitCase{"TailWithoutSemicolonDropped", "F;51;1;23", true, true, "51", {"1"}},
                      SplitCase{"EmptyFieldsKept", "F;51;;;x;", true, true, "51", {"", "", "x"}},
                      SplitCase{"OneEmptyField", "F;66;;", true, true, "66", {""}},
                      SplitCase{"CodeOnly", "F;51;", true, true, "51", {}},
                      SplitCase{"NoCodeEnd", "F;51", true, false, "", {}},
                      SplitCase{"TooShort", "F;", true, false, "", {}},
                      SplitCase{"CheckSumAfterFields", "F;51;1;2;!7F;9;", true, true, "51", {"1", "2"}},
                      SplitCase{"CheckSumAfterCode", "F;51;!7F;1;", true, true, "51", {}},
                      SplitCase{"CheckSumBeforeCode", "F;!51;1;", true, false, "", {}},
                      SplitCase{"SecondCharacterNotRead", "FX;!1;", true, true, "", {}},
                      SplitCase{"ExclamationInsideField", "F;51;a!b;!c;", true, true, "51", {"a!b"}}),
    [](const ::testing::TestParamInfo<SplitCase> &info) { return std::string(info.param.name); });

}
