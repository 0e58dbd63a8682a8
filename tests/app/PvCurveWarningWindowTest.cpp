#include "ShellTestSupport.h"

#include "common/LangText.h"
#include "document/StructTreeItem.h"
#include "results/ResultServices.h"
#include "results/render/CellCanvas.h"
#include "results/table/ResultsView.h"

#include <QTableView>
#include <QtMath>

using namespace ShellTest;

namespace {

// One chart of the PV curve rows in the results cell, as the renderer places it: the I-U
// chart 4 and the P-U chart 41 character widths from the cell's left, both 31 wide; the
// standard-conditions charts 9 and the measured ones 19 line heights from its top, 7 high.
struct Chart
{
    const char *name;
    int column;       // character widths from the cell's left
    int row;          // line heights from the cell's top
    bool warns;       // its data lie beyond the axes: it shows the warning
};

// The fixture's curve: the STC voltages pass 1000 V (both STC charts warn); one measured
// power reads 150 kW (only the measured P-U chart warns).
constexpr Chart Charts[] = {
    {"STC I-U", 4, 9, true},
    {"STC P-U", 41, 9, true},
    {"measured I-U", 4, 19, false},
    {"measured P-U", 41, 19, true},
};

struct Language
{
    const char *setting;
    const char *tag;
};

bool isWarningRed(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}

class PvCurveWarningWindowTest : public WholeProgramFixture, public ::testing::WithParamInterface<Language>
{
protected:
    void TearDown() override
    {
        if (main)
            main->hide();
        main.reset();
        WholeProgramFixture::TearDown();
    }

    // The program started maximised on a screen of `size` with the fixture, its PV curve
    // item selected; the results grid as it shows it.
    QTableView *showCurve(QSize size)
    {
        main = start({fixtureCopy("results/pv_curve_out_of_range.TVX")}, size);
        EXPECT_EQ(main->DocumentWindows().size(), 1);
        if (main->DocumentWindows().size() != 1)
            return nullptr;
        TfrmChildForm *window = main->DocumentWindows().first();
        for (StructTreeItem *item : window->document().tlTreeList.itemsInTreeOrder())
            if (item->itemData().Name == QLatin1String("I-U curve"))
                window->document().tlTreeList.setSelected(item);
        QApplication::processEvents();
        return ResultServices::viewOf(window->document())->grid();
    }

    std::unique_ptr<TfrmMainForm> main;
};

}

// Each data-range warning keeps to its own chart at every window width: it crosses
// neither the gap to the next chart nor an axis label, its lines hold whole words, and
// where the cell leaves its chart too little room for a word the cut text is one line.
TEST_P(PvCurveWarningWindowTest, EachWarningStaysInsideItsOwnChartAtEveryWindowWidth)
{
    writeSetting("Language", GetParam().setting);
    for (const QSize size : {QSize(1024, 600), QSize(800, 600), QSize(1600, 900)}) {
        const QString name = QStringLiteral("pv-warning-%1-%2x%3.png").arg(GetParam().tag).arg(size.width()).arg(size.height());
        SCOPED_TRACE(name.toStdString());
        QTableView *grid = showCurve(size);
        ASSERT_NE(grid, nullptr);
        const QImage picture = writeScreenshot(*main, name);

        const QRect cell = grid->visualRect(grid->model()->index(1, 1));
        const QRect shown = cell.intersected(grid->viewport()->rect());
        CellCanvas canvas(nullptr, grid);
        canvas.setFont(TResultText());
        const int charW = canvas.charWidth(), lineH = canvas.lineHeight();
        canvas.setFontSize(canvas.fontSize() + 2);
        canvas.setBold(true);
        const int warningLineH = canvas.lineHeight();
        int longestWord = 0;
        for (const QString &word : LangText("msgDataCorrupt_35").split(QLatin1Char(' '), Qt::SkipEmptyParts))
            longestWord = std::max(longestWord, canvas.textWidth(word));
        const auto redAt = [&](int x, int y) {
            return isWarningRed(picture.pixel(grid->viewport()->mapTo(main.get(), QPoint(x, y))));
        };

        QList<QRect> warningBoxes;
        for (const Chart &chart : Charts) {
            SCOPED_TRACE(chart.name);
            const int x0 = cell.left() + chart.column * charW, x1 = x0 + 31 * charW;
            const int y0 = cell.top() + chart.row * lineH, y1 = y0 + 7 * lineH;
            const QRect box(QPoint(x0, y0), QPoint(x1, y1 - 2));  // above the axis line
            if (chart.warns)
                warningBoxes << box;

            // Nothing red on the axis labels: the axis end at the top, the voltage end below.
            int redOnLabels = 0;
            for (const QRect label : {QRect(x0 + charW, y0 - lineH / 4, 6 * charW, lineH),
                                      QRect(x0 + 27 * charW, y1 + lineH / 4, 6 * charW, lineH)})
                for (int y = label.top(); y <= label.bottom(); ++y)
                    for (int x = label.left(); x <= label.right(); ++x)
                        redOnLabels += shown.contains(x, y) && redAt(x, y);
            EXPECT_EQ(redOnLabels, 0) << "red on an axis label";

            // Where the warning is to be seen, its lines hold whole words, or the cut text
            // on one line where the cell leaves less room than the longest word.
            const QRect warningStart(x0 + 50, y1 - 50, charW, charW);
            if (!chart.warns || !shown.contains(warningStart))
                continue;
            QRect ink;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (shown.contains(x, y) && redAt(x, y))
                        ink |= QRect(x, y, 1, 1);
            ASSERT_FALSE(ink.isEmpty()) << "no warning";
            const double along = std::cos(qDegreesToRadians(15.0)), rise = std::tan(qDegreesToRadians(15.0));
            if (std::min(x1, shown.right() + 1) - warningStart.left() >= longestWord) {
                EXPECT_GE(ink.width(), int(longestWord * along)) << "a line narrower than the longest word";
            } else {
                EXPECT_LE(ink.height(), warningLineH + int(ink.width() * rise) + 2) << "more than one line";
            }
        }

        // Every red pixel lies inside the chart of its own warning.
        QStringList strays;
        for (int y = shown.top(); y <= shown.bottom(); ++y)
            for (int x = shown.left(); x <= shown.right(); ++x)
                if (redAt(x, y) && std::none_of(warningBoxes.cbegin(), warningBoxes.cend(),
                                                [&](const QRect &box) { return box.contains(x, y); }))
                    strays << QStringLiteral("%1,%2").arg(x).arg(y);
        EXPECT_TRUE(strays.isEmpty()) << strays.size() << " red pixels outside their chart, first at "
                                      << strays.value(0).toStdString();
        main->hide();
        main.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PvCurveWarningWindowTest,
                         ::testing::Values(Language{"NEDERLANDS", "dutch"}, Language{"ENGLISH", "english"}),
                         [](const ::testing::TestParamInfo<Language> &info) { return std::string(info.param.tag); });
