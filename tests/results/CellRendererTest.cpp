#include "results/markup/NumberedTexts.h"
#include "results/render/CellCanvas.h"
#include "results/render/ChartRows.h"
#include "results/render/ClipboardGrid.h"
#include "results/render/LineExtents.h"
#include "results/render/ResultCellRenderer.h"
#include "results/render/TextRows.h"
#include "common/LangText.h"
#include "common/Rounding.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

const QStringList HeaderRow = {
    "X#PC2", "X#PS1", "X#PVObject / Block#Cb#ARPASS", "X#PD01.02.2024  10:11",
};

const QStringList BlockRow = {
    "X#PC1",
    "X#PR#L1Insulation#Cb#AR#K000",
    "X#PR#L2Riso: >199.9MOhm",
    "X#PL#L3#K001: 500V",
    "X#PR#L2Type: #S305 x#S274",
    "X#PR#L2#S348 checked",
};

NumberedTexts texts()
{
    NumberedTexts table;
    table.load([](const QString &) { return QString(); });
    table.setText(0, QStringLiteral("PASS"));
    table.setText(1, QStringLiteral("Utest"));
    return table;
}

// Copies one table row the way the copy command does: both cells start at the same grid row.
void copyRow(ClipboardGrid &grid, const QStringList &lines, int row, int level, const NumberedTexts &table)
{
    grid.ClipRowStart = grid.ClipRowCount;
    for (int column = 0; column < 2; ++column) {
        grid.ClipRow = grid.ClipRowStart;
        CellRenderRequest request;
        request.target = CellTarget::ClipBrd;
        request.column = column;
        request.row = row;
        request.level = level;
        request.tableRowCount = 2;
        request.rowLines = lines;
        request.clip = &grid;
        request.texts = &table;
        CellCanvas canvas(nullptr, nullptr);
        DrawResultCell(request, canvas);
    }
}

struct ClipCase
{
    const char *name;
    int level;
    QString expected;
};

class ClipboardGolden : public ::testing::TestWithParam<ClipCase>
{
};

TEST_P(ClipboardGolden, HeaderAndBlockRows)
{
    const NumberedTexts table = texts();
    ClipboardGrid grid;
    copyRow(grid, HeaderRow, 1, GetParam().level, table);
    copyRow(grid, BlockRow, 2, GetParam().level, table);
    EXPECT_EQ(grid.joinedText().toStdString(), GetParam().expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ClipboardGolden,
    ::testing::Values(
        ClipCase{"Full", dlFull,
                 "1\tObject / Block      PASS\r\n"
                 "\t01.02.2024  10:11\r\n"
                 "\tInsulation      PASS\r\n"
                 "\t  Riso: >199.9MOhm\r\n"
                 "\t    Utest: 500V\r\n"
                 "\t  Type: AC x 1/2 180 x\r\n"
                 "\t    checked\r\n"},
        ClipCase{"Medium", dlMedium,
                 "1\tObject / Block      PASS\r\n"
                 "\t01.02.2024  10:11\r\n"
                 "\tInsulation      PASS\r\n"
                 "\t  Riso: >199.9MOhm\r\n"
                 "\t  Type: AC x 1/2 180 x\r\n"
                 "\t    checked\r\n"},
        ClipCase{"Low", dlLow,
                 "1\tObject / Block      PASS\r\n"
                 "\t01.02.2024  10:11\r\n"
                 "\tInsulation      PASS\r\n"}),
    [](const ::testing::TestParamInfo<ClipCase> &info) { return std::string(info.param.name); });

TEST(ClipboardJoin, OverlapRule)
{
    EXPECT_EQ(JoinClipboardText("Uln", "ln: 5"), QStringLiteral("Uln: 5"));
    EXPECT_EQ(JoinClipboardText("U: ", " 5"), QStringLiteral("U: 5"));
    EXPECT_EQ(JoinClipboardText("RCD F ", "AC"), QStringLiteral("RCD F C"));
    EXPECT_EQ(JoinClipboardText("", "abc"), QStringLiteral("abc"));
    EXPECT_EQ(JoinClipboardText("x", "yz"), QStringLiteral("xyz"));
}

TEST(ClipboardGrid, RowOutsideGridWritesNothing)
{
    ClipboardGrid grid;
    CellRenderRequest request;
    request.target = CellTarget::ClipBrd;
    request.column = 1;
    request.row = 5;
    request.gridRowCount = 3;
    request.rowLines = BlockRow;
    request.clip = &grid;
    CellCanvas canvas(nullptr, nullptr);
    DrawResultCell(request, canvas);
    EXPECT_EQ(grid.ClipRowCount, 0);
}

// Screen rendering: draw both cells of a header row and a block row into an image.
class ScreenCells : public ::testing::Test
{
protected:
    static constexpr int Col0 = 40;
    static constexpr int Width = 420;

    QImage render(const QStringList &lines, int row, int height, bool selected = false, int level = dlFull)
    {
        QImage image(Width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const NumberedTexts table = texts();
        for (int column = 0; column < 2; ++column) {
            CellRenderRequest request;
            request.target = CellTarget::Tabela;
            request.column = column;
            request.row = row;
            request.rect = column == 0 ? QRect(0, 0, Col0, height) : QRect(Col0, 0, Width - Col0, height);
            request.cellHeight = height;
            request.level = level;
            request.selected = selected;
            request.tableRowCount = 2;
            request.rowLines = lines;
            request.texts = &table;
            CellCanvas canvas(&painter, nullptr);
            DrawResultCell(request, canvas);
        }
        painter.end();
        image.save(QDir(TestEnvironment::outputFolder()).filePath(QStringLiteral("cell-row%1-level%2%3.png").arg(row).arg(level).arg(selected ? "-selected" : "")));
        return image;
    }

    static bool inkIn(const QImage &image, const QRect &area)
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) < 100)
                    return true;
        return false;
    }

    static int lastInkColumn(const QImage &image, int y0, int y1)
    {
        for (int x = image.width() - 1; x >= 0; --x)
            if (inkIn(image, QRect(x, y0, 1, y1 - y0)))
                return x;
        return -1;
    }
};

