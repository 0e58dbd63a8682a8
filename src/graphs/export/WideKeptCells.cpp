/*
 * Stores cells as column and length only, without offsets, so they can be read back only in the
 * order they were kept.
 */
#include "graphs/export/WideKeptCells.h"

#include "graphs/export/WideRowText.h"

namespace WideTable {

void KeptCells::startLine(const StructTreeItem *item)
{
    m_lines.push_back({item, m_cells.size()});
}

void KeptCells::endCell(std::uint32_t column, qsizetype start, bool evenEmpty)
{
    const qsizetype length = m_text.size() - start;
    if (length == 0 && !evenEmpty)
        return;
    // The length measured before this call is the one stored, so the fitting must keep the
    // character count.
    FitCellText(m_text, start, m_text.size(), true);
    m_cells.push_back({column, std::uint32_t(length)});
    Line &line = m_lines.back();
    ++line.cellCount;
    line.textLength += length;
}

void KeptCells::keep(std::uint32_t column, QStringView cell, bool evenEmpty)
{
    const qsizetype start = m_text.size();
    m_text += cell;
    endCell(column, start, evenEmpty);
}

void KeptCells::Reader::startLine(const Line &line)
{
    // Skipped cells are passed singly because the offset is the sum of their lengths.
    while (m_next < line.firstCell)
        pass();
    m_end = line.firstCell + line.cellCount;
}

}
