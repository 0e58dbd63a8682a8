#include "ExportTestSupport.h"

#include "graphs/export/WideResultTable.h"
#include "results/decode/DecodeResultRecord.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An I-U curve line with its module block and two curve points.
const char *const CurveLine =
    "F;66;5;1;46;45;9.4;9.2;37;36;8.8;8.6;330;310;1;1;950;45;ModX;330;1;45;37.5;8.8;9.4;46.2;5.5m;-0.3;-0.4;"
    "0.5;1;2;1;200;10;2;2;30;150;1;0.5;#S272#S272#S272;12;1.1;1.2;1.5k;90;#S272#S272#S272#S272;0.2k;";
// A panel measurement with its environment and module block.
const char *const PanelLine =
    "F;66;1;1;40;8;320;38;7.5;285;330;15.2;300;14.5;1;1;950;45;ModX;330;1;45;37.5;8.8;9.4;46.2;5.5m;-0.3;-0.4;"
    "0.5;1;2;1;200;10;2;";

// Through the real decoder: the table the analysis workbook reads, byte for byte.
TEST(ExportPvGolden, CurveAndPanelMeasurements)
{
    ExportTest::UseEnglishTexts();
    ExportTest::FuseDocument doc;
    for (StructTreeItem *item : {doc.addMeasurement(doc.fuse, {CurveLine}),
                                 doc.addMeasurement(doc.fuse, {PanelLine}, "13.03.2010 11:20")}) {
        // As the document reader does: the curve of the item comes from decoding its lines.
        TResultsContext reading;
        DecodeResultRecord(reading, item->itemData().FP_String.first(), 1, &item->itemData());
    }

    QTemporaryDir folder;
    const QString path = folder.filePath("IV_Analyse.txt");
    WideResultTable::Options options;
    options.numberedItemCount = doc.numbered;
    ASSERT_EQ(WideResultTable::WriteFile(doc.document, path, options), QString());

    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), ExportTest::fixtureBytes("exports/IV_Analyse.txt").toStdString());
}

TEST(ExportPvGolden, UnwritableFileGivesTheReason)
{
    ExportTest::FuseDocument doc;
    QTemporaryDir folder;
    WideResultTable::Options options;
    const QString error = WideResultTable::WriteFile(doc.document, folder.filePath("missing/IV_Analyse.txt"), options);
    EXPECT_FALSE(error.isEmpty());
}

}
