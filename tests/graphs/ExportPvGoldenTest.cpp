#include "ExportTestSupport.h"

#include "graphs/export/WideResultTable.h"
#include "platform/CodePage.h"
#include "results/decode/DecodeResultRecord.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An I-U curve line with its module block and two curve points.
const char *const CurveLine =
    "F;66;5;1;46;45;9.4;9.2;37;36;8.8;8.6;330;310;1;1;950;45;Mod\tX;330;1;45;37.5;8.8;9.4;46.2;5.5m;-0.3;-0.4;"
    "0.5;1;2;1;200;10;2;2;30;150;1;0.5;#S272#S272#S272;12;1.1;1.2;1.5k;90;#S272#S272#S272#S272;0.2k;";
// A panel measurement with its environment and module block.
const char *const PanelLine =
    "F;66;1;1;40;8;320;38;7.5;285;330;15.2;300;14.5;1;1;950;45;Mod\tX;330;1;45;37.5;8.8;9.4;46.2;5.5m;-0.3;-0.4;"
    "0.5;1;2;1;200;10;2;";

// Through the real decoder: the table the analysis workbook reads.
QByteArray CurveAndPanelTable()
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
    EXPECT_EQ(WideResultTable::WriteFile(doc.document, path, options), QString());
    QFile written(path);
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

TEST(ExportPvGolden, CurveAndPanelMeasurements)
{
    EXPECT_EQ(CurveAndPanelTable().toStdString(), ExportTest::fixtureBytes("exports/IV_Analyse.txt").toStdString());
}

// A few cells of each group, worked out from the two lines by hand.
TEST(ExportPvGolden, CellsOfEveryGroup)
{
    QList<QStringList> rows;
    for (const QString &line : CodePage::decode(CurveAndPanelTable()).split("\r\n", Qt::SkipEmptyParts))
        rows.append(line.split('\t'));
    ASSERT_EQ(rows.size(), 3);
    auto cell = [&](int row, const QString &header) {
        const qsizetype at = rows[0].indexOf(header);
        return at < 0 ? QStringLiteral("<no column %1>").arg(header) : rows[row].value(at);
    };
    struct Case
    {
        const char *header;
        const char *curveRow;
        const char *panelRow;
    };
    const Case cases[] = {
        // Panel fields 5 to 14.
        {"PV panel  Pstc [W]", "", "320"},
        {"PV panel  Pmeas [W]", "", "285"},
        {"PV panel  Pstc_efi [%]", "", "15,2"},  // only a trailing "%" is dropped, never a digit
        // I-U curve fields 5 to 14: Uoc_stc, Uoc_meas, Isc_stc, Isc_meas, Umpp_stc, Umpp_meas, ...
        {"I-U curve  Uoc_stc [V]", "46", ""},
        {"I-U curve  Isc_stc [A]", "9,4", ""},
        {"I-U curve  Umpp_meas [V]", "36", ""},
        {"I-U curve  Pmpp_meas [W]", "310", ""},
        // Two curve points: P 1.5k and 90 in W; a filler Pstc counts as 0.
        {"I-U curve  Graph P [W]", "1500?90?", ""},
        {"I-U curve  Graph Istc [A]", "1,1?1,2?", ""},
        {"I-U curve  Graph Pstc [W]", "0?200?", ""},
        // The environment and module blocks of both lines; a TAB in the name becomes a blank.
        {"Environment  Irr [W/m2]", "950", "950"},
        {"Module  Name", "Mod X", "Mod X"},
        {"Module  Pmax [W]", "330", "330"},
        {"Module  Isc [A]", "9,4", "9,4"},
        {"Module  alfa [mA/\u00b0C]", "5,5", "5,5"},
        {"Mod.Ser.", "10", "10"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(cell(1, QString::fromUtf8(c.header)), QString::fromUtf8(c.curveRow)) << c.header;
        EXPECT_EQ(cell(2, QString::fromUtf8(c.header)), QString::fromUtf8(c.panelRow)) << c.header;
    }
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
