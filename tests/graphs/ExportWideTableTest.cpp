/*
 * Writes small in-memory documents through WideResultTable::Write and checks the decoded output,
 * either as the full text or cell by cell under a header. A test registers prepared lines by name,
 * adds measurements that store those names, then calls write(), which hands the writer a decoder
 * bound to the prepared lines. Row 0 of the parsed table is the header and the stored lines follow
 * as rows in the order they were added. An absent column and an empty cell are different results
 * here, and the tests tell them apart on purpose.
 */
#include "ExportTestSupport.h"

#include "graphs/export/WideResultTable.h"
#include "platform/CodePage.h"

#include <QBuffer>
#include <QHash>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Fill = std::function<void(TResultsData &)>;

// Stands in for the decoder: each stored line names a prepared result. Like the
// real decoder it writes only its own record and leaves the others alone.
class PreparedLines
{
public:
    // The line text is the key, so adding the same text again replaces the earlier entry, while
    // one entry can serve any number of stored lines.
    void add(const QString &line, const QString &code, Fill fill) { m_lines.insert(line, {code, std::move(fill)}); }

    // The returned function keeps a pointer to this object, so the object must outlive the Write
    // call. The lookup happens when a line is decoded, not when the function is made.
    WideResultTable::LineDecoder decoder()
    {
        return [this](TResultsContext &context, const QString &line, qint32, TStructItemData *) {
            const auto found = m_lines.constFind(line);
            // ASSERT_NE returns from the lambda on failure, so an unregistered line is reported by
            // name and the end iterator is never dereferenced.
            ASSERT_NE(found, m_lines.constEnd()) << line.toStdString();
            context.ResultsData.Code = found->first;
            // Nothing is cleared before the fill. Values of an earlier line stay in the context
            // when the same one is passed again, and the writer has to choose by the code set
            // above.
            found->second(context.ResultsData);
        };
    }

private:
    // Line text to the pair of function code and fill.
    QHash<QString, std::pair<QString, Fill>> m_lines;
};

// The written table as rows of cells; the separator after the last cell gives an empty last cell.
struct Table
{
    QString text;
    QList<QStringList> rows;

    // Gives -1 both for a table without rows and for an absent header. The match is on the whole
    // header text, including the double blank between group and column.
    int column(const QString &header) const { return rows.isEmpty() ? -1 : rows[0].indexOf(header); }
    QString cell(int row, const QString &header) const
    {
        // A missing column yields a marker text instead of an empty string, so a comparison with
        // "" fails when the column is absent. A row or cell past the end does read as an empty
        // string, because value() returns a default.
        const int at = column(header);
        return at < 0 ? QStringLiteral("<no column %1>").arg(header) : rows.value(row).value(at);
    }
};

class WideTableTest : public ::testing::Test
{
protected:
    void SetUp() override { ExportTest::UseEnglishTexts(); }

    // Uses the fixture's own document and lines; a negative count means the count the document
    // keeps itself.
    Table write(int numberedItems = -1) { return write(doc, lines, numberedItems); }

    // Static and with explicit arguments, so that a test looping over cases can give each case its
    // own document and lines.
    static Table write(ExportTest::FuseDocument &doc, PreparedLines &lines, int numberedItems = -1)
    {
        WideResultTable::Options options;
        // Only a negative argument falls back to doc.numbered; 0 is passed on as a real count of
        // zero.
        options.numberedItemCount = numberedItems < 0 ? doc.numbered : numberedItems;
        options.decode = lines.decoder();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // EXPECT and not ASSERT, because ASSERT macros can only be used in functions returning
        // void and this one returns the table.
        EXPECT_EQ(WideResultTable::Write(doc.document, buffer, options), QString());
        Table table;
        table.text = CodePage::decode(buffer.data());
        // The break after the last line would give an empty part, which is skipped, so empty
        // output has no rows. Tabs are split without skipping, which keeps empty cells and their
        // positions.
        for (const QString &line : table.text.split("\r\n", Qt::SkipEmptyParts))
            table.rows << line.split('\t');
        return table;
    }

    ExportTest::FuseDocument doc;
    PreparedLines lines;
};

