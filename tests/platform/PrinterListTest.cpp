/*
 * Swaps the system's printer list for made-up ones to check that "PDF" comes last and can be
 * switched off.
 */
#include "platform/PrinterList.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

TEST(PrinterList, ThePdfPrinterIsAlwaysThere)
{
    PrinterList::setSystemPrintersForTests([] { return QStringList(); });
    EXPECT_EQ(PrinterList::printerNames(), QStringList({"PDF"}));
    EXPECT_TRUE(PrinterList::anyPrinterInstalled());

    PrinterList::setSystemPrintersForTests([] { return QStringList({"Office"}); });
    EXPECT_EQ(PrinterList::printerNames(), QStringList({"Office", "PDF"}));

    // Null brings back the machine's own printers, which differ, so only the last name is checked.
    PrinterList::setSystemPrintersForTests(nullptr);
    EXPECT_EQ(PrinterList::printerNames().last(), "PDF");
}

TEST(PrinterList, TestsCanSimulateNoPrinterAtAll)
{
    PrinterList::setSystemPrintersForTests([] { return QStringList(); }, false);
    EXPECT_TRUE(PrinterList::printerNames().isEmpty());
    EXPECT_FALSE(PrinterList::anyPrinterInstalled());
    // The replacement is static and would otherwise reach later tests.
    PrinterList::setSystemPrintersForTests(nullptr);
    EXPECT_TRUE(PrinterList::anyPrinterInstalled());
}
