// The code tables around a download: rewriting the instruments' own function
// codes, the titles of measurements and the structure type maps.

#include "common/LangText.h"
#include "link/download/FunctionCodeRewrite.h"
#include "link/download/FunctionDisplayName.h"
#include "link/download/StructureTypeMap.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the family that selects the rules, a line as the instrument sends it and
// the line expected after rewriting.
struct Rewrite
{
    const char *family;
    const char *line;
    const char *stored;
};

}

// The code is the second field, but the third can decide the outcome: in family 52 code 6 becomes
// 61, 62 or 56 for a third field of 2, 5 or 0. In family 81 code 16 also changes the fourth field,
// 1 to 5 and 3 to 2. A code without a rule (75 with code 9) and an unknown or empty family leave
// the line as it was.
TEST(FunctionCodeRewrite, FamiliesTable)
{
    const Rewrite cases[] = {
        {"52", "F;6;2;1;0.12", "F;61;2;1;0.12"},      // 6 -> 56 -> 61
        {"52", "F;6;5;1;0.12", "F;62;5;1;0.12"},
        {"52", "F;6;0;1;0.12", "F;56;0;1;0.12"},
        {"51", "F;9;1;1", "F;63;1;1"},
        {"52", "F;10;1;1", "F;64;1;1"},               // 10 -> 510 -> 64
        {"55", "F;13;1", "F;71;1"},
        {"55", "F;12;1", "F;72;1"},
        {"55", "F;7;1", "F;73;1"},
        {"73", "F;11;1", "F;65;1"},
        {"73", "F;14;1", "F;69;1"},
        {"70", "F;6;3;1", "F;61;3;1"},                // otherwise the rules of 51 to 54
        {"80", "F;4;1;1", "F;54;1;1"},
        {"80", "F;13;1;1", "F;68;1;1"},
        {"81", "F;16;0;1;", "F;113;0;5;"},
        {"81", "F;16;0;3;", "F;113;0;2;"},
        {"81", "F;16;0;4;", "F;113;0;4;"},
        {"86", "F;10;1", "F;64;1"},
        {"75", "F;13;1", "F;67;1"},
        {"75", "F;8;1", "F;58;1"},
        {"75", "F;9;1", "F;9;1"},
        {"62", "F;1;0;1", "F;81;0;1"},
        {"62", "F;2;0;1", "F;80;0;1"},
        {"60", "F;6;2;1", "F;6;2;1"},                 // no rules for this family
        {"", "F;6;2;1", "F;6;2;1"},
    };
    // A failing row does not stop the loop; the family and line printed with it tell which row it
    // was.
    for (const Rewrite &c : cases) {
        EXPECT_EQ(RewriteFunctionCode(QString::fromLatin1(c.line), QString::fromLatin1(c.family)),
                  QString::fromLatin1(c.stored))
            << c.family << " " << c.line;
    }
}

// Expected titles are put together from the same text keys, so they test the composition and not
// the English wording. A code or subcode without a title gives an empty string.
TEST(FunctionDisplayName, TitlesFromTextsAndFixedParts)
{
    // Loaded first, since both sides of the comparisons look up their texts in it.
    SetLanguageFile(QStringLiteral(KALIVANT_LANGUAGE_FOLDER "/English.ini"));
    EXPECT_EQ(FunctionDisplayName(40, 2), QStringLiteral("Rpe (rcd)"));
    EXPECT_EQ(FunctionDisplayName(52, 17), LangText(QStringLiteral("text304")) + QStringLiteral(" dU"));
    EXPECT_EQ(FunctionDisplayName(55, 5), LangText(QStringLiteral("Funct_ISO_PV")));
    EXPECT_EQ(FunctionDisplayName(55, 12), LangText(QStringLiteral("Funct_R-ISO")));
    // Two blanks stand before the 3 and one after it; both belong to the title.
    EXPECT_EQ(FunctionDisplayName(67, 2),
              LangText(QStringLiteral("Funct_UIf")) + QStringLiteral("  3 ") + LangText(QStringLiteral("Phase_15")));
    EXPECT_EQ(FunctionDisplayName(201, 0), LangText(QStringLiteral("Funct_VOLTAGE")) + QStringLiteral(" TRMS"));
    EXPECT_TRUE(FunctionDisplayName(54, 5).isEmpty());
    EXPECT_TRUE(FunctionDisplayName(73, 1).isEmpty());
    EXPECT_TRUE(FunctionDisplayName(99, 0).isEmpty());
}

TEST(StructureTypeMap, BothDirections)
{
    EXPECT_EQ(InstrTypeToItemType(1), QStringLiteral("1"));
    EXPECT_EQ(InstrTypeToItemType(22), QStringLiteral("14"));
    EXPECT_EQ(InstrTypeToItemType(7), QStringLiteral("42"));
    // Instrument types outside the table fall back to item type 22 instead of an empty text.
    for (int unlisted : {0, 15, 18, 33, 99})
        EXPECT_EQ(InstrTypeToItemType(unlisted), QStringLiteral("22")) << unlisted;
    // A marker value shows that the reverse map leaves its output alone for an unlisted type. This
    // call must come first, because the next one overwrites the marker.
    QString number = QStringLiteral("keep");
    ItemTypeToInstrType(32, number);
    EXPECT_EQ(number, QStringLiteral("keep"));
    ItemTypeToInstrType(17, number);
    EXPECT_EQ(number, QStringLiteral("21"));
}
