/*
 * Draws one results-table cell, or writes its text into the clipboard grid, by walking the mark-up
 * rows collected for that table row. DrawResultCell guards the painter state and hands over to a
 * CellRenderer that lives for one call. There, run turns away cells that get no output and
 * measures the default font, a method for the column acts on each mark-up row by its kind, and
 * finish draws the rules or updates the row count. The font, the pen position and the last kind
 * carry over between mark-up rows, so their order matters.
 */
#include "results/render/ResultCellRenderer.h"

#include "common/LangText.h"
#include "common/Rounding.h"
#include "results/markup/MarkupParser.h"
#include "results/render/CellCanvas.h"
#include "results/render/ChartRows.h"
#include "results/render/ClipboardGrid.h"
#include "results/render/TextRows.h"

#include <QPainter>

namespace ResultColors {

QColor band(int code)
{
    switch (code) {
    case 0: return QColor(255, 255, 217);
    case 1: return QColor(255, 255, 255);
    case 2: return QColor(235, 160, 86);
    case 3: return QColor(240, 213, 117);
    case 4: return QColor(255, 255, 191);
    // Other codes give an invalid colour; fillBand checks the range before it asks.
    default: return QColor();
    }
}

QColor firstColumn() { return QColor(255, 255, 217); }
QColor selection() { return QColor(166, 202, 240); }

}

namespace {

int nearest(double value)
{
    return int(RoundHalfEven(value));
}

class CellRenderer
{
public:
    CellRenderer(const CellRenderRequest &request, CellCanvas &canvas)
        : r(request), c(canvas), clip(request.target == CellTarget::ClipBrd)
    {
        left = r.rect.left();
        top = r.rect.top();
        // One past the last pixel, unlike QRect::right(), so right - left is the full width. The
        // height comes from cellHeight, not from the rectangle.
        right = r.rect.left() + r.rect.width();
        bottom = top + r.cellHeight;
        cell = QRect(left, top, right - left, r.cellHeight);
    }

    void run()
    {
        // Cells count two to a row: with gridRowCount 5, row 4 column 1 is the last one drawn (9 <
        // 10) and row 5 column 0 is refused (10).
        if (r.target != CellTarget::Printer && r.gridRowCount >= 0
            && r.row * 2 + r.column >= 2 * r.gridRowCount)
            return;
        // The column methods and finish use r.clip without a test in clipboard mode and rely on
        // this return.
        if (clip && !r.clip)
            return;
        // Must come before the two measurements: lineH0 and charW0 describe the default font and
        // keep the margins equal whatever font a row sets later.
        c.setFont(TResultText());
        lineH0 = c.lineHeight();
        charW0 = c.charWidth();
        c.setPenWidth(1);

        // The title row returns before finish, so it gets no rules and leaves the clipboard
        // counters alone.
        if (r.row == 0) {
            if (r.target == CellTarget::Tabela)
                drawTitleRow();
            return;
        }
        if (r.column == 0)
            drawNumberColumn();
        else
            drawResultsColumn();
        finish();
    }

private:
    TParsedRow parse(const QString &row, MarkupMode mode)
    {
        // Parsing also sets the canvas font, so a line height read afterwards belongs to this row.
        // lastKind ends up as the kind of the last row parsed, even if that row drew nothing.
        TParsedRow parsed = ParseMarkupRow(row, mode, r.texts);
        c.setFont(parsed.CurRun);
        lastKind = parsed.RowProps.Kind;
        return parsed;
    }

    MarkupMode parseMode() const { return clip ? MarkupMode::ClipBrd : MarkupMode::Write; }

    void drawTitleRow()
    {
        // Liberation Sans stands in where the Windows face is not installed.
        QFont font;
        font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
        font.setPointSize(10);
        font.setBold(true);
        c.setFont(font, Qt::black);
        const int y = nearest(top + lineH0 / 6.0);
        if (r.column == 0) {
            const QString text = LangText("No_3");
            c.drawText(nearest(left + (right - left - c.textWidth(text)) / 2.0), y, text);
        } else {
            c.drawText(nearest(2.0 * charW0 + left), y, LangText("Results_10"));
        }
    }

    QColor selectedOr(const QColor &color) const
    {
        return r.selected ? ResultColors::selection() : color;
    }

    void drawNumberColumn()
    {
        bool numberMet = false;
        // Stops at the first S row, whose first run is the number. A band row ahead of it has
        // already filled the cell, so the number lands on top of the colour.
        for (const QString &row : r.rowLines) {
            const TParsedRow parsed = parse(row, parseMode());
            const QString &kind = parsed.RowProps.Kind;
            if (kind == QLatin1String("C")) {
                fillBand(parsed, 2);  // the number column of a block keeps its own colour
                continue;
            }
            if (kind == QLatin1String("S")) {
                numberMet = true;
                const QString number = parsed.firstRunText();
                const int lineH = c.lineHeight();
                c.drawText(nearest(left + (right - left - c.textWidth(number)) / 2.0),
                           nearest(top + lineH / 6.0), number);
                if (clip)
                    r.clip->setCell(r.column, r.clip->ClipRow++, number);
                break;
            }
            // In clipboard mode a row of another kind ahead of the number uses up one grid row and
            // ends the walk; on the other targets the search goes on.
            if (clip) {
                ++r.clip->ClipRow;
                break;
            }
        }
        if (!numberMet && !clip)
            c.fill(cell, selectedOr(ResultColors::firstColumn()));
    }

