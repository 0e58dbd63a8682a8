#include "results/table/GridLayout.h"

#include "common/LangText.h"
#include "common/Rounding.h"
#include "results/render/CellCanvas.h"
#include "document/StructureDocument.h"
#include "results/table/ResultsTable.h"

#include <vector>

namespace {

// Line heights by font, so that a layout of many rows measures each font once.
// A layout meets few fonts: a short list beats hashing a key per line.
class LineHeights
{
public:
    explicit LineHeights(QPaintDevice *measure) : m_canvas(nullptr, measure) {}

    int of(const RowFont &font)
    {
        for (const Entry &entry : m_heights)
            if (entry.font == font)
                return entry.height;
        TResultText attributes;
        attributes.Style = font.style;
        attributes.Size = font.size;
        m_canvas.setFont(attributes);
        const int height = m_canvas.lineHeight();
        m_heights.push_back({font, height});
        return height;
    }

private:
    struct Entry
    {
        RowFont font;
        int height;
    };
    CellCanvas m_canvas;
    std::vector<Entry> m_heights;
};

// The facts of the rows that CollectTableRow makes for an item's header.
struct HeaderRowFacts
{
    MarkupRowFacts band = FactsOfRow(QStringLiteral("X#PC4"));
    MarkupRowFacts number = FactsOfRow(QStringLiteral("X#PS1"));
    MarkupRowFacts path = FactsOfRow(QStringLiteral("X#PV#Cb#AR"));
};

class RowHeights
{
public:
    RowHeights(QPaintDevice *measure, int level) : m_heights(measure), m_level(level) {}

    int header(const ItemRowFacts &facts)
    {
        PrintedLines printed(m_level);
        int height = add(printed, m_header.band) + add(printed, m_header.number) + add(printed, m_header.path);
        if (facts.dateRow >= 0)
            height += add(printed, facts.rows.at(facts.dateRow));
        return height;
    }

    int block(const ItemRowFacts &facts, int block)
    {
        PrintedLines printed(m_level);
        int height = add(printed, m_header.band);
        ForEachRowOfBlock(facts, block, m_level, [&](int i) { height += add(printed, facts.rows.at(i)); });
        return height;
    }

private:
    int add(PrintedLines &printed, const MarkupRowFacts &row)
    {
        return printed.prints(row) ? m_heights.of(row.font) : 0;
    }

    LineHeights m_heights;
    HeaderRowFacts m_header;
    int m_level;
};

int printedLinesHeight(const QList<QString> &rows, int level, LineHeights &heights, const NumberedTexts *texts)
{
    int height = 0;
    ResultsTable::ForEachPrintedLine(rows, level, texts, [&](const RowFont &font) { height += heights.of(font); });
    return height;
}

}

int PrintedLinesHeight(const QList<QString> &rows, int level, QPaintDevice *measure, const NumberedTexts *texts)
{
    LineHeights heights(measure);
    return printedLinesHeight(rows, level, heights, texts);
}

GridLayout ComputeGridLayout(const ResultsTable &table, int level, int gridWidth, QPaintDevice *measure,
                             int defaultRowHeight)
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
    layout.rowHeights.fill(defaultRowHeight, table.TableRowCount);
    auto set = [&](int row, int lines) {
        if (row >= 1 && row <= table.TableRowCount && lines > 0)
            layout.rowHeights[row - 1] = int(RoundHalfEven(lines + third));
    };
    RowHeights heights(measure, level);
    for (const StructTreeItem *item : table.NumberedItemList()) {
        const TStructItemData &data = item->itemData();
        const ItemRowFacts &facts = table.factsOf(item);
        set(data.TableRow, heights.header(facts));
        const int span = ResultsTable::SpanOf(data, level);
        for (int block = 1; block < span; ++block)
            set(data.TableRow + block, heights.block(facts, block));
    }
    return layout;
}
