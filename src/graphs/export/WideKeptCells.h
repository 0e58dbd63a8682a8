#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <vector>

class StructTreeItem;

namespace WideTable {

// The cells of the measurement lines, kept from the decoding pass until the
// columns are known. One text holds them all, one after the other, each made
// fit for a row; empty cells are left out.
class KeptCells
{
public:
    struct Line
    {
        const StructTreeItem *item;
        std::size_t firstCell;
        std::size_t cellCount = 0;
        qsizetype textLength = 0;  // of all its cells
        qsizetype harmonics = 0;   // U then I cells of the harmonics column
    };

    void startLine(const StructTreeItem *item);

    // A cell of the current line: its text is appended to text(), then ended
    // with endCell. An empty cell is kept only with evenEmpty, where its place counts.
    QString &text() { return m_text; }
    void endCell(std::uint32_t column, qsizetype start, bool evenEmpty = false);
    void keep(std::uint32_t column, QStringView cell, bool evenEmpty = false);
    void setHarmonics(qsizetype count) { m_lines.back().harmonics = count; }

    const std::vector<Line> &lines() const { return m_lines; }

    // Hands out the kept cells line by line, those of the written columns.
    class Reader
    {
    public:
        explicit Reader(const KeptCells &kept)
            : m_kept(kept)
        {
        }

        void startLine(const Line &line);
        // The next cell's text when it is column's; the cells of unwritten columns before it are passed.
        QStringView take(std::uint32_t column)
        {
            while (m_next < m_end && m_kept.m_cells[m_next].column < column)
                pass();
            if (m_next == m_end || m_kept.m_cells[m_next].column != column)
                return {};
            const QStringView text = QStringView(m_kept.m_text).mid(m_offset, m_kept.m_cells[m_next].length);
            pass();
            return text;
        }

    private:
        void pass()
        {
            m_offset += m_kept.m_cells[m_next].length;
            ++m_next;
        }

        const KeptCells &m_kept;
        std::size_t m_next = 0;
        std::size_t m_end = 0;
        qsizetype m_offset = 0;
    };

private:
    struct Kept
    {
        std::uint32_t column;
        std::uint32_t length;
    };

    std::vector<Line> m_lines;
    std::vector<Kept> m_cells;
    QString m_text;
};

}
