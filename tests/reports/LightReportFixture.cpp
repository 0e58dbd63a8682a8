/*
 * Builds a small document in memory, one object with one block of results, and offers it to the
 * report code as its host. Each result starts as a stored line that goes through the decoder and
 * the mark-up writer; the table is numbered once the tree is complete. The constructor sets the
 * English texts, so a test that wants another language must choose it after constructing the
 * fixture.
 */
#include "reports/LightReportFixture.h"

#include "common/LangText.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Stored result lines of a few installation tests.
const QStringList StoredLines = {
    QStringLiteral("F;3;1;2;0.12;0.11;0.13;2.0;"),
    QStringLiteral("F;2;1;1;500;>999;"),
    QStringLiteral("F;3;0;1;0.45;0.5;0.4;2.0;"),
};

}

void UseEnglishTexts()
{
    UseLanguageTexts(QStringLiteral("English.ini"));
}

// The first candidate that exists wins; with neither present, SetLanguageFile is not called.
void UseLanguageTexts(const QString &fileName)
{
    // The source tree's file beside the fixtures, else the copy in the build
    // tree (the folder tests run in under ctest).
    const QStringList candidates = {
        QDir(TestEnvironment::fixturesFolder()).filePath(QStringLiteral("../../resources/") + fileName),
        QDir::current().filePath(QStringLiteral("resources/") + fileName),
    };
    for (const QString &path : candidates)
        if (QFileInfo::exists(path)) {
            SetLanguageFile(QFileInfo(path).absoluteFilePath());
            return;
        }
}

// The table refers to document, which the class declares before it, so document is constructed
// first and destroyed last. Keep that order.
LightReportFixture::LightReportFixture(int measurements, int level)
    : table(std::make_unique<ResultsTable>(document)), level(level)
{
    UseEnglishTexts();
    SetReportHost(this);
    TStructItemData rootData;
    rootData.Type = itRoot;
    rootData.Name = QStringLiteral("All items");
    StructTreeItem *root = document.tlTreeList.addTopLevel(rootData, 0);
    TStructItemData objectData;
    objectData.Type = itObject;
    objectData.Name = QStringLiteral("Object1");
    StructTreeItem *object = document.tlTreeList.addChild(root, objectData, 9);
    TStructItemData blockData;
    blockData.Type = itBlock;
    blockData.Name = QStringLiteral("Block1");
    StructTreeItem *block = document.tlTreeList.addChild(object, blockData, 10);
    for (int i = 1; i <= measurements; ++i) {
        TStructItemData data;
        data.Type = itResult;
        data.Name = QStringLiteral("Measurement %1").arg(i);
        // Minutes wrap at 60 and keep two digits: result 1 gets 10:01, result 60 gets 10:00.
        data.ResText << QStringLiteral("X#PD01.02.2024  10:%1").arg(i % 60, 2, 10, QLatin1Char('0'));
        // Results 1, 2 and 3 take the lines at indexes 1, 2 and 0, then the cycle repeats.
        data.FP_String << StoredLines.at(i % StoredLines.size());
        for (const QString &line : std::as_const(data.FP_String)) {
            // Decoding has to come first, as the mark-up is written from the same data.
            services.decodeResultRecord(document, line, data.ProtVer, data);
            services.writeResultMarkup(document, data);
        }
        document.tlTreeList.addChild(block, data, 23);
    }
    document.InstrumentData.InstrName = QStringLiteral("Tessa XA");
    document.InstrumentData.Model = QStringLiteral("VQ 2731");
    document.InstrumentData.SerialNumber = QStringLiteral("12345678");
    document.InstrumentData.FirmData = QStringLiteral("Firma B.V.");
    document.OperatorData.Operator1 = QStringLiteral("Jan Jansen");
    document.OperatorData.Operator2 = QStringLiteral("Installatiebedrijf Noord");
    document.OperatorData.Operator3 = QStringLiteral("Third operator line");
    document.OperatorData.TestSite1 = QStringLiteral("School De Linde");
    document.OperatorData.TestSite2 = QStringLiteral("Lindelaan 4, Assen");
    document.OperatorData.TestSite3 = QStringLiteral("Third site line");
    document.OperatorData.Footer = QStringLiteral("Checked by J. Jansen");
    renumber();
}

// Withdraws the pointer registered in the constructor, which would otherwise dangle.
LightReportFixture::~LightReportFixture()
{
    SetReportHost(nullptr);
}

// Must run again after an item's ResText changes, before the report is bound to the document,
// because the rows depend on those lines and on the level.
void LightReportFixture::renumber()
{
    table->Renumber(document.tlTreeList.root(), level);
}

void LightReportFixture::useLongHeaderTexts()
{
    TOperatorData &texts = document.OperatorData;
    // W and M are among the widest letters of a proportional font, so these strings strain the
    // width more than ordinary text of equal length.
    texts.Operator1 = QString(36, QLatin1Char('W'));
    texts.TestSite1 = QString(36, QLatin1Char('M'));
    texts.Operator2 = QStringLiteral("Installatie- en Elektrotechnisch Bureau Noord");
    texts.TestSite2 = QString(45, QLatin1Char('W'));
    texts.Operator3 = QString(45, QLatin1Char('M'));
    texts.TestSite3 = QStringLiteral("Bedrijventerrein De Lange Akkers, Hal 12-14");
    document.InstrumentData.InstrName = QStringLiteral("Installation tester MultiFunction Professional");
    document.InstrumentData.Model = QStringLiteral("VQ 2731 Extended Edition WWWWWWWW");
    document.InstrumentData.SerialNumber = QStringLiteral("SN-0000-1111-2222-3333-4444");
    document.InstrumentData.FirmData = QStringLiteral("Elektro Vermeulen_Dorpsstraat 12");
}
