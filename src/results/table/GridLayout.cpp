#include "results/table/GridLayout.h"

#include "common/LangText.h"
#include "common/Rounding.h"
#include "results/render/CellCanvas.h"
#include "results/table/ResultsTable.h"

#include <QHash>

namespace {

// Line heights by font, so that a layout of many rows measures each font once.
class LineHeights
{
public:
    explicit LineHeights(QPaintDevice *measure) : m_canvas(nullptr, measure) {}

    int of(const TResultText &font)
    {
        const QString key = font.FontName + QLatin1Char('/') + QString::number(font.Size) + QLatin1Char('/')
                            + QString::number(font.Style);
        const auto found = m_heights.constFind(key);
        if (found != m_heights.constEnd())
            return *found;
        m_canvas.setFont(font);
        const int height = m_canvas.lineHeight();
        m_heights.insert(key, height);
        return height;
    }

private:
    CellCanvas m_canvas;
    QHash<QString, int> m_heights;
};

int printedLinesHeight(const QList<QString> &rows, int level, LineHeights &heights, const NumberedTexts *texts)
{
    int height = 0;
    ResultsTable::ForEachPrintedLine(rows, level, texts, [&](const TResultText &font) { height += heights.of(font); });
    return height;
}

}

int PrintedLinesHeight(const QList<QString> &rows, int level, QPaintDevice *measure, const NumberedTexts *texts)
{
    LineHeights heights(measure);
    return printedLinesHeight(rows, level, heights, texts);
}

GridLayout ComputeGridLayout(const ResultsTable &table, int level, int gridWidth, QPaintDevice *measure,
                             int defaultRowHeight, const NumberedTexts *texts)
{
    CellCanvas canvas(nullptr, measure);
    canvas.setFont(TResultText());
    const int h0 = canvas.lineHeight();
    const double third = h0 / 3.0;

    GridLayout layout;
    const int numberWidth = std::max(canvas.textWidth(LangText("No_3")),
                                     canvas.textWidth(QString::number(table.NumberedItems)));
    layout.column0Width = numberWidth + h0;
    layout.column1Width = gridWidth - layout.column0Width - 8;
    layout.titleHeight = int(RoundHalfEven(h0 + third));
    if (table.NumberedItems < 1 || table.TableRowCount < 1) {
        layout.rowHeights = {0};
        return layout;
    }
    layout.rowHeights.reserve(table.TableRowCount);
    LineHeights heights(measure);
    for (int row = 1; row <= table.TableRowCount; ++row) {
        const int lines = printedLinesHeight(table.CollectTableRow(row, level), level, heights, texts);
        layout.rowHeights.append(lines > 0 ? int(RoundHalfEven(lines + third)) : defaultRowHeight);
    }
    return layout;
}