// A line with a value is stored, yet a count of 0 must suppress even the header row.
TEST_F(WideTableTest, NothingNumberedLeavesTheFileEmpty)
{
    lines.add("V", "51", [](TResultsData &d) { d.Funct_VOLT.Uln.Value = "230"; });
    doc.addMeasurement(doc.fuse, {"V"});
    EXPECT_TRUE(write(0).text.isEmpty());
}

// The fills set no values, so only the path and date columns remain and the whole text can be
// compared.
TEST_F(WideTableTest, RowsCarryPathAndDateAndEveryLineEndsWithTheSeparator)
{
    lines.add("A", "99", [](TResultsData &) {});
    lines.add("B", "99", [](TResultsData &) {});
    // Line "A" is stored twice in one measurement and must give two rows: three rows here and one
    // from the next measurement.
    doc.addMeasurement(doc.fuse, {"A", "B", "A"});
    doc.addMeasurement(doc.object->parentItem(), {"B"}, "01.01.2020 08:00");  // directly below the top item
    // The tab in the name would open an extra header column; the expected text has a blank in its
    // place.
    doc.document.InstrumentData.InstrName = "Tester\tV1.2";

    const Table table = write();
    // Dots turn into commas in the data rows, in the path as well as in the date, while the header
    // keeps "V1.2". The measurement directly below the top item has an empty path cell.
    EXPECT_EQ(table.text.toStdString(),
              "Tester V1.2?MI 3.1?0815\tDate/Time\t\r\n"
              "Object 1\\Block 2,1\\Fuse 3\t12,03,2010 10:15\t\r\n"
              "Object 1\\Block 2,1\\Fuse 3\t12,03,2010 10:15\t\r\n"
              "Object 1\\Block 2,1\\Fuse 3\t12,03,2010 10:15\t\r\n"
              "\t01,01,2020 08:00\t\r\n");
}

TEST_F(WideTableTest, InsulationSubFunctionsFillTheirOwnGroups)
{
    lines.add("pv", "55", [](TResultsData &d) {
        // Both Rln and R are set with different numbers, so the expected "1,5" proves that the PV
        // column takes Rln and not the 7 in R.
        d.Funct_ISO.SubFunction = 24;
        d.Funct_ISO.Rln = {"1.5", "MOhm"};
        d.Funct_ISO.R = {"7", "MOhm"};
    });
    lines.add("l1n", "55", [](TResultsData &d) {
        d.Funct_ISO.SubFunction = 14;
        // Written in base units: 0.5 GOhm becomes 0.5 × 10^9 = 500000000.
        d.Funct_ISO.R = {"0.5", "GOhm"};
    });
    doc.addMeasurement(doc.fuse, {"pv", "l1n"});

    const Table table = write();
    const QString pvR = "Insulation PV  R [MOhm]";
    const QString l1n = "Insulation resistance  R L1N [MOhm]";
    EXPECT_EQ(table.cell(1, pvR), "1,5");
    EXPECT_EQ(table.cell(1, l1n), "");
    EXPECT_EQ(table.cell(2, pvR), "");
    EXPECT_EQ(table.cell(2, l1n), "500000000");
    // Neither line is a plain R result of the ordinary tests, and no line has PV- or PV+.
    EXPECT_EQ(table.column("Insulation resistance  R [MOhm]"), -1);
    // A column no line fills is left out of the table altogether, hence -1 and not an empty cell.
    EXPECT_EQ(table.column("Insulation PV-  R [MOhm]"), -1);
}

