#include "common/CrSeparatedLines.h"

#include <gtest/gtest.h>

// Each line break of whatever kind becomes one blank, so a text shows as wide
// on one line as it prints; a text without breaks stays as it is.
TEST(CrSeparatedLines, OneLineFormSeparatesTheLinesByOneBlank)
{
    const struct
    {
        const char *what;
        QString text;
        QString oneLine;
    } cases[] = {
        {"CR", QStringLiteral("Elektro BV\rKade 5\rAsten"), QStringLiteral("Elektro BV Kade 5 Asten")},
        {"CR LF", QStringLiteral("Elektro BV\r\nKade 5"), QStringLiteral("Elektro BV Kade 5")},
        {"LF", QStringLiteral("Elektro BV\nKade 5"), QStringLiteral("Elektro BV Kade 5")},
        {"an empty line between", QStringLiteral("Elektro BV\r\rKade 5"), QStringLiteral("Elektro BV  Kade 5")},
        {"no break", QStringLiteral("Elektro BV"), QStringLiteral("Elektro BV")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LinesOnOneLine(c.text).toStdString(), c.oneLine.toStdString()) << c.what;
}