TEST_F(ScreenCells, HeaderRowBandsNumberPathAndRules)
{
    const QImage image = render(HeaderRow, 1, 40);
    EXPECT_EQ(QColor(image.pixel(5, 30)), ResultColors::band(2));
    EXPECT_EQ(QColor(image.pixel(Col0 + 300, 30)), ResultColors::band(2));
    CellCanvas measure(nullptr, nullptr);
    const int charW = measure.charWidth(), lineH = measure.lineHeight();
    EXPECT_TRUE(inkIn(image, QRect(Col0 / 2 - charW, 3, 2 * charW, lineH - 2)));           // the number, centred
    EXPECT_TRUE(inkIn(image, QRect(Col0 + charW, 3, 3 * charW, lineH - 2)));             // the path
    // Status text ends three character widths before the right edge.
    const int end = lastInkColumn(image, 3, lineH);
    EXPECT_LE(end, Width - 3 * charW);
    EXPECT_GE(end, Width - 4 * charW - 2);
    EXPECT_TRUE(inkIn(image, QRect(Col0 + charW, lineH + 3, 3 * charW, lineH - 2)));     // the date below
    // Header rows carry a rule along their top.
    EXPECT_EQ(qGray(image.pixel(Col0 + 200, 0)), 0);
}

TEST_F(ScreenCells, BlockRowIndentsAndPictures)
{
    CellCanvas measure(nullptr, nullptr);
    const int charW = measure.charWidth(), lineH = measure.lineHeight();
    const QImage image = render(BlockRow, 2, 6 * lineH + 10);
    EXPECT_EQ(QColor(image.pixel(5, 5)), ResultColors::firstColumn());
    EXPECT_EQ(QColor(image.pixel(Col0 + 300, lineH * 5)), ResultColors::band(1));
    const int x = Col0 + qRound(1.5 * charW);
    const int y0 = lineH / 6;
    // Level 1 at the margin, level 2 two widths in, level 3 four widths in.
    EXPECT_TRUE(inkIn(image, QRect(x, y0, charW, lineH)));
    EXPECT_FALSE(inkIn(image, QRect(x, y0 + lineH, 2 * charW - 1, lineH)));
    EXPECT_TRUE(inkIn(image, QRect(x + 2 * charW, y0 + lineH, charW, lineH)));
    EXPECT_FALSE(inkIn(image, QRect(x, y0 + 2 * lineH, 4 * charW - 1, lineH)));
    EXPECT_TRUE(inkIn(image, QRect(x + 4 * charW, y0 + 2 * lineH, charW, lineH)));
    // The answer box picture of the last line, scaled to the line height.
    EXPECT_TRUE(inkIn(image, QRect(x + 2 * charW, y0 + 4 * lineH, 3, lineH)));
    // The last table row gets a rule along its bottom.
    EXPECT_EQ(qGray(image.pixel(Col0 + 200, 6 * lineH + 9)), 0);
}

