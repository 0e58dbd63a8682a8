/*
 * Measures the columns of a printed table from its header texts and cells, in the font it prints
 * with. Header lines are measured first, then column 0 is set from the row count and the other
 * columns grow to their widest cell.
 */
#include "reports/printforms/TableColumnWidths.h"

#include "reports/engine/ReportUnits.h"

#include <algorithm>

namespace {

int WidthWithSpare(const QFont &font, const QString &text)
{
    return ReportUnits::textWidth(font, QLatin1Char('W') + text);
}

}

TableColumnWidths MeasureTableColumns(ReportTable table, const QFont &font, int rowTotal,
                                      const QList<QStringList> &rows)
{
    const int columns = ReportTableColumns(table);
    TableColumnWidths result;
    result.widths.fill(0, columns);
    for (int c = 0; c < columns; ++c) {
        int &width = result.widths[c];
        // Every line break ("$", shown as a carriage return) and the last
        // character end a line of the upper text.
        const QString upper = UpperHeaderText(table, c);
        QString line;
        int ended = 0;
        for (int i = 0; i < upper.size(); ++i) {
            const bool dollar = upper[i] == QLatin1Char('$') || upper[i] == QLatin1Char('\r');
            if (!dollar)
                line += upper[i];
            if (dollar || i == upper.size() - 1) {
                width = std::max(width, WidthWithSpare(font, line));
                line.clear();
                ++ended;
            }
        }
        // "A$B" ends two lines, one at the "$" and one at the last character, so lines becomes 3.
        // An empty text ends none and leaves 1.
        result.lines = std::max(result.lines, 1 + ended);
        width = std::max(width, WidthWithSpare(font, LowerHeaderText(table, c)));
    }
    // An assignment, not a maximum: the header widths measured for column 0 are dropped.
    if (columns > 0)
        result.widths[0] = WidthWithSpare(font, QString::number(rowTotal));
    for (const QStringList &row : rows)
        for (int c = 1; c < columns && c < row.size(); ++c)
            result.widths[c] = std::max(result.widths[c], WidthWithSpare(font, row[c]));
    return result;
}
