#include "results/render/TextRows.h"

#include "results/render/CellCanvas.h"
#include "results/symbols/SymbolTable.h"

#include <algorithm>
#include <climits>
#include <functional>

namespace {
const QString MethodsOfProtection = QStringLiteral("Methods of protection against electric shock");
const QString SixBlanks = QStringLiteral("      ");
}

bool IsLevelShown(int rowLevel, int detailLevel)
{
    switch (detailLevel) {
    case 0: return true;
    case 1: return rowLevel != 3;
    default: return rowLevel == 1;
    }
}

bool IsShownTextRow(const TParsedRow &row, int detailLevel)
{
    const QString &kind = row.RowProps.Kind;
    const bool textKind = kind.isEmpty() || kind == QLatin1String("R") || kind == QLatin1String("L");
    return textKind && IsLevelShown(row.RowProps.Level, detailLevel);
}

int TextRowIndent(int rowLevel, int detailLevel, int defaultCharWidth)
{
    if (detailLevel == 0 && rowLevel == 3)
        return 4 * defaultCharWidth;
    if ((detailLevel == 0 || detailLevel == 1) && rowLevel == 2)
        return 2 * defaultCharWidth;
    return 0;
}

QString JoinClipboardText(const QString &line, const QString &run)
{
    QString t = run;
    if (!line.isEmpty() && line.right(2) == t.left(2))
        t.remove(0, 2);
    else if (!line.isEmpty() && !t.isEmpty() && line.back() == t.front())
        t.remove(0, 1);
    else if ((line.endsWith(QLatin1String("F")) || line.endsWith(QLatin1String("F "))
              || line.endsWith(QLatin1String("A ")))
             && t.startsWith(QLatin1Char('A')))
        t.remove(0, 1);
    return line + t;
}

namespace {

// Where the right-aligned runs of a row start: they are set from xr leftwards,
// which moves by `rightStep` times each run's width. INT_MAX when there are none.
int rightRunsStart(const TParsedRow &row, CellCanvas &canvas, int xr, int rightStep)
{
    int start = INT_MAX;
    for (const TResultText &run : row.TextRuns) {
        if (run.Text.isEmpty() || run.Alignment != raRight)
            continue;
        canvas.setRunFont(run);
        const int w = canvas.textWidth(run.Text);
        start = std::min(start, xr - w);
        xr -= rightStep * w;
    }
    return start;
}

// Places one text run: left-aligned runs follow each other from x (drawn
// `indent` further in) and are cut a blank before the right-aligned runs, so a
// status never covers the text before it in a narrow cell; right-aligned runs
// are set from xr leftwards, which then moves by `rightStep` times the run's
// width. Centred runs are not shown.
void placeRun(const TResultText &run, CellCanvas &canvas, TextRowState &state, bool clip, int indent,
              int rightStep, const std::function<void(const QString &)> &clipLeft)
{
    canvas.setRunFont(run);
    const int w = canvas.textWidth(run.Text);
    if (run.Alignment == raLeft) {
        if (clip)
            clipLeft(run.Text);
        else if (state.x + indent + w <= state.leftEnd)
            canvas.drawText(state.x + indent, state.y, run.Text);
        else // only a run that would reach the status pays for a clip
            canvas.drawText(state.x + indent, state.y, run.Text, state.leftEnd);
        state.x += w;
    } else if (run.Alignment == raRight) {
        if (clip)
            state.clipLine += SixBlanks + run.Text;
        else
            canvas.drawText(state.xr - w, state.y, run.Text);
        state.xr -= rightStep * w;
    }
}

// Sets where the left-aligned runs of the row must end.
void limitLeftRuns(const TParsedRow &row, CellCanvas &canvas, TextRowState &state, int rightStep, bool clip)
{
    state.leftEnd = INT_MAX;
    if (clip)
        return;
    const int start = rightRunsStart(row, canvas, state.xr, rightStep);
    if (start != INT_MAX)
        state.leftEnd = start - canvas.charWidth();
}

}

void DrawHeaderRow(const TParsedRow &row, CellCanvas &canvas, TextRowState &state, bool clip)
{
    const int lineH = canvas.lineHeight();
    limitLeftRuns(row, canvas, state, 2, clip);
    bool any = false;
    for (const TResultText &run : row.TextRuns) {
        if (run.Text.isEmpty())
            continue;
        any = true;
        placeRun(run, canvas, state, clip, 0, 2, [&state](const QString &text) { state.clipLine += text; });
    }
    if (any)
        state.y += lineH;
}

void DrawTextRow(const TParsedRow &row, CellCanvas &canvas, TextRowState &state,
                 int detailLevel, int defaultCharWidth, bool clip)
{
    const int lineH = canvas.lineHeight();
    const int rowCharW = canvas.charWidth();
    const int indent = TextRowIndent(row.RowProps.Level, detailLevel, defaultCharWidth);
    const bool drawRuns = !row.RowProps.Kind.isEmpty();  // a row without a kind shows nothing
    limitLeftRuns(row, canvas, state, 1, clip);
    for (const TResultText &run : drawRuns ? row.TextRuns : QList<TResultText>()) {
        if (run.Text.isEmpty()) {
            // A picture run (a run without either is skipped and the row goes on).
            const SymbolPictureInfo *picture = SymbolInfo(run.Picture);
            if (clip || !picture)
                continue;
            const double scale = double(lineH) / picture->Height;
            const int dh = int(picture->Height * scale);
            const int dw = int(picture->Width * scale);
            canvas.drawPicture(run.Picture, QRect(state.x + indent, state.y, dw - 1, dh - 1));
            state.x += dw;
            continue;
        }
        // The heading of the protection methods list stays at the margin.
        placeRun(run, canvas, state, clip, run.Text == MethodsOfProtection ? 0 : indent, 1,
                 [&state](const QString &text) { state.clipLine = JoinClipboardText(state.clipLine, text); });
    }
    if (clip && indent > 0) {
        if (indent == 2 * rowCharW)
            state.clipLine.prepend(QStringLiteral("  "));
        else if (indent == 4 * rowCharW)
            state.clipLine.prepend(QStringLiteral("    "));
    }
}