TEST_F(ScreenCells, SelectedCellsUseTheSelectionColour)
{
    const QImage image = render(BlockRow, 2, 100, true);
    EXPECT_EQ(QColor(image.pixel(5, 95)), ResultColors::selection());
    EXPECT_EQ(QColor(image.pixel(Col0 + 300, 95)), ResultColors::selection());
}

TEST_F(ScreenCells, LowHidesDeeperLevels)
{
    CellCanvas measure(nullptr, nullptr);
    const int lineH = measure.lineHeight();
    const QImage image = render(BlockRow, 2, 6 * lineH, false, dlLow);
    EXPECT_FALSE(inkIn(image, QRect(Col0 + 2, lineH + lineH / 6 + 1, 300, 3 * lineH)));
}

TEST(ChartRows, AxisEndsAndLenientNumbers)
{
    EXPECT_EQ(PvAxisEnd(std::array<double, 3>{25, 50, 100}, 30), 50);
    EXPECT_EQ(PvAxisEnd(std::array<double, 3>{25, 50, 100}, 50), 50);
    EXPECT_EQ(PvAxisEnd(std::array<double, 3>{25, 50, 100}, 1000), 25);
    EXPECT_EQ(WaveAxisEnd(std::array<double, 3>{50, 100, 150}, 0), 50);
    EXPECT_EQ(WaveAxisEnd(std::array<double, 3>{50, 100, 150}, 50), 100);
    EXPECT_EQ(WaveAxisEnd(std::array<double, 3>{50, 100, 150}, 150), 50);
    EXPECT_EQ(ChartNumber(">12,5"), 12.5);
    EXPECT_EQ(ChartNumber("x"), 0);
    EXPECT_EQ(ChartNumber(""), 0);
}

TEST(ChartRows, ChartsStayInsideTheirCell)
{
    // Data far beyond the axes, and malformed rule segments, must not draw outside the cell.
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CellCanvas canvas(&painter, nullptr);
    const QRect cell(0, 100, 600, 100);
    QString wave;
    for (int i = 0; i < 205; ++i)
        wave += QString::number(i % 2 ? 5000 : -5000) + ";";
    DrawChartRow("W", wave, canvas, cell, 0);
    DrawChartRow("U", "1e9;2;x;", canvas, cell, 0);
    DrawChartRow("M", "999999;1;2;", canvas, cell, 0);
    DrawRuleRow("0,0,40,0;1,x;;a,b,c,d;", canvas, cell);
    painter.end();
    for (int y : {0, 99, 200, 299})
        for (int x = 0; x < 600; ++x)
            ASSERT_EQ(image.pixel(x, y), QColor(Qt::white).rgb()) << x << "," << y;
}

}

namespace {

// The light report draws the same rows on a printer canvas: geometry follows
// the device's resolution and column 1 gets a rule along its left edge.
TEST(PrinterTarget, ScalesWithTheDeviceAndRulesColumnOne)
{
    QImage page(1200, 400, QImage::Format_RGB32);
    page.setDotsPerMeterX(11811);  // 300 dots per inch
    page.setDotsPerMeterY(11811);
    page.fill(Qt::white);
    QPainter painter(&page);
    CellCanvas canvas(&painter, nullptr);
    const int lineH = canvas.lineHeight();
    CellCanvas screen(nullptr, nullptr);
    EXPECT_GT(lineH, 2 * screen.lineHeight());

    const NumberedTexts table = texts();
    for (int column = 0; column < 2; ++column) {
        CellRenderRequest request;
        request.target = CellTarget::Printer;
        request.column = column;
        request.row = 2;
        request.rect = column == 0 ? QRect(0, 100, 150, 0) : QRect(150, 100, 1050, 0);
        request.cellHeight = 6 * lineH;
        request.tableRowCount = 5;
        request.gridRowCount = 1;  // the screen grid's size does not limit the printer
        request.rowLines = BlockRow;
        request.texts = &table;
        DrawResultCell(request, canvas);
    }
    painter.end();
    EXPECT_EQ(qGray(page.pixel(150, 100 + 3 * lineH)), 0);                    // rule left of column 1
    EXPECT_EQ(QColor(page.pixel(75, 100 + lineH)), ResultColors::firstColumn());
    bool ink = false;
    for (int x = 150; x < 600 && !ink; ++x)
        for (int y = 100; y < 100 + lineH && !ink; ++y)
            ink = qGray(page.pixel(x, y)) < 100 && x > 152;
    EXPECT_TRUE(ink);
}

}

