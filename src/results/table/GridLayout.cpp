#include "results/table/GridLayout.h"

#include "common/LangText.h"
#include "common/Rounding.h"
#include "results/render/CellCanvas.h"
#include "results/table/ResultsTable.h"

int PrintedLinesHeight(const QList<QString> &rows, int level, QPaintDevice *measure, const NumberedTexts *texts)
{
    CellCanvas canvas(nullptr, measure);
    int height = 0;
    ResultsTable::ForEachPrintedLine(rows, level, texts, [&](const TResultText &font) {
        canvas.setFont(font);
        height += canvas.lineHeight();
    });
    return height;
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
    for (int row = 1; row <= table.TableRowCount; ++row) {
        const int lines = PrintedLinesHeight(table.CollectTableRow(row, level), level, measure, texts);
        layout.rowHeights.append(lines > 0 ? int(RoundHalfEven(lines + third)) : defaultRowHeight);
    }
    return layout;
}
