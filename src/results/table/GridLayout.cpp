#include "results/table/GridLayout.h"

#include "common/LangText.h"
#include "common/Rounding.h"
#include "results/render/CellCanvas.h"
#include "document/StructureDocument.h"
#include "results/table/ResultsTable.h"

#include <QHash>

#include <utility>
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

// The heights of an item's table rows for the facts of its rows: [0] its
// header, [b] its b-th block, 0 for a row that prints no line. Items whose
// facts share one list share the heights, so each kind is measured once.
class ItemRowHeights
{
public:
    ItemRowHeights(QPaintDevice *measure, int level, double third)
        : m_heights(measure, level), m_level(level), m_third(third) {}

    const QList<int> &of(const ItemRowFacts &facts)
    {
        auto found = m_known.constFind(facts.rows.constData());
        if (found != m_known.cend())
            return found->second;
        QList<int> heights{rowHeight(m_heights.header(facts))};
        // Blocks past these print no line: at Full and Medium the item has no
        // such "#L1" block, at Low only the first block is shown.
        const int blocks = m_level == 0 || m_level == 1 ? facts.blockCount : 1;
        for (int block = 1; block <= blocks; ++block)
            heights.append(rowHeight(m_heights.block(facts, block)));
        // The entry keeps the list alive, so its address keeps naming these facts.
        return m_known.insert(facts.rows.constData(), {facts.rows, heights})->second;
    }

private:
    int rowHeight(int lines) const { return lines > 0 ? int(RoundHalfEven(lines + m_third)) : 0; }

    RowHeights m_heights;
    int m_level;
    double m_third;
    QHash<const MarkupRowFacts *, std::pair<QList<MarkupRowFacts>, QList<int>>> m_known;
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
    ItemRowHeights itemHeights(measure, level, third);
    for (const StructTreeItem *item : table.NumberedItemList()) {
        const TStructItemData &data = item->itemData();
        const QList<int> &heights = itemHeights.of(table.factsOf(item));
        const int span = ResultsTable::SpanOf(data, level);
        for (int block = 0; block < span && block < heights.size(); ++block) {
            const int row = data.TableRow + block;
            if (row >= 1 && row <= table.TableRowCount && heights[block] > 0)
                layout.rowHeights[row - 1] = heights[block];
        }
    }
    return layout;
}