// Where the light report may cut a row taller than a page: only between two of
// its lines in every column at once.
TEST(LineCuts, OnlyWhereEveryColumnIsBetweenLines)
{
    LineExtents lines;
    for (int top = 0; top < 40; top += 10)   // one column: four lines of 10
        lines.add(top, top + 10);
    for (int top = 0; top < 40; top += 20)   // the other: two lines of 20
        lines.add(top, top + 20);
    EXPECT_EQ(lines.cuts(), QList<int>({20}));
    lines.add(15, 25);                        // a line across it
    EXPECT_EQ(lines.cuts(), QList<int>());
    EXPECT_EQ(lines.top(), 0);
    EXPECT_EQ(lines.bottom(), 40);
}

// A printed row of text lines with a chart among them, at the printer's
// resolution: it may be cut before each line but never through the chart, and
// drawn in two parts, each line prints in exactly one of them.
TEST(LineCuts, RowIsCutBetweenLinesAndNeverThroughAChart)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(11811);   // 300 dots per inch
    device.setDotsPerMeterY(11811);
    CellCanvas measure(nullptr, &device);
    const int lineH = measure.lineHeight();
    const int charW = measure.charWidth();
    QStringList rows = {"X#PC1"};
    for (int i = 1; i <= 24; ++i)
        rows << QStringLiteral("X#PR#L2Line %1").arg(i);
    rows << "X#PM2;1;2;1;2;10;20;";   // standard-conditions PV chart: from 8 to 17.25 lines down

    const NumberedTexts table = texts();
    const auto drawRow = [&](CellCanvas &canvas) {
        for (int column = 0; column < 2; ++column) {
            CellRenderRequest request;
            request.target = CellTarget::Printer;
            request.column = column;
            request.row = 2;
            request.rect = column == 0 ? QRect(0, 0, 6 * charW, 0) : QRect(6 * charW, 0, 80 * charW, 0);
            request.cellHeight = 26 * lineH;
            request.tableRowCount = 5;
            request.rowLines = rows;
            request.texts = &table;
            DrawResultCell(request, canvas);
        }
    };
    LineExtents extents;
    measure.collectLines(&extents);
    drawRow(measure);
    const int top = int(RoundHalfEven(lineH / 6.0));
    QList<int> expected;
    for (int line = 1; line < 24; ++line)
        if (top + line * lineH <= 8 * lineH || top + line * lineH >= 17.25 * lineH)
            expected << top + line * lineH;
    EXPECT_EQ(extents.cuts(), expected);

    // The row drawn in parts, each with its window and, as on a page, clipped to it.
    const auto picture = [&](const QList<std::pair<int, int>> &windows, bool clip) {
        QImage image(86 * charW, 26 * lineH, QImage::Format_RGB32);
        image.setDotsPerMeterX(11811);
        image.setDotsPerMeterY(11811);
        image.fill(Qt::white);
        QPainter painter(&image);
        for (const auto &[from, to] : windows) {
            if (clip)
                painter.setClipRect(QRect(QPoint(0, std::max(from, 0)), QPoint(image.width(), std::min(to, image.height()))));
            CellCanvas canvas(&painter, &image);
            canvas.setLineWindow(from, to);
            drawRow(canvas);
        }
        return image;
    };
    const auto textInk = [&](const QImage &image, int from, int to) {
        int dark = 0;
        for (int y = from; y < to; ++y)
            for (int x = 7 * charW; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    const int cut = expected.at(2);
    const QImage whole = picture({{INT_MIN, INT_MAX}}, false);
    EXPECT_TRUE(picture({{INT_MIN, cut}, {cut, INT_MAX}}, true) == whole);
    ASSERT_GT(textInk(whole, 0, cut), 0);
    ASSERT_GT(textInk(whole, cut, 8 * lineH), 0);
    EXPECT_EQ(textInk(picture({{cut, INT_MAX}}, false), 0, cut), 0) << "a line of the part above";
    EXPECT_EQ(textInk(picture({{INT_MIN, cut}}, false), cut, 8 * lineH), 0) << "a line of the part below";
}

namespace {

// Columns that hold pixels of the given kind in an image row band.
std::pair<int, int> inkColumns(const QImage &image, int y0, int y1, const std::function<bool(QColor)> &kind)
{
    int first = INT_MAX, last = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (kind(QColor(image.pixel(x, y)))) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

TEST_F(ScreenCells, NarrowCellCutsThePathBeforeTheStatus)
{
    CellCanvas measure(nullptr, nullptr);
    const int charW = measure.charWidth(), lineH = measure.lineHeight();
    const QStringList header = {"X#PC4", "X#PS1", "X#PVObject with a long name / Block / Fuse 12#CR#ARNO VERDICT"};
    const QImage image = render(header, 1, 2 * lineH);
    const auto red = inkColumns(image, 2, lineH, [](QColor c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; });
    const auto dark = inkColumns(image, 2, lineH, [](QColor c) { return c.red() < 110 && c.green() < 110 && c.blue() < 110; });
    ASSERT_GE(red.second, 0);
    ASSERT_GE(dark.second, Col0);
    EXPECT_LT(dark.second, red.first) << "the path runs into the status";
    EXPECT_LE(red.second, Width - 3 * charW);   // the status keeps its place at the right
    EXPECT_GE(red.second, Width - 4 * charW);
}

TEST(TitleRow, ResultsTitleInBoldSansAtTwoCharacterWidths)
{
    SetLanguageFile(QDir(TestEnvironment::fixturesFolder()).absoluteFilePath("../../resources/English.ini"));
    const QRect cell(50, 0, 300, 24);
    QImage drawn(400, 24, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        CellCanvas canvas(&painter, nullptr);
        CellRenderRequest request;
        request.column = 1;
        request.row = 0;
        request.rect = cell;
        request.cellHeight = cell.height();
        DrawResultCell(request, canvas);
    }
    // The same title drawn directly in the stand-in face at the computed place.
    QImage expected(400, 24, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        CellCanvas measure(nullptr, &expected);
        QFont font(QStringLiteral("Liberation Sans"), 10);
        font.setBold(true);
        painter.setFont(font);
        const int x = cell.left() + int(RoundHalfEven(2.0 * measure.charWidth()));
        const int y = int(RoundHalfEven(measure.lineHeight() / 6.0)) + QFontMetrics(font, &expected).ascent();
        painter.drawText(QPoint(x, y), LangText("Results_10"));
    }
    drawn.save(QDir(TestEnvironment::outputFolder()).filePath("cell-title-row.png"));
    EXPECT_TRUE(drawn == expected) << "see cell-title-row.png";
}

// The data-range warning of a PV curve beyond its axes, in the P-U chart near the right
// edge of the results column: it keeps all its words inside the cell (wrapped, as much
// ink as in a cell wide enough for one line) and ends before the cell's edge.
class PvWarningNearTheEdge : public ::testing::TestWithParam<const char *>
{
protected:
    void TearDown() override { SetLanguageFile(QString()); }

    static QImage draw(int cellWidth, const QString &name)
    {
        QImage image(cellWidth + 40, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        CellCanvas canvas(&painter, nullptr);
        // Voltages beyond the largest step of the voltage axis: both charts show the warning.
        DrawChartRow("M", "2;1500;1600;1;2;10;20;", canvas, QRect(0, 0, cellWidth, 400), 0);
        painter.end();
        image.save(QDir(TestEnvironment::outputFolder()).filePath(name));
        return image;
    }

    static bool red(QColor c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }
};

TEST_P(PvWarningNearTheEdge, WrapsInsideTheResultsColumn)
{
    SetLanguageFile(QDir(TestEnvironment::fixturesFolder()).absoluteFilePath(QString("../../resources/") + GetParam()));
    CellCanvas measure(nullptr, nullptr);
    const int charW = measure.charWidth();
    const int puChart = 41 * charW;
    // Room for about 250 pixels of the P-U chart's warning: too little for one line.
    const int narrow = puChart + 50 + 250 + 3 * charW;
    const QString tag = QString(GetParam()).section('.', 0, 0);
    const QImage cut = draw(narrow, "cell-pv-warning-narrow-" + tag + ".png");
    const QImage whole = draw(2000, "cell-pv-warning-wide-" + tag + ".png");

    auto redPixels = [](const QImage &image, int fromX) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = fromX; x < image.width(); ++x)
                count += red(QColor(image.pixel(x, y))) ? 1 : 0;
        return count;
    };
    const auto columns = inkColumns(cut, 0, cut.height(), red);
    ASSERT_GE(columns.second, 0);
    EXPECT_LE(columns.second, narrow - 3 * charW + 1) << "the warning reaches the column's edge";
    // Every word is there: the P-U warning holds about the ink it has on one line.
    const int wrappedInk = redPixels(cut, puChart);
    const int oneLineInk = redPixels(whole, puChart);
    ASSERT_GT(oneLineInk, 0);
    EXPECT_GT(wrappedInk, oneLineInk * 85 / 100);
    EXPECT_LT(wrappedInk, oneLineInk * 115 / 100);
}

INSTANTIATE_TEST_SUITE_P(Languages, PvWarningNearTheEdge, ::testing::Values("English.ini", "Nederlands_HB.ini"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });


// The data-range warnings of a standard-conditions PV row as the light report prints them,
// at 1200 dots an inch, where the warning's start 50 dots from the axes lies close to them:
// each warning stays inside its own chart and above its axis, in lines of whole words.
class PvWarningOnThePrinter : public ::testing::TestWithParam<const char *>
{
protected:
    void TearDown() override { SetLanguageFile(QString()); }

    static QImage printerPicture(int width, int height)
    {
        constexpr int DotsPerMetre = int(1200 / 0.0254 + 0.5);
        QImage image(width, height, QImage::Format_RGB16);
        image.setDotsPerMeterX(DotsPerMetre);
        image.setDotsPerMeterY(DotsPerMetre);
        image.fill(Qt::white);
        return image;
    }
};

TEST_P(PvWarningOnThePrinter, EachWarningStaysInsideItsChartAboveTheAxis)
{
    SetLanguageFile(QDir(TestEnvironment::fixturesFolder()).absoluteFilePath(QString("../../resources/") + GetParam()));
    QImage measured = printerPicture(1, 1);
    CellCanvas measure(nullptr, &measured);
    measure.setFont(TResultText());
    const int charW = measure.charWidth(), lineH = measure.lineHeight();
    const int thick = 2 * int(RoundHalfEven(lineH / 16.0));
    measure.setFontSize(measure.fontSize() + 2);
    measure.setBold(true);
    int longestWord = 0;
    for (const QString &word : LangText("msgDataCorrupt_35").split(' ', Qt::SkipEmptyParts))
        longestWord = std::max(longestWord, measure.textWidth(word));

    // A cell as wide as a printed band; only its charts, 8 to 17 lines down, are pictured.
    const QRect cell(0, 0, 80 * charW, 30 * lineH);
    const int shownTop = 8 * lineH;
    QImage image = printerPicture(cell.width(), 9 * lineH);
    QPainter painter(&image);
    painter.translate(0, -shownTop);
    CellCanvas canvas(&painter, &image);
    // Voltages beyond the largest step of the voltage axis: both charts show the warning.
    DrawChartRow("M", "2;1500;1600;1;2;10;20;", canvas, cell, 0);
    painter.end();
    const QString tag = QString(GetParam()).section('.', 0, 0);
    image.save(QDir(TestEnvironment::outputFolder()).filePath("cell-pv-warning-printer-" + tag + ".png"));

    const int y0 = 9 * lineH - shownTop, y1 = y0 + 7 * lineH;
    const QRect charts[] = {QRect(QPoint(4 * charW, y0), QPoint(35 * charW, y1 - thick)),
                            QRect(QPoint(41 * charW, y0), QPoint(72 * charW, y1 - thick))};
    QRect ink[2];
    int strays = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            if (c.red() <= 150 || c.green() >= 110 || c.blue() >= 110)
                continue;
            const int chart = charts[0].contains(x, y) ? 0 : charts[1].contains(x, y) ? 1 : -1;
            if (chart < 0)
                ++strays;
            else
                ink[chart] |= QRect(x, y, 1, 1);
        }
    EXPECT_EQ(strays, 0) << "red outside the charts or on their axes";
    for (const QRect &lines : ink)
        EXPECT_GE(lines.width(), int(longestWord * std::cos(qDegreesToRadians(15.0)))) << "a line narrower than a word";
}

INSTANTIATE_TEST_SUITE_P(Languages, PvWarningOnThePrinter, ::testing::Values("English.ini", "Nederlands_HB.ini"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

}
