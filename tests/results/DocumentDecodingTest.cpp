// Opening a document decodes every stored line through the result services,
// and content the decoder does not know is reported once per document.

#include "common/LangText.h"
#include "common/UserMessages.h"
#include "document/ChildForm.h"
#include "document/DocumentCommands.h"
#include "document/ItemStatus.h"
#include "document/StructureDocument.h"
#include "results/ResultServices.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The program's result services, noting the codes of the lines they decode.
class CountingResultServices : public ResultServices
{
public:
    void decodeResultRecord(StructureDocument &document, const QString &line, int protVer,
                            TStructItemData &item) override
    {
        ResultServices::decodeResultRecord(document, line, protVer, item);
        decodedLines << line;
    }

    QStringList decodedLines;
};

class DocumentDecoding : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetLanguageFile(QDir(TestEnvironment::fixturesFolder()).absoluteFilePath("../../resources/English.ini"));
        SetDocumentServices(&services, &services, nullptr, nullptr);
    }
    void TearDown() override { SetDocumentServices(nullptr, nullptr, nullptr, nullptr); }

    // Opens a copy of a fixture document the way the Open command does.
    std::unique_ptr<TfrmChildForm> open(const QString &fixture)
    {
        const QString path = dir.filePath(QFileInfo(fixture).fileName());
        QFile::copy(TestEnvironment::fixturesFolder() + '/' + fixture, path);
        return std::unique_ptr<TfrmChildForm>(DocumentCommands::FileOpenAccept(path));
    }

    QTemporaryDir dir;
    CountingResultServices services;
};

TEST_F(DocumentDecoding, UnknownCodesInADocumentGiveOneNotice)
{
    UserMessages::Recorder messages;
    const auto window = open("results/unknown_codes.TVX");
    ASSERT_TRUE(window) << messages.texts().join(" / ").toStdString();
    // Reading decodes every stored line of every item in order, unknown codes
    // included; the item status takes what those decodings gave.
    EXPECT_EQ(services.decodedLines.mid(0, 4), QStringList({"F;2;1;1;500;V;>999;MOhm;", "F;999;1;2;0.12;Ohm;",
                                                  "F;998;1;1;", "F;3;1;2;0.12;Ohm;"}));
    EXPECT_EQ(messages.texts(), QStringList({LangText("msgNewFunct_35")}));
    EXPECT_EQ(window->document().DataCorrupt, 0);
}

TEST_F(DocumentDecoding, KnownCodesGiveNoNotice)
{
    UserMessages::Recorder messages;
    const auto window = open("document/v3_basic.TVX");
    ASSERT_TRUE(window) << messages.texts().join(" / ").toStdString();
    EXPECT_EQ(services.decodedLines.mid(0, 2), QStringList({"F;2;1;1;500;V;>999;MOhm;", "F;3;1;2;0.12;Ohm;"}));
    EXPECT_EQ(messages.texts(), QStringList());
}

// The statuses after opening come from the decodings of the reading: evaluating
// them again decodes nothing, until an item's stored lines change.
TEST_F(DocumentDecoding, StatusesTakeTheVerdictsOfTheReading)
{
    UserMessages::Recorder messages;
    const auto window = open("document/v3_basic.TVX");
    ASSERT_TRUE(window);
    StructureDocument &document = window->document();
    StructTreeItem *measurement = nullptr;
    document.tlTreeList.forEachItem([&](StructTreeItem *item) {
        if (item->itemData().Name == QLatin1String("ISO 1"))
            measurement = item;
    });
    ASSERT_TRUE(measurement);
    // "F;2;1;1;..." first: field 4 = 1 is a failed insulation test, which decides.
    EXPECT_EQ(measurement->itemData().ItemStatus, isFail);

    services.decodedLines.clear();
    EvaluateItemStatuses(document);
    EXPECT_EQ(services.decodedLines, QStringList());
    EXPECT_EQ(measurement->itemData().ItemStatus, isFail);

    // Field 4 = 2: passed. The changed item alone is decoded again.
    measurement->itemData().FP_String = {"F;2;1;2;500;V;>999;MOhm;"};
    EvaluateItemStatuses(document);
    EXPECT_EQ(services.decodedLines, QStringList({"F;2;1;2;500;V;>999;MOhm;"}));
    EXPECT_EQ(measurement->itemData().ItemStatus, isPass);
}

}