TEST_F(WideTableTest, PlainInsulationResistanceNeedsCodeByteThreeOne)
{
    // The plain R column: value 4 of a line that is no per-conductor test and whose code byte 3 is 1.
    struct Case
    {
        const char *name;
        int subFunction;
        quint8 codeByte3;
        QString cell;  // empty: no such column
    };
    // The last case has the right code byte but a per-conductor subfunction, so it shows that both
    // conditions are needed.
    const Case cases[] = {
        {"code byte 3 is 1", 0, 1, "3,3"},
        {"code byte 3 is 0", 0, 0, ""},
        {"code byte 3 is 2", 0, 2, ""},
        {"per-conductor test", 14, 1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // These hide the fixture's members. A shared document would keep the measurements of
        // earlier cases, and the column found in the first case would then appear in the later
        // ones too.
        ExportTest::FuseDocument doc;
        PreparedLines lines;
        // Capturing the case by reference is enough, since the fill runs inside write() within the
        // same pass of the loop.
        lines.add("iso", "55", [&c](TResultsData &d) {
            d.Funct_ISO.SubFunction = c.subFunction;
            d.Funct_ISO.Mode = c.codeByte3;
            d.Funct_ISO.Rln = {"1.5", "MOhm"};
            d.Funct_ISO.R = {"3.3", "MOhm"};
        });
        doc.addMeasurement(doc.fuse, {"iso"});
        const Table table = write(doc, lines);
        const QString plainR = "Insulation resistance  R [MOhm]";
        if (c.cell.isEmpty())
            EXPECT_EQ(table.column(plainR), -1);
        else
            EXPECT_EQ(table.cell(1, plainR), c.cell);
    }
}

// SubFunction 0 is the plain test, 7 the L2/PE test and 4 the one with RCD. Each line has its own
// Z value, so a cell shows which line it came from.
TEST_F(WideTableTest, LoopPhaseLineFillsItsPhaseAndTheGroupColumnOnly)
{
    lines.add("plain", "53", [](TResultsData &d) { d.Funct_ZLOOP.SubFunction = 0; d.Funct_ZLOOP.Z.Value = "0.40"; });
    lines.add("L2", "53", [](TResultsData &d) { d.Funct_ZLOOP.SubFunction = 7; d.Funct_ZLOOP.Z.Value = "0.52"; });
    lines.add("rcd", "53", [](TResultsData &d) {
        d.Funct_ZLOOP.SubFunction = 4;
        d.Funct_ZLOOP.Z.Value = "0.61";
        d.Funct_ZLOOP.Isc = {"0.4", "kA"};
    });
    doc.addMeasurement(doc.fuse, {"plain", "L2", "rcd"});

    const Table table = write();
    EXPECT_EQ(table.cell(2, "Loop impedance  L2/PE Z [Ohm]"), "0,52");
    // The phase value appears twice in its row: once under L2/PE and once in the column common to
    // the group.
    EXPECT_EQ(table.cell(2, "Loop impedance  Z [Ohm]"), "0,52");
    EXPECT_EQ(table.cell(2, "Zs (rcd)  Z [Ohm]"), "");
    EXPECT_EQ(table.cell(3, "Zs (rcd)  Z [Ohm]"), "0,61");
    EXPECT_EQ(table.cell(3, "Zs (rcd)  Isc [A]"), "400");   // in base units with RCD
    // Expecting "" requires this column to exist, although the only Isc value belongs to the RCD
    // group. It guards against that value leaking into the neighbouring group.
    EXPECT_EQ(table.cell(3, "Loop impedance  Isc [A]"), "");
    EXPECT_EQ(table.column("Loop impedance  L1/PE Z [Ohm]"), -1);
}

// The second fill leaves Uln untouched, so 230 can still be in the record when the second row is
// written. The row must take its cells by function code and not by whatever is filled.
TEST_F(WideTableTest, RowOfAnotherFunctionShowsNothingOfTheLineBefore)
{
    lines.add("volt", "51", [](TResultsData &d) { d.Funct_VOLT.Uln.Value = "230"; });
    lines.add("lux", "13", [](TResultsData &d) { d.Funct_SENSOR.E.Value = "500"; });
    doc.addMeasurement(doc.fuse, {"volt", "lux"});

    const Table table = write();
    EXPECT_EQ(table.cell(1, "Voltage  Uln [V]"), "230");
    EXPECT_EQ(table.cell(2, "Voltage  Uln [V]"), "");
    EXPECT_EQ(table.cell(2, "Illuminance  E [lx]"), "500");
}

TEST_F(WideTableTest, HarmonicColumnsHoldTheLargestCountOfThePass)
{
    // The inner lambda copies the count, because it is stored and runs long after this call has
    // returned.
    auto harmonics = [](int count) {
        return [count](TResultsData &d) {
            d.Funct_POWER.SubFunction = 2;
            for (int i = 0; i < count; ++i)
                d.Funct_POWER.Harmonics.append(THarmonic_Piont{{QString::number(i + 1), "V"}, {"0.5", "A"}});
            // The count is held as text beside the list, so both have to be set to agree.
            d.Funct_POWER.HarmonicCount = QString::number(count);
        };
    };
    lines.add("h40", "65", harmonics(40));
    lines.add("h25", "65", harmonics(25));
    doc.addMeasurement(doc.fuse, {"h40", "h25"});

    const Table table = write();
    // filter() matches part of the header, so this counts every Uh column whatever its index.
    EXPECT_EQ(table.rows[0].filter("Harmonics  Uh").size(), 40);
    EXPECT_EQ(table.rows[0].filter("Harmonics  Ih").size(), 40);
    // Column indexes start at 0 while the values start at 1: Uh39 holds "40" and Uh24 holds "25".
    // The line with 25 harmonics is therefore empty from Uh25 on.
    EXPECT_EQ(table.cell(1, "Harmonics  Uh39 [V]"), "40");
    EXPECT_EQ(table.cell(2, "Harmonics  Uh24 [V]"), "25");
    EXPECT_EQ(table.cell(2, "Harmonics  Uh25 [V]"), "");
    EXPECT_EQ(table.cell(2, "Harmonics  Ih0 [A]"), "0,5");
    // The shorter line must be padded to the full width, or the cells after it would slide under
    // the wrong headers.
    for (const QStringList &row : table.rows)
        EXPECT_EQ(row.size(), table.rows[0].size());
}

TEST_F(WideTableTest, ScopeSamplesAndPowerModes)
{
    lines.add("power", "65", [](TResultsData &d) {
        d.Funct_POWER.SubFunction = 0;
        d.Funct_POWER.P.Value = "1.2k";
        d.Funct_POWER.S.Value = "1.3k";
        d.Funct_POWER.THD_U.Value = "3.1%";
    });
    lines.add("scope", "65", [](TResultsData &d) {
        d.Funct_POWER.SubFunction = 3;
        for (const char *u : {"230.1", "229.8", "230.4"})
            d.Funct_POWER.Scope.append(TScope_Piont{{u, "V"}, {"1", "A"}});
        d.Funct_POWER.ScopeCount = "3";
    });
    doc.addMeasurement(doc.fuse, {"power", "scope"});

    const Table table = write();
    EXPECT_EQ(table.cell(1, "Power  P [W]"), "1,2k");
    // The percent sign is dropped because the header names the unit, whereas the multiplier letter
    // in "1,2k" is kept.
    EXPECT_EQ(table.cell(1, "Power  THD_U [%]"), "3,1");
    // Looks for a header with commas and expects the missing-column marker, of which "<no" are the
    // first three characters.
    EXPECT_EQ(table.cell(2, "Waveform  (U1 ,,, Un) [V]").left(3), "<no");  // the header keeps its dots
    // All samples of a waveform share one cell, each followed by a separator, including the last.
    EXPECT_EQ(table.cell(2, "Waveform  (U1 ... Un) [V]"), "230,1?229,8?230,4?");
    EXPECT_EQ(table.cell(1, "Waveform  (U1 ... Un) [V]"), "");
}

TEST_F(WideTableTest, TabAndLineBreaksInsideACellBecomeBlanks)
{
    lines.add("pv", "66", [](TResultsData &d) {
        d.Funct_SOLAR.SubFunction = 0;
        // Each character is replaced on its own: the tab gives one blank, the CR and LF pair gives
        // two.
        d.Funct_SOLAR.Module = "Mod\tX\r\nLine";
        d.Funct_SOLAR.Pstc = {"0.32", "kW"};
    });
    doc.fuse->itemData().Name = "Fuse\n3";
    doc.addMeasurement(doc.fuse, {"pv"});

    const Table table = write();
    // Header and one result. A line break left inside a cell would split the row and give a third.
    ASSERT_EQ(table.rows.size(), 2);
    EXPECT_EQ(table.cell(1, "Module  Name"), "Mod X  Line");
    EXPECT_EQ(table.cell(1, "PV panel  Pstc [W]"), "320");
    EXPECT_EQ(table.rows[1].value(0), "Object 1\\Block 2,1\\Fuse 3");
}

}