    void drawResultsColumn()
    {
        TextRowState text;
        // Set once, because y moves down from row to row, while x, xr and clipLine start afresh
        // for each row.
        text.y = nearest(top + lineH0 / 6.0);
        const int count = int(r.rowLines.size());
        for (int j = 0; j < count; ++j) {
            const TParsedRow parsed = parse(r.rowLines.at(j), parseMode());
            const QString &kind = parsed.RowProps.Kind;
            const bool last = j == count - 1;
            const int lineH = c.lineHeight();
            text.x = nearest(1.5 * charW0 + left);
            text.xr = nearest(right - 3.0 * charW0);
            text.clipLine.clear();
            // These rows are parsed all the same, so an S row that comes last still gives this
            // cell its top rule in finish.
            if (kind == QLatin1String("N") || kind == QLatin1String("S"))
                continue;
            if (kind == QLatin1String("C")) {
                fillBand(parsed, 0);
                continue;
            }
            if (kind == QLatin1String("V")) {
                // DrawHeaderRow moves text.y on by itself when the row has text; the D and text
                // rows below are moved on here in the loop.
                DrawHeaderRow(parsed, c, text, clip);
                // False leaves the number cell on the same grid row as it is.
                if (clip)
                    writeClipLine(text.clipLine, false);
                continue;
            }
            if (kind == QLatin1String("D")) {
                c.drawText(text.x, text.y, parsed.firstRunText());
                if (clip)
                    writeClipLine(parsed.firstRunText(), true);
                if (!last)
                    text.y += lineH;
                continue;
            }
            if (kind == QLatin1String("G")) {
                maxW = std::max(maxW, c.lastMeasuredWidth());
                if (!clip && r.level != dlLow)
                    DrawRuleRow(parsed.firstRunText(), c, cell);
                continue;
            }
            if (IsChartKind(kind)) {
                // maxW is the largest width read so far in this cell, so a chart sees the rows
                // above it but not those below.
                maxW = std::max(maxW, c.lastMeasuredWidth());
                if (!clip)
                    DrawChartRow(kind, parsed.firstRunText(), c, cell, maxW);
                continue;
            }
            // Hidden rows move neither y nor ClipRow, so they leave no gap.
            if (!IsShownTextRow(parsed, r.level))
                continue;
            DrawTextRow(parsed, c, text, r.level, charW0, clip);
            maxW = std::max(maxW, c.lastMeasuredWidth());
            if (clip)
                writeClipLine(text.clipLine, true);
            if (!last)
                text.y += lineH;
        }
    }

    // Paints the cell for a band row: the selection, the band colour from
    // `lowestBand` to 4, else the brush as it was left.
    void fillBand(const TParsedRow &parsed, int lowestBand)
    {
        if (parsed.firstRunText().isEmpty() || clip)
            return;
        // Text that is not a number reads as 0: in the results column that is band 0, in the
        // number column, where bands start at 2, it falls through to the current brush.
        const int band = parsed.firstRunText().toInt();
        if (r.selected)
            c.fill(cell, ResultColors::selection());
        else if (band >= lowestBand && band <= 4)
            c.fill(cell, ResultColors::band(band));
        else
            c.fillWithCurrentBrush(cell);
    }

    // Writes one clipboard line into this cell's column; a results line also
    // empties the number cell beside it.
    void writeClipLine(const QString &line, bool emptyNumberCell)
    {
        // For column 1 with ClipRow 7, the text goes to row 7, the number cell of row 7 may be
        // emptied, and ClipRow becomes 8.
        const int row = r.clip->ClipRow;
        r.clip->setCell(r.column, row, line);
        if (emptyNumberCell && r.column > 0)
            r.clip->setCell(r.column - 1, row, QString());
        ++r.clip->ClipRow;
    }

    void finish()
    {
        if (clip) {
            // Takes the maximum so that a shorter cell cannot shrink the count: ending at 3 after
            // a neighbour reached 5 leaves 5.
            r.clip->ClipRowCount = std::max(r.clip->ClipRowCount, r.clip->ClipRow);
            return;
        }
        if (lastKind == QLatin1String("S") || lastKind == QLatin1String("V") || lastKind == QLatin1String("D"))
            c.line(left, top, right, top);
        // bottom is one past the last pixel row, so the rule sits at bottom - 1 to stay inside the
        // cell.
        if (r.row == r.tableRowCount)
            c.line(left, bottom - 1, right, bottom - 1);
        if (r.target == CellTarget::Printer && r.column == 1)
            c.line(left, top - 1, left, bottom + 1);
    }

    // Request and canvas are held by reference and must outlive the renderer; DrawResultCell uses
    // it only as a temporary.
    const CellRenderRequest &r;
    CellCanvas &c;
    const bool clip;
    int left = 0, top = 0, right = 0, bottom = 0;
    QRect cell;
    int lineH0 = 0, charW0 = 0;
    int maxW = 0;
    QString lastKind;
};

}

void DrawResultCell(const CellRenderRequest &request, CellCanvas &canvas)
{
    QPainter *painter = canvas.painter();
    // A canvas may have no painter. Saving here, outside run, covers its early returns too, so
    // font, pen and brush changes do not reach the caller.
    if (painter)
        painter->save();
    CellRenderer(request, canvas).run();
    if (painter)
        painter->restore();
}
