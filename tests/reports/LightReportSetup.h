#pragma once

#include "reports/Header.h"
#include "reports/LightReportFixture.h"
#include "reports/Report.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

// Switches the language texts before the report windows take their captions.
struct LanguageChoice
{
    explicit LanguageChoice(const QString &languageFile)
    {
        if (!languageFile.isEmpty())
            UseLanguageTexts(languageFile);
    }
};

// The light report of a fixture document, with its header dialog holding two comment lines.
struct LightReportSetup
{
    explicit LightReportSetup(int measurements, int level = 0, const QString &languageFile = QString())
        : fixture(measurements, level), language(languageFile), header(&report)
    {
        header.memComments->setPlainText(QStringLiteral("All sockets tested.\nNext inspection in 2029."));
        EXPECT_TRUE(report.bindDocument(fixture.document));
    }

    LightReportFixture fixture;
    LanguageChoice language;
    TfrmReport report;
    TfrmHeader header;
};
