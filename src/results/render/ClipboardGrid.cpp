/*
 * Holds text rows of uneven length that grow as cells are written and read as empty text where
 * nothing was. Callers move the public counters themselves, and joinedText goes by ClipRowCount,
 * not by the number of stored rows.
 */
#include "results/render/ClipboardGrid.h"

namespace {
// A results-table export never needs more; a stray index cannot grow the grid without bound.
constexpr int MaxColumns = 64;
constexpr int MaxRows = 1000000;
}

void ClipboardGrid::reset()
{
    m_rows.clear();
    ClipRow = 0;
    ClipRowStart = 0;
    ClipRowCount = 0;
}

void ClipboardGrid::setCell(int column, int row, const QString &text)
{
    if (column < 0 || row < 0 || column >= MaxColumns || row >= MaxRows)
        return;
    // Pads up to the target: setCell(1, 3) on an empty grid makes four rows, of which only the
    // last has cells, two of them.
    while (m_rows.size() <= row)
        m_rows.append(QStringList());
    QStringList &cells = m_rows[row];
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = text;
    m_columns = std::max(m_columns, column + 1);
}

QString ClipboardGrid::cell(int column, int row) const
{
    if (row < 0 || row >= m_rows.size())
        return QString();
    const QStringList &cells = m_rows.at(row);
    return column >= 0 && column < cells.size() ? cells.at(column) : QString();
}

QString ClipboardGrid::joinedText(int columns) const
{
    // A negative count stands for the widest column written so far, at least 2.
    if (columns < 0)
        columns = m_columns;
    QString text;
    for (int row = 0; row < ClipRowCount; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                text += QLatin1Char('\t');
            text += cell(column, row);
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

ClipboardGrid &ClipboardGrid::program()
{
    static ClipboardGrid grid;
    return grid;
}
