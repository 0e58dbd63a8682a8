/*
 * Checks which variant name the suffix of a firmware version gives, for the main and the child
 * target, and when that name replaces the one an identity already has.
 */
#include "DocumentTestSupport.h"

#include "common/InstrumentData.h"
#include "document/FirmwareVariants.h"

namespace {

TEST(FirmwareVariants, SuffixTable)
{
    struct Case
    {
        const char *version;
        const char *main;
        const char *child;
    };
    // Upper and lower case matter: "Orn" and "ORN" give different names and "orn" gives none.
    // "OR1" has a name for the main target only.
    const Case cases[] = {
        {"3.12-J", "JO", "JO"},         {"3.12-Jx", "JO", "JO"},   {"3.12-J3", "JO", "JO"},
        {"3.12-J3b", "JO", "JO"},       {"3.12-J5", "", ""},       {"1.0-Orn", "Orn", "Orn"},
        {"1.0-ORN", "ORN", "ORN"},      {"1.0-orn", "", ""},       {"2.0-OR1", "TALVORINE", ""},
        {"2.0-OR12", "", ""},           {"4.1-QL2", "QUILLAN", "QUILLAN"}, {"5.0 RY  ", "BRISKOLD", "BRISKOLD"},
        {"5.0 RY ", "BRISKOLD", "BRISKOLD"}, {"5.0 RYa  ", "BRISKOLD", "BRISKOLD"}, {"1-VELQ", "VELQ", "VELQ"},
        {"1-W4z", "WELDONIAN", "WELDONIAN"}, {"", "", ""},
    };
    for (const Case &c : cases) {
        const QString version = QLatin1String(c.version);
        EXPECT_EQ(VariantNameForVersion(version, VariantTarget::Main), QLatin1String(c.main)) << c.version;
        EXPECT_EQ(VariantNameForVersion(version, VariantTarget::Child), QLatin1String(c.child)) << c.version;
    }
    TInstrumentData identity;
    identity.VariantName = QStringLiteral("OLD");
    // With "MAIN" a version without a known suffix clears the old name. With "OTHER" the old name
    // stays, although "-J" is a suffix the table knows.
    ApplyVariantSuffix(QStringLiteral("9.9"), QStringLiteral("MAIN"), identity);
    EXPECT_TRUE(identity.VariantName.isEmpty());
    identity.VariantName = QStringLiteral("KEPT");
    ApplyVariantSuffix(QStringLiteral("1-J"), QStringLiteral("OTHER"), identity);
    EXPECT_EQ(identity.VariantName, QStringLiteral("KEPT"));
}

}
