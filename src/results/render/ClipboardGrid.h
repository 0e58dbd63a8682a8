#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The hidden text grid that buffers results-table cells for copying and export
// ("sgClipBrd"), with its program-wide counters. The renderer writes each cell's
// text lines into one column from row ClipRow on; the copy command and the text
// export join the cells into text afterwards.
class ClipboardGrid
{
public:
    int ClipRow = 0;       // next row to write
    int ClipRowStart = 0;  // first row of the results-table row being copied
    int ClipRowCount = 0;  // rows in use

    // Empties every cell and sets the three counters to 0.
    void reset();

    void setCell(int column, int row, const QString &text);
    QString cell(int column, int row) const;
    int columnCount() const { return m_columns; }

    // Rows 0 to ClipRowCount - 1, columns 0 to columnCount - 1: TAB between
    // cells, CR LF after every row.
    QString joinedText(int columns = -1) const;

    // The grid of the running program.
    static ClipboardGrid &program();

private:
    QList<QStringList> m_rows;
    int m_columns = 2;
};
